#include "config/Configuration.h"
#include "config/EquipeTypeConfiguration.h"
#include "data/Tdata.h"
#include "support/ConfigurationDeTest.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LicenciesDeTest.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// A licensee registered in the workbook for a club.
void inscrire(int id, const QString& club, const QString& licence, const QString& nom) {
    inscrireLicencie(id, club, licence, nom, "jean-luc", {}, {}, "1523");
}

// A team type row: captain and players by national id, -1 for none.
void ajouterEquipe(int idEquipe, int idTable, const QString& nomEntente, int capitaine, QList<int> joueurs) {
    Table& t = *data().CDScfgEquipe;
    t.ajouter();
    t.fixer("IDEQUIPE", idEquipe);
    t.fixer("IDTABLE", idTable);
    t.fixer("NUMEROCLUB", "01750001");
    t.fixer("NOMCLUB", "Club A");
    t.fixer("NUMEROENTENTE", "01750009");
    t.fixer("NOMENTENTE", nomEntente);
    t.fixer("CAPITAINE", capitaine);
    joueurs.resize(8, -1);
    for (int n = 1; n <= 8; ++n)
        t.fixer(QStringLiteral("JOUEUR%1").arg(n), joueurs[n - 1]);
    t.poster();
}

// The stored team row of an entry as "IDEQUIPE|club|entente|captain|players..."; empty when none.
QString equipeStockee(int idTable) {
    Table& t = *data().CDScfgEquipe;
    t.effacerFiltre();
    if (!t.localiser("IDTABLE", idTable))
        return {};
    QStringList champs{QString::number(t.entier("IDEQUIPE")), t.texte("NUMEROCLUB"), t.texte("NOMENTENTE"),
                       QString::number(t.entier("CAPITAINE"))};
    for (int n = 1; n <= 8; ++n)
        champs << QString::number(t.entier(QStringLiteral("JOUEUR%1").arg(n)));
    return champs.join('|');
}

int lignes(Table* t) {
    t->effacerFiltre();
    return t->nombreLignes();
}

QStringList ids(const EquipeTypeConfiguration& e) {
    QStringList liste;
    for (const PlaceEquipeType& p : e.places)
        liste << p.idNational;
    return liste;
}

void placer(EquipeTypeConfiguration& e, const QStringList& idsPlaces) {
    for (int place = 0; place < idsPlaces.size(); ++place)
        e.places[size_t(place)].idNational = idsPlaces[place];
}

} // namespace

