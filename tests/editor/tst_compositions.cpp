#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "config/Configuration.h"
#include "data/BasesClubs.h"
#include "data/FeuillesDeTest.h"
#include "data/InstantaneClasseur.h"
#include "editor/compositions/ModeleEquipeType.h"
#include "editor/compositions/TFequipeType.h"
#include "editor/compositions/TFsaisieDoubles.h"
#include "editor/compositions/TFsaisieJoueurs.h"
#include "editor/compositions/TcadreJoueur.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/ServicesPrincipale.h"
#include "editor/principale/Session.h"
#include "exchange/ServeurFederation.h"
#include "exchange/ServiceWeb.h"
#include "platform/Programme.h"
#include "platform/Reseau.h"
#include "platform/fenetres/SaisieWindows1252.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/ModesImpression.h"
#include "support/RecherchesScriptees.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QToolButton>
#include <tuple>

namespace {

class ServicesDeTest : public ServicesPrincipale {
public:
    int nombreOnglets() const override { return 0; }
    QString libelleOnglet(int) const override { return {}; }
    int ongletActif() const override { return -1; }
    void selectionnerOnglet(int) override {}
    void ajouterOngletFeuille(const QString&) override {}
    void afficherFeuilleActive() override {}
    void dessinerRecto() override {}
    void dessinerVerso() override {}
    bool rectoAffiche() const override { return true; }
    void rafraichirEcranSecondaire() override {}
    bool sauverClasseur() override { return true; }
    void majEtatCommandes() override {}
    void fermerBandeau() override {}
    void fermerRecapitulation() override {}
};

// A registered licensee of a club.
void inscrire(int id, const QString& club, const QString& licence, const QString& nom,
              const QString& validation = "01/09/2025") {
    Table& t = *data().CDSinscrits;
    t.ajouter();
    t.fixer("IDLICENCIE", id);
    t.fixer("NOM", nom);
    t.fixer("PRENOM", "marie-anne");
    t.fixer("NUMEROLICENCE", licence);
    t.fixer("NUMEROCLUB", club);
    t.fixer("NOMCLUB", "Club " + club);
    t.fixer("MAJ", "02/02/2026 10:00:00");
    t.fixer("POINTSCLASSEMENTS", "1234");
    t.fixer("DATEVALIDATIONLICENCE", validation);
    t.fixer("SEXE", "F");
    t.poster();
}

// A club's base file with one licensee.
void ecrireBase(const QString& club, const QString& licence, const QString& nom) {
    Table table("CDSjoueurs");
    QList<Colonne> colonnes{colEntier("IDLICENCIE")};
    for (const char* c :
         {"NOM", "PRENOM", "NUMEROLICENCE", "TYPELICENCE", "CATEGORIESPORTIVE", "CATEGORIEADMINISTRATIVE",
          "SEXE", "NUMEROCLUB", "NOMCLUB", "DATEVALIDATIONLICENCE", "POINTSCLASSEMENTS", "NATIONALITE",
          "DATEMUTATION", "MAJ", "ECHELON", "PLACE", "MENSUELS"})
        colonnes << colTexte(c, 64);
    table.definir(colonnes);
    table.ajouter();
    table.fixer("IDLICENCIE", 900);
    table.fixer("NOM", nom);
    table.fixer("PRENOM", "luc");
    table.fixer("NUMEROLICENCE", licence);
    table.fixer("NUMEROCLUB", club);
    table.fixer("NOMCLUB", "Base " + club);
    table.fixer("MAJ", "03/02/2026 10:00:00");
    table.fixer("POINTSCLASSEMENTS", "800");
    table.fixer("DATEVALIDATIONLICENCE", "01/09/2025");
    table.poster();
    QVERIFY(table.enregistrerFichier(cheminFichierBaseClub("Base " + club)));
}

void entree(QLineEdit* champ, const QString& texte) {
    champ->setText(texte);
    QTest::keyClick(champ, Qt::Key_Return);
}

// A press on the panel, a move to the point of the window, the release there.
void glisser(QWidget* fenetre, QWidget* panneau, const QPoint& arrivee) {
    QTest::mousePress(panneau, Qt::LeftButton, {}, QPoint(10, 10));
    const QPoint ici = panneau->mapFrom(fenetre, arrivee);
    QMouseEvent mouvement(QEvent::MouseMove, ici, panneau->mapToGlobal(ici), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(panneau, &mouvement);
    QTest::mouseRelease(panneau, Qt::LeftButton, {}, panneau->mapFrom(fenetre, arrivee));
}

// Team type 7 of five players (ids 101 to 105) and an unregistered captain, for side X of a
// four-player format.
void equipeTypeDeTest(int genre = 405) {
    viderClasseur();
    creerFeuilleDeTest(genre);
    viderConfiguration();
    // Stored as the bases store it, apostrophe doubled.
    inscrire(101, "01750001", "L1", "O''NEIL");
    for (int i = 2; i <= 5; ++i)
        inscrire(100 + i, "01750001", QString("L%1").arg(i), QString("NOM%1").arg(i));
    Table& t = *data().CDScfgEquipe;
    t.ajouter();
    t.fixer("IDEQUIPE", 1);
    t.fixer("IDTABLE", 7);
    t.fixer("CAPITAINE", 999); // not registered
    for (int i = 1; i <= 8; ++i)
        t.fixer(QString("JOUEUR%1").arg(i), i <= 5 ? 100 + i : 0);
    t.poster();
    equipeEnSaisie = 1;
}

constexpr QSize k_taille{100, 20};

// Slots 1 to 4 at x 200, 30 apart; the captain's slot above them.
ModeleEquipeType modeleDeTest(int panneaux) {
    ModeleEquipeType m;
    m.fixerTaillePanneau(k_taille);
    for (int k = 1; k <= 6; ++k)
        m.fixerBut(k, QRect(QPoint(200, 160 + 48 * (k - 1)), k_taille));
    m.fixerCapitaine(QRect(QPoint(200, 100), k_taille));
    m.montrerButs(4);
    m.reinitialiser();
    for (int i = 1; i <= panneaux; ++i)
        m.fixerPanneau(i, 10 + i);
    return m;
}

QPoint centreDepart(int panneau) {
    return ModeleEquipeType::zoneDepart(panneau, k_taille).center();
}

QPoint centreBut(int but) {
    return QRect(QPoint(200, 160 + 48 * (but - 1)), k_taille).center();
}

void deposer(ModeleEquipeType& m, const QPoint& depart, const QPoint& arrivee) {
    QVERIFY(m.presser(depart));
    m.deplacer(arrivee);
    m.relacher(arrivee);
}

QStringList textesPage(TApPreview& apercu) {
    QStringList textes;
    for (TApTextBoxObject* boite : apercu.CurrentPage()->objetsDe<TApTextBoxObject>())
        textes << boite->Text();
    return textes;
}

} // namespace

class TestCompositions : public QObject {
    Q_OBJECT

