#include "config/ArbitresConfiguration.h"
#include "config/Configuration.h"
#include "config/MaintenanceConfiguration.h"
#include "config/fenetres/TFcfgMaintenanceJournees.h"
#include "config/fenetres/TFrecapitulation.h"
#include "config/fenetres/TFrecapitulationReglages.h"
#include "data/Classeur.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "support/ConfigurationDeTest.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"
#include "support/TraceFichiers.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QtEndian>

namespace {

using Ligne = MaintenanceConfiguration::Ligne;

void ajouterJours(int idTable, int premierId, int jours) {
    Table& t = *data().CDScfgJournee;
    for (int n = 0; n < jours; ++n) {
        t.ajouter();
        t.fixer("IDJOURNEE", premierId + n);
        t.fixer("IDTABLE", idTable);
        t.fixer("NUMEROJOURNEE", n + 1);
        t.fixer("LIEURENCONTRE", QStringLiteral("salle %1").arg(n + 1));
        t.fixer("NOMJA", "JUGE");
        t.poster();
    }
}

void ajouterEquipe(int idEquipe, int idTable, int capitaine) {
    Table& t = *data().CDScfgEquipe;
    t.ajouter();
    t.fixer("IDEQUIPE", idEquipe);
    t.fixer("IDTABLE", idTable);
    t.fixer("NUMEROCLUB", "01750001");
    t.fixer("NOMCLUB", "Club A");
    t.fixer("NUMEROENTENTE", "01750009");
    t.fixer("NOMENTENTE", "Club E");
    t.fixer("CAPITAINE", capitaine);
    for (int n = 1; n <= 8; ++n)
        t.fixer(QStringLiteral("JOUEUR%1").arg(n), n <= 2 ? capitaine + n : -1);
    t.poster();
}

void ajouterArbitre(int id, const QString& nom) {
    Table& t = *data().CDScfgArbitres;
    t.ajouter();
    t.fixer("IDARBITRES", id);
    t.fixer("NOM", nom);
    t.fixer("PRENOM", "Paul");
    t.fixer("NUMEROLICENCE", "L" + nom);
    t.poster();
}

void ajouterJA(int id, const QString& nom) {
    Table& t = *data().CDScfgJA;
    t.ajouter();
    t.fixer("IDJA", id);
    t.fixer("NOMJA", nom);
    t.fixer("PRENOMJA", "Eve");
    t.fixer("VILLEJA", "Lyon");
    t.poster();
}

void viderTables() {
    Tdata& d = data();
    for (Table* t : {d.CDScfgTableGenerale, d.CDScfgEquipe, d.CDScfgJournee, d.CDScfgArbitres, d.CDScfgJA}) {
        t->effacerFiltre();
        t->vider();
    }
}

// Each row of a table as "id|col|col...", in table order.
QStringList rangees(Table* t, const QStringList& colonnes) {
    t->effacerFiltre();
    t->choisirIndex(QString());
    QStringList liste;
    for (bool l = t->premier(); l; l = t->suivant()) {
        QStringList valeurs;
        for (const QString& c : colonnes)
            valeurs << t->valeur(c).toString();
        liste << valeurs.join('|');
    }
    return liste;
}

// The six tables of the configuration file as their streams.
QList<QByteArray> contenus() {
    Tdata& d = data();
    QList<QByteArray> liste;
    for (const Table* t : {d.CDScfgTableGenerale, d.CDScfgEquipe, d.CDScfgJournee, d.CDScfgArbitres,
                           d.CDScfgJA, d.CDScfgEcranSecondaire})
        liste << t->enregistrer();
    return liste;
}

// The configuration file as another copy of the program sharing the folder writes it: the tables
// it read, with an umpire of that name added.
QByteArray fichierAutreCopie(int id, const QString& nom) {
    Tdata& d = data();
    Table arbitres = *d.CDScfgArbitres;
    arbitres.ajouter();
    arbitres.fixer("IDARBITRES", id);
    arbitres.fixer("NOM", nom);
    arbitres.poster();
    QByteArray image;
    for (const Table* t : {d.CDScfgTableGenerale, d.CDScfgEquipe, d.CDScfgJournee, &arbitres, d.CDScfgJA,
                           d.CDScfgEcranSecondaire}) {
        const QByteArray flux = t->enregistrer();
        char longueur[4];
        qToLittleEndian<quint32>(quint32(flux.size()), longueur);
        image += QByteArray(longueur, 4) + flux;
    }
    return image;
}

} // namespace

