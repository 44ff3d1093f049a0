#include "config/Configuration.h"
#include "config/Recapitulation.h"
#include "config/fenetres/TFidentificationAdmin.h"
#include "config/fenetres/TFrecapitulation.h"
#include "config/fenetres/TFrecapitulationReglages.h"
#include "data/Coupe.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "platform/fenetres/QtDialogues.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <memory>

#include <sys/stat.h>

namespace {

// A tab of the sheet at that place, on the left (g) and right (d) grids as asked.
void onglet(int id, int place, int g, int d) {
    Table& onglets = *data().CDSonglets;
    onglets.ajouter();
    onglets.fixer("IDONGLET", id);
    onglets.fixer("PLACE", place);
    onglets.fixer("LIBELLE", QStringLiteral("Feuille %1").arg(id));
    onglets.fixer("ECRANSECONDAIREG", g);
    onglets.fixer("ECRANSECONDAIRED", d);
    onglets.poster();
}

void jouer(int id, int partie, const std::array<QString, 5>& sets, int pointsA, int pointsX) {
    typeScore s;
    s.SCORE = sets;
    s.POINTSA = pointsA;
    s.POINTSX = pointsX;
    s.PARTIEJOUEE = 1;
    ecrireScore(s, idPartie(id, partie));
}

QStringList texte(const LigneRecapitulation& ligne) {
    return QStringList(ligne.begin(), ligne.end());
}

// The texts of a grid's rows, as the lines of the model are compared.
QList<QStringList> textesGrille(const QTableWidget* grille) {
    QList<QStringList> lignes;
    for (int r = 0; r < grille->rowCount(); ++r) {
        QStringList ligne;
        for (int c = 0; c < grille->columnCount(); ++c)
            ligne << (grille->item(r, c) ? grille->item(r, c)->text() : QString());
        lignes << ligne;
    }
    return lignes;
}

QList<QStringList> textes(const QList<LigneRecapitulation>& lignes) {
    QList<QStringList> t;
    for (const LigneRecapitulation& l : lignes)
        t << texte(l);
    return t;
}

QList<int> largeursGrille(const QTableWidget* grille) {
    QList<int> l;
    for (int c = 0; c < grille->columnCount(); ++c)
        l << grille->columnWidth(c);
    return l;
}

QList<int> attendues(int largeur) {
    const auto l = largeursColonnes(largeur);
    return QList<int>(l.begin(), l.end());
}

typeEcranSecondaire reglagesDeTest(int vainqueurEnGras = 1) {
    typeEcranSecondaire r;
    r.hauteurLigneEquipe = 30;
    r.hauteurLigneScore = 24;
    r.taillePoliceEquipe = 14;
    r.taillePoliceScore = 10;
    r.vainqueurEnGras = vainqueurEnGras;
    return r;
}

LigneRecapitulation ligneDeTest(const QStringList& cellules) {
    LigneRecapitulation l;
    for (int c = 0; c < cellules.size(); ++c)
        l[size_t(c)] = cellules[c];
    return l;
}

// Everything a refresh must leave as it was: the current sheet's records and every table's bytes.
struct Etat {
    typeFeuille feuille = feuilleCourante;
    std::array<typeEquipe, 2> equipes = equipesFeuille;
    std::array<typeJoueurEquipe, 12> joueurs = joueursFeuille;
    std::array<typeScore, 20> scores = scoresFeuille;
    std::array<typePAP, 20> fiches = fichesParties;
    QList<QByteArray> tables = [] {
        QList<QByteArray> t;
        for (Table* table : data().tablesClasseur())
            t << table->enregistrer();
        return t;
    }();

    bool operator==(const Etat&) const = default;
};

// The scoreboard of one sheet, on the left grid, shown (at taille when given) with its settings
// window open over it: where the settings tests start.
struct ReglagesOuverts {
    explicit ReglagesOuverts(int idFeuille, QSize taille = QSize()) : reglages(recapitulation) {
        onglet(idFeuille, 0, 1, 0);
        recapitulation.show();
        if (taille.isValid())
            recapitulation.resize(taille);
        reglages.show();
    }

