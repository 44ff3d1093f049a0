#include "CartoucheDeTest.h"
#include "FenetresDeTest.h"
#include "config/Configuration.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/LiguesDepartements.h"
#include "data/Tdata.h"
#include "editor/cartouches/FenetreCartouche.h"
#include "editor/cartouches/TFconfigurationComplement.h"
#include "editor/cartouches/TFsaisieRencontre.h"
#include "editor/cartouches/TFsaisieRencontreCDF.h"
#include "editor/cartouches/TFsaisieRencontreProAB.h"
#include "editor/controles/TChampDate.h"
#include "editor/controles/TRadioGroup.h"
#include "platform/Horloge.h"
#include "platform/TraductionsQt.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// The three match-block windows: their checks in order with their texts, the time text, the
// counting rule, the league completion and the workbook name proposed for a new workbook.
class TestSaisieRencontre : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

    // A workbook open on a file of the temporary folder, with one sheet of the format loaded, and
    // the (empty) configuration tables that start-up makes.
    int preparer(int code, bool avecClasseur = true) {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QDir(m_dossier->chemin()).mkpath(QStringLiteral("VORENclasseur"));
        creerTablesClasseur();
        creerTablesConfiguration();
        cheminClasseur =
            avecClasseur ? m_dossier->chemin(QStringLiteral("VORENclasseur/ouvert.ren")) : QString();
        return creerFeuilleDeTest(code);
    }

    static QString colonneFeuille(int id, const char* colonne) {
        Table& t = *data().CDSfeuilles;
        return chercher(t, QStringLiteral("IDFEUILLE"), id) ? t.texte(colonne)
                                                            : QStringLiteral("<aucune ligne>");
    }

    // The window shorter than its form, as on a small screen, and the form scrolled to the end away
    // from the field, so that a refusal has to bring the field back into view.
    static QScrollArea* loinDuChamp(QDialog& f, const QString& champ) {
        auto* defilement = f.findChild<QScrollArea*>(QStringLiteral("defilementCartouche"));
        const QWidget* w = f.findChild<QWidget*>(champ);
        if (!defilement || !w)
            return nullptr;
        // Two fifths of the form seen, never less than its tallest group.
        const int vue = std::max(defilement->widget()->height() * 2 / 5, 130);
        f.resize(f.width(), f.height() - defilement->viewport()->height() + vue);
        QApplication::processEvents();
        QScrollBar* barre = defilement->verticalScrollBar();
        const bool enHaut =
            w->mapTo(defilement->widget(), QPoint(0, 0)).y() < defilement->widget()->height() / 2;
        barre->setValue(enHaut ? barre->maximum() : 0);
        return defilement;
    }

    // The whole field inside the visible part of the form.
    static bool enVue(const QScrollArea* defilement, const QString& champ) {
        const QWidget* w = defilement->findChild<QWidget*>(champ);
        return defilement->viewport()->rect().contains(
            QRect(w->mapTo(defilement->viewport(), QPoint(0, 0)), w->size()));
    }

    // The focus on the field (inside a group, on one of its buttons), and the field in view.
    static void champMontre(QDialog& f, const QScrollArea* defilement, const QString& champ) {
        QWidget* focus = f.focusWidget();
        QVERIFY(focus);
        QVERIFY2(focus->objectName() == champ || focus->parentWidget()->objectName() == champ,
                 qPrintable(focus->objectName()));
        QVERIFY2(enVue(defilement, champ), qPrintable(champ));
    }

