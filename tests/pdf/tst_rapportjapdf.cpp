// The referee's report page in PDF: its recorded calls against the layout tables, the answers
// crossed, the blocks left empty, and the report files read back with poppler.

#include "PagePDF.h"

#include "data/Classeur.h"
#include "data/RequetesFeuille.h"
#include "pdf/RapportJAPDF.h"
#include "pdf/TdataPDF.h"
#include "sheets/RapportJA.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList appelsRapport(const typeRapportJA& r, int resolution = 600) {
    CanevasEnregistre canevas(resolution, resolution);
    canevas.commencerPage(policeFeuille);
    rapportJAPDF(canevas, r);
    return canevas.lignes();
}

// The words of a page of the file and their boxes as pdftotext places them, in millimetres.
QList<QPair<QString, QRectF>> motsPage(const QString& pdf, int page) {
    const QString xhtml = executer(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                    QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression mot(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const auto mm = [](const QString& points) { return points.toDouble() * 25.4 / 72; };
    QList<QPair<QString, QRectF>> mots;
    for (const QRegularExpressionMatch& m : mot.globalMatch(xhtml))
        mots.append({m.captured(5), QRectF(QPointF(mm(m.captured(1)), mm(m.captured(2))),
                                           QPointF(mm(m.captured(3)), mm(m.captured(4))))});
    return mots;
}

// Where a word of a page stands (left, top); (-1, -1) when absent.
QPointF positionMot(const QString& pdf, int page, const QString& texte) {
    for (const auto& [mot, boite] : motsPage(pdf, page))
        if (mot == texte)
            return boite.topLeft();
    return {-1, -1};
}

} // namespace

class TestRapportJAPDF : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(205, 0);
        viderIncidentsDeTest();
        equipesFeuille[0].TOTALPOINTS = 8;
        equipesFeuille[1].TOTALPOINTS = 6;
    }

    void miseEnPage();
    void reponses_data();
    void reponses();
    void blocs();
    void signature();
    void adresses_data();
    void adresses();
    void fichiers_data();
    void fichiers();
};

// Frames, titles and the values of the report given, in the boxes of the layout.
void TestRapportJAPDF::miseEnPage() {
    typeRapportJA r;
    r.SOL = QStringLiteral(" parquet ");
    r.TEMPERATURE = QStringLiteral("18");
    r.TABLE2 = QStringLiteral("Cornilleau");
    r.SHORT_CONFORMITE[1] = QStringLiteral("oui");
    r.arbitres[2] = {QStringLiteral("LEROY Anne"), QStringLiteral("4922222"), QStringLiteral("AN")};
    r.MEMO_QUALITE = QStringLiteral("bien");
    r.TEL_DOMICILE = QStringLiteral("02-41-00-00-01");
    r.TEL_TRAVAIL = QStringLiteral("  -  -  -  -  ");
    r.DISTANCE_AR = QStringLiteral("84");
    r.MONTANT = QStringLiteral("1234.50");
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("DUPONT Jean");
    carton.JAUNE = 1;
    carton.NROEQUIPE = 0;
    carton.NROJOUEUR = 0;
    ecrireCarton(carton, 700);
    const QStringList appels = appelsRapport(r);
    QCOMPARE(appels.value(0), QStringLiteral("R 8,8-144,20 w1 gris"));
    verifierContient(
        appels, {"B 8.5,8-143,20 52B 5 |RAPPORT DE JUGE-ARBITRAGE\rD'UNE EPREUVE PAR EQUIPES|",
                 "B 8.5,20-39,26 36 4 |Nature de l'épreuve :|",
                 "B 120.5,26-131,32 36 4 |Journée : 3|",
                 "B 112.5,32-124,38 36 6 |Heure :|",
                 "B 23.5,38-69,44 36 4 |PING ANGERS  1|",
                 "B 8.5,44-37,50 36B 4 |CONTROLES :|",
                 "B 30.5,50-139,56 36 4 |parquet|",
                 "B 35.5,66-69,72 36 4 |Température : 18 °C|",
                 "L 42,82-142,82 w1",
                 "L 142,82-142,100 w1",
                 "B 92.5,88-141,92 36 4 |Cornilleau|",
                 "B 8.5,102-47,108 48B 4 |TENUE SPORTIVE :|",
                 "L 67,110-67,122 w1",
                 "B 117.5,118-141,122 36 5 |oui|",
                 "B 8.5,124-67,130 48B 4 |ARBITRAGE DES PARTIES|",
                 "R 42,130.5-58,134.5 w1 vide",
                 "L 50,130.5-50,134.5 w1",
                 "B 67.5,138-81,142 30B 5 |N° de licence|",
                 "B 12.5,150-66,154 36 5 |LEROY Anne|",
                 "B 82.5,150-91,154 36 5 |AN|",
                 "R 74,160-90,172 w1 vide",
                 "B 8.5,176-141,194 36 0x10 |bien|",
                 "B 8.5,195-57,199 36B 4 |Résultat de la rencontre :|",
                 "B 8.5,199-141,203 36 4 |Equipe de PING ANGERS  1 bat équipe de TT CHOLET  2 par 8 à 6|",
                 "R 148,8-282,56 w1 vide",
                 "L 148,52-282,52 w1",
                 "B 228.5,10-281,18 36 4 |MOTIF|",
                 "B 148.5,16-174,20 36 4 |DUPONT Jean|",
                 "B 175.5,16-195,20 36 5 |4911111|",
                 "B 196.5,16-203,20 36 5 |X|",
                 "B 148.5,159-277,164 36B 0 |Rapport effectué par M. martin paul|",
                 "B 148.5,174-277,179 36 0 |Tél. (domicile) 02-41-00-00-01   Tél. (portable) : |",
                 "B 215.5,179-281,184 36 0 |Distance aller et retour : 84 km|",
                 "B 215.5,184-281,189 36 0 |(Domicile => salle)|",
                 "R 230,189.5-246,193.5 w1 vide",
                 "B 250.5,189-279,194 36 0 |Montant : 1234.50 €|",
                 "B 148.5,195-194,199 30 0 |- pour les rencontres de "
                 "nationale 1, 2 ou 3 à la ZOLK|",
                 "B 190.5,195-281,199 30 0 |soit par mail à  |",
                 "B 190.5,198-281,202 30 0 |soit par courrier à |"});
}

