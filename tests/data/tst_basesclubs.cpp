#include "FeuillesDeTest.h"

#include "data/BasesClubs.h"
#include "platform/Horloge.h"
#include "support/CheminsSansFichier.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

struct Licencie {
    int id;
    QString nom;
    QString licence;
    QString mensuels;
};

// A base file as the licence-base windows write it: one table, every row with the club's number,
// name and update time. The columns may stand in any order.
void ecrireBase(const QString& chemin, const QString& numero, const QString& club, const QString& maj,
                const QList<Licencie>& licencies, bool colonnesInversees = false) {
    Table table("CDSjoueurs");
    QStringList colonnes = {"IDLICENCIE", "NOM",     "PRENOM", "NUMEROLICENCE",
                            "NUMEROCLUB", "NOMCLUB", "MAJ",    "POINTSCLASSEMENTS",
                            "MENSUELS"};
    if (colonnesInversees)
        std::reverse(colonnes.begin(), colonnes.end());
    QList<Colonne> definition;
    for (const QString& colonne : colonnes)
        definition << (colonne == "IDLICENCIE" ? colEntier(colonne) : colTexte(colonne, 64));
    table.definir(definition);
    for (const Licencie& l : licencies) {
        table.ajouter();
        table.fixer("IDLICENCIE", l.id);
        table.fixer("NOM", l.nom);
        table.fixer("PRENOM", "prenom");
        table.fixer("NUMEROLICENCE", l.licence);
        table.fixer("NUMEROCLUB", numero);
        table.fixer("NOMCLUB", club);
        table.fixer("MAJ", maj);
        table.fixer("POINTSCLASSEMENTS", "");
        table.fixer("MENSUELS", l.mensuels);
        table.poster();
    }
    QVERIFY(table.enregistrerFichier(chemin));
}

void inscrire(int id, const QString& numeroClub, const QString& club, const QString& nom,
              const QString& maj) {
    Table& t = *data().CDSinscrits;
    t.ajouter();
    t.fixer("IDLICENCIE", id);
    t.fixer("NOM", nom);
    t.fixer("NUMEROLICENCE", QString("L%1").arg(id));
    t.fixer("NUMEROCLUB", numeroClub);
    t.fixer("NOMCLUB", club);
    t.fixer("MAJ", maj);
    t.poster();
}

} // namespace

