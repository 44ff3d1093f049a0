// The PDF files themselves, read back with poppler and qpdf: pages, paper, where the texts stand,
// the pictures, and what a failed build leaves on disk.

#include "PagePDF.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FichierXmlFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "pdf/CopieHTML.h"
#include "pdf/FeuillesPDF.h"
#include "pdf/RapportJAPDF.h"
#include "pdf/TdataPDF.h"
#include "sheets/RapportJA.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"
#include "support/SupportReduit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// A word of the page as pdftotext places it, in millimetres.
struct MotPDF {
    QString texte;
    double gauche, haut, droite, bas;
};

MotPDF trouverMot(const QList<MotPDF>& mots, const QString& texte) {
    for (const MotPDF& m : mots) {
        if (m.texte == texte)
            return m;
    }
    return {QString(), -1, -1, -1, -1};
}

// The words of each page of the file, in millimetres.
QList<QList<MotPDF>> motsParPage(const QString& pdf) {
    const QString xhtml =
        executer(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<QList<MotPDF>> pages;
    for (const QString& page : xhtml.split(QStringLiteral("<page ")).mid(1)) {
        pages.emplaceBack();
        static const QRegularExpression mot(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        const double mmParPoint = 25.4 / 72;
        for (const QRegularExpressionMatch& m : mot.globalMatch(page))
            pages.last().append({m.captured(5), m.captured(1).toDouble() * mmParPoint,
                                 m.captured(2).toDouble() * mmParPoint, m.captured(3).toDouble() * mmParPoint,
                                 m.captured(4).toDouble() * mmParPoint});
    }
    return pages;
}

// The words of every page, one page after the other.
QList<MotPDF> motsPDF(const QString& pdf) {
    QList<MotPDF> mots;
    for (const QList<MotPDF>& page : motsParPage(pdf))
        mots << page;
    return mots;
}

// Two words printed over each other: where their letters stand (pdftotext's box less the font's
// room above the capitals, a sixth of its height) they share more than a sliver both ways.
bool surimpression(const MotPDF& a, const MotPDF& b) {
    const double marge = 0.2;
    const auto lettres = [](const MotPDF& m) { return m.haut + (m.bas - m.haut) / 6; };
    return qMin(a.droite, b.droite) - qMax(a.gauche, b.gauche) > marge &&
           qMin(a.bas, b.bas) - qMax(lettres(a), lettres(b)) > marge;
}

// A text of the longest the column admits, in wide letters cut into words.
QString texteAuPlusLong(int taille) {
    QString texte = QStringLiteral("WWWWWWW ").repeated(taille / 8 + 1).left(taille);
    if (texte.endsWith(QLatin1Char(' ')))
        texte.back() = QLatin1Char('W');
    return texte;
}

// Every record a sheet page shows, for sheet 7: the ten cards, four reserves, the report, the
// umpires, the games and their per-game sheets; then every text of the workbook's rows at the
// longest its column admits, every memo many lines long, and the sheet read again from them.
void remplirAuPlusLong() {
    const int id = feuilleCourante.IDFEUILLE;
    for (int k = 0; k < 10; ++k) {
        typeCarton carton;
        carton.ROUGE = 1;
        carton.NROEQUIPE = k % 2;
        carton.NROJOUEUR = k / 2;
        ecrireCarton(carton, id * 100 + k);
    }
    for (int k = 0; k < 4; ++k)
        ecrireReserveDeTest(id * 100 + k, 1 + k % 2, 9999, 9999, 9999, 9999, QString());
    ecrireRapportDeTest(id, QString());
    for (int k = 0; k < 20; ++k) {
        ecrireArbitre(typeArbitre(), id * 100 + k);
        ecrireScore(typeScore(), id * 100 + k);
        ecrirePAP(typePAP(), id * 100 + k);
    }
    typeRapportJA rapport;
    QVERIFY(ecrireRapportJA(rapport, id));
    const QString memo = QStringLiteral("WWWWWWW WWWWWWWWWWWW WWW ").repeated(80);
    for (Table* table : data().tablesClasseur()) {
        table->effacerFiltre();
        // In the order of entry, which the texts written do not change.
        const QString index = table->indexChoisi();
        table->choisirIndex(QString());
        for (bool ligne = table->premier(); ligne; ligne = table->suivant()) {
            for (int c = 0; c < table->nombreColonnes(); ++c) {
                const Colonne& colonne = table->colonnes().at(c);
                if (colonne.type == TypeColonne::Texte)
                    table->fixer(c, texteAuPlusLong(colonne.taille));
                else if (colonne.type == TypeColonne::Memo)
                    table->fixer(c, memo);
            }
            table->poster();
        }
        table->choisirIndex(index);
    }
    chargerFeuille(id);
}

void throwPage(CanevasPDF&) {
    throw std::runtime_error("page impossible");
}

} // namespace

class TestDocumentPDF : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(205, 0);
        QVERIFY(m_dossier.isValid());
    }

    void pageA4Paysage();
    void positions_data();
    void positions();
    void pointsDeSuspension();
    void nomLongDansSaCase_data();
    void nomLongDansSaCase();
    void carteDansSesColonnes_data();
    void carteDansSesColonnes();
    void ligneTropLongue_data();
    void ligneTropLongue();
    void textesAuPlusLong_data();
    void textesAuPlusLong();
    void signature();
    void erreurDansUnePage();
    void dossierAbsent();
    void supportPlein();
    void sansImprimante();
    void pagesParFormat();
    void editerFeuille_data();
    void editerFeuille();
    void nomFichier_data();
    void nomFichier();
    void nomFichierLong_data();
    void nomFichierLong();
    void nomsEquipesTresLongs();
    void copiesSurCleFat_data();
    void copiesSurCleFat();
    void commandeExporter_data();
    void commandeExporter();
    void dossierPdfRecree_data();
    void dossierPdfRecree();
    void dossierPdfSurSupportEnLectureSeule_data();
    void dossierPdfSurSupportEnLectureSeule();
    void dossierPdfApresUnDossierLie();
    void numeroEquipeVide_data();
    void numeroEquipeVide();
    void feuilleSansSaisie_data();
    void feuilleSansSaisie();