// Index 0 crosses the "NON" box, 1 the "OUI" box, none nothing: the shower question's separate
// boxes at 112 and 122, the expenses' joined box at 230, the shared umpiring's cells at 74 and 82.
void TestRapportJAPDF::reponses_data() {
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QStringList>("croix");
    QTest::addColumn<QStringList>("sansCroix");
    const QStringList oui{"L 112,60.5-120,64.5 w1", "L 112,64.5-120,60.5 w1", "L 230,189.5-238,193.5 w1",
                          "L 74,168-82,172 w1"};
    const QStringList non{"L 122,60.5-130,64.5 w1", "L 122,64.5-130,60.5 w1", "L 238,189.5-246,193.5 w1",
                          "L 82,168-90,172 w1"};
    QTest::newRow("oui") << 0 << non << oui;
    QTest::newRow("non") << 1 << oui << non;
    QTest::newRow("aucune") << -1 << QStringList{} << (oui + non);
}

void TestRapportJAPDF::reponses() {
    QFETCH(int, reponse);
    QFETCH(QStringList, croix);
    QFETCH(QStringList, sansCroix);
    typeRapportJA r;
    r.RG_DOUCHES = reponse;
    r.RG_FRAIS_REGLES = reponse;
    r.RG_ARBITRAGE_PARTAGE = reponse;
    const QStringList appels = appelsRapport(r);
    verifierContient(appels, {"R 112,60.5-120,64.5 w1 vide", "R 122,60.5-130,64.5 w1 vide",
                              "B 112.5,60-119,66 36 5 |OUI|", "B 122.5,60-129,66 36 5 |NON|",
                              "B 74.5,168-81,172 36 5 |Oui|", "B 82.5,168-89,172 36 5 |Non|"});
    verifierContient(appels, croix);
    verifierAbsents(appels, sansCroix);
}

