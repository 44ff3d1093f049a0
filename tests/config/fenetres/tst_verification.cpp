// The administrator's login and raw viewers: a table shown as a grid and edited in place, the
// workbook's seventeen tables (from a file chosen when none is open) and the configuration's six.

#include "config/Configuration.h"
#include "config/ModeleTable.h"
#include "config/fenetres/TFidentificationAdmin.h"
#include "config/fenetres/TFverification.h"
#include "data/Classeur.h"
#include "data/Tdata.h"
#include "data/VerrouClasseur.h"
#include "data/VerrouFeuille.h"
#include "platform/Programme.h"
#include "support/ConfigurationDeTest.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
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

// A row of sheet 1 in each table keyed by a sheet: its key, and a column the test changes.
struct LigneDeFeuille {
    const char* table;
    const char* colonneCle;
    int cle;
    const char* colonne;
};

const LigneDeFeuille k_lignesDeFeuille[] = {
    {"CDSfeuilles", "IDFEUILLE", 1, "VERROU"},
    {"CDSonglets", "IDONGLET", 1, "LIBELLE"},
    {"CDSverso", "IDVERSO", 1, "RAPPORTJA"},
    {"CDSrapportRencontre", "IDrapportRencontre", 1, "SOL"},
    {"CDSrencontre", "IDficheRencontre", 1, "IDrencontre"},
    {"CDSequipes", "IDEQUIPE", 101, "NOMCLUB"},
    {"CDSjoueurEquipe", "IDJOUEUREQUIPE", 112, "NOMJOUEUR"},
    {"CDSscores", "IDSCORE", 103, "SCORE3"},
    {"CDSpap", "IDPAP", 103, "Joueur1"},
    {"CDScartons", "IDCARTON", 101, "MOTIF"},
    {"CDSarbitres", "IDARBITRE", 142, "NOM"},
    {"CDSreserves", "IDRESERVE", 102, "NOTERESERVE"},
    // Captain X under reserve 3 of sheet 1.
    {"CDSsignatures", "IDsignature", 20103, "IDsignature"},
};

// The sheet's row in CDSfeuilles with that state.
void ecrireFeuille(int id, int verrou) {
    Table& feuilles = *data().CDSfeuilles;
    ouvrirLigne(feuilles, QStringLiteral("IDFEUILLE"), id);
    feuilles.fixer("VERROU", verrou);
    feuilles.poster();
}

// The place of the row keyed cle in the model's table.
int ligneDeCle(const ModeleTable& m, const QString& colonneCle, const QVariant& cle) {
    const int colonne = m.table()->positionColonne(colonneCle);
    for (int ligne = 0; ligne < m.rowCount(); ++ligne)
        if (m.data(m.index(ligne, colonne)).toString() == cle.toString())
            return ligne;
    return -1;
}

// A value the cell does not hold.
QVariant autreValeur(const ModeleTable& m, const QModelIndex& index) {
    if (m.table()->colonnes()[index.column()].type == TypeColonne::Entier)
        return m.data(index).toInt() == 0 ? 5 : 0;
    return QStringLiteral("changé");
}

// The workbook's tables hold these rows: sheets 1 to 4 with twenty games each in CDSscores (keys
// 100 to 419, in that order), or sheets 1 to 80 in CDSfeuilles.
void remplirScores() {
    Table& scores = *data().CDSscores;
    for (int feuille = 1; feuille <= 4; ++feuille)
        for (int partie = 0; partie < 20; ++partie)
            ouvrirLigne(scores, QStringLiteral("IDSCORE"), QString::number(feuille * 100 + partie));
    scores.poster();
}

void remplirFeuilles() {
    for (int feuille = 1; feuille <= 80; ++feuille)
        ecrireFeuille(feuille, 0);
}

// The viewer shown over an open workbook on the tab of that table, the cell at that place current
// and in the middle of the grid, the keyboard in the grid.
void placer(TFverification& f, int onglet, int ligne, int colonne) {
    f.resize(900, 600);
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.TC->setCurrentIndex(onglet);
    // Laid out.
    QApplication::processEvents();
    f.grille->setFocus();
    const QModelIndex cellule = f.modele->index(ligne, colonne);
    f.grille->scrollTo(cellule, QAbstractItemView::PositionAtCenter);
    f.grille->setCurrentIndex(cellule);
    QApplication::processEvents();
}

// The editor the grid has open over a cell, none when it has none.
QWidget* editeurOuvert(const TFverification& f) {
    QWidget* focus = QApplication::focusWidget();
    return focus && f.grille->viewport()->isAncestorOf(focus) ? focus : nullptr;
}

