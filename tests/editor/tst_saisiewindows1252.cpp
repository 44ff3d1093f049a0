// What is typed in the entry windows is what the workbook keeps: a letter its code page lacks is
// shown, and stored, as its base letter; any other such character is left out at once with a
// warning that names it. The windows are reached through the main window's commands, as in the
// program, and what they saved is read back from the workbook file.

#include "CartoucheDeTest.h"
#include "CommandesDeTest.h"
#include "FenetresDeTest.h"
#include "PrincipaleDeTest.h"
#include "config/Configuration.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "editor/cartouches/FenetreCartouche.h"
#include "editor/cartouches/TFsaisieJA.h"
#include "editor/compositions/TFsaisieJoueurs.h"
#include "editor/compositions/TcadreJoueur.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/verso/TFrapportJugeArbitrageSaisie.h"
#include "platform/Windows1252.h"
#include "platform/fenetres/SaisieWindows1252.h"
#include "sheets/RapportJA.h"
#include "support/Frappe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

const QString k_emoji = QStringLiteral("😀");

// Typed key by key into the emptied field, then an emoji pasted after it: refused with its
// warning, the field as it was. affiche: the text the field shows.
void taper(DialoguesScriptes& script, QLineEdit* champ, const QString& texte, QString& affiche) {
    champ->clear();
    champ->setFocus();
    frapper(champ, texte);
    affiche = champ->text();
    script.attendreMessage(Windows1252::messageCaractereRefuse(k_emoji));
    champ->insert(k_emoji);
    QCOMPARE(champ->text(), affiche);
}

// The workbook read again from its file, and the sheet loaded from it.
void relire(int id) {
    viderClasseur();
    QVERIFY(chargerClasseur());
    chargerFeuille(id);
}

// A workbook of one standard four-player sheet, written and opened through the main window.
int ouvrirFeuille(PrincipaleDeTest& p) {
    viderClasseur();
    const int id = creerFeuilleDeTest(405);
    ajouterOnglet(1, 0, QStringLiteral("Feuille 1"));
    p.enregistrerEtOuvrir();
    return id;
}

} // namespace

class TestSaisieWindows1252 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        creerTablesConfiguration();
    }

    void champs_data();
    void champs();
    void uneLigne_data();
    void uneLigne();
    void depuisLeDebut();
    void rapportRouvert();
    void grille();
    void cartoucheRencontre();
    void jugeArbitre();
    void composition();
};

// Any field of a watched window, whichever way its text comes: pasted where the cursor stands (the
// cursor then after what was kept), set by the program, typed in a memo. garde: what the field
// keeps of saisi; refuse: the characters the warning names. One undo takes a line or a memo back
// to before the paste.
void TestSaisieWindows1252::champs_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("garde");
    QTest::addColumn<QString>("refuse");
    QTest::newRow("lettre ramenée") << "Ł"
                                    << "L"
                                    << "";
    QTest::newRow("ligature ramenée") << "ﬁ"
                                      << "fi"
                                      << "";
    QTest::newRow("Windows-1252 tel quel") << "Œ€é"
                                           << "Œ€é"
                                           << "";
    QTest::newRow("accent séparé") << "He\u0301le\u0300ne"
                                   << "Hélène"
                                   << "";
    QTest::newRow("espace fine insécable") << "Oui\u202F!"
                                           << "Oui\u00A0!"
                                           << "";
    QTest::newRow("espace sans chasse") << "mot\u200Bclé\uFEFF"
                                        << "motclé"
                                        << "";
    QTest::newRow("signe moins") << "\u22123"
                                 << "-3"
                                 << "";
    QTest::newRow("symbole refusé") << "→"
                                    << ""
                                    << "→";
    QTest::newRow("emoji refusé, le reste gardé") << "Salut " + k_emoji + " !"
                                                  << "Salut  !" << k_emoji;
    QTest::newRow("chaque refusé nommé") << "Ł→" + k_emoji + "a"
                                         << "La"
                                         << "→" + k_emoji;
}

