// The usual umpires of the configuration: the working list and its checks, the grid, removal from
// the first column, the club and licensee search that fill the fields, and the list written back
// with the configuration file at every close.

#include "config/ArbitresConfiguration.h"
#include "config/Configuration.h"
#include "data/BasesClubs.h"
#include "data/Tdata.h"
#include "editor/ServicesDeTest.h"
#include "editor/configuration/TFconfigurationArbitres.h"
#include "editor/principale/FenetresEditeur.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LicenciesDeTest.h"
#include "support/RecherchesScriptees.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

void ajouterLigne(int id, const QString& nom, const QString& prenom, const QString& licence) {
    Table& t = *data().CDScfgArbitres;
    t.ajouter();
    t.fixer("IDARBITRES", id);
    t.fixer("NOM", nom);
    t.fixer("PRENOM", prenom);
    t.fixer("NUMEROLICENCE", licence);
    t.poster();
}

// The table's rows as "id nom prenom licence".
QStringList lignesTable() {
    QStringList lignes;
    Table& t = *data().CDScfgArbitres;
    t.effacerFiltre();
    for (bool ok = t.premier(); ok; ok = t.suivant())
        lignes << QStringLiteral("%1 %2 %3 %4")
                      .arg(t.entier("IDARBITRES"))
                      .arg(t.texte("NOM"), t.texte("PRENOM"), t.texte("NUMEROLICENCE"));
    return lignes;
}

QStringList ligneGrille(const QTableWidget* grille, int r) {
    QStringList textes;
    for (int c = 0; c < grille->columnCount(); ++c)
        textes << (grille->item(r, c) ? grille->item(r, c)->text() : QString());
    return textes;
}

// The umpire window as the main window's window set makes it.
struct FenetreArbitres {
    QWidget principale;
    ServicesDeTest services;
    FenetresEditeur fenetres{principale, services};
    TFconfigurationArbitres& f = fenetres.configurationArbitres();
};

// A licensee registered in the workbook, his club in the club list.
void inscrire(int id, const QString& club, const QString& licence, const QString& nom,
              const QString& prenom) {
    inscrireLicencie(id, club, licence, nom, prenom, "Club " + club, "02/02/2026 10:00:00");
}

} // namespace

class TestConfigurationArbitres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        QVERIFY(QDir().mkpath(m_dossier->chemin(QStringLiteral("VORENini"))));
        creerTablesConfiguration();
        cheminConfiguration = cheminFichierConfiguration();
        ajouterLigne(7, "DURAND", "marc", "4911111");
        ajouterLigne(3, "LEROY", "anne", "");
        ajouterLigne(9, "PETIT", "luc", "4933333");
    }
    void cleanup() { m_dossier.reset(); }

    void ajouts_data();
    void ajouts();
    void ouvrirFermerSansChangement();
    void grilleEtRetraits();
    void messagesDeLaFenetre();
    void clubEtRecherche();

private:
    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;
};

// Surname and first name required; the same three texts refused, another licence (even an empty
// one against a filled one) accepted.
void TestConfigurationArbitres::ajouts_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("licence");
    QTest::addColumn<QString>("refus");
    const QString obligatoires = QStringLiteral("Les champs Nom et Prénom sont obligatoires\rRecommencez.");
    const QString existe = QStringLiteral("Cet arbitre existe déjà\rAbandon.");
    QTest::newRow("sans nom") << " "
                              << "luc"
                              << "1" << obligatoires;
    QTest::newRow("sans prénom") << "MARTIN"
                                 << ""
                                 << "1" << obligatoires;
    QTest::newRow("identique") << " PETIT "
                               << "luc"
                               << "4933333 " << existe;
    QTest::newRow("identique sans licence") << "LEROY"
                                            << "anne"
                                            << "" << existe;
    QTest::newRow("autre licence") << "PETIT"
                                   << "luc"
                                   << "4944444"
                                   << "";
    QTest::newRow("licence vide contre remplie") << "PETIT"
                                                 << "luc"
                                                 << ""
                                                 << "";
    QTest::newRow("nouveau") << "MARTIN"
                             << "eric"
                             << ""
                             << "";
}