    ServicesDeTest m_services;
    QWidget m_principale;
    FenetresEditeur m_fenetres{m_principale, m_services};

    void preparer(TFsaisieJoueurs& f, int cote) {
        equipeEnSaisie = cote;
        f.Tag = cote + 1;
        f.show();
    }

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        creerTablesConfiguration();
        policeFeuille = QStringLiteral("Liberation Sans");
    }

    // ---- Team type placement, on the model.

    // A drag onto a slot, from slot to slot, back home, and onto an occupied slot whose player goes
    // home; the captain's slot leaves the panel where it stood.
    void modeleGlisser() {
        ModeleEquipeType m = modeleDeTest(5);
        QVERIFY(!m.presser(ModeleEquipeType::zoneDepart(6, k_taille).center())); // no sixth player
        deposer(m, centreDepart(1), centreBut(1));
        QCOMPARE(m.zonePanneau(1).topLeft(), QPoint(200, 160));
        QCOMPARE(m.placement()[1], 11);
        deposer(m, centreBut(1), centreBut(3));
        QCOMPARE(m.placement()[1], -1);
        QCOMPARE(m.placement()[3], 11);
        deposer(m, centreDepart(2), centreBut(3)); // slot 3 taken: player 1 goes home
        QCOMPARE(m.placement()[3], 12);
        QCOMPARE(m.zonePanneau(1), ModeleEquipeType::zoneDepart(1, k_taille));
        deposer(m, centreBut(3), QPoint(600, 600)); // onto the window: home, slot 3 empty
        QCOMPARE(m.placement()[3], -1);
        QCOMPARE(m.zonePanneau(2), ModeleEquipeType::zoneDepart(2, k_taille));
        deposer(m, centreDepart(4), QPoint(250, 110)); // the captain
        QCOMPARE(m.placement()[0], 14);
        QCOMPARE(m.zonePanneau(4), ModeleEquipeType::zoneDepart(4, k_taille));
        deposer(m, centreDepart(5), centreBut(5)); // a slot the format does not show
        QCOMPARE(m.placement()[5], -1);
        QCOMPARE(m.zonePanneau(5), ModeleEquipeType::zoneDepart(5, k_taille));
        QCOMPARE(m.placement(), (std::array<int, 7>{14, -1, -1, -1, -1, -1, -1}));
    }

    // ---- Team type placement, through the window with the mouse.

    void fenetreEquipeType() {
        equipeTypeDeTest();
        Table& t = *data().CDScfgEquipe;
        TFequipeType f;
        f.Tag = 7;
        f.show();
        QCOMPARE(f.windowTitle(), QString("  L'équipe type "));
        QCOMPARE(f.PNcapitaine->text(), QString("Capitaine :   "));
        QCOMPARE(f.placementEquipeType[0], 0);
        QCOMPARE(f.source[0]->text(), QString("O'NEIL  marie-anne   1234 / 12   "));
        QVERIFY(!f.source[4]->isHidden());
        QVERIFY(f.source[5]->isHidden());
        QVERIFY(!f.but[3]->isHidden());
        QVERIFY(f.but[4]->isHidden());
        QCOMPARE(f.lettre[2]->text(), QString("W"));
        glisser(&f, f.source[0], f.but[2]->geometry().center());
        glisser(&f, f.source[1], f.but[2]->geometry().center());
        glisser(&f, f.source[2], f.PNcapitaine->geometry().center());
        QCOMPARE(f.source[1]->geometry(), f.but[2]->geometry());
        QCOMPARE(f.source[0]->pos(), QPoint(40, 160));
        QCOMPARE(f.PNcapitaine->text(), QString("Capitaine : ") + f.source[2]->text());
        QTest::mouseClick(f.BTNsauvegardeJoueurs, Qt::LeftButton);
        QCOMPARE(f.Tag, 1);
        QCOMPARE(f.placementEquipeType, (std::array<int, 7>{103, -1, -1, 102, -1, -1, -1}));

        // A long compound name shows whole on its panel and on the captain's place; the window
        // fits a laptop screen (768 pixels less the title bar and a task bar).
        inscrire(106, "01750001", "L6", "DE LA FONTAINE-LAMBERTIN");
        QVERIFY(chercher(t, "IDTABLE", 7));
        t.fixer("JOUEUR6", 106);
        t.poster();
        f.Tag = 7;
        f.show();
        glisser(&f, f.source[5], f.PNcapitaine->geometry().center());
        for (QLabel* panneau : {f.source[5], f.PNcapitaine}) {
            QVERIFY(panneau->text().contains(QStringLiteral("DE LA FONTAINE-LAMBERTIN")));
            const int texte = panneau->fontMetrics().horizontalAdvance(panneau->text());
            QVERIFY2(texte + panneau->indent() + 2 * panneau->frameWidth() <= panneau->width(),
                     qPrintable(panneau->text()));
        }
        QVERIFY2(f.width() <= 1366 && f.height() <= 768 - 80,
                 qPrintable(QStringLiteral("%1x%2").arg(f.width()).arg(f.height())));
        f.close();

        // A team type that is not there: nothing shown, nothing placed.
        f.Tag = 8;
        f.show();
        for (QLabel* s : f.source)
            QVERIFY(s->isHidden());
        QCOMPARE(f.placementEquipeType, (std::array<int, 7>{-1, -1, -1, -1, -1, -1, -1}));
        f.close();
    }

