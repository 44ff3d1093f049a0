#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "exchange/ServeurFederation.h"
#include "exchange/ServeurFtpDeTest.h"
#include "exchange/fenetres/TFcommunicationVorenVexo.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

const QString k_envoye = QStringLiteral(
    "Le fichier PDF (recto-verso)  a été copié sur le serveur\rToutes les informations concernant la "
    "rencontre sont maintenant à la disposition des responsables de l'épreuve.");
const QString k_echecTransfert =
    QStringLiteral("Une erreur est survenue lors du transfert du fichier PDF sur le serveur");
const QString k_titrePret = QStringLiteral(" Construction puis exportation du fichier PDF ");

} // namespace

// "Go !" of "Communication Voren - Vexo": the sheet's PDF put on the stand-in FTP server.
class TestTeleversementPdf : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFtpDeTest> m_serveur;
    std::unique_ptr<ServeurFederation> m_web;
    std::optional<DossierProgrammeTemporaire> m_programme;

    // The window as the accepted answer leaves it, for match 815 and that control identifier.
    static void ouvrir(TFcommunicationVorenVexo& fenetre, const QString& idControle) {
        fenetre.preparer(idControle);
        fenetre.show();
        QVERIFY(!fenetre.BTNpdf->isEnabled());
        QVERIFY(fenetre.BTNabandon->isHidden());
        QVERIFY(!fenetre.BTNfermer->isEnabled());
        fenetre.BTNpdf->setEnabled(true);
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
        QVERIFY(fenetre.LraisonPdf->isVisible());
        QCOMPARE(fenetre.LraisonPdf->text(), QString(message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QVERIFY(fenetre.BTNabandon->isVisible());
        QVERIFY(!fenetre.BTNfermer->isEnabled());
        QVERIFY(fenetre.BTNpdf->isEnabled());
    }

private Q_SLOTS:
    void initTestCase() {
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
    void cleanup() { m_programme.reset(); }

    // The PDF under "VOREN_VEXO" named by the match and the first ten characters of the control
    // identifier, received byte for byte; the texts of the end; closing removes the local PDF.
    void envoi() {
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        ouvrir(fenetre, QStringLiteral("CTRL_42-abcdefgh"));
        script.attendreMessage(k_envoye);
        fenetre.BTNpdf->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const QString chemin = m_programme->chemin("VOREN_VEXO/815_CTRL_42-ab.pdf");
        QCOMPARE(fenetre.cheminPdf(), chemin);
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
        // The reason follows the sentence, as the transport gives it.
        QTest::newRow("closed mid-transfer")
            << "coupure" << k_echecTransfert + "\rLa connexion avec le serveur a été coupée.";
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
        QVERIFY(fenetre.LraisonPdf->isHidden());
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
        QVERIFY(fenetre.LraisonPdf->isHidden());
        QVERIFY(fenetre.GBresultats->isVisible());
    }

    // A PDF that cannot be written is not sent, nor an earlier file of its name.
    void pdfNonEcrit() {
        QVERIFY(QDir().mkpath(m_programme->chemin("VOREN_VEXO/815_CTRL.pdf")));
        DialoguesScriptes script;
        TFcommunicationVorenVexo fenetre;
        ouvrir(fenetre, QStringLiteral("CTRL"));
        fenetre.BTNpdf->click();
        QVERIFY(!script.messagesVus().isEmpty());
        QVERIFY2(
            script.messagesVus().first().startsWith(QStringLiteral("Le fichier PDF n'a pas pu être créé : ")),
            qPrintable(script.messagesVus().join('|')));
        QCOMPARE(script.messagesVus().size(), 1);
        script.reinitialiser();
        verifierEchec(fenetre, QStringLiteral("Le fichier PDF n'a pas pu être créé."), fenetre.width());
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
            // As the accepted answer leaves it.
            fenetre.GBresultats->hide();
            fenetre.BTNpdf->setEnabled(true);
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
};

QTEST_MAIN(TestTeleversementPdf)
#include "tst_televersementpdf.moc"
