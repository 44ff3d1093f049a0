#include "platform/TraductionsQt.h"
#include "platform/Windows1252.h"
#include "platform/fenetres/QtDialogues.h"
#include "support/DialoguesScriptes.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

// A server's text made to look like a link.
const QString k_lien = QStringLiteral("Erreur Indy : <a href=\"http://exemple.invalid/\">cliquez ici</a>");

// Calls `regarder` on the first modal box shown, then closes it.
void regarderLaBoite(const std::function<void(QDialog*)>& regarder) {
    auto* guet = new QTimer;
    QObject::connect(guet, &QTimer::timeout, [guet, regarder] {
        auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        guet->stop();
        guet->deleteLater();
        regarder(boite);
        boite->reject();
    });
    guet->start(20);
}

// Gives the first modal box shown the gesture: Escape or Enter to the button that has the focus,
// where the user's key goes, or the window manager's close.
void faireSurLaBoite(Geste geste) {
    auto* guet = new QTimer;
    QObject::connect(guet, &QTimer::timeout, [guet, geste] {
        QWidget* boite = QApplication::activeModalWidget();
        if (!boite)
            return;
        guet->stop();
        guet->deleteLater();
        if (geste == Geste::Fermeture)
            boite->close();
        else
            QTest::keyClick(boite->focusWidget() ? boite->focusWidget() : boite,
                            geste == Geste::Echap ? Qt::Key_Escape : Qt::Key_Return);
    });
    guet->start(20);
}

} // namespace

// The real message and input boxes: whatever the text holds, it is shown as it is.
class TestQtDialogues : public QObject {
    Q_OBJECT

