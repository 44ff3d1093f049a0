// A club's licence base at 10,000 and 100,000 licensees, beside its baseline in the same run: the
// server's answer read alone; the answer read and made into the base's table, as a download does
// before writing the file; the base file imported into the workbook's registered players, as a
// club is taken into a sheet; and the club's registered players replaced from it, as their update
// does. Each gives its time per licensee (the "par_licencie" counter), which stays flat from one
// size to the other when the work grows with the count alone. Each fails, with its reason, when its
// job was not done whole: no temporary folder, the base file not written and read back, licensees
// or registered players lost.

#include "LancementBancs.h"
#include "data/BasesClubs.h"
#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "exchange/BasesLicencies.h"
#include "exchange/ReponsesBases.h"
#include "platform/Programme.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int k_club = 8950012;

// An answer as the licence page writes it: each licensee with its seventeen values.
QByteArray reponseLicences(int nombre) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<liste>";
    for (int n = 0; n < nombre; ++n) {
        const QByteArray licence = QByteArray::number(9500000 + n);
        xml += "<licence><idlicence>" + QByteArray::number(400000 + n) + "</idlicence><nom>DUPONT-" +
               QByteArray::number(n) + "</nom><prenom>J\xe9r\xf4me</prenom><nolicence>" + licence +
               "</nolicence><type>T</type><catsportive>S</catsportive><cat>V1</cat><sexe>M</sexe>"
               "<numclub>0" +
               QByteArray::number(k_club) +
               "</numclub><nomclub>A.S. Saint-Pierre</nomclub>"
               "<validation>01/09/2024</validation><point>1234</point><natio>F</natio>"
               "<mutation></mutation><echelon>N</echelon><place>123</place><mensuel>1240.5</mensuel>"
               "</licence>";
    }
    return xml + "</liste>";
}

void parLicencie(benchmark::State& state) {
    state.counters["par_licencie"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Why the benchmarks cannot run, empty when they can: set when the program has no folder of its own.
QString g_raison;

struct Banc {
    QTemporaryDir dossier;
    int nombre = 0;
    QByteArray reponse;
    QString fichier;
    // Why this size cannot be measured, empty when it can.
    QString raison;

    void preparer(int licencies) {
        if (nombre == licencies)
            return;
        nombre = licencies;
        raison = g_raison;
        if (raison.isEmpty())
            raison = ecrireBase();
    }

private:
    // The answer and its base file, written and read back; empty when done, else why not.
    QString ecrireBase() {
        if (!dossier.isValid())
            return QStringLiteral("no temporary folder to write the base in: ") + dossier.errorString();
        reponse = reponseLicences(nombre);
        const ReponseLicences lue = lireReponseLicences(reponse);
        if (lue.licencies.size() != nombre)
            return QStringLiteral("the answer was not read whole: ") + lue.raison;
        Table base = tableBaseClub(lue.licencies, QStringLiteral("15/03/2024 09:30:05"));
        fichier = dossier.filePath(QStringLiteral("baseClub_%1.cds").arg(nombre));
        QString erreur;
        if (!base.enregistrerFichier(fichier, &erreur))
            return QStringLiteral("the base was not written: ") + erreur;
        viderClasseur();
        if (!importerBaseClub(fichier) || data().CDSinscrits->nombreLignes() != nombre)
            return QStringLiteral("the base written does not read back whole");
        viderClasseur();
        return {};
    }
};

Banc& banc(int licencies) {
    static Banc b;
    b.preparer(licencies);
    return b;
}

// True when the benchmark can run; otherwise it fails with the reason.
bool pret(benchmark::State& state, const Banc& b) {
    if (!b.raison.isEmpty())
        state.SkipWithError(qPrintable(b.raison));
    return b.raison.isEmpty();
}

void BM_LireReponse(benchmark::State& state) {
    Banc& b = banc(int(state.range(0)));
    if (!pret(state, b))
        return;
    for (auto _ : state) {
        const ReponseLicences lue = lireReponseLicences(b.reponse);
        if (lue.licencies.size() != b.nombre) {
            state.SkipWithError(qPrintable(lue.raison));
            break;
        }
    }
    parLicencie(state);
}
BENCHMARK(BM_LireReponse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LireEtFaireLaBase(benchmark::State& state) {
    Banc& b = banc(int(state.range(0)));
    if (!pret(state, b))
        return;
    for (auto _ : state) {
        Table base =
            tableBaseClub(lireReponseLicences(b.reponse).licencies, QStringLiteral("15/03/2024 09:30:05"));
        if (base.nombreLignes() != b.nombre) {
            state.SkipWithError("rows lost");
            break;
        }
    }
    parLicencie(state);
}
BENCHMARK(BM_LireEtFaireLaBase)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every licensee is already registered after the first round, as when a club is taken again.
void BM_ImporterBaseClub(benchmark::State& state) {
    Banc& b = banc(int(state.range(0)));
    if (!pret(state, b))
        return;
    for (auto _ : state) {
        if (!importerBaseClub(b.fichier)) {
            state.SkipWithError("base not imported");
            break;
        }
    }
    if (!state.error_occurred() && data().CDSinscrits->nombreLignes() != b.nombre)
        state.SkipWithError("registered players lost or doubled");
    parLicencie(state);
    viderClasseur();
}
BENCHMARK(BM_ImporterBaseClub)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The club's players replaced by the base's, the same number each round.
void BM_RemplacerInscritsClub(benchmark::State& state) {
    Banc& b = banc(int(state.range(0)));
    if (!pret(state, b))
        return;
    for (auto _ : state) {
        if (!remplacerInscritsClub(b.fichier)) {
            state.SkipWithError("registered players not replaced");
            break;
        }
    }
    if (!state.error_occurred() && (data().CDSinscrits->nombreLignes() != b.nombre ||
                                    data().CDSpointsMensuels->nombreLignes() != b.nombre))
        state.SkipWithError("registered players or monthly points lost or doubled");
    parLicencie(state);
    viderClasseur();
}
BENCHMARK(BM_RemplacerInscritsClub)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The program's folders in a temporary folder, never beside the benchmark.
    QTemporaryDir programme;
    if (programme.isValid())
        fixerDossierProgramme(programme.path());
    else
        g_raison =
            QStringLiteral("no temporary folder for the program's folders: ") + programme.errorString();
    creerTablesClasseur();
    return lancerBancs(argc, argv);
}
