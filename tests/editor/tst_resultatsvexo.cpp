#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"
#include "exchange/FormulaireResultats.h"
#include "exchange/ServeurFederation.h"
#include "exchange/ServeurFtpDeTest.h"
#include "exchange/ServiceWeb.h"
#include "exchange/fenetres/TFcommunicationVorenVexo.h"
#include "exchange/fenetres/TFidentification.h"
#include "platform/Reseau.h"
#include "support/DialoguesScriptes.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString routeRencontre = QStringLiteral("/sportif/apirencontre/info_rencontre.php");
const QString routeTraitement = QStringLiteral("/sportif/apirencontre/traitement_rencontre.php");
const QString questionBlocage = QStringLiteral(
    "L'exportation des résultats va bloquer la feuille, plus aucune modification ne sera possible\r"
    "Voulez-vous continuer?\r");

} // namespace

// "Exporter les résultats vers VEXO" through the main window against the stand-in server.
class TestResultatsVexo : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFederation> m_serveur;
    std::unique_ptr<ServeurFtpDeTest> m_ftp;
    std::optional<PrincipaleDeTest> m_principale;

    TFprincipale& p() { return m_principale->fenetre(); }

    // A sheet made from the federation's match 815 with side X receiving, opened in the main window.
    void ouvrirFeuille(int idRencontre, const QString& ja) {
        viderClasseur();
        const int id = creerFeuilleDeTest(4010, QStringLiteral("X"));
        feuilleCourante.NUMEROLICENCEJA = ja;
        rencontreCourante = typeRencontre{
            .IDficheRencontre = id, .IDrencontre = idRencontre, .IDequipe1 = 41, .IDequipe2 = 42};
        enregistrerFeuille(id);
        ajouterOnglet(id, 0, QStringLiteral("Un"));
        m_principale->enregistrerEtOuvrir();
    }

    int verrouStocke() {
        chargerFeuille(feuilleCourante.IDFEUILLE);
        return feuilleCourante.VERROU;
    }

    static void verifierIdentification(TFidentification* f) {
        QCOMPARE(f->EnroClub->text(), QStringLiteral("01750002")); // side X receives
        QCOMPARE(f->Epassword->echoMode(), QLineEdit::Password);
    }

    // What the first identification typed, shown again.
    static void verifierValeursGardees(TFidentification* f) {
        QCOMPARE(f->Epassword->text(), QStringLiteral("secret"));
        QCOMPARE(f->EpassEquipe->text(), QStringLiteral("P4SS"));
    }

    static int identifier(QDialog* fenetre) {
        auto* f = qobject_cast<TFidentification*>(fenetre);
        f->show();
        verifierIdentification(f);
        f->Epassword->setText(QStringLiteral(" secret "));
        f->EpassEquipe->setText(QStringLiteral("P4SS"));
        f->BTNidentification->click();
        return 1;
    }

    static void annoncerBlocage(DialoguesScriptes& script) {
        script.attendreMessage(signaturesManquantes() + QStringLiteral("Voulez-vous quand même continuer?\r"),
                               Reponse::Oui);
        script.attendreMessage(questionBlocage, Reponse::Oui);
    }