private:
    QString ecrire(const QList<PagePDF>& pages, int resolution = 600) {
        const QString pdf = m_dossier.filePath(QStringLiteral("feuille.pdf"));
        DialoguesScriptes script;
        if (!ecrireDocumentPDF(pdf, pages, {resolution, resolution}))
            return QString();
        return pdf;
    }

    // The words of the venue report page and the sheet's pages, read back from the file, with the
    // teams' numbers as given.
    QStringList motsFeuille(int numeroEquipe) {
        for (int cote = 0; cote < 2; ++cote) {
            equipesFeuille[cote].NUMEROEQUIPE = numeroEquipe;
            ecrireEquipe(equipesFeuille[cote], feuilleCourante.IDFEUILLE * 100 + cote);
        }
        const typeRapportJA rapport;
        QList<DessinPagePDF> pages{[&rapport](CanevasPDF& c) { rapportJAPDF(c, rapport); }};
        for (PagePDF page : pagesFeuillePDF(feuilleCourante.GENREFEUILLE))
            pages << DessinPagePDF(page);
        const QString pdf = m_dossier.filePath(QStringLiteral("numeros.pdf"));
        DialoguesScriptes script;
        if (!ecrireDessinsPDF(pdf, pages, {600, 600}))
            return {};
        QStringList textes;
        for (const MotPDF& mot : motsPDF(pdf))
            textes << mot.texte;
        return textes;
    }

    QTemporaryDir m_dossier;
};

void TestDocumentPDF::pageA4Paysage() {
    const QString pdf = ecrire({feuilleCouranteRectoPDF, feuilleCouranteRectoPDF});
    QVERIFY(!pdf.isEmpty());
    const QString info = executer(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))),
             qPrintable(info));
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    QVERIFY(qpdf.waitForFinished(60000));
    QCOMPARE(qpdf.exitCode(), 0);
    QVERIFY(QString::fromUtf8(qpdf.readAllStandardOutput())
                .contains(QLatin1String("No syntax or stream encoding errors")));
}

// A few texts where their boxes put them, within 0.3 mm, at 600 and at 300 dots per inch: the
// federation's name centred in (10, 2, 280, 8), the referee's town at the left of
// (11, 25, 142, 32), a player's points at the right of (246, 64, 257, 71); each 1 mm below its
// box's top.
void TestDocumentPDF::positions_data() {
    QTest::addColumn<int>("resolution");
    QTest::newRow("600") << 600;
    QTest::newRow("300") << 300;
}

void TestDocumentPDF::positions() {
    QFETCH(int, resolution);
    const QList<MotPDF> mots = motsPDF(ecrire({feuilleCouranteRectoPDF}, resolution));
    const MotPDF zolk = trouverMot(mots, QStringLiteral("ZOLK"));
    QVERIFY(qAbs((zolk.gauche + zolk.droite) / 2 - 145) <= 0.3);
    QVERIFY2(qAbs(zolk.haut - 3) <= 0.3, qPrintable(QString::number(zolk.haut)));
    const MotPDF ville = trouverMot(mots, QStringLiteral("Angers"));
    QVERIFY2(qAbs(ville.gauche - 11) <= 0.3, qPrintable(QString::number(ville.gauche)));
    QVERIFY2(qAbs(ville.haut - 26) <= 0.3, qPrintable(QString::number(ville.haut)));
    const MotPDF points = trouverMot(mots, QStringLiteral("612"));
    QVERIFY2(qAbs(points.droite - 257) <= 0.3, qPrintable(QString::number(points.droite)));
    QVERIFY2(qAbs(points.haut - 65) <= 0.3, qPrintable(QString::number(points.haut)));
    // 78 at 600 per inch and 39 at 300 both give characters of 78 × 96 / 72 = 104 pixels of a
    // 600-per-inch page (4.4 mm); the font's box around them is 1.117 times as high.
    const double hauteurBoite = 1.117 * 104 / 600 * 25.4;
    QVERIFY2(qAbs(zolk.bas - zolk.haut - hauteurBoite) <= 0.1,
             qPrintable(QString::number(zolk.bas - zolk.haut)));
}

// A text wider than its box ends with "..." inside it.
void TestDocumentPDF::pointsDeSuspension() {
    feuilleCourante.VILLEJA =
        QStringLiteral("Rue ") + QStringLiteral("Longue ").repeated(40) + QStringLiteral("Fin");
    const QList<MotPDF> mots = motsPDF(ecrire({feuilleCouranteRectoPDF}));
    double droite = 0;
    QString dernier;
    for (const MotPDF& m : mots) {
        if (qAbs(m.haut - 26) <= 0.3 && m.gauche < 142 && m.droite > droite) {
            droite = m.droite;
            dernier = m.texte;
        }
    }
    QVERIFY2(dernier.endsWith(QLatin1String("...")), qPrintable(dernier));
    QVERIFY(droite <= 142);
    QVERIFY(trouverMot(mots, QStringLiteral("Fin")).texte.isEmpty());
}

// A player's name of 60 characters stays in its column, the points column's rule on its right
// (with the cards column and without): drawn smaller, then cut with "...".
void TestDocumentPDF::nomLongDansSaCase_data() {
    QTest::addColumn<int>("presentation");
    QTest::addColumn<double>("regle");
    QTest::newRow("avec cartons") << 0 << 10.0 + 132 - 39;
    QTest::newRow("sans cartons") << 1 << 10.0 + 132 - 26;
}

