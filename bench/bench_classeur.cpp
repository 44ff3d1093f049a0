// Save and load of a full workbook (100 sheets: line-ups, every game scored, cards, reserves, three
// signature pictures per sheet), each beside a baseline that writes or reads the same bytes with
// plain file calls: the save held to 1.5 times the plain writes in wall time (its cost is mostly the
// syncing) and in bytes written, the load to 2.8 times the plain reading in wall time (an iteration
// of a fifth of a millisecond mostly runs whole). Each fails, with its reason, when its
// file was not written or read whole: no temporary folder to write in, a call that failed, a
// workbook that does not read back.
#include "ClasseurDeBench.h"
#include "DialoguesDeBanc.h"
#include "LancementBancs.h"
#include "data/Classeur.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int k_feuilles = 100;

struct Classeur {
    AucunDialogue dialogues;
    QTemporaryDir dossier;
    QString chemin;
    QString brut;
    qint64 taille = 0;
    // Why the benchmarks cannot run, empty when they can.
    QString raison;

    Classeur() {
        installerDialogues(&dialogues);
        remplirClasseurDeBench(400);
        if (!dossier.isValid()) {
            raison = QStringLiteral("no temporary folder to write the workbook in: ") + dossier.errorString();
            return;
        }
        chemin = dossier.filePath("journée.ren");
        brut = dossier.filePath("brut.bin");
        cheminClasseur = chemin;
        if (!enregistrerClasseur())
            raison =
                QStringLiteral("the workbook could not be saved in ") + dossier.path() + dialogues.question();
        taille = QFile(chemin).size();
    }
    // The workbook's lock goes before its folder does.
    ~Classeur() { data().verrouClasseur().liberer(); }

    // Why the workbook's file is not the whole workbook, empty when it is: of the size first
    // written, read back whole with every sheet, no question asked on the way.
    QString relire() {
        if (QFile(chemin).size() != taille)
            return QStringLiteral("the workbook's file is not of the size written");
        if (!chargerClasseur() || data().CDSfeuilles->nombreLignes() != k_feuilles)
            return QStringLiteral("the workbook does not read back whole") + dialogues.question();
        if (!dialogues.invite().isEmpty())
            return QStringLiteral("the workbook asked a question") + dialogues.question();
        return {};
    }
};

Classeur& classeur() {
    static Classeur c;
    return c;
}

void echouer(benchmark::State& state, const QString& raison) {
    state.SkipWithError(qPrintable(raison));
}

// The reason of a failed system call on a file.
QString erreurSysteme(const char* appel, const QByteArray& chemin) {
    return QStringLiteral("%1 %2: %3")
        .arg(appel, QString::fromLocal8Bit(chemin), QString::fromLocal8Bit(std::strerror(errno)));
}

void BM_EnregistrerClasseur(benchmark::State& state) {
    Classeur& c = classeur();
    if (!c.raison.isEmpty())
        return echouer(state, c.raison);
    Tours tours(state);
    for (auto _ : state) {
        for (int fois = 0; fois < foisTravail(); ++fois)
            if (!enregistrerClasseur())
                return echouer(state, QStringLiteral("the workbook was not saved") + c.dialogues.question());
        tours.tour();
    }
    if (!state.error_occurred())
        if (const QString raison = c.relire(); !raison.isEmpty())
            echouer(state, raison);
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_EnregistrerClasseur)->UseRealTime()->Unit(benchmark::kMillisecond);

// Why the file at chemin does not hold taille bytes, empty when it does.
QString tailleEcrite(const QString& chemin, qint64 taille) {
    if (QFileInfo(chemin).size() != taille)
        return QStringLiteral("%1 does not hold the %2 bytes written").arg(chemin).arg(taille);
    return {};
}

// The same bytes written with plain calls, with the same guarantee as the save: a temporary file
// synced and renamed over the old one, then the folder synced. Empty when done, else why not.
QString ecrireEtRemplacer(const std::vector<char>& octets, const QByteArray& temporaire,
                          const QByteArray& cible, const QByteArray& dossier) {
    const int fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return erreurSysteme("open", temporaire);
    const bool ecrit =
        ::write(fd, octets.data(), octets.size()) == ssize_t(octets.size()) && ::fdatasync(fd) == 0;
    const QString raison = ecrit ? QString() : erreurSysteme("write", temporaire);
    if (::close(fd) != 0 && raison.isEmpty())
        return erreurSysteme("close", temporaire);
    if (!raison.isEmpty())
        return raison;
    if (::rename(temporaire.constData(), cible.constData()) != 0)
        return erreurSysteme("rename", cible);
    const int fdDossier = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY);
    if (fdDossier < 0)
        return erreurSysteme("open", dossier);
    const bool synchronise = ::fsync(fdDossier) == 0;
    ::close(fdDossier);
    return synchronise ? QString() : erreurSysteme("fsync", dossier);
}

