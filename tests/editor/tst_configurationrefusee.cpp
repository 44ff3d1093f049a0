// A configuration file refused as damaged at start-up holds what the user kept: every configuration
// window and command opened, used and closed leaves it byte for byte; the question asked before a
// write, answered Yes, keeps a copy of it beside it and starts again from an empty configuration.

#include "config/Configuration.h"
#include "config/fenetres/TFcfgMaintenanceJournees.h"
#include "config/fenetres/TFrecapitulation.h"
#include "config/fenetres/TFrecapitulationReglages.h"
#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Tdata.h"
#include "editor/compositions/TFconfigurationEquipe.h"
#include "editor/compositions/TcadreJoueur.h"
#include "editor/configuration/TFconfiguration.h"
#include "editor/configuration/TFconfigurationArbitres.h"
#include "editor/configuration/TFconfigurationJA.h"
#include "editor/principale/TFprincipale.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/FenetreAttendue.h"
#include "support/LicenciesDeTest.h"
#include "support/LireFichier.h"
#include "support/RecherchesScriptees.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

const QString k_continuer = QStringLiteral(
    "Pour la configuration, le logiciel utilise les bases de licenciés situées dans le dossier "
    "VORENbaseClubs.\rIl n'est pas nécessaire d'avoir un classeur ouvert.\r\rVous devez avoir  :\r");
const QString k_questionJournees =
    k_continuer + QStringLiteral("  …  les bases de tous les clubs entrant dans la composition du calendrier "
                                 "de la phase.\r  …  la base du club du JA (utilisation JA)\r\r"
                                 "Voulez-vous continuer ?\r");
const QString k_questionEquipe =
    k_continuer + QStringLiteral("  …  la base de votre club pour configurer l'équipe type (utilisation "
                                 "Club)\rVoulez-vous continuer ?\r");
const QString k_sauvegarde = QStringLiteral("Voulez-vous effectuer une sauvegarde de cette configuration ?");

bool ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

QString messageEndommage(const QString& chemin) {
    return QStringLiteral("Le fichier de configuration\r%1\rest endommagé ou illisible : il n'est pas chargé "
                          "et n'est pas modifié.\rAbandon")
        .arg(chemin);
}

QString questionRepartir(const QString& chemin, const QString& copie) {
    return QStringLiteral("Le fichier de configuration\r%1\rest endommagé ou illisible : il n'a pas été "
                          "chargé.\rVoulez-vous repartir d'une configuration vide ?\rLe fichier endommagé "
                          "sera conservé tel quel sous le nom\r%2\rNon : rien n'est enregistré.")
        .arg(chemin, copie);
}

// The referee address book: one referee saved, then the window closed.
std::function<int(QDialog*)> arbitreEnregistre() {
    return fenetreMenee<TFconfigurationJA>("Configuration Juge Arbitre", [](TFconfigurationJA& f) {
        f.champJAnom->setText("LEROY");
        f.champJAprenom->setText("Marie");
        f.champJAnumerolicence->setText("555");
        f.BTNsauvegarde->click();
        f.BTNfermer->click();
    });
}

int lignes(Table* t) {
    t->effacerFiltre();
    return t->nombreLignes();
}

} // namespace