    // ---- Team type placement, through the window with the keyboard: keys typed on the focused
    // player panel, the arrows going from panel to panel.

    void clavierEquipeType_data() {
        QTest::addColumn<QString>("touches");
        QTest::addColumn<QList<int>>("placement");
        QTest::addColumn<int>("capitaine"); // the panel named on the captain's place, 0 none
        QTest::addColumn<int>("genre");     // 405: four lines, 6020: six
        QTest::newRow("ligne") << "2" << QList<int>{0, -1, 101, -1, -1, -1, -1} << 0 << 405;
        QTest::newRow("autre ligne") << "2 4" << QList<int>{0, -1, -1, -1, 101, -1, -1} << 0 << 405;
        QTest::newRow("deux sur une ligne")
            << "1 Down 3 Up 3" << QList<int>{0, -1, -1, 101, -1, -1, -1} << 0 << 405;
        QTest::newRow("capitaine") << "Down Down C" << QList<int>{103, -1, -1, -1, -1, -1, -1} << 3 << 405;
        QTest::newRow("capitaine placé") << "1 C" << QList<int>{101, 101, -1, -1, -1, -1, -1} << 1 << 405;
        QTest::newRow("Suppr") << "Down 1 Down 2 Up Del" << QList<int>{0, -1, 103, -1, -1, -1, -1} << 0
                               << 405;
        QTest::newRow("retour arrière") << "3 Backspace" << QList<int>{0, -1, -1, -1, -1, -1, -1} << 0 << 405;
        QTest::newRow("zéro") << "3 0" << QList<int>{0, -1, -1, -1, -1, -1, -1} << 0 << 405;
        QTest::newRow("ligne absente") << "1 5 9" << QList<int>{0, 101, -1, -1, -1, -1, -1} << 0 << 405;
        QTest::newRow("dernier panneau")
            << "Down Down Down Down Down Down 1" << QList<int>{0, 105, -1, -1, -1, -1, -1} << 0 << 405;
        QTest::newRow("clavier français")
            << "& Down é" << QList<int>{0, 101, 102, -1, -1, -1, -1} << 0 << 405;
        QTest::newRow("Entrée") << "2 Return Enter" << QList<int>{0, -1, 101, -1, -1, -1, -1} << 0 << 405;
        // The top row's "-" is line 6; the keypad's is a minus, no line.
        QTest::newRow("tiret, ligne 6") << "-" << QList<int>{0, -1, -1, -1, -1, -1, 101} << 0 << 6020;
        QTest::newRow("6") << "6" << QList<int>{0, -1, -1, -1, -1, -1, 101} << 0 << 6020;
        QTest::newRow("moins du pavé numérique")
            << "1 Num+-" << QList<int>{0, 101, -1, -1, -1, -1, -1} << 0 << 6020;
    }

