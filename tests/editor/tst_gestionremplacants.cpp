#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "editor/verso/ModeleRemplacants.h"
#include "editor/verso/TFgestionRemplacants.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/FeuillePro.h"
#include "sheets/ModesImpression.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int k_pro = 6500;

// Four targets a side, 100 x 20, one under the other; side X's to the right.
QRect zone(int cote, int cible) {
    return {cote * 200, cible * 30, 100, 20};
}

ModeleRemplacants modeleDeTest(const QString& double1A = {}, const QString& double1X = {}) {
    ModeleRemplacants modele;
    for (int cote = 0; cote < 2; ++cote)
        for (int cible = 0; cible < ModeleRemplacants::k_nombreCibles; ++cible)
            modele.fixerCible(cote, cible, zone(cote, cible));
    std::array<typeEquipe, 2> equipes;
    equipes[0].DOUBLE1 = double1A;
    equipes[1].DOUBLE1 = double1X;
    modele.lire(equipes);
    return modele;
}

// The side's players of a game as the recorded front page shows them, by the top of their row.
QMap<double, QString> textesParLigne(TApPreview& apercu, const QStringList& noms) {
    QMap<double, QString> lignes;
    for (TApTextBoxObject* boite : apercu.CurrentPage()->objetsDe<TApTextBoxObject>())
        if (noms.contains(boite->Text()))
            lignes.insert(double(boite->Top(apMillimeters)), boite->Text());
    return lignes;
}

QMap<double, QString> rectoDessine() {
    TApPreview apercu;
    apercu.setOrientation(apLandscape);
    apercu.BeginUpdate();
    feuilleProRecto(apercu.Canvas());
    apercu.EndUpdate();
    return textesParLigne(apercu, {"JC  Prenom", "JRPT Prenom"});
}

// A press on the panel, moves over to the centre of the target, the release there.
void glisser(QWidget* panneau, QWidget* cible) {
    const QPoint depart(10, 10);
    QTest::mousePress(panneau, Qt::LeftButton, {}, depart);
    const QPoint arrivee = cible->geometry().center();
    for (int i = 1; i <= 4; ++i) {
        const QPoint ici =
            panneau->mapFromParent(panneau->pos() + depart + (arrivee - (panneau->pos() + depart)) * i / 4);
        QMouseEvent mouvement(QEvent::MouseMove, ici, panneau->mapToGlobal(ici), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(panneau, &mouvement);
    }
    QTest::mouseRelease(panneau, Qt::LeftButton, {}, panneau->mapFromParent(arrivee));
}

} // namespace