void TestDocumentPDF::nomLongDansSaCase() {
    QFETCH(int, presentation);
    QFETCH(double, regle);
    feuilleCourante.PRESENTATION = presentation;
    joueursFeuille[0].NOMJOUEUR =
        QStringLiteral("MARTIN-DESCHAMPS DE LA VILLENEUVE SAINT-GEORGES DU MOULIN LE");
    QCOMPARE(joueursFeuille[0].NOMJOUEUR.size(), 60);
    const QList<MotPDF> mots = motsPDF(ecrire({feuilleCouranteRectoPDF}));
    // The first player's row of side A: from 59 to 66 mm, its text 1 mm down.
    QStringList nom;
    for (const MotPDF& m : mots) {
        if (m.haut < 59.5 || m.haut > 64 || m.gauche < 49 || m.gauche > regle)
            continue;
        nom << m.texte;
        QVERIFY2(m.droite <= regle, qPrintable(QStringLiteral("%1 ends at %2").arg(m.texte).arg(m.droite)));
    }
    QVERIFY2(nom.size() > 2 && nom.first() == QLatin1String("A") &&
                 nom.at(1) == QLatin1String("MARTIN-DESCHAMPS"),
             qPrintable(nom.join(QLatin1Char(' '))));
    QVERIFY2(!trouverMot(mots, QStringLiteral("1523")).texte.isEmpty(), "the points are there");
}

// A card's texts start where the sheet starts them (name 8, licence 55, reason 148) and stay in
// their columns (the rules at 52 and 98, the frame at 286) on the standard and the professional back
// pages: a name of 80 characters is drawn smaller, then cut with "...".
void TestDocumentPDF::carteDansSesColonnes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("ligne"); // the top of the first card's row
    QTest::newRow("standard") << 4010 << 22.0;
    QTest::newRow("pro") << 6500 << 47.0;
}

void TestDocumentPDF::carteDansSesColonnes() {
    QFETCH(int, code);
    QFETCH(double, ligne);
    remplirFeuilleType(code, 0);
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("DE KERGUÉLEN DU PLESSIS-HERVÉ MARIE-CHRISTINE ").repeated(2).left(80);
    carton.MOTIF = QStringLiteral("Contestation répétée des décisions arbitrales");
    carton.JAUNE = 1;
    carton.NROEQUIPE = 0;
    carton.NROJOUEUR = 0;
    ecrireCarton(carton, feuilleCourante.IDFEUILLE * 100);
    const QList<MotPDF> mots = motsPDF(ecrire({pagesFeuillePDF(code).last()}));
    struct Colonne {
        double debut, regle;
        QString texte;
        QStringList mots;
    };
    QList<Colonne> colonnes{{8, 52, carton.NOMPRENOM, {}},
                            {55, 98, joueursFeuille[0].NUMEROLICENCEJOUEUR, {}},
                            {148, 286, carton.MOTIF, {}}};
    // The first card's row, its text 1 mm down.
    for (const MotPDF& m : mots) {
        if (m.haut < ligne + 0.5 || m.haut > ligne + 3 || (m.gauche > 98 && m.gauche < 146))
            continue;
        Colonne& colonne = colonnes[m.gauche < 52 ? 0 : m.gauche < 98 ? 1 : 2];
        // Where the page puts it, less a page pixel.
        if (colonne.mots.isEmpty())
            QVERIFY2(m.gauche > colonne.debut - 0.05 && m.gauche < colonne.debut + 0.3,
                     qPrintable(QStringLiteral("%1 from %2").arg(m.texte).arg(m.gauche)));
        QVERIFY2(m.droite <= colonne.regle,
                 qPrintable(QStringLiteral("%1 from %2 to %3").arg(m.texte).arg(m.gauche).arg(m.droite)));
        colonne.mots << m.texte;
    }
    const QString nom = colonnes[0].mots.join(QLatin1Char(' '));
    QVERIFY2(colonnes[0].mots.size() > 2 && nom.endsWith(QLatin1String("...")) &&
                 carton.NOMPRENOM.startsWith(nom.chopped(3)),
             qPrintable(nom));
    QCOMPARE(colonnes[1].mots.join(QLatin1Char(' ')), colonnes[1].texte);
    QCOMPARE(colonnes[2].mots.join(QLatin1Char(' ')), colonnes[2].texte);
}

// A line still wider than its box after the breaks (a word longer than a line of the referee's
// report, 8 points in 8 to 144) is fitted on its own as on the printed sheet: drawn smaller, down to
// 5 points, then cut with "..."; inside the box, between the lines around it, which keep their size.
void TestDocumentPDF::ligneTropLongue_data() {
    QTest::addColumn<int>("longueur");
    QTest::addColumn<bool>("coupe");
    QTest::newRow("plus petit") << 120 << false;
    QTest::newRow("coupé") << 300 << true;
}

void TestDocumentPDF::ligneTropLongue() {
    QFETCH(int, longueur);
    QFETCH(bool, coupe);
    const QString mot = QStringLiteral("abcdefghij").repeated(30).left(longueur);
    ecrireRapportDeTest(feuilleCourante.IDFEUILLE, QStringLiteral("Avant ") + mot + QStringLiteral(" après"));
    const QList<MotPDF> mots = motsPDF(ecrire({feuilleCouranteVersoPDF}));
    const MotPDF avant = trouverMot(mots, QStringLiteral("Avant"));
    const MotPDF apres = trouverMot(mots, QStringLiteral("après"));
    MotPDF long_{QString(), -1, -1, -1, -1};
    for (const MotPDF& m : mots)
        if (m.texte.startsWith(QLatin1String("abcdefghij")))
            long_ = m;
    QVERIFY2(coupe ? long_.texte.endsWith(QLatin1String("...")) && mot.startsWith(long_.texte.chopped(3))
                   : long_.texte == mot,
             qPrintable(long_.texte));
    QVERIFY2(long_.gauche >= 7.9 && long_.droite <= 144,
             qPrintable(QStringLiteral("from %1 to %2").arg(long_.gauche).arg(long_.droite)));
    QVERIFY(avant.haut < long_.haut && long_.bas < apres.bas);
    const double hauteur = long_.bas - long_.haut, normale = avant.bas - avant.haut;
    QVERIFY2(qAbs(apres.bas - apres.haut - normale) < 0.05 && hauteur < normale - 0.1,
             qPrintable(QStringLiteral("%1 against %2").arg(hauteur).arg(normale)));
    // Never below 5 points: characters 5 / 72 of an inch high, the font's box 1.117 times as high.
    QVERIFY2(hauteur >= 1.117 * 5 / 72 * 25.4 - 0.05, qPrintable(QString::number(hauteur)));
}

