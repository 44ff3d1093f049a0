// Save and load of a full workbook (100 sheets: line-ups, every game scored, cards, reserves, three
// signature pictures per sheet), each beside a baseline that writes or reads the same bytes with
// plain file calls.
#include "ClasseurDeBench.h"
#include "LancementBancs.h"
#include "data/Classeur.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

struct Classeur {
    QTemporaryDir dossier;
    QString chemin;
    QString brut;
    qint64 taille = 0;

    Classeur() {
        remplirClasseurDeBench(400);
        chemin = dossier.filePath("journée.ren");
        brut = dossier.filePath("brut.bin");
        cheminClasseur = chemin;
        enregistrerClasseur();
        taille = QFile(chemin).size();
    }
    // The workbook's lock goes before its folder does.
    ~Classeur() { data().verrouClasseur().liberer(); }
};

Classeur& classeur() {
    static Classeur c;
    return c;
}

void BM_EnregistrerClasseur(benchmark::State& state) {
    Classeur& c = classeur();
    for (auto _ : state)
        benchmark::DoNotOptimize(enregistrerClasseur());
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_EnregistrerClasseur)->Unit(benchmark::kMillisecond);

// The same bytes written with plain calls, with the same guarantee as the save: a temporary file
// synced and renamed over the old one, then the folder synced.
void BM_EcrireFichierBrut(benchmark::State& state) {
    Classeur& c = classeur();
    const std::vector<char> octets(size_t(c.taille), 'x');
    const QByteArray temporaire = (c.brut + ".tmp").toLocal8Bit(), cible = c.brut.toLocal8Bit();
    const QByteArray dossier = QFileInfo(c.brut).absolutePath().toLocal8Bit();
    for (auto _ : state) {
        const int fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, octets.data(), octets.size()));
        ::fdatasync(fd);
        ::close(fd);
        ::rename(temporaire.constData(), cible.constData());
        const int fdDossier = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY);
        ::fsync(fdDossier);
        ::close(fdDossier);
    }
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_EcrireFichierBrut)->Unit(benchmark::kMillisecond);

// The same bytes written without syncing: what the file system alone costs.
void BM_EcrireFichierBrutSansSynchro(benchmark::State& state) {
    Classeur& c = classeur();
    const std::vector<char> octets(size_t(c.taille), 'x');
    const QByteArray cible = c.brut.toLocal8Bit();
    for (auto _ : state) {
        FILE* f = std::fopen(cible.constData(), "wb");
        benchmark::DoNotOptimize(std::fwrite(octets.data(), 1, octets.size(), f));
        std::fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_EcrireFichierBrutSansSynchro)->Unit(benchmark::kMillisecond);

void BM_ChargerClasseur(benchmark::State& state) {
    Classeur& c = classeur();
    for (auto _ : state)
        benchmark::DoNotOptimize(chargerClasseur());
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_ChargerClasseur)->Unit(benchmark::kMillisecond);

void BM_LireFichierBrut(benchmark::State& state) {
    Classeur& c = classeur();
    const QByteArray source = c.chemin.toLocal8Bit();
    for (auto _ : state) {
        std::vector<char> octets(size_t(c.taille));
        FILE* f = std::fopen(source.constData(), "rb");
        benchmark::DoNotOptimize(std::fread(octets.data(), 1, octets.size(), f));
        std::fclose(f);
        benchmark::DoNotOptimize(octets.data());
    }
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_LireFichierBrut)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return lancerBancs(argc, argv);
}