    void clavierEquipeType() {
        QFETCH(QString, touches);
        QFETCH(QList<int>, placement);
        QFETCH(int, capitaine);
        QFETCH(int, genre);
        equipeTypeDeTest(genre);
        TFequipeType f;
        f.Tag = 7;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.source[0]);
        QCOMPARE(f.source[0]->toolTip(),
                 QString("Touches 1 à %1 : placer sur la ligne, C : capitaine, Suppr : remettre à gauche")
                     .arg(genre == 6020 ? 6 : 4));
        for (const QString& touche : touches.split(' ')) {
            const QKeyCombination code = QKeySequence(touche)[0];
            QVERIFY2(code.key() != 0, qPrintable(touche));
            QTest::keyClick(QApplication::focusWidget(), code.key(), code.keyboardModifiers());
        }
        QVERIFY(f.isVisible()); // Enter on a player saves nothing
        QCOMPARE(f.Tag, 7);
        QCOMPARE(QList<int>(f.placementEquipeType.begin(), f.placementEquipeType.end()), placement);
        QCOMPARE(f.PNcapitaine->text(), capitaine == 0 ? QString("Capitaine :   ")
                                                       : "Capitaine : " + f.source[capitaine - 1]->text());
        // Each panel on its line, the others home.
        for (int i = 1; i <= 5; ++i) {
            const auto ligne = std::find(placement.begin() + 1, placement.end(), 100 + i);
            QCOMPARE(f.source[i - 1]->geometry(), ligne == placement.end()
                                                      ? QRect(ModeleEquipeType::zoneDepart(i, QSize(460, 40)))
                                                      : f.but[ligne - placement.begin() - 1]->geometry());
        }
        f.close();
    }

    // The focus shows on the panel; Tab goes through the shown panels, then the buttons, and Enter
    // on "sauvegarde" saves; Escape abandons.
    void clavierEquipeTypeBoutons() {
        equipeTypeDeTest();
        TFequipeType f;
        f.Tag = 7;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        const QImage avecFocus = f.source[0]->grab().toImage();
        QStringList parcours{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            parcours << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(parcours, QStringList({"source1", "source2", "source3", "source4", "source5",
                                        "BTNsauvegardeJoueurs", "BTNabandonJoueurs", "source1"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), f.BTNabandonJoueurs);
        QVERIFY(f.source[0]->grab().toImage() != avecFocus);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), f.BTNsauvegardeJoueurs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.Tag, 1);
        QCOMPARE(f.placementEquipeType, (std::array<int, 7>{0, 101, -1, -1, -1, -1, -1}));
        QVERIFY(!f.isVisible());

        f.Tag = 7;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f.Tag, 0);
        QVERIFY(!f.isVisible());
    }

    // ---- The line-up window.

    // Lines shown and their titles: 6500 before and after game 3, the cup's position codes.
    void ouverture() {
        viderClasseur();
        const int id = creerFeuilleDeTest(k_genrePro);
        TFsaisieJoueurs f(m_services, m_fenetres);
        preparer(f, 1);
        QCOMPARE(f.windowTitle(), QString(" Saisie des joueurs de l'équipe X"));
        QVERIFY(!f.cadreJoueur[2]->isHidden());
        QVERIFY(f.cadreJoueur[3]->isHidden());
        QCOMPARE(f.cadreJoueur[0]->champNomJ->text(), QString("jX"));
        f.close();
        typeScore joue;
        joue.PARTIEJOUEE = 1;
        joue.SCORE = {"05", "05", "05", "-1", "-1"};
        ecrireScore(joue, idPartie(id, 3));
        preparer(f, 1);
        QVERIFY(!f.cadreJoueur[3]->isHidden());
        f.close();

        creerFeuilleDeTest(k_genreCoupe);
        preparer(f, 0);
        QStringList titres;
        for (TcadreJoueur* c : f.cadreJoueur)
            titres << c->titre->text();
        QCOMPARE(titres, QStringList({"D1A", "D2A", "D3A", "M1A", "M2A", "M3A"}));
        QVERIFY(!f.cadreJoueur[0]->champCategAdmJ->isReadOnly());
        QVERIFY(f.cadreJoueur[0]->champCategJ->isReadOnly());
        f.close();
    }

    // Both sides open at the same place, centred at the size of the lines shown, the caret in the
    // club number; a sheet with more lines opens centred too.
    void ouvertureMemePlace() {
        viderClasseur();
        creerFeuilleDeTest(405);
        TFsaisieJoueurs f(m_services, m_fenetres);
        const QSize ecran = f.screen()->geometry().size();
        const auto centree = [&] {
            return QPoint((ecran.width() - f.width()) / 2, (ecran.height() - f.height()) / 2);
        };
        QList<QRect> places;
        for (int cote : {0, 1, 0}) {
            preparer(f, cote);
            places << QRect(f.pos(), f.size());
            QCOMPARE(f.pos(), centree());
            QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.champNumeroClub));
            f.close();
        }
        QCOMPARE(places.at(1), places.at(0));
        QCOMPARE(places.at(2), places.at(0));
        creerFeuilleDeTest(6021);
        preparer(f, 1);
        QVERIFY(f.height() > places.at(0).height());
        QCOMPARE(f.pos(), centree());
        f.close();
    }

    // The club's base imported on Enter in the club number reaches the open workbook's file at
    // once: the window given up afterwards, the file holds what memory holds.
    void baseImporteeEcrite() {
        DossierProgrammeTemporaire dossier;
        viderClasseur();
        QDir().mkpath(dossier.chemin("VORENbasesClubs"));
        ecrireBase("01750003", "444", "DEBASE");
        listeBasesClubs();
        creerFeuilleDeTest(405);
        ouvrirLigne(*data().CDSversion, QStringLiteral("IDVERSION"), 1);
        data().CDSversion->fixer("VERSION", versionProgramme());
        data().CDSversion->poster();
        cheminClasseur = dossier.chemin("essai.ren");
        QVERIFY(enregistrerClasseur());
        TFsaisieJoueurs f(m_services, m_fenetres);
        preparer(f, 0);
        entree(f.champNumeroClub, "01750003");
        QVERIFY(clubAInscrits("01750003"));
        f.BTNabandonJoueurs->click();
        const QList<QList<QByteArray>> memoire = lignesTriees();
        const QList<QList<QByteArray>> fichier = lignesDuFichier(cheminClasseur);
        deverrouillerClasseur();
        cheminClasseur.clear();
        QVERIFY2(fichier == memoire, qPrintable(tableDifferente(fichier, memoire)));
    }

    // A stored "Absent" shows empty; saved again it is asked for and stays "Absent".
    void absentStocke() {
        DossierProgrammeTemporaire dossier;
        viderClasseur();
        inscrire(1, "01750001", "A1", "N");
        inscrire(2, "01750002", "X1", "N");
        listeBasesClubs();
        const int id = creerFeuilleDeTest(405);
        typeJoueurEquipe absent = lireJoueurEquipe(idJoueurEquipe(id, 0, 2));
        absent.NOMJOUEUR = "Absent";
        ecrireJoueurEquipe(absent, idJoueurEquipe(id, 0, 2));
        chargerFeuille(id);
        feuilleCourante.DATERENCONTRE = "14/03/2026";
        TFsaisieJoueurs f(m_services, m_fenetres);
        preparer(f, 0);
        QCOMPARE(f.cadreJoueur[1]->champNomJ->text(), QString());
        f.champNomCapitaine->setText("cap");
        f.champPrenomCapitaine->setText("cap");
        f.champNumeroLicenceCapitaine->setText("A1");
        DialoguesScriptes script;
        script.attendreMessage("Joueur n°2 absent\rConfirmez-vous?", Reponse::Oui);
        QTest::mouseClick(f.BTNsauvegardeJoueurs, Qt::LeftButton);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(f.Tag, 1);
        QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, 2)).NOMJOUEUR, QString("Absent"));
    }

    // Enter on a licence: the club's players, the joint team's, a base file's; a third club and an
    // unknown (or empty) licence refused.
    void entreeLicence() {
        DossierProgrammeTemporaire dossier;
        viderClasseur();
        inscrire(1, "01750001", "111", "o''brien", "");
        inscrire(2, "01750009", "222", "entente");
        inscrire(3, "01750005", "333", "autre");
        inscrire(4, "01750001", "", "sans licence");
        QDir().mkpath(dossier.chemin("VORENbasesClubs"));
        ecrireBase("01750003", "444", "DEBASE");
        listeBasesClubs();
        creerFeuilleDeTest(405);
        TFsaisieJoueurs f(m_services, m_fenetres);
        preparer(f, 0);
        f.champNumeroEntente->setText("01750009");
        DialoguesScriptes script;
        script.attendreMessage("Licence non validée");
        entree(f.cadreJoueur[0]->champNumeroLicenceJ, " 111 ");
        QCOMPARE(f.cadreJoueur[0]->champNomJ->text(), QString("O'BRIEN"));
        QCOMPARE(f.cadreJoueur[0]->champPrenomJ->text(), QString("Marie-anne"));
        QCOMPARE(f.cadreJoueur[0]->champPointsJ->text(), QString("1234 / 12"));
        QCOMPARE(f.focusWidget(), f.cadreJoueur[1]->champNumeroLicenceJ);
        entree(f.cadreJoueur[1]->champNumeroLicenceJ, "222");
        QCOMPARE(f.cadreJoueur[1]->champNomJ->text(), QString("ENTENTE"));
        script.attendreMessage("Ce n'est pas un joueur de cette équipe \rRecommencez.");
        entree(f.cadreJoueur[2]->champNumeroLicenceJ, "333");
        QCOMPARE(f.cadreJoueur[2]->champNumeroLicenceJ->text(), QString());
        script.attendreMessage("Aucun joueur ne correspond \rRecommencez.");
        entree(f.cadreJoueur[2]->champNumeroLicenceJ, "");
        // The club's base file when the workbook has none of its players.
        f.champNumeroClub->setText("01750003");
        entree(f.cadreJoueur[3]->champNumeroLicenceJ, "444");
        QCOMPARE(f.cadreJoueur[3]->champNomJ->text(), QString("DEBASE"));
        // The last line of the format keeps the focus.
        QCOMPARE(f.focusWidget(), f.cadreJoueur[2]->champNumeroLicenceJ);
        // The captain: registered players only, of the club, written as the lines write them.
        f.champNumeroClub->setText("01750001");
        entree(f.champNumeroLicenceCapitaine, "111");
        QCOMPARE(f.champNomCapitaine->text(), QString("O'BRIEN"));
        QCOMPARE(f.champPrenomCapitaine->text(), QString("Marie-anne"));
        script.attendreMessage("Ce n'est pas un joueur du club \rRecommencez.");
        entree(f.champNumeroLicenceCapitaine, "222");
        script.attendreMessage("Aucun joueur ne correspond \rRecommencez.");
        entree(f.champNumeroLicenceCapitaine, "999");
        QCOMPARE(f.champNomCapitaine->text(), QString());
        // A forfeit team looks nobody up.
        f.CBforfait->click();
        script.attendreMessage("Equipe forfait");
        entree(f.cadreJoueur[0]->champNumeroLicenceJ, "111");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        f.close();
    }

    // The search buttons: by surname for the left button, the clubs' lists for any other, over the
    // club and the joint team; the club button's club list.
    void boutonsRecherche() {
        DossierProgrammeTemporaire dossier;
        viderClasseur();
        inscrire(1, "01750001", "111", "premier", "");
        inscrire(2, "01750009", "222", "l''second");
        listeBasesClubs();
        creerFeuilleDeTest(405);
        TFsaisieJoueurs f(m_services, m_fenetres);
        preparer(f, 0);
        f.champNumeroClub->clear();
        DialoguesScriptes script;
        script.attendreMessage("Le club n'a pas été choisi\rRecommencez.");
        QTest::mouseClick(f.cadreJoueur[0]->BTNlancerRechercheVexoJA, Qt::LeftButton);
        f.champNumeroClub->setText("01750001");
        f.champNumeroEntente->setText("01750009");
        const auto choisir = [](const char* classe, const QString& licence) {
            return licenceChoisieDans(classe, "01750001 / 01750009", licence);
        };
        script.attendreModal(choisir("TFsaisieVexo", "111"));
        script.attendreMessage("Licence non validée");
        QTest::mouseClick(f.cadreJoueur[1]->BTNlancerRechercheVexoJA, Qt::LeftButton);
        QCOMPARE(f.cadreJoueur[1]->champNomJ->text(), QString("PREMIER"));
        script.attendreModal(choisir("TFsaisieVexoDroit", "222"));
        QTest::mouseClick(f.BTNvexoCapitaine, Qt::RightButton);
        QCOMPARE(f.champNumeroLicenceCapitaine->text(), QString("222"));
        QCOMPARE(f.champNomCapitaine->text(), QString("L'SECOND"));
        // The club list: the club chosen, its team number emptied.
        script.attendreModal([](QDialog* d) {
            auto* clubs = qobject_cast<TFclubs*>(d);
            if (!clubs)
                return 0;
            clubs->choisir(0);
            return 1;
        });
        QTest::mouseClick(f.BTNentente, Qt::LeftButton);
        QCOMPARE(f.champNumeroEntente->text(), basesClubs[0].NUMEROCLUB);
        QCOMPARE(f.champNomEntente->text(), basesClubs[0].NOMCLUB);
        QCOMPARE(indexBaseChoisie, -1);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        f.close();
    }

    // Without a club: the question once per opening, then the federation's licence page.
    void rechercheWeb() {
        DossierProgrammeTemporaire dossier;
        ServeurFederation serveur;
        fixerSondeReseau([] { return true; });
        oublierSessionWeb();
        viderClasseur();
        creerFeuilleDeTest(405);
        TFsaisieJoueurs f(m_services, m_fenetres);
        preparer(f, 0);
        f.champNumeroClub->clear();
        const QString question =
            "Le club n'a pas été sélectionné\rGénéralement cette possibilité n'est à utiliser que lorsque "
            "l'équipe est composée de plusieurs joueurs de clubs différents.\rVous devez alors être connecté "
            "au web\r\rSouhaitez-vous continuer ?";
        DialoguesScriptes script;
        script.attendreMessage(question, Reponse::Non);
        entree(f.cadreJoueur[0]->champNumeroLicenceJ, "9530001");
        script.attendreMessage(question, Reponse::Oui);
        entree(f.cadreJoueur[0]->champNumeroLicenceJ, " 9530001 ");
        QCOMPARE(f.cadreJoueur[0]->champNomJ->text(), QString("D'ARC"));
        QCOMPARE(f.cadreJoueur[0]->champPrenomJ->text(), QString("Jeanne"));
        QCOMPARE(f.cadreJoueur[0]->champPointsJ->text(), QString("1234 / N150"));
        QCOMPARE(f.cadreJoueur[0]->champCategAdmJ->text(), QString("V1"));
        Table& mensuels = *data().CDSpointsMensuels;
        QVERIFY(chercher(mensuels, "NUMEROLICENCEJOUEUR", "9530001"));
        QCOMPARE(mensuels.reel("POINTSMENSUELS"), 1234.5);
        // Asked once: the captain follows without a question.
        entree(f.champNumeroLicenceCapitaine, "9530001");
        QCOMPARE(f.champNomCapitaine->text(), QString("D'ARC"));
        // The lookup reads no "idlicence": an answer without one fills the line.
        entree(f.cadreJoueur[2]->champNumeroLicenceJ, "9530002");
        QCOMPARE(f.cadreJoueur[2]->champNomJ->text(), QString("DUPONT"));
        QCOMPARE(f.cadreJoueur[2]->champPointsJ->text(), QString("1234 / N150"));
        script.attendreMessage("Aucun joueur ne correspond à ce n° de licence");
        entree(f.cadreJoueur[1]->champNumeroLicenceJ, "123");
        QCOMPARE(f.cadreJoueur[1]->champNumeroLicenceJ->text(), QString());
        serveur.fixture("/recherchelicence/recup_licence.php", "erreur4.txt");
        script.attendreMessage("Erreur de lecture de la base");
        entree(f.cadreJoueur[1]->champNumeroLicenceJ, "123");
        serveur.fixture("/recherchelicence/recup_licence.php", "reponse_trois.txt");
        script.attendreMessage("Ce joueur n'est pas disponible.\rAvez-vous effectué correctement la saisie?");
        entree(f.cadreJoueur[1]->champNumeroLicenceJ, "123");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const QJsonArray journal = serveur.journal();
        QCOMPARE(journal.size(), 6);
        f.close();
        fixerSondeReseau({});
    }

    // A right click on the club button, then a league, names the club only.
    void liguesEtComites() {
        viderClasseur();
        creerFeuilleDeTest(405);
        TFsaisieJoueurs f(m_services, m_fenetres);
        f.Ligues1->addAction("&BRETAGNE");
        f.Comites1->addAction("D29/FINISTERE");
        preparer(f, 0);
        f.BTNclubMouseDown(Qt::RightButton);
        f.Ligues1->actions().first()->trigger();
        QCOMPARE(f.champNomClub->text(), QString("BRETAGNE"));
        QCOMPARE(f.champNumeroClub->text(), QString("01750001"));
        f.PopupMenuLigues->close();
        f.BTNententeMouseDown(Qt::MiddleButton);
        f.Comites1->actions().first()->trigger();
        QCOMPARE(f.champNomEntente->text(), QString("FINISTERE"));
        f.PopupMenuLigues->close();
        f.close();
    }

    // A team type's placement fills the lines of the team's clubs; a player of another club is
    // left out and said; a licence not validated is said.
    void equipeTypeChargee() {
        viderClasseur();
        viderConfiguration();
        inscrire(11, "01750001", "L11", "UN");
        inscrire(12, "01750001", "L12", "deux", "");
        inscrire(13, "01750099", "L13", "AUTRE");
        inscrire(14, "01750001", "L14", "d''arc");
        creerFeuilleDeTest(405);
        Table& entrees = *data().CDScfgTableGenerale;
        for (const auto& [id, type, nom] :
             {std::tuple{4, 2, "Equipe 2"}, std::tuple{3, 1, "Journees"}, std::tuple{5, 2, "Equipe 1"}}) {
            entrees.ajouter();
            entrees.fixer("IDTABLE", id);
            entrees.fixer("TYPEFICHIER", type);
            entrees.fixer("DESCRIPTIF", nom);
            entrees.poster();
        }
        TFsaisieJoueurs f(m_services, m_fenetres);
        preparer(f, 0);
        QCOMPARE(f.PopupMenuSelEquipe->actions().size(), 2);
        QCOMPARE(f.PopupMenuSelEquipe->actions().first()->text(), QString("Equipe 1"));
        DialoguesScriptes script;
        script.attendreModal([](QDialog* d) {
            auto* et = qobject_cast<TFequipeType*>(d);
            if (et->Tag != 5)
                return 0;
            et->placementEquipeType = {14, 12, -1, 13, 11, -1, -1};
            et->Tag = 1;
            return 1;
        });
        script.attendreMessage("DEUX  Marie-anne : Licence non validée");
        script.attendreMessage("Ces joueurs ne correspondent pas à ce club\rRecommencez.");
        f.findChild<QAction*>("fichierEquipe_0")->trigger();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(f.cadreJoueur[0]->champNomJ->text(), QString("DEUX"));
        QCOMPARE(f.cadreJoueur[2]->champNomJ->text(), QString("jC")); // another club's player left out
        QCOMPARE(f.cadreJoueur[3]->champNomJ->text(), QString("UN"));
        QCOMPARE(f.champNomCapitaine->text(), QString("D'ARC"));
        QCOMPARE(f.champNumeroLicenceCapitaine->text(), QString("L14"));
        f.close();
    }

    // The Tab key goes through the club group as it reads, row by row from its button on the left,
    // then on to the captain.
    void ordreDeTabulation() {
        viderClasseur();
        creerFeuilleDeTest(405);
        TFsaisieJoueurs f(m_services, m_fenetres);
        preparer(f, 0);
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.BTNclub->setFocus(Qt::TabFocusReason);
        QStringList parcours;
        for (int i = 0; i < 12; ++i) {
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            const auto* radio = qobject_cast<QRadioButton*>(w);
            parcours << (radio ? radio->text() : w->objectName());
            QTest::keyClick(w, Qt::Key_Tab);
        }
        QCOMPARE(parcours,
                 QStringList({"BTNclub", "champNumeroClub", "champNomClub", "champNumeroEquipe", "oui",
                              "BTNentente", "champNumeroEntente", "champNomEntente", "CBforfait",
                              "BTNvexoCapitaine", "champNomCapitaine", "champPrenomCapitaine"}));
        f.close();
    }

    // Enter in the club, joint-team and team numbers; the erase button; the window fits a laptop.
    void champsEquipe() {
        DossierProgrammeTemporaire dossier;
        viderClasseur();
        inscrire(1, "01750001", "A1", "N");
        inscrire(2, "01750009", "E1", "N");
        listeBasesClubs();
        const int id = creerFeuilleDeTest(405);
        feuilleCourante.DATERENCONTRE = "14/09/2026";
        // A long compound name shows whole, from its start.
        ecrireJoueurEquipe(joueurDeTest("DE LA FONTAINE-LAMBERTIN", "Marie-Christine"), id * 100);
        chargerFeuille(id);
        // So is a long club name, as the federation's match page may give it.
        const QString nomClub = QStringLiteral("ASSOCIATION SPORTIVE PONGISTE DE SAINT-GERMAIN-EN-LAYE");
        equipesFeuille[0].NOMCLUB = nomClub;
        TFsaisieJoueurs f(m_services, m_fenetres);
        // Its fields watched, as the window owner makes it.
        filtrerSaisiesWindows1252(f);
        preparer(f, 0);
        QVERIFY(f.width() <= 1366 && f.height() <= 740);
        QCOMPARE(f.champNomClub->text(), nomClub);
        QCOMPARE(f.champNomClub->cursorPosition(), 0);
        QCOMPARE(f.cadreJoueur[0]->champNomJ->text(), QString("DE LA FONTAINE-LAMBERTIN"));
        for (QLineEdit* champ : {f.cadreJoueur[0]->champNomJ, f.cadreJoueur[0]->champPrenomJ}) {
            QCOMPARE(champ->cursorPosition(), 0);
            const int texte = champ->fontMetrics().horizontalAdvance(champ->text());
            QVERIFY2(texte + 8 <= champ->width(), qPrintable(champ->text()));
        }
        DialoguesScriptes script;
        script.attendreMessage("Ceci ne correspond à aucune base disponible");
        entree(f.champNumeroClub, "0175");
        QCOMPARE(f.champNomClub->text(), nomClub);
        script.attendreMessage(
            "ATTENTION : la date de mise à jour de la base01750001 incluse dans le classeur "
            "n'est pas de la même phase que la date de la rencontre\rVeuillez vérifier et "
            "mettre à jour si nécessaire");
        entree(f.champNumeroClub, " 01750001 ");
        QCOMPARE(f.champNumeroClub->text(), QString("01750001"));
        QCOMPARE(f.champNomClub->text(), QString("Club 01750001"));
        QCOMPARE(f.champNumeroEquipe->text(), QString());
        entree(f.champNumeroEntente, "01750009");
        QCOMPARE(f.champNomEntente->text(), QString("Club 01750009"));
        script.attendreMessage("Vous n'avez pas sasi un nombre\rRecommencez.");
        entree(f.champNumeroEquipe, "1a");
        entree(f.champNumeroEquipe, "2");
        QCOMPARE(f.focusWidget(), f.champNumeroLicenceCapitaine);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        f.cadreJoueur[1]->BTNinitialiserJoueur->click();
        QCOMPARE(f.cadreJoueur[1]->champNomJ->text(), QString());
        QCOMPARE(joueursFeuille[1].NOMJOUEUR, QString());
        QCOMPARE(joueursFeuille[1].NUMEROLICENCEJOUEUR, QString());
        QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, 2)).NOMJOUEUR, QString("jB"));
        QTest::mouseClick(f.BTNabandonJoueurs, Qt::LeftButton);
        QCOMPARE(f.Tag, 0);
    }

    // ---- The doubles window.

    void fenetreDoubles() {
        viderClasseur();
        const int id = creerFeuilleDeTest(405);
        TFsaisieDoubles f;
        f.show();
        QCOMPARE(f.windowTitle(), QString("  Saisie des doubles"));
        QVERIFY(f.groupes[k_doubleA2]->isHidden());
        QVERIFY(f.cadres[k_doubleA1]->cac[4]->isHidden());
        QCOMPARE(f.cadres[k_doubleX1]->j[2]->text(), QString("W   JW  Prenom"));
        f.cadres[k_doubleA1]->cac[0]->setChecked(true);
        f.cadres[k_doubleA1]->cac[2]->setChecked(true);
        f.cadres[k_doubleX1]->cac[0]->setChecked(true);
        const Instantane avant = instantane();
        QTest::mouseClick(f.BTNabandonJA, Qt::LeftButton);
        QCOMPARE(f.Tag, -1);
        QVERIFY(instantane() == avant);
        f.show();
        QVERIFY(!f.cadres[k_doubleA1]->cac[0]->isChecked());
        f.cadres[k_doubleA1]->cac[0]->setChecked(true);
        f.cadres[k_doubleA1]->cac[2]->setChecked(true);
        f.cadres[k_doubleX1]->cac[0]->setChecked(true);
        DialoguesScriptes script;
        script.attendreMessage("Un seul joueur est sélectionné dans l'équipe X double 1.\rAbandon");
        QTest::mouseClick(f.BTNJAenregistrer, Qt::LeftButton);
        QVERIFY(f.isVisible());
        f.cadres[k_doubleX1]->cac[2]->setChecked(true);
        QTest::mouseClick(f.BTNJAenregistrer, Qt::LeftButton);
        QCOMPARE(f.Tag, 1);
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE1, QString("AC"));
        QCOMPARE(lireEquipe(idEquipe(id, 1)).DOUBLE1, QString("XW"));
    }

    // A forfeit ticked in the line-up window: every game goes to the other side; the doubles
    // command saves the doubles chosen.
    void forfaitEtDoubles() {
        PrincipaleDeTest p;
        viderClasseur();
        const int id = creerFeuilleDeTest(4011);
        ajouterOnglet(1, 0, "Feuille 1");
        p.enregistrerEtOuvrir();
        TFprincipale& principale = p.fenetre();
        {
            DialoguesScriptes script;
            script.attendreModal([](QDialog* d) {
                auto* f = qobject_cast<TFsaisieJoueurs*>(d);
                f->show();
                f->champNumeroEquipe->setText("2");
                f->CBforfait->click();
                f->BTNsauvegardeJoueurs->click();
                f->hide();
                return f->Tag;
            });
            script.attendreMessage(
                "la base du club 01750002 n'a pas pu être chargée dans le classeur.\relle n'est "
                "pas présente dans le dossier VORENbasesClubs.\r\rVous devez la télécharger pour "
                "qu'elle soit incluse automatiquement dans le classeur.");
            declencher(principale, "CartouchequipeX1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(lireEquipe(idEquipe(id, 1)).FORFAIT, 1);
        QCOMPARE(lireScore(idPartie(id, 1)).PARTIEJOUEE, 4);
        QCOMPARE(lireScore(idPartie(id, 10)).PARTIEJOUEE, 4);

        DialoguesScriptes script;
        script.attendreModal([](QDialog* d) {
            auto* f = qobject_cast<TFsaisieDoubles*>(d);
            f->show();
            for (int cadre = 0; cadre < 4; ++cadre)
                for (int n : cadre % 2 == 0 ? std::array{0, 1} : std::array{2, 3})
                    f->cadres[cadre]->cac[n]->setChecked(true);
            f->BTNJAenregistrer->click();
            f->hide();
            return f->Tag;
        });
        declencher(principale, "Saisiedesdoubles1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(equipesFeuille[0].DOUBLE1, QString("AB"));
        QCOMPARE(equipesFeuille[1].DOUBLE2, QString("YZ"));
        // Written to the file: the workbook read back holds them.
        QVERIFY(chargerClasseur());
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE2, QString("CD"));
    }

    // ---- End to end: both line-ups of a four-player sheet typed through the main window, then the
    // front page shows the players in their games.
    void deuxCompositions() {
        PrincipaleDeTest p;
        viderClasseur();
        creerFeuilleDeTest(405);
        ajouterOnglet(1, 0, "Feuille 1");
        p.enregistrerEtOuvrir();
        TFprincipale& principale = p.fenetre();
        for (int cote = 0; cote < 2; ++cote) {
            DialoguesScriptes script;
            script.attendreModal([cote](QDialog* d) {
                auto* f = qobject_cast<TFsaisieJoueurs*>(d);
                f->show();
                f->champNumeroClub->setText(cote == 0 ? "01750001" : "01750002");
                f->champNomClub->setText(cote == 0 ? "Club A" : "Club X");
                f->champNumeroEquipe->setText("1");
                f->RadioGroupEquipeRecevante->setItemIndex(cote == 0 ? 0 : 1);
                f->champNomCapitaine->setText("capitaine");
                f->champPrenomCapitaine->setText("jean");
                f->champNumeroLicenceCapitaine->setText("C" + QString::number(cote));
                for (int n = 0; n < 4; ++n) {
                    f->cadreJoueur[n]->champNomJ->setText(
                        QString("joueur%1%2").arg(cote == 0 ? "A" : "X").arg(n + 1));
                    f->cadreJoueur[n]->champPrenomJ->setText("paul");
                    f->cadreJoueur[n]->champNumeroLicenceJ->setText(QString("%1%2").arg(cote).arg(n));
                }
                f->BTNsauvegardeJoueurs->click();
                f->hide();
                return f->Tag;
            });
            // The clubs have no base: said after each save.
            script.attendreMessage(
                QStringLiteral("la base du club ") + (cote == 0 ? "01750001" : "01750002") +
                " n'a pas pu être chargée dans le classeur.\relle n'est pas présente dans le "
                "dossier VORENbasesClubs.\r\rVous devez la télécharger pour qu'elle soit "
                "incluse automatiquement dans le classeur.");
            declencher(principale, cote == 0 ? "CartouchequipeA1" : "CartouchequipeX1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(equipeEnSaisie, -1);
        QCOMPARE(feuilleCourante.LETTRECLUBRECEVANT, QString("A"));
        TApPreview& apercu = *enfant<TApPreview>(principale, "APV");
        const QStringList textes = textesPage(apercu);
        // The team lists, then games 1 (A X), 2 (B Y), 4 (A Y) and 5 (B X).
        QVERIFY2(textes.contains("Z   JOUEURX4  Paul"), qPrintable(textes.join('|')));
        QCOMPARE(textes.count("JOUEURA1  Paul"), 2);
        QCOMPARE(textes.count("JOUEURX2  Paul"), 2);
        QVERIFY(!textes.contains("jA  Prenom"));
    }
};

QTEST_MAIN(TestCompositions)
#include "tst_compositions.moc"
