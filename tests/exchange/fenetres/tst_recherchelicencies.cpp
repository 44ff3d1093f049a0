#include "data/BasesClubs.h"
#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "exchange/fenetres/TFcadreBaseLicencies.h"
#include "exchange/fenetres/recherche/TFanalyseBases.h"
#include "exchange/fenetres/recherche/TFclubs.h"
#include "exchange/fenetres/recherche/TFsaisieVexo.h"
#include "exchange/fenetres/recherche/TFsaisieVexoDroit.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QString maj = QStringLiteral("10/02/2024 10:00:00");

void ajouterLicencie(Table& t, const QString& club, const QString& nomClub, const QString& nom,
                     const QString& prenom, const QString& licence) {
    t.ajouter();
    t.fixer("IDLICENCIE", t.nombreLignes());
    t.fixer("NOM", nom);
    t.fixer("PRENOM", prenom);
    t.fixer("NUMEROLICENCE", licence);
    t.fixer("NUMEROCLUB", club);
    t.fixer("NOMCLUB", nomClub);
    t.fixer("MAJ", maj);
    t.poster();
}

// A base file on disk for a club, written as a download writes it.
void ecrireBase(const QString& club, const QString& nomClub, const QList<QStringList>& joueurs) {
    Table base;
    base.definir(colonnesBaseClub());
    for (const QStringList& j : joueurs)
        ajouterLicencie(base, club, nomClub, j.at(0), j.at(1), j.at(2));
    QDir().mkpath(dossierBasesClubs());
    QVERIFY(base.enregistrerFichier(cheminFichierBaseClub(nomClub)));
}

QStringList lignesGrille(const QTableWidget* grille) {
    QStringList lignes;
    for (int r = 0; r < grille->rowCount(); ++r) {
        QStringList cellules;
        for (int c = 0; c < grille->columnCount(); ++c)
            cellules << (grille->item(r, c) ? grille->item(r, c)->text() : QString());
        lignes << cellules.join('|');
    }
    return lignes;
}

} // namespace