class TestEquipeTypeConfiguration : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }

    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QDir().mkpath(m_dossier->chemin("VORENini"));
        creerTablesConfiguration();
        creerTamponsConfiguration();
        viderClasseur();
        inscrire(1, "01750001", "111", "o''brien");
        inscrire(2, "01750009", "222", "entente");
        inscrire(3, "01750001", "333", "trois");
    }

    void cleanup() { m_dossier.reset(); }

    // A new team type on an empty file: identifiers 1, -1 in every empty place, the captain also
    // a player; the file holds it and the menu lists it; the form is a new team type again.
    void nouvelleEquipeSurFichierVide() {
        EquipeTypeConfiguration e;
        e.chargerListeEquipesTypes();
        QVERIFY(e.descriptions.isEmpty());
        e.choisirClub("01750001", "Club A");
        e.choisirEntente("01750009", "Club E");
        QCOMPARE(e.clubsRecherche(), QString("01750001 / 01750009"));
        QVERIFY(e.placerLicence(0, "111"));
        QVERIFY(e.placerLicence(1, "111"));
        QVERIFY(e.placerLicence(3, "222"));
        QVERIFY(!e.placerLicence(4, "999"));
        QCOMPARE(e.places[0].joueur.NOMJOUEUR, QString("O'BRIEN"));
        QCOMPARE(e.places[0].joueur.PRENOMJOUEUR, QString("Jean-luc"));
        QCOMPARE(e.places[0].joueur.POINTSCLASSEMENTSJOUEUR, QString("1523 / 15"));
        QCOMPARE(e.refusEnregistrement(), QString());
        QVERIFY(e.enregistrer("Equipe 1"));

        data().CDScfgEquipe->vider();
        data().CDScfgTableGenerale->vider();
        QVERIFY(chargerConfiguration());
        QCOMPARE(equipeStockee(1), QString("1|01750001|Club E|1|1|-1|2|-1|-1|-1|-1|-1"));
        Table& t = *data().CDScfgTableGenerale;
        QVERIFY(t.localiser("IDTABLE", 1));
        QCOMPARE(t.entier("TYPEFICHIER"), 2);
        QCOMPARE(t.texte("DESCRIPTIF"), QString("Equipe 1"));
        QCOMPARE(e.descriptions, QStringList{"Equipe 1"});
        QCOMPARE(e.idTablesEquipes, QList<int>{1});
        QCOMPARE(e.indexFichierEquipe, -1);
        QCOMPARE(e.idTableEquipeCFG, -1);
        QCOMPARE(ids(e), QStringList(9));
        QCOMPARE(e.numeroClubCFG, QString());
    }

    void refus_data() {
        QTest::addColumn<bool>("club");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("message");
        QTest::newRow("same player twice") << true << QStringList{"1", "1", "", "2", "", "", "", "", "2"}
                                           << "Joueur en double\rRecommencez\r";
        QTest::newRow("twice, before the club")
            << false << QStringList{"", "3", "3"} << "Joueur en double\rRecommencez\r";
        QTest::newRow("no club") << false << QStringList{"1", "2"} << "Champ Club vide\rRecommencez\r";
        QTest::newRow("no captain") << true << QStringList{"", "1", "2"}
                                    << "Champ Capitaine vide\rRecommencez\r";
        QTest::newRow("captain also a player") << true << QStringList{"1", "2", " 1 "} << QString();
    }

    void refus() {
        QFETCH(bool, club);
        QFETCH(QStringList, places);
        QFETCH(QString, message);
        EquipeTypeConfiguration e;
        if (club)
            e.choisirClub("01750001", "Club A");
        placer(e, places);
        QCOMPARE(e.refusEnregistrement(), message);
    }

    void effacer_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("apres");
        QTest::newRow("player 3 of eight") << 3 << QStringList{"10", "1", "2", "4", "5", "6", "7", "8", ""};
        QTest::newRow("player 8") << 8 << QStringList{"10", "1", "2", "3", "4", "5", "6", "7", ""};
        QTest::newRow("captain") << 0 << QStringList{"", "1", "2", "3", "4", "5", "6", "7", "8"};
    }

    void effacer() {
        QFETCH(int, place);
        QFETCH(QStringList, apres);
        EquipeTypeConfiguration e;
        placer(e, {"10", "1", "2", "3", "4", "5", "6", "7", "8"});
        e.places[4].joueur.NOMJOUEUR = "QUATRE";
        e.effacer(place);
        QCOMPARE(ids(e), apres);
        if (place == 3)
            QCOMPARE(e.places[3].joueur.NOMJOUEUR, QString("QUATRE"));
        if (place > 0)
            QCOMPARE(e.places[8], PlaceEquipeType{});
    }

    // The menu in description order; a loaded team type's "/" joint team shows empty, its players
    // are read in the club's then the joint team's licences, one found nowhere leaves his place
    // empty and is stored as -1 by the next save.
    void chargementPuisEnregistrement() {
        QVERIFY(initialiserConfiguration());
        ajouterEntree(5, 2, "B");
        ajouterEntree(6, 1, "journees");
        ajouterEntree(7, 2, "A");
        ajouterEquipe(3, 5, "Club E", 1, {});
        ajouterEquipe(4, 7, " / ", 1, {2, 99, 3});
        QVERIFY(enregistrerConfiguration());
        EquipeTypeConfiguration e;
        e.chargerListeEquipesTypes();
        QCOMPARE(e.descriptions, (QStringList{"A", "B"}));
        QCOMPARE(e.idTablesEquipes, (QList<int>{7, 5}));
        e.choisirEquipeType(0);
        QCOMPARE(e.descriptionEquipe, QString("A"));
        QCOMPARE(e.nomClub, QString("Club A"));
        QCOMPARE(e.nomEntente, QString());
        QCOMPARE(e.numeroEntenteCFG, QString("01750009"));
        QCOMPARE(ids(e), (QStringList{"1", "2", "", "3", "", "", "", "", ""}));
        QCOMPARE(e.places[1].joueur.NOMJOUEUR, QString("ENTENTE"));
        // Without a joint team shown, the searches look in the club alone.
        QCOMPARE(e.clubsRecherche(), QString("01750001"));
        QVERIFY(e.enregistrer("A"));
        QCOMPARE(equipeStockee(7), QString("4|01750001||1|2|-1|3|-1|-1|-1|-1|-1"));
        QCOMPARE(equipeStockee(5), QString("3|01750001|Club E|1|-1|-1|-1|-1|-1|-1|-1|-1"));
        QCOMPARE(lignes(data().CDScfgEquipe), 2);
        QCOMPARE(lignes(data().CDScfgTableGenerale), 3);
    }

    // Loading, resetting the form, choosing another club and saving rewrites the loaded entry.
    void reinitialiserPuisEnregistrer() {
        QVERIFY(initialiserConfiguration());
        ajouterEntree(7, 2, "A");
        ajouterEquipe(4, 7, "Club E", 1, {3});
        QVERIFY(enregistrerConfiguration());
        EquipeTypeConfiguration e;
        e.chargerListeEquipesTypes();
        e.choisirEquipeType(0);
        e.reinitialiser();
        QCOMPARE(e.descriptionEquipe, QString());
        QCOMPARE(e.idTableEquipeCFG, -1);
        QCOMPARE(e.indexFichierEquipe, 0);
        QCOMPARE(ids(e), QStringList(9));
        e.choisirClub("01750002", "Club B");
        e.choisirEntente(QString(), QString());
        placer(e, {"3"});
        QVERIFY(e.enregistrer("Autre"));
        QCOMPARE(lignes(data().CDScfgEquipe), 1);
        QCOMPARE(lignes(data().CDScfgTableGenerale), 1);
        QCOMPARE(equipeStockee(7), QString("4|01750002||3|-1|-1|-1|-1|-1|-1|-1|-1"));
        QCOMPARE(e.descriptions, QStringList{"Autre"});
    }

    // A loaded entry without its team row gets a new row: no other team type is overwritten.
    void entreeSansEquipe() {
        QVERIFY(initialiserConfiguration());
        ajouterEntree(7, 2, "A");
        ajouterEntree(8, 2, "B");
        ajouterEquipe(4, 8, "", 3, {});
        QVERIFY(enregistrerConfiguration());
        EquipeTypeConfiguration e;
        e.chargerListeEquipesTypes();
        e.choisirEquipeType(0);
        e.choisirClub("01750001", "Club A");
        placer(e, {"1"});
        QVERIFY(e.enregistrer("A"));
        QCOMPARE(equipeStockee(8), QString("4|01750001||3|-1|-1|-1|-1|-1|-1|-1|-1"));
        QCOMPARE(equipeStockee(7), QString("5|01750001||1|-1|-1|-1|-1|-1|-1|-1|-1"));
    }

    // Destroying: nothing without a loaded entry; otherwise the entry and its team leave the file.
    void detruire() {
        QVERIFY(initialiserConfiguration());
        ajouterEntree(7, 2, "A");
        ajouterEntree(8, 2, "B");
        ajouterEquipe(4, 7, "", 1, {});
        ajouterEquipe(5, 8, "", 1, {});
        QVERIFY(enregistrerConfiguration());
        EquipeTypeConfiguration e;
        e.chargerListeEquipesTypes();
        QVERIFY(!e.detruire());
        e.choisirEquipeType(0);
        QVERIFY(e.detruire());
        data().CDScfgEquipe->vider();
        QVERIFY(chargerConfiguration());
        QCOMPARE(equipeStockee(7), QString());
        QCOMPARE(equipeStockee(8), QString("5|01750001||1|-1|-1|-1|-1|-1|-1|-1|-1"));
        QCOMPARE(e.descriptions, QStringList{"B"});
        QCOMPARE(e.idTableEquipeCFG, -1);
    }

    // A file that cannot be written: said, nothing changed in the tables, the form kept.
    void echecEcriture() {
        EquipeTypeConfiguration e;
        e.chargerListeEquipesTypes();
        e.choisirClub("01750001", "Club A");
        placer(e, {"1", "3"});
        // A folder where the file should be: the save cannot replace it.
        QVERIFY(dossierALaPlaceDeLaConfiguration());
        DialoguesScriptes script;
        script.attendreMessage(configurationNonEnregistree());
        QVERIFY(!e.enregistrer("Equipe"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lignes(data().CDScfgEquipe), 0);
        QCOMPARE(lignes(data().CDScfgTableGenerale), 0);
        QCOMPARE(ids(e).mid(0, 2), (QStringList{"1", "3"}));
        QCOMPARE(e.indexFichierEquipe, -1);
        QVERIFY(QFileInfo(cheminFichierConfiguration()).isDir());
    }
};

QTEST_GUILESS_MAIN(TestEquipeTypeConfiguration)
#include "tst_equipetypeconfiguration.moc"
