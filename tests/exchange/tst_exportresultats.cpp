#include "ExportDeTest.h"

#include "data/Classeur.h"
#include "data/InstantaneClasseur.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouClasseur.h"
#include "support/DialoguesScriptes.h"
#include "support/SupportReduit.h"
#include "support/TraceFichiers.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString k_date205 = QStringLiteral("12/10/2024");
const QString k_dateCoupe = QStringLiteral("05/04/2025");

// The CSV file expected beside worksheet rows: each row's cells up to the date.
QByteArray csvAttendu(const QStringList& lignes, const QString& date) {
    QStringList csv{QStringLiteral("Licence V;Licence P;Date")};
    for (const QString& ligne : lignes) {
        const QStringList cellules = ligne.split('|');
        csv << cellules.mid(0, cellules.indexOf(date) + 1).join(';');
    }
    return (csv.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

void retirerLicence(int idFeuille, int cote, int position) {
    const int id = idFeuille * 100 + cote * 10 + position - 1;
    typeJoueurEquipe j = lireJoueurEquipe(id);
    j.NUMEROLICENCEJOUEUR.clear();
    ecrireJoueurEquipe(j, id);
}

// A cup relay sheet whose relays 1 to dernier - 1 are run to 11 (side X wins every third one) and
// whose last relay has the points given.
int feuilleCoupe(int dernier, int pointsA, int pointsX) {
    const int id = creerFeuilleDeTest(7000);
    feuilleCourante.DATERENCONTRE = k_dateCoupe + QStringLiteral(" 14:00:00");
    feuilleCourante.TITREGENERAL = QStringLiteral("Coupe");
    enregistrerFeuille(id);
    for (int r = 1; r < dernier; ++r)
        saisirRelais(id, r, r % 3 == 0 ? 8 : 11, r % 3 == 0 ? 11 : 6);
    if (dernier > 0)
        saisirRelais(id, dernier, pointsA, pointsX);
    return id;
}

} // namespace

class TestExportResultats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() {
        viderClasseur();
        reinitialiserFeuilleCourante();
        cheminClasseur.clear();
    }

    // An export without a game: the beginning of the worksheet, the three headings, its end.
    void sansPartie() {
        const ResultatsExportes resultats(colonnesCochees({3, 4, 5}));
        const QByteArray attendu = QByteArray::fromHex("090808000000100000000000") +
                                   QByteArray::fromHex("040211000000000000000900") + "Licence V" +
                                   QByteArray::fromHex("040211000000010000000900") + "Licence P" +
                                   QByteArray::fromHex("04020c000000020000000400") + "Date" +
                                   QByteArray::fromHex("0a000000");
        QCOMPARE(resultats.feuilleDeCalcul(), attendu);
        QCOMPARE(resultats.csv(), QByteArray("Licence V;Licence P;Date\r\n"));
    }

    void etiquetteBIFF_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("Windows-1252 text") << "Léa €"
                                           << QByteArray::fromHex("04020d000300070000000500") + "L\xe9"
                                                                                                "a \x80";
        QTest::newRow("empty") << "" << QByteArray::fromHex("040208000300070000000000");
    }
    void etiquetteBIFF() {
        QFETCH(QString, texte);
        QFETCH(QByteArray, octets);
        QByteArray flux;
        ecrireLabelBIFF(flux, 7, 3, texte);
        QCOMPARE(flux, octets);
    }

    // The single games of an ordinary format: the winner first, doubles and games without a
    // winner left out, the ticked optional columns packed after the date.
    void partiesStandard_data() {
        QTest::addColumn<int>("pointsA5");
        QTest::addColumn<int>("pointsX5");
        QTest::addColumn<QList<int>>("optionnelles");
        QTest::addColumn<bool>("sansLicenceA1");
        QTest::addColumn<QStringList>("lignes");
        const QString d = k_date205;
        const QStringList base{"LjA|LjX|" + d, "LjY|LjB|" + d, "LjA|LjY|" + d};
        QTest::newRow("double 3 and game 5 not played left out") << -1 << -1 << QList<int>{} << false << base;
        QTest::newRow("equal points left out") << 0 << 0 << QList<int>{} << false << base;
        QTest::newRow("game 5 won by side X")
            << 0 << 1 << QList<int>{} << false << base + QStringList{"LjX|LjB|" + d};
        QTest::newRow("names") << -1 << -1 << QList<int>{3} << false
                               << QStringList{"LjA|LjX|" + d + "|JA  Prenom|JX  Prenom",
                                              "LjY|LjB|" + d + "|JY  Prenom|JB  Prenom",
                                              "LjA|LjY|" + d + "|JA  Prenom|JY  Prenom"};
        QTest::newRow("loser's name alone ticked gives both")
            << 1 << 0 << QList<int>{4} << false
            << QStringList{
                   "LjA|LjX|" + d + "|JA  Prenom|JX  Prenom", "LjY|LjB|" + d + "|JY  Prenom|JB  Prenom",
                   "LjA|LjY|" + d + "|JA  Prenom|JY  Prenom", "LjB|LjX|" + d + "|JB  Prenom|JX  Prenom"};
        QTest::newRow("optional columns packed in order")
            << -1 << -1 << QList<int>{13, 6, 9} << false
            << QStringList{"LjA|LjX|" + d + "|Interclubs|2|AQUITAINE",
                           "LjY|LjB|" + d + "|Interclubs|2|AQUITAINE",
                           "LjA|LjY|" + d + "|Interclubs|2|AQUITAINE"};
        const QString toutes = "|Club A  1 / Club X  2|Interclubs|D1|P3|2|3|14H30|Dax|AQUITAINE";
        QTest::newRow("every column") << -1 << -1 << QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13} << false
                                      << QStringList{"LjA|LjX|" + d + "|JA  Prenom|JX  Prenom" + toutes,
                                                     "LjY|LjB|" + d + "|JY  Prenom|JB  Prenom" + toutes,
                                                     "LjA|LjY|" + d + "|JA  Prenom|JY  Prenom" + toutes};
        QTest::newRow("empty licence keeps its column")
            << -1 << -1 << QList<int>{} << true << QStringList{"|LjX|" + d, "LjY|LjB|" + d, "|LjY|" + d};
    }
    void partiesStandard() {
        QFETCH(int, pointsA5);
        QFETCH(int, pointsX5);
        QFETCH(QList<int>, optionnelles);
        QFETCH(bool, sansLicenceA1);
        QFETCH(QStringList, lignes);
        const int id = feuille205(pointsA5, pointsX5);
        typeFeuille& f = feuilleCourante;
        f.TITREGENERAL = "Interclubs";
        f.DIVISIONRENCONTRE = "D1";
        f.POULERENCONTRE = "P3";
        f.PHASE = "2";
        f.NUMEROJOURNEE = "3";
        f.HEURERENCONTRE = "14H30";
        f.LIEURENCONTRE = "Dax";
        f.LIGUERENCONTRE = "AQUITAINE";
        enregistrerFeuille(id);
        if (sansLicenceA1)
            retirerLicence(id, 0, 1);
        chargerFeuille(id);
        remplirLettresParties(205);

        ResultatsExportes resultats(colonnesCochees(optionnelles));
        resultats.ajouterFeuilleCourante();
        QCOMPARE(lignesFeuilleDeCalcul(resultats.feuilleDeCalcul()), lignes);
        QCOMPARE(resultats.csv(), csvAttendu(lignes, k_date205));
    }

    // Teams whose number nobody entered: the clubs' column names the clubs alone, without a 0.
    void clubsSansNumero() {
        const int id = feuille205();
        for (int cote = 0; cote < 2; ++cote) {
            typeEquipe e = lireEquipe(id * 100 + cote);
            e.NUMEROEQUIPE = 0;
            ecrireEquipe(e, id * 100 + cote);
        }
        chargerFeuille(id);
        remplirLettresParties(205);
        ResultatsExportes resultats(colonnesCochees({5}));
        resultats.ajouterFeuilleCourante();
        const QStringList lignes = lignesFeuilleDeCalcul(resultats.feuilleDeCalcul());
        QCOMPARE(lignes.size(), 3);
        for (const QString& ligne : lignes)
            QVERIFY2(ligne.endsWith(k_date205 + "|Club A / Club X"), qPrintable(ligne));
    }

    // The cup relay: the single relays up to the last one played, that one only when run to 11;
    // each relay's players fixed by its number; an empty licence takes no column.
    void relaisCoupe_data() {
        QTest::addColumn<int>("dernier");
        QTest::addColumn<int>("pointsA");
        QTest::addColumn<int>("pointsX");
        QTest::addColumn<QString>("sansLicence"); // a position code of the player without a licence
        QTest::addColumn<int>("marquesFausses");  // a relay whose winner marks are no numbers
        QTest::addColumn<QList<int>>("optionnelles");
        QTest::addColumn<QStringList>("lignes");
        const QString d = k_dateCoupe;
        const QStringList jusqua8{"LjM3A|LjM3X|" + d, "LjD3X|LjD3A|" + d, "LjM2A|LjM2X|" + d,
                                  "LjD2X|LjD2A|" + d, "LjD1A|LjD1X|" + d};
        QTest::newRow("last relay 9 not run to its end")
            << 9 << 10 << 8 << "" << 0 << QList<int>{} << jusqua8;
        QTest::newRow("last relay 9 won 11 by side X")
            << 9 << 8 << 11 << "" << 0 << QList<int>{} << jusqua8 + QStringList{"LjM1X|LjM1A|" + d};
        QTest::newRow("last relay 12 won 11: relay 11 in")
            << 12 << 11 << 4 << "" << 0 << QList<int>{}
            << jusqua8 + QStringList{"LjM1X|LjM1A|" + d, "LjM3A|LjM3X|" + d, "LjD3A|LjD3X|" + d};
        QTest::newRow("no relay played") << 0 << 0 << 0 << "" << 0 << QList<int>{} << QStringList{};
        QTest::newRow("winner without a licence")
            << 3 << 11 << 2 << "M3A" << 0 << QList<int>{} << QStringList{"LjM3X|" + d, "LjD3A|LjD3X|" + d};
        QTest::newRow("loser without a licence, names after the date")
            << 2 << 11 << 2 << "M3X" << 0 << QList<int>{3}
            << QStringList{"LjM3A|" + d + "|jM3A  prenom|jM3X  prenom"};
        QTest::newRow("winner marks that are no numbers")
            << 9 << 10 << 8 << "" << 3 << QList<int>{}
            << QStringList{"LjM3A|LjM3X|" + d, "LjM2A|LjM2X|" + d, "LjD2X|LjD2A|" + d, "LjD1A|LjD1X|" + d};
        QTest::newRow("names and optional columns")
            << 2 << 11 << 0 << "" << 0 << QList<int>{4, 6}
            << QStringList{"LjM3A|LjM3X|" + d + "|jM3A  prenom|jM3X  prenom|Coupe"};
    }
    void relaisCoupe() {
        QFETCH(int, dernier);
        QFETCH(int, pointsA);
        QFETCH(int, pointsX);
        QFETCH(QString, sansLicence);
        QFETCH(int, marquesFausses);
        QFETCH(QList<int>, optionnelles);
        QFETCH(QStringList, lignes);
        const int id = feuilleCoupe(dernier, pointsA, pointsX);
        if (!sansLicence.isEmpty()) {
            const int cote = sansLicence.endsWith('A') ? 0 : 1;
            for (int p = 1; p <= 6; ++p)
                if (lettreJoueur(cote, p, 7000) == sansLicence)
                    retirerLicence(id, cote, p);
        }
        if (marquesFausses > 0) {
            typeScore s = lireScore(id * 100 + marquesFausses - 1);
            s.SCORE[2] = "x";
            ecrireScore(s, id * 100 + marquesFausses - 1);
        }
        chargerFeuille(id);
        remplirLettresParties(7000);

        ResultatsExportes resultats(colonnesCochees(optionnelles));
        resultats.ajouterFeuilleCourante();
        QCOMPARE(lignesFeuilleDeCalcul(resultats.feuilleDeCalcul()), lignes);
        QCOMPARE(resultats.csv(), csvAttendu(lignes, k_dateCoupe));
    }

    // Two workbooks give their games one after the other, rows numbered on, into the worksheet
    // and the CSV file beside it; the open workbook and its sheet are back afterwards. The
    // workbooks read are neither written nor locked, one that another copy has open included.
    void deuxClasseurs() {
        QTemporaryDir dossier;
        feuille205();
        const QString premier = enregistrerClasseurDeTest(dossier.filePath("VORENclasseur/J1.ren"));
        viderClasseur();
        const int id = creerFeuilleDeTest(305);
        ecrirePartie(id, 2, 0, 1);
        const QString second = enregistrerClasseurDeTest(dossier.filePath("VORENclasseur/sous/J2.ren"));
        viderClasseur();
        creerFeuilleDeTest(305);
        creerFeuilleDeTest(306);
        const QString ouvert = enregistrerClasseurDeTest(dossier.filePath("VORENclasseur/ouvert.ren"));
        const Instantane avant = instantane();
        QVERIFY(QDir().mkpath(dossier.filePath("VORENcsv")));
        // Another copy of the program has the first workbook open: the export only reads it.
        VerrouClasseur autreCopie;
        QVERIFY(autreCopie.prendre(premier));
        const QByteArray octetsPremier = lireFichier(premier);

        const QString chemin = dossier.filePath("VORENcsv/resultats.xls");
        QVERIFY(exporterResultats({premier, second}, colonnesCochees(), chemin));
        QCOMPARE(lireFichier(premier), octetsPremier);
        QVERIFY(!VerrouClasseur().libre(premier));
        QVERIFY(VerrouClasseur().libre(second));
        QVERIFY(data().verrouClasseur().tient(ouvert));
        const QStringList lignes{"LjA|LjX|" + k_date205, "LjY|LjB|" + k_date205, "LjA|LjY|" + k_date205,
                                 "LjX|LjB|"};
        QCOMPARE(lignesFeuilleDeCalcul(lireFichier(chemin)), lignes);
        QCOMPARE(cheminCSV(chemin), dossier.filePath("VORENcsv/resultats.csv"));
        QCOMPARE(lireFichier(cheminCSV(chemin)),
                 QByteArray("Licence V;Licence P;Date\r\nLjA;LjX;12/10/2024\r\nLjY;LjB;12/10/2024\r\n"
                            "LjA;LjY;12/10/2024\r\nLjX;LjB;\r\n"));
        QCOMPARE(cheminClasseur, ouvert);
        QCOMPARE(feuilleCourante.IDFEUILLE, 2);
        QCOMPARE(feuilleCourante.GENREFEUILLE, 306);
        QVERIFY(instantane() == avant);
    }

    // The worksheet and the CSV file never go over a workbook: one named as such, however reached,
    // the open workbook whatever its name, one another copy has open; nor over a workbook's lock
    // file. Said before anything is read;
    // every file keeps its bytes, no CSV file is left, and the open workbook stays open.
    void ciblesClasseurRefusees_data() {
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QString>("refus");
        QTest::newRow("a workbook typed as the name") << "VORENclasseur/J1.ren"
                                                      << "classeur";
        QTest::newRow("a link to a workbook") << "VORENcsv/vers-J1.xls"
                                              << "classeur";
        QTest::newRow("the open workbook, named .xls") << "VORENclasseur/ouvert.xls"
                                                       << "ouvert";
        QTest::newRow("a link to the open workbook") << "VORENcsv/vers-ouvert.xls"
                                                     << "ouvert";
        QTest::newRow("another copy's workbook, named .xls") << "VORENclasseur/tenu.xls"
                                                             << "tenu";
        QTest::newRow("the open workbook's lock") << "VORENclasseur/.ouvert.xls.verrou"
                                                  << "verrou";
        QTest::newRow("a link to that lock") << "VORENcsv/vers-verrou.xls"
                                             << "verrou";
        QTest::newRow("a new file") << "VORENcsv/resultats.xls"
                                    << "";
    }
    void ciblesClasseurRefusees() {
        QFETCH(QString, cible);
        QFETCH(QString, refus);
        QTemporaryDir dossier;
        const auto chemin = [&](const char* nom) { return dossier.filePath(QString::fromLatin1(nom)); };
        feuille205();
        const QString premier = enregistrerClasseurDeTest(chemin("VORENclasseur/J1.ren"));
        QVERIFY(QFile::copy(premier, chemin("VORENclasseur/tenu.xls")));
        VerrouClasseur autreCopie;
        QVERIFY(autreCopie.prendre(chemin("VORENclasseur/tenu.xls")));
        viderClasseur();
        creerFeuilleDeTest(306);
        const QString ouvert = enregistrerClasseurDeTest(chemin("VORENclasseur/ouvert.xls"));
        QVERIFY(QDir().mkpath(chemin("VORENcsv")));
        QVERIFY(QFile::link(premier, chemin("VORENcsv/vers-J1.xls")));
        QVERIFY(QFile::link(ouvert, chemin("VORENcsv/vers-ouvert.xls")));
        QVERIFY(QFile::link(VerrouClasseur::cheminVerrou(ouvert), chemin("VORENcsv/vers-verrou.xls")));
        const QStringList fichiers{premier, ouvert, chemin("VORENclasseur/tenu.xls"),
                                   VerrouClasseur::cheminVerrou(ouvert),
                                   VerrouClasseur::cheminVerrou(chemin("VORENclasseur/tenu.xls"))};
        QList<QByteArray> octets;
        for (const QString& f : fichiers)
            octets << lireFichier(f);

        const QString cheminCible = dossier.filePath(cible);
        DialoguesScriptes script;
        const QString exportes = QStringLiteral("les résultats exportés");
        if (refus == QLatin1String("classeur"))
            script.attendreMessage(
                QStringLiteral("Le fichier\r%1\rest un classeur VOREN : il n'est pas remplacé "
                               "par les résultats exportés.\rChoisissez un autre "
                               "fichier.\rAbandon")
                    .arg(cheminCible));
        else if (refus == QLatin1String("verrou"))
            script.attendreMessage(
                QStringLiteral("Le fichier\r%1\rest le fichier de verrou d'un classeur : il n'est pas "
                               "remplacé par les résultats exportés.\rChoisissez un autre fichier.\rAbandon")
                    .arg(cheminCible));
        else if (refus == QLatin1String("ouvert"))
            script.attendreMessage(messageCopieSurClasseurOuvert(cheminCible, exportes));
        else if (refus == QLatin1String("tenu")) {
            QString detenteur;
            QVERIFY(!VerrouClasseur().libre(cheminCible, &detenteur));
            script.attendreMessage(messageClasseurOccupe(
                cheminCible, detenteur, QStringLiteral("il n'est pas remplacé par %1.").arg(exportes)));
        }
        QCOMPARE(exporterResultats({premier}, colonnesCochees(), cheminCible), refus.isEmpty());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        for (qsizetype i = 0; i < fichiers.size(); ++i)
            QCOMPARE(lireFichier(fichiers[i]), octets[i]);
        QCOMPARE(QFileInfo::exists(cheminCSV(cheminCible)), refus.isEmpty());
        if (refus.isEmpty())
            QCOMPARE(lignesFeuilleDeCalcul(lireFichier(cheminCible)).size(), 3);
        QCOMPARE(cheminClasseur, ouvert);
        QVERIFY(data().verrouClasseur().tient(ouvert));
    }

    // Onto a full USB key: the system's reason, no previous file spoken of, nothing left there.
    void exportSurSupportPlein() {
        SupportReduit cle(256 * 1024);
        if (!cle.monte())
            QSKIP(qPrintable(cle.raison()));
        QTemporaryDir dossier;
        feuille205();
        const QString premier = enregistrerClasseurDeTest(dossier.filePath("VORENclasseur/J1.ren"));
        const QString chemin = cle.chemin("resultats.xls");
        QVERIFY(cle.remplir(0));
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Le fichier\r%1\rn'a pas pu être enregistré : plus de place sur le disque.")
                .arg(chemin));
        QVERIFY(!exporterResultats({premier}, colonnesCochees(), chemin));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(QDir(cle.chemin()).entryList(QDir::Files), QStringList{"remplissage"});
    }

    // The worksheet is written first, the CSV file only beside it. When one file is written and the
    // other not, the message says what each holds: the new worksheet beside the earlier export's CSV
    // file, or beside none, is not reported as an export done. The medium leaves room for both, for
    // one page (the worksheet's) or none; the earlier files are there or not, the CSV file read-only
    // or a folder.
    void unFichierEcritSurDeux_data() {
        QTest::addColumn<int>("place"); // bytes left free on a medium of its own; -1 without one
        QTest::addColumn<bool>("ancienneFeuille");
        QTest::addColumn<QString>("ancienCSV"); // "", "ancien", "lecture seule" or "dossier"
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("feuille"); // what the worksheet holds after: "nouveau", "ancien", ""
        QTest::addColumn<QString>("csv");     // the same for the CSV file, or "dossier"
        const QString ecrite = "Le fichier\r{xls}\ra été écrit avec les résultats exportés.\r\r";
        const QString conseil = "\rExportez à nouveau avant d'expédier le fichier CSV.";
        const QString csvAncien = "\rLe fichier précédent n'a pas été modifié : il ne contient pas les "
                                  "résultats exportés.";
        QTest::newRow("both written") << -1 << false << ""
                                      << ""
                                      << "nouveau"
                                      << "nouveau";
        QTest::newRow("both written over earlier ones") << -1 << true << "ancien"
                                                        << ""
                                                        << "nouveau"
                                                        << "nouveau";
        QTest::newRow("room for the worksheet alone")
            << 4096 << false << ""
            << ecrite +
                   "Le fichier\r{csv}\rn'a pas pu être enregistré : plus de place sur le disque.\r"
                   "Il n'a pas été créé." +
                   conseil
            << "nouveau"
            << "";
        QTest::newRow("room for the worksheet alone, an earlier CSV file")
            << 4096 << false << "ancien"
            << ecrite + "Le fichier\r{csv}\rn'a pas pu être enregistré : plus de place sur le disque." +
                   csvAncien + conseil
            << "nouveau"
            << "ancien";
        QTest::newRow("earlier CSV file read-only")
            << -1 << true << "lecture seule"
            << ecrite + "Le fichier\r{csv}\rn'a pas pu être enregistré : le fichier est en lecture seule." +
                   csvAncien + conseil
            << "nouveau"
            << "ancien";
        QTest::newRow("earlier CSV file read-only, no earlier worksheet")
            << -1 << false << "lecture seule"
            << ecrite + "Le fichier\r{csv}\rn'a pas pu être enregistré : le fichier est en lecture seule." +
                   csvAncien + conseil
            << "nouveau"
            << "ancien";
        QTest::newRow("a folder named as the CSV file")
            << -1 << false << "dossier"
            << ecrite +
                   "Le fichier\r{csv}\rn'a pas pu être enregistré : un dossier porte ce nom.\r"
                   "Il n'a pas été créé." +
                   conseil
            << "nouveau"
            << "dossier";
        // Neither written: the CSV file is not tried, both earlier files stay as they were.
        QTest::newRow("no room, earlier files")
            << 0 << true << "ancien"
            << "Le fichier\r{xls}\rn'a pas pu être enregistré : plus de place sur le disque.\rLe fichier "
               "précédent n'a pas été modifié."
            << "ancien"
            << "ancien";
    }
    void unFichierEcritSurDeux() {
        QFETCH(int, place);
        QFETCH(bool, ancienneFeuille);
        QFETCH(QString, ancienCSV);
        QFETCH(QString, message);
        QFETCH(QString, feuille);
        QFETCH(QString, csv);
        QTemporaryDir dossier;
        std::optional<SupportReduit> cle;
        if (place >= 0) {
            cle.emplace(256 * 1024);
            if (!cle->monte())
                QSKIP(qPrintable(cle->raison()));
        }
        feuille205();
        const QString premier = enregistrerClasseurDeTest(dossier.filePath("VORENclasseur/J1.ren"));
        const QString chemin = cle ? cle->chemin("resultats.xls") : dossier.filePath("resultats.xls");
        const QString cheminCsv = cheminCSV(chemin);
        if (ancienneFeuille)
            QVERIFY(enregistrerFichierAtomique(chemin, "ancien"));
        if (ancienCSV == "dossier")
            QVERIFY(QDir().mkpath(cheminCsv));
        else if (!ancienCSV.isEmpty())
            QVERIFY(enregistrerFichierAtomique(cheminCsv, "ancien"));
        if (ancienCSV == "lecture seule")
            QVERIFY(QFile::setPermissions(cheminCsv, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (cle)
            QVERIFY(cle->remplir(place));

        DialoguesScriptes script;
        if (!message.isEmpty())
            script.attendreMessage(message.replace("{xls}", chemin).replace("{csv}", cheminCsv));
        QCOMPARE(exporterResultats({premier}, colonnesCochees(), chemin), message.isEmpty());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const auto contenu = [](const QString& fichier) {
            if (QFileInfo(fichier).isDir())
                return QStringLiteral("dossier");
            const QByteArray octets = lireFichier(fichier);
            if (octets.isEmpty())
                return QString();
            return octets == "ancien" ? QStringLiteral("ancien") : QStringLiteral("nouveau");
        };
        QCOMPARE(contenu(chemin), feuille);
        QCOMPARE(contenu(cheminCsv), csv);
        if (feuille == "nouveau")
            QCOMPARE(lignesFeuilleDeCalcul(lireFichier(chemin)).size(), 3);
        if (csv == "nouveau")
            QVERIFY(lireFichier(cheminCsv).startsWith("Licence V;Licence P;Date\r\nLjA;"));
    }

    // The worksheet's folder cannot be synced: the CSV file is written all the same, so that no older
    // one is left beside the new worksheet, and the message says what holds of each, the export
    // being done. Both folder syncs refused, or the CSV file's alone; or the worksheet's, the earlier
    // CSV file being read-only: the export is not done.
    void dossierNonSynchronise_data() {
        QTest::addColumn<int>("depuis");
        QTest::addColumn<bool>("csvLectureSeule");
        QTest::addColumn<QString>("message");
        QTest::newRow("both")
            << 1 << false
            << "Les fichiers\r{xls}\r{csv}\ront été écrits, mais leur dossier n'a pas pu être "
               "synchronisé : ils pourraient ne pas survivre à une coupure de courant.\r"
               "Exportez à nouveau avant de retirer le support ou d'éteindre l'ordinateur.";
        QTest::newRow("the CSV file's")
            << 2 << false
            << "Le fichier\r{csv}\ra été écrit, mais son dossier n'a pas pu être "
               "synchronisé : il pourrait ne pas survivre à une coupure de courant.\r"
               "Exportez à nouveau avant de retirer le support ou d'éteindre l'ordinateur.";
        QTest::newRow("the worksheet's, the CSV file read-only")
            << 1 << true
            << "Le fichier\r{xls}\ra été écrit avec les résultats exportés, mais son dossier n'a pas pu "
               "être synchronisé : il pourrait ne pas survivre à une coupure de courant.\r\r"
               "Le fichier\r{csv}\rn'a pas pu être enregistré : le fichier est en lecture seule.\r"
               "Le fichier précédent n'a pas été modifié : il ne contient pas les résultats exportés.\r"
               "Exportez à nouveau avant d'expédier le fichier CSV.";
    }

    void dossierNonSynchronise() {
        QFETCH(int, depuis);
        QFETCH(bool, csvLectureSeule);
        QFETCH(QString, message);
        QTemporaryDir dossier;
        feuille205();
        const QString premier = enregistrerClasseurDeTest(dossier.filePath("VORENclasseur/J1.ren"));
        QVERIFY(QDir().mkpath(dossier.filePath("VORENcsv")));
        const QString chemin = dossier.filePath("VORENcsv/resultats.xls");
        // An export made before, which the new one replaces.
        QVERIFY(enregistrerFichierAtomique(chemin, "ancienne feuille"));
        QVERIFY(enregistrerFichierAtomique(cheminCSV(chemin), "ancien CSV"));
        if (csvLectureSeule)
            QVERIFY(QFile::setPermissions(cheminCSV(chemin), QFile::ReadOwner));
        DialoguesScriptes script;
        script.attendreMessage(message.replace("{xls}", chemin).replace("{csv}", cheminCSV(chemin)));
        TraceFichiers panne;
        QVERIFY2(panne.demarrerEnPanne("fsync", QFileInfo(dossier.filePath("VORENcsv")).canonicalFilePath(),
                                       depuis),
                 qPrintable(panne.erreur()));
        const bool exporte = exporterResultats({premier}, colonnesCochees(), chemin);
        panne.arreter();
        QCOMPARE(exporte, !csvLectureSeule);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lignesFeuilleDeCalcul(lireFichier(chemin)).size(), 3);
        if (csvLectureSeule)
            QCOMPARE(lireFichier(cheminCSV(chemin)), QByteArray("ancien CSV"));
        else
            QVERIFY(lireFichier(cheminCSV(chemin)).startsWith("Licence V;Licence P;Date\r\nLjA;"));
    }

    // However the export ends, the workbook that was open is loaded back; with none open the
    // tables are left empty. A file that cannot be written leaves neither file.
    void classeurRestaure_data() {
        QTest::addColumn<bool>("ouvert");
        QTest::addColumn<bool>("ecritureImpossible");
        QTest::newRow("open workbook") << true << false;
        QTest::newRow("no workbook open") << false << false;
        QTest::newRow("open workbook, worksheet not written") << true << true;
        QTest::newRow("no workbook open, worksheet not written") << false << true;
    }
    void classeurRestaure() {
        QFETCH(bool, ouvert);
        QFETCH(bool, ecritureImpossible);
        QTemporaryDir dossier;
        DialoguesScriptes script;
        feuille205();
        const QString premier = enregistrerClasseurDeTest(dossier.filePath("VORENclasseur/J1.ren"));
        const QString endommage = dossier.filePath("VORENclasseur/J2.ren");
        QFile fichier(endommage);
        QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write("pas un classeur") > 0);
        fichier.close();
        viderClasseur();
        reinitialiserFeuilleCourante();
        cheminClasseur.clear();
        if (ouvert) {
            creerFeuilleDeTest(306);
            creerFeuilleDeTest(4018);
            enregistrerClasseurDeTest(dossier.filePath("VORENclasseur/ouvert.ren"));
        }
        const QString cheminOuvert = cheminClasseur;
        const int idOuvert = feuilleCourante.IDFEUILLE;
        const Instantane avant = instantane();
        // The worksheet's folder is a file when the worksheet cannot be written.
        if (ecritureImpossible) {
            QFile bloque(dossier.filePath("VORENcsv"));
            QVERIFY(bloque.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(dossier.filePath("VORENcsv")));
        }
        const QString chemin = dossier.filePath("VORENcsv/resultats.xls");

        script.attendreMessage(
            QStringLiteral(
                "Le fichier\r%1\rest endommagé ou n'est pas un classeur de feuilles de rencontres.\rAbandon")
                .arg(endommage));
        if (ecritureImpossible)
            script.attendreMessage(
                QStringLiteral("Le fichier\r%1\rn'a pas pu être enregistré : un élément du chemin n'est "
                               "pas un dossier.")
                    .arg(chemin));
        QCOMPARE(exporterResultats({premier, endommage}, colonnesCochees(), chemin), !ecritureImpossible);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        QCOMPARE(cheminClasseur, cheminOuvert);
        // Still this copy's, whatever was read in between: another copy cannot take it.
        if (ouvert)
            QVERIFY(!VerrouClasseur().libre(cheminOuvert));
        QCOMPARE(feuilleCourante.IDFEUILLE, idOuvert);
        QVERIFY(instantane() == avant);
        QCOMPARE(QFileInfo::exists(chemin), !ecritureImpossible);
        QCOMPARE(QFileInfo::exists(cheminCSV(chemin)), !ecritureImpossible);
        if (!ecritureImpossible)
            QCOMPARE(lignesFeuilleDeCalcul(lireFichier(chemin)).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestExportResultats)
#include "tst_exportresultats.moc"
