// Every question whose Yes erases, overwrites, destroys or blocks, reached through its command as the
// user reaches it: Enter and Escape answer No, so the box asked must be the one whose default is No.

#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "SignatureDeTest.h"
#include "config/Configuration.h"
#include "config/fenetres/TFcfgMaintenanceJournees.h"
#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "data/Tdata.h"
#include "editor/compositions/TFconfigurationEquipe.h"
#include "editor/configuration/TFconfiguration.h"
#include "editor/configuration/TFconfigurationJA.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/saisie/SaisieScores.h"
#include "editor/verso/TFgestionArbitres.h"
#include "exchange/fenetres/TFbases.h"
#include "exchange/fenetres/TFcadreBaseLicencies.h"
#include "platform/Reseau.h"
#include "sheets/ConvDisplay.h"
#include "support/ConfigurationDeTest.h"
#include "support/LicenciesDeTest.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

// One run: the main window with a workbook of one standard sheet open, the script of the prompts,
// and the question the row checks once it is asked.
struct Essai {
    PrincipaleDeTest& principale;
    DialoguesScriptes& script;
    int id;
    QString question;

    TFprincipale& p() { return principale.fenetre(); }
    FenetresEditeur& fenetres() { return p().fenetres(); }
    QString chemin(const QString& relatif) const { return principale.chemin(relatif); }
    // A private command of the main window, as its menu item or button runs it.
    void commande(const char* nom) { QVERIFY(QMetaObject::invokeMethod(&p(), nom)); }
    // The question checked, answered No as Enter or Escape would.
    void poser(const QString& texte) {
        question = texte;
        script.attendreMessage(texte, Reponse::Non);
    }
    // The configuration as it stands in memory, written: its windows read the file as they open.
    void ecrireConfiguration() {
        QDir().mkpath(chemin("VORENini"));
        QVERIFY(enregistrerConfiguration());
    }
    void entreeConfiguration(int id, int type, const QString& descriptif) {
        ajouterEntree(id, type, descriptif);
        ecrireConfiguration();
    }
    // The workbook open here, copied there.
    void copierClasseur(const QString& relatif) {
        QDir().mkpath(QFileInfo(chemin(relatif)).path());
        QVERIFY(QFile::copy(cheminClasseur, chemin(relatif)));
    }
};

const QString k_ecraserSignature = QStringLiteral("Une signature existe déjà, voulez-vous l'écraser?");
const QString k_tablette = QStringLiteral(
    "Cette fonction nécessite l'utilisation d'une tablette graphique à stylet\rVoulez-vous continuer?");
const QString k_remplacer = QStringLiteral(
    "Les valeurs actuelles seront remplacées par celles du fichier sélectionné\rConfirmez-vous?");
const QString k_copierConfiguration =
    QStringLiteral("Le classeur a été copié, faut-il copier également le fichier de configuration?");
const QString k_cleUSB = QStringLiteral("Sélectionnez la clé USB");

// The first prompts of a load from the USB drive "cle", up to the destination folder.
void depuisLaCle(Essai& e, const QString& destination) {
    e.script.attendreMessage(k_cleUSB);
    e.script.attendreDossier(e.chemin("cle"));
    e.script.attendreMessage(QStringLiteral("Sélectionnez le classeur à transférer"));
    e.script.attendreOuvrirFichier(e.chemin("cle/essai.ren"));
    e.script.attendreMessage(QStringLiteral("Sélectionnez le dossier vers lequel le classeur sera recopié."));
    e.script.attendreDossier(e.chemin(destination));
}

// The configuration's set of match days "Phase", loaded in its window (the replacement answered Yes).
TFconfiguration& journeesChargees(Essai& e) {
    e.entreeConfiguration(1, 1, QStringLiteral("Phase"));
    TFconfiguration& f = e.fenetres().configuration();
    f.show();
    e.script.attendreMessage(k_remplacer, Reponse::Oui);
    enfant<QAction>(f, "fichierJournee_0")->trigger();
    return f;
}

TFconfigurationEquipe& equipeTypeChargee(Essai& e) {
    e.entreeConfiguration(1, 2, QStringLiteral("Equipe 1"));
    TFconfigurationEquipe& f = e.fenetres().configurationEquipe();
    f.show();
    e.script.attendreMessage(k_remplacer, Reponse::Oui);
    enfant<QAction>(f, "fichierEquipe_0")->trigger();
    return f;
}