private Q_SLOTS:
    void init() {
        fixerHorloge([] { return QDateTime(QDate(2025, 3, 7), QTime(14, 30, 15)); });
    }
    void cleanup() {
        fixerHorloge({});
        cheminClasseur.clear();
        m_dossier.reset();
    }

    void controlesStandard_data() {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<bool>("question");
        const auto ligne = [](const char* nom, const char* champ, const char* valeur, const char* attendu,
                              bool question = false) {
            QTest::newRow(nom) << QString::fromUtf8(champ) << QString::fromUtf8(valeur)
                               << QString::fromUtf8(attendu) << question;
        };
        ligne("lieu", "champLieuRencontre", "",
              "Le champ LIEU DE RENCONTRE ne peut pas être vide.\rRecommencez.");
        ligne("ligue", "champLigueRencontre", "", "Le champ LIGUE ne peut pas être vide.\rRecommencez.");
        ligne("division", "champDivisionRencontre", "",
              "Le champ DIVISION ne peut pas être vide.\rRecommencez.");
        ligne("poule", "champPouleRencontre", "", "Le champ POULE ne peut pas être vide.\rRecommencez.");
        ligne("phase", "champPhase", "", "Le champ phase est vide.\rEst-ce normal?", true);
        ligne("comptage", "RGcomptage", "-1",
              "Le Décompte des points partie n'a pas été sélectionné.\rRecommencez.");
        ligne("points lettres", "champPointsRencontre", "DIX",
              "Le nombre de points rencontre est erroné.\rRecommencez.");
        ligne("points 0", "champPointsRencontre", "0",
              "La partie ne peut pas se jouer sur moins de 0 point.\rRecommencez.");
        ligne("points négatifs", "champPointsRencontre", "-4",
              "La partie ne peut pas se jouer sur moins de 0 point.\rRecommencez.");
        ligne("manches", "RGmanches", "-1", "Le nombre de manches n'a pas été sélectionné.\rRecommencez.");
        ligne("titre", "champtitreGeneral", "   ", "Le titre est vide.\rConfirmez-vous.", true);
        ligne("niveau", "RadioGroupNiveau", "-1", "Le NIVEAU n'a pas été sélectionné.\rRecommencez.");
        ligne("type", "RadioGroupTypeRencontre", "-1",
              "Le TYPE DE RENCONTRE n'a pas été sélectionné.\rRecommencez.");
        ligne("heure vide", "champHeure", "", "Le champ Heure doit être un nombre.\rRecommencez.");
        ligne("heure lettres", "champHeure", "HH", "Le champ Heure doit être un nombre.\rRecommencez.");
        ligne("heure négative", "champHeure", "-3", "Le champ Heure ne peut pas être négatif.\rRecommencez.");
        ligne("heure 25", "champHeure", "25",
              "Le champ Heure ne peut pas être supérieur à 24.\rRecommencez.");
        ligne("minutes lettres", "champMinutes", "MN", "Le champ Minutes doit être un nombre.\rRecommencez.");
        ligne("minutes négatives", "champMinutes", "-1",
              "Le champ Minutes ne peut pas être négatif.\rRecommencez.");
        ligne("minutes 60", "champMinutes", "60",
              "Le champ Minutes ne peut pas être supérieur à 59.\rRecommencez.");
        ligne("journée", "champNumeroJournee", "  ",
              "Le numéro de journée ne peut pas être vide.\rRecommencez.");
        ligne("date vide", "champDateRencontre", "", "Le champ DATE ne peut pas être vide.\rRecommencez.");
        ligne("date impossible", "champDateRencontre", "31/02/2025",
              "31/02/2025 n'est pas une date valide\rRecommencez.");
    }

    // Each refused check leaves the window open and writes nothing: no row change, no file.
    void controlesStandard() {
        QFETCH(QString, champ);
        QFETCH(QString, valeur);
        QFETCH(QString, attendu);
        QFETCH(bool, question);
        const int id = preparer(4010);
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        remplirCartoucheStandard(f);
        if (auto* groupe = f.findChild<TRadioGroup*>(champ)) {
            groupe->setItemIndex(valeur.toInt());
        } else if (auto* date = f.findChild<TChampDate*>(champ)) {
            date->setText(valeur);
        } else {
            if (champ == QLatin1String("champPointsRencontre")) {
                f.RGcomptage->setItemIndex(2);
                f.RGcomptageClick();
            }
            f.findChild<QLineEdit*>(champ)->setText(valeur);
        }
        const QScrollArea* defilement = loinDuChamp(f, champ);
        QVERIFY(defilement && !enVue(defilement, champ));
        {
            DialoguesScriptes script;
            script.attendreMessage(attendu, question ? Reponse::Non : Reponse::Ok);
            f.BTNsauvegarderRencontre->click();
        }
        QCOMPARE(f.Tag, 0);
        QVERIFY(f.isVisible());
        QCOMPARE(colonneFeuille(id, "LIEURENCONTRE"), QString());
        QVERIFY(!QFileInfo::exists(cheminClasseur));
        // A refused check (or a question answered No) gives the focus back to the field it names,
        // scrolled into view: on a small screen the form does not hold whole in the window.
        champMontre(f, defilement, champ);
    }

    // A field cut by a few pixels at the form's top edge, its text still in view, comes in whole
    // when a check names it: the form scrolls to the field, not to its text cursor.
    void champCoupeAuBord() {
        preparer(4010);
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        remplirCartoucheStandard(f);
        f.champLieuRencontre->clear();
        const QString champ = QStringLiteral("champLieuRencontre");
        QScrollArea* defilement = loinDuChamp(f, champ);
        QVERIFY(defilement);
        QScrollBar* barre = defilement->verticalScrollBar();
        const int haut = f.champLieuRencontre->mapTo(defilement->widget(), QPoint(0, 0)).y() + 3;
        barre->setValue(haut);
        QCOMPARE(barre->value(), haut);
        QVERIFY(!enVue(defilement, champ));
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Le champ LIEU DE RENCONTRE ne peut pas être vide.\rRecommencez."));
        f.BTNsauvegarderRencontre->click();
        champMontre(f, defilement, champ);
    }

    void heureEnregistree_data() {
        QTest::addColumn<QString>("heure");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("texte");
        QTest::newRow("24 et 59 acceptés") << "24"
                                           << "59"
                                           << "24H59";
        QTest::newRow("9 et 5") << "9"
                                << "5"
                                << "09H05";
        QTest::newRow("chiffres après des lettres") << "H7"
                                                    << "05MIN"
                                                    << "07H05";
    }

    // A block that passes is written to the row and to the current sheet, the file is written and
    // the sheet reloaded from it.
    void heureEnregistree() {
        QFETCH(QString, heure);
        QFETCH(QString, minutes);
        QFETCH(QString, texte);
        const int id = preparer(4010);
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        remplirCartoucheStandard(f);
        f.champHeure->setText(heure);
        f.champMinutes->setText(minutes);
        f.champLigueRencontre->setText(QStringLiteral(" BRETAGNE "));
        f.BTNsauvegarderRencontre->click();
        QCOMPARE(f.Tag, 1);
        QVERIFY(!f.isVisible());
        QCOMPARE(colonneFeuille(id, "HEURERENCONTRE"), texte);
        QCOMPARE(colonneFeuille(id, "LIGUERENCONTRE"), QStringLiteral("BRETAGNE"));
        QCOMPARE(colonneFeuille(id, "DATERENCONTRE"), QStringLiteral("07/03/2025"));
        QCOMPARE(colonneFeuille(id, "NIVEAURENCONTRE"), QStringLiteral("Régional"));
        QCOMPARE(colonneFeuille(id, "GENRERENCONTRE"), QStringLiteral("Masculin"));
        QCOMPARE(colonneFeuille(id, "POINTSRENCONTRE"), QStringLiteral("10"));
        QCOMPARE(feuilleCourante.HEURERENCONTRE, texte);
        QCOMPARE(feuilleCourante.MANCHESGAGNANTES, 3);
        QCOMPARE(feuilleCourante.IDFEUILLE, id);
        QVERIFY(QFileInfo(cheminClasseur).size() > 0);
    }

    // The points follow the counting choice on the format's number of games; once a team has
    // points the choice is closed.
    void regleDesPoints() {
        preparer(4010);
        feuilleCourante.POINTSRENCONTRE = 17;
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        f.RGcomptage->setItemIndex(1);
        f.RGcomptageClick();
        QCOMPARE(f.champPointsRencontre->text(), QStringLiteral("30"));
        QVERIFY(!f.champPointsRencontre->isEnabled());
        f.RGcomptage->setItemIndex(0);
        f.RGcomptageClick();
        QCOMPARE(f.champPointsRencontre->text(), QStringLiteral("10"));
        f.RGcomptage->setItemIndex(2);
        f.RGcomptageClick();
        QCOMPARE(f.champPointsRencontre->text(), QStringLiteral("17"));
        QVERIFY(f.champPointsRencontre->isEnabled());
        f.champPointsRencontre->setText(QStringLiteral("douze"));
        f.champPointsRencontreExit();
        QCOMPARE(f.champPointsRencontre->text(), QStringLiteral("0"));
        f.hide();

        equipesFeuille[1].TOTALPOINTS = 2;
        feuilleCourante.COMPTAGE = 2;
        f.show();
        QVERIFY(!f.RGcomptage->isEnabled());
        QVERIFY(!f.champPointsRencontre->isEnabled());
    }

    // What the window shows of a stored block: the time split, "H" alone as no time, an empty
    // title as the championship's.
    void affichage() {
        preparer(4010);
        feuilleCourante.HEURERENCONTRE = QStringLiteral("H");
        feuilleCourante.DATERENCONTRE = QStringLiteral("14/11/2024");
        feuilleCourante.NIVEAURENCONTRE = QStringLiteral("Départemental");
        feuilleCourante.TITREGENERAL.clear();
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        QCOMPARE(f.champHeure->text(), QString());
        QCOMPARE(f.champMinutes->text(), QStringLiteral("00"));
        QCOMPARE(f.champDateRencontre->date(), QDate(2024, 11, 14));
        QCOMPARE(f.RadioGroupNiveau->ItemIndex(), 2);
        QCOMPARE(f.champtitreGeneral->text(), QStringLiteral("Championnat par Equipes"));
        QCOMPARE(feuilleCourante.TITREGENERAL, QStringLiteral("Championnat par Equipes"));
        f.hide();
        feuilleCourante.HEURERENCONTRE = QStringLiteral("18H45");
        feuilleCourante.DATERENCONTRE.clear();
        f.show();
        QCOMPARE(f.champHeure->text(), QStringLiteral("18"));
        QCOMPARE(f.champMinutes->text(), QStringLiteral("45"));
        QCOMPARE(f.champDateRencontre->date(), QDate(2025, 3, 7));
        // A stored day that does not exist is shown as it is, never as another day.
        f.hide();
        feuilleCourante.DATERENCONTRE = QStringLiteral("31/02/2025");
        f.show();
        QCOMPARE(f.champDateRencontre->text(), QStringLiteral("31/02/2025"));
    }

    void nomsProposes() {
        QCOMPARE(nomClasseurStandard(QStringLiteral("Championnat par Equipes"), QStringLiteral("PR"),
                                     QStringLiteral("B"), QDate(2025, 3, 7), QStringLiteral("2"),
                                     QStringLiteral("5")),
                 QStringLiteral("classeur_2025_03_07_PH2_J5.ren"));
        QCOMPARE(nomClasseurStandard(QStringLiteral("Coupe d'hiver"), QStringLiteral(" D1 "),
                                     QStringLiteral("B"), QDate(2025, 3, 7), QString(), QString()),
                 QStringLiteral("Coupe_dhiver_D1_B.ren"));
        QCOMPARE(nomClasseurCoupe(QDate(2025, 1, 18), QStringLiteral("C"), QStringLiteral("Tour 2")),
                 QStringLiteral("classeur_2025_01_18_CDF_C_Tour_2.ren"));
        QCOMPARE(nomClasseurPro(QStringLiteral("CHAMPIONNAT DE FRANCE PAR EQUIPES"), false, QDate(2025, 3, 7),
                                QStringLiteral("1"), QStringLiteral("9")),
                 QStringLiteral("classeur_2025_03_07_PH1_J9_ProB.ren"));
        QCOMPARE(nomClasseurPro(QStringLiteral("Play-off"), true, QDate(2025, 3, 7), QString(), QString()),
                 QStringLiteral("Playoff_ProA.ren"));
        QCOMPARE(avecExtensionRen(QStringLiteral("/tmp/a.b/classeur.txt")),
                 QStringLiteral("/tmp/a.b/classeur.ren"));
        QCOMPARE(avecExtensionRen(QStringLiteral("/tmp/a.b/classeur")),
                 QStringLiteral("/tmp/a.b/classeur.ren"));
    }

    // A new workbook is proposed in "VORENclasseur"; cancelling the dialog keeps the proposal,
    // accepting takes the chosen name with the ".ren" extension.
    void nouveauClasseurStandard() {
        preparer(4010, false);
        const QString propose =
            m_dossier->chemin(QStringLiteral("VORENclasseur/classeur_2025_03_07_PH2_J5.ren"));
        {
            FenetresDeTest e;
            TFsaisieRencontre& f = e.fenetres.saisieRencontre();
            f.show();
            remplirCartoucheStandard(f);
            DialoguesScriptes script;
            script.attendreEnregistrerFichier(QString());
            f.BTNsauvegarderRencontre->click();
            QCOMPARE(script.cheminsProposes(), QStringList{propose});
            QCOMPARE(script.filtresVus(), QStringList{QStringLiteral("Fichier classeur (*.ren)")});
        }
        QCOMPARE(cheminClasseur, propose);
        QVERIFY(QFileInfo::exists(propose));

        cheminClasseur.clear();
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        remplirCartoucheStandard(f);
        DialoguesScriptes script;
        script.attendreEnregistrerFichier(m_dossier->chemin(QStringLiteral("autre.txt")));
        f.BTNsauvegarderRencontre->click();
        QCOMPARE(cheminClasseur, m_dossier->chemin(QStringLiteral("autre.ren")));
    }

    // Without its "VORENclasseur" folder the program folder itself receives the workbook.
    void sansDossierClasseurs() {
        preparer(4010, false);
        QDir(m_dossier->chemin(QStringLiteral("VORENclasseur"))).removeRecursively();
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        remplirCartoucheStandard(f);
        DialoguesScriptes script;
        script.attendreEnregistrerFichier(QString());
        f.BTNsauvegarderRencontre->click();
        QCOMPARE(cheminClasseur, m_dossier->chemin(QStringLiteral("classeur_2025_03_07_PH2_J5.ren")));
    }

    // A proposal never names a workbook that exists: its contents would be replaced by this one
    // when the dialog is cancelled.
    void propositionNeRemplacePas() {
        preparer(4010, false);
        const QString existant =
            m_dossier->chemin(QStringLiteral("VORENclasseur/classeur_2025_03_07_PH2_J5.ren"));
        QFile fichier(existant);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write("un autre classeur");
        fichier.close();
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        remplirCartoucheStandard(f);
        DialoguesScriptes script;
        script.attendreEnregistrerFichier(QString());
        f.BTNsauvegarderRencontre->click();
        QCOMPARE(cheminClasseur,
                 m_dossier->chemin(QStringLiteral("VORENclasseur/classeur_2025_03_07_PH2_J5_n1.ren")));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QCOMPARE(fichier.readAll(), QByteArray("un autre classeur"));
    }

    void proAB() {
        const int id = preparer(6500, false);
        feuilleCourante.DIVISIONRENCONTRE = QStringLiteral("Pro A");
        const QString existant =
            m_dossier->chemin(QStringLiteral("VORENclasseur/classeur_2025_03_07_PH1_J3_ProA.ren"));
        QFile(existant).open(QIODevice::WriteOnly);
        TFsaisieRencontreProAB f;
        f.show();
        QCOMPARE(f.RGpro->ItemIndex(), 0);
        QCOMPARE(f.champtitreGeneral->text(), QStringLiteral("CHAMPIONNAT DE FRANCE PAR EQUIPES"));
        f.champLieuRencontre->setText(QStringLiteral("PALAIS"));
        f.champLigueRencontre->setText(QStringLiteral("PACA"));
        f.champPhase->setText(QStringLiteral("1"));
        f.champNumeroJournee->setText(QStringLiteral("3"));
        f.champDateRencontre->setDate(QDate(2025, 3, 7));
        f.champHeure->setText(QStringLiteral("19"));
        {
            DialoguesScriptes script;
            script.attendreMessage(
                QStringLiteral("Le TYPE DE RENCONTRE n'a pas été sélectionné.\rRecommencez."));
            f.BTNsauvegarderRencontre->click();
        }
        f.RadioGroupTypeRencontre->setItemIndex(1);
        {
            DialoguesScriptes script;
            script.attendreEnregistrerFichier(QString());
            f.BTNsauvegarderRencontre->click();
            QCOMPARE(script.cheminsProposes(), QStringList{m_dossier->chemin(QStringLiteral(
                                                   "VORENclasseur/classeur_2025_03_07_PH1_J3_ProA_n1.ren"))});
        }
        QCOMPARE(f.Tag, 1);
        QCOMPARE(colonneFeuille(id, "DIVISIONRENCONTRE"), QStringLiteral("A"));
        QCOMPARE(colonneFeuille(id, "GENRERENCONTRE"), QStringLiteral("Féminin"));
        QCOMPARE(colonneFeuille(id, "POINTSRENCONTRE"), QStringLiteral("6"));
        QCOMPARE(colonneFeuille(id, "HEURERENCONTRE"), QStringLiteral("19H00"));
        QCOMPARE(feuilleCourante.DIVISIONRENCONTRE, QStringLiteral("A"));
        QVERIFY(QFileInfo(cheminClasseur).size() > 0);

        // Closing it by its title bar abandons.
        f.Tag = 0;
        f.show();
        f.close();
        QCOMPARE(f.result(), 0);
        QCOMPARE(f.Tag, 0);
    }

    void controlesCoupe_data() {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<bool>("question");
        QTest::newRow("lieu") << "champLieuRencontre"
                              << "Le champ LIEU DE RENCONTRE ne peut pas être vide.\rRecommencez." << false;
        QTest::newRow("ligue") << "champLigueRencontre"
                               << "Le champ LIGUE ne peut pas être vide.\rRecommencez." << false;
        QTest::newRow("heure") << "champHeure"
                               << "Le champ Heure doit être un nombre.\rRecommencez." << false;
        QTest::newRow("minutes") << "champMinutes"
                                 << "Le champ Minutes doit être un nombre.\rRecommencez." << false;
        QTest::newRow("niveau") << "champNiveau"
                                << "Le champ NIVEAU ne peut pas être vide.\rRecommencez." << false;
        QTest::newRow("poule") << "champPouleRencontre"
                               << "Le champ POULE ne peut pas être vide.\rRecommencez." << false;
        QTest::newRow("rencontre") << "champRencontre"
                                   << "Le champ RENCONTRE est vide.\rEst-ce normal?" << true;
    }

    void controlesCoupe() {
        QFETCH(QString, champ);
        QFETCH(QString, attendu);
        QFETCH(bool, question);
        const int id = preparer(7000);
        TFsaisieRencontreCDF f;
        f.show();
        f.champLieuRencontre->setText(QStringLiteral("GYMNASE"));
        f.champLigueRencontre->setText(QStringLiteral("ALSACE"));
        f.champHeure->setText(QStringLiteral("14"));
        f.champNiveau->setCurrentIndex(0);
        f.champPouleRencontre->setText(QStringLiteral("C"));
        f.champRencontre->setText(QStringLiteral("Tour 2"));
        if (auto* combo = f.findChild<QComboBox*>(champ))
            combo->setCurrentIndex(-1);
        else
            f.findChild<QLineEdit*>(champ)->clear();
        const QScrollArea* defilement = loinDuChamp(f, champ);
        QVERIFY(defilement && !enVue(defilement, champ));
        DialoguesScriptes script;
        script.attendreMessage(attendu, question ? Reponse::Non : Reponse::Ok);
        f.BTNsauvegarderRencontre->click();
        QCOMPARE(f.Tag, 0);
        QCOMPARE(colonneFeuille(id, "LIEURENCONTRE"), QString());
        champMontre(f, defilement, champ);
    }

    // The cup window names a new workbook without a dialog; a taken name gets the first free
    // suffix and the user is told. It writes the row only: the current sheet stays as it was.
    void coupeNouveauClasseur() {
        const int id = preparer(7000, false);
        feuilleCourante.DATERENCONTRE = QStringLiteral("18/01/2025 10:20:30");
        const QString dossier = m_dossier->chemin(QStringLiteral("VORENclasseur/"));
        QFile(dossier + QStringLiteral("classeur_2025_01_18_CDF_C_Tour_2.ren")).open(QIODevice::WriteOnly);
        QFile(dossier + QStringLiteral("classeur_2025_01_18_CDF_C_Tour_2_n1.ren")).open(QIODevice::WriteOnly);
        TFsaisieRencontreCDF f;
        f.show();
        QCOMPARE(f.champtitreGeneral->text(), QStringLiteral("COUPE DE FRANCE DES CLUBS"));
        f.champLieuRencontre->setText(QStringLiteral(" GYMNASE "));
        f.champLigueRencontre->setText(QStringLiteral("ALSACE"));
        f.champHeure->setText(QStringLiteral("14"));
        f.champMinutes->setText(QStringLiteral("5"));
        f.champNiveau->setCurrentIndex(2);
        f.champPouleRencontre->setText(QStringLiteral("C"));
        f.champRencontre->setText(QStringLiteral("Tour 2 "));
        {
            DialoguesScriptes script;
            script.attendreMessage(QStringLiteral(
                "Un fichier classeur portant le même nom existe\rdate : 18/01/2025\rpoule : C\rrencontre : "
                "Tour 2\r\r"
                "Le classeur a été sauvegardé sous le nom :\rclasseur_2025_01_18_CDF_C_Tour_2_n2.ren"));
            f.BTNsauvegarderRencontre->click();
        }
        QCOMPARE(f.Tag, 1);
        QCOMPARE(cheminClasseur, dossier + QStringLiteral("classeur_2025_01_18_CDF_C_Tour_2_n2.ren"));
        QVERIFY(!QFileInfo::exists(cheminClasseur));
        QCOMPARE(colonneFeuille(id, "DATERENCONTRE"), QStringLiteral("18/01/2025 10:20:30"));
        QCOMPARE(colonneFeuille(id, "HEURERENCONTRE"), QStringLiteral("14H05"));
        QCOMPARE(colonneFeuille(id, "LIEURENCONTRE"), QStringLiteral("GYMNASE"));
        QCOMPARE(colonneFeuille(id, "NIVEAURENCONTRE"), QStringLiteral("Départemental"));
        QCOMPARE(colonneFeuille(id, "GENRERENCONTRE"), QStringLiteral("Tour 2 "));
        QCOMPARE(colonneFeuille(id, "PHASE"), QStringLiteral("Tour 2"));
        QCOMPARE(colonneFeuille(id, "COMPTAGE"), QStringLiteral("-1"));
        QCOMPARE(colonneFeuille(id, "TITREGENERAL"), QStringLiteral("COUPE DE FRANCE DES CLUBS"));
        QCOMPARE(feuilleCourante.LIEURENCONTRE, QString());
    }

    void completionLigue() {
        preparer(4010);
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        {
            // Several leagues begin with "B": nothing is proposed.
            DialoguesScriptes script;
            f.champLigueRencontre->setText(QStringLiteral("b"));
            f.champLigueRencontreKeyUp(Qt::Key_B);
        }
        {
            DialoguesScriptes script;
            script.attendreMessage(QStringLiteral("BRETAGNE"), Reponse::Annuler);
            f.champLigueRencontre->setText(QStringLiteral("bre"));
            f.champLigueRencontreKeyUp(Qt::Key_E);
            QCOMPARE(f.champLigueRencontre->text(), QStringLiteral("bre"));
            // Backspace never proposes.
            f.champLigueRencontreKeyUp(Qt::Key_Backspace);
        }
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("BRETAGNE"), Reponse::Ok);
        // Typed on after "bre", at its end.
        f.champLigueRencontre->end(false);
        QTest::keyClick(f.champLigueRencontre, Qt::Key_T);
        QCOMPARE(f.champLigueRencontre->text(), QStringLiteral("BRETAGNE"));
    }

    // A dismissed proposal stays dismissed: keys that only move or leave the field propose nothing.
    void completionTouchesSansTexte_data() {
        QTest::addColumn<int>("touche");
        QTest::newRow("Échap") << int(Qt::Key_Escape);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Fin") << int(Qt::Key_End);
        QTest::newRow("Début") << int(Qt::Key_Home);
        QTest::newRow("flèche") << int(Qt::Key_Left);
        QTest::newRow("Maj") << int(Qt::Key_Shift);
    }

    void completionTouchesSansTexte() {
        QFETCH(int, touche);
        preparer(4010);
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        f.champLigueRencontre->setText(QStringLiteral("BRE"));
        DialoguesScriptes script; // any proposal would be an unexpected box
        QTest::keyClick(f.champLigueRencontre, Qt::Key(touche));
        QCOMPARE(f.champLigueRencontre->text().left(3), QStringLiteral("BRE"));
    }

    // On a laptop screen each form can be made small enough, and its buttons stay inside the
    // window however small it is made; the match-block windows open no larger than the screen.
    void tailleEcranPortable_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("standard") << "FsaisieRencontre";
        QTest::newRow("coupe") << "FsaisieRencontreCDF";
        QTest::newRow("pro") << "FsaisieRencontreProAB";
        QTest::newRow("complément") << "FconfigurationComplement";
    }

    void tailleEcranPortable() {
        QFETCH(QString, fenetre);
        preparer(fenetre == QLatin1String("FsaisieRencontreCDF")     ? 7000
                 : fenetre == QLatin1String("FsaisieRencontreProAB") ? 6500
                                                                     : 4010);
        FenetresDeTest e;
        QDialog* f = nullptr;
        if (fenetre == QLatin1String("FsaisieRencontre"))
            f = &e.fenetres.saisieRencontre();
        else if (fenetre == QLatin1String("FsaisieRencontreCDF"))
            f = &e.fenetres.saisieRencontreCDF();
        else if (fenetre == QLatin1String("FsaisieRencontreProAB"))
            f = &e.fenetres.saisieRencontreProAB();
        else
            f = &e.fenetres.configurationComplement();
        // 768 pixels less the title bar and a task bar.
        const QSize portable(1366, 768 - 80);
        QVERIFY2(f->minimumSizeHint().height() <= portable.height(),
                 qPrintable(QString::number(f->minimumSizeHint().height())));
        QVERIFY(f->minimumSizeHint().width() <= portable.width());
        f->show();
        QVERIFY(f->height() <= f->screen()->availableGeometry().height());
        f->resize(f->minimumSizeHint());
        QTest::qWait(0);
        for (QPushButton* bouton : f->findChildren<QPushButton*>()) {
            if (!bouton->isVisibleTo(f) || bouton->parentWidget() != f)
                continue;
            const QRect r(bouton->mapTo(f, QPoint(0, 0)), bouton->size());
            QVERIFY2(f->rect().contains(r), qPrintable(bouton->text()));
        }
    }

    // Qt's own texts speak French (the buttons of a question, the date field's calendar); the
    // numbers the program writes keep their point.
    void textesDeQtEnFrancais() {
        QVERIFY(installerTraductionsQt(*QCoreApplication::instance()));
        QMessageBox boite(QMessageBox::Question, QString(), QStringLiteral("?"),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(boite.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Oui"));
        QCOMPARE(boite.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Non"));
        QCOMPARE(boite.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Annuler"));
        preparer(4010);
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        QCOMPARE(f.champDateRencontre->calendarWidget()->locale().monthName(2), QStringLiteral("février"));
        QCOMPARE(QLocale().toString(1.5), QStringLiteral("1.5"));
    }
};

QTEST_MAIN(TestSaisieRencontre)
#include "tst_saisierencontre.moc"
