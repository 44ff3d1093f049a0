// The referee's venue report window: its controls filled and read back, the save and its messages,
// the page of the preview tab, the PDF commands and the main window's command.

#include "PrincipaleDeTest.h"
#include "sheets/PageDecrite.h"

#include "data/Classeur.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/verso/TFrapportJugeArbitrageSaisie.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/RapportJA.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"
#include "support/Programmes.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

QString cellule(const QTableWidget* grille, int ligne, int colonne) {
    const QTableWidgetItem* item = grille->item(ligne, colonne);
    return item ? item->text() : QString();
}

Table& tableRapport() {
    return *data().CDSrapportRencontre;
}

// The objects of the preview's current page.
QStringList objetsApercu(TApPreview* apercu) {
    QStringList lignes;
    const TApBaseObjectList& liste = apercu->Pages().GetPage(apercu->Pages().CurrentPage())->Objects();
    for (int i = 0; i < liste.Count(); ++i)
        lignes << decrireObjet(*liste.Items(i));
    return lignes;
}

} // namespace

class TestRapportJugeArbitrage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(205, 0);
        viderIncidentsDeTest();
        tableRapport().vider();
    }

    void nouveauRapport();
    void rapportEnregistre();
    void controlesVersRapport();
    void longueurs();
    void enregistrer_data();
    void enregistrer();
    void refus();
    void fermeture_data();
    void fermeture();
    void fermetureApresRefus();
    void nombresNonSaisis_data();
    void nombresNonSaisis();
    void apercu();
    void pdfSansSignature_data();
    void pdfSansSignature();
    void commandePrincipale();
};

// A new report: every entry empty, no answer, the officials from the back page's umpires (name, one
// blank, first name; licence), grades and the fourth row empty; entry tab, print and PDF hidden.
void TestRapportJugeArbitrage::nouveauRapport() {
    ecrireArbitreDeTest(700, QStringLiteral("LEROY"), QStringLiteral("Anne"), QStringLiteral("4922222"));
    ecrireArbitreDeTest(702, QStringLiteral("PETIT"), QStringLiteral("Luc"), QStringLiteral("4933333"));
    TFrapportJugeArbitrageSaisie f;
    f.Esol->setText(QStringLiteral("reste d'une ouverture"));
    f.RG_douches->setItemIndex(0);
    f.classeurRapportRencontre->setCurrentIndex(1);
    f.FormShow();
    QCOMPARE(f.classeurRapportRencontre->currentIndex(), 0);
    QVERIFY(f.BTNimprimer->isHidden());
    QVERIFY(f.BTNpdf->isHidden());
    QCOMPARE(f.windowTitle(), QStringLiteral("  Rapport de Juge-Arbitrage  "));
    QCOMPARE(f.grille->rowCount(), 5);
    QCOMPARE(f.grille->columnCount(), 3);
    QCOMPARE(f.grille->columnWidth(0), 300);
    QCOMPARE(cellule(f.grille, 0, 0), QStringLiteral("Nom et prénom"));
    QCOMPARE(cellule(f.grille, 0, 1), QStringLiteral("N° de licence"));
    QCOMPARE(cellule(f.grille, 0, 2), QStringLiteral("GRADE"));
    typeRapportJA attendu;
    attendu.arbitres[0] = {QStringLiteral("LEROY Anne"), QStringLiteral("4922222"), QString()};
    attendu.arbitres[2] = {QStringLiteral("PETIT Luc"), QStringLiteral("4933333"), QString()};
    typeRapportJA lu = f.rapport();
    lu.TEL_DOMICILE = telephoneRapportJA(lu.TEL_DOMICILE);
    lu.TEL_TRAVAIL = telephoneRapportJA(lu.TEL_TRAVAIL);
    QCOMPARE(lu, attendu);
}

