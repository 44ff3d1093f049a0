// The referee address book without its window: identifiers, the overwrite question, the save's
// checks and a file that cannot be written, the order of the menu and grid, destroy, the licence
// looked up from the club's licensees and the club's base imported into the workbook.

#include "config/Configuration.h"
#include "config/JugesArbitresConfiguration.h"
#include "data/BasesClubs.h"
#include "data/Tdata.h"
#include "data/TypesFeuille.h"
#include "support/ConfigurationDeTest.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LicenciesDeTest.h"
#include "support/LireFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QString k_maj = QStringLiteral("02/02/2026 10:00:00");
const QString k_ecraser = QStringLiteral("Ce licencié existe déjà.\rVoulez-vous écraser sa fiche?.");
const QString k_detruire =
    QStringLiteral("Confirmez-vous vouloir détruire la fiche courante \rCeci est irréversible");

FicheJA fiche(const QString& nom, const QString& prenom, const QString& licence, const QString& ville = {}) {
    FicheJA f;
    f.nom = nom;
    f.prenom = prenom;
    f.licence = licence;
    f.ville = ville;
    f.codePostal = QStringLiteral("75001 PARIS");
    f.numeroClub = QStringLiteral("01750001");
    f.club = QStringLiteral("PING PARIS");
    return f;
}

void ajouterJA(int id, const QString& nom, const QString& prenom, const QString& licence) {
    Table& t = *data().CDScfgJA;
    t.ajouter();
    t.fixer("IDJA", id);
    t.fixer("NOMJA", nom);
    t.fixer("PRENOMJA", prenom);
    t.fixer("NUMEROLICENCEJA", licence);
    t.fixer("VILLEJA", "rue " + nom.toLower());
    t.poster();
}

// The table's rows in key order as "IDJA NOMJA PRENOMJA licence address".
QStringList lignesJA() {
    QStringList lignes;
    Table& t = *data().CDScfgJA;
    t.effacerFiltre();
    t.choisirIndex("idxJa");
    for (bool ok = t.premier(); ok; ok = t.suivant())
        lignes << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(t.entier("IDJA"))
                      .arg(t.texte("NOMJA"), t.texte("PRENOMJA"), t.texte("NUMEROLICENCEJA"),
                           t.texte("VILLEJA"));
    return lignes;
}

void inscrire(int id, const QString& club, const QString& licence, const QString& nom) {
    inscrireLicencie(id, club, licence, nom, "jean-luc", "Club " + club, k_maj);
}

// A club's base file of one licensee, as the licence-base windows write it.
void ecrireBase(const QString& club, const QString& nomClub, const QString& nom, const QString& licence) {
    QVERIFY(ecrireBaseLicencie(cheminFichierBaseClub(nomClub), club, licence, nom, "MARIE", nomClub, k_maj));
}

// A club list entry of a base file that is no licence base.
void ajouterBaseIllisible(const QString& club, const QString& nomClub, const QString& chemin) {
    basesClubs.push_back({nomClub, club, k_maj, 1, chemin, QStringLiteral("D")});
}

} // namespace