class TestBasesClubs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() {
        viderClasseur();
        QDir(m_dossier.chemin("VORENbasesClubs")).removeRecursively();
        QDir().mkpath(m_dossier.chemin("VORENbasesClubs"));
    }

    void emptyList() {
        listeBasesClubs();
        QVERIFY(basesClubs.empty());
        QCOMPARE(cheminBaseClub("01"), QString());
        QCOMPARE(nomClubNumero("01"), QString());
        QCOMPARE(dateMajInscrits("01"), QString());
        QVERIFY(!clubConnu("01"));
    }

    // Base files and registered players joined, sorted by name, incomplete dates left out.
    void clubList() {
        const QString maj = "01/09/2026 10:00:00";
        ecrireBase(base("ClubB"), "02", "Club B", maj, {{1, "b", "B1", ""}, {2, "bb", "B2", ""}});
        ecrireBase(base("ClubA"), "01", "Club A", maj, {{3, "a", "A1", ""}});
        ecrireBase(base("Vieux"), "03", "Vieux", "01/09/2026", {{4, "v", "V1", ""}});
        QFile autre(m_dossier.chemin("VORENbasesClubs/autre.cds"));
        QVERIFY(autre.open(QIODevice::WriteOnly));
        autre.close();
        inscrire(10, "01", "Club A", "x", "02/09/2026 11:00:00");
        inscrire(11, "01", "Club A", "y", "02/09/2026 11:00:00");
        inscrire(12, "04 ", "Blanc", "z", maj); // stored with a blank: no entry

        listeBasesClubs();
        QCOMPARE(int(basesClubs.size()), 3);
        QCOMPARE(basesClubs[0], (typeBase{"Club A", "01", maj, 1, base("ClubA"), "D"}));
        QCOMPARE(basesClubs[1], (typeBase{"Club A", "01", "02/09/2026 11:00:00", 2,
                                          m_dossier.chemin("VORENbasesClubs/baseClub_ClubA.cds"), "C"}));
        QCOMPARE(basesClubs[2].NOMCLUB, QString("Club B"));
        QCOMPARE(basesClubs[2].NOMBRELICENCIES, 2);

        QVERIFY(clubABase("01") && clubAInscrits("01") && !clubAInscrits("02") && clubConnu("02"));
        QCOMPARE(cheminBaseClub("01"), base("ClubA"));
        QCOMPARE(dateMajInscrits("01"), QString("02/09/2026 11:00:00"));
        QCOMPARE(nomClubNumero("02"), QString("Club B"));
        QCOMPARE(nomClubFichier("baseClub_ClubB.cds"), QString("Club B"));
        QCOMPARE(numeroClubFichier("baseClub_ClubB.cds"), QString("02"));
        QCOMPARE(nomClubFichier("baseClub_Vieux.cds"), QString());
        QCOMPARE(nombreInscritsClub("01"), 2);
    }

    void sortKeepsOrderOfEqualNames() {
        std::vector<typeBase> bases = {{.NOMCLUB = "Élan"},
                                       {.NOMCLUB = "B", .NUMEROCLUB = "1"},
                                       {.NOMCLUB = "Zèbre"},
                                       {.NOMCLUB = "B", .NUMEROCLUB = "2"},
                                       {.NOMCLUB = "a"}};
        trierBasesClubs(bases, 4);
        QStringList ordre;
        for (const typeBase& b : bases)
            ordre << b.NOMCLUB + b.NUMEROCLUB;
        QCOMPARE(ordre, (QStringList{"B1", "B2", "Zèbre", "a", "Élan"}));
    }

    // A file that is no licence base is reported and skipped; the list is still built.
    void notABase_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("damaged") << QByteArray("garbage\x01\x02");
        QTest::newRow("empty file") << QByteArray();
    }

    void notABase() {
        QFETCH(QByteArray, contenu);
        ecrireBase(base("ClubA"), "01", "Club A", "01/09/2026 10:00:00", {{3, "a", "A1", ""}});
        QFile casse(base("Casse"));
        QVERIFY(casse.open(QIODevice::WriteOnly));
        casse.write(contenu);
        casse.close();
        DialoguesScriptes script;
        script.attendreMessage(base("Casse") + " n'est pas une base de licenciés.\rAbandon\r");
        listeBasesClubs();
        QCOMPARE(int(basesClubs.size()), 1);
        script.attendreMessage(base("Casse") + " n'est pas une base de licenciés.\rAbandon\r");
        QVERIFY(!importerBaseClub(base("Casse")));
        QCOMPARE(data().CDSinscrits->nombreLignes(), 0);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void notAFile_data() { lignesCheminsSansFichier(); }

    // Found by the scan at start-up or picked by the user: said at once, nothing read. The scan
    // lists no folder.
    void notAFile() {
        QFETCH(QString, genre);
        ecrireBase(base("ClubA"), "01", "Club A", "01/09/2026 10:00:00", {{3, "a", "A1", ""}});
        QVERIFY(creerCheminSansFichier(genre, base("SansFichier")));
        const QString refus = base("SansFichier") + " n'est pas une base de licenciés.\rAbandon\r";
        GardeBlocage garde;
        DialoguesScriptes script;
        if (genre != "dossier")
            script.attendreMessage(refus);
        listeBasesClubs();
        QCOMPARE(int(basesClubs.size()), 1);
        script.attendreMessage(refus);
        QVERIFY(!importerBaseClub(base("SansFichier")));
        QCOMPARE(data().CDSinscrits->nombreLignes(), 0);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void anotherTableIsRefused() {
        Table scores("CDSscores");
        scores.definir({colTexte("IDSCORE", 5)});
        scores.ajouter();
        scores.fixer("IDSCORE", "100");
        scores.poster();
        QVERIFY(scores.enregistrerFichier(base("Scores")));
        DialoguesScriptes script;
        script.attendreMessage(base("Scores") + " n'est pas une base de licenciés.\rAbandon\r");
        QVERIFY(!importerBaseClub(base("Scores")));
        QCOMPARE(data().CDSinscrits->nombreLignes(), 0);
        QVERIFY(script.termine());
    }

    // Import matches columns by name, keeps registered values where the base is empty, and gives
    // the same rows when done twice.
    void import() {
        inscrire(3, "01", "Club A", "Ancien", "01/01/2026 00:00:00");
        ecrireBase(base("ClubA"), "01", "Club A", "01/09/2026 10:00:00",
                   {{3, "", "A1", "1523.35"}, {5, "Neuf", "A5", "pas un nombre"}}, true);
        QVERIFY(importerBaseClub(base("ClubA")));
        QVERIFY(importerBaseClub(base("ClubA")));
        QCOMPARE(data().CDSinscrits->nombreLignes(), 2);
        QCOMPARE(lireInscrit(3).NOM, QString("Ancien"));
        QCOMPARE(lireInscrit(3).NUMEROLICENCE, QString("A1"));
        QCOMPARE(lireInscrit(5).NOM, QString("Neuf"));
        QCOMPARE(lireInscrit(5).NUMEROCLUB, QString("01"));
        QCOMPARE(data().CDSpointsMensuels->nombreLignes(), 1);
        // Kept to single precision, the points still show as they were written in the base.
        typeJoueurEquipe joueur;
        joueur.NUMEROLICENCEJOUEUR = "A1";
        joueur.POINTSCLASSEMENTSJOUEUR = "1500 / 12";
        ecrireJoueurEquipe(joueur, 100);
        QCOMPARE(lireJoueurEquipe(100).POINTSMENSUELS, QString("1523.35"));
        QCOMPARE(data().CDSjoueurs->nombreLignes(), 0);
        QCOMPARE(int(basesClubs.size()), 2);
        QVERIFY(!importerBaseClub("  "));
    }

    void playerLookupFallsBackToBase() {
        inscrire(10, "01", "Club A", "Inscrit", "02/09/2026 11:00:00");
        ecrireBase(base("ClubA"), "01", "Club A", "01/09/2026 10:00:00", {{7, "Base", "A7", ""}});
        listeBasesClubs();
        QCOMPARE(lireInscritParLicence("01", "L10").NOM, QString("Inscrit"));
        QCOMPARE(data().CDSjoueurs->nombreLignes(), 0); // the base was not read
        const typeInscrit trouve = lireInscritParLicence("01", "A7");
        QCOMPARE(trouve.IDLICENCIE, 7);
        QCOMPARE(trouve.NOM, QString("Base"));
        QCOMPARE(data().CDSjoueurs->nombreLignes(), 1); // the base stays loaded
        QCOMPARE(lireInscritParId("01", 7).NUMEROLICENCE, QString("A7"));
        QCOMPARE(lireInscritParId("01", 8), typeInscrit{});

        // The club list still names a base file that is gone: the empty answer, no error.
        QVERIFY(QFile::remove(base("ClubA")));
        QCOMPARE(lireInscritParLicence("01", "A7"), typeInscrit{});
        QCOMPARE(lireInscritParLicence("99", "A7"), typeInscrit{});
    }

    void halfYears_data() {
        QTest::addColumn<QString>("date1");
        QTest::addColumn<QString>("date2");
        QTest::addColumn<bool>("meme");
        QTest::newRow("30 June, 1 July") << "30/06/2026"
                                         << "01/07/2026" << false;
        QTest::newRow("1 January, 30 June") << "01/01/2026"
                                            << "30/06/2026" << true;
        QTest::newRow("other year") << "01/07/2025"
                                    << "01/07/2026" << false;
    }

    void halfYears() {
        QFETCH(QString, date1);
        QFETCH(QString, date2);
        QFETCH(bool, meme);
        QCOMPARE(memeSemestre(date1, date2), meme);
        fixerHorloge([&] { return QDateTime(QDate::fromString(date2, "dd/MM/yyyy"), QTime(12, 0)); });
        QCOMPARE(estDuSemestreCourant(date1), meme);
        fixerHorloge({});
    }

private:
    QString base(const QString& nom) const {
        return m_dossier.chemin("VORENbasesClubs/baseClub_" + nom + ".cds");
    }

    DossierProgrammeTemporaire m_dossier;
};

QTEST_GUILESS_MAIN(TestBasesClubs)
#include "tst_basesclubs.moc"
