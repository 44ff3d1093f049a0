// The team composition sheets and the per-game sheets, checked on the recorded page objects
// against their printed layouts.

#include "PageDecrite.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "sheets/CompoJoueurs.h"
#include "sheets/EditionFichesParties.h"
#include "sheets/ModesImpression.h"

#include <QtTest>

namespace {

// One half of a composition sheet of the current sheet, as the print window draws it.
QStringList moitie(int code, long double haut, int cote,
                   const QString& club = QStringLiteral("PING ANGERS  1")) {
    PageDeTest page;
    laisserUnCanvasUse(page.canvas());
    page.canvas().Font.Name = QStringLiteral("Microsoft Sans Serif");
    compositionEquipe(feuilleCourante.TITREGENERAL, QStringLiteral("PING ANGERS  1 / TT CHOLET  2"), club,
                      code, haut, cote, joueursParEquipe(code), page.canvas());
    joueursComposition(code, haut, cote + 1, page.canvas());
    piedComposition(code, haut, page.canvas());
    return page.objets();
}

QString regle(long double x1, long double y1, long double x2, long double y2) {
    return QStringLiteral("L %1,%2-%3,%4 w4").arg(mm(x1), mm(y1), mm(x2), mm(y2));
}

QString centre(long double x, long double y, const QString& police, const QString& texte) {
    return QStringLiteral("T c%1,%2 %3 |%4|").arg(mm(x), mm(y), police, texte);
}

// The text box of a text written in (l,t)-(r,b), left-aligned and confined to its box.
QString dansCadreGauche(long double l, long double t, long double r, long double b, const QString& texte) {
    return QStringLiteral("B %1,%2-%3,%4 8 g m |%5|").arg(mm(l), mm(t), mm(r + 30), mm(b), texte);
}

QStringList nomsDePolices(const TApPageList& document) {
    QStringList noms;
    const TApBaseObjectList& liste = document.GetPage(document.CurrentPage())->Objects();
    for (int i = 0; i < liste.Count(); ++i) {
        const TApBaseObject* objet = liste.Items(i);
        if (objet->ObjectType() == otText)
            noms << static_cast<const TApTextObject*>(objet)->Font()->Name;
        else if (objet->ObjectType() == otTextBox)
            noms << static_cast<const TApTextBoxObject*>(objet)->Font()->Name;
    }
    noms.removeDuplicates();
    return noms;
}

} // namespace

class TestCompositions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(304, 0);
    }

    void lignesDesJoueurs_data();
    void lignesDesJoueurs();
    void ordreDesParties_data();
    void ordreDesParties();
    void cadreEtTextes();
    void coupe();
    void licenceVideEtAbsent();
    void clubVide();
    void policeDeLaFeuille();
    void professionnelle();

    void quarts_data();
    void quarts();
    void textesDeLaFiche();
    void ficheTextesLongs_data();
    void ficheTextesLongs();
};

// Rows share 60 mm between the players and the doubles; their rules are rounded halves to even.
void TestCompositions::lignesDesJoueurs_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("haut");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("304 en haut") << 304 << 20
                                 << QStringList{regle(50, 85, 200, 85),
                                                regle(50, 100, 200, 100),
                                                regle(50, 115, 200, 115),
                                                regle(60, 70, 60, 115),
                                                centre(60, 119.5, "8B", "double 1 (*)"),
                                                centre(60, 74.5, "13B", "A     X")};
    QTest::newRow("304 en bas") << 304 << 160
                                << QStringList{regle(50, 225, 200, 225), regle(50, 240, 200, 240),
                                               regle(50, 255, 200, 255),
                                               centre(60, 259.5, "8B", "double 1 (*)")};
    QStringList regles6020;
    for (const int y : {58, 65, 72, 80, 88, 95, 102})
        regles6020 << regle(50, 20 + y, 200, 20 + y);
    regles6020 << regle(60, 70, 60, 115) << centre(60, 20 + 95 + 3.75 - 3, "8B", "double 1 (*)")
               << centre(60, 20 + 102 + 3.75 - 3, "8B", "double 2 (*)");
    QTest::newRow("6020") << 6020 << 20 << regles6020;
}

void TestCompositions::lignesDesJoueurs() {
    QFETCH(int, code);
    QFETCH(int, haut);
    QFETCH(QStringList, attendus);
    remplirFeuilleType(code, 0);
    verifierContient(moitie(code, haut, 0), attendus);
}

