#include "ServeurFederation.h"
#include "exchange/FormulaireResultats.h"
#include "exchange/IdentificationVexo.h"
#include "exchange/ServiceWeb.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QRegularExpression>

namespace {

const QString routeRencontre = QStringLiteral("/sportif/apirencontre/info_rencontre.php");

} // namespace

// The club's identification on the federation's match page and the control identifier it gives,
// against the stand-in server.
class TestIdentificationVexo : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFederation> m_serveur;
    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

private Q_SLOTS:
    void initTestCase() { m_serveur = std::make_unique<ServeurFederation>(); }
    void cleanupTestCase() { m_serveur.reset(); }

    void init() {
        m_serveur->oublier();
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        oublierSessionWeb();
    }

    void cleanup() { m_dossier.reset(); }

    // The four fields posted in order, form-url-encoded, with the client's headers.
    void champsPostes() {
        DialoguesScriptes script;
        const IdentificationVexo identification{QStringLiteral("07350001"), QStringLiteral("mot de passe&é"),
                                                QStringLiteral("P4SS")};
        QCOMPARE(demanderIdControle(815, identification), QStringLiteral("CTRL_42-a"));
        const QJsonArray journal = m_serveur->journal();
        QCOMPARE(journal.size(), 1);
        const QJsonObject requete = journal.at(0).toObject();
        QCOMPARE(requete.value("methode").toString(), QStringLiteral("POST"));
        QCOMPARE(requete.value("chemin").toString(), routeRencontre);
        QCOMPARE(
            requete.value("corps").toString(),
            QStringLiteral("idrencontre=815&login=07350001&password=mot+de+passe%26%E9&passequipe=P4SS"));
        QCOMPARE(ServeurFederation::entete(requete, QStringLiteral("Content-Type")),
                 QStringLiteral("application/x-www-form-urlencoded"));
    }

    // What the page answers, and whether the identifier may name the uploaded file.
    void identifiants_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("idControle");
        QTest::addColumn<bool>("admis");
        QTest::newRow("given") << "championnat_controle_815.xml"
                               << "CTRL_42-a" << true;
        QTest::newRow("parent folder") << "championnat_controle_parent.xml"
                                       << "../x" << false;
        QTest::newRow("sub-folder") << "championnat_controle_barre.xml"
                                    << "a/b" << false;
        QTest::newRow("refused: none") << "championnat_controle_refuse.xml"
                                       << "" << false;
        QTest::newRow("no item") << "championnat_vide.xml"
                                 << "" << false;
    }

    void identifiants() {
        QFETCH(QString, fixture);
        QFETCH(QString, idControle);
        QFETCH(bool, admis);
        m_serveur->fixture(routeRencontre, fixture);
        DialoguesScriptes script;
        const std::optional<QString> lu = demanderIdControle(815, {});
        QCOMPARE(lu, std::optional<QString>(idControle));
        QCOMPARE(idControleAdmis(*lu), admis);
    }

    // A failed request or an answer that is not XML: one error box, no identifier.
    void echecs_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<QString>("boite");
        QTest::newRow("HTTP 500") << "statut"
                                  << "^Erreur Indy : 500 Internal Server Error$";
        QTest::newRow("dropped") << "fermee"
                                 << "^Erreur Indy : le serveur a fermé la connexion sans répondre$";
        QTest::newRow("not XML") << "non_xml"
                                 << "^La réponse du serveur n'est pas un document XML valable";
    }

    void echecs() {
        QFETCH(QString, panne);
        QFETCH(QString, boite);
        m_serveur->panne(routeRencontre, panne, {{"statut", 500}});
        DialoguesScriptes script;
        QCOMPARE(demanderIdControle(815, {}), std::nullopt);
        const QStringList vus = script.messagesVus();
        script.reinitialiser();
        QCOMPARE(vus.size(), 1);
        QVERIFY2(QRegularExpression(boite).match(vus.at(0)).hasMatch(), qPrintable(vus.at(0)));
    }

    // The values typed are kept for the run and forgotten at the start of the next.
    void valeursDuRun() {
        identificationVexo().motDePasse = QStringLiteral("secret");
        QCOMPARE(identificationVexo().motDePasse, QStringLiteral("secret"));
        oublierSessionWeb();
        QCOMPARE(identificationVexo().motDePasse, QString());
    }
};

QTEST_GUILESS_MAIN(TestIdentificationVexo)
#include "tst_identificationvexo.moc"
