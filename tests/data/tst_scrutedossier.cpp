#include "data/TScruteDossier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// root: f.txt, z.cfg, a.eqt, note.txt.cfg/ (a folder), s1/ (g.txt, s2/ (h.txt)), .cache/ (.cache.cfg)
void construireArbre(const QString& racine) {
    for (const char* dossier : {"note.txt.cfg", "s1/s2", ".cache"})
        QVERIFY(QDir(racine).mkpath(dossier));
    for (const char* fichier : {"f.txt", "z.cfg", "a.eqt", "s1/g.txt", "s1/s2/h.txt", ".cache/.cache.cfg"}) {
        QFile f(racine + '/' + fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

// The reports in order, "F " for a file and "D " for a folder, paths relative to the root.
QStringList parcours(TScruteDossier& scrute, const QString& racine) {
    QStringList journal;
    QObject::connect(&scrute, &TScruteDossier::OnFichier,
                     [&](const QString& nom) { journal << "F " + nom.mid(racine.size() + 1); });
    QObject::connect(&scrute, &TScruteDossier::OnDossier,
                     [&](const QString& nom) { journal << "D " + nom.mid(racine.size() + 1); });
    scrute.Execute();
    return journal;
}

} // namespace

class TestScruteDossier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parcoursSelonReglages_data() {
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<bool>("sousDossier");
        QTest::addColumn<int>("profondeur");
        QTest::addColumn<QStringList>("attendu");
        const QStringList sousDossiersDeLaRacine = {"D .cache", "D note.txt.cfg", "D s1"};
        QTest::newRow("masks in their order, folders not files")
            << "*.cfg;*.eqt" << false << 10000 << QStringList{"F z.cfg", "F a.eqt"} + sousDossiersDeLaRacine;
        QTest::newRow("depth 0 announces the sub-folders only")
            << "*.txt" << true << 0 << QStringList{"F f.txt"} + sousDossiersDeLaRacine;
        QTest::newRow("depth 1") << "*.txt" << true << 1
                                 << QStringList{"F f.txt", "D .cache",   "D note.txt.cfg",
                                                "D s1",    "F s1/g.txt", "D s1/s2"};
        QTest::newRow("no limit, hidden folders walked")
            << "*.txt;*.cfg" << true << -1
            << QStringList{"F f.txt", "F z.cfg",    "D .cache", "F .cache/.cache.cfg", "D note.txt.cfg",
                           "D s1",    "F s1/g.txt", "D s1/s2",  "F s1/s2/h.txt"};
        QTest::newRow("a file matching two masks twice, empty masks find nothing")
            << ";z*;;*.CFG;" << false << 0 << QStringList{"F z.cfg", "F z.cfg"} + sousDossiersDeLaRacine;
        QTest::newRow("every file") << "*.*" << false << 0
                                    << QStringList{"F a.eqt", "F f.txt", "F z.cfg"} + sousDossiersDeLaRacine;
    }

    void parcoursSelonReglages() {
        QFETCH(QString, filtre);
        QFETCH(bool, sousDossier);
        QFETCH(int, profondeur);
        QFETCH(QStringList, attendu);
        QTemporaryDir racine;
        construireArbre(racine.path());
        TScruteDossier scrute;
        scrute.Dossier = racine.path();
        scrute.Filtre = filtre;
        scrute.SousDossier = sousDossier;
        scrute.MaxPenetration = profondeur;
        QCOMPARE(parcours(scrute, racine.path()), attendu);
    }

    // The owner points the scanner at its folder when the run starts; a final "/" changes no path.
    void dossierDonneAuDepart() {
        QTemporaryDir racine;
        construireArbre(racine.path());
        TScruteDossier scrute;
        QStringList evenements;
        connect(&scrute, &TScruteDossier::OnExecute, [&] {
            evenements << "debut";
            scrute.Dossier = racine.path() + '/';
            scrute.Filtre = "*.eqt";
            scrute.SousDossier = false;
        });
        connect(&scrute, &TScruteDossier::OnFinExecute, [&] { evenements << "fin"; });
        connect(&scrute, &TScruteDossier::OnFichier, [&](const QString& nom) { evenements << nom; });
        scrute.Execute();
        QCOMPARE(evenements, QStringList({"debut", racine.path() + "/a.eqt", "fin"}));
    }

    // A linked folder that leads back up the tree is announced but not entered, so the walk ends.
    void dossierLieNonParcouru() {
        QTemporaryDir racine;
        construireArbre(racine.path());
        QVERIFY(QFile::link(racine.path(), racine.filePath("s1/s2/retour")));
        TScruteDossier scrute;
        scrute.Dossier = racine.path();
        scrute.Filtre = "*.txt";
        scrute.MaxPenetration = -1;
        QCOMPARE(parcours(scrute, racine.path()),
                 QStringList({"F f.txt", "D .cache", "D note.txt.cfg", "D s1", "F s1/g.txt", "D s1/s2",
                              "F s1/s2/h.txt", "D s1/s2/retour"}));
    }

    void dossierAbsent() {
        QTemporaryDir racine;
        TScruteDossier scrute;
        scrute.Dossier = racine.filePath("absent");
        int fins = 0;
        connect(&scrute, &TScruteDossier::OnFinExecute, [&] { ++fins; });
        QCOMPARE(parcours(scrute, racine.path()), QStringList());
        QCOMPARE(fins, 1);
    }

    void fenetresServiesPendantLeParcours() {
        QTemporaryDir racine;
        construireArbre(racine.path());
        TScruteDossier scrute;
        scrute.Dossier = racine.path();
        bool evenementTraite = false;
        QMetaObject::invokeMethod(
            this, [&] { evenementTraite = true; }, Qt::QueuedConnection);
        QList<bool> vuAuPremierFichier;
        connect(&scrute, &TScruteDossier::OnFichier,
                [&](const QString&) { vuAuPremierFichier << evenementTraite; });
        scrute.Execute();
        QVERIFY(!vuAuPremierFichier.isEmpty());
        QVERIFY(vuAuPremierFichier.first());
    }
};

QTEST_GUILESS_MAIN(TestScruteDossier)
#include "tst_scrutedossier.moc"