void TestConfigurationArbitres::ajouts() {
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, licence);
    QFETCH(QString, refus);
    ArbitresConfiguration liste;
    liste.charger();
    QCOMPARE(liste.arbitres().size(), 3);
    QCOMPARE(liste.ajouter(nom, prenom, licence), refus);
    QCOMPARE(liste.arbitres().size(), refus.isEmpty() ? 4 : 3);
    if (refus.isEmpty()) {
        QCOMPARE(liste.arbitres().last().NOM, nom.trimmed());
        QCOMPARE(liste.arbitres().last().NUMLICENCE, licence.trimmed());
    }
}

// Opened and closed without a change: the rows rewritten numbered 1 to n in the same order, the
// file written.
void TestConfigurationArbitres::ouvrirFermerSansChangement() {
    const QString fichier = cheminFichierConfiguration();
    QVERIFY(!QFile::exists(fichier));
    FenetreArbitres fenetre;
    TFconfigurationArbitres& f = fenetre.f;
    f.show();
    f.BTNfermer->click();
    QCOMPARE(lignesTable(), (QStringList{"1 DURAND marc 4911111", "2 LEROY anne ", "3 PETIT luc 4933333"}));
    QVERIFY(QFile::exists(fichier));
    // Closed again without having been opened: nothing rewritten.
    data().CDScfgArbitres->vider();
    f.reject();
    QCOMPARE(lignesTable(), QStringList());
}

// The heading, then each umpire; a press in the first column removes that umpire, elsewhere
// nothing; the list is written back at the close.
void TestConfigurationArbitres::grilleEtRetraits() {
    FenetreArbitres fenetre;
    TFconfigurationArbitres& f = fenetre.f;
    f.show();
    QCOMPARE(f.grilleARB->rowCount(), 4);
    QCOMPARE(ligneGrille(f.grilleARB, 0), (QStringList{"", "Nom", "Prénom", "N° licence"}));
    QCOMPARE(ligneGrille(f.grilleARB, 2), (QStringList{"", "LEROY", "Anne", ""}));
    QCOMPARE(f.grilleARB->columnWidth(0), 32);
    QCOMPARE(f.grilleARB->item(0, 1)->background().color(), QColor(0, 128, 192));
    QCOMPARE(f.grilleARB->item(0, 1)->foreground().color(), QColor(Qt::white));
    QVERIFY(f.grilleARB->item(0, 1)->font().bold());
    QVERIFY(!f.grilleARB->item(1, 1)->font().bold());
    QCOMPARE(f.grilleARB->item(1, 1)->font().pointSize(), 11);
    QVERIFY(!f.grilleARB->item(2, 0)->icon().isNull());
    QVERIFY(f.grilleARB->item(0, 0)->icon().isNull());
    f.grilleARBMouseDown(0, 0);
    f.grilleARBMouseDown(2, 1);
    f.grilleARBMouseDown(5, 0);
    QCOMPARE(f.grilleARB->rowCount(), 4);
    f.grilleARBMouseDown(2, 0);
    QCOMPARE(f.grilleARB->rowCount(), 3);
    QCOMPARE(ligneGrille(f.grilleARB, 1).value(1), QStringLiteral("DURAND"));
    QCOMPARE(ligneGrille(f.grilleARB, 2).value(1), QStringLiteral("PETIT"));
    f.grilleARBMouseDown(1, 0);
    f.grilleARBMouseDown(1, 0);
    QCOMPARE(f.grilleARB->rowCount(), 1);
    f.reject();
    QCOMPARE(lignesTable(), QStringList());
}

