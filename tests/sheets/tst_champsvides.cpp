// What the printed pages make of a field nobody filled in: it stays blank. Each page is drawn twice
// from the same sheet, once with the teams' numbers entered (77, a number no other text of these
// pages holds) and once without; the second must read as the first with the number taken out,
// and no 0 or other value in its place.

#include "PageDecrite.h"

#include "data/Enregistrements.h"
#include "sheets/FeuilleCommun.h"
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

// A sheet just made: its format and presentation, and nothing entered.
void feuilleVide(int code, int presentation) {
    reinitialiserFeuilleCourante();
    fixerResolutionEcran(96, 96);
    policeFeuille = QStringLiteral("Arial");
    feuilleVierge = false;
    feuilleSansScores = false;
    feuilleCourante.IDFEUILLE = 7;
    feuilleCourante.GENREFEUILLE = code;
    feuilleCourante.PRESENTATION = presentation;
    enregistrerFeuille(7);
    for (int cote = 0; cote < 2; ++cote) {
        equipesFeuille[cote].LETTRE = cote == 0 ? QStringLiteral("A") : QStringLiteral("X");
        ecrireEquipe(equipesFeuille[cote], 700 + cote);
    }
}

// The texts of the page that hold a figure, in drawing order, but the maker's address line.
QStringList textesChiffres(Dessin dessiner) {
    static const QRegularExpression chiffre(QStringLiteral("[0-9]"));
    QStringList liste;
    for (const QString& objet : objetsDessines(dessiner)) {
        const QString texte = texteObjet(objet);
        if ((objet.startsWith(QLatin1String("B ")) || objet.startsWith(QLatin1String("T "))) &&
            texte.contains(chiffre) && texte != ligneAdresseEditeur)
            liste << texte;
    }
    return liste;
}

} // namespace

Q_DECLARE_METATYPE(Dessin)

class TestChampsVides : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { preparerClasseurDeTest(); }

    // A sheet just made, nothing entered: the only figures its pages show are the layout's own
    // (set and game numbers, relay labels) and the totals the layout prints as they stand before
    // the first game (00 in the grid, 00, 0 and 0 in the result box, 0 in the cup's result box).
    void feuilleSansSaisie_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("presentation");
        QTest::addColumn<Dessin>("dessiner");
        QTest::addColumn<QString>("chiffres");
        const QString grille = "1 # 2 # 3 # 4 # 5 # 1 # 2 # 3 # 4 # 5 # 00 # 00 # ";
        for (int presentation = 0; presentation <= 3; ++presentation)
            QTest::addRow("standard front, variant %d", presentation)
                << 205 << presentation << Dessin(feuilleCouranteRecto)
                << grille + (presentation <= 1 ? "00 # 0 # 0 # 00 # 0 # 0" : "0 # 0");
        QTest::newRow("standard back") << 205 << 0 << Dessin(feuilleCouranteVerso) << "1 Pt # 2 Pt";
        QTest::newRow("professional front")
            << 6500 << 0 << Dessin(feuilleProRecto)
            << "1 # 2 # 3 # 4 # 5 # 1 # 2 # 3 # 4 # 5 # 6 # 00 # 00 # 00 # 0 # 0 # 00 # 0 # 0";
        QTest::newRow("professional back") << 6500 << 0 << Dessin(feuilleProVerso) << "1 Pt # 2 Pt";
        // The cup: the position codes of the line-ups, then each relay's label, and the kind and
        // codes of a single (relays 10 to 17 as 1 to 8); no relay value.
        QStringList coupe{"D1A", "D2A", "D3A", "M1A", "M2A", "M3A", "D1X", "D2X", "D3X", "M1X", "M2X", "M3X"};
        const QStringList simples[9] = {{}, {"N°3 masculin", "M3A", "M3X"}, {"N°3 féminin", "D3A", "D3X"},
                                        {}, {"N°2 masculin", "M2A", "M2X"}, {"N°2 féminin", "D2A", "D2X"},
                                        {}, {"N°1 féminin", "D1A", "D1X"},  {"N°1 masculin", "M1A", "M1X"}};
        for (int n = 1; n <= 17; ++n)
            coupe << (n == 1 ? QStringLiteral("1er relais") : QStringLiteral("%1e relais").arg(n))
                  << simples[(n - 1) % 9];
        coupe << "0"
              << "0"
              << "0"
              << "0";
        QTest::newRow("cup front") << 7000 << 0 << Dessin(feuilleCDFRecto) << coupe.join(" # ");
        QTest::newRow("venue report")
            << 205 << 0 << Dessin(rapport)
            << "TABLE 1 # TABLE 2 # 1 pt # 2 pt # - pour les rencontres de nationale 1, 2 ou 3 à la ZOLK";
        QTest::newRow("venue report, cup")
            << 7000 << 0 << Dessin(rapport)
            << "TABLE 1 # TABLE 2 # 1 pt # 2 pt # - pour les rencontres de nationale 1, 2 ou 3 à la ZOLK";
    }

    void feuilleSansSaisie() {
        QFETCH(int, code);
        QFETCH(int, presentation);
        QFETCH(Dessin, dessiner);
        QFETCH(QString, chiffres);
        feuilleVide(code, presentation);
        QCOMPARE(textesChiffres(dessiner).join(QStringLiteral(" # ")), chiffres);
    }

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
