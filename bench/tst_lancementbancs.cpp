// A benchmark that fails (SkipWithError) fails its program: lancerBancs returns 1, repeated or not,
// whatever the benchmark's reports show.

#include "LancementBancs.h"

#include <QTest>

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

    void optionInconnue() {
        QByteArray programme("tst_lancementbancs"), option("--benchmark_filtre=BM_Reussi");
        char* argv[] = {programme.data(), option.data(), nullptr};
        QCOMPARE(lancerBancs(2, argv), 1);
    }
};

QTEST_GUILESS_MAIN(TestLancementBancs)
#include "tst_lancementbancs.moc"