// The game list shares 60 mm: by the games, or by one game fewer beyond six games.
void TestCompositions::ordreDesParties_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("205") << 205
                         << QStringList{centre(30, 66, "8", "A - X"), centre(30, 78, "8", "B - Y"),
                                        centre(30, 90, "8", "Double - Double"), centre(30, 102, "8", "A - Y"),
                                        centre(30, 114, "8", "B - X")};
    // Pitch 60 / 19: the first line at 40 + rnd(1.58), the last at 40 + rnd(61.58).
    QTest::newRow("6020") << 6020 << QStringList{centre(30, 62, "8", "A - X"), centre(30, 122, "8", "D - S")};
    // Ten rows a column at twice the rounded half pitch.
    QTest::newRow("6021 en deux colonnes")
        << 6021 << QStringList{centre(19, 64, "8", "A - X"),  centre(40, 64, "8", "D - R"),
                               centre(19, 76, "8", "C - Z"),  centre(40, 82, "8", "Double"),
                               centre(19, 120, "8", "A - Y"), centre(40, 120, "8", "D - S")};
}

void TestCompositions::ordreDesParties() {
    QFETCH(int, code);
    QFETCH(QStringList, attendus);
    remplirFeuilleType(code, 0);
    const QStringList objets = moitie(code, 20, 0);
    verifierContient(objets, attendus);
    int lignes = 0;
    for (const QString& objet : objets)
        lignes += objet.startsWith(QLatin1String("T c")) && objet.contains(QLatin1String(" 8 |")) &&
                  objet.section(QLatin1Char(','), 0, 0).mid(3).toDouble() < 45;
    QCOMPARE(lignes, code == 205 ? 5 : 20);
}

void TestCompositions::cadreEtTextes() {
    const QStringList objets = moitie(304, 20, 1, QStringLiteral("TT CHOLET  2"));
    verifierContient(
        objets,
        {"R 10,20-200,35 w4", "R 10,50-200,130 w4", regle(10, 60, 200, 60), regle(125, 55, 200, 55),
         regle(50, 50, 50, 130), regle(70, 65, 70, 130), regle(125, 50, 125, 60), regle(180, 65, 180, 130),
         centre(105, 20, "14B", "FICHE DE COMPOSITION D'EQUIPES"),
         centre(105, 29, "14B", "CHAMPIONNAT PAR EQUIPES"),
         "B 15,33-195,46 11 c m | Rencontre : PING ANGERS  1 / TT CHOLET  2  du : 12/10/2025|",
         "B 15,39-195,52 11 c m |Régional  /  Masculin  /  division : PR  / poule :  B |",
         "B 50,50-125,60 11B g m |TT CHOLET  2|", centre(30, 53, "11", "Ordre des parties"),
         centre(30, 60 + 6, "8", "A - Y"),
         centre(
             105, 132, "8",
             "(*) Cette feuille vous sera remise par le juge arbitre avant la partie de double pour que vous "
             "puissiez la compléter"),
         centre(105, 140, "11", "Signature et n° de licence du Capitaine :")});
    // Left-aligned texts: only their line and their text are checked.
    QCOMPARE(
        objets
            .filter(QRegularExpression(QStringLiteral("^T c[\\d.]+,50 11B \\| Capitaine : PETIT Lucie\\|$")))
            .size(),
        1);
    QCOMPARE(objets.filter(QRegularExpression(QStringLiteral("^T c[\\d.]+,65 11 \\|Licence\\|$"))).size(), 1);
    verifierContient(objets, {dansCadreGauche(70, 70, 100, 85, "4921111"),
                              dansCadreGauche(100, 70, 180, 85, "MOREAU  Luc"),
                              dansCadreGauche(180, 70, 200, 85, "1204 / 11")});
}

// The cup prints each side's own code, no letter split and no double.
void TestCompositions::coupe() {
    remplirFeuilleType(7000, 0);
    const QStringList objets = moitie(7000, 160, 1);
    verifierContient(objets, {centre(60, 160 + 50 + 5 - 3, "13B", "D1X"), regle(50, 220, 200, 220)});
    verifierAucunTexteCommencant(objets, QStringLiteral("double"));
    verifierAucunTexteCommencant(objets, QStringLiteral("(*)"));
    for (const QString& objet : objets)
        QVERIFY2(!objet.startsWith(QLatin1String("L 60,210-60,")), qPrintable(objet));
}