// A stored report fills every control; the amount with two decimals and ".".
void TestRapportJugeArbitrage::rapportEnregistre() {
    ecrireArbitreDeTest(700, QStringLiteral("LEROY"), QStringLiteral("Anne"), QStringLiteral("4922222"));
    typeRapportJA r;
    for (auto& [colonne, champ] : textesRapportJA(r))
        *champ = colonne.left(5).toLower();
    r.TEL_DOMICILE = QStringLiteral("02-41-00-00-01");
    r.TEL_TRAVAIL = QStringLiteral("06-12-34-56-78");
    int k = 0;
    for (auto& [colonne, champ] : reponsesRapportJA(r))
        *champ = k++ % 3 - 1;
    r.TEMPERATURE = QStringLiteral("19");
    r.DISTANCE_AR = QStringLiteral("84");
    r.MONTANT = QStringLiteral("1234.5");
    QVERIFY(ecrireRapportJA(r, 7));
    TFrapportJugeArbitrageSaisie f;
    f.FormShow();
    r.MONTANT = QStringLiteral("1234.50");
    QCOMPARE(f.rapport(), r);
    QCOMPARE(f.Emontant->text(), QStringLiteral("1234.50"));
    QCOMPARE(f.RG_vestiaires->ItemIndex(), -1);
    QCOMPARE(f.RG_douches->ItemIndex(), 0);
    QCOMPARE(f.RG_public->ItemIndex(), 1);
    QCOMPARE(cellule(f.grille, 1, 0), QStringLiteral("arbit"));
}

// Each control goes to its own field of the report.
void TestRapportJugeArbitrage::controlesVersRapport() {
    TFrapportJugeArbitrageSaisie f;
    f.FormShow();
    f.Esol->setText(QStringLiteral("sol"));
    f.Eeclairage2->setText(QStringLiteral("écl2"));
    f.Eshort_conformite1->setText(QStringLiteral("sc1"));
    f.Emaillot_couleur0->setText(QStringLiteral("mc0"));
    f.Memo_qualite->setPlainText(QStringLiteral("très bien\nmerci"));
    f.grille->setItem(4, 2, new QTableWidgetItem(QStringLiteral("AN")));
    f.Etel_travail->setText(QStringLiteral("0612345678"));
    f.RG_arbitrage_joueurs->setItemIndex(1);
    f.RG_frais_regles->setItemIndex(0);
    f.Etemperature->setText(QStringLiteral("18"));
    const typeRapportJA r = f.rapport();
    QCOMPARE(r.SOL, QStringLiteral("sol"));
    QCOMPARE(r.ECLAIRAGE2, QStringLiteral("écl2"));
    QCOMPARE(r.SHORT_CONFORMITE[1], QStringLiteral("sc1"));
    QCOMPARE(r.MAILLOT_COULEUR[0], QStringLiteral("mc0"));
    QCOMPARE(r.MEMO_QUALITE, QStringLiteral("très bien\nmerci"));
    QCOMPARE(r.arbitres[3][2], QStringLiteral("AN"));
    QCOMPARE(r.TEL_TRAVAIL, QStringLiteral("06-12-34-56-78"));
    QCOMPARE(telephoneRapportJA(r.TEL_DOMICILE), QString());
    QCOMPARE(r.RG_ARBITRAGE_JOUEURS, 1);
    QCOMPARE(r.RG_FRAIS_REGLES, 0);
    QCOMPARE(r.RG_ARBITRAGE_PARTAGE, -1);
    QCOMPARE(r.TEMPERATURE, QStringLiteral("18"));
}

