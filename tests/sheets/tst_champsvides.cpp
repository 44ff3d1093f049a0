// What the printed pages make of a field nobody filled in: it stays blank. Each page is drawn twice
// from the same sheet, once with the teams' numbers entered (77, a number no other text of these
// pages holds) and once without; the second must read as the first with the number taken out,
// and no 0 or other value in its place.

#include "PageDecrite.h"

#include "data/Enregistrements.h"
#include "sheets/FeuilleCoupe.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/FeuillePro.h"
#include "sheets/PageFrais.h"
#include "sheets/PageRapportJA.h"
#include "sheets/RapportJA.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

using Dessin = void (*)(TApCanvas&);

void frais(TApCanvas& canvas) {
    ValeursFrais v;
    v.tarifKm = QStringLiteral("0.25 €");
    v.nombreKm = QStringLiteral("120");
    v.vacation = QStringLiteral("15.00 €");
    v.fraisKm = QStringLiteral("30.00 €");
    v.total = QStringLiteral("45.00 €");
    v.recevant = {QStringLiteral("15.00 €"), QStringLiteral("100"), QStringLiteral("30.00 €"),
                  QStringLiteral("100"), QStringLiteral("45.00 €")};
    v.visiteur = {QStringLiteral("0.00 €"), QStringLiteral("0"), QStringLiteral("0.00 €"),
                  QStringLiteral("0"), QStringLiteral("0.00 €")};
    dessinerFeuilleDeFrais(canvas, v);
}

void rapport(TApCanvas& canvas) {
    dessinerRapportJA(canvas, typeRapportJA());
}

// The texts of the page, in drawing order.
QStringList textes(Dessin dessiner, int numeroEquipe) {
    for (int cote = 0; cote < 2; ++cote) {
        equipesFeuille[cote].NUMEROEQUIPE = numeroEquipe;
        ecrireEquipe(equipesFeuille[cote], feuilleCourante.IDFEUILLE * 100 + cote);
    }
    QStringList liste;
    for (const QString& objet : objetsDessines(dessiner))
        if (objet.startsWith(QLatin1String("B ")) || objet.startsWith(QLatin1String("T ")))
            liste << texteObjet(objet);
    return liste;
}

} // namespace

Q_DECLARE_METATYPE(Dessin)

class TestChampsVides : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { preparerClasseurDeTest(); }

    void numeroEquipe_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("presentation");
        QTest::addColumn<Dessin>("dessiner");
        for (int presentation = 0; presentation <= 3; ++presentation)
            QTest::addRow("standard front, variant %d", presentation)
                << 205 << presentation << Dessin(feuilleCouranteRecto);
        QTest::newRow("professional front") << 6500 << 0 << Dessin(feuilleProRecto);
        QTest::newRow("professional back") << 6500 << 0 << Dessin(feuilleProVerso);
        QTest::newRow("cup front") << 7000 << 0 << Dessin(feuilleCDFRecto);
        QTest::newRow("expense claim") << 205 << 0 << Dessin(frais);
        QTest::newRow("venue report") << 205 << 0 << Dessin(rapport);
        QTest::newRow("venue report, cup") << 7000 << 0 << Dessin(rapport);
    }

    void numeroEquipe() {
        QFETCH(int, code);
        QFETCH(int, presentation);
        QFETCH(Dessin, dessiner);
        remplirFeuilleType(code, presentation);
        const QStringList avecNumero = textes(dessiner, 77);
        const QStringList sansNumero = textes(dessiner, 0);

        static const QRegularExpression numero(QStringLiteral("^77$|\\s*\\b77\\b"));
        QStringList attendus;
        for (const QString& texte : avecNumero)
            attendus << QString(texte).remove(numero);
        QVERIFY2(attendus != avecNumero, "the page shows no team number");
        QCOMPARE(sansNumero, attendus);
    }
};

QTEST_MAIN(TestChampsVides)
#include "tst_champsvides.moc"