// Every page of the three kinds of sheet, and the referee's report, with every text as long as its
// column admits: no word is printed over another, and every word stays on the page.
void TestDocumentPDF::textesAuPlusLong_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("presentation");
    QTest::newRow("standard avec cartons") << 4010 << 0;
    QTest::newRow("standard sans cartons") << 409 << 2;
    QTest::newRow("six joueurs") << 6020 << 3;
    QTest::newRow("pro") << 6500 << 0;
    QTest::newRow("coupe") << 7000 << 0;
}

void TestDocumentPDF::textesAuPlusLong() {
    QFETCH(int, code);
    QFETCH(int, presentation);
    remplirFeuilleType(code, presentation);
    remplirAuPlusLong();
    typeRapportJA rapport;
    QVERIFY(lireRapportJA(feuilleCourante.IDFEUILLE, rapport));
    QList<DessinPagePDF> pages{[&rapport](CanevasPDF& c) { rapportJAPDF(c, rapport); }};
    for (PagePDF page : pagesFeuillePDF(code))
        pages << DessinPagePDF(page);
    const QString pdf = m_dossier.filePath(QStringLiteral("feuille.pdf"));
    {
        DialoguesScriptes script;
        QVERIFY(ecrireDessinsPDF(pdf, pages, {600, 600}));
    }
    const QList<QList<MotPDF>> parPage = motsParPage(pdf);
    QCOMPARE(parPage.size(), 3);
    QStringList fautes;
    for (qsizetype p = 0; p < parPage.size(); ++p) {
        const QList<MotPDF>& mots = parPage.at(p);
        QVERIFY(mots.size() > 50);
        for (qsizetype i = 0; i < mots.size(); ++i) {
            const MotPDF& a = mots.at(i);
            if (a.gauche < 0 || a.haut < 0 || a.droite > 297 || a.bas > 210)
                fautes << QStringLiteral("page %1: %2 off the page").arg(p + 1).arg(a.texte);
            for (qsizetype j = i + 1; j < mots.size(); ++j)
                if (surimpression(a, mots.at(j)))
                    fautes << QStringLiteral("page %1: %2 (%3, %4) over %5 (%6, %7)")
                                  .arg(p + 1)
                                  .arg(a.texte)
                                  .arg(a.gauche, 0, 'f', 1)
                                  .arg(a.haut, 0, 'f', 1)
                                  .arg(mots.at(j).texte)
                                  .arg(mots.at(j).gauche, 0, 'f', 1)
                                  .arg(mots.at(j).haut, 0, 'f', 1);
        }
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 40).join(QLatin1Char('\n'))));
}

// The signatures keep their 300 × 100 pixels in a box of whole page pixels about 23.2 × 7.7 mm:
// 328 per inch across, 330 down.
void TestDocumentPDF::signature() {
    const QString liste =
        executer(QStringLiteral("pdfimages"), {QStringLiteral("-list"), ecrire({feuilleCouranteRectoPDF})});
    const QStringList lignes =
        liste.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("\\s300\\s+100\\s")));
    QCOMPARE(lignes.size(), 3);
    for (const QString& ligne : lignes) {
        const QStringList champs = ligne.simplified().split(QLatin1Char(' '));
        QVERIFY2(champs.value(12) == QLatin1String("328") && champs.value(13) == QLatin1String("330"),
                 qPrintable(ligne));
    }
}

// An error while a page is drawn leaves no file, and an earlier file of that name as it was.
void TestDocumentPDF::erreurDansUnePage() {
    const QString pdf = m_dossier.filePath(QStringLiteral("feuille.pdf"));
    QFile ancien(pdf);
    QVERIFY(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
    ancien.close();
    DialoguesScriptes script;
    script.attendreMessage(QStringLiteral("Le fichier PDF n'a pas pu être créé : page impossible"));
    QVERIFY(!ecrireDocumentPDF(pdf, {feuilleCouranteRectoPDF, throwPage}, {600, 600}));
    QVERIFY(ancien.open(QIODevice::ReadOnly));
    QCOMPARE(ancien.readAll(), QByteArray("ancien"));
    QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files), QStringList{"feuille.pdf"});
}

void TestDocumentPDF::dossierAbsent() {
    const QString pdf = m_dossier.filePath(QStringLiteral("absent/feuille.pdf"));
    DialoguesScriptes script;
    script.attendreMessage(
        QStringLiteral("Le fichier PDF n'a pas pu être créé : fichier ou dossier introuvable.\r") + pdf);
    QVERIFY(!ecrireDocumentPDF(pdf, {feuilleCouranteRectoPDF}, {600, 600}));
    QVERIFY(!QFile::exists(pdf));
}

// On a full USB key, over the PDF made before: the system's reason, and the previous file kept.
void TestDocumentPDF::supportPlein() {
    SupportReduit cle(256 * 1024);
    if (!cle.monte())
        QSKIP(qPrintable(cle.raison()));
    const QString pdf = cle.chemin(QStringLiteral("feuille.pdf"));
    QVERIFY(enregistrerFichierAtomique(pdf, "ancien"));
    QVERIFY(cle.remplir(0));
    DialoguesScriptes script;
    script.attendreMessage(
        QStringLiteral("Le fichier PDF n'a pas pu être créé : plus de place sur le disque.\r") + pdf +
        QStringLiteral("\rLe fichier précédent n'a pas été modifié."));
    QVERIFY(!ecrireDocumentPDF(pdf, {feuilleCouranteRectoPDF}, {600, 600}));
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(QDir(cle.chemin()).entryList(QDir::Files), (QStringList{"feuille.pdf", "remplissage"}));
    QFile ancien(pdf);
    QVERIFY(ancien.open(QIODevice::ReadOnly));
    QCOMPARE(ancien.readAll(), QByteArray("ancien"));
}