// Fields and grid cells keep to their column's length as they are typed.
void TestRapportJugeArbitrage::longueurs() {
    TFrapportJugeArbitrageSaisie f;
    f.show();
    QCOMPARE(f.Esol->maxLength(), 100);
    QCOMPARE(f.Etable1->maxLength(), 50);
    QCOMPARE(f.Eshort_couleur1->maxLength(), 25);
    QCOMPARE(f.Edistance_ar->maxLength(), 4);
    QCOMPARE(f.Emontant->maxLength(), 7);
    f.Etel_domicile->setFocus();
    f.Etel_domicile->setCursorPosition(0);
    QTest::keyClicks(f.Etel_domicile, QStringLiteral("024100000199"));
    QCOMPARE(f.Etel_domicile->text(), QStringLiteral("02-41-00-00-01"));
    f.classeurRapportRencontre->setCurrentIndex(0);
    for (const auto& [colonne, longueur] : {std::pair{1, 8}, std::pair{0, 80}, std::pair{2, 8}}) {
        f.grille->setCurrentCell(2, colonne);
        f.grille->editItem(f.grille->item(2, colonne));
        auto* editeur = f.grille->findChild<QLineEdit*>();
        QVERIFY(editeur);
        QCOMPARE(editeur->maxLength(), longueur);
        QTest::keyClick(editeur, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Missing entries are listed in one warning and the save goes on: the record under the sheet's
// identifier, and the workbook file written, so that a power cut loses nothing typed; only then
// "Enregistrement effectué". A workbook without a file yet, or whose file cannot be written, keeps
// the record in memory and says so instead.
void TestRapportJugeArbitrage::enregistrer_data() {
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("message");
    QTest::newRow("écrit") << "VORENclasseur/essai.ren"
                           << "Enregistrement effectué";
    QTest::newRow("sans fichier") << ""
                                  << "Le rapport est gardé dans le classeur, qui n'a pas encore de fichier : "
                                     "il y sera écrit au premier enregistrement du classeur, une fois le "
                                     "cartouche Rencontre rempli.";
    QTest::newRow("dossier absent") << "absent/essai.ren"
                                    << "Le classeur\r%1\rn'a pas pu être enregistré : fichier ou dossier "
                                       "introuvable.";
}

void TestRapportJugeArbitrage::enregistrer() {
    QFETCH(QString, fichier);
    QFETCH(QString, message);
    DossierProgrammeTemporaire programme;
    QVERIFY(QDir().mkpath(programme.chemin(QStringLiteral("VORENclasseur"))));
    cheminClasseur = fichier.isEmpty() ? QString() : programme.chemin(fichier);
    TFrapportJugeArbitrageSaisie f;
    f.FormShow();
    f.Esol->setText(QStringLiteral(" parquet "));
    f.RG_douches->setItemIndex(1);
    f.Emontant->setText(QStringLiteral("12,5"));
    {
        DialoguesScriptes script;
        script.attendreMessage(entreesManquantesRapportJA(f.rapport()));
        script.attendreMessage(message.contains(QLatin1String("%1")) ? message.arg(cheminClasseur) : message);
        f.BTNsauverClick();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(script.messagesVus().value(0).startsWith(QLatin1String("Murs : non saisi.\rVestiaires")));
    }
    const bool ecrit = fichier.startsWith(QLatin1String("VORENclasseur"));
    QCOMPARE(QFileInfo::exists(cheminClasseur), ecrit);
    if (ecrit) {
        viderClasseur();
        QVERIFY(chargerClasseur());
    }
    cheminClasseur.clear();
    QVERIFY(chercher(tableRapport(), QStringLiteral("IDrapportRencontre"), 7));
    QCOMPARE(tableRapport().texte("SOL"), QStringLiteral("parquet"));
    QCOMPARE(tableRapport().entier("RG_DOUCHES"), 1);
    QCOMPARE(tableRapport().entier("RG_VESTIAIRES"), -1);
    QCOMPARE(tableRapport().reel("MONTANT"), 12.5);
}

// A number that cannot be stored stops the save after the warning: nothing written.
void TestRapportJugeArbitrage::refus() {
    TFrapportJugeArbitrageSaisie f;
    f.FormShow();
    f.Edistance_ar->setText(QStringLiteral("8km"));
    DialoguesScriptes script;
    script.attendreMessage(entreesManquantesRapportJA(f.rapport()));
    script.attendreMessage(QStringLiteral("Distance AR doit être un nombre entier\rAbandon"));
    f.BTNsauverClick();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(tableRapport().nombreLignes(), 0);
}

// Closed by "Fermer", Escape or the title bar: entries typed since the last save ask whether to
// save them (Yes writes them to the file, No leaves the file as it was); nothing typed, or nothing
// since the save, asks nothing.
void TestRapportJugeArbitrage::fermeture_data() {
    QTest::addColumn<QString>("fermeture");
    QTest::addColumn<QString>("cas");
    for (const char* fermeture : {"Fermer", "Échap", "barre de titre"})
        for (const char* cas : {"saisi, Oui", "saisi, Non", "rien saisi", "saisi puis enregistré"})
            QTest::addRow("%s, %s", fermeture, cas) << QString::fromUtf8(fermeture) << QString::fromUtf8(cas);
}

void TestRapportJugeArbitrage::fermeture() {
    QFETCH(QString, fermeture);
    QFETCH(QString, cas);
    DossierProgrammeTemporaire programme;
    QVERIFY(QDir().mkpath(programme.chemin(QStringLiteral("VORENclasseur"))));
    cheminClasseur = programme.chemin(QStringLiteral("VORENclasseur/essai.ren"));
    QVERIFY(enregistrerClasseur());
    const QByteArray avant = lireFichier(cheminClasseur);
    TFrapportJugeArbitrageSaisie f;
    DialoguesScriptes script;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const auto attendreEnregistrement = [&] {
        script.attendreMessage(entreesManquantesRapportJA(f.rapport()));
        script.attendreMessage(QStringLiteral("Enregistrement effectué"));
    };
    if (cas != QLatin1String("rien saisi")) {
        QTest::keyClicks(f.Esol, QStringLiteral("parquet"));
        QTest::keyClicks(f.Memo_qualite, QStringLiteral("Accueil chaleureux"));
    }
    if (cas == QLatin1String("saisi puis enregistré")) {
        attendreEnregistrement();
        f.BTNsauver->click();
    } else if (cas != QLatin1String("rien saisi")) {
        const bool oui = cas == QLatin1String("saisi, Oui");
        script.attendreMessage(QStringLiteral("Voulez-vous effectuer une sauvegarde ?"),
                               oui ? Reponse::Oui : Reponse::Non);
        if (oui)
            attendreEnregistrement();
    }
    if (fermeture == QLatin1String("Fermer"))
        f.BTNfermer->click();
    else if (fermeture == QLatin1String("Échap"))
        QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_Escape);
    else
        f.close();
    QVERIFY(!f.isVisible());
    QVERIFY2(script.termine(), qPrintable(script.rapport()));

    const bool ecrit = cas == QLatin1String("saisi, Oui") || cas == QLatin1String("saisi puis enregistré");
    if (!ecrit)
        QCOMPARE(lireFichier(cheminClasseur), avant);
    viderClasseur();
    QVERIFY(chargerClasseur());
    cheminClasseur.clear();
    QCOMPARE(chercher(tableRapport(), QStringLiteral("IDrapportRencontre"), 7), ecrit);
    if (ecrit) {
        QCOMPARE(tableRapport().texte("SOL"), QStringLiteral("parquet"));
        QCOMPARE(tableRapport().texte("MEMO_QUALITE"), QStringLiteral("Accueil chaleureux"));
    }
}

// Entries the save refuses keep the window open with them when it closes, and so does Escape on
// the question: the next opening would reload the report without them.
void TestRapportJugeArbitrage::fermetureApresRefus() {
    TFrapportJugeArbitrageSaisie f;
    DialoguesScriptes script;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::keyClicks(f.Edistance_ar, QStringLiteral("8km"));
    script.attendreMessage(QStringLiteral("Voulez-vous effectuer une sauvegarde ?"), Reponse::Oui);
    script.attendreMessage(entreesManquantesRapportJA(f.rapport()));
    script.attendreMessage(QStringLiteral("Distance AR doit être un nombre entier\rAbandon"));
    f.BTNfermer->click();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QVERIFY(f.isVisible());
    QCOMPARE(f.Edistance_ar->text(), QStringLiteral("8km"));
    QCOMPARE(tableRapport().nombreLignes(), 0);
    script.attendreMessage(QStringLiteral("Voulez-vous effectuer une sauvegarde ?"), Reponse::Annuler);
    f.close();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QVERIFY(f.isVisible());
    QCOMPARE(f.Edistance_ar->text(), QStringLiteral("8km"));
    QCOMPARE(script.boutonsVus().last(), Boutons::OuiNonAnnuler);
    script.attendreMessage(QStringLiteral("Voulez-vous effectuer une sauvegarde ?"), Reponse::Non);
    f.close();
    QVERIFY(!f.isVisible());
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
}

// A temperature, distance and amount left blank stay blank through the save, the workbook file
// and its reopening: the fields, the missing entries, the page and the PDF show no number; a 0
// typed stays 0.
void TestRapportJugeArbitrage::nombresNonSaisis_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("montant");
    QTest::newRow("blancs") << ""
                            << "";
    QTest::newRow("zéros") << "0"
                           << "0.00";
}

void TestRapportJugeArbitrage::nombresNonSaisis() {
    QFETCH(QString, saisi);
    QFETCH(QString, montant);
    DossierProgrammeTemporaire programme;
    QVERIFY(QDir().mkpath(programme.chemin(QStringLiteral("VORENpdf"))));
    QVERIFY(QDir().mkpath(programme.chemin(QStringLiteral("VORENclasseur"))));
    cheminClasseur = programme.chemin(QStringLiteral("VORENclasseur/essai.ren"));
    {
        TFrapportJugeArbitrageSaisie f;
        f.FormShow();
        f.Esol->setText(QStringLiteral("parquet"));
        f.Etemperature->setText(saisi);
        f.Edistance_ar->setText(saisi);
        f.Emontant->setText(saisi);
        DialoguesScriptes script;
        script.attendreMessage(entreesManquantesRapportJA(f.rapport()));
        script.attendreMessage(QStringLiteral("Enregistrement effectué"));
        f.BTNsauverClick();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }
    QVERIFY(enregistrerClasseur());
    viderClasseur();
    QVERIFY(chargerClasseur());

    TFrapportJugeArbitrageSaisie f;
    f.FormShow();
    QCOMPARE(f.Esol->text(), QStringLiteral("parquet"));
    QCOMPARE(f.Etemperature->text(), saisi);
    QCOMPARE(f.Edistance_ar->text(), saisi);
    QCOMPARE(f.Emontant->text(), montant);
    const QString manquants = entreesManquantesRapportJA(f.rapport());
    for (const QString& ligne :
         {QStringLiteral("Temperature : non saisi.\r"), QStringLiteral("Distance AR : non saisi.\r"),
          QStringLiteral("Montant frais : non saisi.\r")})
        QCOMPARE(manquants.contains(ligne), saisi.isEmpty());

    const QString temperature = QStringLiteral("Température : %1 °C").arg(saisi);
    const QString distance = QStringLiteral("Distance aller et retour : %1 km").arg(saisi);
    const QString frais = QStringLiteral("Montant : %1 €").arg(montant);
    f.classeurRapportRencontre->setCurrentIndex(1);
    verifierContient(objetsApercu(f.ApPreview1),
                     {QStringLiteral("B 35,66-70,72 6 g m |%1|").arg(temperature),
                      QStringLiteral("B 215,175-282,180 6 g m |%1|").arg(distance),
                      QStringLiteral("B 250,183-280,188 6 g m |%1|").arg(frais)});

    {
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("le fichier PDF suivant a été créé\rRapportJAseul_essai.pdf\r"));
        f.RapportPDF1->trigger();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }
    const QString pdf = programme.chemin(QStringLiteral("VORENpdf/RapportJAseul_essai.pdf"));
    // pdftotext keeps one blank where the page has two.
    const QString texte =
        executer(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")})
            .simplified();
    for (const QString& attendu : {temperature, distance, frais})
        QVERIFY2(texte.contains(attendu.simplified()),
                 qPrintable(attendu.simplified() + QStringLiteral(" / ") + texte));
    cheminClasseur.clear();
}

// The preview tab draws the page from the entries as they stand and shows print and PDF; back on
// the entry tab they hide again.
void TestRapportJugeArbitrage::apercu() {
    TFrapportJugeArbitrageSaisie f;
    f.show();
    // The tool bar lays its buttons out when the events are handled.
    QCoreApplication::processEvents();
    QVERIFY(!f.BTNimprimer->isVisible());
    QVERIFY(!f.BTNpdf->isVisible());
    f.Esol->setText(QStringLiteral("Taraflex"));
    f.RG_douches->setItemIndex(0);
    f.classeurRapportRencontre->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QVERIFY(f.BTNimprimer->isVisible());
    QVERIFY(f.BTNpdf->isVisible());
    QCOMPARE(f.ApPreview1->Orientation(), apLandscape);
    const QStringList objets = objetsApercu(f.ApPreview1);
    verifierContient(objets, {"B 30,50-140,56 6 g m |Taraflex|", "L 122,61-130,65 w1"});
    const int zoom = f.ApPreview1->Zoom();
    f.ToolButton1->click();
    QVERIFY(f.ApPreview1->Zoom() > zoom);
    const int agrandi = f.ApPreview1->Zoom();
    f.ToolButton2->click();
    QVERIFY(f.ApPreview1->Zoom() < agrandi);
    f.classeurRapportRencontre->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QVERIFY(!f.BTNimprimer->isVisible());
    QVERIFY(!f.BTNpdf->isVisible());
}

// Without the referee's signature the PDF commands ask first; No writes nothing. The PDF shows the
// entries, saved or not.
void TestRapportJugeArbitrage::pdfSansSignature_data() {
    QTest::addColumn<bool>("signe");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("ecrit");
    QTest::newRow("signé") << true << -1 << true;
    QTest::newRow("non signé, oui") << false << int(Reponse::Oui) << true;
    QTest::newRow("non signé, non") << false << int(Reponse::Non) << false;
}

void TestRapportJugeArbitrage::pdfSansSignature() {
    QFETCH(bool, signe);
    QFETCH(int, reponse);
    QFETCH(bool, ecrit);
    DossierProgrammeTemporaire programme;
    QVERIFY(QDir().mkpath(programme.chemin(QStringLiteral("VORENpdf"))));
    cheminClasseur = programme.chemin(QStringLiteral("VORENclasseur/essai.ren"));
    if (!signe)
        supprimerSignature(701);
    TFrapportJugeArbitrageSaisie f;
    f.FormShow();
    f.Esol->setText(QStringLiteral("Taraflex"));
    {
        DialoguesScriptes script;
        if (!signe)
            script.attendreMessage(
                QStringLiteral("La signature numérique du JA n'existe pas\rle document PDF ne "
                               "sera pas signé\rVoulez-vous continuer?"),
                Reponse(reponse));
        if (ecrit)
            script.attendreMessage(
                QStringLiteral("le fichier PDF suivant a été créé\rRapportJAcomplet_essai.pdf\r"));
        f.RapportPDF2->trigger();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }
    const QString pdf = programme.chemin(QStringLiteral("VORENpdf/RapportJAcomplet_essai.pdf"));
    QCOMPARE(QFile::exists(pdf), ecrit);
    if (ecrit) {
        QVERIFY(executer(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                    .contains(QLatin1String("Taraflex")));
        QVERIFY(executer(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    }
    QCOMPARE(tableRapport().nombreLignes(), 0);
    cheminClasseur.clear();
}

// The main window's command shows the window modally.
void TestRapportJugeArbitrage::commandePrincipale() {
    PrincipaleDeTest principale;
    DialoguesScriptes script;
    QString nom;
    script.attendreModal([&nom](QDialog* fenetre) {
        nom = fenetre->objectName();
        return 0;
    });
    principale.fenetre().findChild<QAction*>(QStringLiteral("RapportdeJugeArbitrage1"))->trigger();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(nom, QStringLiteral("FrapportJugeArbitrageSaisie"));
}

QTEST_MAIN(TestRapportJugeArbitrage)
#include "tst_rapportjugearbitrage.moc"
