#include "FenetresDeTest.h"
#include "OngletsDeTest.h"
#include "config/Configuration.h"
#include "config/JourneesConfiguration.h"
#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "editor/cartouches/TFconfigurationComplement.h"
#include "editor/cartouches/TFsaisieRencontre.h"
#include "editor/controles/TRadioGroup.h"
#include "platform/Horloge.h"
#include "support/ConfigurationDeTest.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// The preset match days of the configuration in the match block: the menu, what a picked day puts
// in the block, and the validation window that writes the teams, the referee and the presentation.
class TestJourneesConfigurees : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;
    int m_idFeuille = 0;

    // A day whose values can be told apart; the caller changes what it tests.
    static void ajouterJournee(int id, int idTable, int numero) {
        Table& t = *data().CDScfgJournee;
        t.ajouter();
        t.fixer("IDJOURNEE", id);
        t.fixer("IDTABLE", idTable);
        t.fixer("NUMEROJOURNEE", numero);
        t.fixer("LIEURENCONTRE", "HALLE");
        t.fixer("LIGUERENCONTRE", "BRETAGNE");
        t.fixer("DIVISIONRENCONTRE", "R2");
        t.fixer("POULERENCONTRE", "A");
        t.fixer("PHASE", "1");
        t.fixer("COMPTAGE", 2);
        t.fixer("MANCHESGAGNANTES", 2);
        t.fixer("TITREGENERAL", "Championnat par Equipes");
        t.fixer("NIVEAURENCONTRE", "-1");
        t.fixer("GENRERENCONTRE", "2");
        t.fixer("COLONNECARTONS", 1);
        t.fixer("AVECSETS", -1);
        t.fixer("DATERENCONTRE", "12/10/2024");
        t.fixer("HEURERENCONTRE", "20H30");
        t.fixer("NUMEROCLUBLOCAL", "07350001");
        t.fixer("NOMCLUBLOCAL", "RENNES TT");
        t.fixer("NUMEROEQUIPELOCAL", 3);
        t.fixer("NUMEROCLUBVISITEUR", "07290002");
        t.fixer("NOMCLUBVISITEUR", "BREST TT");
        t.fixer("NUMEROEQUIPEVISITEUR", 1);
        t.fixer("NOMJA", "MARTIN");
        t.fixer("PRENOMJA", "Paul");
        t.fixer("VILLEJA", "3 rue des Lilas");
        t.fixer("CODEPOSTALJA", "35000 RENNES");
        t.fixer("NUMEROCLUBJA", "07350001");
        t.poster();
    }

    // What the match block shows: every field's text and every group's choice.
    static QStringList etatBloc(const TFsaisieRencontre& f) {
        QStringList etat;
        for (const QLineEdit* e : f.findChildren<QLineEdit*>())
            if (e->window() == &f)
                etat << e->objectName() + "=" + e->text() + (e->isEnabled() ? "" : " (grisé)");
        for (const TRadioGroup* g : f.findChildren<TRadioGroup*>())
            if (g->window() == &f)
                etat << g->objectName() + "=" + QString::number(g->ItemIndex());
        return etat;
    }