// Without reserves, claims or remarks only the titles; with them, the one text of the reserves and
// the referee's remarks in their boxes.
void TestRapportJAPDF::blocs() {
    QStringList appels = appelsRapport(typeRapportJA());
    verifierContient(appels, {"B 148.5,58-207,63 36B 4 |Copie des réserves et des réclamations :|",
                              "B 148.5,102-267,107 36B 4 |Votre rapport de Juge Arbitre : observations et "
                              "remarques :|"});
    for (const QString& a : appels) {
        QVERIFY2(!a.startsWith(QLatin1String("B 148.5,62-")), qPrintable(a));
        QVERIFY2(!a.startsWith(QLatin1String("B 148.5,110-")), qPrintable(a));
    }
    ecrireReserveDeTest(700, 1, 15, 5, 3, 2, QStringLiteral("balle cassée"));
    ecrireReserveDeTest(701, 0, 16, 0, 0, 0, QStringLiteral("rien"));
    ecrireReserveDeTest(703, 2, 16, 40, 5, 4, QStringLiteral("table"));
    ecrireRapportDeTest(7, QStringLiteral("RAS"));
    appels = appelsRapport(typeRapportJA());
    verifierContient(appels, {"B 148.5,62-281,102 36 0x10 |Réserve : 15H05      score A : 3   score X : 2\r"
                              "balle cassée\rRéclamation : 16H40      score A : 5   score X : 4\rtable\r|",
                              "B 148.5,110-281,160 36 0x10 |RAS|"});
}

// The referee's signature from (170, 180), 25 mm across for 300 × 100 pixels; none without it.
void TestRapportJAPDF::signature() {
    QStringList images = appelsRapport(typeRapportJA()).filter(QRegularExpression(QStringLiteral("^I ")));
    QCOMPARE(images.size(), 1);
    QVERIFY2(images[0].startsWith(QLatin1String("I 170,180-")) &&
                 images[0].endsWith(QLatin1String("300x100")),
             qPrintable(images[0]));
    supprimerSignature(701);
    images = appelsRapport(typeRapportJA()).filter(QRegularExpression(QStringLiteral("^I ")));
    QCOMPARE(images, QStringList());
}

// The sending addresses end at the right column's edge (282), on the paper, however long: the mail
// and a postal address of 100 or 200 characters are cut with "..." there, at the smallest size. The
// distance, as long as its entry takes, stands whole before that edge too.
void TestRapportJAPDF::adresses_data() {
    QTest::addColumn<int>("longueur");
    QTest::newRow("100 caractères") << 100;
    QTest::newRow("200 caractères") << 200;
}

void TestRapportJAPDF::adresses() {
    QFETCH(int, longueur);
    const QString adresse =
        QStringLiteral("Commission sportive nationale ZOLK - 14 avenue des Sports - BP 208 - 49002 Angers ")
            .repeated(3)
            .left(longueur);
    qputenv("VOREN_FEDERATION_MAILRAPPORTJA", adresse.toUtf8());
    qputenv("VOREN_FEDERATION_ADRESSERAPPORTJA", adresse.toUtf8());
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("rapport.pdf"));
    typeRapportJA r;
    r.DISTANCE_AR = QStringLiteral("8888");
    bool ecrit = false;
    {
        DialoguesScriptes script;
        ecrit = ecrireDessinsPDF(pdf, {[&r](CanevasPDF& c) { rapportJAPDF(c, r); }}, {600, 600});
    }
    qunsetenv("VOREN_FEDERATION_MAILRAPPORTJA");
    qunsetenv("VOREN_FEDERATION_ADRESSERAPPORTJA");
    QVERIFY(ecrit);
    // The two lines from 190, their texts 1 mm below 195 and 198.
    const QList<QPair<QString, QRectF>> mots = motsPage(pdf, 1);
    QStringList lignes[2];
    for (const auto& [texte, boite] : mots) {
        if (boite.left() < 190 || boite.top() < 195.5 || boite.top() > 199.5)
            continue;
        lignes[boite.top() < 198 ? 0 : 1] << texte;
        QVERIFY2(boite.right() <= 282,
                 qPrintable(QStringLiteral("%1 ends at %2").arg(texte).arg(boite.right())));
    }
    for (const QStringList& ligne : lignes)
        QVERIFY2(ligne.size() > 4 && ligne.last().endsWith(QLatin1String("...")),
                 qPrintable(ligne.join(QLatin1Char(' '))));
    QCOMPARE(lignes[1].mid(0, 4), (QStringList{"soit", "par", "courrier", "à"}));
    // Its two lines from 215, their texts 1 mm below 179 and 184.
    QStringList distance;
    for (const auto& [texte, boite] : mots) {
        if (boite.left() < 215 || boite.top() < 179.5 || boite.top() > 188.5)
            continue;
        distance << texte;
        QVERIFY2(boite.right() <= 282,
                 qPrintable(QStringLiteral("%1 ends at %2").arg(texte).arg(boite.right())));
    }
    QCOMPARE(distance.mid(0, 7), (QStringList{"Distance", "aller", "et", "retour", ":", "8888", "km"}));
}