void TestSaisieWindows1252::champs() {
    QFETCH(QString, saisi);
    QFETCH(QString, garde);
    QFETCH(QString, refuse);
    QWidget fenetre;
    auto* ligne = new QLineEdit(QStringLiteral("AB"), &fenetre);
    auto* memo = new QPlainTextEdit(QStringLiteral("AB"), &fenetre);
    filtrerSaisiesWindows1252(fenetre);
    // A window passed again keeps one watch per field: one warning per refusal.
    filtrerSaisiesWindows1252(fenetre);
    DialoguesScriptes script;
    if (!refuse.isEmpty())
        for (int k = 0; k < 3; ++k)
            script.attendreMessage(Windows1252::messageCaractereRefuse(refuse));

    ligne->setCursorPosition(1);
    ligne->insert(saisi);
    QCOMPARE(ligne->text(), "A" + garde + "B");
    QCOMPARE(ligne->cursorPosition(), 1 + garde.size());
    ligne->undo();
    QCOMPARE(ligne->text(), QStringLiteral("AB"));
    ligne->setText(QStringLiteral("AB") + saisi);
    QCOMPARE(ligne->text(), "AB" + garde);
    QTextCursor fin = memo->textCursor();
    fin.movePosition(QTextCursor::End);
    memo->setTextCursor(fin);
    memo->insertPlainText(saisi);
    QCOMPARE(memo->document()->toRawText(), "AB" + garde);
    QCOMPARE(memo->textCursor().position(), 2 + garde.size());
    memo->undo();
    QCOMPARE(memo->toPlainText(), QStringLiteral("AB"));
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
}

// Line breaks and tabs pasted: a field of one line holds them as spaces (CR LF as one), a memo keeps
// its lines and its tabs.
void TestSaisieWindows1252::uneLigne_data() {
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("saut de ligne") << "Salle\nNord"
                                   << "Salle Nord";
    QTest::newRow("CR LF") << "Salle\r\nNord\r\n"
                           << "Salle Nord ";
    QTest::newRow("retour seul") << "Salle\rNord"
                                 << "Salle Nord";
    QTest::newRow("tabulation") << "Salle\tNord"
                                << "Salle Nord";
    QTest::newRow("autres caractères de commande") << "Salle\vNord\f\u0085"
                                                   << "Salle Nord  ";
}