// The window's add: a refusal shown (warning, or error for a double), the fields kept; an addition
// empties them.
void TestConfigurationArbitres::messagesDeLaFenetre() {
    FenetreArbitres fenetre;
    TFconfigurationArbitres& f = fenetre.f;
    f.show();
    {
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Les champs Nom et Prénom sont obligatoires\rRecommencez."));
        f.Enom->setText(QStringLiteral("MARTIN"));
        f.BTNJAenregistrerClick();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(f.Enom->text(), QStringLiteral("MARTIN"));
    }
    {
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Cet arbitre existe déjà\rAbandon."));
        f.Enom->setText(QStringLiteral("PETIT"));
        f.Eprenom->setText(QStringLiteral("luc"));
        f.Elicence->setText(QStringLiteral("4933333"));
        f.BTNJAenregistrerClick();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }
    DialoguesScriptes script;
    f.Elicence->setText(QStringLiteral("4944444"));
    f.BTNJAenregistrerClick();
    QVERIFY(f.Enom->text().isEmpty());
    QCOMPARE(f.grilleARB->rowCount(), 5);
    QTest::keyClicks(f.Enom, QStringLiteral("moreau"));
    QCOMPARE(f.Enom->text(), QStringLiteral("MOREAU"));
    f.Enom->clear();
    f.BTNfermer->click();
    QCOMPARE(lignesTable().last(), QStringLiteral("4 PETIT luc 4944444"));
}

// The search needs a club first (a warning, nothing else); a cancelled club choice keeps the club;
// a licence chosen by either button fills the three fields as stored; the search's club is put back.
void TestConfigurationArbitres::clubEtRecherche() {
    creerTablesClasseur();
    inscrire(1, "01750001", "7512345", "O'BRIEN", "anne");
    listeBasesClubs();
    FenetreArbitres fenetre;
    TFconfigurationArbitres& f = fenetre.f;
    f.show();
    QVERIFY(f.BTNbases->toolTip() == QStringLiteral("Charger une base ZOLK"));
    DialoguesScriptes script;
    script.attendreMessage(QStringLiteral(
        "Vous devez commencer par choisir le club\rmais vous pouvez aussi saisir directement nom et prénom"));
    QTest::mouseClick(f.BTNvexo, Qt::LeftButton);
    script.attendreModal(clubChoisi("01750001"));
    f.BTNclub->click();
    QCOMPARE(f.champNumeroClub->text(), QStringLiteral("01750001"));
    QCOMPARE(f.champNomClub->text(), QStringLiteral("Club 01750001"));
    script.attendreModal(clubChoisi("absent"));
    f.BTNclub->click();
    QCOMPARE(f.champNumeroClub->text(), QStringLiteral("01750001"));
    QCOMPARE(indexBaseChoisie, -1);

    clubsRecherche = QStringLiteral("avant");
    script.attendreModal(licenceChoisieDans("TFsaisieVexo", "01750001", "7512345"));
    QTest::mouseClick(f.BTNvexo, Qt::LeftButton);
    QCOMPARE(clubsRecherche, QStringLiteral("avant"));
    QCOMPARE((QStringList{f.Enom->text(), f.Eprenom->text(), f.Elicence->text()}),
             (QStringList{"O'BRIEN", "anne", "7512345"}));
    f.Enom->clear();
    script.attendreModal(licenceChoisieDans("TFsaisieVexoDroit", "01750001", "7512345"));
    QTest::mouseClick(f.BTNvexo, Qt::RightButton);
    QCOMPARE(f.Enom->text(), QStringLiteral("O'BRIEN"));
    // Nothing chosen: the fields stay.
    script.attendreModal([](QDialog*) { return 0; });
    QTest::mouseClick(f.BTNvexo, Qt::LeftButton);
    QCOMPARE(f.Elicence->text(), QStringLiteral("7512345"));
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    viderClasseur();
}

QTEST_MAIN(TestConfigurationArbitres)
#include "tst_configurationarbitres.moc"