// Mode 1 the report alone, mode 2 the report then the sheet's two pages; the file named after the
// workbook without its last extension, in "VORENpdf"; the report's entries shown as given, saved
// or not; labels where the layout puts them.
void TestRapportJAPDF::fichiers_data() {
    QTest::addColumn<QString>("classeur");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("pages");
    QTest::newRow("seul") << "journee.3.ren" << 1 << "RapportJAseul_journee.3.pdf" << 1;
    QTest::newRow("complet") << "journee.3.ren" << 2 << "RapportJAcomplet_journee.3.pdf" << 3;
    // A workbook named on a disk that takes what a USB key refuses: left out of the report's name.
    QTest::newRow("seul, what a USB key refuses")
        << "journee\t<3>?|.ren" << 1 << "RapportJAseul_journee3.pdf" << 1;
    // The longest name the disk takes for the workbook: the report's is cut to 255 bytes.
    const QString long_(247, QLatin1Char('w'));
    QTest::newRow("seul, long workbook name")
        << long_ + ".ren" << 1 << "RapportJAseul_" + long_.left(237) + ".pdf" << 1;
}

void TestRapportJAPDF::fichiers() {
    QFETCH(QString, classeur);
    QFETCH(int, mode);
    QFETCH(QString, nom);
    QFETCH(int, pages);
    DossierProgrammeTemporaire programme;
    QVERIFY(QDir().mkpath(programme.chemin(QStringLiteral("VORENpdf"))));
    const QString cheminAvant = cheminClasseur;
    cheminClasseur = programme.chemin(QStringLiteral("VORENclasseur/") + classeur);
    QCOMPARE(nomFichierRapportPDF(mode), programme.chemin(QStringLiteral("VORENpdf/")) + nom);
    typeRapportJA r;
    r.SOL = QStringLiteral("Taraflex");
    {
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("le fichier PDF suivant a été créé\r") + nom +
                               QStringLiteral("\r"));
        QVERIFY(editerRapportPDF(r, mode, 0));
    }
    cheminClasseur = cheminAvant;
    const QString pdf = programme.chemin(QStringLiteral("VORENpdf/")) + nom;
    const QString info = executer(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts"))),
             qPrintable(info));
    // Each text 0.5 mm in from its box's left and 1 mm below its top.
    const QPointF controles = positionMot(pdf, 1, QStringLiteral("CONTROLES"));
    QVERIFY2(qAbs(controles.x() - 8.5) <= 0.3 && qAbs(controles.y() - 45) <= 0.3,
             qPrintable(QStringLiteral("%1 %2").arg(controles.x()).arg(controles.y())));
    const QPointF sol = positionMot(pdf, 1, QStringLiteral("Taraflex"));
    QVERIFY2(qAbs(sol.x() - 30.5) <= 0.3 && qAbs(sol.y() - 51) <= 0.3,
             qPrintable(QStringLiteral("%1 %2").arg(sol.x()).arg(sol.y())));
    const QPointF cartons = positionMot(pdf, 1, QStringLiteral("MOTIF"));
    QVERIFY2(qAbs(cartons.x() - 228.5) <= 0.3 && qAbs(cartons.y() - 11) <= 0.3,
             qPrintable(QStringLiteral("%1 %2").arg(cartons.x()).arg(cartons.y())));
    if (mode == 2) {
        const QString recto = executer(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                        QStringLiteral("2"), pdf, QStringLiteral("-")});
        QVERIFY2(recto.contains(QLatin1String("ORDRE DES PARTIES")), qPrintable(recto));
        const QString verso = executer(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                                        QStringLiteral("3"), pdf, QStringLiteral("-")});
        QVERIFY2(verso.contains(QLatin1String("MOTIF DES CARTONS")), qPrintable(verso));
    }
}

QTEST_MAIN(TestRapportJAPDF)
#include "tst_rapportjapdf.moc"