    TFrecapitulation recapitulation;
    TFrecapitulationReglages reglages;
};

const QString k_blanc = QStringLiteral("255,255,255");
const QString k_bleuGris = QStringLiteral("204,221,238");
const QString k_jaune = QStringLiteral("255,255,128");

QString rgb(const QColor& c) {
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

class TestRecapitulation : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

private slots:
    void initTestCase() {
        creerTablesClasseur();
        creerTablesConfiguration();
    }

    // The settings window reads the configuration file of the program folder as it opens.
    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QDir().mkpath(m_dossier->chemin("VORENini"));
        viderClasseur();
        fichierBandeau.clear();
    }

    void cleanup() { m_dossier.reset(); }

    // A sheet's rows: its teams, then one row per game, played or not.
    void lignes() {
        const int id = creerFeuilleDeTest(306);
        typeEquipe a = lireEquipe(idEquipe(id, 0));
        a.TOTALPOINTS = 1;
        ecrireEquipe(a, idEquipe(id, 0));
        jouer(id, 1, {"05", "-07", "-1", "09", "-1"}, 1, 0);
        onglet(id, 0, 1, 0);
        const QList<LigneRecapitulation> lignes = lignesRecapitulation(0);
        QCOMPARE(lignes.size(), 7);
        QCOMPARE(texte(lignes[0]),
                 QStringList({"", "", "", "", "", "Club A 1", "1", "0", "Club X 2", "", "", "T"}));
        QCOMPARE(texte(lignes[1]), QStringList({"05", "-07", "", "09", "", "   JA  Prenom (1000)", "1", "0",
                                                "   JY  Prenom (1000)", "", "1", ""}));
        QCOMPARE(texte(lignes[6]), QStringList({"", "", "", "", "", "   JB  Prenom (1000)", "", "",
                                                "   JZ  Prenom (1000)", "", "", ""}));
        QVERIFY(lignesRecapitulation(1).isEmpty());

        // A team number nobody entered is left out, not shown as 0.
        typeEquipe x = lireEquipe(idEquipe(id, 1));
        x.NUMEROEQUIPE = 0;
        ecrireEquipe(x, idEquipe(id, 1));
        QCOMPARE(texte(lignesRecapitulation(0)[0])[8], QStringLiteral("Club X"));
    }

    // The upset mark of a game: the winner had fewer monthly points than his opponent.
    void surprise_data() {
        QTest::addColumn<double>("mensuelsA");
        QTest::addColumn<double>("mensuelsX");
        QTest::addColumn<int>("pointsA");
        QTest::addColumn<int>("pointsX");
        QTest::addColumn<QString>("marque");
        QTest::newRow("A bat plus fort") << 900.0 << 1000.0 << 1 << 0 << "1";
        QTest::newRow("X bat plus fort 3-1") << 1000.0 << 900.0 << 0 << 1 << "2";
        QTest::newRow("A bat plus faible") << 1000.0 << 900.0 << 1 << 0 << "";
        QTest::newRow("X bat plus faible") << 900.0 << 1000.0 << 0 << 1 << "";
        QTest::newRow("points égaux") << 1000.0 << 1000.0 << 1 << 0 << "";
    }

    void surprise() {
        QFETCH(double, mensuelsA);
        QFETCH(double, mensuelsX);
        QFETCH(int, pointsA);
        QFETCH(int, pointsX);
        QFETCH(QString, marque);
        const int id = creerFeuilleDeTest(306);
        ecrirePointsMensuels("LjB", mensuelsA); // game 2 is B against X
        ecrirePointsMensuels("LjX", mensuelsX);
        jouer(id, 2, {"05", "-07", "-09", "-06", "-1"}, pointsA, pointsX);
        onglet(id, 0, 1, 0);
        const LigneRecapitulation ligne = lignesRecapitulation(0)[2];
        QCOMPARE(ligne[k_colonneSurprise], marque);
        const typeEcranSecondaire r = reglagesDeTest();
        QCOMPARE(rgb(styleCellule(ligne, 5, r).fond), marque == "1" ? k_jaune : k_blanc);
        QCOMPARE(rgb(styleCellule(ligne, 8, r).fond), marque == "2" ? k_jaune : k_blanc);
    }

    // A double has no monthly points of its own: no upset in it.
    void surpriseDouble() {
        const int id = creerFeuilleDeTest(307);
        ecrirePointsMensuels("LjA", 500);
        jouer(id, 4, {"05", "07", "09", "-1", "-1"}, 1, 0);
        onglet(id, 0, 1, 0);
        QCOMPARE(lignesRecapitulation(0)[4][k_colonneSurprise], QString());
    }