class TestJugesArbitresConfiguration : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }

    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QDir().mkpath(m_dossier->chemin("VORENini"));
        QDir().mkpath(dossierBasesClubs());
        creerTablesConfiguration();
        creerTamponsConfiguration();
        viderClasseur();
        basesClubs.clear();
    }

    void cleanup() { m_dossier.reset(); }

    // A new referee on an empty book takes IDJA 1; the same licence again asks whether to
    // overwrite: No writes nothing, Yes leaves one row for that licence with the new card.
    void premiereFicheEtEcrasement() {
        JugesArbitresConfiguration ja;
        ja.chargerListeJA();
        QVERIFY(ja.ids.isEmpty());
        ja.fiche = fiche(" DURAND ", "marc ", " 4911111", "rue A");
        DialoguesScriptes script;
        QVERIFY(ja.enregistrer());
        QCOMPARE(lignesJA(), QStringList{"1 DURAND marc 4911111 rue A"});
        QCOMPARE(ja.fiche, FicheJA{});
        QCOMPARE(ja.libelles, QStringList{"DURAND marc"});
        QCOMPARE(ja.ids, QList<int>{1});

        const QByteArray avant = lireFichier(cheminFichierConfiguration());
        ja.fiche = fiche("DURAND", "marc", "4911111", "rue B");
        script.attendreMessage(k_ecraser, Reponse::Non);
        QVERIFY(!ja.enregistrer());
        QCOMPARE(lireFichier(cheminFichierConfiguration()), avant);
        QCOMPARE(ja.fiche.ville, QString("rue B"));
        script.attendreMessage(k_ecraser, Reponse::Oui);
        QVERIFY(ja.enregistrer());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lignesJA(), QStringList{"1 DURAND marc 4911111 rue B"});
        // Read back from the file.
        QVERIFY(chargerConfiguration());
        QCOMPARE(lignesJA(), QStringList{"1 DURAND marc 4911111 rue B"});
    }

    // Each missing field refuses the save with its message; nothing is written.
    void champsObligatoires_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("licence");
        QTest::addColumn<QString>("message");
        QTest::newRow("nom") << " "
                             << "marc"
                             << "1"
                             << "Le champ NOM ne peut pas être vide.\rRecommencez.";
        QTest::newRow("prénom") << "DURAND"
                                << ""
                                << "1"
                                << "Le champ PRENOM ne peut pas être vide.\rRecommencez.";
        QTest::newRow("licence") << "DURAND"
                                 << "marc"
                                 << "  "
                                 << "Le champ NUMERO LICENCE ne peut pas être vide.\rRecommencez.";
    }
    void champsObligatoires() {
        QFETCH(QString, nom);
        QFETCH(QString, prenom);
        QFETCH(QString, licence);
        QFETCH(QString, message);
        JugesArbitresConfiguration ja;
        ja.chargerListeJA();
        const QByteArray avant = lireFichier(cheminFichierConfiguration());
        ja.fiche = fiche(nom, prenom, licence);
        DialoguesScriptes script;
        script.attendreMessage(message);
        QVERIFY(!ja.enregistrer());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lignesJA(), QStringList());
        QCOMPARE(lireFichier(cheminFichierConfiguration()), avant);
        QCOMPARE(ja.fiche.nom, nom);
    }

    // The menu and the grid by surname then first name; choosing fills the seven fields; a new
    // referee takes the highest IDJA + 1; destroy asks first, and without a choice does nothing.
    void ordreChoixEtDestruction() {
        ajouterJA(4, "MARTIN", "zoe", "44");
        ajouterJA(9, "DURAND", "paul", "99");
        ajouterJA(2, "MARTIN", "anne", "22");
        JugesArbitresConfiguration ja;
        ja.chargerListeJA();
        QCOMPARE(ja.libelles, (QStringList{"DURAND paul", "MARTIN anne", "MARTIN zoe"}));
        QCOMPARE(ja.ids, (QList<int>{9, 2, 4}));
        QCOMPARE(ja.lignes.value(1), (QStringList{"MARTIN", "anne", "22", "rue martin", ""}));

        ja.choisir(4);
        QCOMPARE(ja.idJAchoisi, 4);
        QCOMPARE(ja.fiche.licence, QString("44"));
        QCOMPARE(ja.fiche.ville, QString("rue martin"));
        QCOMPARE(ja.fiche.club, QString());

        // Changing the chosen referee's licence makes a new referee.
        ja.fiche.licence = "45";
        DialoguesScriptes script;
        QVERIFY(ja.enregistrer());
        QCOMPARE(ja.idJAchoisi, -1);
        QCOMPARE(lignesJA().last(), QString("10 MARTIN zoe 45 rue martin"));

        QVERIFY(!ja.detruire());
        ja.choisir(2);
        script.attendreMessage(k_detruire, Reponse::Non);
        QVERIFY(!ja.detruire());
        QCOMPARE(lignesJA().size(), 4);
        script.attendreMessage(k_detruire, Reponse::Oui);
        QVERIFY(ja.detruire());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(ja.libelles, (QStringList{"DURAND paul", "MARTIN zoe", "MARTIN zoe"}));
        QCOMPARE(ja.idJAchoisi, -1);
        QVERIFY(chargerConfiguration());
        QCOMPARE(lignesJA(), (QStringList{"4 MARTIN zoe 44 rue martin", "9 DURAND paul 99 rue durand",
                                          "10 MARTIN zoe 45 rue martin"}));
    }

    // A file that cannot be written: the save and the destroy say it, the book stays as it was
    // and the card is kept.
    void echecEcriture() {
        ajouterJA(1, "DURAND", "paul", "11");
        JugesArbitresConfiguration ja;
        ja.chargerListeJA();
        QVERIFY(dossierALaPlaceDeLaConfiguration());
        const QString echec = configurationNonEnregistree();
        DialoguesScriptes script;
        script.attendreMessage(echec);
        ja.fiche = fiche("MARTIN", "anne", "22");
        QVERIFY(!ja.enregistrer());
        QCOMPARE(lignesJA(), QStringList{"1 DURAND paul 11 rue durand"});
        QCOMPARE(ja.fiche.nom, QString("MARTIN"));
        ja.choisir(1);
        script.attendreMessage(k_detruire, Reponse::Oui);
        script.attendreMessage(echec);
        QVERIFY(!ja.detruire());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lignesJA(), QStringList{"1 DURAND paul 11 rue durand"});
        QCOMPARE(ja.idJAchoisi, 1);
    }

    // Enter in the licence field, by the club typed and the licence: the message shown (none when
    // empty) and the card afterwards as "surname|first name|club number|club|licence|address".
    void rechercheLicence_data() {
        QTest::addColumn<QString>("club");
        QTest::addColumn<QString>("licence");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("resultat");
        const QString adresse = QStringLiteral("rue A");
        QTest::newRow("sans club") << " "
                                   << "222"
                                   << "Vous devez commencer par saisir le n° du club"
                                   << "X|y| |C|222|rue A";
        QTest::newRow("sans licence") << "01750001"
                                      << " "
                                      << "Vous n'avez pas saisi le n° de licence"
                                      << "X|y|01750001|C| |rue A";
        QTest::newRow("club inconnu") << "09999999"
                                      << "222"
                                      << "La base de ce club n'est pas chargée.\rAbandon"
                                      << "X|y|09999999|C|222|rue A";
        // The registered players are searched by licence alone: another club's player is found and
        // gives his club.
        QTest::newRow("inscrit d'un autre club") << "01750001"
                                                 << " 222 "
                                                 << ""
                                                 << "O'BRIEN|Jean-luc|01750009|Club 01750009|222|";
        QTest::newRow("inscrit absent") << "01750001"
                                        << "999"
                                        << ""
                                        << "X|y|01750001|C|999|rue A";
        QTest::newRow("base du club") << "02690001"
                                      << "555"
                                      << ""
                                      << "LEROY|Marie|02690001|LYON TT|555|";
        QTest::newRow("absent de la base") << "02690001"
                                           << "777"
                                           << "777 n'est pas licencié au club LYON TT\rRecommencez."
                                           << "||02690001|C||";
    }
    void rechercheLicence() {
        QFETCH(QString, club);
        QFETCH(QString, licence);
        QFETCH(QString, message);
        QFETCH(QString, resultat);
        inscrire(1, "01750001", "111", "un");
        inscrire(2, "01750009", "222", "o''brien");
        ecrireBase("02690001", "LYON TT", "leroy", "555");
        listeBasesClubs();
        JugesArbitresConfiguration ja;
        ja.fiche = {"X", "y", "rue A", "cp", licence, club, "C"};
        DialoguesScriptes script;
        if (!message.isEmpty())
            script.attendreMessage(message);
        ja.chercherLicence();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const FicheJA& f = ja.fiche;
        QCOMPARE(QStringList({f.nom, f.prenom, f.numeroClub, f.club, f.licence, f.ville}).join('|'),
                 resultat);
        QCOMPARE(f.codePostal, QString(resultat.endsWith("rue A") ? "cp" : ""));
        QCOMPARE(nombreInscrits(), 2);
        Table& base = *data().CDSjoueurs;
        base.effacerFiltre();
        // The club's base file is read for the lookup only, whether the licence is in it or not.
        const QByteArray cas = QTest::currentDataTag();
        if (cas == "base du club" || cas == "absent de la base")
            QCOMPARE(base.nombreLignes(), 0);
    }

    // A base file the club list points at but that is no licence base, and a club listed without a
    // file: their messages, and the card as each leaves it.
    void basesIllisibles() {
        const QString mauvais = m_dossier->chemin("VORENbasesClubs/baseClub_FAUX.cds");
        QFile f(mauvais);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("pas une table");
        f.close();
        ajouterBaseIllisible("03000001", "FAUX", mauvais);
        ajouterBaseIllisible("03000002", "SANS FICHIER", QString());
        JugesArbitresConfiguration ja;
        DialoguesScriptes script;
        ja.fiche = {"X", "y", "rue A", "cp", "555", "03000001", "C"};
        script.attendreMessage(mauvais + " n'est pas une base de licenciés.\rAbandon\r");
        ja.chercherLicence();
        QCOMPARE(ja.fiche.nom, QString("X"));
        ja.fiche = {"X", "y", "rue A", "cp", "555", "03000002", "C"};
        script.attendreMessage("La base de ce club n'a pas pu être trouvée\rRecommencez.");
        ja.chercherLicence();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(ja.fiche, FicheJA{});
    }

    // A chosen club empties the card and sets the club; its base file is imported into the
    // workbook's registered players when it has none there, and a base that cannot be imported is
    // said; a club already registered imports nothing.
    void choixDuClub() {
        inscrire(1, "01750001", "111", "un");
        ecrireBase("02690001", "LYON TT", "leroy", "555");
        listeBasesClubs();
        JugesArbitresConfiguration ja;
        ja.fiche = fiche("X", "y", "1");
        DialoguesScriptes script;
        ja.choisirClub("01750001", "Club 01750001");
        QCOMPARE(nombreInscrits(), 1);
        QCOMPARE(ja.fiche.nom, QString());
        QCOMPARE(ja.fiche.numeroClub, QString("01750001"));
        ja.choisirClub("02690001", "LYON TT");
        QCOMPARE(nombreInscrits(), 2);
        QCOMPARE(ja.fiche.club, QString("LYON TT"));
        script.attendreMessage(
            "La base du club INCONNU n' a pas pu être chargée dans le classeur\rChargez la "
            "depuis le serveur de la ZOLK");
        ja.choisirClub("09999999", "INCONNU");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(ja.fiche.club, QString("INCONNU"));
        QCOMPARE(nombreInscrits(), 2);
    }

    // A licensee chosen by a search: his surname in capitals with single apostrophes, his first
    // name in proper case, his club's name from the club list; the address emptied.
    void licencieChoisi() {
        inscrire(2, "01750009", "222", "o''brien");
        listeBasesClubs();
        JugesArbitresConfiguration ja;
        ja.fiche = fiche("X", "y", "1", "rue A");
        typeInscrit inscrit;
        inscrit.IDLICENCIE = 2;
        inscrit.NOM = "o''brien";
        inscrit.PRENOM = "JEAN-LUC";
        inscrit.NUMEROCLUB = "01750009";
        inscrit.NUMEROLICENCE = "222";
        ja.placerLicencie(inscrit);
        const FicheJA& f = ja.fiche;
        QCOMPARE(QStringList({f.nom, f.prenom, f.numeroClub, f.club, f.licence, f.ville, f.codePostal}),
                 (QStringList{"O'BRIEN", "Jean-luc", "01750009", "Club 01750009", "222", "", ""}));
    }
};

QTEST_GUILESS_MAIN(TestJugesArbitresConfiguration)
#include "tst_jugesarbitresconfiguration.moc"