class TestConfigurationRefusee : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;
    std::unique_ptr<TFprincipale> m_fenetre;
    QString m_config;
    QString m_autre; // a sound configuration file of one umpire, to merge
    QByteArray m_endommage;

    QString copie(const QString& nom) const { return m_dossier->chemin("VORENini/" + nom); }

    // The program started over a configuration file cut short: the start-up says it.
    void demarrer() {
        DialoguesScriptes script;
        script.attendreMessage(messageEndommage(m_config));
        m_fenetre = std::make_unique<TFprincipale>(QStringList{"voren"});
        m_fenetre->show();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void commande(const char* nom) { m_fenetre->findChild<QAction*>(nom)->trigger(); }

private Q_SLOTS:
    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QVERIFY(QDir().mkpath(m_dossier->chemin("VORENini")));
        creerTablesConfiguration();
        Table& arbitres = *data().CDScfgArbitres;
        arbitres.ajouter();
        arbitres.fixer("IDARBITRES", 1);
        arbitres.fixer("NOM", "DURAND");
        arbitres.fixer("PRENOM", "marc");
        arbitres.poster();
        m_config = cheminFichierConfiguration();
        QVERIFY(enregistrerConfiguration());
        const QByteArray sain = lireFichier(m_config);
        m_autre = m_dossier->chemin("autre.vcfg");
        QVERIFY(ecrire(m_autre, sain));
        m_endommage = sain.left(sain.size() - 10);
        QVERIFY(ecrire(m_config, m_endommage));
        creerTablesConfiguration();
        cheminClasseur.clear();
    }

    void cleanup() {
        m_fenetre.reset();
        m_dossier.reset();
        cheminClasseur.clear();
    }

    // Each window and command that reads or writes the configuration, used with a change where it
    // takes one, answered No where it asks: the file stays as it is and no copy is made.
    void rienNEstEcrit() {
        demarrer();
        viderClasseur();
        inscrireLicencie(1, "01750001", "111", "MARTIN", "anne", "Club 01750001", "02/02/2026 10:00:00");
        listeBasesClubs();
        const QString repartir = questionRepartir(m_config, copie("VorenConfig endommagé.vcfg"));
        DialoguesScriptes script;

        // The umpire list reads the file as it opens; closed unchanged it has nothing to ask.
        script.attendreModal(fenetreMenee<TFconfigurationArbitres>(
            "Configuration : Arbitres", [](TFconfigurationArbitres& f) { f.BTNfermer->click(); }));
        script.attendreMessage(messageEndommage(m_config));
        commande("arbitres1");
        QCOMPARE(lireFichier(m_config), m_endommage);

        script.attendreModal(
            fenetreMenee<TFconfigurationArbitres>("Configuration : Arbitres", [](TFconfigurationArbitres& f) {
                f.Enom->setText("PETIT");
                f.Eprenom->setText("luc");
                f.BTNJAenregistrer->click();
                f.BTNfermer->click();
            }));
        script.attendreMessage(messageEndommage(m_config));
        script.attendreMessage(repartir, Reponse::Non);
        commande("arbitres1");
        QCOMPARE(lireFichier(m_config), m_endommage);

        // The match days: the save asked at the close refused, the window stays open; closed
        // without saving.
        script.attendreMessage(k_questionJournees, Reponse::Oui);
        script.attendreModal(
            fenetreMenee<TFconfiguration>("  Les fichiers de configuration ", [](TFconfiguration& f) {
                f.champLieuRencontre->setText("HALLE");
                f.BTNfermer->click();
                [&] { QVERIFY(f.isVisible()); }();
                f.BTNfermer->click();
            }));
        script.attendreMessage(messageEndommage(m_config));
        script.attendreMessage(k_sauvegarde, Reponse::Oui);
        script.attendreSaisie(QString("Phase 1"));
        script.attendreMessage(repartir, Reponse::Non);
        script.attendreMessage(k_sauvegarde, Reponse::Non);
        commande("rencontreparjourne1");
        QCOMPARE(lireFichier(m_config), m_endommage);

        // A team type of a club and its captain.
        script.attendreMessage(k_questionEquipe, Reponse::Oui);
        script.attendreModal(fenetreMenee<TFconfigurationEquipe>(
            "  Configuration Equipe type", [&script](TFconfigurationEquipe& f) {
                f.BTNclubLocal->click();
                QTest::mouseClick(f.cadreCapitaine->BTNlancerRechercheVexoJA, Qt::LeftButton);
                f.BTNsauvegarde->click();
                f.BTNfermer->click();
            }));
        script.attendreMessage(messageEndommage(m_config));
        script.attendreModal(clubChoisi("01750001"));
        script.attendreModal(licenceChoisieDans("TFsaisieVexo", "01750001", "111"));
        script.attendreSaisie(QString("Equipe 1"));
        script.attendreMessage(repartir, Reponse::Non);
        commande("quipetype1");
        QCOMPARE(lireFichier(m_config), m_endommage);

        // A referee saved in the address book.
        script.attendreModal(arbitreEnregistre());
        script.attendreMessage(messageEndommage(m_config));
        script.attendreMessage(repartir, Reponse::Non);
        commande("JugeArbitre2");
        QCOMPARE(lireFichier(m_config), m_endommage);

        // The maintenance window: a tab change has nothing to write; a merge asks.
        script.attendreModal(fenetreMenee<TFcfgMaintenanceJournees>(
            "Maintenance du fichier de configuration - Journées", [this](TFcfgMaintenanceJournees& f) {
                f.classeur->setCurrentIndex(2);
                [&] { QVERIFY(f.cadres().empty()); }();
                f.BTNfusion->click();
                [&] { QVERIFY(f.cadres().empty()); }();
                f.BTNfermer->click();
            }));
        script.attendreMessage(messageEndommage(m_config));
        script.attendreOuvrirFichier(m_autre);
        script.attendreMessage(repartir, Reponse::Non);
        commande("Maintenancedufichierdeconfiguration1");
        QCOMPARE(lireFichier(m_config), m_endommage);

        // The administrator's viewer of the configuration tables shows nothing and writes nothing.
        script.attendreModal(fenetreAttendue("TFidentificationAdmin", " Identification Administration "));
        script.attendreModal(
            fenetreAttendue("TFverificationCFG", "Vérification Configuration", [](QDialog* d) {
                d->show();
                return 0;
            }));
        script.attendreMessage(messageEndommage(m_config));
        QTest::keyClick(m_fenetre->windowHandle(), Qt::Key_F11, Qt::ControlModifier);
        QCOMPARE(lireFichier(m_config), m_endommage);

        // The scoreboard's settings, which read the file as they open, saved.
        TFrecapitulation recapitulation;
        TFrecapitulationReglages reglages(recapitulation);
        script.attendreMessage(messageEndommage(m_config));
        reglages.show();
        script.attendreMessage(repartir, Reponse::Non);
        QTest::mouseClick(reglages.BTNsauver, Qt::LeftButton);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(m_config), m_endommage);
        QVERIFY(!QFileInfo::exists(copie("VorenConfig endommagé.vcfg")));

        // Closing the program writes no configuration either.
        m_fenetre.reset();
        QCOMPARE(lireFichier(m_config), m_endommage);
    }

    // Yes: the damaged file copied byte for byte beside it, under a name no other file has; the
    // new file holds the empty configuration and the change; later writes ask nothing.
    void repartirDUneConfigurationVide() {
        const QString ancienneCopie = copie("VorenConfig endommagé.vcfg");
        QVERIFY(ecrire(ancienneCopie, "plus ancien"));
        demarrer();
        DialoguesScriptes script;
        script.attendreModal(arbitreEnregistre());
        script.attendreMessage(messageEndommage(m_config));
        script.attendreMessage(questionRepartir(m_config, copie("VorenConfig endommagé 2.vcfg")),
                               Reponse::Oui);
        commande("JugeArbitre2");
        QCOMPARE(lireFichier(copie("VorenConfig endommagé 2.vcfg")), m_endommage);
        QCOMPARE(lireFichier(ancienneCopie), QByteArray("plus ancien"));

        // The umpire list opened and closed: the new file is read and written without a question.
        script.attendreModal(
            fenetreAttendue("TFconfigurationArbitres", "Configuration : Arbitres", [](QDialog* d) {
                d->show();
                d->accept();
                return 1;
            }));
        commande("arbitres1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        creerTablesConfiguration();
        cheminConfiguration = m_config;
        QVERIFY(chargerConfiguration());
        Tdata& d = data();
        QCOMPARE(lignes(d.CDScfgJA), 1);
        d.CDScfgJA->premier();
        QCOMPARE(d.CDScfgJA->texte("NUMEROLICENCEJA"), QString("555"));
        for (Table* t : {d.CDScfgTableGenerale, d.CDScfgEquipe, d.CDScfgJournee, d.CDScfgArbitres,
                         d.CDScfgEcranSecondaire})
            QCOMPARE(lignes(t), 0);
    }
};

QTEST_MAIN(TestConfigurationRefusee)
#include "tst_configurationrefusee.moc"
