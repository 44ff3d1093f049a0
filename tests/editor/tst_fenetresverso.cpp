#include "SignatureDeTest.h"
#include "data/Cartons.h"
#include "data/Classeur.h"
#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/verso/TFcartons.h"
#include "editor/verso/TFrapportJA.h"
#include "editor/verso/TFreserves.h"
#include "sheets/ConvDisplay.h"
#include "support/DialoguesScriptes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <functional>

namespace {

const QString questionSauvegarde = QStringLiteral("Voulez-vous effectuer une sauvegarde ?");

// The text of a grid cell, data row from 1 as the grid numbers them.
QString cellule(const FenetreVerso& fenetre, int ligne, int colonne) {
    const QTableWidgetItem* item = fenetre.findChild<QTableWidget*>("grille")->item(ligne, colonne);
    return item ? item->text() : QString();
}

QStringList ligneGrille(const FenetreVerso& fenetre, int ligne, int colonnes) {
    QStringList textes;
    for (int c = 1; c < colonnes; ++c)
        textes << cellule(fenetre, ligne, c);
    return textes;
}

void cliquer(const FenetreVerso& fenetre, const QString& bouton) {
    fenetre.findChild<QPushButton*>(bouton)->click();
}

void choisir(TRadioGroup* groupe, int index) {
    groupe->bouton(index)->click();
}

} // namespace

class TestFenetresVerso : public QObject {
    Q_OBJECT