    // How each cell is drawn. Rows: a team row (totals 2 and 4), a game side A won (5-3 in game
    // points, an upset of side A), a game side X won, a game not entered.
    void style_data() {
        QTest::addColumn<QStringList>("cellules");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("vainqueurEnGras");
        QTest::addColumn<QString>("fond");
        QTest::addColumn<QString>("encre");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<int>("taille");
        QTest::addColumn<bool>("aGauche");
        const QStringList equipes = {"", "", "", "", "", "Club A 1", "2", "4", "Club X 2", "", "", "T"};
        const QStringList gagneeA = {"05", "07", "09", "", "", "   a", "5", "3", "   x", "1", "1", ""};
        const QStringList gagneeX = {"05", "07", "09", "", "", "   a", "0", "1", "   x", "", "0", ""};
        const QStringList vide = {"", "", "", "", "", "   a", "", "", "   x", "", "", ""};
        QTest::newRow("équipe, nom") << equipes << 5 << 1 << k_bleuGris << "0,51,102" << true << 14 << false;
        QTest::newRow("équipe, points A")
            << equipes << 6 << 1 << k_bleuGris << "255,0,0" << true << 14 << false;
        QTest::newRow("équipe, points X")
            << equipes << 7 << 1 << k_bleuGris << "255,0,0" << true << 14 << false;
        QTest::newRow("équipe, vide") << equipes << 0 << 0 << k_bleuGris << "0,51,102" << true << 14 << false;
        QTest::newRow("set") << gagneeA << 0 << 1 << k_blanc << "0,0,0" << false << 10 << false;
        QTest::newRow("points du gagnant A")
            << gagneeA << 6 << 1 << k_bleuGris << "0,0,0" << false << 10 << false;
        QTest::newRow("points du perdant X")
            << gagneeA << 7 << 1 << k_blanc << "0,0,0" << false << 10 << false;
        QTest::newRow("points du perdant A")
            << gagneeX << 6 << 1 << k_blanc << "0,0,0" << false << 10 << false;
        QTest::newRow("points du gagnant X")
            << gagneeX << 7 << 1 << k_bleuGris << "0,0,0" << false << 10 << false;
        QTest::newRow("surprise de A") << gagneeA << 5 << 1 << k_jaune << "0,0,0" << false << 10 << true;
        QTest::newRow("pas de surprise de X")
            << gagneeA << 8 << 1 << k_blanc << "0,0,0" << false << 10 << true;
        QTest::newRow("vainqueur A en gras") << gagneeA << 5 << 0 << k_jaune << "0,0,0" << true << 10 << true;
        QTest::newRow("perdant X maigre") << gagneeA << 8 << 0 << k_blanc << "0,0,0" << false << 10 << true;
        QTest::newRow("vainqueur X en gras") << gagneeX << 8 << 0 << k_blanc << "0,0,0" << true << 10 << true;
        QTest::newRow("perdant A maigre") << gagneeX << 5 << 0 << k_blanc << "0,0,0" << false << 10 << true;
        QTest::newRow("non saisie, points") << vide << 6 << 0 << k_blanc << "0,0,0" << false << 10 << false;
        QTest::newRow("non saisie, nom") << vide << 5 << 0 << k_blanc << "0,0,0" << false << 10 << true;
    }

    void style() {
        QFETCH(QStringList, cellules);
        QFETCH(int, colonne);
        QFETCH(int, vainqueurEnGras);
        QFETCH(QString, fond);
        QFETCH(QString, encre);
        QFETCH(bool, gras);
        QFETCH(int, taille);
        QFETCH(bool, aGauche);
        const StyleCellule s = styleCellule(ligneDeTest(cellules), colonne, reglagesDeTest(vainqueurEnGras));
        QCOMPARE(rgb(s.fond), fond);
        QCOMPARE(rgb(s.texte), encre);
        QCOMPARE(s.gras, gras);
        QCOMPARE(s.taille, taille);
        QCOMPARE(s.aGauche, aGauche);
        QCOMPARE(hauteurLigne(ligneDeTest(cellules), reglagesDeTest()),
                 cellules[k_colonneEquipe] == "T" ? 30 : 24);
    }

