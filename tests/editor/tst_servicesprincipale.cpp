#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/editions/TFcadreFrais.h"
#include "editor/editions/TFeditions.h"
#include "editor/editions/TFfeuilleDeFrais.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/TFprincipale.h"
#include "support/DialoguesScriptes.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The expense and print windows reach the main window's tab strip: one expense line per tab with
// its caption, and a tab selected from there shows that tab's sheet as a click on it would.
class TestServicesPrincipale : public QObject {
    Q_OBJECT

    std::optional<PrincipaleDeTest> m_principale;
    const QStringList m_libelles = {QStringLiteral("Pomarez 2 / SM 4"), QStringLiteral("Dax 1 / SM 2"),
                                    QStringLiteral("Orthez 3 / DR")};
    QList<int> m_feuilles; // sheet identifier by tab

    TFprincipale& p() { return m_principale->fenetre(); }
    TSheetTabSet* classeur() { return enfant<TSheetTabSet>(p(), "classeur"); }

    // Three sheets with their referee, a division each and tabs, written to a workbook file and opened
    // through the open command's routine.
    void ouvrirClasseurDeTest() {
        viderClasseur();
        m_feuilles.clear();
        const QList<int> genres = {405, 304, 4018};
        for (int i = 0; i < genres.size(); ++i) {
            const int id = creerFeuilleDeTest(genres.at(i));
            feuilleCourante.NOMJA = QStringLiteral("ARBITRE");
            feuilleCourante.DIVISIONRENCONTRE = QStringLiteral("D%1").arg(i + 1);
            enregistrerFeuille(id);
            ajouterOnglet(id, i, m_libelles.at(i));
            m_feuilles << id;
        }
        m_principale->enregistrerEtOuvrir();
    }

private Q_SLOTS:
    void init() { m_principale.emplace(); }
    void cleanup() { m_principale.reset(); }

    // "Feuille de frais" from the menu: a line per tab with its caption; printing a line selects
    // its tab, so the print window gets that tab's sheet.
    void expenseLinesFromTheTabs() {
        ouvrirClasseurDeTest();
        QCOMPARE(classeur()->TabIndex(), 0);
        QStringList noms, libelles;
        int tagEditions = 0, ongletImprime = -1, feuilleImprimee = 0;
        DialoguesScriptes script;
        script.attendreModal([&](QDialog* fenetre) {
            auto* frais = qobject_cast<TFfeuilleDeFrais*>(fenetre);
            frais->show();
            for (TFcadreFrais* ligne : frais->lignes()) {
                noms << ligne->objectName();
                libelles << ligne->Enom->text();
            }
            TFcadreFrais* troisieme = frais->ligne(2);
            if (troisieme) {
                troisieme->Enbkm->setText(QStringLiteral("120"));
                troisieme->validerKm();
                troisieme->BTNimprimer->click();
            }
            frais->done(QDialog::Rejected);
            return int(QDialog::Rejected);
        });
        script.attendreModal([&](QDialog* fenetre) {
            tagEditions = qobject_cast<TFeditions*>(fenetre)->Tag();
            ongletImprime = classeur()->TabIndex();
            feuilleImprimee = feuilleCourante.IDFEUILLE;
            return int(QDialog::Rejected);
        });
        action(p(), "Feuilledefrais1")->trigger();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(noms, QStringList({"cadreFrais0", "cadreFrais1", "cadreFrais2"}));
        QCOMPARE(libelles, m_libelles);
        QCOMPARE(tagEditions, 10002);
        QCOMPARE(ongletImprime, 2);
        QCOMPARE(feuilleImprimee, m_feuilles.at(2));
    }

    // Selecting goes through the strip's change: the tab, the current sheet and the window's
    // caption follow; an index off the strip changes nothing.
    void selectingATab_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("attendu"); // the tab selected afterwards
        QTest::newRow("last") << 2 << 2;
        QTest::newRow("middle") << 1 << 1;
        QTest::newRow("already selected") << 0 << 0;
        QTest::newRow("past the end") << 3 << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void selectingATab() {
        QFETCH(int, index);
        QFETCH(int, attendu);
        ouvrirClasseurDeTest();
        ServicesPrincipale& services = p();
        QCOMPARE(services.nombreOnglets(), 3);
        QCOMPARE(services.libelleOnglet(1), m_libelles.at(1));
        QVERIFY(services.libelleOnglet(index).isEmpty() == (index < 0 || index > 2));
        services.selectionnerOnglet(index);
        QCOMPARE(classeur()->TabIndex(), attendu);
        QCOMPARE(feuilleCourante.IDFEUILLE, m_feuilles.at(attendu));
        QVERIFY2(p().windowTitle().endsWith(QStringLiteral("division : D%1  / poule : ").arg(attendu + 1)),
                 qPrintable(p().windowTitle()));
    }

    // Without a workbook there is no tab; the windows that reach the main window go with it.
    void followsTheWindow() {
        QCOMPARE(p().nombreOnglets(), 0);
        QVERIFY(p().libelleOnglet(0).isEmpty());
        ouvrirClasseurDeTest();
        QCOMPARE(p().nombreOnglets(), 3);
        const QPointer<TFeditions> editions = &p().fenetres().editions();
        const QPointer<TFfeuilleDeFrais> frais = &p().fenetres().feuilleDeFrais();
        m_principale->fermerFenetre();
        QVERIFY(editions.isNull());
        QVERIFY(frais.isNull());
    }
};

QTEST_MAIN(TestServicesPrincipale)
#include "tst_servicesprincipale.moc"