// The grid's row at that place seen whole.
bool ligneVue(const TFverification& f, int ligne) {
    const QRect cellule = f.grille->visualRect(f.modele->index(ligne, 0));
    return cellule.top() >= 0 && cellule.bottom() <= f.grille->viewport()->height();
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
        // The grid warns when the model dropped the editor it had open.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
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
    void changementsSignales();
    void placeGardee_data();
    void placeGardee();
    void ligneDeplaceeSuivie();
    void enTetesEntiers();
    void lignesDesFeuillesVerrouillees_data();
    void lignesDesFeuillesVerrouillees();
    void cleVersUneFeuilleVerrouillee();
    void etatFeuilleDit();
    void doubleClicSurLaLigneVisee_data();
    void doubleClicSurLaLigneVisee();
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
    void identificationTitreEntier();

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

// Each change is told to the views for what it changed, never as a new table: a cell edited in
// place, a row moved by its key or gone from the filter's view, a row inserted where the table's
// order puts it, a row deleted. A view's hold on a row follows it.
void TestVerification::changementsSignales() {
    Table t = tableDeTest();
    t.definirIndex(QStringLiteral("idxID"), QStringLiteral("ID"));
    QVERIFY(t.choisirIndex(QStringLiteral("idxID")));
    QVERIFY(t.fixerFiltre(QStringLiteral("ID < 10")));
    t.filtrer(true);
    ModeleTable m;
    m.setTable(&t);
    QSignalSpy remises(&m, &QAbstractItemModel::modelReset);
    QSignalSpy changees(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy deplacees(&m, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserees(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy supprimees(&m, &QAbstractItemModel::rowsRemoved);
    const auto ligneDe = [&](int id) { return ligneDeCle(m, QStringLiteral("ID"), id); };
    QCOMPARE(ligneDe(1), 0);

    // A cell.
    QVERIFY(m.setData(m.index(1, 1), QStringLiteral("autre")));
    QCOMPARE(changees.size(), 1);
    QCOMPARE(changees[0][0].toModelIndex(), m.index(1, 1));
    QCOMPARE(changees[0][1].toModelIndex(), m.index(1, 1));

    // A key that moves its row: the row moves, held where it went.
    const QPersistentModelIndex tenue(m.index(0, 1));
    QVERIFY(m.setData(m.index(0, 0), 5));
    QCOMPARE(deplacees.size(), 1);
    QCOMPARE(tenue.row(), 1);
    QCOMPARE(m.data(tenue).toString(), QStringLiteral("n1"));
    QCOMPARE(ligneDe(5), 1);
    QCOMPARE(changees.last()[0].toModelIndex(), m.index(1, 0));

    // A key the filter no longer shows: the row goes.
    QVERIFY(m.setData(m.index(1, 0), 50));
    QCOMPARE(supprimees.size(), 1);
    QCOMPARE(supprimees[0][1].toInt(), 1);
    QCOMPARE(m.rowCount(), 1);
    QVERIFY(!tenue.isValid());

    // A new row, where an empty key stands: first.
    QCOMPARE(m.insererLigne(), 0);
    QCOMPARE(inserees.size(), 1);
    QCOMPARE(inserees[0][1].toInt(), 0);
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(ligneDe(2), 1);

    QVERIFY(m.supprimerLigne(1));
    QCOMPARE(supprimees.size(), 2);
    QCOMPARE(supprimees[1][1].toInt(), 1);
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(ligneDe(2), -1);
    QCOMPARE(remises.size(), 0);
}

// After an edit committed by Enter or Tab, an insertion or a deletion, the grid of a long table
// keeps its scroll, its current cell, its selection and the keyboard; the line that names the
// current row's blocked sheet stays. A new row becomes current where it stands, in view. Rows 40 to
// 59 are those of sheet 3, blocked; the cell current before is row 45's.
void TestVerification::placeGardee_data() {
    QTest::addColumn<QString>("geste");
    QTest::addColumn<int>("ligne");    // the current row after
    QTest::addColumn<int>("decalage"); // the current column after, from the one before
    QTest::addColumn<bool>("editeur"); // an editor open on it
    QTest::addColumn<bool>("defile");  // the grid scrolled to show it
    QTest::newRow("edit committed by Enter") << "Enter" << 45 << 0 << false << false;
    QTest::newRow("edit committed by Tab") << "Tab" << 45 << 1 << true << false;
    QTest::newRow("insertion") << "Insérer" << 80 << 0 << false << true;
    QTest::newRow("deletion") << "Supprimer" << 45 << 0 << false << false;
}

void TestVerification::placeGardee() {
    QFETCH(QString, geste);
    QFETCH(int, ligne);
    QFETCH(int, decalage);
    QFETCH(bool, editeur);
    QFETCH(bool, defile);
    cheminClasseur = m_dossier->chemin(QStringLiteral("VORENclasseur/ouvert.ren"));
    ecrireFeuille(3, 2);
    remplirScores();
    Table& scores = *data().CDSscores;
    const int colonne = scores.positionColonne(QStringLiteral("SCORE1"));
    TFverification f;
    DialoguesScriptes script;
    placer(f, 6, 45, colonne);
    QCOMPARE(f.modele->table(), &scores);
    QCOMPARE(f.modele->rowCount(), 80);
    const int defilement = f.grille->verticalScrollBar()->value();
    QVERIFY(defilement > 0);
    QCOMPARE(f.LBetatFeuille->text(), QStringLiteral("Ligne de la feuille 3, bloquée."));

    if (geste == QStringLiteral("Insérer")) {
        f.actionInserer->trigger();
    } else if (geste == QStringLiteral("Supprimer")) {
        f.actionSupprimer->trigger();
        QVERIFY(!scores.localiser(QStringLiteral("IDSCORE"), QStringLiteral("305")));
    } else {
        // Typed over the cell, as the user does.
        QTest::keyClick(f.grille, Qt::Key_1);
        QVERIFY(editeurOuvert(f));
        QTest::keyClicks(editeurOuvert(f), QStringLiteral("1-7"));
        QTest::keyClick(editeurOuvert(f), geste == QStringLiteral("Tab") ? Qt::Key_Tab : Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(scores.localiser(QStringLiteral("IDSCORE"), QStringLiteral("305")));
        QCOMPARE(scores.texte("SCORE1"), QStringLiteral("11-7"));
    }
    QApplication::processEvents();

    QCOMPARE(f.modele->rowCount(),
             80 + (geste == QStringLiteral("Insérer")) - (geste == QStringLiteral("Supprimer")));
    const QModelIndex courant = f.modele->index(ligne, colonne + decalage);
    QCOMPARE(f.grille->currentIndex(), courant);
    QCOMPARE(f.grille->selectionModel()->selectedIndexes(), QModelIndexList{courant});
    QVERIFY(ligneVue(f, ligne));
    QCOMPARE(f.grille->verticalScrollBar()->value() != defilement, defile);
    QCOMPARE(f.LBetatFeuille->text(),
             ligne == 45 ? QStringLiteral("Ligne de la feuille 3, bloquée.") : QString());
    QCOMPARE(editeurOuvert(f) != nullptr, editeur);
    if (editeur)
        QTest::keyClick(editeurOuvert(f), Qt::Key_Escape);
    // The keyboard is the grid's: the next key moves its current cell.
    QCOMPARE(QApplication::focusWidget(), f.grille);
    QTest::keyClick(f.grille, Qt::Key_Up);
    QCOMPARE(f.grille->currentIndex(), f.modele->index(ligne - 1, colonne + decalage));
}

// A key edited moves its row to its place in the table's order: the current cell goes with it, in
// view, and the line names the state of that row's sheet; a sheet's state edited in its row shows
// at once. Sheets 1 to 80 ordered by number, sheet 46 blocked.
void TestVerification::ligneDeplaceeSuivie() {
    cheminClasseur = m_dossier->chemin(QStringLiteral("VORENclasseur/ouvert.ren"));
    remplirFeuilles();
    ecrireFeuille(46, 2);
    Table& feuilles = *data().CDSfeuilles;
    // As the program orders them once it has looked for the last sheet.
    QVERIFY(feuilles.choisirIndex(QStringLiteral("idxIDFEUILLE")));
    const int verrou = feuilles.positionColonne(QStringLiteral("VERROU"));
    TFverification f;
    DialoguesScriptes script;
    placer(f, 3, 45, verrou);
    QCOMPARE(f.modele->table(), &feuilles);
    QCOMPARE(f.LBetatFeuille->text(), QStringLiteral("Ligne de la feuille 46, bloquée."));
    const auto saisir = [&](const QString& texte) {
        QTest::keyClick(f.grille, Qt::Key_F2);
        QWidget* editeur = editeurOuvert(f);
        QVERIFY(editeur);
        QTest::keyClicks(editeur, texte);
        QTest::keyClick(editeur, Qt::Key_Return);
        QApplication::processEvents();
    };

    saisir(QStringLiteral("1"));
    QCOMPARE(verrouEnregistre(46), 1);
    QCOMPARE(f.grille->currentIndex(), f.modele->index(45, verrou));
    QCOMPARE(f.LBetatFeuille->text(),
             QStringLiteral("Ligne de la feuille 46, verrouillée (signée par les deux capitaines)."));

    f.grille->setCurrentIndex(f.modele->index(45, 0));
    saisir(QStringLiteral("90"));
    QCOMPARE(ligneDeCle(*f.modele, QStringLiteral("IDFEUILLE"), 90), 79);
    QCOMPARE(f.grille->currentIndex(), f.modele->index(79, 0));
    QVERIFY(ligneVue(f, 79));
    QCOMPARE(f.LBetatFeuille->text(),
             QStringLiteral("Ligne de la feuille 90, verrouillée (signée par les deux capitaines)."));
    QCOMPARE(QApplication::focusWidget(), f.grille);
    feuilles.choisirIndex(QString());
}

// Each column at least as wide as its name, in both viewers, on every tab.
void TestVerification::enTetesEntiers() {
    cheminClasseur = m_dossier->chemin(QStringLiteral("VORENclasseur/ouvert.ren"));
    cheminConfiguration = cheminFichierConfiguration();
    QVERIFY(enregistrerConfiguration());
    TFverification classeur;
    TFverificationCFG configuration;
    DialoguesScriptes script;
    for (VisionneuseTables* f :
         {static_cast<VisionneuseTables*>(&classeur), static_cast<VisionneuseTables*>(&configuration)}) {
        f->show();
        const QHeaderView* entete = f->grille->horizontalHeader();
        const int marges = 2 * entete->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, entete);
        for (int onglet = 0; onglet < f->TC->count(); ++onglet) {
            f->TC->setCurrentIndex(onglet);
            QVERIFY(f->modele->columnCount() > 0);
            for (int colonne = 0; colonne < f->modele->columnCount(); ++colonne) {
                const QString nom = f->modele->headerData(colonne, Qt::Horizontal).toString();
                QVERIFY2(entete->sectionSize(colonne) >=
                             entete->fontMetrics().horizontalAdvance(nom) + marges,
                         qPrintable(QStringLiteral("%1: %2").arg(nom).arg(entete->sectionSize(colonne))));
            }
        }
    }
}

// In every table keyed by a sheet, the rows of a signed or blocked sheet (its stored state) are
// marked with that state, and edited and deleted in place as every other row: the viewer is the
// way out of a blocked sheet and the repair tool for a damaged record.
void TestVerification::lignesDesFeuillesVerrouillees_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("verrou");
    for (int i = 0; i < int(std::size(k_lignesDeFeuille)); ++i)
        for (int verrou : {0, 1, 2})
            QTest::addRow("%s, state %d", k_lignesDeFeuille[i].table, verrou) << i << verrou;
}

void TestVerification::lignesDesFeuillesVerrouillees() {
    QFETCH(int, ligne);
    QFETCH(int, verrou);
    const LigneDeFeuille& l = k_lignesDeFeuille[ligne];
    ecrireFeuille(1, verrou);
    Table& t = *data().table(QString::fromLatin1(l.table));
    const QString colonneCle = QString::fromLatin1(l.colonneCle);
    const QVariant cle = t.colonnes()[t.positionColonne(colonneCle)].type == TypeColonne::Texte
                             ? QVariant(QString::number(l.cle))
                             : QVariant(l.cle);
    ouvrirLigne(t, colonneCle, cle);
    t.poster();
    ModeleTable m;
    m.setTable(&t);
    int r = ligneDeCle(m, colonneCle, cle);
    QVERIFY(r >= 0);
    const QModelIndex index = m.index(r, t.positionColonne(QString::fromLatin1(l.colonne)));
    const QString etat = verrou == 0 ? QString()
                                     : QStringLiteral("Ligne de la feuille 1, %1.")
                                           .arg(verrou == 1 ? QStringLiteral("verrouillée (signée par "
                                                                             "les deux capitaines)")
                                                            : QStringLiteral("bloquée"));
    QCOMPARE(m.etatLigne(r), etat);
    QCOMPARE(m.data(index, Qt::ToolTipRole).toString(), etat);

    QVERIFY(m.flags(index) & Qt::ItemIsEditable);
    const QVariant valeur = autreValeur(m, index);
    const QByteArray avant = t.enregistrer();
    QVERIFY(m.setData(index, valeur));
    QVERIFY(t.enregistrer() != avant);
    r = ligneDeCle(m, colonneCle, index.column() == t.positionColonne(colonneCle) ? valeur : cle);
    QVERIFY(r >= 0);
    // A text kept to its column's length.
    const QString lu = m.data(m.index(r, index.column())).toString();
    QVERIFY2(!lu.isEmpty() && valeur.toString().startsWith(lu), qPrintable(lu));
    const int lignes = t.nombreLignes();
    QVERIFY(m.supprimerLigne(r));
    QCOMPARE(t.nombreLignes(), lignes - 1);
}

// A blocked sheet taken back to editable in its own row: its rows are no longer marked. A row's
// key moved onto a signed sheet takes that sheet's mark; rows of no sheet, or of a sheet that is
// not in the workbook, are never marked.
void TestVerification::cleVersUneFeuilleVerrouillee() {
    ecrireFeuille(1, 2);
    ecrireFeuille(2, 1);
    ModeleTable m;
    m.setTable(data().CDSfeuilles);
    const int r = ligneDeCle(m, QStringLiteral("IDFEUILLE"), 1);
    QVERIFY(!m.etatLigne(r).isEmpty());
    QVERIFY(m.setData(m.index(r, data().CDSfeuilles->positionColonne(QStringLiteral("VERROU"))), 0));
    QCOMPARE(verrouEnregistre(1), 0);
    QCOMPARE(m.etatLigne(ligneDeCle(m, QStringLiteral("IDFEUILLE"), 1)), QString());

    Table& cartons = *data().CDScartons;
    for (int id : {101, 901}) {
        ouvrirLigne(cartons, QStringLiteral("IDCARTON"), id);
        cartons.poster();
    }
    m.setTable(&cartons);
    QCOMPARE(m.etatLigne(ligneDeCle(m, QStringLiteral("IDCARTON"), 101)), QString());
    QVERIFY(m.setData(m.index(ligneDeCle(m, QStringLiteral("IDCARTON"), 101), 0), 205));
    QCOMPARE(m.etatLigne(ligneDeCle(m, QStringLiteral("IDCARTON"), 205)),
             QStringLiteral("Ligne de la feuille 2, verrouillée (signée par les deux capitaines)."));
    QCOMPARE(m.etatLigne(ligneDeCle(m, QStringLiteral("IDCARTON"), 901)), QString());

    Table& inscrits = *data().CDSinscrits;
    ouvrirLigne(inscrits, QStringLiteral("IDLICENCIE"), 201);
    inscrits.poster();
    m.setTable(&inscrits);
    QCOMPARE(m.etatLigne(0), QString());
    QVERIFY(m.setData(m.index(0, inscrits.positionColonne(QStringLiteral("NOM"))), QStringLiteral("MARTIN")));
}

// The viewer names a blocked sheet while one of its rows is current, and edits and deletes that
// row without a word.
void TestVerification::etatFeuilleDit() {
    cheminClasseur = m_dossier->chemin(QStringLiteral("VORENclasseur/ouvert.ren"));
    ecrireFeuille(1, 2);
    ecrireFeuille(2, 0);
    TFverification f;
    DialoguesScriptes script;
    f.show();
    f.TC->setCurrentIndex(3);
    const QString cle = QStringLiteral("IDFEUILLE");
    f.grille->setCurrentIndex(f.modele->index(ligneDeCle(*f.modele, cle, 2), 0));
    QVERIFY(f.LBetatFeuille->text().isEmpty());
    f.grille->setCurrentIndex(f.modele->index(ligneDeCle(*f.modele, cle, 1), 1));
    QVERIFY(f.LBetatFeuille->isVisible());
    QCOMPARE(f.LBetatFeuille->text(), QStringLiteral("Ligne de la feuille 1, bloquée."));
    f.actionModifier->trigger();
    auto* editeur = f.grille->viewport()->findChild<QLineEdit*>();
    QVERIFY(editeur && editeur->isVisible());
    QTest::keyClick(editeur, Qt::Key_Escape);
    f.grille->setCurrentIndex(f.modele->index(ligneDeCle(*f.modele, cle, 1), 0));
    f.actionSupprimer->trigger();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(data().CDSfeuilles->nombreLignes(), 1);
    QCOMPARE(ligneDeCle(*f.modele, cle, 1), -1);
    QVERIFY(f.LBetatFeuille->text().isEmpty());
}

// A double click where a row is seen edits that row whichever rows the mark comes and goes with:
// nothing above the grid moves when the current row changes. Teams of sheet 1 (blocked: 100 its
// side A, 101 its side X) and of sheet 2 (open: 200).
void TestVerification::doubleClicSurLaLigneVisee_data() {
    QTest::addColumn<QList<int>>("equipes"); // in the table's order
    QTest::addColumn<int>("courante");       // the current row before, -1 none
    QTest::addColumn<int>("visee");
    QTest::newRow("side X under side A, nothing current") << QList<int>{100, 101} << -1 << 1;
    QTest::newRow("marked row under an open one") << QList<int>{200, 101} << 0 << 1;
    QTest::newRow("open row under a marked current one") << QList<int>{100, 200, 101} << 0 << 1;
}

void TestVerification::doubleClicSurLaLigneVisee() {
    QFETCH(QList<int>, equipes);
    QFETCH(int, courante);
    QFETCH(int, visee);
    cheminClasseur = m_dossier->chemin(QStringLiteral("VORENclasseur/ouvert.ren"));
    ecrireFeuille(1, 2);
    ecrireFeuille(2, 0);
    Table& t = *data().CDSequipes;
    for (int id : std::as_const(equipes)) {
        ouvrirLigne(t, QStringLiteral("IDEQUIPE"), id);
        t.poster();
    }
    TFverification f;
    DialoguesScriptes script;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.TC->setCurrentIndex(4);
    QCOMPARE(f.modele->table(), &t);
    const int colonne = t.positionColonne(QStringLiteral("NOMENTENTE"));
    for (int ligne = 0; ligne < equipes.size(); ++ligne)
        QCOMPARE(ligneDeCle(*f.modele, QStringLiteral("IDEQUIPE"), equipes[ligne]), ligne);
    if (courante >= 0)
        f.grille->setCurrentIndex(f.modele->index(courante, colonne));
    QApplication::processEvents();

    // Where the user sees the row, in the window, taken once before the clicks as the pointer is.
    const QRect cellule = f.grille->visualRect(f.modele->index(visee, colonne));
    const QPoint point = f.grille->viewport()->mapTo(&f, cellule.center());
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, point);
    QApplication::processEvents();
    QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, point);
    QApplication::processEvents();
    auto* editeur = f.grille->viewport()->findChild<QLineEdit*>();
    QVERIFY(editeur && editeur->isVisible());
    QCOMPARE(f.grille->currentIndex().row(), visee);
    QCOMPARE(f.LBetatFeuille->text().isEmpty(), equipes[visee] / 100 != 1);
    editeur->selectAll();
    QTest::keyClicks(editeur, QStringLiteral("ENTENTE VISEE"));
    QTest::keyClick(editeur, Qt::Key_Return);
    QApplication::processEvents();

    for (int ligne = 0; ligne < equipes.size(); ++ligne) {
        QVERIFY(t.localiser(QStringLiteral("IDEQUIPE"), equipes[ligne]));
        QCOMPARE(t.texte("NOMENTENTE"), ligne == visee ? QStringLiteral("ENTENTE VISEE") : QString());
    }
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

// The configuration file's six tables, loaded at show, their text cells edited within their columns.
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
    // A text cell's editor takes what its column holds: what it shows is what is posted.
    f.grille->setCurrentIndex(f.modele->index(0, 2));
    f.actionModifier->trigger();
    auto* editeur = f.grille->viewport()->findChild<QLineEdit*>();
    QVERIFY(editeur);
    editeur->selectAll();
    QTest::keyClicks(editeur, QString(230, u'D'));
    QCOMPARE(editeur->text(), QString(200, u'D'));
    QTest::keyClick(editeur, Qt::Key_Return);
    // The grid posts the edit once back in the event loop.
    QApplication::processEvents();
    QVERIFY(data().CDScfgTableGenerale->localiser(QStringLiteral("IDTABLE"), 1));
    QCOMPARE(data().CDScfgTableGenerale->texte("DESCRIPTIF"), QString(200, u'D'));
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
// Wide enough for the window manager to show its title whole beside its buttons.
void TestVerification::identificationTitreEntier() {
    TFidentificationAdmin f;
    f.show();
    const QFontMetrics mesure(QApplication::font("QMdiSubWindowTitleBar"));
    QVERIFY2(f.width() >= mesure.horizontalAdvance(f.windowTitle()) + 150,
             qPrintable(QString::number(f.width())));
}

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
