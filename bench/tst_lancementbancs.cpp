// A benchmark that fails (SkipWithError) fails its program: lancerBancs returns 1, repeated or not,
// whatever the benchmark's reports show; a filter that selects none returns k_aucunBanc; a job over
// its bound beside its baseline returns 1. And each benchmark program of this build, run where its
// job cannot be done, fails with its reason.

#include "Attente.h"
#include "LancementBancs.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

int repetition = 0;

void BM_Reussi(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(repetition);
}
BENCHMARK(BM_Reussi)->Iterations(3);

void BM_Echoue(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(repetition);
    state.SkipWithError("toujours");
}
BENCHMARK(BM_Echoue)->Iterations(3);

// Only its second run fails: the others give the aggregates.
void BM_EchoueUneFois(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(repetition);
    if (++repetition == 2)
        state.SkipWithError("une fois");
}
BENCHMARK(BM_EchoueUneFois)->Iterations(3);

// Work that takes the processor for about as long at each call.
void calculer(int fois) {
    double x = 1;
    for (int i = 0; i < fois * 100000; ++i)
        benchmark::DoNotOptimize(x = x * 1.0000001 + 1);
}

// The work of calculer(fois), fois the benchmark's argument: BM_Calcul/2 does twice BM_Calcul/1's.
void BM_Calcul(benchmark::State& state) {
    Tours tours(state);
    for (auto _ : state) {
        calculer(int(state.range(0)));
        tours.tour();
    }
}
BENCHMARK(BM_Calcul)->Arg(1)->Arg(2)->Iterations(10);

// Takes every event, so that none reaches its receiver.
class PreneurEvenements : public QObject {
protected:
    bool eventFilter(QObject*, QEvent*) override { return true; }
};

} // namespace

