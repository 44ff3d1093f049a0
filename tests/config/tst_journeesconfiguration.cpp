#include "config/Configuration.h"
#include "config/JourneesConfiguration.h"
#include "data/LiguesDepartements.h"
#include "data/Tdata.h"
#include "platform/Horloge.h"
#include "support/ConfigurationDeTest.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QString k_effectue = QStringLiteral("Enregistrement effectué");
const QString k_memesEquipes =
    QStringLiteral("L'équipe locale et l'équipe visiteuse sont les mêmes\rAbandon");

// A stored day of a set: its venue tells the days apart.
void ajouterJournee(int id, int idTable, int numero, const QString& lieu) {
    Table& t = *data().CDScfgJournee;
    t.ajouter();
    t.fixer("IDJOURNEE", id);
    t.fixer("IDTABLE", idTable);
    t.fixer("NUMEROJOURNEE", numero);
    t.fixer("LIEURENCONTRE", lieu);
    t.fixer("PHASE", "1");
    t.fixer("COMPTAGE", 2);
    t.fixer("MANCHESGAGNANTES", 0);
    t.fixer("GENRERENCONTRE", "2");
    t.fixer("NIVEAURENCONTRE", "0");
    t.fixer("HEURERENCONTRE", "20H30");
    t.fixer("NOMCLUBLOCAL", "RENNES TT");
    t.fixer("NUMEROEQUIPELOCAL", 3);
    t.fixer("DATERENCONTRE", "12/10/2024");
    t.poster();
}

// The days of the file by key, as "IDJOURNEE|IDTABLE|NUMEROJOURNEE|venue".
QStringList joursDuFichier() {
    Table& t = *data().CDScfgJournee;
    t.effacerFiltre();
    t.choisirIndex("idxIDJOURNEEcfg");
    QStringList jours;
    for (bool ligne = t.premier(); ligne; ligne = t.suivant())
        jours << QStringLiteral("%1|%2|%3|%4")
                     .arg(t.entier("IDJOURNEE"))
                     .arg(t.entier("IDTABLE"))
                     .arg(t.entier("NUMEROJOURNEE"))
                     .arg(t.texte("LIEURENCONTRE"));
    return jours;
}

// The entries of the file, as "IDTABLE|TYPEFICHIER|DESCRIPTIF" in key order.
QStringList entreesDuFichier() {
    Table& t = *data().CDScfgTableGenerale;
    t.effacerFiltre();
    t.choisirIndex("idxIDTABLEcfg");
    QStringList entrees;
    for (bool ligne = t.premier(); ligne; ligne = t.suivant())
        entrees << QStringLiteral("%1|%2|%3")
                       .arg(t.entier("IDTABLE"))
                       .arg(t.entier("TYPEFICHIER"))
                       .arg(t.texte("DESCRIPTIF"));
    return entrees;
}

// What the file holds, read back into emptied tables.
void relireFichier() {
    data().CDScfgJournee->vider();
    data().CDScfgTableGenerale->vider();
    QVERIFY(chargerConfiguration());
}

QStringList attendus(int premierId, int idTable, int premierNumero, const QStringList& lieux) {
    QStringList jours;
    for (int i = 0; i < lieux.size(); ++i)
        jours << QStringLiteral("%1|%2|%3|%4")
                     .arg(premierId + i)
                     .arg(idTable)
                     .arg(premierNumero + i)
                     .arg(lieux[i]);
    return jours;
}

} // namespace

Q_DECLARE_METATYPE(PaireJournee)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestJourneesConfiguration : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

    // A saved set of days 8 to 14 whose rows are neither in day order nor of consecutive keys,
    // beside a team type and another set; the file written.
    static void ecrireFichierDeuxEnsembles() {
        ajouterEntree(1, 2, "Equipe");
        ajouterEntree(2, 1, "Phase 2");
        ajouterEntree(3, 1, "Autre");
        const QList<int> numeros{11, 8, 14, 9, 13, 10, 12};
        for (int i = 0; i < numeros.size(); ++i)
            ajouterJournee(20 + 3 * i, 2, numeros[i], QStringLiteral("SALLE %1").arg(numeros[i]));
        ajouterJournee(5, 3, 1, "AUTRE");
        QVERIFY(enregistrerConfiguration());
    }