    std::unique_ptr<FeuilleEtPad> m_feuille;

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        fixerResolutionEcran(96, 96);
    }
    // Two sheets: the second one is the current one.
    void init() { m_feuille = std::make_unique<FeuilleEtPad>(2); }
    void cleanup() { m_feuille.reset(); }

    // The panel refuses with its messages and stays open; "ok" fills the grid row; closing asks, and
    // only Yes stores the ten cards and writes the file; Escape on the question keeps the window
    // open with the row as it was typed.
    void cardEnteredThenClosed_data() {
        QTest::addColumn<Reponse>("reponse");
        QTest::newRow("Yes saves") << Reponse::Oui;
        QTest::newRow("No drops") << Reponse::Non;
        QTest::newRow("Escape stays") << Reponse::Annuler;
    }
    void cardEnteredThenClosed() {
        QFETCH(Reponse, reponse);
        TFcartons fenetre(*m_feuille->pad);
        fenetre.show();
        QVERIFY(!fenetre.PNajoutCarton->isVisible());
        cliquer(fenetre, "BTN2");
        QVERIFY(fenetre.PNajoutCarton->isVisible() &&
                !fenetre.findChild<QTableWidget*>("grille")->isVisible());
        QCOMPARE(fenetre.RGjoueurs->Items().size(), 6);
        QCOMPARE(fenetre.RGcarton->ItemIndex(), 0);

        DialoguesScriptes script;
        choisir(fenetre.RGcarton, 3);
        script.attendreMessage("incompatibilité entre type de carton et motif.\r");
        fenetre.BTNok->click();
        QTest::keyClicks(fenetre.Emotif, "  geste  ");
        script.attendreMessage("incompatibilité entre type de carton et joueur.\r");
        fenetre.BTNok->click();
        QVERIFY(fenetre.PNajoutCarton->isVisible());
        choisir(fenetre.RGjoueurs, 4);
        fenetre.BTNok->click();
        QVERIFY(!fenetre.PNajoutCarton->isVisible());
        QCOMPARE(ligneGrille(fenetre, 3, 10),
                 QStringList({"jY  prenom", "Club X", "", "", "X", "", "geste", "1", "1"}));
        QCOMPARE(lireCarton(m_feuille->id * 100 + 2), typeCarton{}); // nothing stored yet

        script.attendreMessage(questionSauvegarde, reponse);
        fenetre.BTNfermer->click();
        QCOMPARE(fenetre.isVisible(), reponse == Reponse::Annuler);
        QCOMPARE(fenetre.modifie(), reponse != Reponse::Oui);
        QCOMPARE(script.boutonsVus().last(), Boutons::OuiNonAnnuler);
        QCOMPARE(ligneGrille(fenetre, 3, 10),
                 QStringList({"jY  prenom", "Club X", "", "", "X", "", "geste", "1", "1"}));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const bool sauve = reponse == Reponse::Oui;
        QCOMPARE(lireCarton(m_feuille->id * 100 + 2).JAUNEROUGE2, sauve ? 1 : 0);
        QCOMPARE(data().CDScartons->nombreLignes(), sauve ? 10 : 0);
        QCOMPARE(QFile::exists(cheminClasseur), sauve);
    }

    // A stored card without a kind opens on "Néant"; choosing "Néant" clears the reason and the
    // player; the panel shows the row as the grid holds it; abandon leaves the row.
    void cardPanelOpening() {
        ecrireCarton({0, "jB  prenom", "Club A", 0, 0, 0, 0, "rien", 0, 1}, m_feuille->id * 100 + 4);
        TFcartons fenetre(*m_feuille->pad);
        fenetre.show();
        cliquer(fenetre, "BTN4");
        QCOMPARE(fenetre.RGcarton->ItemIndex(), 0);
        QCOMPARE(fenetre.RGjoueurs->ItemIndex(), 1);
        QCOMPARE(fenetre.Emotif->text(), QString("rien"));
        choisir(fenetre.RGcarton, 0);
        QCOMPARE(fenetre.Emotif->text(), QString());
        QCOMPARE(fenetre.RGjoueurs->ItemIndex(), -1);
        fenetre.BTNabandon->click();
        QCOMPARE(cellule(fenetre, 5, 7), QString("rien"));

        cliquer(fenetre, "BTN0");
        choisir(fenetre.RGcarton, 4);
        choisir(fenetre.RGjoueurs, 0);
        QTest::keyClicks(fenetre.Emotif, "insulte");
        fenetre.BTNok->click();
        cliquer(fenetre, "BTN0");
        QCOMPARE(fenetre.RGcarton->ItemIndex(), 4);
        QCOMPARE(fenetre.RGjoueurs->ItemIndex(), 0);
        QCOMPARE(fenetre.Emotif->text(), QString("insulte"));
        fenetre.BTNabandon->click();
        DialoguesScriptes script;
        script.attendreMessage(questionSauvegarde, Reponse::Non);
        fenetre.BTNfermer->click();
    }

    // The cards page's signatures are shown fitted in 25 × 14 mm of screen (94 × 53 pixels at 96
    // dots per inch, halves to even), stored at once by the pad; a pad left blank removes the
    // signature and its picture.
    void cardsPageSignatures() {
        const auto jpeg = [](int largeur, int hauteur) {
            QImage image(largeur, hauteur, QImage::Format_RGB32);
            image.fill(Qt::black);
            return imageSignature(image, image.rect(), true);
        };
        ecrireSignature(m_feuille->id * 100 + 30001, jpeg(200, 40));
        ecrireSignature(m_feuille->id * 100 + 30003, jpeg(61, 106));
        TFcartons fenetre(*m_feuille->pad);
        fenetre.show();
        QCOMPARE(fenetre.Image1->pixmap().size(), QSize(94, 19));
        QVERIFY(fenetre.Image2->pixmap().isNull());
        QCOMPARE(fenetre.Image3->pixmap().size(), QSize(30, 53));

        DialoguesScriptes script;
        script.attendreModal(signerAuPad(m_feuille->id * 100 + 30002, {{10, 10}, {210, 10}, {210, 50}}));
        fenetre.BTNsignatureA->click();
        QVERIFY(signatureExiste(m_feuille->id * 100 + 30002));
        QCOMPARE(fenetre.Image2->pixmap().width(), 94);
        script.attendreModal(signerAuPad(m_feuille->id * 100 + 30002, {}));
        script.attendreMessage("Voulez-vous effacer la signature existante ?", Reponse::Oui);
        fenetre.BTNsignatureA->click();
        QVERIFY(!signatureExiste(m_feuille->id * 100 + 30002));
        QVERIFY(fenetre.Image2->pixmap().isNull());
        fenetre.BTNfermer->click(); // nothing changed: no question
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Reserves entered in rows 1 and 3, the captains signing under row 3 (shown at once in "Sign"),
    // come back from the save as the first two reserves with their signatures.
    void reservesEnteredSignedAndSaved() {
        TFreserves fenetre(*m_feuille->pad);
        fenetre.show();
        const auto saisir = [&](const QString& bouton, int genre, const QString& heures,
                                const QString& minutes, const QString& notes) {
            cliquer(fenetre, bouton);
            choisir(fenetre.RG, genre);
            fenetre.Eheures->setText(heures);
            fenetre.Eminutes->setText(minutes);
            fenetre.Memo->setPlainText(notes);
            fenetre.BTNok->click();
        };
        saisir("BTN0", 1, "15", "5", "joueur non licencié");
        cliquer(fenetre, "BTN2");
        // A new reserve's time is asked for, not proposed; its scores start at 0.
        QCOMPARE(fenetre.RG->ItemIndex(), -1);
        QCOMPARE(fenetre.Eheures->text(), QString());
        QCOMPARE(fenetre.Eminutes->text(), QString());
        QCOMPARE(fenetre.EscoreA->text(), QString("0"));
        DialoguesScriptes script;
        script.attendreModal(signerAuPad(m_feuille->id * 100 + 20003, {{10, 10}, {60, 10}}));
        fenetre.BTNsignatureX->click();
        QCOMPARE(cellule(fenetre, 3, 7), QString("X"));
        fenetre.BTNabandon->click();
        saisir("BTN2", 2, "16", "40", "balle\ncassée");
        QCOMPARE(ligneGrille(fenetre, 3, 8),
                 QStringList({"Réclamation", "16", "40", "0", "0", "balle\ncassée", "X"}));
        QCOMPARE(ligneGrille(fenetre, 1, 8),
                 QStringList({"Réserve", "15", "05", "0", "0", "joueur non licencié", ""}));

        fenetre.BTNsauver->click();
        QCOMPARE(lireReserve(m_feuille->id * 100 + 1),
                 (typeReserve{m_feuille->id * 100 + 1, 16, 40, 0, 0, "balle\r\ncassée", 2}));
        QCOMPARE(lireReserve(m_feuille->id * 100).NOTERESERVE, QString("joueur non licencié"));
        QCOMPARE(signatairesReserve(m_feuille->id, 1), QString("X"));
        QCOMPARE(signatairesReserve(m_feuille->id, 2), QString());
        QCOMPARE(ligneGrille(fenetre, 2, 8),
                 QStringList({"Réclamation", "16", "40", "0", "0", "balle\ncassée", "X"}));
        QCOMPARE(cellule(fenetre, 3, 1), QString());
        QVERIFY(QFile::exists(cheminClasseur));
        fenetre.BTNfermer->click(); // saved: no question
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The panel's refusals leave it open; "Néant" with everything at zero empties the row.
    void reserveRefusals_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("refus");
        QTest::newRow("no kind with notes") << -1 << "0"
                                            << "notes"
                                            << "incompatibilité entre genre et notes.\r";
        QTest::newRow("none with minutes") << 0 << "12"
                                           << ""
                                           << "incompatibilité entre genre et minutes.\r";
        QTest::newRow("reserve without notes") << 1 << "0"
                                               << " "
                                               << "incompatibilité entre genre et notes.\r";
        QTest::newRow("claim without minutes")
            << 2 << ""
            << "balle cassée"
            << "Indiquez l'heure de la réserve ou de la réclamation (heures et minutes).\r";
        QTest::newRow("none with zeros") << 0 << "0"
                                         << ""
                                         << "";
    }
    void reserveRefusals() {
        QFETCH(int, genre);
        QFETCH(QString, minutes);
        QFETCH(QString, notes);
        QFETCH(QString, refus);
        ecrireReserve({0, 9, 5, 1, 0, "ancienne", 1}, m_feuille->id * 100 + 1);
        TFreserves fenetre(*m_feuille->pad);
        fenetre.show();
        cliquer(fenetre, "BTN1");
        fenetre.RG->setItemIndex(genre);
        fenetre.Eheures->setText("0");
        fenetre.EscoreA->setText("0");
        fenetre.Eminutes->setText(minutes);
        fenetre.Memo->setPlainText(notes);
        DialoguesScriptes script;
        if (!refus.isEmpty())
            script.attendreMessage(refus);
        fenetre.BTNok->click();
        QCOMPARE(fenetre.PNsaisie->isVisible(), !refus.isEmpty());
        QCOMPARE(cellule(fenetre, 2, 6), refus.isEmpty() ? QString() : QString("ancienne"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        fenetre.hide();
    }

    // The remarks open on the stored text with its line breaks; untouched, they close without a
    // question; typed, Yes stores the memo with "\r\n" breaks and writes the file.
    void remarks() {
        ecrireVerso({m_feuille->id, "ligne 1\r\nligne 2"}, m_feuille->id);
        TFrapportJA fenetre;
        fenetre.show();
        QCOMPARE(fenetre.windowTitle(), QString("Rapport du Juge Arbitre"));
        QCOMPARE(fenetre.Memo->toPlainText(), QString("ligne 1\nligne 2"));
        DialoguesScriptes script;
        fenetre.BTNfermer->click();
        QVERIFY(!fenetre.isVisible());
        QVERIFY(!QFile::exists(cheminClasseur));

        fenetre.show();
        fenetre.Memo->appendPlainText("ligne 3");
        script.attendreMessage(questionSauvegarde, Reponse::Oui);
        fenetre.BTNfermer->click();
        QCOMPARE(lireVerso(m_feuille->id).RAPPORTJA, QString("ligne 1\r\nligne 2\r\nligne 3"));
        QVERIFY(QFile::exists(cheminClasseur));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Yes to the closing question takes the row changed in the open panel as its "ok" would: one
    // that "ok" refuses is said with the same message, nothing is stored and the window stays open
    // on the panel as it was typed.
    void panelRefusedByYes_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("Fcartons") << "Fcartons";
        QTest::newRow("Freserves") << "Freserves";
    }
    void panelRefusedByYes() {
        QFETCH(QString, fenetre);
        std::unique_ptr<FenetreVerso> f;
        QString refus;
        if (fenetre == QLatin1String("Fcartons")) {
            auto* cartons = new TFcartons(*m_feuille->pad);
            f.reset(cartons);
            f->show();
            cliquer(*f, "BTN0");
            choisir(cartons->RGcarton, 1);
            cartons->Emotif->setText("geste");
            refus = "incompatibilité entre type de carton et joueur.\r";
        } else {
            auto* reserves = new TFreserves(*m_feuille->pad);
            f.reset(reserves);
            f->show();
            cliquer(*f, "BTN0");
            choisir(reserves->RG, 1);
            reserves->Memo->setPlainText("geste");
            refus = "Indiquez l'heure de la réserve ou de la réclamation (heures et minutes).\r";
        }
        QWidget* panneau =
            f->findChild<QWidget*>(fenetre == QLatin1String("Fcartons") ? "PNajoutCarton" : "PNsaisie");
        DialoguesScriptes script;
        script.attendreMessage(questionSauvegarde, Reponse::Oui);
        script.attendreMessage(refus);
        QTest::keyClick(f.get(), Qt::Key_Escape);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(f->isVisible() && panneau->isVisible());
        QVERIFY(f->modifie());
        QCOMPARE(data().CDScartons->nombreLignes() + data().CDSreserves->nombreLignes(), 0);
        QVERIFY(!QFile::exists(cheminClasseur));
        script.attendreMessage(questionSauvegarde, Reponse::Non);
        f->BTNfermer->click();
    }

    // A save the file refuses (read-only, or a folder gone as a full disk refuses) is said and keeps
    // the window "changed": closing still asks, and the save that then succeeds writes the entry.
    void refusedSaveKeepsTheChange_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<bool>("lectureSeule");
        for (const char* nom : {"Fcartons", "Freserves", "FrapportJA"}) {
            QTest::newRow(qPrintable(QString(nom) + " read-only")) << QString(nom) << true;
            QTest::newRow(qPrintable(QString(nom) + " folder gone")) << QString(nom) << false;
        }
    }
    void refusedSaveKeepsTheChange() {
        QFETCH(QString, fenetre);
        QFETCH(bool, lectureSeule);
        QVERIFY(enregistrerClasseur());
        const QString chemin = cheminClasseur;
        std::unique_ptr<FenetreVerso> f;
        std::function<QString()> lireSaisie;
        if (fenetre == QLatin1String("Fcartons")) {
            auto* cartons = new TFcartons(*m_feuille->pad);
            f.reset(cartons);
            f->show();
            cliquer(*f, "BTN0");
            choisir(cartons->RGcarton, 1);
            choisir(cartons->RGjoueurs, 0);
            cartons->Emotif->setText("geste");
            cartons->BTNok->click();
            lireSaisie = [this] { return lireCarton(m_feuille->id * 100).MOTIF; };
        } else if (fenetre == QLatin1String("Freserves")) {
            auto* reserves = new TFreserves(*m_feuille->pad);
            f.reset(reserves);
            f->show();
            cliquer(*f, "BTN0");
            choisir(reserves->RG, 1);
            reserves->Eheures->setText("20");
            reserves->Eminutes->setText("30");
            reserves->Memo->setPlainText("geste");
            reserves->BTNok->click();
            lireSaisie = [this] { return lireReserve(m_feuille->id * 100).NOTERESERVE; };
        } else {
            auto* remarques = new TFrapportJA;
            f.reset(remarques);
            f->show();
            remarques->Memo->setPlainText("geste");
            lireSaisie = [this] { return lireVerso(m_feuille->id).RAPPORTJA; };
        }

        DialoguesScriptes script;
        if (lectureSeule) {
            QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner));
            script.attendreMessage("Le classeur a été mis en lecture seule\r"
                                   "impossible d'enregistrer les modifications s'il y en a eu");
        } else {
            cheminClasseur = m_feuille->dossier.chemin("parti/essai.ren");
            script.attendreMessage("Le classeur\r" + cheminClasseur +
                                   "\rn'a pas pu être enregistré : fichier ou dossier introuvable.");
        }
        f->BTNsauver->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(f->modifie());

        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner));
        cheminClasseur = chemin;
        script.attendreMessage(questionSauvegarde, Reponse::Oui);
        f->BTNfermer->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!f->modifie());
        viderClasseur();
        QVERIFY(chargerClasseur());
        QCOMPARE(lireSaisie(), QString("geste"));
    }

    // A card of a long compound name shows the name and its club (15 capitals at most) whole.
    void cardOfALongNameWhole() {
        const QString nom = QStringLiteral("DE LA FONTAINE-LAMBERTIN  Marie-Christine");
        const QString club = QStringLiteral("MOMMENHEIM WASM");
        ecrireCarton({0, nom, club, 1, 0, 0, 0, "retard", 0, 0}, m_feuille->id * 100);
        TFcartons fenetre(*m_feuille->pad);
        fenetre.show();
        const auto* grille = fenetre.findChild<QTableWidget*>("grille");
        for (const int c : {1, 2}) {
            const QTableWidgetItem* item = grille->item(1, c);
            QCOMPARE(item->text(), c == 1 ? nom : club);
            const int largeur = QFontMetrics(item->font()).horizontalAdvance(item->text()) + 6;
            QVERIFY2(largeur <= grille->columnWidth(c), qPrintable(item->text()));
        }
        fenetre.BTNfermer->click();
    }

    // Every heading of the incident grids shows whole in its column, with the cell's margins.
    void headingsWhole_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("Fcartons") << "Fcartons";
        QTest::newRow("Freserves") << "Freserves";
    }
    void headingsWhole() {
        QFETCH(QString, fenetre);
        std::unique_ptr<FenetreVerso> f;
        if (fenetre == QLatin1String("Fcartons"))
            f = std::make_unique<TFcartons>(*m_feuille->pad);
        else
            f = std::make_unique<TFreserves>(*m_feuille->pad);
        const auto* grille = f->findChild<QTableWidget*>("grille");
        for (int c = 0; c < grille->columnCount(); ++c) {
            const QTableWidgetItem* titre = grille->item(0, c);
            if (grille->isColumnHidden(c) || !titre)
                continue;
            const int largeur = QFontMetrics(titre->font()).horizontalAdvance(titre->text()) + 6;
            QVERIFY2(largeur <= grille->columnWidth(c), qPrintable(QStringLiteral("%1: %2 > %3")
                                                                       .arg(titre->text())
                                                                       .arg(largeur)
                                                                       .arg(grille->columnWidth(c))));
        }
    }

    // Each back-page window, its grid or its entry panel showing, fits a laptop screen (768 pixels
    // less the title bar and a task bar) with every button inside the window; opening and closing
    // the entry panel three times leaves the window its size and every button on the screen.
    void fitsALaptopScreen_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<bool>("panneau");
        for (const char* nom : {"Fcartons", "Freserves"}) {
            QTest::newRow(qPrintable(QString(nom) + " grid")) << QString(nom) << false;
            QTest::newRow(qPrintable(QString(nom) + " panel")) << QString(nom) << true;
        }
        QTest::newRow("FrapportJA") << "FrapportJA" << false;
    }
    void fitsALaptopScreen() {
        QFETCH(QString, fenetre);
        QFETCH(bool, panneau);
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(ecran.size(), QSize(1366, 768));
        std::unique_ptr<FenetreVerso> f;
        if (fenetre == QLatin1String("Fcartons"))
            f = std::make_unique<TFcartons>(*m_feuille->pad);
        else if (fenetre == QLatin1String("Freserves"))
            f = std::make_unique<TFreserves>(*m_feuille->pad);
        else
            f = std::make_unique<TFrapportJA>();
        f->show();
        QTest::qWait(0);
        const QSize taille = f->size();
        if (panneau) {
            for (int fois = 0; fois < 3; ++fois) {
                cliquer(*f, "BTN0");
                QTest::qWait(0);
                cliquer(*f, "BTNabandon");
                QTest::qWait(0);
            }
            QCOMPARE(f->size(), taille);
            cliquer(*f, "BTN0");
        }
        const QSize portable(1366, 768 - 80);
        const QSize minimum = f->minimumSizeHint().expandedTo(f->minimumSize());
        QVERIFY2(minimum.height() <= portable.height() && minimum.width() <= portable.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(minimum.width()).arg(minimum.height())));
        QVERIFY2(f->height() <= portable.height() && f->width() <= portable.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(f->width()).arg(f->height())));
        QTest::qWait(0);
        QCOMPARE(f->size(), taille);
        for (QAbstractButton* bouton : f->findChildren<QAbstractButton*>()) {
            if (!bouton->isVisibleTo(f.get()) || qobject_cast<QRadioButton*>(bouton))
                continue;
            const QRect r(bouton->mapTo(f.get(), QPoint(0, 0)), bouton->size());
            QVERIFY2(f->rect().contains(r), qPrintable(bouton->objectName()));
            QVERIFY2(ecran.contains(QRect(bouton->mapToGlobal(QPoint(0, 0)), bouton->size())),
                     qPrintable(bouton->objectName()));
        }
        DialoguesScriptes script;
        if (f->modifie())
            script.attendreMessage(questionSauvegarde, Reponse::Non);
        f->BTNfermer->click();
    }
};

// One laptop screen of 1366 × 768 pixels.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VOREN_TEST_DATA "/ecran_portable.json");
    QApplication application(argc, argv);
    TestFenetresVerso test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_fenetresverso.moc"