void TestCompositions::licenceVideEtAbsent() {
    joueursFeuille[1].NUMEROLICENCEJOUEUR = QStringLiteral("  ");
    joueursFeuille[2].NOMJOUEUR = QStringLiteral("Absent");
    joueursFeuille[2].PRENOMJOUEUR.clear();
    const QStringList objets = moitie(304, 20, 0);
    verifierContient(objets, {centre(60, 89.5, "13B", "B     Y"), dansCadreGauche(70, 100, 100, 115, "4912"),
                              dansCadreGauche(100, 100, 180, 115, "")});
    verifierAucunTexteContenant(objets, QStringLiteral("MARTIN  Eric"));
    verifierAucunTexteContenant(objets, QStringLiteral("ABSENT"));
}

void TestCompositions::clubVide() {
    verifierContient(moitie(304, 20, 0, QString()), {"B 50,50-125,60 11B g m |Club :|"});
}

// Whatever font an earlier document left on the canvas, the sheet font is used.
void TestCompositions::policeDeLaFeuille() {
    PageDeTest page;
    page.canvas().Font.Name = QStringLiteral("Microsoft Sans Serif");
    policeFeuille = QStringLiteral("DejaVu Sans");
    compositionEquipe(QString(), QString(), QString(), 304, 20, 0, 3, page.canvas());
    joueursComposition(304, 20, 1, page.canvas());
    piedComposition(304, 20, page.canvas());
    compositionPro(QString(), QString(), QString(), 6500, 150, 1, 4, page.canvas());
    QCOMPARE(nomsDePolices(page.document()), QStringList{"DejaVu Sans"});
}

void TestCompositions::professionnelle() {
    PageDeTest page;
    compositionPro(QString(), QStringLiteral("A / B"), QStringLiteral("PING ANGERS  1"), 6500, 150, 1, 4,
                   page.canvas());
    verifierContient(page.objets(),
                     {"R 15,170-39,185 w0 invisible", "R 15,274-65,284 w0 invisible", "L 15,170-196,170 w1",
                      "L 39,177.5-196,177.5 w1", "L 52,201.5-52,231.5 w1", "L 15,242-196,242 w1",
                      centre(105, 159, "11", "FICHE DE COMPOSITION D'EQUIPE PRO A / PRO B"),
                      centre(105, 165, "11B", "Rencontre : A / B   du  12/10/2025 14:30"),
                      "B 15,170-39,185 8 c m |ORDRE\rDES PARTIES|", "B 15,185-39,192.75 6 c m |A  -  Y|",
                      "B 15,223.75-39,231.5 6 c m |B  -  Z|", "B 52,221.5-65,231.5 6 c m |Z|",
                      "B 65,170-148,177.5 8B c m |PING ANGERS  1|"});
}

// Each quarter is the first one moved by 98 mm to the right and 135 mm down.
void TestCompositions::quarts_data() {
    QTest::addColumn<int>("quart");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::newRow("haut gauche") << 1 << 9 << 15;
    QTest::newRow("haut droite") << 2 << 107 << 15;
    QTest::newRow("bas gauche") << 3 << 9 << 150;
    QTest::newRow("bas droite") << 4 << 107 << 150;
}

void TestCompositions::quarts() {
    QFETCH(int, quart);
    QFETCH(int, x0);
    QFETCH(int, y0);
    PageDeTest page;
    ficheDePartie(quart, 3, QStringLiteral("TITRE"), page.canvas(), QString(), QString(), QString(),
                  QString(), QString(), QString(), QString());
    const auto l = [&](int x1, int y1, int x2, int y2) {
        return QStringLiteral("L %1,%2-%3,%4 w4").arg(x0 + x1).arg(y0 + y1).arg(x0 + x2).arg(y0 + y2);
    };
    const auto b = [&](int x, int y, int w, int h, const QString& reste) {
        return QStringLiteral("B %1,%2-%3,%4 %5")
            .arg(x0 + x)
            .arg(y0 + y)
            .arg(x0 + x + w)
            .arg(y0 + y + h)
            .arg(reste);
    };
    verifierContient(
        page.objets(),
        {QStringLiteral("R %1,%2-%3,%4 w4").arg(x0).arg(y0).arg(x0 + 92).arg(y0 + 130), l(32, 30, 32, 36),
         l(32, 25, 32, 80), l(80, 41, 80, 80), l(68, 90, 68, 118), l(0, 7, 92, 7), l(32, 60, 92, 60),
         l(32, 90, 68, 90), l(0, 118, 68, 118), b(0, 0, 92, 7, "10B c m |TITRE|"),
         b(32, 24, 60, 7, "8 c m |MANCHES|"), b(80, 29, 12, 7, "8 c m |5|"), b(32, 29, 12, 7, "8 c m |1|"),
         b(0, 29, 32, 7, "10B g m |PARTIE n°: 3|"), b(0, 19, 60, 6, "8 g m |Arbitre: |"),
         b(56, 90, 12, 6, "8 c m |J+R2|"), b(2, 120, 40, 10, "8B g m |Signature de l'arbitre :|")});
    const QStringList objets = page.objets();
    QCOMPARE(objets.filter(QRegularExpression(QStringLiteral("^L .* w4$"))).size(), 27);
}

