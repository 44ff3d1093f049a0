// Save and load of a full workbook (100 sheets: line-ups, every game scored, cards, reserves, three
// signature pictures per sheet), each beside a baseline that writes or reads the same bytes with
// plain file calls.
#include "data/Classeur.h"
#include "data/Tdata.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// A one-bit Windows bitmap of a signature, 400 x 120 pixels.
QByteArray signature(int graine) {
    const int hauteur = 120, ligne = 52; // 400 pixels a row, padded to 4 bytes
    QByteArray bmp("BM", 2);
    bmp += QByteArray(60, '\0'); // file and information headers, palette
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < ligne; ++x)
            bmp += char((x * 7 + y * 13 + graine) % 251);
    return bmp;
}

void ecrire(Table& t, const QString& cle, int id, const QList<std::pair<const char*, QVariant>>& valeurs) {
    t.ajouter();
    t.fixer(cle, id);
    for (const auto& [colonne, valeur] : valeurs)
        t.fixer(colonne, valeur);
    t.poster();
}

void remplirFeuille(Tdata& d, int f) {
    ecrire(*d.CDSfeuilles, "IDFEUILLE", f,
           {{"ONGLET", QStringLiteral("Équipe %1").arg(f)},
            {"GENREFEUILLE", 400},
            {"NOMJA", "Lefèvre"},
            {"PRENOMJA", "Zoé"},
            {"LIEURENCONTRE", "Salle Pierre-de-Coubertin"},
            {"DATERENCONTRE", "12/12/2026"}});
    ecrire(*d.CDSonglets, "IDONGLET", f, {{"PLACE", f - 1}, {"LIBELLE", QStringLiteral("Équipe %1").arg(f)}});
    for (int cote = 0; cote < 2; ++cote) {
        ecrire(*d.CDSequipes, "IDEQUIPE", idEquipe(f, cote),
               {{"LETTRE", cote ? "X" : "A"},
                {"NOMCLUB", "Association sportive de Saint-Étienne"},
                {"NOMCAPITAINE", "Dupré"},
                {"TOTALPOINTS", 9}});
        for (int p = 1; p <= 6; ++p)
            ecrire(*d.CDSjoueurEquipe, "IDJOUEUREQUIPE", idJoueurEquipe(f, cote, p),
                   {{"NUMEROLICENCEJOUEUR", QString::number(7500000 + f * 20 + p)},
                    {"NOMJOUEUR", "Bérénice-Œuvray"},
                    {"PRENOMJOUEUR", "François"},
                    {"POINTSCLASSEMENTSJOUEUR", "1523/12"},
                    {"CATEGORIESPORTIVE", "S"}});
    }
    for (int g = 1; g <= 20; ++g) {
        ecrire(*d.CDSscores, "IDSCORE", idPartie(f, g),
               {{"SCORE0", "08"},
                {"SCORE1", "-09"},
                {"SCORE2", "11"},
                {"SCORE3", "07"},
                {"SCORE4", "-1"},
                {"POINTSA", 1},
                {"POINTSX", 0},
                {"PARTIEJOUEE", 1}});
        ecrire(*d.CDSpap, "IDPAP", idPartie(f, g), {{"Joueur1", "A"}, {"Joueur2", "X"}, {"Arbitre", "B"}});
    }
    for (int c = 0; c < 2; ++c)
        ecrire(*d.CDScartons, "IDCARTON", idCarton(f, c),
               {{"NOMPRENOM", "Martin Éric"}, {"JAUNE", 1}, {"MOTIF", "Comportement"}, {"NROEQUIPE", c}});
    for (int r = 0; r < 2; ++r)
        ecrire(*d.CDSreserves, "IDRESERVE", idReserve(f, r),
               {{"HEURE", 20},
                {"NOTERESERVE", "Le filet de la table 2 n'est pas à la bonne hauteur ; "
                                "réserve posée avant la partie 7 par le capitaine."}});
    ecrire(*d.CDSverso, "IDVERSO", f, {{"RAPPORTJA", "Rencontre sans incident.\rSalle conforme."}});
    ecrire(*d.CDSrapportRencontre, "IDrapportRencontre", f, {{"SOL", "Taraflex"}, {"MONTANT", 45.5}});
    ecrire(*d.CDSrencontre, "IDficheRencontre", f,
           {{"IDrencontre", 100000 + f}, {"MD5str", "0123456789abcdef"}});
    for (int s = 1; s <= 3; ++s)
        ecrire(*d.CDSsignatures, "IDsignature", idSignatureFeuille(f, s),
               {{"SIGNATURE", signature(f * 3 + s)}});
}

struct Classeur {
    QTemporaryDir dossier;
    QString chemin;
    QString brut;
    qint64 taille = 0;

    Classeur() {
        creerTablesClasseur();
        creerTamponsClasseur();
        Tdata& d = data();
        ecrire(*d.CDSversion, "IDVERSION", 1, {{"VERSION", "3.5"}});
        for (int f = 1; f <= 100; ++f)
            remplirFeuille(d, f);
        for (int i = 0; i < 300; ++i)
            ecrire(*d.CDSinscrits, "IDLICENCIE", i,
                   {{"NOM", "Lévêque"}, {"NUMEROLICENCE", QString::number(i)}});
        chemin = dossier.filePath("journée.ren");
        brut = dossier.filePath("brut.bin");
        cheminClasseur = chemin;
        enregistrerClasseur();
        taille = QFile(chemin).size();
    }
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

BENCHMARK_MAIN();