    // Qt's dialogs keep their state (folders visited, columns, view) in the user's settings, which
    // every Qt program of the machine shares and writes under a lock file: a program stopped while it
    // holds that lock keeps a file dialog's closing waiting for ever, and what the others saved
    // changes how a dialog opens. The dialogs of this test keep theirs in a folder of their own.
    QTemporaryDir m_reglages;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_reglages.isValid());
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_reglages.path());
    }

    void textesEnClair_data() {
        QTest::addColumn<bool>("saisie");
        QTest::newRow("message box") << false;
        QTest::newRow("input box") << true;
    }

    void textesEnClair() {
        QFETCH(bool, saisie);
        QtDialogues dialogues;
        QList<Qt::TextFormat> formats;
        QStringList textes;
        regarderLaBoite([&](QDialog* boite) {
            if (auto* message = qobject_cast<QMessageBox*>(boite)) {
                formats << message->textFormat();
                textes << message->text();
            }
            for (const QLabel* etiquette : boite->findChildren<QLabel*>()) {
                if (etiquette->text().contains(QStringLiteral("cliquez ici"))) {
                    formats << etiquette->textFormat();
                    textes << etiquette->text();
                }
            }
        });
        if (saisie)
            QCOMPARE(dialogues.saisie(QStringLiteral("Titre"), k_lien, QStringLiteral("x")), std::nullopt);
        else
            dialogues.message(TypeMessage::Erreur, k_lien, Boutons::Ok);
        QVERIFY(!formats.isEmpty());
        for (const Qt::TextFormat format : formats)
            QCOMPARE(format, Qt::PlainText);
        for (const QString& texte : textes)
            QCOMPARE(texte, k_lien);
    }

    // An input box without a title bears the program's name; a length limit stops the typing, the
    // paste and the proposal.
    void saisieBornee() {
        QtDialogues dialogues;
        QString titre;
        QString tape;
        regarderLaBoite([&](QDialog* boite) {
            titre = boite->windowTitle();
            auto* champ = boite->findChild<QLineEdit*>();
            champ->selectAll();
            QTest::keyClicks(champ, QStringLiteral("Club pongiste de Pomarez 2 / SM 4"));
            tape = champ->text();
        });
        QVERIFY(!dialogues.saisie(QString(), QStringLiteral("20 caractères maximum."), QStringLiteral("Nom"),
                                  20));
        QCOMPARE(titre, QStringLiteral("VOREN"));
        QCOMPARE(tape, QStringLiteral("Club pongiste de Pom"));

        // A longer proposal and a paste are cut there too: the box holds what it shows.
        QString propose;
        QString colle;
        regarderLaBoite([&](QDialog* boite) {
            auto* champ = boite->findChild<QLineEdit*>();
            propose = champ->text();
            QApplication::clipboard()->setText(QStringLiteral("Association sportive de Dax 3"));
            champ->selectAll();
            champ->paste();
            colle = champ->text();
        });
        QVERIFY(!dialogues.saisie(QString(), QStringLiteral("20 caractères maximum."),
                                  QStringLiteral("Club pongiste de Pomarez 2"), 20));
        QCOMPARE(propose, QStringLiteral("Club pongiste de Pom"));
        QCOMPARE(colle, QStringLiteral("Association sportive"));

        regarderLaBoite([&](QDialog* boite) { titre = boite->windowTitle(); });
        QVERIFY(!dialogues.saisie(QStringLiteral("Equipe type"), QStringLiteral("Description"), QString()));
        QCOMPARE(titre, QStringLiteral("Equipe type"));
    }

    // What is typed in an input box is what the workbook can hold: a letter folded, a symbol
    // refused with its warning, the box as it was.
    void saisieWindows1252() {
        QtDialogues dialogues;
        DialoguesScriptes script; // answers the warning
        script.attendreMessage(Windows1252::messageCaractereRefuse(QStringLiteral("→")));
        QString tape;
        auto* guet = new QTimer;
        QObject::connect(guet, &QTimer::timeout, [guet, &tape] {
            auto* boite = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            guet->stop();
            guet->deleteLater();
            auto* champ = boite->findChild<QLineEdit*>();
            champ->selectAll();
            // One key press per character, with its text, as a keyboard layout sends it.
            for (const QChar c : QStringLiteral("Łódź→")) {
                QTest::sendKeyEvent(QTest::Press, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
            tape = champ->text();
            boite->accept();
        });
        guet->start(20);
        const std::optional<QString> reponse =
            dialogues.saisie(QString(), QStringLiteral("Onglet"), QString());
        QCOMPARE(tape, QStringLiteral("Lódz"));
        QCOMPARE(reponse.value_or(QString()), QStringLiteral("Lódz"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // A question whose Yes can cost work is answered No by Enter and by Escape.
    void nonParDefaut() {
        QtDialogues dialogues;
        bool defautNon = false;
        bool echapNon = false;
        regarderLaBoite([&](QDialog* boite) {
            auto* message = qobject_cast<QMessageBox*>(boite);
            QVERIFY(message);
            defautNon = message->defaultButton() == message->button(QMessageBox::No);
            echapNon = message->escapeButton() == message->button(QMessageBox::No);
        });
        QCOMPARE(dialogues.message(TypeMessage::Avertissement, QStringLiteral("Ouvrir quand même ?"),
                                   Boutons::OuiNonDefautNon),
                 Reponse::Non);
        QVERIFY(defautNon);
        QVERIFY(echapNon);
    }

    // A question whose No drops unsaved work: Escape, and the window manager's close, answer its
    // Cancel, not No.
    void echapAnnule_data() {
        QTest::addColumn<bool>("fermeture");
        QTest::newRow("Escape") << false;
        QTest::newRow("close box") << true;
    }
    void echapAnnule() {
        QFETCH(bool, fermeture);
        QtDialogues dialogues;
        faireSurLaBoite(fermeture ? Geste::Fermeture : Geste::Echap);
        Dialogues* precedent = installerDialogues(&dialogues);
        const Reponse reponse = demanderSauvegarde(QStringLiteral("Faut-il le sauvegarder ?"));
        installerDialogues(precedent);
        QCOMPARE(reponse, Reponse::Annuler);
    }

    // Each answer of a question has its own access key and its own picture (the style marks Non
    // and Annuler alike): the key answers it.
    void reponsesDistinctes_data() {
        QTest::addColumn<int>("boutons");
        QTest::addColumn<QStringList>("textes");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("reponse");
        const int trois = int(Boutons::OuiNonAnnuler);
        const QStringList ouiNonAnnuler{"&Oui", "&Non", "&Annuler"};
        QTest::newRow("Oui, Non, Annuler : Alt+O")
            << trois << ouiNonAnnuler << int(Qt::Key_O) << int(Reponse::Oui);
        QTest::newRow("Oui, Non, Annuler : Alt+N")
            << trois << ouiNonAnnuler << int(Qt::Key_N) << int(Reponse::Non);
        QTest::newRow("Oui, Non, Annuler : Alt+A")
            << trois << ouiNonAnnuler << int(Qt::Key_A) << int(Reponse::Annuler);
        QTest::newRow("Oui, Non") << int(Boutons::OuiNon) << QStringList{"&Oui", "&Non"} << int(Qt::Key_O)
                                  << int(Reponse::Oui);
        QTest::newRow("Oui, Non, Non par défaut")
            << int(Boutons::OuiNonDefautNon) << QStringList{"&Oui", "&Non"} << int(Qt::Key_O)
            << int(Reponse::Oui);
        QTest::newRow("Oui, Annuler") << int(Boutons::OuiAnnuler) << QStringList{"&Oui", "&Annuler"}
                                      << int(Qt::Key_A) << int(Reponse::Annuler);
    }
    void reponsesDistinctes() {
        QFETCH(int, boutons);
        QFETCH(QStringList, textes);
        QFETCH(int, touche);
        QFETCH(int, reponse);
        QtDialogues dialogues;
        QStringList vus;
        QList<QImage> images;
        bool sansReponse = false;
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite || !boite->isActiveWindow())
                return;
            guet.stop();
            for (const QMessageBox::StandardButton b :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
                if (QAbstractButton* bouton = boite->button(b)) {
                    vus << bouton->text();
                    images << bouton->icon().pixmap(16).toImage();
                }
            }
            QTest::keyClick(boite, Qt::Key(touche), Qt::AltModifier);
            // The key presses its button as a click drawn for a moment; a key that answers nothing
            // leaves the box open, closed here.
            QTimer::singleShot(2000, boite, [boite, &sansReponse] {
                sansReponse = true;
                boite->done(-1);
            });
        });
        guet.start(20);
        const Reponse obtenue = dialogues.message(
            TypeMessage::Confirmation, QStringLiteral("Faut-il le sauvegarder ?"), Boutons(boutons));
        QCOMPARE(vus, textes);
        for (int i = 0; i < images.size(); ++i) {
            QVERIFY2(!images[i].isNull(), qPrintable(vus[i]));
            for (int j = i + 1; j < images.size(); ++j)
                QVERIFY2(images[i] != images[j], qPrintable(vus[i] + QStringLiteral(" / ") + vus[j]));
        }
        QVERIFY(!sansReponse);
        QCOMPARE(int(obtenue), reponse);
    }

    // Escape, the close box and Enter give on each real box the answer the scripted boxes give
    // them, which the tests of the program's questions rely on.
    void gestesCommeLeScript_data() {
        QTest::addColumn<Boutons>("boutons");
        QTest::addColumn<Geste>("geste");
        const std::pair<const char*, Boutons> boites[] = {{"Ok", Boutons::Ok},
                                                          {"Oui Non", Boutons::OuiNon},
                                                          {"Oui Non Annuler", Boutons::OuiNonAnnuler},
                                                          {"Ok Annuler", Boutons::OkAnnuler},
                                                          {"Oui Annuler", Boutons::OuiAnnuler},
                                                          {"Non by default", Boutons::OuiNonDefautNon}};
        const std::pair<const char*, Geste> gestes[] = {
            {"Escape", Geste::Echap}, {"close box", Geste::Fermeture}, {"Enter", Geste::Entree}};
        for (const auto& [boite, boutons] : boites)
            for (const auto& [nom, geste] : gestes)
                QTest::addRow("%s, %s", boite, nom) << boutons << geste;
    }
    void gestesCommeLeScript() {
        QFETCH(Boutons, boutons);
        QFETCH(Geste, geste);
        QtDialogues dialogues;
        faireSurLaBoite(geste);
        const Reponse reponse =
            dialogues.message(TypeMessage::Confirmation, QStringLiteral("Question ?"), boutons);
        QCOMPARE(std::optional(reponse), reponseAuGeste(boutons, geste));
    }

    // A one-word box leaves room for its title beside the window manager's buttons.
    void boiteCourteAssezLarge() {
        QtDialogues dialogues;
        int largeur = 0;
        regarderLaBoite([&](QDialog* boite) { largeur = boite->width(); });
        dialogues.message(TypeMessage::Information, QStringLiteral("Terminé"), Boutons::Ok);
        const QFontMetrics mesure(QApplication::font("QMdiSubWindowTitleBar"));
        QVERIFY2(largeur >= mesure.horizontalAdvance(QStringLiteral("VOREN")) + 150,
                 qPrintable(QString::number(largeur)));
    }

    // Each file dialog fits a laptop screen (768 pixels less the title bar and a task bar) and shows
    // its "Dernière modification" column whole, caption and date; what it gives back is the path
    // chosen, the name proposed for a save included.
    void dialoguesDeFichiers_data() {
        QTest::addColumn<QString>("genre");
        QTest::newRow("open") << "ouvrir";
        QTest::newRow("save") << "enregistrer";
        QTest::newRow("folder") << "dossier";
    }

    void dialoguesDeFichiers() {
        QFETCH(QString, genre);
        QVERIFY(installerTraductionsQt(*QCoreApplication::instance()));
        QTemporaryDir dossier;
        QFile fichier(dossier.filePath(QStringLiteral("classeur.ren")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.close();
        QtDialogues dialogues;
        QSize taille;
        QString enTete;
        int largeurColonne = 0;
        int finColonne = 0;
        int largeurVue = 0;
        auto* guet = new QTimer;
        QObject::connect(guet, &QTimer::timeout, [&, guet] {
            // Once open as the user finds it: active, its name field with the focus.
            auto* boite = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!boite || !boite->isActiveWindow())
                return;
            guet->stop();
            guet->deleteLater();
            taille = boite->frameGeometry().size();
            auto* vue = boite->findChild<QTreeView*>();
            enTete = vue->model()->headerData(3, Qt::Horizontal).toString();
            largeurColonne = vue->header()->sectionSize(3);
            finColonne = vue->header()->sectionViewportPosition(3) + largeurColonne;
            largeurVue = vue->viewport()->width();
            // The name typed in the dialog's field, as the user does: selectFile() leaves a field that
            // has the focus as it is.
            if (genre == QLatin1String("ouvrir")) {
                if (auto* nom = boite->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    nom->selectAll();
                    QTest::keyClicks(nom, QFileInfo(fichier).fileName());
                }
            }
            static_cast<QDialog*>(boite)->accept(); // QFileDialog's own, which takes the selection
            // A choice the dialog refused fails the test below rather than leaving it open.
            if (boite->isVisible())
                boite->reject();
        });
        guet->start(20);
        QString choisi;
        if (genre == QLatin1String("ouvrir"))
            choisi =
                dialogues.ouvrirFichier(QStringLiteral("Ouvrir"), dossier.path(), QStringLiteral("*.ren"));
        else if (genre == QLatin1String("enregistrer"))
            choisi = dialogues.enregistrerFichier(QStringLiteral("Enregistrer"), dossier.filePath("neuf.ren"),
                                                  QStringLiteral("*.ren"));
        else
            choisi = dialogues.choisirDossier(QStringLiteral("Dossier"), dossier.path());

        QVERIFY2(taille.width() <= 1366 && taille.height() <= 768 - 80,
                 qPrintable(QStringLiteral("%1x%2").arg(taille.width()).arg(taille.height())));
        QCOMPARE(enTete, QStringLiteral("Dernière modification"));
        const QFontMetrics mesure(QApplication::font("QHeaderView"));
        const QString date =
            QLocale::system().toString(QFileInfo(fichier).lastModified(), QLocale::ShortFormat);
        const int besoin = qMax(mesure.horizontalAdvance(enTete), mesure.horizontalAdvance(date)) + 16;
        QVERIFY2(largeurColonne >= besoin,
                 qPrintable(QStringLiteral("%1 < %2").arg(largeurColonne).arg(besoin)));
        // The column within the view, without scrolling.
        QVERIFY2(finColonne <= largeurVue,
                 qPrintable(QStringLiteral("%1 > %2").arg(finColonne).arg(largeurVue)));
        const QString attendu = genre == QLatin1String("ouvrir")        ? fichier.fileName()
                                : genre == QLatin1String("enregistrer") ? dossier.filePath("neuf.ren")
                                                                        : dossier.path();
        QCOMPARE(QFileInfo(choisi).absoluteFilePath(), QFileInfo(attendu).absoluteFilePath());
    }

    // The user's shared settings locked by a program that does not go on (stopped, or hung) while it
    // writes them: the file dialogs still open and close, in a copy of this test run on those
    // settings.
    void reglagesPartagesVerrouilles() {
        QTemporaryDir partages;
        QVERIFY(partages.isValid());
        // The lock file as Qt finds it when its holder is no longer known: it takes it for stale,
        // and its lock is still held.
        const QString verrou = partages.filePath(QStringLiteral("QtProject.conf.lock"));
        QFile fichier(verrou);
        QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write("0\n") == 2);
        fichier.close();
        // flock holds it while its command runs, which says so and ends with this test.
        QProcess tenant;
        tenant.start(QStringLiteral("flock"),
                     {QStringLiteral("--exclusive"), QStringLiteral("--close"), verrou, QStringLiteral("sh"),
                      QStringLiteral("-c"), QStringLiteral("echo tenu && exec cat")});
        const auto fin = qScopeGuard([&] {
            tenant.closeWriteChannel();
            tenant.waitForFinished();
        });
        QVERIFY2(tenant.waitForReadyRead(), qPrintable(tenant.errorString()));
        QCOMPARE(tenant.readLine(), QByteArray("tenu\n"));

        QProcess copie;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), partages.path());
        copie.setProcessEnvironment(environnement);
        copie.setProcessChannelMode(QProcess::MergedChannels);
        copie.start(QCoreApplication::applicationFilePath(), {QStringLiteral("dialoguesDeFichiers")});
        // Far beyond the second it takes; a copy kept waiting on the lock waits for ever.
        const bool finie = copie.waitForFinished(60000);
        if (!finie) {
            copie.kill();
            copie.waitForFinished();
        }
        const QByteArray sortie = copie.readAll();
        QVERIFY2(finie && copie.exitStatus() == QProcess::NormalExit && copie.exitCode() == 0,
                 sortie.constData());
    }

    // The save dialog takes an existing file without a question of its own: the program refuses what
    // it never writes over, then asks itself. A question of Qt's is answered No, and the dialog then
    // cancelled.
    void enregistrerSurUnFichierExistant() {
        QTemporaryDir dossier;
        const QString existant = dossier.filePath(QStringLiteral("classeur.ren"));
        QFile fichier(existant);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.close();
        QtDialogues dialogues;
        bool questionVue = false;
        bool accepte = false;
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* question = qobject_cast<QMessageBox*>(modal)) {
                questionVue = true;
                question->reject();
            } else if (auto* boite = qobject_cast<QFileDialog*>(modal)) {
                accepte ? boite->reject() : static_cast<QDialog*>(boite)->accept();
                accepte = true;
            }
        });
        guet.start(20);
        const QString choisi =
            dialogues.enregistrerFichier(QStringLiteral("Enregistrer"), existant, QStringLiteral("*.ren"));
        guet.stop();
        QVERIFY(!questionVue);
        QCOMPARE(QFileInfo(choisi).absoluteFilePath(), QFileInfo(existant).absoluteFilePath());
    }

    // Under the program's locale the file dialog names the kinds of files in French, whatever the
    // system's language, and shows its sizes and kinds whole, the dates still in view.
    void typesDeFichiersEnFrancaisEtEntiers() {
        QVERIFY(installerTraductionsQt(*QCoreApplication::instance()));
        const QLocale avant;
        QLocale::setDefault(localeFrancaise());
        const auto retour = qScopeGuard([&] { QLocale::setDefault(avant); });
        QTemporaryDir dossier;
        const auto creer = [&](const char* nom, const QByteArray& octets) {
            QFile f(dossier.filePath(QString::fromUtf8(nom)));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size());
        };
        creer("resultats.xls", QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(5000, '\0'));
        creer("resultats.csv", "Nom;Prénom\n");
        creer("feuille.pdf", "%PDF-1.4\n");
        creer("classeur.ren", QByteArray::fromHex("00ff13370042").repeated(10000));
        const QStringList attendus{"document CSV", "document PDF", "feuille de calcul Excel", "inconnu"};
        QtDialogues dialogues;
        QStringList types;
        QStringList coupes;
        int finDate = 0;
        int largeurVue = 0;
        int essais = 0;
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            auto* boite = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            auto* vue = boite->findChild<QTreeView*>();
            const QModelIndex racine = vue->rootIndex();
            types.clear();
            coupes.clear();
            for (int r = 0; r < vue->model()->rowCount(racine); ++r)
                for (int c : {1, 2}) {
                    const QString texte = vue->model()->index(r, c, racine).data().toString();
                    if (c == 2)
                        types << texte;
                    // The text and the margins the view draws it within.
                    const int marges =
                        2 * (vue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1);
                    const int besoin = vue->fontMetrics().horizontalAdvance(texte) + marges;
                    if (besoin > vue->header()->sectionSize(c))
                        coupes << QStringLiteral("%1 (%2 > %3)")
                                      .arg(texte)
                                      .arg(besoin)
                                      .arg(vue->header()->sectionSize(c));
                }
            types.sort();
            finDate = vue->header()->sectionViewportPosition(3) + vue->header()->sectionSize(3);
            largeurVue = vue->viewport()->width();
            if ((types == attendus && coupes.isEmpty() && finDate <= largeurVue) || ++essais == 100)
                boite->reject();
        });
        guet.start(20);
        dialogues.ouvrirFichier(QStringLiteral("Ouvrir"), dossier.path(), QStringLiteral("Tous (*)"));
        guet.stop();
        QCOMPARE(types, attendus);
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QStringLiteral("; "))));
        QVERIFY2(finDate <= largeurVue, qPrintable(QStringLiteral("%1 > %2").arg(finDate).arg(largeurVue)));
    }

    // The print dialog speaks French, its texts that Qt reworded or added after its French
    // catalogue included.
    void dialogueImpressionEnFrancais() {
        QVERIFY(installerTraductionsQt(*QCoreApplication::instance()));
        QPrinter imprimante;
        QPrintDialog dialogue(&imprimante);
        const auto texte = [&](const char* nom) {
            if (auto* groupe = dialogue.findChild<QGroupBox*>(QString::fromLatin1(nom)))
                return groupe->title();
            auto* bouton = dialogue.findChild<QAbstractButton*>(QString::fromLatin1(nom));
            return bouton ? bouton->text() : QString();
        };
        QCOMPARE(texte("duplex"), QStringLiteral("Impression recto-verso"));
        QCOMPARE(texte("noDuplex"), QStringLiteral("Non"));
        QCOMPARE(texte("duplexLong"), QStringLiteral("Côté long"));
        QCOMPARE(texte("duplexShort"), QStringLiteral("Côté court"));
        // The properties window, made when its button is pressed.
        QCOMPARE(QCoreApplication::translate("QPrintPropertiesDialog", "Printer Properties"),
                 QStringLiteral("Propriétés de l'imprimante"));
        QCOMPARE(QCoreApplication::translate("QPrintPropertiesWidget", "Advanced"), QStringLiteral("Avancé"));
        QCOMPARE(QCoreApplication::translate("QPrintPropertiesDialog", "Job Options"),
                 QStringLiteral("Options de la tâche"));
    }

    // The file dialog names its entries' kinds in French too, as it does its buttons.
    void typesDeFichiersEnFrancais() {
        QVERIFY(installerTraductionsQt(*QCoreApplication::instance()));
        QFileIconProvider fournisseur;
        QCOMPARE(fournisseur.type(QFileInfo(QDir::tempPath())), QStringLiteral("Dossier"));
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "File"), QStringLiteral("Fichier"));
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg("ren"),
                 QStringLiteral("Fichier ren"));
        // A text Qt has no French for stays as it is.
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Sans traduction"),
                 QStringLiteral("Sans traduction"));
    }
};

QTEST_MAIN(TestQtDialogues)
#include "tst_qtdialogues.moc"