// The referee DURAND of the address book chosen in its window.
TFconfigurationJA& jugeArbitreChoisi(Essai& e) {
    Table& t = *data().CDScfgJA;
    t.ajouter();
    t.fixer("IDJA", 1);
    t.fixer("NOMJA", "DURAND");
    t.fixer("PRENOMJA", "Marc");
    t.fixer("NUMEROLICENCEJA", "4911111");
    t.poster();
    e.ecrireConfiguration();
    TFconfigurationJA& f = e.fenetres().configurationJA();
    f.show();
    // Without it, no question comes and the row fails.
    if (QAction* choix = f.PopupMenuSelJA->actions().value(0))
        choix->trigger();
    return f;
}

// The licence-base manager over a base of club 08950012 on disk and the workbook's players of club
// 08950013, updated in the previous half-year.
void gererBases(Essai& e, const std::function<void(TFbases&)>& travail) {
    QDir().mkpath(dossierBasesClubs());
    QVERIFY(ecrireBaseLicencie(cheminFichierBaseClub("TT ESSAI"), "08950012", "9512345", "DUPONT", "Jean",
                               "TT ESSAI", "01/03/2025 10:00:00"));
    inscrireLicencie(900, "08950013", "9520001", "GARDE", "Luc", "TT DEUX", "10/11/2023 10:00:00");
    listeBasesClubs();
    fixerSondeReseau([] { return true; });
    TFbases fenetre(e.fenetres().constructionBase());
    fenetre.show();
    travail(fenetre);
    fixerSondeReseau({});
}

struct Question {
    std::function<void(Essai&)> faire;
    // Added to the sheet before the workbook is written and opened.
    std::function<void(int id)> preparer = {};
};

