// The administrator's login and raw viewers: a table shown as a grid and edited in place, the
// workbook's seventeen tables (from a file chosen when none is open) and the configuration's six.

#include "config/Configuration.h"
#include "config/ModeleTable.h"
#include "config/fenetres/TFidentificationAdmin.h"
#include "config/fenetres/TFverification.h"
#include "data/Classeur.h"
#include "data/Tdata.h"
#include "data/VerrouClasseur.h"
#include "platform/Programme.h"
#include "support/ConfigurationDeTest.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace {

Table tableDeTest() {
    Table t(QStringLiteral("essai"));
    t.definir({colEntier("ID"), colTexte("NOM", 5), colReel("MONTANT"), colImage("IMAGE")});
    for (int id : {2, 1}) {
        t.ajouter();
        t.fixer("ID", id);
        t.fixer("NOM", QStringLiteral("n%1").arg(id));
        t.fixer("MONTANT", id * 1.5);
        t.fixer("IMAGE", QByteArray(id * 10, 'x'));
        t.poster();
    }
    return t;
}

QStringList onglets(const QTabBar* tc) {
    QStringList textes;
    for (int i = 0; i < tc->count(); ++i)
        textes << tc->tabText(i);
    return textes;
}

} // namespace

class TestVerification : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        creerTablesConfiguration();
    }
    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QVERIFY(QDir().mkpath(m_dossier->chemin(QStringLiteral("VORENini"))));
        QVERIFY(QDir().mkpath(m_dossier->chemin(QStringLiteral("VORENclasseur"))));
        viderClasseur();
        cheminClasseur.clear();
    }
    void cleanup() {
        cheminClasseur.clear();
        // Before its folder goes.
        deverrouillerClasseur();
        m_dossier.reset();
    }

    void grille();
    void edition();
    void insererSupprimer();
    void classeurAnnule();
    void classeurChoisi();
    void classeurChoisiRefuse_data();
    void classeurChoisiRefuse();
    void classeurOuvert();
    void configuration();
    void configurationAbsente();
    void identification_data();
    void identification();
    void identificationAbandonnee();

private:
    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;
};

// Every row and column, headed by the column names; a picture shows its size.
void TestVerification::grille() {
    Table t = tableDeTest();
    ModeleTable m;
    m.setTable(&t);
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.columnCount(), 4);
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOM"));
    QCOMPARE(m.data(m.index(0, 0)).toInt(), 2);
    QCOMPARE(m.data(m.index(1, 1)).toString(), QStringLiteral("n1"));
    QCOMPARE(m.data(m.index(1, 2)).toDouble(), 1.5);
    QCOMPARE(m.data(m.index(0, 3)).toString(), QStringLiteral("(image de 20 octets)"));
    m.setTable(nullptr);
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m.columnCount(), 0);
}

