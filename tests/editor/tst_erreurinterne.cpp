#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Table.h"
#include "data/Tdata.h"
#include "editor/principale/ApplicationVoren.h"
#include "editor/saisie/SaisieScores.h"
#include "support/DialoguesScriptes.h"
#include "support/LireFichier.h"

#include <QFile>
#include <QTest>
#include <QWidget>

#include <optional>

namespace {

// A widget whose painting, and the Enter key, meet a column its table lacks.
class Fautif : public QWidget {
public:
    Fautif() { setObjectName(QStringLiteral("fautif")); }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::KeyPress)
            throw ColonneInconnue(QStringLiteral("CDSessai"), QStringLiteral("ABSENTE"));
        return QWidget::event(event);
    }
};

void repeindre(QWidget& widget) {
    QEvent event(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&widget, &event);
}

QString messageFautif() {
    return QStringLiteral("Une erreur interne est survenue dans « fautif » : la table CDSessai n'a pas de "
                          "colonne ABSENTE.\rL'opération en cours est arrêtée.");
}

} // namespace

// A column that the program names and its table lacks, reached through the real main window in
// the program's own application: the operation stops with the message that says where, and the
// workbook file is not written. (The other test programs use a plain application, where the same
// fault fails the test.)
class TestErreurInterne : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void colonneInconnue() {
        PrincipaleDeTest principale;
        TFprincipale& p = principale.fenetre();
        p.resize(1300, 900);
        viderClasseur();
        const int id = creerFeuilleDeTest(205);
        ajouterOnglet(id, 0, QStringLiteral("Essai"));
        principale.enregistrerEtOuvrir();
        SaisieScores& saisie = *enfant<SaisieScores>(p, "saisieScores");
        saisie.ouvrirPartie(2);
        QVERIFY(saisie.ouverte());
        const QByteArray avant = lireFichier(cheminClasseur);
        QVERIFY(!avant.isEmpty());

        // The scores table without its POINTSA column: what a misspelt name in a writer meets.
        Table& scores = *data().CDSscores;
        const QList<Colonne> colonnes = scores.colonnes();
        QList<Colonne> sansPoints = colonnes;
        sansPoints.removeIf([](const Colonne& c) { return c.nom == QLatin1String("POINTSA"); });
        QCOMPARE(sansPoints.size(), colonnes.size() - 1);
        scores.definir(sansPoints);

        DialoguesScriptes script;
        const QString message =
            QStringLiteral("Une erreur interne est survenue dans « %1 » (EditScore3) : la "
                           "table CDSscores n'a pas de colonne POINTSA.\rL'opération en "
                           "cours est arrêtée.")
                .arg(p.windowTitle());
        script.attendreMessage(message);
        for (const char* set : {"05", "09", "11"}) {
            QTest::keyClicks(p.focusWidget(), QLatin1String(set));
            QTest::keyClick(p.focusWidget(), Qt::Key_Return);
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(cheminClasseur), avant);
        // The program goes on: the user's next Enter meets the same fault, and is told again.
        script.attendreMessage(message);
        QTest::keyClick(p.focusWidget(), Qt::Key_Return);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(cheminClasseur), avant);
        scores.definir(colonnes);
    }

    // A fault that comes back by itself, without the user doing anything (a window painted again
    // after the message), is said once; his next key press may be told it again.
    void faultWithoutTheUser() {
        Fautif fautif;
        DialoguesScriptes script;
        script.attendreMessage(messageFautif());
        for (int fois = 0; fois < 3; ++fois)
            repeindre(fautif);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        script.attendreMessage(messageFautif());
        QTest::keyClick(&fautif, Qt::Key_Return);
        repeindre(fautif);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }
};

// QTEST_MAIN with the program's application in place of QApplication.
int main(int argc, char** argv) {
    ApplicationVoren application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestErreurInterne test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_erreurinterne.moc"