const std::map<QString, Question>& questions() {
    static const std::map<QString, Question> toutes = {
        {"sheet destroyed", {[](Essai& e) {
             e.poser("Confirmez-vous la destruction de cette feuille ?\rAttention, ceci est irréversible.");
             e.commande("Dtruirelafeuille1Click");
         }}},
        {"last game erased",
         {[](Essai& e) {
              e.poser("Confirmez-vous vouloir effacer le dernier score enregistré ?\r");
              enfant<SaisieScores>(e.p(), "saisieScores")->BTNeffacerPartieClick();
          },
          [](int id) { jouerPartie(id, 1); }}},
        {"signature overwritten",
         {[](Essai& e) {
              e.poser(k_ecraserSignature);
              e.commande("CapitaineA1Click");
          },
          [](int id) { ecrireSignature(idSignatureFeuille(id, 2), "BM"); }}},
        {"signature erased by a blank pad",
         {[](Essai& e) {
              e.script.attendreMessage(k_ecraserSignature, Reponse::Oui);
              e.script.attendreMessage(k_tablette, Reponse::Oui);
              e.script.attendreModal(signerAuPad(2, {}));
              e.poser("Voulez-vous effacer la signature existante ?");
              e.commande("CapitaineA1Click");
          },
          [](int id) { ecrireSignature(idSignatureFeuille(id, 2), "BM"); }}},
        {"unlock destroys the signatures",
         {[](Essai& e) {
              e.poser("Les deux capitaines ont signé la feuille\rla feuille est verrouillée\r\r"
                      "Si vous déverrouillez la feuille, toutes les signatures seront détruites.\r\r"
                      "Confirmez-vous le déverrouillage de la feuille?\r");
              e.commande("BTNverrouClick");
          },
          [](int id) {
              ecrireSignature(idSignatureFeuille(id, 1), "BM");
              feuilleCourante.VERROU = 1;
              enregistrerFeuille(id);
          }}},
        {"block without signatures", {[](Essai& e) {
             e.poser(signaturesManquantes() + "\r\rVoulez-vous continuer quand même ?\r");
             e.commande("Bloquerlafeuille1Click");
         }}},
        {"block", {[](Essai& e) {
             e.script.attendreMessage(signaturesManquantes() + "\r\rVoulez-vous continuer quand même ?\r",
                                      Reponse::Oui);
             e.poser("Si vous bloquez la feuille plus aucune modification ne sera possible\r"
                     "Voulez-vous continuer?\r");
             e.commande("Bloquerlafeuille1Click");
         }}},
        {"export without signatures", {[](Essai& e) {
             e.poser(signaturesManquantes() + "Voulez-vous quand même continuer?\r");
             declencher(e.p(), "ExporterlafeuilleactiveauformatclasseurVOREN1");
         }}},
        {"export blocks the sheet", {[](Essai& e) {
             e.script.attendreMessage(signaturesManquantes() + "Voulez-vous quand même continuer?\r",
                                      Reponse::Oui);
             e.poser("L'exportation de la feuille pour remonter les résultats va bloquer celle-ci,\r"
                     "plus aucune modification ne sera possible\rVoulez-vous continuer?\r");
             declencher(e.p(), "ExporterlafeuilleactiveauformatclasseurVOREN1");
         }}},
        {"workbook sent over the key's", {[](Essai& e) {
             e.copierClasseur("cle/essai.ren");
             e.script.attendreMessage(k_cleUSB);
             e.script.attendreDossier(e.chemin("cle"));
             e.poser("Le classeur existe déjà\rVoulez-vous l'écraser?");
             declencher(e.p(), "envoyerleclasseurverslaclUSB1");
         }}},
        {"configuration sent over the key's", {[](Essai& e) {
             QDir().mkpath(e.chemin("cle"));
             QFile autre(e.chemin("cle/") + QFileInfo(cheminFichierConfiguration()).fileName());
             QVERIFY(autre.open(QIODevice::WriteOnly));
             autre.close();
             e.script.attendreMessage(k_cleUSB);
             e.script.attendreDossier(e.chemin("cle"));
             e.script.attendreMessage(k_copierConfiguration, Reponse::Oui);
             e.poser("Le fichier de configuration existe déjà, voulez-vous l'écraser?");
             declencher(e.p(), "envoyerleclasseurverslaclUSB1");
         }}},
        {"workbook loaded from the key over one here", {[](Essai& e) {
             e.copierClasseur("cle/essai.ren");
             e.copierClasseur("arrivee/essai.ren");
             depuisLaCle(e, "arrivee");
             // No is the user's choice, not a failed copy: nothing more is said.
             e.poser("Ce classeur existe déjà, voulez-vous l'écraser?");
             declencher(e.p(), "chargerleclasseurdepuislaclUSB1");
         }}},
        {"configuration loaded from the key", {[](Essai& e) {
             e.copierClasseur("cle/essai.ren");
             QDir().mkpath(e.chemin("arrivee"));
             depuisLaCle(e, "arrivee");
             e.poser("Le classeur a été copié, faut-il copier également le fichier de configuration qui "
                     "écrasera votre fichier actuel?");
             e.script.attendreMessage(QStringLiteral("Le classeur a été copié, voulez-vous l'ouvrir?"),
                                      Reponse::Non);
             declencher(e.p(), "chargerleclasseurdepuislaclUSB1");
         }}},
        {"match day erased", {[](Essai& e) {
             TFconfiguration& f = e.fenetres().configuration();
             f.show();
             e.poser("Confirmez-vous vouloir effacer les données de la journée 1\rConfirmez-vous?");
             f.BTNgomme->click();
         }}},
        {"match days replaced", {[](Essai& e) {
             e.entreeConfiguration(1, 1, QStringLiteral("Phase"));
             TFconfiguration& f = e.fenetres().configuration();
             f.show();
             e.poser(k_remplacer);
             enfant<QAction>(f, "fichierJournee_0")->trigger();
         }}},
        {"match days destroyed", {[](Essai& e) {
             TFconfiguration& f = journeesChargees(e);
             e.poser("Confirmez-vous vouloir détruire ce fichier de configuration (les 7 journées)\r"
                     "Ceci est irréversible");
             f.BTNcorbeille->click();
         }}},
        {"team type replaced", {[](Essai& e) {
             e.entreeConfiguration(1, 2, QStringLiteral("Equipe 1"));
             TFconfigurationEquipe& f = e.fenetres().configurationEquipe();
             f.show();
             e.poser(k_remplacer);
             enfant<QAction>(f, "fichierEquipe_0")->trigger();
         }}},
        {"team type destroyed", {[](Essai& e) {
             TFconfigurationEquipe& f = equipeTypeChargee(e);
             e.poser("Confirmez-vous vouloir détruire ce fichier de configuration \rCeci est irréversible");
             f.BTNdetruire->click();
         }}},
        {"referee's card overwritten", {[](Essai& e) {
             TFconfigurationJA& f = jugeArbitreChoisi(e);
             e.poser("Ce licencié existe déjà.\rVoulez-vous écraser sa fiche?.");
             f.BTNsauvegarde->click();
         }}},
        {"referee's card destroyed", {[](Essai& e) {
             TFconfigurationJA& f = jugeArbitreChoisi(e);
             e.poser("Confirmez-vous vouloir détruire la fiche courante \rCeci est irréversible");
             f.BTNdetruire->click();
         }}},
        {"umpire erased",
         {[](Essai& e) {
              TFgestionArbitres& f = e.fenetres().gestionArbitres();
              f.FormShow();
              int ligne = -1;
              for (int r = 1; r < f.grilleARBautres->rowCount(); ++r)
                  if (f.grilleARBautres->item(r, 1) && f.grilleARBautres->item(r, 1)->text() == "SECOND")
                      ligne = r;
              QVERIFY(ligne > 0);
              e.poser("Confirmez-vous vouloir effacer l'arbitre \rSECOND  Deux");
              f.grilleARBautresMouseDown(ligne, 0);
          },
          [](int id) {
              ecrireArbitre({0, "SECOND", "Deux", "", 0, {}}, idArbitre(id, 4));
          }}},
        {"configuration entry destroyed", {[](Essai& e) {
             e.entreeConfiguration(3, 1, QStringLiteral("Phase 1"));
             TFcfgMaintenanceJournees f;
             f.show();
             QVERIFY(!f.cadres().empty());
             e.poser("Confirmez-vous vouloir détruire l'entrée : Phase 1");
             f.cadres()[0]->BTNdetruire->click();
         }}},
        {"licence bases destroyed", {[](Essai& e) {
             gererBases(e, [&e](TFbases& f) {
                 // The base on disk; the workbook's has no tick box.
                 for (TFcadreBaseLicencies* ligne : f.lignes())
                     ligne->cac->setChecked(ligne->nomClub->text() == QLatin1String("TT ESSAI"));
                 e.poser("Confirmez-vous la destruction des bases sélectionnées ?");
                 f.BTNdetruire->click();
             });
         }}},
        {"workbook base of another half-year updated", {[](Essai& e) {
             gererBases(e, [&e](TFbases& f) {
                 e.poser("la base TT DEUXincluse dans le classeur n'est pas de cette phase.\r"
                         "Attention : vous risquez de modifier le nombre de points des joueurs.\r"
                         "Confirmez-vous la mise à jour de cette base?");
                 e.script.attendreMessage(QStringLiteral("Terminé"));
                 f.BTNmajBasesClasseur->click();
             });
         }}},
    };
    return toutes;
}

} // namespace

class TestQuestionsDefautNon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { fixerResolutionEcran(96, 96); }

    void enterAndEscapeAnswerNo_data() {
        QTest::addColumn<QString>("question");
        for (const auto& [nom, question] : questions())
            QTest::newRow(qPrintable(nom)) << nom;
    }
    void enterAndEscapeAnswerNo() {
        QFETCH(QString, question);
        const Question& q = questions().at(question);
        PrincipaleDeTest principale;
        viderClasseur();
        const int id = creerFeuilleDeTest(305);
        if (q.preparer)
            q.preparer(id);
        ajouterOnglet(id, 0, QStringLiteral("Essai"));
        principale.enregistrerEtOuvrir();

        DialoguesScriptes script;
        Essai essai{principale, script, id, {}};
        q.faire(essai);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const qsizetype posee = script.messagesVus().indexOf(essai.question);
        QVERIFY2(posee >= 0, qPrintable(essai.question));
        QCOMPARE(script.boutonsVus().at(posee), Boutons::OuiNonDefautNon);
    }
};

QTEST_MAIN(TestQuestionsDefautNon)
#include "tst_questionsdefautnon.moc"