void BM_EcrireFichierBrut(benchmark::State& state) {
    Classeur& c = classeur();
    if (!c.raison.isEmpty())
        return echouer(state, c.raison);
    const std::vector<char> octets(size_t(c.taille), 'x');
    const QByteArray temporaire = (c.brut + ".tmp").toLocal8Bit(), cible = c.brut.toLocal8Bit();
    const QByteArray dossier = QFileInfo(c.brut).absolutePath().toLocal8Bit();
    Tours tours(state);
    for (auto _ : state) {
        if (const QString raison = ecrireEtRemplacer(octets, temporaire, cible, dossier); !raison.isEmpty()) {
            echouer(state, raison);
            break;
        }
        tours.tour();
    }
    if (!state.error_occurred())
        if (const QString raison = tailleEcrite(c.brut, c.taille); !raison.isEmpty())
            echouer(state, raison);
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_EcrireFichierBrut)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same bytes written without syncing: what the file system alone costs.
void BM_EcrireFichierBrutSansSynchro(benchmark::State& state) {
    Classeur& c = classeur();
    if (!c.raison.isEmpty())
        return echouer(state, c.raison);
    const std::vector<char> octets(size_t(c.taille), 'x');
    const QByteArray cible = c.brut.toLocal8Bit();
    for (auto _ : state) {
        FILE* f = std::fopen(cible.constData(), "wb");
        if (!f) {
            echouer(state, erreurSysteme("fopen", cible));
            break;
        }
        const bool ecrit = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
        if (std::fclose(f) != 0 || !ecrit) {
            echouer(state, erreurSysteme("fwrite", cible));
            break;
        }
    }
    if (!state.error_occurred())
        if (const QString raison = tailleEcrite(c.brut, c.taille); !raison.isEmpty())
            echouer(state, raison);
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_EcrireFichierBrutSansSynchro)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ChargerClasseur(benchmark::State& state) {
    Classeur& c = classeur();
    if (!c.raison.isEmpty())
        return echouer(state, c.raison);
    Tours tours(state);
    for (auto _ : state) {
        for (int fois = 0; fois < foisTravail(); ++fois)
            if (!chargerClasseur())
                return echouer(state, QStringLiteral("the workbook was not loaded") + c.dialogues.question());
        tours.tour();
    }
    if (!state.error_occurred() && data().CDSfeuilles->nombreLignes() != k_feuilles)
        echouer(state, QStringLiteral("the workbook loaded lacks sheets"));
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_ChargerClasseur)->Unit(benchmark::kMillisecond);

// What a command pays to find that it changed nothing, so as to write nothing: the workbook's
// image made from the tables and compared with the file's. A command that changed something pays
// it before its save.
void BM_ClasseurAJour(benchmark::State& state) {
    Classeur& c = classeur();
    if (!c.raison.isEmpty())
        return echouer(state, c.raison);
    for (auto _ : state)
        if (!classeurAJour())
            return echouer(state, QStringLiteral("the workbook as saved was not found up to date"));
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_ClasseurAJour)->Unit(benchmark::kMillisecond);

void BM_LireFichierBrut(benchmark::State& state) {
    Classeur& c = classeur();
    if (!c.raison.isEmpty())
        return echouer(state, c.raison);
    const QByteArray source = c.chemin.toLocal8Bit();
    Tours tours(state);
    for (auto _ : state) {
        std::vector<char> octets(size_t(c.taille));
        FILE* f = std::fopen(source.constData(), "rb");
        if (!f) {
            echouer(state, erreurSysteme("fopen", source));
            break;
        }
        const bool lu = std::fread(octets.data(), 1, octets.size(), f) == octets.size();
        std::fclose(f);
        if (!lu) {
            echouer(state, erreurSysteme("fread", source));
            break;
        }
        benchmark::DoNotOptimize(octets.data());
        tours.tour();
    }
    state.SetBytesProcessed(state.iterations() * c.taille);
}
BENCHMARK(BM_LireFichierBrut)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return lancerBancs(argc, argv,
                       {{"BM_EnregistrerClasseur", "BM_EcrireFichierBrut", 1.5, k_tourMural},
                        {"BM_EnregistrerClasseur", "BM_EcrireFichierBrut", 1.5, k_octetsTour},
                        {"BM_ChargerClasseur", "BM_LireFichierBrut", 2.8, k_tourMural}});
}