private Q_SLOTS:
    void initTestCase() {
        remplirLigues();
        fixerHorloge([] { return QDateTime(QDate(2026, 3, 4), QTime(10, 0)); });
    }

    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QDir().mkpath(m_dossier->chemin("VORENini"));
        creerTablesConfiguration();
        creerTamponsConfiguration();
    }

    void cleanup() { m_dossier.reset(); }

    // A new set on an empty file: the defaults, then identifiers 1, days 1 to 7 of keys 1 to 7,
    // "00H00", the general title and -1 for every choice (as text where the column is one).
    void nouvelEnsembleSurFichierVide() {
        JourneesConfiguration j;
        j.preparerConfiguration();
        QVERIFY(QFile::exists(cheminFichierConfiguration()));
        QVERIFY(j.descriptions.isEmpty());
        QCOMPARE(j.premiereJourneeCFG, 1);
        const typeRencontreCFG defaut = JourneesConfiguration::journeeParDefaut();
        QCOMPARE(defaut.TITREGENERAL, QString("Championnat par Equipes"));
        QCOMPARE(defaut.DATERENCONTRE, QString("04/03/2026"));
        QCOMPARE(defaut.heure + defaut.minutes, QString("0000"));
        QCOMPARE(defaut.PHASE + defaut.COMPTAGE + defaut.MANCHESGAGNANTES + defaut.NIVEAURENCONTRE +
                     defaut.GENRERENCONTRE + defaut.COLONNECARTONS + defaut.AVECSETS,
                 -7);
        QVERIFY(defaut.LIEURENCONTRE.isEmpty() && defaut.NOMCLUBLOCAL.isEmpty() && defaut.NOMJA.isEmpty());
        for (const typeRencontreCFG& jour : j.journeesCFG)
            QCOMPARE(jour, defaut);

        DialoguesScriptes script;
        script.attendreSaisie(QString("  Phase 1 "));
        script.attendreMessage(k_effectue);
        QVERIFY(j.sauverJourneesCFG());
        QCOMPARE(script.saisiesVues(),
                 QStringList{"Rencontre par journée|Description de ce fichier de configuration :||200"});
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        relireFichier();
        QCOMPARE(entreesDuFichier(), QStringList{"1|1|Phase 1"});
        QCOMPARE(joursDuFichier(), attendus(1, 1, 1, QStringList(7, QString())));
        Table& t = *data().CDScfgJournee;
        for (bool ligne = t.premier(); ligne; ligne = t.suivant()) {
            QCOMPARE(t.texte("HEURERENCONTRE"), QString("00H00"));
            QCOMPARE(t.texte("TITREGENERAL"), QString("Championnat par Equipes"));
            QCOMPARE(t.texte("DATERENCONTRE"), QString("04/03/2026"));
            for (const char* texte : {"PHASE", "NIVEAURENCONTRE", "GENRERENCONTRE"})
                QCOMPARE(t.texte(texte), QString("-1"));
            for (const char* choix : {"COMPTAGE", "MANCHESGAGNANTES", "COLONNECARTONS", "AVECSETS"})
                QCOMPARE(t.entier(choix), -1);
        }
    }

    // Renumbered from 8 (letters and 0 asked again, Cancel gives the proposed 8), a new set stores
    // days 8 to 14 in tab order, above the keys already in the file.
    void renumeroterPuisEnregistrer() {
        ecrireFichierDeuxEnsembles();
        JourneesConfiguration j;
        j.preparerConfiguration();
        for (int i = 0; i < JourneesConfiguration::k_journees; ++i)
            j.journeesCFG[size_t(i)].LIEURENCONTRE = QStringLiteral("TAB %1").arg(i);
        DialoguesScriptes script;
        script.attendreSaisie(QString("abc"));
        script.attendreSaisie(QString("0"));
        script.attendreSaisie(std::nullopt);
        j.demanderPremiereJournee();
        QCOMPARE(script.saisiesVues().first(),
                 QString("Numérotation journées|Numéro de la première journée?|8"));
        QCOMPARE(j.premiereJourneeCFG, 8);
        QCOMPARE(j.numeroJournee(6), 14);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        QVERIFY(j.enregistrer("Phase 3"));
        relireFichier();
        QCOMPARE(entreesDuFichier().last(), QString("4|1|Phase 3"));
        QCOMPARE(joursDuFichier().mid(8),
                 attendus(39, 4, 8, {"TAB 0", "TAB 1", "TAB 2", "TAB 3", "TAB 4", "TAB 5", "TAB 6"}));
    }

    // The menu lists the sets by description; a loaded set shows its days from the lowest number,
    // and saved again it rewrites its own seven rows and its entry, under the description given.
    void rechargerEtEnregistrer() {
        ecrireFichierDeuxEnsembles();
        const QStringList avant = joursDuFichier();
        JourneesConfiguration j;
        j.preparerConfiguration();
        QCOMPARE(j.descriptions, (QStringList{"Autre", "Phase 2"}));
        QCOMPARE(j.idTablesJournees, (QList<int>{3, 2}));
        j.choisirFichierJournee(1);
        QCOMPARE(j.indexFichierJournee, 1);
        QCOMPARE(j.descriptionJournees, QString("Phase 2"));
        QCOMPARE(j.premiereJourneeCFG, 8);
        QCOMPARE(j.idJourneesCFG.first(), (PaireJournee{8, 23}));
        QCOMPARE(j.idJourneesCFG.last(), (PaireJournee{14, 26}));
        const typeRencontreCFG& jour = j.journeesCFG[3];
        QCOMPARE(jour.LIEURENCONTRE, QString("SALLE 11"));
        QCOMPARE(jour.heure + "|" + jour.minutes, QString("20|30"));
        QCOMPARE(jour.PHASE, 1);
        QCOMPARE(jour.GENRERENCONTRE, 2);
        QCOMPARE(jour.NIVEAURENCONTRE, 0);
        QCOMPARE(jour.MANCHESGAGNANTES, 0);
        QCOMPARE(jour.NUMEROEQUIPELOCAL, QString("3"));
        QCOMPARE(jour.NUMEROEQUIPEVISITEUR, QString());

        DialoguesScriptes script;
        script.attendreSaisie(QString("Phase 2 bis"));
        script.attendreMessage(k_effectue);
        QVERIFY(j.sauverJourneesCFG());
        QCOMPARE(script.saisiesVues().last(),
                 QString("Rencontre par journée|Description de ce fichier de configuration :|Phase 2|200"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        relireFichier();
        QCOMPARE(entreesDuFichier(), (QStringList{"1|2|Equipe", "2|1|Phase 2 bis", "3|1|Autre"}));
        QCOMPARE(joursDuFichier(), avant);
        Table& t = *data().CDScfgJournee;
        QVERIFY(t.localiser("IDJOURNEE", 20));
        QCOMPARE(t.texte("HEURERENCONTRE"), QString("20H30"));
        QCOMPARE(t.texte("NIVEAURENCONTRE"), QString("0"));
    }

    // A loaded set renumbered, without seven rows or with a gap in its day numbers: each tab
    // shows the row of its day number and is written back into that row, renumbered with the tab;
    // a tab without one gets a new key, and rows beyond the tabs stay as they were.
    void enregistrerEnsembleIncomplet_data() {
        QTest::addColumn<QList<int>>("numeros");
        QTest::addColumn<int>("premiere");
        QTest::addColumn<QString>("septieme");
        QTest::addColumn<QStringList>("jours");
        const auto lieux = [](int premier) {
            QStringList l;
            for (int i = 0; i < 7; ++i)
                l << QStringLiteral("SALLE %1").arg(premier + i);
            return l;
        };
        QTest::newRow("renumérotées de 8 à 1")
            << QList<int>{8, 9, 10, 11, 12, 13, 14} << 1 << "SALLE 14" << attendus(1, 1, 1, lieux(8));
        QTest::newRow("cinq lignes") << QList<int>{3, 4, 5, 6, 7} << 3 << QString()
                                     << attendus(1, 1, 3, lieux(3).mid(0, 5)) +
                                            attendus(6, 1, 8, {QString(), QString()});
        QTest::newRow("neuf lignes") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 1 << "SALLE 7"
                                     << attendus(1, 1, 1, lieux(1)) +
                                            attendus(8, 1, 8, {"SALLE 8", "SALLE 9"});
        QTest::newRow("journée 4 absente")
            << QList<int>{1, 2, 3, 5, 6, 7, 8} << 1 << "SALLE 7"
            << attendus(1, 1, 1, lieux(1).mid(0, 3)) + attendus(4, 1, 5, lieux(5).mid(0, 4)) +
                   attendus(8, 1, 4, {QString()});
    }

    void enregistrerEnsembleIncomplet() {
        QFETCH(QList<int>, numeros);
        QFETCH(int, premiere);
        QFETCH(QString, septieme);
        QFETCH(QStringList, jours);
        ajouterEntree(1, 1, "Ensemble");
        for (int i = 0; i < numeros.size(); ++i)
            ajouterJournee(i + 1, 1, numeros[i], QStringLiteral("SALLE %1").arg(numeros[i]));
        QVERIFY(enregistrerConfiguration());
        JourneesConfiguration j;
        j.preparerConfiguration();
        j.choisirFichierJournee(0);
        QVERIFY(j.idJourneesCFG.size() <= JourneesConfiguration::k_journees);
        QCOMPARE(j.journeesCFG[6].LIEURENCONTRE, septieme);
        j.premiereJourneeCFG = premiere;
        QVERIFY(j.enregistrer("Ensemble"));
        relireFichier();
        QCOMPARE(joursDuFichier(), jours);
        QCOMPARE(entreesDuFichier(), QStringList{"1|1|Ensemble"});
    }

    // Bubbled by day number: equal numbers keep their order.
    void trierJournees_data() {
        QTest::addColumn<QList<PaireJournee>>("paires");
        QTest::addColumn<QList<PaireJournee>>("triees");
        QTest::newRow("dans l'ordre")
            << QList<PaireJournee>{{1, 5}, {2, 6}} << QList<PaireJournee>{{1, 5}, {2, 6}};
        QTest::newRow("inverse") << QList<PaireJournee>{{14, 1}, {9, 2}, {8, 3}}
                                 << QList<PaireJournee>{{8, 3}, {9, 2}, {14, 1}};
        QTest::newRow("égaux") << QList<PaireJournee>{{3, 1}, {2, 2}, {3, 3}, {2, 4}}
                               << QList<PaireJournee>{{2, 2}, {2, 4}, {3, 1}, {3, 3}};
        QTest::newRow("aucune") << QList<PaireJournee>{} << QList<PaireJournee>{};
    }

    void trierJournees() {
        QFETCH(QList<PaireJournee>, paires);
        QFETCH(QList<PaireJournee>, triees);
        JourneesConfiguration::trierJourneesCFG(paires);
        QCOMPARE(paires, triees);
    }

    // A target outside 1 to 7 or without a number is asked again; an empty answer or Cancel stops.
    void cibleCopie_data() {
        QTest::addColumn<QList<std::optional<QString>>>("reponses");
        QTest::addColumn<std::optional<int>>("cible");
        using R = QList<std::optional<QString>>;
        QTest::newRow("5") << R{QString("5")} << std::optional<int>(5);
        QTest::newRow("0, 8, lettres, puis 7")
            << R{QString("0"), QString("8"), QString("abc"), QString(" 7 ")} << std::optional<int>(7);
        QTest::newRow("vide") << R{QString()} << std::optional<int>();
        QTest::newRow("annuler") << R{std::nullopt} << std::optional<int>();
        QTest::newRow("8 puis vide") << R{QString("8"), QString()} << std::optional<int>();
    }

    void cibleCopie() {
        QFETCH(QList<std::optional<QString>>, reponses);
        QFETCH(std::optional<int>, cible);
        DialoguesScriptes script;
        for (const auto& r : reponses)
            script.attendreSaisie(r);
        QCOMPARE(JourneesConfiguration::demanderCibleCopie(2), cible);
        QCOMPARE(script.saisiesVues().first(), QString("|Recopier les valeurs de la journée n° 2\r\rsur la "
                                                       "journée n° ...\r|"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Same club name and team number (spaces aside) on both sides: refused with the message, the
    // day as it was; a copy then carries the stored day.
    void memesEquipes_data() {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("equipeLocale");
        QTest::addColumn<QString>("visiteur");
        QTest::addColumn<QString>("equipeVisiteuse");
        QTest::addColumn<bool>("refus");
        QTest::newRow("mêmes") << "RENNES TT"
                               << "2"
                               << " RENNES TT "
                               << "2 " << true;
        QTest::newRow("mêmes sans numéro") << "RENNES TT"
                                           << ""
                                           << "RENNES TT"
                                           << "" << true;
        QTest::newRow("autre numéro") << "RENNES TT"
                                      << "1"
                                      << "RENNES TT"
                                      << "2" << false;
        QTest::newRow("autre club") << "RENNES TT"
                                    << "1"
                                    << "BREST TT"
                                    << "1" << false;
        QTest::newRow("vides") << ""
                               << ""
                               << " "
                               << "" << false;
    }

    void memesEquipes() {
        QFETCH(QString, local);
        QFETCH(QString, equipeLocale);
        QFETCH(QString, visiteur);
        QFETCH(QString, equipeVisiteuse);
        QFETCH(bool, refus);
        JourneesConfiguration j;
        j.initialiserJourneesCFG();
        typeRencontreCFG jour = j.journeesCFG[1];
        jour.NOMCLUBLOCAL = local;
        jour.NUMEROEQUIPELOCAL = equipeLocale;
        jour.NOMCLUBVISITEUR = visiteur;
        jour.NUMEROEQUIPEVISITEUR = equipeVisiteuse;
        jour.LIEURENCONTRE = "HALLE";
        DialoguesScriptes script;
        if (refus)
            script.attendreMessage(k_memesEquipes);
        QCOMPARE(j.releverJourneeCFG(1, jour), !refus);
        QCOMPARE(j.journeesCFG[1] == jour, !refus);
        j.copierJournee(1, 4);
        QCOMPARE(j.journeesCFG[4], j.journeesCFG[1]);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Cancel on the description, even after an empty answer, leaves the save: nothing is written.
    void annulerDescription() {
        JourneesConfiguration j;
        j.preparerConfiguration();
        QVERIFY(QFile::remove(cheminFichierConfiguration()));
        DialoguesScriptes script;
        script.attendreSaisie(QString("   "));
        script.attendreMessage("La description du fichier de configuration ne peut pas être vide!");
        script.attendreSaisie(std::nullopt);
        QVERIFY(!j.sauverJourneesCFG());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!QFile::exists(cheminFichierConfiguration()));
        QVERIFY(joursDuFichier().isEmpty());
        QVERIFY(entreesDuFichier().isEmpty());
    }

    // Destroying a loaded set removes its entry and its seven days from the file, nothing else; on
    // a new set there is nothing to destroy and the file is not written.
    void detruire() {
        ecrireFichierDeuxEnsembles();
        JourneesConfiguration j;
        j.preparerConfiguration();
        QVERIFY(QFile::remove(cheminFichierConfiguration()));
        QVERIFY(!j.detruire());
        QVERIFY(!QFile::exists(cheminFichierConfiguration()));
        j.choisirFichierJournee(1);
        QVERIFY(j.detruire());
        relireFichier();
        QCOMPARE(entreesDuFichier(), (QStringList{"1|2|Equipe", "3|1|Autre"}));
        QCOMPARE(joursDuFichier(), QStringList{"5|3|1|AUTRE"});
    }

    // A file that cannot be written: said, never reported as done; the tables as they were.
    void echecEcriture_data() {
        QTest::addColumn<bool>("destruction");
        QTest::newRow("enregistrement") << false;
        QTest::newRow("destruction") << true;
    }

    void echecEcriture() {
        QFETCH(bool, destruction);
        ecrireFichierDeuxEnsembles();
        const QStringList jours = joursDuFichier();
        const QStringList entrees = entreesDuFichier();
        JourneesConfiguration j;
        j.preparerConfiguration();
        j.choisirFichierJournee(1);
        j.journeesCFG[0].LIEURENCONTRE = "CHANGE";
        // A folder where the file should be: the save cannot replace it.
        QVERIFY(dossierALaPlaceDeLaConfiguration());
        DialoguesScriptes script;
        if (!destruction)
            script.attendreSaisie(QString("Phase 2"));
        script.attendreMessage(configurationNonEnregistree());
        QVERIFY(destruction ? !j.detruire() : !j.sauverJourneesCFG());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(joursDuFichier(), jours);
        QCOMPARE(entreesDuFichier(), entrees);
        QVERIFY(QFileInfo(cheminFichierConfiguration()).isDir());
    }

    // The one league beginning with the letters typed, in either case; none when several or none do.
    void completerLigue_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("ligue");
        QTest::newRow("bre") << "bre"
                             << "BRETAGNE";
        QTest::newRow("Al") << "Al"
                            << "ALSACE";
        QTest::newRow("PAY") << "PAY"
                             << "PAYS DE LA LOIRE";
        QTest::newRow("pa : deux") << "pa"
                                   << "";
        QTest::newRow("vide") << ""
                              << "";
        QTest::newRow("aucune") << "xyz"
                                << "";
    }

    void completerLigue() {
        QFETCH(QString, texte);
        QFETCH(QString, ligue);
        QCOMPARE(JourneesConfiguration::completerLigue(texte), ligue);
    }
};

QTEST_GUILESS_MAIN(TestJourneesConfiguration)
#include "tst_journeesconfiguration.moc"