class TestGestionRemplacants : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        creerTablesClasseur();
        policeFeuille = QStringLiteral("Liberation Sans");
    }

    // The game read from DOUBLE1 and where the panel stands for it; a game without a target
    // leaves the panel where it stood (its parking place for a first opening).
    void lecture_data() {
        QTest::addColumn<QString>("double1");
        QTest::addColumn<int>("partie");
        QTest::addColumn<int>("cible");
        QTest::newRow("vide") << "" << 0 << 0;
        QTest::newRow("4") << "4" << 4 << 1;
        QTest::newRow("5") << "5" << 5 << 2;
        QTest::newRow("6 avec blancs") << " 6 " << 6 << 3;
        QTest::newRow("7") << "7" << 7 << 0;
        QTest::newRow("texte") << "abc" << 0 << 0;
    }

    void lecture() {
        QFETCH(QString, double1);
        QFETCH(int, partie);
        QFETCH(int, cible);
        const ModeleRemplacants modele = modeleDeTest(QString(), double1);
        QCOMPARE(modele.partie(1), partie);
        QCOMPARE(modele.zonePanneau(1), zone(1, cible));
        QCOMPARE(modele.partie(0), 0);
        QCOMPARE(modele.zonePanneau(0), zone(0, 0));
    }

    // Side A's substitute, starting from game 5, dropped somewhere: a target of his side takes him;
    // the other side's targets and empty ground send him back.
    void depot_data() {
        QTest::addColumn<QPoint>("lache");
        QTest::addColumn<int>("partie");
        QTest::addColumn<QRect>("place");
        QTest::newRow("sur A (partie 4)") << zone(0, 1).center() << 4 << zone(0, 1);
        QTest::newRow("sur B (partie 6)") << zone(0, 3).center() << 6 << zone(0, 3);
        QTest::newRow("au parking") << zone(0, 0).topLeft() << 0 << zone(0, 0);
        QTest::newRow("sur X") << zone(1, 1).center() << 5 << zone(0, 2);
        QTest::newRow("à côté") << QPoint(150, 5) << 5 << zone(0, 2);
    }

    void depot() {
        QFETCH(QPoint, lache);
        QFETCH(int, partie);
        QFETCH(QRect, place);
        ModeleRemplacants modele = modeleDeTest("5");
        QVERIFY(modele.presser(zone(0, 2).topLeft() + QPoint(5, 5)));
        QCOMPARE(modele.panneauTenu(), 0);
        modele.deplacer(lache);
        QCOMPARE(modele.zonePanneau(0).topLeft(), lache - QPoint(5, 5));
        modele.relacher(lache);
        QCOMPARE(modele.panneauTenu(), -1);
        QCOMPARE(modele.partie(0), partie);
        QCOMPARE(modele.zonePanneau(0), place);
        QCOMPARE(modele.partie(1), 0);
        std::array<typeEquipe, 2> equipes;
        equipes[1].DOUBLE1 = "x";
        modele.ecrire(equipes);
        QCOMPARE(equipes[0].DOUBLE1, partie == 0 ? QString() : QString::number(partie));
        QCOMPARE(equipes[1].DOUBLE1, QString());
    }

    void presserAilleurs() {
        ModeleRemplacants modele = modeleDeTest("", "6");
        QVERIFY(!modele.presser(zone(0, 1).center()));
        modele.relacher(zone(0, 1).center());
        QCOMPARE(modele.partie(0), 0);
        QVERIFY(modele.presser(zone(1, 3).center()));
        modele.relacher(zone(1, 0).center());
        QCOMPARE(modele.partie(1), 0);
    }

    // The window on a professional-league sheet: the substitute put in game 5 in place of C shows on
    // the front page; reopened he stands over C; dragged back to his place and saved, DOUBLE1 is
    // empty again. Abandoning keeps the records and Tag 0.
    void fenetre() {
        viderClasseur();
        const int id = creerFeuilleDeTest(k_pro);
        const QMap<double, QString> avant = rectoDessine();
        QCOMPARE(avant.values(), QStringList({"JC  Prenom", "JC  Prenom"}));

        TFgestionRemplacants f;
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral(" gestion des remplaçants"));
        QCOMPARE(f.butA[1]->text(), QStringLiteral("JA Prenom"));
        QCOMPARE(f.butA[2]->text(), QStringLiteral("JC Prenom"));
        QCOMPARE(f.butA[3]->text(), QStringLiteral("JB Prenom"));
        QCOMPARE(f.butX[1]->text(), QStringLiteral("JX Prenom"));
        QCOMPARE(f.butX[3]->text(), QStringLiteral("JZ Prenom"));
        QCOMPARE(f.sourceA->text(), QStringLiteral("JRPT Prenom"));
        QCOMPARE(f.butA[0]->text(), QStringLiteral("remplaçant équipe A"));
        QCOMPARE(f.sourceA->geometry(), f.butA[0]->geometry());

        glisser(f.sourceA, f.butA[2]);
        QCOMPARE(f.sourceA->geometry(), f.butA[2]->geometry());
        glisser(f.sourceX, f.butA[1]); // side A's targets refuse side X's substitute
        QCOMPARE(f.sourceX->geometry(), f.butX[0]->geometry());
        QTest::mouseClick(f.BTNsauvegardeJoueurs, Qt::LeftButton);
        QCOMPARE(f.Tag, 1);
        QCOMPARE(f.result(), 1);
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE1, QStringLiteral("5"));
        QCOMPARE(lireEquipe(idEquipe(id, 1)).DOUBLE1, QString());
        const QMap<double, QString> apres = rectoDessine();
        QCOMPARE(apres.keys(), avant.keys());
        QCOMPARE(apres.values(), QStringList({"JC  Prenom", "JRPT Prenom"}));

        f.Tag = 0;
        f.show();
        QCOMPARE(f.sourceA->geometry(), f.butA[2]->geometry());
        glisser(f.sourceA, f.butA[3]);
        QTest::mouseClick(f.BTNabandonJoueurs, Qt::LeftButton);
        QCOMPARE(f.Tag, 0);
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE1, QStringLiteral("5"));

        f.show();
        QCOMPARE(f.sourceA->geometry(), f.butA[2]->geometry());
        glisser(f.sourceA, f.butA[0]);
        QTest::mouseClick(f.BTNsauvegardeJoueurs, Qt::LeftButton);
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE1, QString());
        QCOMPARE(equipesFeuille[0].DOUBLE1, QString());
    }
};

QTEST_MAIN(TestGestionRemplacants)
#include "tst_gestionremplacants.moc"