// An edit is posted into the table at once, a text kept to its column's length; a number column
// refuses a text; pictures are not edited.
void TestVerification::edition() {
    Table t = tableDeTest();
    ModeleTable m;
    m.setTable(&t);
    QVERIFY(m.setData(m.index(1, 1), QStringLiteral("nouveau")));
    QVERIFY(m.setData(m.index(1, 2), QStringLiteral("7.25")));
    QVERIFY(!m.setData(m.index(0, 0), QStringLiteral("deux")));
    QVERIFY(!m.setData(m.index(0, 3), QStringLiteral("x")));
    QVERIFY(!(m.flags(m.index(0, 3)) & Qt::ItemIsEditable));
    QVERIFY(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(t.localiser("ID", 1));
    QCOMPARE(t.texte("NOM"), QStringLiteral("nouve"));
    QCOMPARE(t.reel("MONTANT"), 7.25);
    QVERIFY(t.localiser("ID", 2));
    QCOMPARE(t.entier("ID"), 2);
}

void TestVerification::insererSupprimer() {
    Table t = tableDeTest();
    ModeleTable m;
    m.setTable(&t);
    m.insererLigne();
    QCOMPARE(t.nombreLignes(), 3);
    QCOMPARE(m.rowCount(), 3);
    QVERIFY(m.supprimerLigne(0));
    QCOMPARE(t.nombreLignes(), 2);
    QVERIFY(!t.localiser("ID", 2));
    QVERIFY(!m.supprimerLigne(5));
}

// No workbook open and the choice cancelled: nothing shown, no workbook opened.
void TestVerification::classeurAnnule() {
    TFverification f;
    QCOMPARE(onglets(f.TC).size(), 17);
    DialoguesScriptes script;
    script.attendreOuvrirFichier(QString());
    f.show();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(script.cheminsProposes(), QStringList{dossierProgramme()});
    QCOMPARE(script.filtresVus(), QStringList{QStringLiteral("Fichiers VOREN (*.ren)")});
    QVERIFY(cheminClasseur.isEmpty());
    QCOMPARE(f.modele->table(), nullptr);
    QCOMPARE(f.grille->model()->columnCount(), 0);
    f.TC->setCurrentIndex(3);
    QCOMPARE(f.grille->model()->rowCount(), 0);
}

// The chosen workbook file is opened and loaded; each tab shows its table, every filter off.
void TestVerification::classeurChoisi() {
    Table& versions = *data().CDSversion;
    versions.ajouter();
    versions.fixer("IDVERSION", 1);
    versions.fixer("VERSION", versionProgramme());
    versions.poster();
    Table& feuilles = *data().CDSfeuilles;
    feuilles.ajouter();
    feuilles.fixer("IDFEUILLE", 5);
    feuilles.poster();
    const QString fichier = m_dossier->chemin(QStringLiteral("VORENclasseur/journee.ren"));
    cheminClasseur = fichier;
    QVERIFY(enregistrerClasseur());
    viderClasseur();
    cheminClasseur.clear();
    deverrouillerClasseur();

    TFverification f;
    DialoguesScriptes script;
    script.attendreOuvrirFichier(fichier);
    f.show();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(cheminClasseur, fichier);
    // Open here now: another copy of the program cannot take it.
    QVERIFY(!VerrouClasseur().libre(fichier));
    QCOMPARE(onglets(f.TC),
             (QStringList{"version", "joueurs", "inscrits", "feuilles", "équipes", "joueur équipe", "scores",
                          "cartons", "arbitres", "verso", "réserves", "pap", "signatures",
                          "rapport rencontre", "points mensuels", "onglets", "rencontre"}));
    QCOMPARE(f.TC->currentIndex(), 0);
    QCOMPARE(f.modele->table(), data().CDSversion);
    f.TC->setCurrentIndex(3);
    QCOMPARE(f.modele->table(), data().CDSfeuilles);
    QCOMPARE(f.grille->model()->rowCount(), 1);
    QCOMPARE(f.grille->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IDFEUILLE"));
    QCOMPARE(f.grille->model()->data(f.grille->model()->index(0, 0)).toInt(), 5);
}

// A chosen workbook that another copy has open, or that cannot be read, is not opened: nothing is
// shown, no workbook is open and this copy holds no lock on it.
void TestVerification::classeurChoisiRefuse_data() {
    QTest::addColumn<bool>("ouvertAilleurs");
    QTest::newRow("ouvert par un autre exemplaire") << true;
    QTest::newRow("endommagé") << false;
}

void TestVerification::classeurChoisiRefuse() {
    QFETCH(bool, ouvertAilleurs);
    const QString fichier = m_dossier->chemin(QStringLiteral("VORENclasseur/refuse.ren"));
    QFile endommage(fichier);
    QVERIFY(endommage.open(QIODevice::WriteOnly) && endommage.write("pas un classeur") > 0);
    endommage.close();
    VerrouClasseur autreCopie;
    QString message =
        QStringLiteral("Le fichier\r%1\rest endommagé ou n'est pas un classeur de feuilles de rencontres."
                       "\rAbandon")
            .arg(fichier);
    if (ouvertAilleurs) {
        QVERIFY(autreCopie.prendre(fichier));
        QString detenteur;
        QVERIFY(!VerrouClasseur().libre(fichier, &detenteur));
        message = messageClasseurOccupe(
            fichier, detenteur,
            QStringLiteral("il n'est pas ouvert ici. Fermez-le d'abord dans l'autre exemplaire."));
    }

    TFverification f;
    DialoguesScriptes script;
    script.attendreOuvrirFichier(fichier);
    script.attendreMessage(message);
    f.show();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QVERIFY(cheminClasseur.isEmpty());
    QCOMPARE(f.modele->table(), nullptr);
    QVERIFY(!data().verrouClasseur().tient(fichier));
    QCOMPARE(VerrouClasseur().libre(fichier), !ouvertAilleurs);
}

// An open workbook is shown as it is in memory, without asking; a filter left on a table is off.
void TestVerification::classeurOuvert() {
    cheminClasseur = m_dossier->chemin(QStringLiteral("VORENclasseur/ouvert.ren"));
    Table& scores = *data().CDSscores;
    for (int id : {701, 702}) {
        scores.ajouter();
        scores.fixer("IDSCORE", id);
        scores.poster();
    }
    QVERIFY(scores.fixerFiltre(QStringLiteral("IDSCORE = 701")));
    scores.filtrer(true);
    TFverification f;
    DialoguesScriptes script;
    f.show();
    f.TC->setCurrentIndex(6);
    QCOMPARE(f.modele->table(), data().CDSscores);
    QCOMPARE(f.grille->model()->rowCount(), 2);
}

// The configuration file's six tables, loaded at show.
void TestVerification::configuration() {
    cheminConfiguration = cheminFichierConfiguration();
    ajouterEntree(1, 1, QStringLiteral("Journées régionales"));
    QVERIFY(enregistrerConfiguration());
    data().CDScfgTableGenerale->vider();
    TFverificationCFG f;
    DialoguesScriptes script;
    f.show();
    QCOMPARE(onglets(f.TC),
             (QStringList{"table générale", "journee", "équipe", "arbitres", "JA", "Ecran secondaire"}));
    QCOMPARE(f.modele->table(), data().CDScfgTableGenerale);
    QCOMPARE(f.grille->model()->rowCount(), 1);
    f.TC->setCurrentIndex(4);
    QCOMPARE(f.modele->table(), data().CDScfgJA);
}

void TestVerification::configurationAbsente() {
    TFverificationCFG f;
    DialoguesScriptes script;
    f.show();
    QCOMPARE(f.modele->table(), nullptr);
    f.TC->setCurrentIndex(2);
    QCOMPARE(f.modele->table(), nullptr);
}

// The user name and password typed in the login, in any case and with spaces around them, against
// the expected ones (the installation's settings when set): 1 accepted, -2 refused.
void TestVerification::identification_data() {
    QTest::addColumn<QString>("utilisateur");
    QTest::addColumn<QString>("motDePasse");
    QTest::addColumn<QString>("reglage"); // the user name set for the installation, none when empty
    QTest::addColumn<int>("resultat");
    QTest::newRow("as expected") << "plavo"
                                 << "zedok5831"
                                 << "" << 1;
    QTest::newRow("spaces around") << "  plavo "
                                   << " zedok5831  "
                                   << "" << 1;
    QTest::newRow("mixed case") << "PlAvO"
                                << "ZeDoK5831"
                                << "" << 1;
    QTest::newRow("password one letter short") << "plavo"
                                               << "zedok583"
                                               << "" << -2;
    QTest::newRow("space inside") << "pla vo"
                                  << "zedok5831"
                                  << "" << -2;
    QTest::newRow("swapped") << "zedok5831"
                             << "plavo"
                             << "" << -2;
    QTest::newRow("empty") << ""
                           << ""
                           << "" << -2;
    QTest::newRow("set user name, any case") << " Martin"
                                             << "zedok5831"
                                             << "martin" << 1;
    QTest::newRow("set user name, the default refused") << "plavo"
                                                        << "zedok5831"
                                                        << "martin" << -2;
}

void TestVerification::identification() {
    QFETCH(QString, utilisateur);
    QFETCH(QString, motDePasse);
    QFETCH(QString, reglage);
    QFETCH(int, resultat);
    if (!reglage.isEmpty())
        qputenv("VOREN_ADMINISTRATION_UTILISATEUR", reglage.toUtf8());
    TFidentificationAdmin f;
    f.show();
    QLineEdit* login = f.findChild<QLineEdit*>("Elogin");
    QTest::keyClicks(login, utilisateur);
    QCOMPARE(login->text(), utilisateur.toUpper());
    QTest::keyClicks(f.findChild<QLineEdit*>("Emdp"), motDePasse);
    f.findChild<QPushButton*>("BTNenvoyer")->click();
    qunsetenv("VOREN_ADMINISTRATION_UTILISATEUR");
    QCOMPARE(f.result(), resultat);
    QVERIFY(!f.isVisible());
}

// Abandoned by its button or by Escape, with the right answers typed or not: -1; a new showing
// starts with empty fields.
void TestVerification::identificationAbandonnee() {
    TFidentificationAdmin f;
    f.show();
    QTest::keyClicks(f.findChild<QLineEdit*>("Elogin"), "plavo");
    QTest::keyClicks(f.findChild<QLineEdit*>("Emdp"), "zedok5831");
    f.findChild<QPushButton*>("BTNabandonner")->click();
    QCOMPARE(f.result(), -1);
    f.show();
    QVERIFY(f.findChild<QLineEdit*>("Elogin")->text().isEmpty());
    QVERIFY(f.findChild<QLineEdit*>("Emdp")->text().isEmpty());
    QTest::keyClick(&f, Qt::Key_Escape);
    QCOMPARE(f.result(), -1);
    QVERIFY(!f.isVisible());
}

QTEST_MAIN(TestVerification)
#include "tst_verification.moc"