class TestRechercheLicencies : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }

    // Club 08950012 has registered players and a base file (only the players count), club 08950013
    // only a base file.
    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        viderClasseur();
        reinitialiserFeuilleCourante();
        Table& inscrits = *data().CDSinscrits;
        ajouterLicencie(inscrits, "08950012", "AS Pont", "MARTIN", "Paul", "9512001");
        ajouterLicencie(inscrits, "08950012", "AS Pont", "D''ARTAGNAN", "Jean", "9512345 ");
        ajouterLicencie(inscrits, "08950012", "AS Pont", "DAMAS", "Léo", "9512002");
        ajouterLicencie(inscrits, "08950012", "AS Pont", "MARTIN", "Albert", "9512003");
        ajouterLicencie(inscrits, "08950099", "Autre", "MARIN", "Éric", "9599001");
        ecrireBase("08950012", "AS Pont", {{"MAILLOT", "Hors", "9512999"}});
        ecrireBase("08950013", "TT Rives", {{"MARCHAND", "Zoé", "9513001"}, {"O''NEIL", "Kate", "9513002"}});
        listeBasesClubs();
        licenceChoisie.clear();
        clubsRecherche.clear();
    }

    void cleanup() { m_dossier.reset(); }

    void rechercheParDebutDuNom_data() {
        QTest::addColumn<QString>("clubs");
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("choisie"); // set when exactly one was found, and the window closed
        QTest::newRow("deux clubs, préfixe seulement, tri")
            << "08950012 / 08950013"
            << "ma" << QStringList{"MARCHAND|Zoé|9513001", "MARTIN|Albert|9512003", "MARTIN|Paul|9512001"}
            << "";
        QTest::newRow("apostrophe, un seul trouvé")
            << "08950012"
            << "d'a" << QStringList{"D'ARTAGNAN|Jean|9512345 "} << "9512345";
        QTest::newRow("base du disque") << "08950013"
                                        << "o'n" << QStringList{"O'NEIL|Kate|9513002"} << "9513002";
        QTest::newRow("aucun") << "08950012/08950013"
                               << "zz" << QStringList{"||"} << "";
        QTest::newRow("club inconnu") << "08950077"
                                      << "ma" << QStringList{"||"} << "";
    }

    void rechercheParDebutDuNom() {
        QFETCH(QString, clubs);
        QFETCH(QString, frappe);
        QFETCH(QStringList, lignes);
        QFETCH(QString, choisie);
        DialoguesScriptes script;
        licenceChoisie = QStringLiteral("ancienne");
        TFsaisieVexo fenetre;
        script.attendreModal([&](QDialog*) {
            fenetre.show();
            [&] {
                QVERIFY(licenceChoisie.isEmpty());
                QCOMPARE(clubsRecherche, clubs);
                QTest::keyClicks(fenetre.champNomVexo, frappe);
                QCOMPARE(fenetre.champNomVexo->text(), frappe.toUpper());
            }();
            QTest::keyClick(fenetre.champNomVexo, Qt::Key_Return);
            return fenetre.result();
        });
        const QString reponse = fenetre.choisirLicence(clubs);
        QCOMPARE(lignesGrille(fenetre.grille), lignes);
        QCOMPARE(reponse, choisie);
        QCOMPARE(licenceChoisie, choisie);
        QCOMPARE(fenetre.isVisible(), choisie.isEmpty());
    }

    void doubleClicDonneLaLicence() {
        DialoguesScriptes script;
        TFsaisieVexo fenetre;
        script.attendreModal([&](QDialog*) {
            fenetre.show();
            [&] {
                QTest::keyClicks(fenetre.champNomVexo, "D");
                QTest::keyClick(fenetre.champNomVexo, Qt::Key_Return);
                QCOMPARE(lignesGrille(fenetre.grille),
                         QStringList({"D'ARTAGNAN|Jean|9512345 ", "DAMAS|Léo|9512002"}));
                QVERIFY(fenetre.isVisible());
                // The columns are headed.
                QVERIFY(fenetre.grille->horizontalHeader()->isVisible());
                QStringList titres;
                for (int c = 0; c < fenetre.grille->columnCount(); ++c)
                    titres << fenetre.grille->horizontalHeaderItem(c)->text();
                QCOMPARE(titres, QStringList({"Nom", "Prénom", "N° de licence"}));
            }();
            QWidget* vue = fenetre.grille->viewport();
            const QPoint cellule = fenetre.grille->visualItemRect(fenetre.grille->item(0, 1)).center();
            QTest::mouseClick(vue, Qt::LeftButton, {}, cellule);
            QTest::mouseDClick(vue, Qt::LeftButton, {}, cellule);
            return fenetre.result();
        });
        QCOMPARE(fenetre.choisirLicence(QStringLiteral("08950012")), QStringLiteral("9512345"));
        QCOMPARE(licenceChoisie, QStringLiteral("9512345"));
        QVERIFY(!fenetre.isVisible());
    }

    // A choice from the keyboard: the search's Enter puts the arrows in the found rows, Enter on one
    // takes its licence; in the club's whole list, Enter on the current row does the same.
    void entreeDonneLaLicence() {
        DialoguesScriptes script;
        TFsaisieVexo recherche;
        script.attendreModal([&](QDialog*) {
            recherche.show();
            QTest::keyClicks(recherche.champNomVexo, "D");
            QTest::keyClick(recherche.champNomVexo, Qt::Key_Return);
            [&] {
                QVERIFY(recherche.isVisible());
                QCOMPARE(recherche.focusWidget(), recherche.grille);
            }();
            QTest::keyClick(recherche.grille, Qt::Key_Down);
            QTest::keyClick(recherche.grille, Qt::Key_Return);
            return recherche.result();
        });
        QCOMPARE(recherche.choisirLicence(QStringLiteral("08950012")), QStringLiteral("9512002"));
        QVERIFY(!recherche.isVisible());

        TFsaisieVexoDroit liste;
        script.attendreModal([&](QDialog*) {
            liste.show();
            liste.liste->setFocus();
            liste.liste->setCurrentRow(3);
            QTest::keyClick(liste.liste, Qt::Key_Enter);
            return liste.result();
        });
        QCOMPARE(liste.choisirLicence(QStringLiteral("08950012")), QStringLiteral("9512003"));
        QVERIFY(!liste.isVisible());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Long compound surnames show whole, on one line, in the search's grid.
    void nomsLongsSurUneLigne() {
        Table& inscrits = *data().CDSinscrits;
        ajouterLicencie(inscrits, "08950012", "AS Pont", "DE LA FONTAINE-LAMBERTIN", "Marie-Christine",
                        "9512777");
        ajouterLicencie(inscrits, "08950012", "AS Pont", "DELACROIX-SAINT-HILAIRE", "Jean-Baptiste",
                        "9512778");
        DialoguesScriptes script;
        TFsaisieVexo fenetre;
        script.attendreModal([&](QDialog*) {
            fenetre.show();
            QTest::keyClicks(fenetre.champNomVexo, "DE");
            QTest::keyClick(fenetre.champNomVexo, Qt::Key_Return);
            [&] {
                QCOMPARE(fenetre.grille->rowCount(), 2);
                QVERIFY(!fenetre.grille->wordWrap());
                for (int r = 0; r < 2; ++r) {
                    for (int c = 0; c < fenetre.grille->columnCount(); ++c) {
                        const QString texte = fenetre.grille->item(r, c)->text();
                        const int largeur = fenetre.grille->fontMetrics().horizontalAdvance(texte) + 8;
                        QVERIFY2(largeur <= fenetre.grille->columnWidth(c), qPrintable(texte));
                    }
                }
                QVERIFY(fenetre.grille->horizontalHeader()->length() <= fenetre.grille->viewport()->width());
            }();
            return QDialog::Rejected;
        });
        QVERIFY(fenetre.choisirLicence(QStringLiteral("08950012")).isEmpty());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void listeDesLicencies() {
        DialoguesScriptes script;
        licenceChoisie = QStringLiteral("ancienne");
        const QString clubs = QStringLiteral(" 08950012 / 08950013 ");
        TFsaisieVexoDroit fenetre;
        script.attendreModal([&](QDialog*) {
            fenetre.show();
            [&] {
                QVERIFY(licenceChoisie.isEmpty());
                QCOMPARE(clubsRecherche, clubs);
                QStringList items;
                for (int k = 0; k < fenetre.liste->count(); ++k)
                    items << fenetre.liste->item(k)->text();
                QCOMPARE(items, QStringList({"MARTIN\tPaul\t9512001", "D'ARTAGNAN\tJean\t9512345 ",
                                             "DAMAS\tLéo\t9512002", "MARTIN\tAlbert\t9512003",
                                             "MARCHAND\tZoé\t9513001", "O'NEIL\tKate\t9513002"}));
                // No item selected: nothing happens.
                fenetre.listeDblClick();
                QVERIFY(fenetre.isVisible());
            }();
            QWidget* vue = fenetre.liste->viewport();
            const QPoint point = fenetre.liste->visualItemRect(fenetre.liste->item(4)).center();
            QTest::mouseClick(vue, Qt::LeftButton, {}, point);
            QTest::mouseDClick(vue, Qt::LeftButton, {}, point);
            return fenetre.result();
        });
        QCOMPARE(fenetre.choisirLicence(clubs), QStringLiteral("9513001"));
        QCOMPARE(licenceChoisie, QStringLiteral("9513001"));
        QVERIFY(!fenetre.isVisible());
    }

    // Every column of the clubs' whole list shows whole (long compound names, the licence numbers
    // at the end), inside the window, which fits a laptop screen.
    void listeColonnesEntieres() {
        Table& inscrits = *data().CDSinscrits;
        ajouterLicencie(inscrits, "08950012", "AS Pont", "DE LA FONTAINE-LAMBERTIN-DESMARAIS",
                        "Marie-Christine-Alexandra", "7351234567");
        DialoguesScriptes script;
        TFsaisieVexoDroit fenetre;
        script.attendreModal([&](QDialog*) {
            fenetre.show();
            [&] {
                const QList<int>& bords = fenetre.bordsColonnes();
                QCOMPARE(bords.size(), 4);
                const QFontMetrics mesure = fenetre.liste->fontMetrics();
                QVERIFY(fenetre.liste->count() > 1);
                for (int i = 0; i < fenetre.liste->count(); ++i) {
                    const QStringList champs = fenetre.liste->item(i)->text().split('\t');
                    QCOMPARE(champs.size(), 3);
                    for (int k = 0; k < 3; ++k)
                        QVERIFY2(mesure.horizontalAdvance(champs[k]) + 4 <= bords[k + 1] - bords[k],
                                 qPrintable(champs[k]));
                }
                QVERIFY2(
                    bords.last() <= fenetre.liste->viewport()->width(),
                    qPrintable(
                        QStringLiteral("%1 > %2").arg(bords.last()).arg(fenetre.liste->viewport()->width())));
                // The rows as wide as their columns: nothing to scroll sideways, no surname slid
                // out of sight.
                QCoreApplication::processEvents();
                QVERIFY(!fenetre.liste->horizontalScrollBar()->isVisible());
                QCOMPARE(fenetre.liste->horizontalScrollBar()->maximum(), 0);
                for (int i = 0; i < fenetre.liste->count(); ++i)
                    QCOMPARE(fenetre.liste->visualItemRect(fenetre.liste->item(i)).left(), 0);
                QVERIFY2(fenetre.width() <= 1280 - 20 && fenetre.height() <= 720 - 80,
                         qPrintable(QStringLiteral("%1x%2").arg(fenetre.width()).arg(fenetre.height())));
            }();
            return QDialog::Rejected;
        });
        QVERIFY(fenetre.choisirLicence(QStringLiteral("08950012 / 08950013")).isEmpty());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void choixDUnClub() {
        // The club with registered players and a base file under one name shows once, as its later entry.
        QCOMPARE(basesClubs.size(), size_t(4));
        DialoguesScriptes script;
        indexBaseChoisie = 7;
        TFclubs fenetre;
        fenetre.show();
        QStringList numeros;
        for (const TFcadreBaseLicencies* ligne : fenetre.lignes())
            numeros << ligne->objectName() + '=' + ligne->numeroClub->text();
        QCOMPARE(numeros, QStringList({"base_1=08950012", "base_2=08950099", "base_3=08950013"}));

        script.attendreMessage(QStringLiteral("Aucune base n'est sélectionnée.\rRecommencez"));
        QTest::mouseClick(fenetre.BTNselection, Qt::LeftButton);
        QVERIFY(fenetre.isVisible());
        fenetre.lignes()[0]->cac->setChecked(true);
        fenetre.lignes()[2]->cac->setChecked(true);
        script.attendreMessage(QStringLiteral("Vous ne devez sélectionner qu'une seule base.\rRecommencez"));
        QTest::mouseClick(fenetre.BTNselection, Qt::LeftButton);
        QVERIFY(fenetre.isVisible());
        fenetre.lignes()[2]->cac->setChecked(false);
        QTest::mouseClick(fenetre.BTNselection, Qt::LeftButton);
        QVERIFY(!fenetre.isVisible());
        QCOMPARE(basesClubs[size_t(indexBaseChoisie)].NUMEROCLUB, QStringLiteral("08950012"));
        QCOMPARE(indexBaseChoisie, 1); // the later of the club's two entries
        QVERIFY(fenetre.lignes().empty());

        fenetre.show();
        QTest::mouseClick(fenetre.BTNfermer, Qt::LeftButton);
        QCOMPARE(indexBaseChoisie, -1);

        // Shown for a choice, the window answers a copy of the club's entry and leaves no index.
        script.attendreModal([&](QDialog*) {
            fenetre.show();
            fenetre.lignes()[1]->cac->setChecked(true);
            QTest::mouseClick(fenetre.BTNselection, Qt::LeftButton);
            return fenetre.result();
        });
        const std::optional<typeBase> choisie = fenetre.choisirBase();
        QVERIFY(choisie);
        QCOMPARE(choisie->NUMEROCLUB, QStringLiteral("08950099"));
        QCOMPARE(indexBaseChoisie, -1);
        script.attendreModal([&](QDialog*) {
            fenetre.show();
            QTest::mouseClick(fenetre.BTNfermer, Qt::LeftButton);
            return fenetre.result();
        });
        QVERIFY(!fenetre.choisirBase());
    }

    void analyseDesBases() {
        auto feuille = [](int id, const QString& onglet, const QString& clubJA) {
            typeFeuille f;
            f.IDFEUILLE = id;
            f.ONGLET = onglet;
            f.NOMJA = QStringLiteral("DUPONT");
            f.PRENOMJA = QStringLiteral("Jean");
            f.NOMCLUBJA = QStringLiteral("Club JA");
            f.NUMEROCLUBJA = clubJA;
            ecrireLigneFeuille(f, id);
        };
        auto equipe = [](int id, const QString& lettre, const QString& club, const QString& entente) {
            typeEquipe e;
            e.IDEQUIPE = id;
            e.LETTRE = lettre;
            e.NUMEROCLUB = club;
            e.NOMCLUB = QStringLiteral("Club ") + club;
            e.NUMEROENTENTE = entente;
            ecrireEquipe(e, id);
        };
        feuille(1, QStringLiteral("J1"), QStringLiteral(" 8950050"));
        feuille(2, QStringLiteral("J2"), QStringLiteral("08950012"));
        equipe(100, QStringLiteral("A"), QStringLiteral("08950060"), QString());
        equipe(101, QStringLiteral("X"), QStringLiteral("08950013"), QString());
        equipe(200, QStringLiteral("A"), QStringLiteral("08950012"), QString());
        equipe(201, QStringLiteral("X"), QStringLiteral("08950012"), QStringLiteral("08950060"));
        chargerFeuille(2);

        TFanalyseBases fenetre;
        fenetre.show();
        QCOMPARE(lignesGrille(fenetre.grille),
                 QStringList({"Feuille|Nom JA ou Equipe|Prénom JA|Nom Club|N° Club",
                              "J1|équipe club A||Club 08950060|08950060",
                              "J2|équipe entente X||Club 08950012|08950012",
                              "J1|DUPONT|Jean|Club JA| 8950050", "||||"}));
        QCOMPARE(feuilleCourante.IDFEUILLE, 2);
        QCOMPARE(feuilleCourante.ONGLET, QStringLiteral("J2"));

        // Every club with a base: the header and one empty row.
        feuille(1, QStringLiteral("J1"), QStringLiteral("08950013"));
        equipe(100, QStringLiteral("A"), QStringLiteral("08950099"), QString());
        equipe(201, QStringLiteral("X"), QStringLiteral("08950012"), QString());
        fenetre.FormShow();
        QCOMPARE(lignesGrille(fenetre.grille),
                 QStringList({"Feuille|Nom JA ou Equipe|Prénom JA|Nom Club|N° Club", "||||"}));
        QCOMPARE(feuilleCourante.IDFEUILLE, 2);
    }

    // Long names show whole, each on one line of its column; the window fits a laptop screen
    // (768 pixels less the title bar and a task bar).
    void analyseLisible() {
        typeFeuille f;
        f.IDFEUILLE = 1;
        f.ONGLET = QStringLiteral("Journée 12 - Régionale 2 poule");
        f.NOMJA = QStringLiteral("DURAND-VILLEMONTEIX DE LA TOUR D'AUVERGNE");
        f.PRENOMJA = QStringLiteral("Jean-Baptiste");
        f.NOMCLUBJA = QStringLiteral("UNION MOMMENHEIM WASSELONNE TTMW");
        f.NUMEROCLUBJA = QStringLiteral("08950070");
        ecrireLigneFeuille(f, 1);
        typeEquipe e;
        e.IDEQUIPE = 100;
        e.LETTRE = QStringLiteral("A");
        e.NUMEROCLUB = QStringLiteral("08950080");
        e.NOMCLUB = QStringLiteral("ASSOCIATION SPORTIVE PONGISTE DE SAINT-GERMAIN-EN-LAYE");
        ecrireEquipe(e, 100);
        chargerFeuille(1);

        TFanalyseBases fenetre;
        fenetre.show();
        QTest::qWait(0);
        QVERIFY2(fenetre.width() <= 1366 && fenetre.height() <= 768 - 80,
                 qPrintable(QStringLiteral("%1x%2").arg(fenetre.width()).arg(fenetre.height())));
        QCOMPARE(fenetre.grille->rowCount(), 4);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < fenetre.grille->columnCount(); ++c) {
                const QTableWidgetItem* cellule = fenetre.grille->item(r, c);
                const QString texte = cellule->text();
                const int largeur = QFontMetrics(cellule->font()).horizontalAdvance(texte) + 6;
                QVERIFY2(largeur <= fenetre.grille->columnWidth(c), qPrintable(texte));
            }
        }
        QVERIFY(!fenetre.grille->wordWrap());
    }
};

QTEST_MAIN(TestRechercheLicencies)
#include "tst_recherchelicencies.moc"
