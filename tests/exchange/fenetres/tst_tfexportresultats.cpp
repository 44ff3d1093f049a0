#include "exchange/ExportDeTest.h"

#include "data/Tdata.h"
#include "exchange/fenetres/TFexportResultats.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QString k_pasDeDossier =
    QStringLiteral("Le dossier VORENclasseur n'existe pas\rAvez-vous placé le logiciel au bon endroit?");

void creerFichier(const QString& chemin) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile fichier(chemin);
    fichier.open(QIODevice::WriteOnly);
}

QStringList textes(const QListWidget* liste) {
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}

QList<int> cochees(const QListWidget* liste) {
    QList<int> c;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            c << i;
    return c;
}

} // namespace

class TestTFexportResultats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() {
        viderClasseur();
        reinitialiserFeuilleCourante();
        cheminClasseur.clear();
    }

    void sansDossierDesClasseurs() {
        DossierProgrammeTemporaire programme;
        DialoguesScriptes script;
        TFexportResultats fenetre;
        script.attendreMessage(k_pasDeDossier);
        fenetre.show();
        QTRY_VERIFY(!fenetre.isVisible());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The workbooks of the folder and of its sub-folders by name, sorted, each with its own path;
    // the first six columns ticked, the first three always.
    void listesAuDepart() {
        DossierProgrammeTemporaire programme;
        DialoguesScriptes script;
        for (const char* fichier : {"VORENclasseur/J2.ren", "VORENclasseur/2024/J1.ren",
                                    "VORENclasseur/a.REN", "VORENclasseur/J1.ren", "VORENclasseur/notes.txt"})
            creerFichier(programme.chemin(fichier));
        TFexportResultats fenetre;
        QVERIFY(fenetre.FormShow());
        QCOMPARE(textes(fenetre.CLB1), QStringList({"a.REN", "J1.ren", "J1.ren", "J2.ren"}));
        QCOMPARE(fenetre.CLB1->item(1)->data(Qt::UserRole).toString(),
                 programme.chemin("VORENclasseur/2024/J1.ren"));
        QCOMPARE(fenetre.CLB1->item(2)->data(Qt::UserRole).toString(),
                 programme.chemin("VORENclasseur/J1.ren"));
        QCOMPARE(cochees(fenetre.CLB1), QList<int>());
        QCOMPARE(textes(fenetre.CLB2).mid(0, 3),
                 QStringList({"numéro de licence du vainqueur", "numéro de licence du perdant", "date"}));
        QCOMPARE(cochees(fenetre.CLB2), QList<int>({0, 1, 2, 3, 4, 5}));

        for (int colonne : {0, 2, 3, 5})
            fenetre.CLB2->item(colonne)->setCheckState(Qt::Unchecked);
        fenetre.CLB2->item(13)->setCheckState(Qt::Checked);
        QCOMPARE(cochees(fenetre.CLB2), QList<int>({0, 1, 2, 4, 13}));
        QCOMPARE(fenetre.colonnesCochees(), colonnesCochees({4, 13}));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void refus_data() {
        QTest::addColumn<bool>("coche");
        QTest::addColumn<QString>("message");
        QTest::newRow("no workbook ticked") << false << "Aucun fichier n'est sélectionné.\r";
        QTest::newRow("save dialog cancelled") << true << "Le fichier ne peut pas être sauvegardé.\rAbandon";
    }
    void refus() {
        QFETCH(bool, coche);
        QFETCH(QString, message);
        DossierProgrammeTemporaire programme;
        DialoguesScriptes script;
        creerFichier(programme.chemin("VORENclasseur/J1.ren"));
        TFexportResultats fenetre;
        QVERIFY(fenetre.FormShow());
        if (coche) {
            fenetre.CLB1->item(0)->setCheckState(Qt::Checked);
            script.attendreEnregistrerFichier(QString());
        }
        script.attendreMessage(message);
        fenetre.BTNexport->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(QDir(programme.chemin("VORENcsv")).entryList(QDir::Files), QStringList());
    }

    // A workbook of a sub-folder is exported from its own path; the file named without an
    // extension, or with ".csv", gets ".xls": the CSV file beside it never takes its path.
    void exportDepuisUnSousDossier_data() {
        QTest::addColumn<QString>("choisi");
        QTest::newRow("sans extension") << "resultats";
        QTest::newRow(".csv") << "resultats.csv";
        QTest::newRow(".CSV") << "resultats.CSV";
    }
    void exportDepuisUnSousDossier() {
        QFETCH(QString, choisi);
        DossierProgrammeTemporaire programme;
        DialoguesScriptes script;
        feuille205();
        enregistrerClasseurDeTest(programme.chemin("VORENclasseur/2024/J1.ren"));
        viderClasseur();
        reinitialiserFeuilleCourante();
        cheminClasseur.clear();
        QVERIFY(QDir().mkpath(programme.chemin("VORENcsv")));

        TFexportResultats fenetre;
        QVERIFY(fenetre.FormShow());
        fenetre.CLB1->item(0)->setCheckState(Qt::Checked);
        fenetre.CLB2->item(3)->setCheckState(Qt::Unchecked);
        fenetre.CLB2->item(4)->setCheckState(Qt::Unchecked);
        fenetre.CLB2->item(5)->setCheckState(Qt::Unchecked);
        script.attendreEnregistrerFichier(programme.chemin("VORENcsv/" + choisi));
        script.attendreMessage(
            "Le fichier resultats.xls a été créé et sauvegardé pour vérification\r\rUn fichier "
            "CSV a été créé pour intégration dans VEXO, expédiez-le à l'organisme responsable "
            "de la compétition.");
        fenetre.BTNexport->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(script.cheminsProposes(), QStringList{programme.chemin("VORENcsv")});
        QCOMPARE(script.filtresVus(), QStringList{"Résultats (*.xls)"});

        const QStringList lignes{"LjA|LjX|12/10/2024", "LjY|LjB|12/10/2024", "LjA|LjY|12/10/2024"};
        QCOMPARE(lignesFeuilleDeCalcul(lireFichier(programme.chemin("VORENcsv/resultats.xls"))), lignes);
        QCOMPARE(lireFichier(programme.chemin("VORENcsv/resultats.csv")),
                 QByteArray("Licence V;Licence P;Date\r\nLjA;LjX;12/10/2024\r\nLjY;LjB;12/10/2024\r\n"
                            "LjA;LjY;12/10/2024\r\n"));
        QVERIFY(cheminClasseur.isEmpty());
        QVERIFY(data().CDSfeuilles->estVide());
    }

    // A file whose name the program made from the one typed (the worksheet's ".xls" added or put in
    // place of ".csv", the CSV file beside the worksheet) is replaced only once the user says so;
    // No keeps it and the save dialog comes back (here cancelled, or another name typed). So is the
    // name typed itself, which the file dialog does not ask about.
    void fichiersNommesParLeProgramme_data() {
        QTest::addColumn<QString>("choisi");
        QTest::addColumn<QString>("existant");
        QTest::addColumn<int>("reponse");
        QTest::newRow("typed .xls, its .csv there, No") << "bilan.xls"
                                                        << "bilan.csv" << int(Reponse::Non);
        QTest::newRow("typed .xls, its .csv there, Yes") << "bilan.xls"
                                                         << "bilan.csv" << int(Reponse::Oui);
        QTest::newRow("typed without extension, .xls there, No") << "bilan2"
                                                                 << "bilan2.xls" << int(Reponse::Non);
        QTest::newRow("typed without extension, .xls there, Yes") << "bilan2"
                                                                  << "bilan2.xls" << int(Reponse::Oui);
        QTest::newRow("typed without extension, .csv there, No") << "bilan2"
                                                                 << "bilan2.csv" << int(Reponse::Non);
        QTest::newRow("typed .csv, .xls there, No") << "bilan3.csv"
                                                    << "bilan3.xls" << int(Reponse::Non);
        // The save dialog asks nothing: the program asks about the name typed too, once.
        QTest::newRow("typed .xls, there, No") << "bilan4.xls"
                                               << "bilan4.xls" << int(Reponse::Non);
        QTest::newRow("typed .xls, there, Yes") << "bilan4.xls"
                                                << "bilan4.xls" << int(Reponse::Oui);
    }
    void fichiersNommesParLeProgramme() {
        QFETCH(QString, choisi);
        QFETCH(QString, existant);
        QFETCH(int, reponse);
        DossierProgrammeTemporaire programme;
        DialoguesScriptes script;
        feuille205();
        enregistrerClasseurDeTest(programme.chemin("VORENclasseur/J1.ren"));
        viderClasseur();
        reinitialiserFeuilleCourante();
        cheminClasseur.clear();
        const QString dossier = programme.chemin("VORENcsv/");
        QVERIFY(QDir().mkpath(dossier));
        QVERIFY(ecrireFichier(dossier + existant, "le fichier d'un autre"));

        TFexportResultats fenetre;
        QVERIFY(fenetre.FormShow());
        fenetre.CLB1->item(0)->setCheckState(Qt::Checked);
        script.attendreEnregistrerFichier(dossier + choisi);
        const QString nomFait =
            existant == choisi
                ? QString()
                : QStringLiteral("(le nom choisi, avec l'extension .%1) ").arg(QFileInfo(existant).suffix());
        script.attendreMessage(
            QStringLiteral("Le fichier\r%1\r%2existe déjà : son contenu serait remplacé par "
                           "les résultats exportés.\rVoulez-vous l'écraser ?")
                .arg(dossier + existant, nomFait),
            Reponse(reponse));
        const bool remplace = reponse == int(Reponse::Oui);
        if (remplace)
            script.attendreMessage(
                QStringLiteral("Le fichier %1 a été créé et sauvegardé pour vérification\r\rUn "
                               "fichier CSV a été créé pour intégration dans VEXO, expédiez-le à "
                               "l'organisme responsable de la compétition.")
                    .arg(QFileInfo(cheminFeuilleDeCalcul(choisi)).fileName()));
        else
            script.attendreEnregistrerFichier(QString());
        if (!remplace)
            script.attendreMessage("Le fichier ne peut pas être sauvegardé.\rAbandon");
        fenetre.BTNexport->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(script.boutonsVus().value(0), Boutons::OuiNonDefautNon);
        const QString feuille = cheminFeuilleDeCalcul(dossier + choisi);
        if (remplace) {
            QCOMPARE(lignesFeuilleDeCalcul(lireFichier(feuille)).size(), 3);
            QVERIFY(lireFichier(cheminCSV(feuille)).startsWith("Licence V;Licence P;Date\r\n"));
        } else {
            QCOMPARE(lireFichier(dossier + existant), QByteArray("le fichier d'un autre"));
            QCOMPARE(QDir(dossier).entryList(QDir::Files), QStringList{existant});
        }
    }

    // A name that would put the worksheet or the CSV file over a workbook or a lock file is refused
    // at once, before any question about either file (the save dialog asks none), and the save
    // dialog comes back as after No; another name then exports.
    void nomRefuseAvantLesQuestions_data() {
        QTest::addColumn<QString>("choisi"); // in the program's folder
        QTest::addColumn<QString>("refuse");
        // "lien": the CSV file a link to the workbook; "ren": the name typed an existing workbook;
        // "ouvert": the workbook open, its lock there.
        QTest::addColumn<QString>("preparation");
        QTest::newRow("typed .ren, its .csv there") << "VORENcsv/bilan.ren"
                                                    << "VORENcsv/bilan.ren"
                                                    << "";
        QTest::newRow("typed .xls, its .csv a link to a workbook") << "VORENcsv/bilan.xls"
                                                                   << "VORENcsv/bilan.csv"
                                                                   << "lien";
        QTest::newRow("typed an existing .ren") << "VORENcsv/bilan.ren"
                                                << "VORENcsv/bilan.ren"
                                                << "ren";
        QTest::newRow("typed the open workbook's lock") << "VORENclasseur/.J1.ren.verrou"
                                                        << "VORENclasseur/.J1.ren.verrou"
                                                        << "ouvert";
    }
    void nomRefuseAvantLesQuestions() {
        QFETCH(QString, choisi);
        QFETCH(QString, refuse);
        QFETCH(QString, preparation);
        DossierProgrammeTemporaire programme;
        DialoguesScriptes script;
        feuille205();
        const QString classeur = enregistrerClasseurDeTest(programme.chemin("VORENclasseur/J1.ren"));
        if (preparation == QLatin1String("ouvert")) {
            QVERIFY(QFileInfo::exists(programme.chemin(refuse)));
        } else {
            viderClasseur();
            reinitialiserFeuilleCourante();
            cheminClasseur.clear();
        }
        const QString dossier = programme.chemin("VORENcsv/");
        QVERIFY(QDir().mkpath(dossier));
        if (preparation == QLatin1String("lien"))
            QVERIFY(QFile::link(classeur, dossier + "bilan.csv"));
        else
            QVERIFY(ecrireFichier(dossier + "bilan.csv", "le fichier d'un autre"));
        if (preparation == QLatin1String("ren"))
            QVERIFY(QFile::copy(classeur, dossier + "bilan.ren"));
        const QByteArray csvAvant = lireFichier(dossier + "bilan.csv");
        const QByteArray classeurAvant = lireFichier(classeur);
        const QByteArray refuseAvant = lireFichier(programme.chemin(refuse));

        TFexportResultats fenetre;
        QVERIFY(fenetre.FormShow());
        fenetre.CLB1->item(0)->setCheckState(Qt::Checked);
        script.attendreEnregistrerFichier(programme.chemin(choisi));
        script.attendreMessage(
            (preparation == QLatin1String("ouvert")
                 ? QStringLiteral(
                       "Le fichier\r%1\rest le fichier de verrou d'un classeur : il n'est pas "
                       "remplacé par les résultats exportés.\rChoisissez un autre fichier.\rAbandon")
                 : QStringLiteral("Le fichier\r%1\rest un classeur VOREN : il n'est pas remplacé "
                                  "par les résultats exportés.\rChoisissez un autre fichier.\rAbandon"))
                .arg(programme.chemin(refuse)));
        script.attendreEnregistrerFichier(dossier + "resultats");
        script.attendreMessage(
            "Le fichier resultats.xls a été créé et sauvegardé pour vérification\r\rUn fichier "
            "CSV a été créé pour intégration dans VEXO, expédiez-le à l'organisme responsable "
            "de la compétition.");
        fenetre.BTNexport->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(dossier + "bilan.csv"), csvAvant);
        QCOMPARE(lireFichier(classeur), classeurAvant);
        QCOMPARE(lireFichier(programme.chemin(refuse)), refuseAvant);
        QVERIFY(!QFileInfo::exists(dossier + "bilan.xls"));
        QCOMPARE(lignesFeuilleDeCalcul(lireFichier(dossier + "resultats.xls")).size(), 3);
    }
};

QTEST_MAIN(TestTFexportResultats)
#include "tst_tfexportresultats.moc"