    // A club's name too long for its cell is drawn smaller, then cut with "..." at its end: it is
    // read from its start, never cut at both ends.
    void texteCellule_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("reduit");
        QTest::addColumn<bool>("coupe");
        QTest::newRow("qui tient") << QStringLiteral("PING ANGERS 1") << false << false;
        QTest::newRow("réduit") << QStringLiteral("Lyon Tennis de Table 2") << true << false;
        QTest::newRow("coupé") << QStringLiteral(
                                      "Association Sportive et Culturelle de Lyon Tennis de Table 2")
                               << true << true;
    }

    void texteCellule() {
        QFETCH(QString, texte);
        QFETCH(bool, reduit);
        QFETCH(bool, coupe);
        // A team cell of a 1366-pixel screen in two grids, at the team rows' size.
        const int largeur = largeursColonnes(683)[5] - 4;
        QFont police(QStringLiteral("Verdana"));
        police.setBold(true);
        police.setPointSize(14);
        const QString trace = ajusterTexteCellule(texte, police, largeur);
        QVERIFY(QFontMetricsF(police).horizontalAdvance(trace) <= largeur);
        QCOMPARE(police.pointSize() < 14, reduit);
        QVERIFY(police.pointSize() >= 5);
        if (coupe) {
            QCOMPARE(police.pointSize(), 5);
            QVERIFY2(trace.endsWith(QLatin1String("...")), qPrintable(trace));
            QVERIFY2(texte.startsWith(trace.chopped(3)), qPrintable(trace));
        } else {
            QCOMPARE(trace, texte);
        }
    }

    void largeurs_data() {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<QList<int>>("colonnes");
        QTest::newRow("1366") << 1366 << QList<int>{62, 62, 62, 62, 62, 434, 62, 62, 434, 0, 0, 0};
        QTest::newRow("683") << 683 << QList<int>{31, 31, 31, 31, 31, 217, 31, 31, 217, 0, 0, 0};
        QTest::newRow("21") << 21 << QList<int>{0, 0, 0, 0, 0, 6, 0, 0, 6, 0, 0, 0};
    }

    void largeurs() {
        QFETCH(int, largeur);
        QFETCH(QList<int>, colonnes);
        QCOMPARE(attendues(largeur), colonnes);
    }

    // Cup relays: no match points on the team row; a relay run shows its runners (a single by his
    // name, a double by its two names), one not run yet none.
    void coupe() {
        const int id = creerFeuilleDeTest(7000);
        saisirRelais(id, 1, 10, 8);
        saisirRelais(id, 2, 9, 11);
        onglet(id, 0, 1, 0);
        const QList<LigneRecapitulation> lignes = lignesRecapitulation(0);
        QCOMPARE(lignes.size(), 18);
        QCOMPARE(texte(lignes[0]).mid(5, 4), QStringList({"Club A 1", "", "", "Club X 2"}));
        QCOMPARE(lignes[1][5], QStringLiteral("   JM3A Prenom / JD3A Prenom"));
        QCOMPARE(lignes[1][8], QStringLiteral("   JM3X Prenom / JD3X Prenom"));
        QCOMPARE(texte(lignes[2]).mid(0, 11), QStringList({"09", "11", "0", "1", "", "   JM3A Prenom", "19",
                                                           "19", "   JM3X Prenom", "", "0"}));
        QCOMPARE(texte(lignes[3]), QStringList(12));
        QCOMPARE(lignes[9][5], QString()); // relay 9, the fourth players, not run
    }

    // The scoreboard reads every sheet into records of its own: the current sheet, with what it
    // holds unsaved, and every table stay as they were after a refresh.
    void feuilleCouranteIntacte() {
        const int pro = creerFeuilleDeTest(6500);
        const int coupe = creerFeuilleDeTest(7000);
        saisirRelais(coupe, 1, 10, 8);
        const int doubles = creerFeuilleDeTest(4010);
        jouer(doubles, 5, {"05", "07", "09", "-1", "-1"}, 1, 0);
        onglet(pro, 0, 1, 1);
        onglet(coupe, 1, 1, 0);
        onglet(doubles, 2, 0, 1);
        chargerFeuille(doubles);
        feuilleCourante.NOMJA = "pas encore enregistré";
        scoresFeuille[0].SCORE[0] = "07";
        scoresFeuille[0].POINTSA = 1;
        equipesFeuille[0].DOUBLE1 = "AB";
        joueursFeuille[0].NOMJOUEUR = "modifié";
        const Etat avant;
        TFrecapitulation f;
        f.show();
        f.resize(900, 700);
        f.actualiserRecapitulation();
        QCOMPARE(f.grilleG->rowCount(), 1 + 6 + 1 + 17);
        QCOMPARE(f.grilleD->rowCount(), 1 + 6 + 1 + 10);
        QVERIFY(Etat() == avant);
        QCOMPARE(feuilleCourante.IDFEUILLE, doubles);
    }

    // The window: one grid over the whole width or two side by side, their columns sized from their
    // panels, the rows those of the model.
    void grilles() {
        const int gauche = creerFeuilleDeTest(306);
        const int deux = creerFeuilleDeTest(205);
        onglet(gauche, 0, 1, 0);
        onglet(deux, 1, 1, 1);
        TFrecapitulation f;
        QCOMPARE(f.windowTitle(), QStringLiteral(" Récapitulation"));
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        f.show();
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        f.resize(1000, 700);
        QTRY_COMPARE(f.width(), 1000);
        QCOMPARE(f.reglages.nbColonnes, 2);
        QCOMPARE(f.PNG->width(), 500);
        QVERIFY(f.PND->isVisible());
        QCOMPARE(largeursGrille(f.grilleG), attendues(500));
        QCOMPARE(largeursGrille(f.grilleD), attendues(500));
        QCOMPARE(textesGrille(f.grilleG), textes(lignesRecapitulation(0)));
        QCOMPARE(textesGrille(f.grilleD), textes(lignesRecapitulation(1)));
        QCOMPARE(f.grilleG->rowHeight(0), 30);
        QCOMPARE(f.grilleG->rowHeight(1), 24);
        QVERIFY(!f.PNsponsors->isVisible());

        f.reglages.nbColonnes = 1;
        f.actualiserRecapitulation();
        QCOMPARE(f.PNG->width(), 1000);
        QVERIFY(!f.PND->isVisible());
        QCOMPARE(largeursGrille(f.grilleG), attendues(1000));
        // Each showing starts from the default settings.
        f.reglages.hauteurLigneEquipe = 10;
        f.hide();
        f.show();
        QCOMPARE(f.reglages.hauteurLigneEquipe, 30);
        QCOMPARE(f.reglages.nbColonnes, 2);
    }

    // With no tab on the right and no settings changed since the start, two grids, the right one
    // empty.
    void sansOngletADroite() {
        const int id = creerFeuilleDeTest(306);
        onglet(id, 0, 1, 0);
        TFrecapitulation f;
        QCOMPARE(f.reglages.nbColonnes, 0);
        f.show();
        f.resize(800, 600);
        QCOMPARE(f.reglages.nbColonnes, 0);
        QVERIFY(f.PND->isVisible());
        QCOMPARE(f.PNG->width(), 400);
        QCOMPARE(f.grilleD->rowCount(), 1);
        QCOMPARE(textesGrille(f.grilleD), QList<QStringList>({QStringList(12)}));
        QCOMPARE(f.grilleG->rowCount(), 7);
    }

    // The settings list: one frame per tab in place order with its side; a choice moves the tab and
    // redraws the scoreboard in one grid or two.
    void choixDuCote() {
        const int a = creerFeuilleDeTest(306);
        const int b = creerFeuilleDeTest(205);
        const int c = creerFeuilleDeTest(205);
        const int d = creerFeuilleDeTest(205);
        onglet(a, 0, 1, 0);
        onglet(b, 2, 0, 1);
        onglet(c, 1, 1, 1);
        onglet(d, 3, 0, 0);
        TFrecapitulation f;
        f.show();
        f.resize(800, 600);
        TFrecapitulationReglages r(f);
        r.show();
        QCOMPARE(f.reglages.nbColonnes, 2);
        QCOMPARE(r.cadres().size(), 4);
        QStringList noms, libelles;
        QList<int> cotes, hauts;
        for (TcadreEcranSecondaire* cadre : r.cadres()) {
            noms << cadre->objectName();
            libelles << cadre->libelle->text();
            cotes << cadre->choix->checkedId();
            hauts << cadre->y();
        }
        QCOMPARE(noms, QStringList({"cadre_0", "cadre_1", "cadre_2", "cadre_3"}));
        QCOMPARE(libelles, QStringList({QString("Feuille %1").arg(a), QString("Feuille %1").arg(c),
                                        QString("Feuille %1").arg(b), QString("Feuille %1").arg(d)}));
        QCOMPARE(cotes, QList<int>({0, 1, 1, 2}));
        QCOMPARE(hauts, QList<int>({0, 36, 72, 108}));
        QCOMPARE(r.cadres()[1]->RGes->findChildren<QAbstractButton*>()[1]->text(), QStringLiteral("droite"));

        // Tab c to the left only, tab b hidden: nothing on the right, one grid.
        r.cadres()[1]->choix->button(0)->click();
        QCOMPARE(f.reglages.nbColonnes, 2); // b is still on the right
        r.cadres()[2]->choix->button(2)->click();
        Table& onglets = *data().CDSonglets;
        QVERIFY(chercher(onglets, "IDONGLET", b));
        QCOMPARE(onglets.entier("ECRANSECONDAIREG"), 0);
        QCOMPARE(onglets.entier("ECRANSECONDAIRED"), 0);
        QVERIFY(chercher(onglets, "IDONGLET", c));
        QCOMPARE(onglets.entier("ECRANSECONDAIREG"), 1);
        QCOMPARE(onglets.entier("ECRANSECONDAIRED"), 0);
        QCOMPARE(f.reglages.nbColonnes, 1);
        QVERIFY(!f.PND->isVisible());
        QCOMPARE(f.PNG->width(), f.width());
        QCOMPARE(f.grilleG->rowCount(), 7 + 6);

        // Back on the right: two grids again.
        r.cadres()[3]->choix->button(1)->click();
        QCOMPARE(f.reglages.nbColonnes, 2);
        QCOMPARE(f.grilleD->rowCount(), 6);
        QTest::mouseClick(r.BTNfermer, Qt::LeftButton);
        QVERIFY(r.cadres().isEmpty());
        QVERIFY(r.SB->widget()->findChildren<TcadreEcranSecondaire*>().isEmpty());
    }

    // Heights, font sizes and the winner style redraw the scoreboard at once.
    void reglagesAffichage() {
        const int id = creerFeuilleDeTest(306);
        jouer(id, 1, {"05", "-07", "-1", "09", "-1"}, 1, 0);
        ReglagesOuverts ecran(id);
        auto& [f, r] = ecran;
        r.UDhauteurLigneEquipe->setValue(20);
        QCOMPARE(f.grilleG->rowHeight(0), 20);
        r.UDhauteurLigneScore->setValue(16);
        QCOMPARE(f.grilleG->rowHeight(1), 16);
        r.RGtaillePoliceEquipe->button(0)->click();
        QCOMPARE(f.reglages.taillePoliceEquipe, 8);
        QCOMPARE(f.reglages.taillePoliceScore, 10);
        r.RGtaillePoliceScore->button(2)->click();
        QCOMPARE(f.reglages.taillePoliceScore, 12);
        r.RGvainqueurGras->button(0)->click();
        QCOMPARE(f.reglages.vainqueurEnGras, 0);
        const auto* memo = r.findChild<QLabel*>("Memo1");
        QVERIFY(memo->text().startsWith("L'image doit être déposée dans le dossier VORENini.\n"));
    }

    // A banner that is no regular file (a pipe nobody writes to) is refused without waiting on it:
    // no picture, in the settings or on the scoreboard.
    void bandeauIllisible() {
        DossierProgrammeTemporaire dossier;
        QDir().mkpath(dossier.chemin("VORENini"));
        const QString tube = dossier.chemin("VORENini/bandeau.bmp");
        QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
        ReglagesOuverts ecran(creerFeuilleDeTest(306));
        auto& [f, r] = ecran;
        DialoguesScriptes script;
        script.attendreOuvrirFichier(tube);
        QTest::mouseClick(r.BTNbandeau, Qt::LeftButton);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(fichierBandeau, tube);
        QVERIFY(r.bandeau->pixmap().isNull());
        QVERIFY(f.IMGsponsors->pixmap().isNull());
        fichierBandeau.clear();
    }

    // The banner: chosen from "VORENini", shown over the grids at its height, centred when narrower
    // than the window; a cancelled choice drops it.
    void bandeau() {
        DossierProgrammeTemporaire dossier;
        QDir().mkpath(dossier.chemin("VORENini"));
        const QString image = dossier.chemin("VORENini/bandeau.bmp");
        QImage(1370, 90, QImage::Format_RGB32).save(image, "BMP");
        ReglagesOuverts ecran(creerFeuilleDeTest(306), QSize(1200, 700));
        auto& [f, r] = ecran;
        r.UDhauteurPNsponsors->setValue(70); // no banner yet: nothing taken
        QCOMPARE(f.reglages.hauteurImage, 65);
        {
            DialoguesScriptes script;
            script.attendreOuvrirFichier(image);
            QTest::mouseClick(r.BTNbandeau, Qt::LeftButton);
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
            QCOMPARE(script.cheminsProposes(), QStringList({dossier.chemin("VORENini") + "/"}));
            QCOMPARE(script.filtresVus(), QStringList{QStringLiteral("Fichiers bmp (*.bmp)")});
        }
        QCOMPARE(fichierBandeau, image);
        QVERIFY(f.PNsponsors->isVisible());
        QCOMPARE(f.PNsponsors->height(), 65);
        QCOMPARE(f.IMGsponsors->geometry(), QRect((1200 - 989) / 2, 0, 989, 65));
        QCOMPARE(f.PNG->y(), 65);
        r.UDhauteurPNsponsors->setValue(90);
        QCOMPARE(f.PNsponsors->height(), 90);
        QCOMPARE(f.IMGsponsors->geometry(), QRect(0, 0, 1200, 78));
        QCOMPARE(f.PNG->y(), 90);
        {
            DialoguesScriptes script;
            script.attendreOuvrirFichier(QString());
            QTest::mouseClick(r.BTNbandeau, Qt::LeftButton);
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QVERIFY(fichierBandeau.isEmpty());
        QVERIFY(r.bandeau->pixmap().isNull());
        f.actualiserRecapitulation();
        QVERIFY(!f.PNsponsors->isVisible());
        QCOMPARE(f.PNG->y(), 0);
    }

    // "Sauver la configuration" keeps the settings and the window's place in the configuration file;
    // "charger une configuration" brings them back, or says that there is none and changes nothing.
    void sauverCharger() {
        DossierProgrammeTemporaire dossier;
        QDir().mkpath(dossier.chemin("VORENini"));
        viderConfiguration();
        cheminConfiguration = cheminFichierConfiguration();
        ReglagesOuverts ecran(creerFeuilleDeTest(306));
        auto& [f, r] = ecran;
        {
            DialoguesScriptes script;
            script.attendreMessage("Aucune configuration chargée.\rAbandon\r");
            const typeEcranSecondaire avant = f.reglages;
            QTest::mouseClick(r.BTNcharger, Qt::LeftButton);
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
            QCOMPARE(f.reglages, avant);
        }
        f.setWindowState(Qt::WindowNoState);
        f.setGeometry(40, 50, 900, 600);
        r.UDhauteurLigneEquipe->setValue(20);
        r.RGvainqueurGras->button(0)->click();
        fichierBandeau = "bandeau.bmp";
        QTest::mouseClick(r.BTNsauver, Qt::LeftButton);
        QVERIFY(QFile::exists(cheminConfiguration));
        viderConfiguration();
        QVERIFY(chargerConfiguration());
        lireEcranSecondaire();
        const typeEcranSecondaire attendu{1,  20, 24, 14, 10, 2, 0, f.x(), f.y(), 900, 600, "bandeau.bmp",
                                          65, ""};
        QCOMPARE(reglagesEcranSecondaire, attendu);

        f.hide();
        f.show(); // back to the defaults, maximised
        fichierBandeau.clear();
        QCOMPARE(f.reglages.hauteurLigneEquipe, 30);
        QTest::mouseClick(r.BTNcharger, Qt::LeftButton);
        QCOMPARE(f.reglages.hauteurLigneEquipe, 20);
        QCOMPARE(f.reglages.vainqueurEnGras, 0);
        QCOMPARE(f.reglages.nbColonnes, 2);
        QCOMPARE(fichierBandeau, QStringLiteral("bandeau.bmp"));
        QTRY_COMPARE(f.size(), QSize(900, 600));
        QCOMPARE(f.grilleG->rowHeight(0), 20);
    }

    // The window reads the configuration file as it opens, as another copy of the program may have
    // written it since: "charger une configuration" brings that copy's settings, and "Sauver la
    // configuration" keeps the umpire it added.
    void fichierReluAOuverture() {
        creerTablesConfiguration();
        cheminConfiguration = cheminFichierConfiguration();
        QVERIFY(enregistrerConfiguration());
        const QByteArray ici = lireFichier(cheminConfiguration);
        reglagesEcranSecondaire = {1, 12, 16, 8, 8, 1, 1, 10, 20, 800, 500, "", 70, ""};
        ecrireEcranSecondaire();
        Table& arbitres = *data().CDScfgArbitres;
        arbitres.ajouter();
        arbitres.fixer("IDARBITRES", 1);
        arbitres.fixer("NOM", "DURAND");
        arbitres.poster();
        QVERIFY(enregistrerConfiguration());
        const QByteArray ailleurs = lireFichier(cheminConfiguration);
        // This copy's tables are those of its file; the other copy's file is on the disk.
        QVERIFY(ecrireFichier(cheminConfiguration, ici));
        creerTablesConfiguration();
        QVERIFY(chargerConfiguration());
        QVERIFY(ecrireFichier(cheminConfiguration, ailleurs));

        ReglagesOuverts ecran(creerFeuilleDeTest(306));
        auto& [f, r] = ecran;
        QTest::mouseClick(r.BTNcharger, Qt::LeftButton);
        QCOMPARE(f.reglages.hauteurLigneEquipe, 12);
        QCOMPARE(f.reglages.hauteurLigneScore, 16);
        QCOMPARE(f.reglages.vainqueurEnGras, 1);
        QCOMPARE(f.reglages.hauteurImage, 70);
        QTest::mouseClick(r.BTNsauver, Qt::LeftButton);
        creerTablesConfiguration();
        QVERIFY(chargerConfiguration());
        arbitres.effacerFiltre();
        QCOMPARE(arbitres.nombreLignes(), 1);
    }

    // On one screen the scoreboard covers the main window and stays above it: every prompt (a
    // message, an input box, one of the program's windows such as the administrator's login, which
    // the main window owns) opens above it, belonging to the window the user is in, and takes the
    // keys; so does a prompt that comes right after another. On two screens, the main window
    // active, the prompt belongs to the main window, on its screen.
    void invitesAuDessusDuTableau_data() {
        QTest::addColumn<QStringList>("invites");
        QTest::addColumn<bool>("tableauActif");
        for (const char* invite : {"message", "saisie", "identification"})
            QTest::newRow(invite) << QStringList{QString::fromLatin1(invite)} << true;
        QTest::newRow("identification puis message") << QStringList{"identification", "message"} << true;
        QTest::newRow("fenêtre principale active") << QStringList{"identification"} << false;
    }
    void invitesAuDessusDuTableau() {
        QFETCH(QStringList, invites);
        QFETCH(bool, tableauActif);
        QWidget principale;
        principale.show();
        TFrecapitulation tableau(&principale);
        tableau.show();
        QWidget& active = tableauActif ? static_cast<QWidget&>(tableau) : principale;
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));
        TFidentificationAdmin identification(&principale);

        QtDialogues qt;
        QList<QWindow*> proprietaires;
        QStringList pasAuDessus;
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            QWidget* boite = QApplication::activeModalWidget();
            if (!boite || !boite->isActiveWindow())
                return;
            proprietaires << boite->windowHandle()->transientParent();
            if (!boite->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                pasAuDessus << boite->objectName();
            QTest::keyClick(boite, Qt::Key_Escape);
        });
        guet.start(20);
        for (const QString& invite : invites) {
            if (invite == QLatin1String("message"))
                qt.message(TypeMessage::Avertissement, QStringLiteral("Erreur d'identification"),
                           Boutons::Ok);
            else if (invite == QLatin1String("saisie"))
                qt.saisie(QString(), QStringLiteral("Nom de l'onglet"), QString());
            else
                qt.executerModal(&identification);
        }
        QCOMPARE(proprietaires, QList<QWindow*>(invites.size(), active.windowHandle()));
        QCOMPARE(pasAuDessus, QStringList());
    }
};

QTEST_MAIN(TestRecapitulation)
#include "tst_recapitulation.moc"