// Without a printer (resolution 0) the PDF is made at 600 per inch, else at the printer's.
void TestDocumentPDF::sansImprimante() {
    QCOMPARE(resolutionPDF(0).x, 600);
    QCOMPARE(resolutionPDF(0).y, 600);
    QCOMPARE(resolutionPDF(1200).x, 1200);
    QCOMPARE(resolutionPDF(1200).y, 1200);
}

// The professional league and the cup relay have their own front pages, the professional league
// its own back page too.
void TestDocumentPDF::pagesParFormat() {
    QCOMPARE(pagesFeuillePDF(6500), (QList<PagePDF>{feuilleProRectoPDF, feuilleProVersoPDF}));
    QCOMPARE(pagesFeuillePDF(7000), (QList<PagePDF>{feuilleCDFRectoPDF, feuilleCouranteVersoPDF}));
    for (const int code : {205, 405, 409, 6020})
        QCOMPARE(pagesFeuillePDF(code), (QList<PagePDF>{feuilleCouranteRectoPDF, feuilleCouranteVersoPDF}));
}

// The sheet's two pages in one file; the confirmation names the file without its folder, and
// the silent call (the results upload's) says nothing.
void TestDocumentPDF::editerFeuille_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("recto");
    QTest::newRow("205") << 205 << "ORDRE DES PARTIES";
    QTest::newRow("6500") << 6500 << "PRO";
    QTest::newRow("7000") << 7000 << "1er relais";
}

void TestDocumentPDF::editerFeuille() {
    QFETCH(int, code);
    QFETCH(QString, recto);
    remplirFeuilleType(code, 0);
    const QString pdf = m_dossier.filePath(QStringLiteral("rencontre.pdf"));
    {
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("le fichier PDF suivant a été créé\rrencontre.pdf\r"));
        QVERIFY(editerFeuillePDF(pdf, 1, 0));
    }
    QVERIFY(executer(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    const auto page = [&pdf](const char* numero) {
        return executer(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QLatin1String(numero), QStringLiteral("-l"),
                         QLatin1String(numero), pdf, QStringLiteral("-")});
    };
    QVERIFY2(page("1").contains(recto), qPrintable(page("1")));
    QVERIFY2(page("2").contains(QLatin1String("MOTIF DES CARTONS")), qPrintable(page("2")));
    QVERIFY(QFile::remove(pdf));
    DialoguesScriptes script;
    QVERIFY(editerFeuillePDF(pdf, 0, 0));
    QVERIFY(QFile::exists(pdf));
}

// The file's name from the sheet: the professional league and the cup relay by their own prefixes,
// the receiving team first, made safe for a file name.
void TestDocumentPDF::nomFichier_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("recevant");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("standard") << 205 << "A"
                              << "ph1_j3_divR2_pB_CLUB__ENTENTE__2_vs_TT_CHOLET__2.pdf";
    QTest::newRow("X reçoit") << 205 << "X"
                              << "ph1_j3_divR2_pB_TT_CHOLET__2_vs_CLUB__ENTENTE__2.pdf";
    QTest::newRow("pro") << 6500 << "A"
                         << "PRO_r2_FEMININ_CLUB__ENTENTE__2_vs_TT_CHOLET__2.pdf";
    QTest::newRow("coupe") << 7000 << "A"
                           << "CDF_REGIONAL_g_FEMININ_p_B_CLUB__ENTENTE__2_vs_TT_CHOLET__2.pdf";
}

void TestDocumentPDF::nomFichier() {
    QFETCH(int, code);
    QFETCH(QString, recevant);
    QFETCH(QString, attendu);
    DossierProgrammeTemporaire programme;
    remplirFeuilleType(code, 0);
    typeFeuille& f = feuilleCourante;
    f.LETTRECLUBRECEVANT = recevant;
    f.PHASE = QStringLiteral("1");
    f.NUMEROJOURNEE = QStringLiteral("3");
    f.DIVISIONRENCONTRE = QStringLiteral("r2");
    f.POULERENCONTRE = QStringLiteral("b");
    f.GENRERENCONTRE = QStringLiteral("Féminin");
    typeEquipe& a = equipesFeuille[0];
    a.NOMCLUB = QStringLiteral("club");
    a.NUMEROENTENTE = QStringLiteral("4999");
    a.NOMENTENTE = QStringLiteral("entente");
    a.NUMEROEQUIPE = 2;
    QCOMPARE(nomFichierPdfFeuille(), programme.chemin(QStringLiteral("VORENpdf/")) + attendu);
}

// Names at the columns' full lengths would make a name longer than the disk takes (255 bytes): the
// team names are shortened alike, then the rest, and the file can be written.
void TestDocumentPDF::nomFichierLong_data() {
    QTest::addColumn<QString>("lettre");
    QTest::addColumn<QString>("rubrique");
    QTest::addColumn<QString>("debut");
    // 256 bytes: each team loses the last digit of its number 12.
    const QString equipe = QString(70, QLatin1Char('C')) + "__" + QString(40, QLatin1Char('C')) + "__1";
    QTest::newRow("latin") << "C"
                           << ""
                           << "ph1_j3_divR2_pB_" + equipe + "_vs_" + equipe + ".pdf";
    QTest::newRow("two-byte letters") << "Œ"
                                      << ""
                                      << "ph1_j3_divR2_pB_ŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒ";
    QTest::newRow("pairs of code units") << "😀"
                                         << ""
                                         << "ph1_j3_divR2_pB_😀😀😀😀😀😀😀😀😀😀😀";
    // Phase, day, division and pool at 20 three-byte characters each leave no room for the teams.
    const QString euros(20, QChar(0x20AC));
    QTest::newRow("every field long") << "C" << euros << "ph" + euros + "_j" + euros + "_div" + euros;
}

