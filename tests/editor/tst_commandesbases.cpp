#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "data/BasesClubs.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "exchange/fenetres/TFbases.h"
#include "exchange/fenetres/recherche/TFanalyseBases.h"
#include "sheets/ModesImpression.h"

#include <QPushButton>
#include <QTableWidget>

// The main window's licence-base commands open their windows.
class TestCommandesBases : public QObject {
    Q_OBJECT

    std::optional<PrincipaleDeTest> m_principale;

    TFprincipale& p() { return m_principale->fenetre(); }

private Q_SLOTS:
    void initTestCase() { policeFeuille = QStringLiteral("Liberation Sans"); }
    void init() { m_principale.emplace(); }
    void cleanup() { m_principale.reset(); }

    void basesDeLicencies() {
        DialoguesScriptes script;
        script.attendreModal([](QDialog* d) {
            auto* fenetre = qobject_cast<TFbases*>(d);
            if (!fenetre)
                return -2;
            fenetre->show();
            fenetre->BTNfermer->click();
            return fenetre->result();
        });
        declencher(p(), "BTNbases");
    }

    // The test sheets' clubs have no base: the report lists the teams of both sheets and keeps the
    // sheet shown.
    void analyseDesBases() {
        creerFeuilleDeTest(4001);
        creerFeuilleDeTest(4001);
        m_principale->enregistrerEtOuvrir();
        const int montree = feuilleCourante.IDFEUILLE;
        QVERIFY(montree > 0);
        DialoguesScriptes script;
        int lignes = 0;
        script.attendreModal([&](QDialog* d) {
            auto* fenetre = qobject_cast<TFanalyseBases*>(d);
            if (!fenetre)
                return -2;
            fenetre->show();
            lignes = fenetre->grille->rowCount();
            fenetre->BTNfermer->click();
            return 0;
        });
        declencher(p(), "Analysedesbases1");
        // The header, a row for each team of the two sheets, the empty row.
        QCOMPARE(lignes, 6);
        QCOMPARE(feuilleCourante.IDFEUILLE, montree);
    }
};

QTEST_MAIN(TestCommandesBases)
#include "tst_commandesbases.moc"