private Q_SLOTS:
    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        creerTablesClasseur();
        creerTablesConfiguration();
        cheminClasseur = m_dossier->chemin(QStringLiteral("classeur.ren"));
        m_idFeuille = creerFeuilleDeTest(4010);
        // The home club's players are already in the workbook.
        Table& inscrits = *data().CDSinscrits;
        inscrits.ajouter();
        inscrits.fixer("IDLICENCIE", 1);
        inscrits.fixer("NOM", "DUPONT");
        inscrits.fixer("NUMEROCLUB", "07350001");
        inscrits.fixer("NOMCLUB", "RENNES TT");
        inscrits.fixer("MAJ", "01/09/2024 10:00:00");
        inscrits.poster();
        listeBasesClubs();
    }
    void cleanup() {
        cheminClasseur.clear();
        viderConfiguration();
        m_dossier.reset();
    }

    void menuVide() {
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        QVERIFY(f.PopupMenuSelCFG->actions().isEmpty());
        data().CDScfgTableGenerale->definir({});
        data().CDScfgJournee->definir({});
        f.construireMenuJournees();
        QVERIFY(f.PopupMenuSelCFG->actions().isEmpty());
    }

    // One item per set of days in name order (team types left out), one sub-item per day.
    void menu() {
        ajouterEntree(1, 1, QStringLiteral("Zone Ouest"));
        ajouterEntree(2, 2, QStringLiteral("Equipe type"));
        ajouterEntree(3, 1, QStringLiteral("Automne"));
        ajouterJournee(10, 1, 1);
        ajouterJournee(11, 3, 4);
        ajouterJournee(12, 3, 5);
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        const QList<QAction*> items = f.PopupMenuSelCFG->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Automne"));
        QCOMPARE(items[0]->menu()->objectName(), QStringLiteral("fichierJournee_0"));
        QCOMPARE(items[1]->text(), QStringLiteral("Zone Ouest"));
        const QList<QAction*> jours = items[0]->menu()->actions();
        QCOMPARE(jours.size(), 2);
        QCOMPARE(jours[0]->text(), QStringLiteral("journée n° 4"));
        QCOMPARE(jours[1]->data().toInt(), 12);
        // The tables are left without filter for their other readers.
        QCOMPARE(data().CDScfgJournee->nombreLignes(), 3);
    }

    // A picked day fills the block (phase 1 is the second phase, level -1 none) and the
    // validation window writes the sheet's referee and presentation and the two teams; a club
    // already registered is not imported, a club without base is listed.
    void choixJournee() {
        ajouterEntree(3, 1, QStringLiteral("Automne"));
        ajouterJournee(11, 3, 4);
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        f.RadioGroupNiveau->setItemIndex(0);
        DialoguesScriptes script;
        script.attendreModal([](QDialog* fenetre) {
            auto* v = qobject_cast<TFconfigurationComplement*>(fenetre);
            v->show();
            [&] {
                QCOMPARE(v->nomEquipeLocale->text(), QStringLiteral("RENNES TT"));
                QCOMPARE(v->numeroEquipeLocale->text(), QStringLiteral("3"));
                QCOMPARE(v->champAdresseJA->text(), QStringLiteral("3 rue des Lilas"));
                QCOMPARE(v->champVilleJA->text(), QStringLiteral("35000 RENNES"));
                QCOMPARE(v->RGcolonneCartons->ItemIndex(), 1);
                QCOMPARE(v->RGpointsSets->ItemIndex(), 0);
            }();
            v->numeroEquipeVisiteuse->setText(QStringLiteral("0"));
            v->BTNsauvegarderRencontre->click();
            v->numeroEquipeVisiteuse->setText(QStringLiteral("X2"));
            v->BTNsauvegarderRencontre->click();
            v->numeroEquipeVisiteuse->setText(QStringLiteral("2"));
            v->BTNsauvegarderRencontre->click();
            return v->result();
        });
        script.attendreMessage(
            QStringLiteral("Le n° de l'équipe visiteuse ne peut pas être inférieur à 1.\r"));
        script.attendreMessage(QStringLiteral("Le n° de l'équipe visiteuse doit être un nombre.\r"));
        script.attendreMessage(messageBasesManquantes({QStringLiteral("07290002")}));
        f.PopupMenuSelCFG->actions()[0]->menu()->actions()[0]->trigger();

        QCOMPARE(feuilleCourante.PHASE, QStringLiteral("2"));
        QCOMPARE(feuilleCourante.NIVEAURENCONTRE, QString());
        QCOMPARE(f.RadioGroupNiveau->ItemIndex(), -1);
        QCOMPARE(feuilleCourante.GENRERENCONTRE, QStringLiteral("Mixte"));
        QCOMPARE(feuilleCourante.MANCHESGAGNANTES, 3);
        QCOMPARE(feuilleCourante.NUMEROJOURNEE, QStringLiteral("4"));
        QCOMPARE(f.champLieuRencontre->text(), QStringLiteral("HALLE"));
        QCOMPARE(f.champHeure->text(), QStringLiteral("20"));
        // "autre cas" without match points: 0, which the save refuses.
        QCOMPARE(f.RGcomptage->ItemIndex(), 2);
        QCOMPARE(f.champPointsRencontre->text(), QStringLiteral("0"));
        QCOMPARE(feuilleCourante.PRESENTATION, 1);
        QCOMPARE(feuilleCourante.LETTRECLUBRECEVANT, QStringLiteral("A"));
        QCOMPARE(feuilleCourante.CODEPOSTALJA, QStringLiteral("35000 RENNES"));

        const typeEquipe locale = lireEquipe(m_idFeuille * 100);
        const typeEquipe visiteuse = lireEquipe(m_idFeuille * 100 + 1);
        QCOMPARE(locale.NOMCLUB, QStringLiteral("RENNES TT"));
        QCOMPARE(locale.NUMEROEQUIPE, 3);
        QCOMPARE(visiteuse.LETTRE, QStringLiteral("X"));
        QCOMPARE(visiteuse.NUMEROEQUIPE, 2);
        Table& feuilles = *data().CDSfeuilles;
        QVERIFY(chercher(feuilles, "IDFEUILLE", m_idFeuille));
        QCOMPARE(feuilles.texte("NOMJA"), QStringLiteral("MARTIN"));
        QCOMPARE(feuilles.entier("PRESENTATION"), 1);
        // The block itself waits for the match block's save.
        QCOMPARE(feuilles.texte("LIEURENCONTRE"), QString());
    }

    // Team number 0 for the home side is refused and writes nothing; abandoning the validation
    // then puts back the block as it was before the day was picked, typed fields and choices
    // included, and the current sheet as it was.
    void validationAbandonnee() {
        ajouterEntree(3, 1, QStringLiteral("Automne"));
        ajouterJournee(11, 3, 4);
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        f.champLieuRencontre->setText(QStringLiteral("GYMNASE"));
        f.champPhase->setText(QStringLiteral("1"));
        f.RadioGroupNiveau->setItemIndex(1);
        f.RGcomptage->setItemIndex(0);
        f.RGcomptageClick();
        const QStringList bloc = etatBloc(f);
        const typeFeuille feuille = feuilleCourante;
        const QList<typeEquipe> equipes{lireEquipe(m_idFeuille * 100), lireEquipe(m_idFeuille * 100 + 1)};
        DialoguesScriptes script;
        script.attendreModal([](QDialog* fenetre) {
            auto* v = qobject_cast<TFconfigurationComplement*>(fenetre);
            v->show();
            v->numeroEquipeLocale->setText(QStringLiteral("0"));
            v->BTNsauvegarderRencontre->click();
            v->BTNabandonRencontre->click();
            return v->result();
        });
        script.attendreMessage(QStringLiteral("Le n° de l'équipe locale ne peut pas être inférieur à 1.\r"));
        f.choisirJourneeConfiguree(11);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(etatBloc(f), bloc);
        QVERIFY(feuilleCourante == feuille);
        QCOMPARE((QList<typeEquipe>{lireEquipe(m_idFeuille * 100), lireEquipe(m_idFeuille * 100 + 1)}),
                 equipes);
        Table& feuilles = *data().CDSfeuilles;
        QVERIFY(chercher(feuilles, "IDFEUILLE", m_idFeuille));
        QCOMPARE(feuilles.texte("NOMJA"), QString());
        // Nothing happens for a day that is gone.
        f.choisirJourneeConfiguree(99);
    }

    // A set of days saved without team numbers: the validation proposes team 1 on both sides and
    // takes it without a warning.
    void journeeSansNumerosEquipes() {
        QVERIFY(QDir().mkpath(m_dossier->chemin(QStringLiteral("VORENini"))));
        JourneesConfiguration cfg;
        cfg.preparerConfiguration();
        cfg.journeesCFG[0].NOMCLUBLOCAL = QStringLiteral("RENNES TT");
        cfg.journeesCFG[0].NOMCLUBVISITEUR = QStringLiteral("BREST TT");
        QVERIFY(cfg.enregistrer(QStringLiteral("Sans numéros")));
        FenetresDeTest e;
        TFsaisieRencontre& f = e.fenetres.saisieRencontre();
        f.show();
        DialoguesScriptes script;
        script.attendreModal([](QDialog* fenetre) {
            auto* v = qobject_cast<TFconfigurationComplement*>(fenetre);
            v->show();
            [&] {
                QCOMPARE(v->numeroEquipeLocale->text(), QStringLiteral("1"));
                QCOMPARE(v->numeroEquipeVisiteuse->text(), QStringLiteral("1"));
            }();
            v->BTNsauvegarderRencontre->click();
            return v->result();
        });
        f.PopupMenuSelCFG->actions()[0]->menu()->actions()[0]->trigger();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireEquipe(m_idFeuille * 100).NOMCLUB, QStringLiteral("RENNES TT"));
        QCOMPARE(lireEquipe(m_idFeuille * 100).NUMEROEQUIPE, 1);
        QCOMPARE(lireEquipe(m_idFeuille * 100 + 1).NUMEROEQUIPE, 1);
    }
};

QTEST_MAIN(TestJourneesConfigurees)
#include "tst_journeesconfigurees.moc"