class TestMaintenanceConfiguration : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;
    QString m_autre;

private Q_SLOTS:
    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QDir().mkpath(m_dossier->chemin("VORENini"));
        creerTablesConfiguration();
        creerTamponsConfiguration();
        // The other file: one set of two match days, two team types, three umpires, a referee.
        ajouterEntree(1, 1, "Autre phase");
        ajouterJours(1, 1, 2);
        ajouterEntree(2, 2, "Equipe 2");
        ajouterEntree(3, 2, "Equipe 3");
        ajouterEquipe(1, 2, 50);
        ajouterEquipe(2, 3, 60);
        for (int n = 1; n <= 3; ++n)
            ajouterArbitre(n, QStringLiteral("ARB%1").arg(n));
        ajouterJA(1, "JAUTRE");
        QVERIFY(enregistrerConfiguration());
        m_autre = m_dossier->chemin("autre.vcfg");
        QVERIFY(QFile::rename(cheminFichierConfiguration(), m_autre));
        // The current file: a set of seven days, a team type, an umpire, a referee.
        viderTables();
        ajouterEntree(3, 1, "Phase 1");
        ajouterJours(3, 15, 7);
        ajouterEntree(4, 2, "Equipe 1");
        ajouterEquipe(2, 4, 10);
        ajouterArbitre(5, "DUPONT");
        ajouterJA(2, "MARTIN");
        QVERIFY(enregistrerConfiguration());
        viderTables();
        QVERIFY(MaintenanceConfiguration::recharger());
    }

    void cleanup() { m_dossier.reset(); }

    void lignes() {
        QCOMPARE(MaintenanceConfiguration::lignes(MaintenanceConfiguration::Journees),
                 (QList<Ligne>{{3, "Phase 1"}}));
        QCOMPARE(MaintenanceConfiguration::lignes(MaintenanceConfiguration::EquipesTypes),
                 (QList<Ligne>{{4, "Equipe 1"}}));
        QCOMPARE(MaintenanceConfiguration::lignes(MaintenanceConfiguration::Arbitres),
                 (QList<Ligne>{{5, "DUPONT  Paul"}}));
        QCOMPARE(MaintenanceConfiguration::lignes(MaintenanceConfiguration::JugesArbitres),
                 (QList<Ligne>{{2, "MARTIN  Eve"}}));
    }

    // The merge: identifiers above the highest of each table, the team types whole (club, joint
    // team, captain, players), the file written once; a second merge adds everything again.
    void fusion() {
        TraceFichiers trace;
        QVERIFY2(trace.demarrer(), qPrintable(trace.erreur()));
        QVERIFY(MaintenanceConfiguration::fusionner(m_autre));
        const QStringList appels = trace.arreter();
        QCOMPARE(appels.filter("rename").filter("VorenConfig.vcfg").size(), 1);
        QVERIFY(MaintenanceConfiguration::recharger());
        Tdata& d = data();
        QCOMPARE(
            rangees(d.CDScfgTableGenerale, {"IDTABLE", "TYPEFICHIER", "DESCRIPTIF"}),
            (QStringList{"3|1|Phase 1", "4|2|Equipe 1", "5|1|Autre phase", "6|2|Equipe 2", "7|2|Equipe 3"}));
        const QStringList jours =
            rangees(d.CDScfgJournee, {"IDJOURNEE", "IDTABLE", "NUMEROJOURNEE", "LIEURENCONTRE"});
        QCOMPARE(jours.size(), 9);
        QCOMPARE(jours.mid(7), (QStringList{"22|5|1|salle 1", "23|5|2|salle 2"}));
        QCOMPARE(rangees(d.CDScfgEquipe, {"IDEQUIPE", "IDTABLE", "NUMEROCLUB", "NOMENTENTE", "CAPITAINE",
                                          "JOUEUR1", "JOUEUR2", "JOUEUR3"}),
                 (QStringList{"2|4|01750001|Club E|10|11|12|-1", "3|6|01750001|Club E|50|51|52|-1",
                              "4|7|01750001|Club E|60|61|62|-1"}));
        QCOMPARE(rangees(d.CDScfgArbitres, {"IDARBITRES", "NOM", "NUMEROLICENCE"}),
                 (QStringList{"5|DUPONT|LDUPONT", "6|ARB1|LARB1", "7|ARB2|LARB2", "8|ARB3|LARB3"}));
        QCOMPARE(rangees(d.CDScfgJA, {"IDJA", "NOMJA", "VILLEJA"}),
                 (QStringList{"2|MARTIN|Lyon", "3|JAUTRE|Lyon"}));

        QVERIFY(MaintenanceConfiguration::fusionner(m_autre));
        QVERIFY(MaintenanceConfiguration::recharger());
        QCOMPARE(MaintenanceConfiguration::lignes(MaintenanceConfiguration::EquipesTypes).size(), 5);
        QCOMPARE(MaintenanceConfiguration::lignes(MaintenanceConfiguration::Arbitres).size(), 7);
        MaintenanceConfiguration::fermer();
        QCOMPARE(d.CDScfgEquipe1->nombreLignes(), 0);
    }

    // A file that is not a configuration file stops the merge with nothing added.
    void fusionFichierEndommage() {
        const QString chemin = m_dossier->chemin("abime.vcfg");
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("pas une configuration");
        f.close();
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Le fichier de configuration\r%1\rest endommagé ou illisible : il n'est "
                           "pas chargé et n'est pas modifié.\rAbandon")
                .arg(chemin));
        QVERIFY(!MaintenanceConfiguration::fusionner(chemin));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(MaintenanceConfiguration::lignes(MaintenanceConfiguration::EquipesTypes).size(), 1);
    }

    // A change whose file cannot be written (a folder in its place) is said and leaves the tables as
    // they were: the maintenance actions, the umpire list and the scoreboard settings.
    void ecritureImpossible_data() {
        QTest::addColumn<QString>("changement");
        for (const char* changement : {"renommer", "détruire des journées", "détruire un arbitre",
                                       "fusionner", "liste des arbitres", "réglages de l'écran"})
            QTest::newRow(changement) << QString::fromUtf8(changement);
    }
    void ecritureImpossible() {
        QFETCH(QString, changement);
        creerTablesClasseur();
        ArbitresConfiguration liste;
        liste.charger();
        const QList<QByteArray> avant = contenus();
        QVERIFY(dossierALaPlaceDeLaConfiguration());
        DialoguesScriptes script;
        // The settings window reads the file as it opens: a folder is none.
        if (changement == "réglages de l'écran")
            script.attendreMessage(configurationNonChargee(cheminFichierConfiguration()));
        script.attendreMessage(configurationNonEnregistree());
        using M = MaintenanceConfiguration;
        if (changement == "renommer") {
            QVERIFY(!M::renommer(3, "Phase 2"));
        } else if (changement == "détruire des journées") {
            QVERIFY(!M::detruire(M::Journees, 3));
        } else if (changement == "détruire un arbitre") {
            QVERIFY(!M::detruire(M::Arbitres, 5));
        } else if (changement == "fusionner") {
            QVERIFY(!M::fusionner(m_autre));
        } else if (changement == "liste des arbitres") {
            QVERIFY(liste.retirer(0));
            QVERIFY(liste.ajouter("PETIT", "luc", "").isEmpty());
            QVERIFY(!liste.enregistrer());
        } else {
            TFrecapitulation recapitulation;
            TFrecapitulationReglages reglages(recapitulation);
            reglages.show();
            reglages.BTNsauver->click();
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(contenus(), avant);
    }

    // Another copy of the program adds an umpire while the window is open: a change of tab writes
    // nothing and shows him; a change made here over a file written since asks first, and No
    // keeps the other copy's file.
    void autreCopie() {
        TFcfgMaintenanceJournees f;
        f.show();
        const QString chemin = cheminFichierConfiguration();
        const QByteArray ailleurs = fichierAutreCopie(6, "AJOUTE");
        QVERIFY(enregistrerFichierAtomique(chemin, ailleurs));
        DialoguesScriptes script;
        f.classeur->setCurrentIndex(MaintenanceConfiguration::Arbitres);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(chemin), ailleurs);
        QCOMPARE(f.cadres().size(), size_t(2));
        QCOMPARE(f.cadres()[1]->Edescriptif->text(), QString("AJOUTE  "));

        const QByteArray encore = fichierAutreCopie(7, "ENCORE");
        QVERIFY(enregistrerFichierAtomique(chemin, encore));
        script.attendreMessage("Confirmez-vous vouloir détruire l'entrée : DUPONT  Paul", Reponse::Oui);
        script.attendreMessage(questionConfigurationModifiee(chemin), Reponse::Non);
        f.cadres()[0]->BTNdetruire->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(chemin), encore);
        f.classeur->setCurrentIndex(MaintenanceConfiguration::JugesArbitres);
        f.classeur->setCurrentIndex(MaintenanceConfiguration::Arbitres);
        QCOMPARE(f.cadres().size(), size_t(3));
        QCOMPARE(lireFichier(chemin), encore);
        f.BTNfermer->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The window: a set of match days deleted with its seven days, a team type renamed, a change
    // of tab writing the file, a cancelled merge adding nothing; each row shows its text from its
    // start.
    void fenetre() {
        TFcfgMaintenanceJournees f;
        f.show();
        QCOMPARE(f.windowTitle(), QString("Maintenance du fichier de configuration - Journées"));
        QCOMPARE(f.cadres().size(), size_t(1));
        TcadreCFGmaintenanceJ* phase = f.cadres()[0];
        QCOMPARE(phase->objectName(), QString("cadre_1"));
        // A description shows from its start.
        QCOMPARE(phase->Edescriptif->cursorPosition(), 0);
        DialoguesScriptes script;
        script.attendreMessage("Confirmez-vous vouloir détruire l'entrée : Phase 1", Reponse::Non);
        phase->BTNdetruire->click();
        QCOMPARE(f.cadres().size(), size_t(1));
        script.attendreMessage("Confirmez-vous vouloir détruire l'entrée : Phase 1", Reponse::Oui);
        phase->BTNdetruire->click();
        QVERIFY(f.cadres().empty());
        QCOMPARE(data().CDScfgJournee->nombreLignes(), 0);

        QVERIFY(QFile::remove(cheminFichierConfiguration()));
        f.classeur->setCurrentIndex(MaintenanceConfiguration::EquipesTypes);
        QVERIFY(QFile::exists(cheminFichierConfiguration()));
        QCOMPARE(f.cadres().size(), size_t(1));
        QCOMPARE(f.cadres()[0]->Edescriptif->cursorPosition(), 0);
        // The rows made on a change of tab are watched as the window's fields: a tab is a space.
        f.cadres()[0]->Edescriptif->setText("Equipe\trenommee");
        f.cadres()[0]->BTNsauver->click();
        f.classeur->setCurrentIndex(MaintenanceConfiguration::Arbitres);
        QCOMPARE(f.cadres()[0]->Edescriptif->text(), QString("DUPONT  Paul"));
        QVERIFY(f.cadres()[0]->Edescriptif->isReadOnly());
        QVERIFY(!f.cadres()[0]->BTNsauver->isVisibleTo(f.cadres()[0]));

        script.attendreOuvrirFichier(QString());
        f.BTNfusion->click();
        QCOMPARE(script.filtresVus(), QStringList{QStringLiteral("Fichiers config VOREN (*.vcfg)")});
        QCOMPARE(f.cadres().size(), size_t(1));
        f.BTNfermer->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(MaintenanceConfiguration::recharger());
        QCOMPARE(MaintenanceConfiguration::lignes(MaintenanceConfiguration::EquipesTypes),
                 (QList<Ligne>{{4, "Equipe renommee"}}));
    }
};

QTEST_MAIN(TestMaintenanceConfiguration)
#include "tst_maintenanceconfiguration.moc"