void TestCompositions::textesDeLaFiche() {
    PageDeTest page;
    ficheDePartie(1, 12, QStringLiteral("CHAMPIONNAT"), page.canvas(), QStringLiteral("C"),
                  QStringLiteral("MOREAU  Luc"), QStringLiteral("DUPONT  Jean"), QStringLiteral("A 1 / X 2"),
                  QStringLiteral("12/10/2025 14:30"), QStringLiteral("B"), QStringLiteral("PR"));
    verifierContient(
        page.objets(),
        {"B 9,44-41,51 10B g m |PARTIE n°: 12|", "B 9,22-76,34 8 g h |Division : PR - Poule : B|",
         "B 9,22-101,34 8 d h |Date : 12/10/2025|", "B 9,22-101,34 8 g b |A 1 / X 2|",
         "B 69,34-89,40 8 g m |Table: |", "B 9,34-69,40 8 g m |Arbitre: C|", "B 9,72-41,78 8 c m |contre|",
         "B 9,52-41,73 8 c m |DUPONT  Jean|", "B 9,111-41,122 8 g m |DUPONT  Jean|",
         "B 9,78-41,99 8 c m |MOREAU  Luc|", "B 9,122-41,133 8 g m |MOREAU  Luc|",
         "B 41,50-101,57 8 c m |Premier service: GAUCHE - DROITE |"});
    QCOMPARE(nomsDePolices(page.document()), QStringList{"Microsoft Sans Serif"});
}

// No text of the sheet runs out of its box or over another: a title of 37 characters stays on its
// line and the division line clear of the date (the sheet's font is drawn with the metrics its boxes
// were laid out for); texts as long as their fields take are drawn smaller or cut.
void TestCompositions::ficheTextesLongs_data() {
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("arbitre");
    QTest::addColumn<QString>("joueur");
    QTest::addColumn<QString>("rencontre");
    QTest::addColumn<QString>("division");
    QTest::addColumn<QString>("poule");
    QTest::newRow("longs") << "CHAMPIONNAT DE FRANCE PAR EQUIPES N 2"
                           << "LEFEBVRE  Jean-Christophe"
                           << "DUPONT  Jean"
                           << "A 1 / X 2"
                           << "Régionale 2 Messieurs"
                           << "B";
    const QString nom = QString(64, QLatin1Char('W')) + QStringLiteral("  ") + QString(15, QLatin1Char('M'));
    QTest::newRow("aussi longs que leurs champs")
        << QString(50, QLatin1Char('W')) << QString(80, QLatin1Char('W')) << nom
        << QString(70, QLatin1Char('W')) + QStringLiteral(" 1 / ") + QString(70, QLatin1Char('W')) + " 2"
        << QString(20, QLatin1Char('W')) << QString(20, QLatin1Char('W'));
    QTest::newRow("sans espace") << "T"
                                 << "A" << QString(81, QLatin1Char('W')) << "R"
                                 << "D"
                                 << "P";
}

void TestCompositions::ficheTextesLongs() {
    QFETCH(QString, titre);
    QFETCH(QString, arbitre);
    QFETCH(QString, joueur);
    QFETCH(QString, rencontre);
    QFETCH(QString, division);
    QFETCH(QString, poule);
    PageDeTest page;
    ficheDePartie(1, 12, titre, page.canvas(), arbitre, QStringLiteral("MOREAU  Luc"), joueur, rencontre,
                  QStringLiteral("12/10/2025 14:30"), poule, division);
    const QStringList defauts = defautsDesTextes(page.document());
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestCompositions)
#include "tst_compositions.moc"