void TestDocumentPDF::nomFichierLong() {
    QFETCH(QString, lettre);
    QFETCH(QString, rubrique);
    QFETCH(QString, debut);
    DossierProgrammeTemporaire programme;
    QVERIFY(QDir().mkpath(programme.chemin(QStringLiteral("VORENpdf"))));
    remplirFeuilleType(205, 0);
    typeFeuille& f = feuilleCourante;
    f.PHASE = rubrique.isEmpty() ? QStringLiteral("1") : rubrique;
    f.NUMEROJOURNEE = rubrique.isEmpty() ? QStringLiteral("3") : rubrique;
    f.DIVISIONRENCONTRE = rubrique.isEmpty() ? QStringLiteral("R2") : rubrique;
    f.POULERENCONTRE = rubrique.isEmpty() ? QStringLiteral("B") : rubrique;
    for (typeEquipe& e : equipesFeuille) {
        e.NOMCLUB = lettre.repeated(70);
        e.NUMEROENTENTE = QStringLiteral("4999");
        e.NOMENTENTE = lettre.repeated(40);
        e.NUMEROEQUIPE = 12;
    }
    const QString pdf = nomFichierPdfFeuille();
    const QString nom = QFileInfo(pdf).fileName();
    QVERIFY2(QFile::encodeName(nom).size() <= 255, qPrintable(nom));
    QVERIFY2(nom.startsWith(debut) && nom.endsWith(QLatin1String(".pdf")), qPrintable(nom));
    QCOMPARE(QFileInfo(pdf).absolutePath(), programme.chemin(QStringLiteral("VORENpdf")));
    if (rubrique.isEmpty())
        QVERIFY2(nom.contains(QStringLiteral("_vs_") + lettre), qPrintable(nom));
    DialoguesScriptes script;
    QVERIFY(editerFeuillePDF(pdf, 0, 0));
    QVERIFY(QFile::exists(pdf));
    // Written again, as after a corrected score: the first one replaced, nothing left beside it.
    QVERIFY(editerFeuillePDF(pdf, 0, 0));
    QCOMPARE(QDir(programme.chemin(QStringLiteral("VORENpdf"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{nom});
}

// Team names of 60,000 characters are shortened in one pass, not a character at a time: the name
// comes at once, both teams shortened alike to as many characters as fit in 255 bytes (three
// bytes for each "ŒA").
void TestDocumentPDF::nomsEquipesTresLongs() {
    DossierProgrammeTemporaire programme;
    remplirFeuilleType(205, 0);
    feuilleCourante.PHASE = QStringLiteral("1");
    feuilleCourante.NUMEROJOURNEE = QStringLiteral("3");
    feuilleCourante.DIVISIONRENCONTRE = QStringLiteral("R2");
    feuilleCourante.POULERENCONTRE = QStringLiteral("B");
    for (typeEquipe& e : equipesFeuille) {
        e.NOMCLUB = QStringLiteral("ŒA").repeated(30000);
        e.NUMEROENTENTE.clear();
        e.NUMEROEQUIPE = 12;
    }
    QElapsedTimer chrono;
    chrono.start();
    const QString nom = QFileInfo(nomFichierPdfFeuille()).fileName();
    const qint64 duree = chrono.elapsed();
    const QString equipe = QStringLiteral("ŒA").repeated(38);
    QCOMPARE(nom, "ph1_j3_divR2_pB_" + equipe + "_vs_" + equipe + ".pdf");
    QVERIFY2(duree < 2000, qPrintable(QStringLiteral("%1 ms").arg(duree)));
}

// A character a USB key's FAT refuses in a file name, in the clubs' names and in the tab's caption:
// the sheet's PDF, its HTML page and its XML file are written in the program's folder on such a key,
// each named as it is without that character.
void TestDocumentPDF::copiesSurCleFat_data() {
    QTest::addColumn<QString>("caractere");
    const std::pair<const char*, const char*> caracteres[] = {
        {"quotation mark", "\""},
        {"asterisk", "*"},
        {"slash", "/"},
        {"colon", ":"},
        {"less-than", "<"},
        {"greater-than", ">"},
        {"question mark", "?"},
        {"backslash", "\\"},
        {"bar", "|"},
        {"tab", "\t"},
        {"line feed", "\n"},
        {"carriage return", "\r"},
        {"U+0001", "\x01"},
        {"U+001F", "\x1f"},
        {"delete", "\x7f"},
    };
    for (const auto& [nom, caractere] : caracteres)
        QTest::newRow(nom) << QString::fromLatin1(caractere);
}

void TestDocumentPDF::copiesSurCleFat() {
    QFETCH(QString, caractere);
    SupportReduit cle(8 * 1024 * 1024, SystemeFichiers::Fat);
    if (!cle.monte() && cle.horsDePortee())
        QSKIP(qPrintable(cle.raison()));
    QVERIFY2(cle.monte(), qPrintable(cle.raison()));
    fixerDossierProgramme(cle.chemin());
    const auto retour = qScopeGuard([] {
        fixerDossierProgramme(QString());
        cheminClasseur.clear();
    });
    const auto nommerClubs = [](const QString& c) {
        equipesFeuille[0].NOMCLUB = "PING" + c + " ANGERS";
        equipesFeuille[1].NOMCLUB = "TT " + c + "CHOLET" + c;
    };
    nommerClubs(QString());
    const QString pdf = QFileInfo(nomFichierPdfFeuille()).fileName();
    nommerClubs(caractere);
    QCOMPARE(QFileInfo(nomFichierPdfFeuille()).fileName(), pdf);
    feuilleCourante.VERROU = 1;
    cheminClasseur = cle.chemin(QStringLiteral("VORENclasseur/J3.ren"));
    const QString onglet = "Equipe" + caractere + " 1";
    DialoguesScriptes script;
    script.attendreMessage("le fichier PDF suivant a été créé\r" + pdf + "\r");
    script.attendreMessage(QStringLiteral("La feuille est dans le dossier VORENhtml\r"));
    exporterFeuillePDF(0);
    exporterFeuilleHTML(onglet);
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    const QString xml = cheminFeuilleXML(cle.chemin(QStringLiteral("VORENxml")), onglet);
    QVERIFY(creerDossier(QFileInfo(xml).path()));
    EchecEcriture echec;
    QVERIFY2(enregistrerFichierAtomique(xml, documentFeuilleXML(QString()), &echec),
             qPrintable(echec.raison()));

    QCOMPARE(QDir(cle.chemin(QStringLiteral("VORENpdf"))).entryList(QDir::Files), QStringList{pdf});
    QCOMPARE(QDir(cle.chemin(QStringLiteral("VORENhtml"))).entryList(QDir::Files),
             QStringList{"J3_Equipe1.html"});
    QCOMPARE(QDir(cle.chemin(QStringLiteral("VORENxml"))).entryList(QDir::Files),
             QStringList{"J3_Equipe1.xml"});
}

// The command asks before writing a sheet the captains have not locked by signing, then one the
// referee has not signed; No to either writes nothing.
void TestDocumentPDF::commandeExporter_data() {
    const QString nonSignee = QStringLiteral(
        "Si le fichier PDF qui va être construit remplace les feuilles jaune et bleue\ril faut que la "
        "feuille soit "
        "signée par les deux capitaines à l'aide d'une tablette graphique\r\rLa feuille n'est pas signée.\r\r"
        "Voulez-vous continuer quand même ?\r");
    const QString sansJuge = QStringLiteral(
        "La feuille n'est pas signée par le Juge Arbitre.\r\rVoulez-vous continuer quand même ?\r");
    QTest::addColumn<int>("verrou");
    QTest::addColumn<bool>("jugeSigne");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QList<bool>>("oui");
    QTest::addColumn<bool>("ecrit");
    QTest::newRow("signée") << 1 << true << QStringList{} << QList<bool>{} << true;
    QTest::newRow("bloquée") << 2 << true << QStringList{} << QList<bool>{} << true;
    QTest::newRow("non signée, oui") << 0 << true << QStringList{nonSignee} << QList<bool>{true} << true;
    QTest::newRow("non signée, non") << 0 << true << QStringList{nonSignee} << QList<bool>{false} << false;
    QTest::newRow("sans juge, oui") << 1 << false << QStringList{sansJuge} << QList<bool>{true} << true;
    QTest::newRow("sans juge, non") << 1 << false << QStringList{sansJuge} << QList<bool>{false} << false;
    QTest::newRow("rien, oui puis non")
        << 0 << false << QStringList{nonSignee, sansJuge} << QList<bool>{true, false} << false;
}

void TestDocumentPDF::commandeExporter() {
    QFETCH(int, verrou);
    QFETCH(bool, jugeSigne);
    QFETCH(QStringList, questions);
    QFETCH(QList<bool>, oui);
    QFETCH(bool, ecrit);
    DossierProgrammeTemporaire programme;
    QVERIFY(QDir().mkpath(programme.chemin(QStringLiteral("VORENpdf"))));
    feuilleCourante.VERROU = verrou;
    if (!jugeSigne)
        supprimerSignature(feuilleCourante.IDFEUILLE * 100 + 1);
    const QString pdf = nomFichierPdfFeuille();
    DialoguesScriptes script;
    for (qsizetype i = 0; i < questions.size(); ++i)
        script.attendreMessage(questions[i], oui[i] ? Reponse::Oui : Reponse::Non);
    if (ecrit)
        script.attendreMessage(QStringLiteral("le fichier PDF suivant a été créé\r") +
                               QFileInfo(pdf).fileName() + QStringLiteral("\r"));
    exporterFeuillePDF(0);
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(QFile::exists(pdf), ecrit);
}

// "VORENpdf" removed while the program runs is made again by the commands that write into it.
// A file standing where the folder should is left alone, and the message names the PDF's path.
void TestDocumentPDF::dossierPdfRecree_data() {
    QTest::addColumn<bool>("rapport");
    QTest::addColumn<bool>("fichierEnTravers");
    QTest::newRow("sheet") << false << false;
    QTest::newRow("referee's report") << true << false;
    QTest::newRow("sheet, a file in the way") << false << true;
    QTest::newRow("referee's report, a file in the way") << true << true;
}

void TestDocumentPDF::dossierPdfRecree() {
    QFETCH(bool, rapport);
    QFETCH(bool, fichierEnTravers);
    DossierProgrammeTemporaire programme;
    const QString dossier = programme.chemin(QStringLiteral("VORENpdf"));
    QVERIFY(!QFileInfo::exists(dossier));
    if (fichierEnTravers) {
        QFile enTravers(dossier);
        QVERIFY(enTravers.open(QIODevice::WriteOnly));
    }
    feuilleCourante.VERROU = 1;
    const QString pdf = rapport ? nomFichierRapportPDF(1) : nomFichierPdfFeuille();
    DialoguesScriptes script;
    if (fichierEnTravers)
        script.attendreMessage(QStringLiteral("Le fichier PDF n'a pas pu être créé : impossible de créer le "
                                              "dossier VORENpdf (le fichier existe déjà).\r") +
                               pdf);
    else
        script.attendreMessage(QStringLiteral("le fichier PDF suivant a été créé\r") +
                               QFileInfo(pdf).fileName() + QStringLiteral("\r"));
    if (rapport)
        QCOMPARE(editerRapportPDF(typeRapportJA(), 1, 0), !fichierEnTravers);
    else
        exporterFeuillePDF(0);
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(QFileInfo(pdf).isFile(), !fichierEnTravers);
    QCOMPARE(QFileInfo(dossier).isFile(), fichierEnTravers);
    QCOMPARE(QDir(programme.chemin()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"VORENpdf"});
}

// On a read-only medium without "VORENpdf", the sheet's and the referee's report's PDF say why
// the folder could not be made, in the system's words: not that a file or folder is missing.
void TestDocumentPDF::dossierPdfSurSupportEnLectureSeule_data() {
    QTest::addColumn<bool>("rapport");
    QTest::newRow("sheet") << false;
    QTest::newRow("referee's report") << true;
}

void TestDocumentPDF::dossierPdfSurSupportEnLectureSeule() {
    QFETCH(bool, rapport);
    SupportReduit cle(256 * 1024);
    if (!cle.monte())
        QSKIP(qPrintable(cle.raison()));
    fixerDossierProgramme(cle.chemin());
    const auto retour = qScopeGuard([] { fixerDossierProgramme(QString()); });
    QVERIFY(cle.mettreEnLectureSeule());
    feuilleCourante.VERROU = 1;
    const QString pdf = rapport ? nomFichierRapportPDF(1) : nomFichierPdfFeuille();
    DialoguesScriptes script;
    script.attendreMessage(
        QStringLiteral("Le fichier PDF n'a pas pu être créé : impossible de créer le dossier "
                       "VORENpdf (le disque est en lecture seule).\r") +
        pdf);
    if (rapport)
        QVERIFY(!editerRapportPDF(typeRapportJA(), 1, 0));
    else
        exporterFeuillePDF(0);
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QVERIFY(!QFileInfo::exists(QFileInfo(pdf).path()));
}

// A program folder named through a linked folder and "..": "VORENpdf" is made where the system
// reaches that path, the PDF written in it, and no folder where ".." taken away as text would lead.
void TestDocumentPDF::dossierPdfApresUnDossierLie() {
    QTemporaryDir racine;
    const QDir dossier(racine.path());
    QVERIFY(dossier.mkpath(QStringLiteral("x/real")) && dossier.mkpath(QStringLiteral("D")));
    QVERIFY(QFile::link(QStringLiteral("../x/real"), dossier.filePath(QStringLiteral("D/ld"))));
    fixerDossierProgramme(dossier.filePath(QStringLiteral("D/ld/..")));
    const auto retour = qScopeGuard([] { fixerDossierProgramme(QString()); });
    feuilleCourante.VERROU = 1;
    const QString pdf = nomFichierPdfFeuille();
    DialoguesScriptes script;
    script.attendreMessage(QStringLiteral("le fichier PDF suivant a été créé\r") + QFileInfo(pdf).fileName() +
                           QStringLiteral("\r"));
    exporterFeuillePDF(0);
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QVERIFY(QFileInfo(dossier.filePath(QStringLiteral("x/VORENpdf/")) + QFileInfo(pdf).fileName()).isFile());
    QVERIFY(!QFileInfo::exists(dossier.filePath(QStringLiteral("D/VORENpdf"))));
}

// A team number nobody entered is left out of every page of the file, where a number entered
// stands (77, which no other word of these pages is): no 0 in its place. The words are compared
// as a whole, since pdftotext orders them by where they stand.
void TestDocumentPDF::numeroEquipeVide_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("presentation");
    QTest::newRow("standard, three result columns") << 205 << 0;
    QTest::newRow("standard, one result column") << 205 << 2;
    QTest::newRow("professional") << 6500 << 0;
    QTest::newRow("cup") << 7000 << 0;
}

void TestDocumentPDF::numeroEquipeVide() {
    QFETCH(int, code);
    QFETCH(int, presentation);
    remplirFeuilleType(code, presentation);
    const QStringList avecNumero = motsFeuille(77);
    QVERIFY(avecNumero.contains(QStringLiteral("77")));
    QStringList attendus = avecNumero;
    attendus.removeAll(QStringLiteral("77"));
    attendus.sort();
    QStringList sansNumero = motsFeuille(0);
    sansNumero.sort();
    QCOMPARE(sansNumero, attendus);
}

// A sheet just made, nothing entered, in PDF: the only figures of its pages are the layout's own
// (set, game and relay numbers, position codes, the maker's address) and the totals the layout
// prints as they stand before the first game (00 in the grid, 00, 0 and 0 in the result box, 0 in
// the cup's). The words are sorted, since pdftotext orders them by where they stand.
void TestDocumentPDF::feuilleSansSaisie_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("presentation");
    QTest::addColumn<QString>("chiffres");
    // The words of both pages in order; the back page has "1 Pt" and "2 Pt", the maker's address
    // 14, 208 and 49002.
    const QString adresse = "1 1 1 14 2 2 2 208 3 3 4 4 49002 5 5";
    QTest::newRow("standard, three result columns") << 205 << 0 << "0 0 0 0 00 00 00 00 " + adresse;
    QTest::newRow("standard, one result column") << 205 << 2 << "0 0 00 00 " + adresse;
    QTest::newRow("professional") << 6500 << 0 << "0 0 0 0 00 00 00 00 " + adresse + " 6";
    QTest::newRow("cup") << 7000 << 0
                         << "0 0 0 0 1 10e 11e 12e 13e 14e 15e 16e 17e 1er 2 2e 3e 4e 5e 6e 7e 8e 9e "
                            "D1A D1A D1A D1X D1X D1X D2A D2A D2A D2X D2X D2X D3A D3A D3A D3X D3X D3X "
                            "M1A M1A M1X M1X M2A M2A M2A M2X M2X M2X M3A M3A M3A M3X M3X M3X "
                            "N°1 N°1 N°1 N°2 N°2 N°2 N°2 N°3 N°3 N°3 N°3";
}

void TestDocumentPDF::feuilleSansSaisie() {
    QFETCH(int, code);
    QFETCH(int, presentation);
    QFETCH(QString, chiffres);
    preparerClasseurDeTest();
    reinitialiserFeuilleCourante();
    feuilleCourante.IDFEUILLE = 7;
    feuilleCourante.GENREFEUILLE = code;
    feuilleCourante.PRESENTATION = presentation;
    enregistrerFeuille(7);
    const QString pdf = ecrire(pagesFeuillePDF(code));
    QVERIFY(!pdf.isEmpty());
    static const QRegularExpression chiffre(QStringLiteral("[0-9]"));
    QStringList mots;
    for (const MotPDF& mot : motsPDF(pdf))
        if (mot.texte.contains(chiffre))
            mots << mot.texte;
    mots.sort();
    QCOMPARE(mots.join(QLatin1Char(' ')), chiffres);
}

QTEST_MAIN(TestDocumentPDF)
#include "tst_documentpdf.moc"