class TestLancementBancs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void statut_data() {
        QTest::addColumn<QString>("banc");
        QTest::addColumn<int>("repetitions");
        QTest::addColumn<QString>("agregats");
        QTest::addColumn<int>("statut");
        // The options are all given each time: the library keeps those of the run before.
        const QString aucun = QStringLiteral("--benchmark_report_aggregates_only=false");
        const QString rapport = QStringLiteral("--benchmark_report_aggregates_only=true");
        const QString affichage = QStringLiteral("--benchmark_display_aggregates_only=true");
        QTest::newRow("réussi") << "BM_Reussi" << 1 << aucun << 0;
        QTest::newRow("réussi, agrégats seuls") << "BM_Reussi" << 3 << rapport << 0;
        QTest::newRow("échoué") << "BM_Echoue" << 1 << aucun << 1;
        QTest::newRow("échoué à chaque répétition") << "BM_Echoue" << 3 << rapport << 1;
        QTest::newRow("une répétition échouée") << "BM_EchoueUneFois" << 3 << aucun << 1;
        QTest::newRow("une répétition échouée, agrégats seuls") << "BM_EchoueUneFois" << 3 << rapport << 1;
        QTest::newRow("une répétition échouée, agrégats affichés")
            << "BM_EchoueUneFois" << 3 << affichage << 1;
        QTest::newRow("une répétition échouée, agrégats affichés en abrégé")
            << "BM_EchoueUneFois" << 3 << QStringLiteral("--benchmark_display_aggregates_only") << 1;
        QTest::newRow("aucun banc choisi") << "BM_Inconnu" << 1 << aucun << k_aucunBanc;
    }
    void statut() {
        QFETCH(QString, banc);
        QFETCH(int, repetitions);
        QFETCH(QString, agregats);
        QFETCH(int, statut);
        repetition = 0;
        QList<QByteArray> arguments = {"tst_lancementbancs", "--benchmark_filter=^" + banc.toUtf8() + "/",
                                       "--benchmark_repetitions=" + QByteArray::number(repetitions),
                                       "--benchmark_display_aggregates_only=false", agregats.toUtf8()};
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        QCOMPARE(lancerBancs(int(arguments.size()), argv.data()), statut);
    }

    // A job twice its baseline's work, held to a bound beside it: over a bound below twice, within one
    // above; not held with too few repetitions to tell, nor when its baseline did not run; and a job
    // that does not time its iterations cannot be held.
    void borne_data() {
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QByteArray>("travail");
        QTest::addColumn<int>("repetitions");
        QTest::addColumn<double>("plafond");
        QTest::addColumn<int>("statut");
        const QString lesDeux = QStringLiteral("^BM_Calcul/");
        const QByteArray double_ = "BM_Calcul/2";
        QTest::newRow("dans sa borne") << lesDeux << double_ << 5 << 3.0 << 0;
        QTest::newRow("au-delà de sa borne") << lesDeux << double_ << 5 << 1.5 << 1;
        QTest::newRow("trop peu de répétitions")
            << lesDeux << double_ << k_repetitionsComparees - 1 << 1.5 << 0;
        QTest::newRow("sans sa référence") << QStringLiteral("^BM_Calcul/2/") << double_ << 5 << 1.5 << 0;
        QTest::newRow("sans ses tours")
            << QStringLiteral("^BM_(Calcul/1|Reussi)/") << QByteArray("BM_Reussi") << 5 << 3.0 << 1;
    }
    void borne() {
        QFETCH(QString, filtre);
        QFETCH(QByteArray, travail);
        QFETCH(int, repetitions);
        QFETCH(double, plafond);
        QFETCH(int, statut);
        QList<QByteArray> arguments = {"tst_lancementbancs", "--benchmark_filter=" + filtre.toUtf8(),
                                       "--benchmark_repetitions=" + QByteArray::number(repetitions),
                                       "--benchmark_report_aggregates_only=false",
                                       "--benchmark_display_aggregates_only=false"};
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        QCOMPARE(
            lancerBancs(int(arguments.size()), argv.data(), {{travail.constData(), "BM_Calcul/1", plafond}}),
            statut);
    }

    // Asked for through the environment, the aggregates only still show and count a failed run.
    void agregatsParEnvironnement() {
        repetition = 0;
        qputenv("BENCHMARK_REPORT_AGGREGATES_ONLY", "true");
        QByteArray programme("tst_lancementbancs"), filtre("--benchmark_filter=^BM_EchoueUneFois/"),
            repetitions("--benchmark_repetitions=3");
        char* argv[] = {programme.data(), filtre.data(), repetitions.data(), nullptr};
        const int statut = lancerBancs(3, argv);
        qunsetenv("BENCHMARK_REPORT_AGGREGATES_ONLY");
        QCOMPARE(statut, 1);
    }

    // Each program of bench/, short (one smallest run of each benchmark, too short to be held to its
    // bound): green where its job can be done; where a temporary folder cannot be made (TMPDIR a
    // file), red with the reason, no folder of the program's made outside a temporary one
    // (VOREN_HOME, where it would go, stays empty); and red for a filter that selects none of its
    // benchmarks.
    void programmes_data() {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QString>("temporaire");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QString>("raison");
        const QString tous = QStringLiteral(".");
        const QString fichier = QStringLiteral("fichier"), vide = QString(),
                      normal = QStringLiteral("normal");
        QTest::newRow("saisie") << "bench_saisie" << tous << normal << 0 << QString();
        QTest::newRow("saisie sans dossier")
            << "bench_saisie" << tous << fichier << 1 << "no temporary folder to save the workbook in";
        QTest::newRow("curseur") << "bench_curseur" << tous << normal << 0 << QString();
        QTest::newRow("curseur sans dossier")
            << "bench_curseur" << tous << fichier << 1 << "no temporary folder to save the workbook in";
        // Nothing is shown or waited for when no benchmark of the program runs.
        QTest::newRow("curseur, filtre sans banc")
            << "bench_curseur"
            << "^BM_Inconnu" << normal << k_aucunBanc << "no benchmark matches the filter";
        QTest::newRow("saisie, filtre sans banc")
            << "bench_saisie"
            << "^BM_Inconnu" << normal << k_aucunBanc << "no benchmark matches the filter";
        QTest::newRow("démarrage") << "bench_demarrage" << tous << normal << 0 << QString();
        QTest::newRow("démarrage, TMPDIR vide") << "bench_demarrage" << tous << vide << 0 << QString();
        QTest::newRow("démarrage sans dossier")
            << "bench_demarrage" << tous << fichier << 1 << "no temporary folder for the program's folders";
        QTest::newRow("classeur") << "bench_classeur" << tous << normal << 0 << QString();
        QTest::newRow("classeur sans dossier")
            << "bench_classeur" << tous << fichier << 1 << "no temporary folder to write the workbook in";
        QTest::newRow("licences") << "bench_licences"
                                  << "/10000$" << normal << 0 << QString();
        QTest::newRow("licences sans dossier")
            << "bench_licences" << tous << fichier << 1 << "no temporary folder for the program's folders";
        QTest::newRow("pdf") << "bench_pdf" << tous << normal << 0 << QString();
        QTest::newRow("recto") << "bench_recto" << tous << normal << 0 << QString();
        QTest::newRow("filtre sans banc")
            << "bench_classeur"
            << "^BM_Inconnu" << normal << k_aucunBanc << "no benchmark matches the filter";
    }
    void programmes() {
        QFETCH(QString, programme);
        QFETCH(QString, filtre);
        QFETCH(QString, temporaire);
        QFETCH(int, statut);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString maison = dossier.filePath(QStringLiteral("maison"));
        QVERIFY(QDir().mkpath(maison));
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("VOREN_HOME"), maison);
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (temporaire == QLatin1String("fichier")) {
            // Nothing can be made under a file, whoever runs the test.
            QFile bouchon(dossier.filePath(QStringLiteral("bouchon")));
            QVERIFY(bouchon.open(QIODevice::WriteOnly));
            environnement.insert(QStringLiteral("TMPDIR"), bouchon.fileName());
        } else if (temporaire.isEmpty()) {
            environnement.insert(QStringLiteral("TMPDIR"), QString());
        }
        QProcess banc;
        banc.setProcessEnvironment(environnement);
        banc.setProcessChannelMode(QProcess::MergedChannels);
        banc.start(QStringLiteral(VOREN_DOSSIER_BANCS "/") + programme,
                   {QStringLiteral("--benchmark_filter=") + filtre,
                    QStringLiteral("--benchmark_min_time=0.000001"),
                    QStringLiteral("--benchmark_repetitions=1")});
        QVERIFY2(banc.waitForFinished(300000), qPrintable(programme));
        const QString sortie = QString::fromUtf8(banc.readAll());
        QVERIFY2(banc.exitStatus() == QProcess::NormalExit, qPrintable(sortie));
        QVERIFY2(banc.exitCode() == statut, qPrintable(sortie));
        QVERIFY2(sortie.contains(raison), qPrintable(sortie));
        QVERIFY2(QDir(maison).isEmpty(), qPrintable(QDir(maison).entryList().join(u' ')));
    }

    // The wait ends when what it waits for comes, and otherwise at its deadline, even when no event
    // reaches its receiver (a filter takes them all, the wait's own timer's among them).
    void attente_data() {
        QTest::addColumn<bool>("vient");
        QTest::addColumn<bool>("evenementsPris");
        QTest::addColumn<bool>("attendu");
        QTest::newRow("vient") << true << false << true;
        QTest::newRow("ne vient pas") << false << false << false;
        QTest::newRow("aucun événement reçu") << false << true << false;
    }
    void attente() {
        QFETCH(bool, vient);
        QFETCH(bool, evenementsPris);
        QFETCH(bool, attendu);
        bool fait = false;
        if (vient)
            QTimer::singleShot(20, [&fait] { fait = true; });
        PreneurEvenements preneur;
        if (evenementsPris)
            QCoreApplication::instance()->installEventFilter(&preneur);
        const bool vu = attendre([&fait] { return fait; }, 200);
        QCoreApplication::instance()->removeEventFilter(&preneur);
        QCOMPARE(vu, attendu);
    }

    void optionInconnue() {
        QByteArray programme("tst_lancementbancs"), option("--benchmark_filtre=BM_Reussi");
        char* argv[] = {programme.data(), option.data(), nullptr};
        QCOMPARE(lancerBancs(2, argv), 1);
    }
};

QTEST_GUILESS_MAIN(TestLancementBancs)
#include "tst_lancementbancs.moc"