void TestSaisieWindows1252::uneLigne() {
    QFETCH(QString, colle);
    QFETCH(QString, ligne);
    QWidget fenetre;
    auto* champ = new QLineEdit(&fenetre);
    auto* memo = new QPlainTextEdit(&fenetre);
    filtrerSaisiesWindows1252(fenetre);
    QGuiApplication::clipboard()->setText(colle);
    champ->paste();
    QCOMPARE(champ->text(), ligne);
    champ->undo();
    QCOMPARE(champ->text(), QString());
    champ->setText(colle);
    QCOMPARE(champ->text(), ligne);
    memo->setPlainText(QStringLiteral("Salle\tA\nNord"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("Salle\tA\nNord"));
}

// A text the program puts in a field shows from its start, the same text put again as the window
// shows too; the field the user types in keeps his cursor, also where its text is turned to
// capitals as it is typed.
void TestSaisieWindows1252::depuisLeDebut() {
    QWidget fenetre;
    auto* champ = new QLineEdit(&fenetre);
    forcerMajuscules(champ);
    filtrerSaisiesWindows1252(fenetre);
    fenetre.show();
    const QString nom = QStringLiteral("A   MARTIN-DELACROIX Jean-Édouard-Émile");
    champ->setText(nom);
    QCOMPARE(champ->cursorPosition(), 0);
    QCOMPARE(champ->text(), nom.toUpper());

    fenetre.hide();
    champ->setText(nom.toUpper());
    QCOMPARE(champ->cursorPosition(), nom.size());
    fenetre.show();
    QCOMPARE(champ->cursorPosition(), 0);

    champ->clear();
    champ->setFocus();
    frapper(champ, QStringLiteral("jean"));
    QCOMPARE(champ->text(), QStringLiteral("JEAN"));
    QCOMPARE(champ->cursorPosition(), 4);
    champ->setCursorPosition(2);
    frapper(champ, QStringLiteral("x"));
    QCOMPARE(champ->text(), QStringLiteral("JEXAN"));
    QCOMPARE(champ->cursorPosition(), 3);
}

// The venue report opened again shows its texts from their start.
void TestSaisieWindows1252::rapportRouvert() {
    viderClasseur();
    const int id = creerFeuilleDeTest(405);
    typeRapportJA r;
    r.TABLE1 = QStringLiteral("Cornilleau Compétition 740, bon état");
    ecrireRapportJA(r, id);
    FenetresDeTest e;
    TFrapportJugeArbitrageSaisie& f = e.fenetres.rapportJugeArbitrage();
    for (int fois = 0; fois < 2; ++fois) {
        f.show();
        QCOMPARE(f.Etable1->text(), r.TABLE1);
        QCOMPARE(f.Etable1->cursorPosition(), 0);
        f.hide();
    }
}

// The editor a grid opens over a cell, made after the window was passed, as any field: a letter
// folded, a symbol refused, and the cell gets what the editor kept.
void TestSaisieWindows1252::grille() {
    QWidget fenetre;
    auto* grille = new QTableWidget(1, 1, &fenetre);
    grille->setItem(0, 0, new QTableWidgetItem(QStringLiteral("AB")));
    filtrerSaisiesWindows1252(fenetre);
    fenetre.show();
    DialoguesScriptes script;
    script.attendreMessage(Windows1252::messageCaractereRefuse(k_emoji));

    grille->edit(grille->model()->index(0, 0));
    auto* editeur = grille->viewport()->findChild<QLineEdit*>();
    QVERIFY(editeur);
    editeur->setText(QStringLiteral("Łódź"));
    QCOMPARE(editeur->text(), QStringLiteral("Lódz"));
    editeur->insert(k_emoji);
    QCOMPARE(editeur->text(), QStringLiteral("Lódz"));
    QTest::keyClick(editeur, Qt::Key_Return);
    QTRY_COMPARE(grille->item(0, 0)->text(), QStringLiteral("Lódz"));
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
}

// The place (in capitals) and the title of the match block.
void TestSaisieWindows1252::cartoucheRencontre() {
    PrincipaleDeTest p;
    const int id = ouvrirFeuille(p);
    QString lieu, titre;
    DialoguesScriptes script;
    script.attendreModal([&](QDialog* d) {
        auto* f = qobject_cast<TFsaisieRencontre*>(d);
        f->show();
        remplirCartoucheStandard(*f);
        taper(script, f->champLieuRencontre, QStringLiteral("Hala Łódź"), lieu);
        taper(script, f->champtitreGeneral, QStringLiteral("Coupe Nguyễn"), titre);
        f->BTNsauvegarderRencontre->click();
        f->hide();
        return f->Tag;
    });
    declencher(p.fenetre(), QStringLiteral("CartoucheRencontre1"));
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(lieu, QStringLiteral("HALA LÓDZ"));
    QCOMPARE(titre, QStringLiteral("Coupe Nguyen"));
    relire(id);
    QCOMPARE(feuilleCourante.LIEURENCONTRE, lieu);
    QCOMPARE(feuilleCourante.TITREGENERAL, titre);
}

// The referee's name, first name and address.
void TestSaisieWindows1252::jugeArbitre() {
    PrincipaleDeTest p;
    const int id = ouvrirFeuille(p);
    QString nom, prenom, ville;
    DialoguesScriptes script;
    script.attendreModal([&](QDialog* d) {
        auto* f = qobject_cast<TFsaisieJA*>(d);
        f->show();
        taper(script, f->champJAnom, QStringLiteral("WAŁĘSA"), nom);
        taper(script, f->champJAprenom, QStringLiteral("Ễlise"), prenom);
        taper(script, f->champJAville, QStringLiteral("ul. Długa 5"), ville);
        f->champJAnumerolicence->setText(QStringLiteral("4912345"));
        f->BTNJAenregistrer->click();
        f->hide();
        return f->Tag;
    });
    declencher(p.fenetre(), QStringLiteral("CartoucheJugeArbitre1"));
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(nom, QStringLiteral("WALESA"));
    QCOMPARE(prenom, QStringLiteral("Elise"));
    QCOMPARE(ville, QStringLiteral("ul. Dluga 5"));
    relire(id);
    QCOMPARE(feuilleCourante.NOMJA, nom);
    QCOMPARE(feuilleCourante.PRENOMJA, prenom);
    QCOMPARE(feuilleCourante.VILLEJA, ville);
}

// A player's name and first name, the captain's name and the club's name, in side A's line-up.
void TestSaisieWindows1252::composition() {
    PrincipaleDeTest p;
    const int id = ouvrirFeuille(p);
    QString club, nom, prenom;
    DialoguesScriptes script;
    script.attendreModal([&](QDialog* d) {
        auto* f = qobject_cast<TFsaisieJoueurs*>(d);
        f->show();
        f->champNumeroClub->setText(QStringLiteral("01750001"));
        taper(script, f->champNomClub, QStringLiteral("ŁKS Łódź"), club);
        f->champNumeroEquipe->setText(QStringLiteral("1"));
        f->RadioGroupEquipeRecevante->setItemIndex(0);
        f->champNomCapitaine->setText(QStringLiteral("CAPITAINE"));
        f->champPrenomCapitaine->setText(QStringLiteral("Jean"));
        f->champNumeroLicenceCapitaine->setText(QStringLiteral("C0"));
        for (int n = 0; n < 4; ++n) {
            f->cadreJoueur[n]->champNomJ->setText(QStringLiteral("JOUEUR%1").arg(n + 1));
            f->cadreJoueur[n]->champPrenomJ->setText(QStringLiteral("Paul"));
            f->cadreJoueur[n]->champNumeroLicenceJ->setText(QStringLiteral("0%1").arg(n));
        }
        // Upper-cased as it is stored: µ, whose capital the workbook cannot hold, stays as typed.
        f->champNomCapitaine->setText(QStringLiteral("µlot"));
        f->cadreJoueur[2]->champNomJ->setText(QStringLiteral("Mµller"));
        taper(script, f->cadreJoueur[1]->champNomJ, QStringLiteral("NGUYỄN"), nom);
        taper(script, f->cadreJoueur[1]->champPrenomJ, QStringLiteral("Łucja"), prenom);
        // The club has no base: said after the save.
        script.attendreMessage(
            QStringLiteral("la base du club 01750001 n'a pas pu être chargée dans le classeur.\relle "
                           "n'est pas présente dans le dossier VORENbasesClubs.\r\rVous devez la "
                           "télécharger pour qu'elle soit incluse automatiquement dans le classeur."));
        f->BTNsauvegardeJoueurs->click();
        f->hide();
        return f->Tag;
    });
    declencher(p.fenetre(), QStringLiteral("CartouchequipeA1"));
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(club, QStringLiteral("LKS Lódz"));
    QCOMPARE(nom, QStringLiteral("NGUYEN"));
    QCOMPARE(prenom, QStringLiteral("Lucja"));
    relire(id);
    QCOMPARE(equipesFeuille[0].NOMCLUB, club);
    QCOMPARE(joueursFeuille[1].NOMJOUEUR, nom);
    QCOMPARE(joueursFeuille[1].PRENOMJOUEUR, prenom);
    QCOMPARE(equipesFeuille[0].NOMCAPITAINE, QStringLiteral("µLOT"));
    QCOMPARE(joueursFeuille[2].NOMJOUEUR, QStringLiteral("MµLLER"));
}

QTEST_MAIN(TestSaisieWindows1252)
#include "tst_saisiewindows1252.moc"