private Q_SLOTS:
    void initTestCase() {
        m_serveur = std::make_unique<ServeurFederation>();
        m_ftp = std::make_unique<ServeurFtpDeTest>();
    }
    void cleanupTestCase() {
        m_ftp.reset();
        m_serveur.reset();
    }

    void init() {
        m_serveur->oublier();
        m_ftp->oublier();
        m_principale.emplace();
        oublierSessionWeb();
        fixerSondeReseau([] { return true; });
    }

    void cleanup() {
        fixerSondeReseau({});
        m_principale.reset();
    }

    // The guards in order, each with its text, before any request and any change to the sheet.
    void gardes_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no workbook") << 0 << QStringList{"Aucune feuille chargée.\rAbandon\r"};
        QTest::newRow("not from the web service")
            << 1
            << QStringList{
                   "La rencontre ne peux pas être remontée dans VEXO puisque vous n'avez pas pris cette "
                   "option lors de la création de la feuille.\rAbandon\r"};
        QTest::newRow("no connection")
            << 2
            << QStringList{
                   "Il semblerait que vous ne soyez pas connecté au réseau Internet.\rATTENTION : ceci "
                   "n'est pas certain\rVoulez-vous continuer?",
                   "Vous n'êtes pas connecté au Web.\rAbandon\r"};
        QTest::newRow("no referee licence") << 3 << QStringList{"N° de licence du JA manquant, abandon"};
        // The window manager's close box, which it draws on the identification all the same.
        QTest::newRow("identification closed") << 4 << QStringList{};
    }

    void gardes() {
        QFETCH(int, cas);
        QFETCH(QStringList, messages);
        if (cas > 0)
            ouvrirFeuille(cas == 1 ? 0 : 815, cas == 3 ? QStringLiteral("  ") : QStringLiteral("JA123"));
        if (cas == 2)
            fixerSondeReseau([] { return false; });
        DialoguesScriptes script;
        for (const QString& m : messages)
            script.attendreMessage(m, cas == 2 && m == messages.first() ? Reponse::Non : Reponse::Ok);
        if (cas == 4)
            script.attendreModal([](QDialog* fenetre) {
                fenetre->show();
                fenetre->close();
                return fenetre->result();
            });
        declencher(p(), "ExporterResultats");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(m_serveur->journal().size(), 0);
        if (cas > 0)
            QCOMPARE(verrouStocke(), 0);
    }

    // A control identifier that is missing or is not a plain name stops the command: nothing blocked.
    void identifiantsRefuses_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");
        const QString invalide = QStringLiteral(
            "L'identifiant de contrôle donné par le serveur de la fédération n'est pas valable.\rAbandon\r");
        QTest::newRow("../x") << "championnat_controle_parent.xml" << invalide;
        QTest::newRow("a/b") << "championnat_controle_barre.xml" << invalide;
        QTest::newRow("empty")
            << "championnat_controle_refuse.xml"
            << "Identification erronée\r\rVOREN n'a pas pu récupérer les données du certificat "
               "de la rencontre\rabandon\r";
    }

    void identifiantsRefuses() {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        ouvrirFeuille(815, QStringLiteral("JA123"));
        m_serveur->fixture(routeRencontre, fixture);
        DialoguesScriptes script;
        script.attendreModal(&identifier);
        script.attendreMessage(message);
        declencher(p(), "ExporterResultats");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(verrouStocke(), 0);
    }

    // The sheet is blocked for good: both questions before it are asked with Non as their default,
    // and Non to either ends the command with the sheet unblocked and nothing posted.
    void blocageRefuse_data() {
        QTest::addColumn<bool>("signaturesRefusees");
        QTest::newRow("missing signatures") << true;
        QTest::newRow("blocking") << false;
    }
    void blocageRefuse() {
        QFETCH(bool, signaturesRefusees);
        ouvrirFeuille(815, QStringLiteral("JA123"));
        DialoguesScriptes script;
        script.attendreModal(&identifier);
        script.attendreMessage(signaturesManquantes() + QStringLiteral("Voulez-vous quand même continuer?\r"),
                               signaturesRefusees ? Reponse::Non : Reponse::Oui);
        if (!signaturesRefusees)
            script.attendreMessage(questionBlocage, Reponse::Non);
        declencher(p(), "ExporterResultats");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(script.boutonsVus(), QList<Boutons>(signaturesRefusees ? 1 : 2, Boutons::OuiNonDefautNon));
        QCOMPARE(verrouStocke(), 0);
        // The identification only.
        QCOMPARE(m_serveur->journal().size(), 1);
    }

    // Identified, blocked, the form posted field by field as shown, the report shown, the sheet's PDF
    // put on the FTP server; the identification values kept for the next run of the command.
    void resultatEnvoye() {
        ouvrirFeuille(815, QStringLiteral("JA123"));
        QList<ChampResultat> montres;
        {
            DialoguesScriptes script;
            script.attendreModal(&identifier);
            annoncerBlocage(script);
            script.attendreModal([&montres](QDialog* fenetre) {
                auto* f = qobject_cast<TFcommunicationVorenVexo*>(fenetre);
                f->show();
                montres = f->champs();
                f->BTNenvoyer->click();
                f->BTNpdf->click();
                f->BTNfermer->click();
                return f->Tag;
            });
            script.attendreMessage(QStringLiteral("Résultat enregistré"));
            script.attendreMessage(QStringLiteral(
                "Le fichier PDF (recto-verso)  a été copié sur le serveur\rToutes les informations "
                "concernant "
                "la rencontre sont maintenant à la disposition des responsables de l'épreuve."));
            declencher(p(), "ExporterResultats");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(verrouStocke(), 2);
        QCOMPARE(m_ftp->recus().value("recus").toArray(), QJsonArray{"815_CTRL_42-a.pdf"});
        const QJsonArray journal = m_serveur->journal();
        QCOMPARE(journal.size(), 2);
        const QJsonObject identification = journal.at(0).toObject();
        QCOMPARE(identification.value("corps").toString(),
                 QStringLiteral("idrencontre=815&login=01750002&password=secret&passequipe=P4SS"));
        const QJsonObject envoi = journal.at(1).toObject();
        QCOMPARE(envoi.value("chemin").toString(), routeTraitement);
        QJsonArray attendus;
        for (const ChampResultat& c : montres)
            attendus.append(QJsonArray{c.nom, c.valeur});
        QCOMPARE(envoi.value("champs").toArray(), attendus);
        QCOMPARE(montres.at(3), (ChampResultat{"idcontrole", "CTRL_42-a"}));
        QCOMPARE(montres.at(6), (ChampResultat{"idequipea", "42"}));

        // The sheet is blocked already: no question; the identification shows the values kept.
        DialoguesScriptes script;
        script.attendreModal([](QDialog* fenetre) {
            auto* f = qobject_cast<TFidentification*>(fenetre);
            f->show();
            verifierValeursGardees(f);
            f->BTNidentification->click();
            return 1;
        });
        m_serveur->fixture(routeTraitement, QStringLiteral("championnat_traitement_refuse.xml"));
        script.attendreModal([](QDialog* fenetre) {
            auto* f = qobject_cast<TFcommunicationVorenVexo*>(fenetre);
            f->show();
            f->BTNenvoyer->click();
            return f->isVisible() ? -1 : f->Tag;
        });
        script.attendreMessage(
            QStringLiteral("Le traitement ne s'est pas terminé correctement\r\rRencontre déjà "
                           "saisie"));
        declencher(p(), "ExporterResultats");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // A failed post leaves the window open with a visible way out: "  abandon", which ends the
    // upload with nothing sent. Escape and the close box ask first, as before the post: Enter
    // answers Non and keeps the window, where "Envoyer" can be tried again.
    void envoiEchoue_data() {
        QTest::addColumn<QString>("sortie");
        QTest::newRow("abandon") << "abandon";
        QTest::newRow("Escape") << "Échap";
        QTest::newRow("close box") << "fermeture";
    }
    void envoiEchoue() {
        QFETCH(QString, sortie);
        ouvrirFeuille(815, QStringLiteral("JA123"));
        m_serveur->panne(routeTraitement, QStringLiteral("statut"), QJsonObject{{"statut", 500}});
        DialoguesScriptes script;
        script.attendreModal(&identifier);
        annoncerBlocage(script);
        bool abandonVisible = false;
        bool gardee = true;
        script.attendreModal([&](QDialog* fenetre) {
            auto* f = qobject_cast<TFcommunicationVorenVexo*>(fenetre);
            f->show();
            const bool cachee = f->BTNabandon->isHidden() && !f->BTNfermer->isEnabled();
            f->BTNenvoyer->click();
            abandonVisible = cachee && f->isVisible() && f->BTNabandon->isVisible();
            if (sortie == QLatin1String("abandon")) {
                f->BTNabandon->click();
                return f->Tag;
            }
            const auto fermer = [&] {
                if (sortie == QLatin1String("Échap"))
                    QTest::keyClick(f, Qt::Key_Escape);
                else
                    f->close();
            };
            const QString question = QStringLiteral(
                "Les résultats de la rencontre et le fichier PDF de la feuille n'ont pas été envoyés à "
                "VEXO.\rVoulez-vous quand même fermer la fenêtre ?\r");
            script.attendreMessage(question, Reponse::Non);
            fermer();
            gardee = f->isVisible() && f->BTNenvoyer->isVisible() && f->BTNenvoyer->isEnabled();
            script.attendreMessage(question, Reponse::Oui);
            fermer();
            return f->isVisible() ? 0 : f->Tag;
        });
        script.attendreMessage(QStringLiteral("Erreur Indy : 500 Internal Server Error"));
        declencher(p(), "ExporterResultats");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(abandonVisible);
        QVERIFY(gardee);
        if (sortie != QLatin1String("abandon"))
            QCOMPARE(script.boutonsVus().mid(script.boutonsVus().size() - 2),
                     QList<Boutons>({Boutons::OuiNonDefautNon, Boutons::OuiNonDefautNon}));
        QVERIFY(m_ftp->recus().value("recus").toArray().isEmpty());
        QCOMPARE(m_serveur->journal().size(), 2);
    }
};

QTEST_MAIN(TestResultatsVexo)
#include "tst_resultatsvexo.moc"
