#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "exchange/ClientHttp.h"
#include "exchange/ServeurFederation.h"
#include "exchange/ServeurFtpDeTest.h"
#include "exchange/ServeurFtpHostile.h"
#include "exchange/fenetres/TFcommunicationVorenVexo.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

const QString k_envoye = QStringLiteral(
    "Le fichier PDF (recto-verso)  a été copié sur le serveur\rToutes les informations concernant la "
    "rencontre sont maintenant à la disposition des responsables de l'épreuve.");
const QString k_echecTransfert =
    QStringLiteral("Une erreur est survenue lors du transfert du fichier PDF sur le serveur");
const QString k_titrePret = QStringLiteral(" Construction puis exportation du fichier PDF ");
const QString k_routeTraitement = QStringLiteral("/sportif/apirencontre/traitement_rencontre.php");

// Calls back each time the widget is painted.
class GuetPeinture : public QObject {
public:
    GuetPeinture(QWidget* widget, std::function<void()> rappel) : m_rappel(std::move(rappel)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint)
            m_rappel();
        return false;
    }

private:
    std::function<void()> m_rappel;
};

} // namespace

// "Go !" of "Communication Voren - Vexo": the sheet's PDF put on the stand-in FTP server.
class TestTeleversementPdf : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFtpDeTest> m_serveur;
    std::unique_ptr<ServeurFederation> m_web;
    std::optional<DossierProgrammeTemporaire> m_programme;
    QByteArray m_tmpdir; // the system's temporary folder as the tests found it

    // The window as the stand-in's acceptance of the results leaves it, for match 815 and that
    // control identifier.
    static void ouvrir(TFcommunicationVorenVexo& fenetre, const QString& idControle) {
        fenetre.preparer(idControle);
        fenetre.show();
        QVERIFY(!fenetre.BTNpdf->isEnabled());
        QVERIFY(fenetre.BTNabandon->isHidden());
        QVERIFY(!fenetre.BTNfermer->isEnabled());
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Résultat enregistré"));
        fenetre.BTNenvoyer->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(fenetre.BTNpdf->isEnabled());
    }

    // The posts the stand-in web server received.
    QJsonArray posts() {
        QJsonArray recus;
        for (const QJsonValue& requete : m_web->journal())
            if (requete.toObject().value("methode").toString() == QLatin1String("POST"))
                recus.append(requete);
        return recus;
    }

    // Puts the failure of a row of pannes_data() in place; its message as the program words it.
    QString provoquerPanne(const QString& panne, const QString& message) {
        if (panne == QLatin1String("absent"))
            return message.arg(ServeurFtpDeTest::pointerSurAucunServeur());
        if (panne == QLatin1String("reglage"))
            qputenv("VOREN_FEDERATION_SERVEURFTP", "");
        else
            m_serveur->panne(panne, 2000);
        return message;
    }

    // What the window shows after the failure of that message, its width kept: the reason wrapped
    // under the progress line, "Erreur", "Go !" ready for another try and "  abandon" in view.
    static void verifierEchec(TFcommunicationVorenVexo& fenetre, const QString& message, int largeur) {
        QCoreApplication::processEvents();
        QCOMPARE(fenetre.width(), largeur);
        QCOMPARE(fenetre.Epdf->text(), QStringLiteral("Erreur"));
        QCOMPARE(fenetre.GBpdf->title(), k_titrePret);
        QVERIFY(fenetre.MraisonPdf->isVisible());
        QCOMPARE(fenetre.MraisonPdf->toPlainText(),
                 QString(message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QVERIFY(fenetre.BTNabandon->isVisible());
        QVERIFY(!fenetre.BTNfermer->isEnabled());
        QVERIFY(fenetre.BTNpdf->isEnabled());
    }

private Q_SLOTS:
    void initTestCase() {
        m_tmpdir = qgetenv("TMPDIR");
        creerTablesClasseur();
        m_serveur = std::make_unique<ServeurFtpDeTest>();
        m_web = std::make_unique<ServeurFederation>();
    }
    void cleanupTestCase() {
        m_web.reset();
        m_serveur.reset();
    }
    void init() {
        m_serveur->oublier();
        m_web->oublier();
        m_programme.emplace();
        viderClasseur();
        creerFeuilleDeTest(4010);
        rencontreCourante = typeRencontre{.IDrencontre = 815};
    }
    void cleanup() {
        m_programme.reset();
        if (m_tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir);
    }

    // The PDF named by the match and the first ten characters of the control identifier, written in
    // a folder of its own that only the user can open, out of the program's folder, received byte for
    // byte; the texts of the end; closing removes the local PDF and its folder.
    void envoi() {
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        ouvrir(fenetre, QStringLiteral("CTRL_42-abcdefgh"));
        script.attendreMessage(k_envoye);
        fenetre.BTNpdf->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const QString chemin = fenetre.cheminPdf();
        const QFileInfo pdf(chemin);
        QCOMPARE(pdf.fileName(), QStringLiteral("815_CTRL_42-ab.pdf"));
        QVERIFY2(!chemin.startsWith(m_programme->chemin() + QLatin1Char('/')), qPrintable(chemin));
        const QFileInfo dossier(pdf.absolutePath());
        QVERIFY(!dossier.isSymLink());
        QCOMPARE(dossier.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::Permissions());
        const QByteArray local = lireFichier(chemin);
        QVERIFY(local.startsWith("%PDF"));
        QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray{"815_CTRL_42-ab.pdf"});
        QCOMPARE(m_serveur->fichierRecu("815_CTRL_42-ab.pdf"), local);
        QCOMPARE(fenetre.Epdf->text(), QStringLiteral("PDF remonté"));
        QCOMPARE(fenetre.GBpdf->title(), QStringLiteral(" fichier PDF exporté"));
        QVERIFY(fenetre.BTNabandon->isHidden());
        QVERIFY(!fenetre.BTNpdf->isEnabled());
        QVERIFY(fenetre.BTNfermer->isEnabled());
        fenetre.BTNfermer->click();
        QVERIFY(!fenetre.isVisible());
        QVERIFY(!QFile::exists(chemin));
        QVERIFY(!QFileInfo::exists(dossier.absoluteFilePath()));
        QCOMPARE(QDir(m_programme->chemin("VOREN_VEXO")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    // Each failure: its one message, "Erreur", "  abandon" the way out, which removes the local PDF.
    void pannes_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<QString>("message");
        QTest::newRow("login refused") << "login"
                                       << "La connexion au serveur FTP de la fédération a échoué : nom "
                                          "d'utilisateur ou mot de passe refusé.";
        QTest::newRow("no server")
            << "absent"
            << "La connexion au serveur FTP de la fédération a échoué : le serveur 127.0.0.1 refuse la "
               "connexion sur le port %1.";
        QTest::newRow("STOR refused")
            << "stor" << k_echecTransfert + "\rLe serveur a répondu : 553 Stockage refusé.";
        QTest::newRow("over the quota")
            << "quota" << k_echecTransfert + "\rLe serveur a répondu : 552 quota dépassé";
        // The reason follows the sentence, as the upload gives it: the server closes both connections
        // while the PDF (53 KB) is still being handed over, the systems between holding 40 KB at most.
        QTest::newRow("closed mid-transfer")
            << "coupure"
            << k_echecTransfert + "\rLe serveur a coupé la connexion de données avant la fin du fichier.";
        QTest::newRow("no FTP server set")
            << "reglage"
            << "Le serveur FTP de la fédération n'est pas réglé.\rIndiquez le serveur FTP de la fédération "
               "(par "
               "exemple serveur:21) au réglage \"federation/serveurFtp\" du fichier "
               "VORENini/VorenReglages.ini.\rAbandon";
    }
    void pannes() {
        QFETCH(QString, panne);
        QFETCH(QString, message);
        message = provoquerPanne(panne, message);
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        ouvrir(fenetre, QStringLiteral("CTRL"));
        const int largeur = fenetre.width();
        script.attendreMessage(message);
        fenetre.BTNpdf->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        verifierEchec(fenetre, message, largeur);
        QVERIFY(QFile::exists(fenetre.cheminPdf()));
        fenetre.BTNabandon->click();
        QVERIFY(!fenetre.isVisible());
        QCOMPARE(fenetre.Tag, -1);
        QVERIFY(!QFile::exists(fenetre.cheminPdf()));
        QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray());
    }

    // After each failure "Go !" is pressed again once the server is back: the PDF arrives whole, the
    // results having been posted once only; the window keeps its width through the failure and
    // when it opens again for the next upload.
    void nouvelEssai_data() { pannes_data(); }
    void nouvelEssai() {
        QFETCH(QString, panne);
        QFETCH(QString, message);
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        fenetre.preparer(QStringLiteral("CTRL"));
        fenetre.show();
        const int largeur = fenetre.width();
        script.attendreMessage(QStringLiteral("Résultat enregistré"));
        fenetre.BTNenvoyer->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        message = provoquerPanne(panne, message);
        script.attendreMessage(message);
        fenetre.BTNpdf->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        verifierEchec(fenetre, message, largeur);

        m_serveur->oublier();
        script.attendreMessage(k_envoye);
        fenetre.BTNpdf->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(fenetre.Epdf->text(), QStringLiteral("PDF remonté"));
        QVERIFY(fenetre.MraisonPdf->isHidden());
        QVERIFY(fenetre.BTNabandon->isHidden());
        QVERIFY(fenetre.BTNfermer->isEnabled());
        QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray{"815_CTRL.pdf"});
        QCOMPARE(m_serveur->fichierRecu("815_CTRL.pdf"), lireFichier(fenetre.cheminPdf()));
        const QJsonArray journal = m_web->journal();
        QCOMPARE(journal.size(), 1);
        QCOMPARE(journal.at(0).toObject().value("chemin").toString(),
                 QStringLiteral("/sportif/apirencontre/traitement_rencontre.php"));
        fenetre.BTNfermer->click();
        QVERIFY(!fenetre.isVisible());
        QCOMPARE(fenetre.Tag, 1);

        fenetre.preparer(QStringLiteral("CTRL"));
        fenetre.show();
        QCoreApplication::processEvents();
        QCOMPARE(fenetre.width(), largeur);
        QVERIFY(fenetre.MraisonPdf->isHidden());
        QVERIFY(fenetre.GBresultats->isVisible());
    }

    // The PDF's folder is made in TMPDIR when it names an existing folder by its whole path, else in
    // /tmp: never at the root of the file system for a TMPDIR that does not exist, nor in the current
    // folder for a relative one; a ".." after a linked folder climbs from where the link leads
    // (lie -> x/reel: lie/../t is x/t). The PDF is sent all the same.
    void dossierTemporaire_data() {
        QTest::addColumn<QString>("tmpdir");
        QTest::addColumn<QString>("attendu"); // in the program's folder, or /tmp
        QTest::newRow("an existing folder") << "existant"
                                            << "existant";
        QTest::newRow("a missing folder") << "absent"
                                          << "/tmp";
        QTest::newRow("a relative path") << "relatif"
                                         << "/tmp";
        QTest::newRow("a file") << "fichier"
                                << "/tmp";
        QTest::newRow(".. after a linked folder") << "lie/../t"
                                                  << "x/t";
    }
    void dossierTemporaire() {
        QFETCH(QString, tmpdir);
        QFETCH(QString, attendu);
        for (const char* dossier : {"existant", "relatif", "x/reel", "x/t"})
            QVERIFY(QDir().mkpath(m_programme->chemin(dossier)));
        QVERIFY(QFile::link(m_programme->chemin("x/reel"), m_programme->chemin("lie")));
        QVERIFY(ecrireFichier(m_programme->chemin("fichier"), "x"));
        // A relative TMPDIR would lead to the current folder: the program's here.
        const QString courant = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_programme->chemin()));
        const auto revenir = qScopeGuard([&] { QDir::setCurrent(courant); });
        qputenv("TMPDIR",
                QFile::encodeName(tmpdir == QLatin1String("relatif") ? tmpdir : m_programme->chemin(tmpdir)));
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        ouvrir(fenetre, QStringLiteral("CTRL"));
        script.attendreMessage(k_envoye);
        fenetre.BTNpdf->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        // Where the system put it.
        const QFileInfo dossier(QFileInfo(fenetre.cheminPdf()).canonicalPath());
        QCOMPARE(
            dossier.path(),
            QFileInfo(attendu.startsWith('/') ? attendu : m_programme->chemin(attendu)).canonicalFilePath());
        QVERIFY(dossier.fileName().startsWith(QStringLiteral("VOREN_VEXO-")));
        QCOMPARE(m_serveur->fichierRecu("815_CTRL.pdf"), lireFichier(fenetre.cheminPdf()));
        fenetre.BTNfermer->click();
        QVERIFY(!dossier.exists());
    }

    // A PDF that cannot be written is not sent: here its folder cannot be made, the system's
    // temporary folder's path leaving no room for its name; the folder is named and the system's
    // reason said in French.
    void pdfNonEcrit() {
        QString profond = m_programme->chemin();
        while (profond.size() < 4085)
            profond += QLatin1Char('/') + QString(qMin(200, 4084 - int(profond.size())), QLatin1Char('d'));
        QVERIFY(QDir().mkpath(profond));
        qputenv("TMPDIR", QFile::encodeName(profond));
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        ouvrir(fenetre, QStringLiteral("CTRL"));
        fenetre.BTNpdf->click();
        QCOMPARE(
            script.messagesVus(),
            QStringList{QStringLiteral("Le fichier PDF n'a pas pu être créé : son dossier n'a pas pu être "
                                       "créé dans le dossier temporaire %1 (nom de fichier trop long).")
                            .arg(profond)});
        script.reinitialiser();
        verifierEchec(fenetre, QStringLiteral("Le fichier PDF n'a pas pu être créé."), fenetre.width());
        QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray());
        QCOMPARE(m_serveur->recus().value("incomplets").toArray(), QJsonArray());
    }

    // What stands in "VOREN_VEXO" under the upload's name (the folder where the program proposes the
    // one-sheet export and where users keep files) is neither removed, nor followed, nor written: a
    // user's file, a folder, a dangling link, a link to a user's file in a read-only "VOREN_VEXO".
    // The PDF is sent all the same, and closing removes only what the program wrote.
    void fichiersDeLUtilisateur_data() {
        QTest::addColumn<QString>("genre");
        QTest::newRow("a user's file") << "fichier";
        QTest::newRow("a folder") << "dossier";
        QTest::newRow("a dangling link") << "lien pendant";
        QTest::newRow("a link in a read-only folder") << "lien en lecture seule";
    }
    void fichiersDeLUtilisateur() {
        QFETCH(QString, genre);
        const QString vexo = m_programme->chemin("VOREN_VEXO");
        const QString ancien = vexo + QStringLiteral("/815_CTRL.pdf");
        const QString cible = m_programme->chemin(genre == QLatin1String("lien pendant")
                                                      ? QStringLiteral("VOREN_VEXO/parti.pdf")
                                                      : QStringLiteral("VORENclasseur/mien.pdf"));
        const QByteArray octets = "%PDF-1.4 le PDF de l'utilisateur";
        QVERIFY(QDir().mkpath(vexo) && QDir().mkpath(m_programme->chemin("VORENclasseur")));
        if (genre == QLatin1String("fichier"))
            QVERIFY(ecrireFichier(ancien, octets));
        else if (genre == QLatin1String("dossier"))
            QVERIFY(QDir().mkpath(ancien + QStringLiteral("/dedans")));
        else
            QVERIFY(QFile::link(cible, ancien));
        if (genre == QLatin1String("lien en lecture seule")) {
            QVERIFY(ecrireFichier(cible, octets));
            QVERIFY(QFile::setPermissions(vexo, QFile::ReadOwner | QFile::ExeOwner));
        }
        {
            DialoguesScriptes script;
            TFcommunicationVorenVexo fenetre;
            ouvrir(fenetre, QStringLiteral("CTRL"));
            script.attendreMessage(k_envoye);
            fenetre.BTNpdf->click();
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
            QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray{"815_CTRL.pdf"});
            QCOMPARE(m_serveur->fichierRecu("815_CTRL.pdf"), lireFichier(fenetre.cheminPdf()));
            QVERIFY(fenetre.cheminPdf() != ancien);
            fenetre.BTNfermer->click();
            QVERIFY(!QFile::exists(fenetre.cheminPdf()));
        }
        QFile::setPermissions(vexo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QFileInfo laisse(ancien);
        if (genre == QLatin1String("fichier")) {
            QCOMPARE(lireFichier(ancien), octets);
        } else if (genre == QLatin1String("dossier")) {
            QVERIFY(QFileInfo(ancien + QStringLiteral("/dedans")).isDir());
        } else {
            QVERIFY(laisse.isSymLink());
            QCOMPARE(laisse.symLinkTarget(), cible);
        }
        if (genre == QLatin1String("lien pendant"))
            QVERIFY(!QFileInfo::exists(cible));
        if (genre == QLatin1String("lien en lecture seule"))
            QCOMPARE(lireFichier(cible), octets);
    }

    // A reply holding a long unbroken word (a path, a token) is shown whole, wrapped within the
    // window, which keeps its width, also when it opens again; past a few lines it scrolls, so the
    // window keeps its height too. The FTP server's refusal of the file holds 100, 200 and 10,000
    // characters.
    void reponseLongue_data() {
        QTest::addColumn<int>("longueur");
        QTest::newRow("100") << 100;
        QTest::newRow("200") << 200;
        QTest::newRow("10000") << 10000;
    }
    void reponseLongue() {
        QFETCH(int, longueur);
        const QString mot = QStringLiteral("/srv/vexo/") + QString(longueur - 10, QLatin1Char('x'));
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        fenetre.preparer(QStringLiteral("CTRL"));
        fenetre.show();
        QCoreApplication::processEvents();
        const QSize taille = fenetre.size();
        script.attendreMessage(QStringLiteral("Résultat enregistré"));
        fenetre.BTNenvoyer->click();
        m_serveur->refuser(QStringLiteral("553 ") + mot);
        fenetre.BTNpdf->click();
        script.reinitialiser();
        QCoreApplication::processEvents();
        QVERIFY(fenetre.isVisible());
        QCOMPARE(fenetre.size(), taille);
        QTextEdit* raison = fenetre.MraisonPdf;
        QVERIFY(raison->isVisible());
        QVERIFY2(raison->toPlainText().contains(mot), qPrintable(raison->toPlainText().left(300)));
        QVERIFY(raison->geometry().right() < fenetre.GBpdf->width());
        QVERIFY(raison->document()->idealWidth() <= raison->viewport()->width());
        QVERIFY(raison->height() <= 6 * raison->fontMetrics().lineSpacing() + 2 * raison->frameWidth() + 10);
        if (longueur == 10000)
            QVERIFY(raison->verticalScrollBar()->maximum() > 0);
        fenetre.done(QDialog::Rejected);
        fenetre.preparer(QStringLiteral("CTRL"));
        fenetre.show();
        QCoreApplication::processEvents();
        QCOMPARE(fenetre.size(), taille);
        QVERIFY(raison->isHidden());
    }

    // The result page recorded the results, but its answer was lost after this window's post went
    // out (cut, later than the silence time-out, or the kept-alive connection of an earlier request
    // closed under the post, read whole): that press posted once. The next post is refused as already
    // entered: the server's words are shown and "Go !" sends the PDF, once, byte for byte.
    void reponsePerdue_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<QJsonObject>("reglages");
        QTest::newRow("cut") << "tronquee" << QJsonObject{};
        QTest::newRow("too late") << "attente" << QJsonObject{{"secondes", 8}};
        QTest::newRow("kept-alive connection closed") << "fermee" << QJsonObject{};
    }
    void reponsePerdue() {
        QFETCH(QString, panne);
        QFETCH(QJsonObject, reglages);
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        fenetre.preparer(QStringLiteral("CTRL"));
        fenetre.show();
        if (panne == QLatin1String("fermee")) {
            // An earlier exchange leaves its connection open for the post.
            m_web->fixture(QStringLiteral("/page.xml"), QStringLiteral("championnat_vide.xml"));
            QVERIFY(!clientHttp().get(m_web->adresse() + QStringLiteral("/page.xml")).echec);
        }
        m_web->panne(k_routeTraitement, panne, reglages);
        fenetre.BTNenvoyer->click();
        QCOMPARE(script.messagesVus().size(), 1);
        QVERIFY2(script.messagesVus().first().startsWith(QStringLiteral("Erreur Indy : ")),
                 qPrintable(script.messagesVus().first()));
        script.reinitialiser();
        QVERIFY(fenetre.BTNenvoyer->isVisible());
        QCOMPARE(posts().size(), 1);

        m_web->panne(k_routeTraitement, QStringLiteral("aucune"));
        m_web->fixture(k_routeTraitement, QStringLiteral("championnat_traitement_refuse.xml"));
        const QString dejaSaisie = QStringLiteral(
            "Rencontre déjà saisie\r\rLa réponse du serveur à l'envoi précédent des résultats n'est pas "
            "parvenue, mais le serveur les a déjà enregistrés.\rLe fichier PDF de la feuille peut être "
            "envoyé avec \"Go !\".");
        script.attendreMessage(dejaSaisie);
        fenetre.BTNenvoyer->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(fenetre.isVisible());
        QVERIFY(fenetre.GBresultats->isHidden());
        QVERIFY(fenetre.MraisonPdf->isVisible());
        QCOMPARE(fenetre.MraisonPdf->toPlainText(),
                 QString(dejaSaisie).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QVERIFY(fenetre.BTNpdf->isEnabled());

        script.attendreMessage(k_envoye);
        fenetre.BTNpdf->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(fenetre.Epdf->text(), QStringLiteral("PDF remonté"));
        QVERIFY(fenetre.MraisonPdf->isHidden());
        QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray{"815_CTRL.pdf"});
        QCOMPARE(m_serveur->fichierRecu("815_CTRL.pdf"), lireFichier(fenetre.cheminPdf()));
        const QJsonArray recus = posts();
        QCOMPARE(recus.size(), 2);
        for (const QJsonValue& requete : recus)
            QCOMPARE(requete.toObject().value("chemin").toString(), k_routeTraitement);
        fenetre.BTNfermer->click();
        QVERIFY(!fenetre.isVisible());
        QCOMPARE(fenetre.Tag, 1);
    }

    // Elsewhere a refusal closes the window with its warning, no PDF written or sent: the first post,
    // a post after one that never went out (no server) or that the server answered with an error,
    // and, after a lost answer, every refusal but "Rencontre déjà saisie". "Go !" then sends nothing.
    void refusFermeLaFenetre_data() {
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("erreur");
        const QString dejaSaisie = QStringLiteral("Rencontre déjà saisie");
        QTest::newRow("first post") << ""
                                    << "" << dejaSaisie;
        QTest::newRow("after no server") << "absent"
                                         << "" << dejaSaisie;
        QTest::newRow("after an HTTP error") << "statut"
                                             << "" << dejaSaisie;
        QTest::newRow("after a lost answer, another refusal")
            << "tronquee"
            << "<traitement>0</traitement><erreur>Identifiant de contrôle invalide</erreur>"
            << "Identifiant de contrôle invalide";
        QTest::newRow("after a lost answer, a refusal without words") << "tronquee"
                                                                      << "<traitement>0</traitement>"
                                                                      << "";
        QTest::newRow("after a lost answer, a page without verdict")
            << "tronquee"
            << "<html><body>Maintenance</body></html>"
            << "";
        QTest::newRow("after a lost answer, already entered among other words")
            << "tronquee"
            << "<traitement>0</traitement><erreur>Rencontre déjà saisie : date invalide</erreur>"
            << "Rencontre déjà saisie : date invalide";
    }
    void refusFermeLaFenetre() {
        QFETCH(QString, avant);
        QFETCH(QString, page);
        QFETCH(QString, erreur);
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        fenetre.preparer(QStringLiteral("CTRL"));
        fenetre.show();
        if (avant == QLatin1String("absent")) {
            ServeurFtpDeTest::pointerSurAucunServeur();
            qputenv("VOREN_FEDERATION_SERVEURWEB", "http://" + qgetenv("VOREN_FEDERATION_SERVEURFTP"));
        } else if (avant == QLatin1String("statut")) {
            m_web->panne(k_routeTraitement, avant, {{"statut", 500}});
        } else if (!avant.isEmpty()) {
            m_web->panne(k_routeTraitement, avant);
        }
        if (!avant.isEmpty()) {
            fenetre.BTNenvoyer->click();
            QCOMPARE(script.messagesVus().size(), 1);
            script.reinitialiser();
            m_web->oublier();
            m_serveur->oublier();
        }
        if (page.isEmpty())
            m_web->fixture(k_routeTraitement, QStringLiteral("championnat_traitement_refuse.xml"));
        else
            m_web->panne(k_routeTraitement, QStringLiteral("corps"), {{"corps", page}});
        script.attendreMessage(QStringLiteral("Le traitement ne s'est pas terminé correctement\r\r") +
                               erreur);
        fenetre.BTNenvoyer->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!fenetre.isVisible());
        QCOMPARE(fenetre.Tag, 0);
        fenetre.televersementPdf();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(fenetre.cheminPdf().isEmpty());
        QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray());
        QCOMPARE(m_serveur->recus().value("incomplets").toArray(), QJsonArray());
    }

    // Escape and the window manager's close box: "   fermer" once the PDF is sent; before, and after
    // a failed upload too, the question says what is left unsent, "Non", its default, keeping the
    // window and its local PDF, "Oui" abandoning it.
    void echapEtFermeture_data() {
        QTest::addColumn<QString>("etape");
        QTest::addColumn<bool>("echap");
        for (const char* etape : {"avant l'envoi", "résultats acceptés", "PDF envoyé", "échec"})
            for (bool echap : {true, false})
                QTest::addRow("%s, %s", etape, echap ? "Échap" : "fermeture")
                    << QString::fromUtf8(etape) << echap;
    }
    void echapEtFermeture() {
        QFETCH(QString, etape);
        QFETCH(bool, echap);
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        fenetre.Tag = 1;
        fenetre.preparer(QStringLiteral("CTRL"));
        fenetre.show();
        QString question;
        if (etape == QStringLiteral("avant l'envoi")) {
            question =
                QStringLiteral("Les résultats de la rencontre et le fichier PDF de la feuille n'ont pas "
                               "été envoyés à VEXO.\r");
        } else {
            script.attendreMessage(QStringLiteral("Résultat enregistré"));
            fenetre.BTNenvoyer->click();
            question = QStringLiteral("Le fichier PDF de la feuille n'a pas été envoyé à VEXO.\r");
        }
        if (etape == QStringLiteral("PDF envoyé")) {
            script.attendreMessage(k_envoye);
            fenetre.BTNpdf->click();
        } else if (etape == QStringLiteral("échec")) {
            m_serveur->panne(QStringLiteral("stor"), 2000);
            script.attendreMessage(k_echecTransfert + "\rLe serveur a répondu : 553 Stockage refusé.");
            fenetre.BTNpdf->click();
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const auto fermer = [&] {
            if (echap)
                QTest::keyClick(&fenetre, Qt::Key_Escape);
            else
                fenetre.close();
        };
        if (etape != QStringLiteral("PDF envoyé")) {
            question += QStringLiteral("Voulez-vous quand même fermer la fenêtre ?\r");
            script.attendreMessage(question, Reponse::Non);
            fermer();
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
            QCOMPARE(script.boutonsVus().last(), Boutons::OuiNonDefautNon);
            QVERIFY(fenetre.isVisible());
            if (etape == QStringLiteral("échec")) {
                QVERIFY(fenetre.BTNabandon->isVisible());
                QVERIFY(QFile::exists(fenetre.cheminPdf()));
            }
            script.attendreMessage(question, Reponse::Oui);
        }
        fermer();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!fenetre.isVisible());
        QCOMPARE(fenetre.Tag, etape == QStringLiteral("PDF envoyé") ? 1 : -1);
        if (!fenetre.cheminPdf().isEmpty())
            QVERIFY(!QFile::exists(fenetre.cheminPdf()));
    }

    // "  abandon" pressed, or Escape, while a slow transfer runs: no question, "Transfert Annulé",
    // the window closed, no local PDF.
    void abandonPendantLeTransfert_data() {
        QTest::addColumn<bool>("echap");
        QTest::newRow("abandon") << false;
        QTest::newRow("Escape") << true;
    }
    void abandonPendantLeTransfert() {
        QFETCH(bool, echap);
        m_serveur->panne(QStringLiteral("lent"), 2048);
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        ouvrir(fenetre, QStringLiteral("CTRL"));
        QStringList vus;
        QTimer guet;
        connect(&guet, &QTimer::timeout, &fenetre, [&] {
            vus << fenetre.Epdf->text();
            if (!fenetre.Epdf->text().endsWith(QStringLiteral(" octets")) || !fenetre.BTNabandon->isVisible())
                return;
            if (echap)
                QTest::keyClick(&fenetre, Qt::Key_Escape);
            else
                fenetre.BTNabandon->click();
        });
        guet.start(20);
        fenetre.BTNpdf->click();
        guet.stop();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY2(!vus.filter(QRegularExpression(QStringLiteral("^\\d+ ?/ ?\\d+ octets$"))).isEmpty(),
                 qPrintable(vus.join('|')));
        QCOMPARE(fenetre.Epdf->text(), QStringLiteral("Transfert Annulé"));
        QVERIFY(!fenetre.isVisible());
        QCOMPARE(fenetre.Tag, -1);
        QVERIFY(!QFile::exists(fenetre.cheminPdf()));
        QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray());
    }

    // The window repaints and "  abandon" ends the upload at once at every stage, under a server
    // that holds its reply far longer (the time-outs 20 seconds): the window is painted again at
    // least every half second, and the upload ends within half a second of the press, 1.5 seconds
    // in (where the library waits without returning, it looks back only once a second). Once the
    // whole file is handed over, the window says that it awaits the server's confirmation.
    void reactivite_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("debit");
        QTest::addColumn<QString>("titre"); // of the PDF's group when "  abandon" is pressed
        const QString attente = QStringLiteral(" Attendez quelques instants ");
        QTest::newRow("a command's reply") << "muet_apres_connexion" << 0 << attente;
        QTest::newRow("the reply to STOR") << "sans_reponse_stor" << 0 << attente;
        QTest::newRow("the data") << "aucune" << 1000 << attente;
        QTest::newRow("the reply to the file")
            << "sans_reponse_finale" << 0 << QStringLiteral(" Attente de la confirmation du serveur ");
    }
    void reactivite() {
        QFETCH(QString, panne);
        QFETCH(int, debit);
        QFETCH(QString, titre);
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        ouvrir(fenetre, QStringLiteral("CTRL"));
        ServeurFtpHostile hostile;
        hostile.pointerLeProgramme(panne, debit);
        const DelaisDeTest delais(20, 20, 60);
        QElapsedTimer depuis;
        qint64 dernierePeinture = -1;
        qint64 ecartMax = 0;
        qint64 presse = -1;
        QString titrePresse;
        const GuetPeinture peinture(fenetre.Epdf, [&] {
            const qint64 maintenant = depuis.elapsed();
            if (dernierePeinture >= 0)
                ecartMax = std::max(ecartMax, maintenant - dernierePeinture);
            dernierePeinture = maintenant;
        });
        QTimer guet;
        connect(&guet, &QTimer::timeout, &fenetre, [&] {
            fenetre.Epdf->update();
            if (presse < 0 && depuis.elapsed() >= 1500 && fenetre.BTNabandon->isVisible()) {
                presse = depuis.elapsed();
                titrePresse = fenetre.GBpdf->title();
                fenetre.BTNabandon->click();
            }
        });
        guet.start(20);
        depuis.start();
        fenetre.BTNpdf->click();
        const qint64 fin = depuis.elapsed();
        guet.stop();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(presse >= 0);
        QCOMPARE(titrePresse, titre);
        QCOMPARE(fenetre.Epdf->text(), QStringLiteral("Transfert Annulé"));
        QVERIFY(!fenetre.isVisible());
        QVERIFY2(ecartMax <= 500, qPrintable(QStringLiteral("%1 ms").arg(ecartMax)));
        QVERIFY2(fin - presse <= 500, qPrintable(QStringLiteral("%1 ms").arg(fin - presse)));
    }
};

QTEST_MAIN(TestTeleversementPdf)
#include "tst_televersementpdf.moc"
