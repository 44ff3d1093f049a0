#include "config/Configuration.h"

#include "config/FichierIni.h"
#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Table.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/Dialogues.h"
#include "platform/FichierBorne.h"
#include "platform/Programme.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <array>
#include <optional>
#include <vector>

QString cheminConfiguration;
QStringList fichiersConfigurationAnciens;
typeEcranSecondaire reglagesEcranSecondaire;
QString fichierBandeau;

namespace {

constexpr int k_blocs = 6;
constexpr int k_blocsObligatoires = 3;
// Presets, team types and address books take a few hundred kilobytes; far beyond is no such file.
constexpr qint64 k_tailleMaximum = 64 * 1024 * 1024;

// One reusable buffer per block position, kept for the whole run.
std::array<QByteArray, k_blocs> g_tampons;

// What this run knows of the configuration file.
struct FichierConnu {
    // The file its last loading refused; empty once a file loaded or was written.
    QString refuse;
    // The file as this run last loaded or wrote it (taken before reading: a change while it was
    // read counts as one), and the image of the tables then.
    QString chemin;
    std::optional<IdentiteFichier> identite;
    QByteArray image;
};
FichierConnu g_fichier;

// The tables in the order of the file's blocks.
std::array<Table*, k_blocs> tablesFichier() {
    Tdata& d = data();
    return {d.CDScfgTableGenerale, d.CDScfgEquipe, d.CDScfgJournee,
            d.CDScfgArbitres,      d.CDScfgJA,     d.CDScfgEcranSecondaire};
}

std::array<Table*, 5> tablesMaintenance() {
    Tdata& d = data();
    return {d.CDScfgTableGenerale1, d.CDScfgEquipe1, d.CDScfgJournee1, d.CDScfgArbitres1, d.CDScfgJA1};
}

void definirEntrees(Table& t) {
    t.definir({colEntier("IDTABLE"), colEntier("TYPEFICHIER"), colTexte("DESCRIPTIF", 200)});
    t.definirIndex("idxIDTABLEcfg", "IDTABLE");
    t.definirIndex("idxDESCRIPTIF", "DESCRIPTIF");
}

void definirEquipes(Table& t) {
    QList<Colonne> colonnes{colEntier("IDEQUIPE"),         colEntier("IDTABLE"),
                            colTexte("NUMEROCLUB", 20),    colTexte("NOMCLUB", 70),
                            colTexte("NUMEROENTENTE", 20), colTexte("NOMENTENTE", 40),
                            colEntier("CAPITAINE")};
    for (int i = 1; i <= 8; ++i)
        colonnes.append(colEntier(QStringLiteral("JOUEUR%1").arg(i)));
    t.definir(colonnes);
    t.definirIndex("idxIDEQUIPEcfg", "IDEQUIPE");
}

void definirJournees(Table& t) {
    t.definir({colEntier("IDJOURNEE"),
               colEntier("IDTABLE"),
               colEntier("NUMEROJOURNEE"),
               colTexte("LIEURENCONTRE", 64),
               colTexte("LIGUERENCONTRE", 40),
               colTexte("DIVISIONRENCONTRE", 20),
               colTexte("POULERENCONTRE", 20),
               colTexte("PHASE", 20),
               colEntier("COMPTAGE"),
               colEntier("POINTSRENCONTRE"),
               colEntier("MANCHESGAGNANTES"),
               colTexte("TITREGENERAL", 50),
               colTexte("NIVEAURENCONTRE", 15),
               colTexte("GENRERENCONTRE", 15),
               colEntier("COLONNECARTONS"),
               colEntier("AVECSETS"),
               colTexte("DATERENCONTRE", 25),
               colTexte("HEURERENCONTRE", 10),
               colTexte("LETTRE", 1),
               colTexte("NUMEROCLUBLOCAL", 20),
               colTexte("NOMCLUBLOCAL", 70),
               colTexte("NUMEROENTENTELOCAL", 20),
               colTexte("NOMENTENTELOCAL", 40),
               colEntier("NUMEROEQUIPELOCAL"),
               colTexte("NUMEROCLUBVISITEUR", 20),
               colTexte("NOMCLUBVISITEUR", 70),
               colTexte("NUMEROENTENTEVISITEUR", 20),
               colTexte("NOMENTENTEVISITEUR", 40),
               colEntier("NUMEROEQUIPEVISITEUR"),
               colTexte("NOMJA", 64),
               colTexte("PRENOMJA", 15),
               colTexte("VILLEJA", 100),
               colTexte("CODEPOSTALJA", 50),
               colTexte("NUMEROLICENCEJA", 8),
               colTexte("NUMEROCLUBJA", 8),
               colTexte("NOMCLUBJA", 32)});
    t.definirIndex("idxIDJOURNEEcfg", "IDJOURNEE");
}

void definirArbitres(Table& t) {
    t.definir(
        {colEntier("IDARBITRES"), colTexte("NOM", 64), colTexte("PRENOM", 15), colTexte("NUMEROLICENCE", 8)});
    t.definirIndex("idxIDARBITREScfg", "IDARBITRES");
    t.definirIndex("idxARB", "IDARBITRES");
}

void definirJA(Table& t) {
    t.definir({colEntier("IDJA"), colTexte("NOMJA", 64), colTexte("PRENOMJA", 15), colTexte("VILLEJA", 100),
               colTexte("CODEPOSTALJA", 50), colTexte("NUMEROLICENCEJA", 8), colTexte("NUMEROCLUBJA", 8),
               colTexte("NOMCLUBJA", 32)});
    t.definirIndex("idxJa", "IDJA");
    t.definirIndex("idxNPja", "NOMJA;PRENOMJA");
}

void definirEcranSecondaire(Table& t) {
    t.definir({colEntier("idFicheEcranSecondaire"), colEntier("hauteurLigneEquipe"),
               colEntier("hauteurLigneScore"), colEntier("taillePoliceEquipe"),
               colEntier("taillePoliceScore"), colEntier("nbColonnes"), colEntier("vainqueurEnGras"),
               colEntier("gaucheF"), colEntier("hautF"), colEntier("largeurF"), colEntier("hauteurF"),
               colTexte("urlImage", 160), colEntier("hauteurImage"), colTexte("description", 100)});
}

// Where a file is kept before it is written over: beside it, under a name that says what it is
// ("endommagé", "remplacé"), never over another file.
QString cheminConservation(const QString& chemin, const QString& etat) {
    const QFileInfo info(chemin);
    const QString debut = info.dir().filePath(info.completeBaseName() + QLatin1Char(' ') + etat);
    QString copie = debut + QStringLiteral(".vcfg");
    for (int n = 2; QFileInfo::exists(copie) || QFileInfo(copie).isSymLink(); ++n)
        copie = debut + QStringLiteral(" %1.vcfg").arg(n);
    return copie;
}

// Asked before anything is written over a refused file: the copy of it kept, byte for byte; nothing
// when the user answers No or the copy could not be made (said).
std::optional<QString> conserverFichierRefuse(const QString& chemin) {
    const QString copie = cheminConservation(chemin, QStringLiteral("endommagé"));
    const QString question =
        QStringLiteral(
            "Le fichier de configuration\r%1\rest endommagé ou illisible : il n'a pas été chargé.\r"
            "Voulez-vous repartir d'une configuration vide ?\r"
            "Le fichier endommagé sera conservé tel quel sous le nom\r%2\r"
            "Non : rien n'est enregistré.")
            .arg(chemin, copie);
    if (!demanderOuiNon(question, TypeMessage::Avertissement))
        return std::nullopt;
    // Synced before the original is written over: a power cut in between leaves one or the other.
    EchecEcriture echec;
    if (!copierFichier(chemin, copie, true, &echec)) {
        avertir(
            QStringLiteral("Le fichier de configuration endommagé n'a pas pu être conservé sous le nom\r%1\r"
                           "(%2)\rRien n'est enregistré.")
                .arg(copie, echec.raison()));
        return std::nullopt;
    }
    return copie;
}

void avertirEndommage(const QString& chemin) {
    avertir(
        QStringLiteral("Le fichier de configuration\r%1\rest endommagé ou illisible : il n'est pas chargé "
                       "et n'est pas modifié.\rAbandon")
            .arg(chemin));
}

// Reads block k at position into brouillon (with the columns of modele) through buffer k.
bool lireBloc(const QByteArray& image, qsizetype& position, int k, Table& brouillon, const Table& modele) {
    const qsizetype longueur = longueurBloc(image, position);
    if (longueur < 0)
        return false;
    QByteArray& tampon = g_tampons[size_t(k)];
    tampon = image.mid(position + 4, longueur);
    if (!brouillon.charger(tampon) || brouillon.colonnes() != modele.colonnes())
        return false;
    position += 4 + longueur;
    return true;
}

// Reads a file's blocks into scratch copies of tables (at most tables.size() blocks); the three
// first are required, each later one is read while bytes remain. Nothing when the file is not
// whole; otherwise the copies of the blocks found.
template <size_t N>
std::optional<std::vector<Table>> lireImage(const QByteArray& image, const std::array<Table*, N>& tables) {
    std::vector<Table> brouillons;
    qsizetype position = 0;
    for (size_t k = 0; k < N; ++k) {
        if (int(k) >= k_blocsObligatoires && position >= image.size())
            break;
        brouillons.push_back(tables[k]->structure());
        if (!lireBloc(image, position, int(k), brouillons.back(), *tables[k]))
            return std::nullopt;
    }
    return brouillons;
}

template <size_t N>
std::optional<std::vector<Table>> lireFichier(const QString& chemin, const std::array<Table*, N>& tables) {
    const FichierLu fichier = lireFichierBorne(chemin, k_tailleMaximum);
    if (fichier.etat != EtatLecture::Lu)
        return std::nullopt;
    return lireImage(fichier.octets, tables);
}

// The file's bytes for the six tables, built through the block buffers.
QByteArray imageTables() {
    QByteArray image;
    size_t k = 0;
    for (const Table* t : tablesFichier()) {
        QByteArray& tampon = g_tampons[k++];
        tampon.truncate(0);
        t->enregistrer(tampon);
        char longueur[4];
        qToLittleEndian<quint32>(quint32(tampon.size()), longueur);
        image.append(longueur, 4);
        image.append(tampon);
    }
    return image;
}

void retenirVersion(const QString& chemin, std::optional<IdentiteFichier> identite, QByteArray image) {
    g_fichier.refuse.clear();
    g_fichier.chemin = chemin;
    g_fichier.identite = identite;
    g_fichier.image = std::move(image);
}

// Another copy of the program sharing this folder, or another program, may have written the file
// since this run read it: its version is written over only once the user says so. A folder or a
// missing file holds no version; a write that changes nothing from what was read is not made.
enum class Ecriture { Faire, Inutile, Refusee };
Ecriture ecritureConfiguration(const QString& chemin, const QByteArray& image) {
    if (!QFileInfo(chemin).isFile())
        return Ecriture::Faire;
    const bool lu = g_fichier.chemin == chemin && g_fichier.identite;
    if (lu && image == g_fichier.image)
        return Ecriture::Inutile;
    if (lu && identiteFichier(chemin) == g_fichier.identite)
        return Ecriture::Faire;
    const bool remplacer = demanderOuiNonDefautNon(
        QStringLiteral("Le fichier de configuration\r%1\ra été modifié par un autre programme ou une autre "
                       "copie de VOREN depuis sa lecture ici.\r\rOui : il est remplacé par la "
                       "configuration de cette copie ; ce que l'autre y a enregistré est perdu.\rNon : il "
                       "est gardé tel quel et la modification faite ici n'est pas enregistrée ; rouvrez "
                       "la fenêtre pour la refaire sur le fichier tel qu'il est.\r\rVoulez-vous le "
                       "remplacer ?")
            .arg(chemin),
        TypeMessage::Avertissement);
    return remplacer ? Ecriture::Faire : Ecriture::Refusee;
}

void viderTable(Table& t) {
    t.effacerFiltre();
    t.vider();
}

int dernierId(Table& t, const QString& index, const QString& colonne) {
    t.effacerFiltre();
    t.premier();
    t.choisirIndex(index);
    return t.dernier() ? t.entier(colonne) : 0;
}

// "PING CLUB / 01234567": the name before the first "/", the number after it, both trimmed.
std::pair<QString, QString> separerNomNumero(const QString& valeur) {
    const QString v = valeur.trimmed();
    const qsizetype barre = v.indexOf(QLatin1Char('/'));
    if (barre < 0)
        return {};
    return {v.left(barre).trimmed(), v.mid(barre + 1).trimmed()};
}

struct ErreurConversion {
    QString texte;
};

// A whole number typed in an older file; an empty text leaves the column without value.
void fixerEntierTexte(Table& t, const QString& colonne, const QString& texte, const QString& cle) {
    const QString nombre = texte.trimmed();
    if (nombre.isEmpty())
        return;
    bool ok = false;
    const int valeur = nombre.toInt(&ok);
    if (!ok)
        throw ErreurConversion{QStringLiteral("« %1 » n'est pas un nombre entier (%2)").arg(texte, cle)};
    t.fixer(colonne, valeur);
}

FichierIni lireIni(const QString& chemin) {
    FichierIni ini;
    if (!ini.ouvrir(chemin))
        throw ErreurConversion{ini.erreur()};
    return ini;
}

void convertirEquipeType(const QString& chemin, int idTable, int idEquipe) {
    const FichierIni ini = lireIni(chemin);
    const QString section = QStringLiteral("EQUIPE TYPE");
    Tdata& d = data();
    Table& equipes = *d.CDScfgEquipe;
    const QString base = ini.lireTexte(section, "ComboEquipeType");
    const QString entente = ini.lireTexte(section, "ComboEntente");
    equipes.ajouter();
    equipes.fixer("IDEQUIPE", idEquipe);
    equipes.fixer("IDTABLE", idTable);
    equipes.fixer("NUMEROCLUB", numeroClubFichier(base));
    equipes.fixer("NOMCLUB", nomClubFichier(base));
    equipes.fixer("NUMEROENTENTE", numeroClubFichier(entente));
    equipes.fixer("NOMENTENTE", nomClubFichier(entente));
    equipes.fixer("CAPITAINE", ini.lireEntier(section, "idCapitaine", -1));
    for (int i = 1; i <= 8; ++i)
        equipes.fixer(QStringLiteral("JOUEUR%1").arg(i),
                      ini.lireEntier(section, QStringLiteral("idJoueur%1").arg(i), -1));
    equipes.poster();
}

void convertirJournee(const FichierIni& ini, int idJournee, int idTable, int numero) {
    const QString s = QStringLiteral("JOURNEE_%1").arg(numero);
    Table& t = *data().CDScfgJournee;
    auto texte = [&](const char* cle) { return ini.lireTexte(s, QString::fromLatin1(cle)); };
    auto entier = [&](const char* cle) { return ini.lireEntier(s, QString::fromLatin1(cle), -1); };
    auto club = [&](const char* cle, const char* colonneNom, const char* colonneNumero) {
        const auto [nom, numero] = separerNomNumero(texte(cle));
        t.fixer(colonneNom, nom);
        t.fixer(colonneNumero, numero);
    };
    t.ajouter();
    t.fixer("IDJOURNEE", idJournee);
    t.fixer("IDTABLE", idTable);
    t.fixer("NUMEROJOURNEE", numero);
    t.fixer("LIEURENCONTRE", texte("champLieuRencontre"));
    t.fixer("LIGUERENCONTRE", texte("idxComboLigues"));
    t.fixer("DIVISIONRENCONTRE", texte("champDivisionRencontre"));
    t.fixer("POULERENCONTRE", texte("champPouleRencontre"));
    t.fixer("PHASE", QString::number(entier("idxRGphase")));
    t.fixer("COMPTAGE", entier("idxRGcomptage"));
    fixerEntierTexte(t, "POINTSRENCONTRE", texte("champPointsRencontre"), "champPointsRencontre");
    t.fixer("MANCHESGAGNANTES", entier("idxRGmanches"));
    t.fixer("TITREGENERAL", texte("champtitreGeneral"));
    t.fixer("NIVEAURENCONTRE", QString::number(entier("idxRGniveau")));
    t.fixer("GENRERENCONTRE", QString::number(entier("idxRGtypeRencontre")));
    t.fixer("COLONNECARTONS", entier("idxRGcolonneCartons"));
    t.fixer("AVECSETS", entier("idxRGpointsSets"));
    t.fixer("DATERENCONTRE", texte("champDateRencontre"));
    t.fixer("HEURERENCONTRE", texte("champHeure") + QLatin1Char('H') + texte("champMinutes"));
    club("idxComboLocal", "NOMCLUBLOCAL", "NUMEROCLUBLOCAL");
    club("idxComboLocalEntente", "NOMENTENTELOCAL", "NUMEROENTENTELOCAL");
    fixerEntierTexte(t, "NUMEROEQUIPELOCAL", texte("numeroEquipeLocale"), "numeroEquipeLocale");
    club("idxComboVisiteur", "NOMCLUBVISITEUR", "NUMEROCLUBVISITEUR");
    club("idxComboVisiteurEntente", "NOMENTENTEVISITEUR", "NUMEROENTENTEVISITEUR");
    fixerEntierTexte(t, "NUMEROEQUIPEVISITEUR", texte("numeroEquipeVisiteuse"), "numeroEquipeVisiteuse");
    t.fixer("NOMJA", texte("champNomJA"));
    t.fixer("PRENOMJA", texte("champPrenomJA"));
    t.fixer("VILLEJA", texte("champAdresseJA"));
    t.fixer("CODEPOSTALJA", texte("champVilleJA"));
    t.fixer("NUMEROLICENCEJA", texte("champNumeroLicenceJA"));
    t.fixer("NUMEROCLUBJA", texte("champNumeroClubJA"));
    t.fixer("NOMCLUBJA", texte("champClubJA"));
    t.poster();
}

void convertirJournees(const QString& chemin, int idTable, int idJournee) {
    const FichierIni ini = lireIni(chemin);
    const int n = premierNombreFichier(chemin);
    for (int i = 0; i < 7; ++i)
        convertirJournee(ini, idJournee + i + 1, idTable, n + i);
}

// The entry is named after the older file, whose name the file system may have written in any
// alphabet: it is kept as the configuration file can hold it. The characters left out.
QString ajouterEntree(int idTable, int type, const QString& chemin) {
    const Windows1252::TexteSaisi nom = Windows1252::texteSaisi(QFileInfo(chemin).completeBaseName());
    Table& t = *data().CDScfgTableGenerale;
    t.ajouter();
    t.fixer("IDTABLE", idTable);
    t.fixer("TYPEFICHIER", type);
    t.fixer("DESCRIPTIF", nom.texte);
    t.poster();
    return nom.refuse;
}

// Converts every listed older file into the tables; the paths converted. An error leaves the
// tables as they were before the conversion.
QStringList convertirFichiersAnciens() {
    InstantaneConfiguration avant;
    QStringList convertis;
    QString enCours;
    QString refuse;
    try {
        int t = dernierIdTable();
        for (const QString& chemin : std::as_const(fichiersConfigurationAnciens)) {
            enCours = chemin;
            const int e = dernierIdEquipeCfg();
            const int j = dernierIdJournee();
            const QString extension = QFileInfo(chemin).suffix().toLower();
            QString refuseEntree;
            if (extension == QLatin1String("eqt")) {
                ++t;
                convertirEquipeType(chemin, t, e + 1);
                refuseEntree = ajouterEntree(t, 2, chemin);
            } else if (extension == QLatin1String("cfg")) {
                ++t;
                convertirJournees(chemin, t, j);
                refuseEntree = ajouterEntree(t, 1, chemin);
            } else {
                continue;
            }
            if (refuse.isEmpty())
                refuse = refuseEntree;
            convertis.append(chemin);
        }
    } catch (const ErreurConversion& erreur) {
        avant.restaurer();
        throw ErreurConversion{
            QStringLiteral("L'ancien fichier de configuration\r%1\rn'a pas pu être converti : "
                           "%2\rIl est conservé.\rAbandon")
                .arg(enCours, erreur.texte)};
    }
    if (!refuse.isEmpty())
        avertir(Windows1252::messageCaractereRefuse(refuse));
    return convertis;
}

} // namespace

void creerTablesConfiguration() {
    g_fichier = FichierConnu{};
    Tdata& d = data();
    definirEntrees(*d.CDScfgTableGenerale);
    definirEquipes(*d.CDScfgEquipe);
    definirJournees(*d.CDScfgJournee);
    definirArbitres(*d.CDScfgArbitres);
    definirJA(*d.CDScfgJA);
    definirEcranSecondaire(*d.CDScfgEcranSecondaire);
    definirEntrees(*d.CDScfgTableGenerale1);
    definirEquipes(*d.CDScfgEquipe1);
    definirJournees(*d.CDScfgJournee1);
    definirArbitres(*d.CDScfgArbitres1);
    definirJA(*d.CDScfgJA1);
}

void creerTamponsConfiguration() {
    for (QByteArray& tampon : g_tampons)
        tampon.clear();
}

void libererTamponsConfiguration() {
    for (QByteArray& tampon : g_tampons)
        tampon = QByteArray();
}

QString cheminFichierConfiguration() {
    return dossierProgramme() + QStringLiteral("VORENini/VorenConfig.vcfg");
}

bool chargerConfiguration() {
    const auto tables = tablesFichier();
    const std::optional<IdentiteFichier> identite = identiteFichier(cheminConfiguration);
    auto brouillons = lireFichier(cheminConfiguration, tables);
    if (!brouillons) {
        // Only a file can hold what the user kept; a missing one is created by the opening.
        g_fichier.refuse = QFileInfo(cheminConfiguration).isFile() ? cheminConfiguration : QString();
        avertirEndommage(cheminConfiguration);
        return false;
    }
    // A block the file lacks leaves its table as it was.
    for (size_t k = 0; k < brouillons->size(); ++k)
        tables[k]->remplacerPar(std::move((*brouillons)[k]));
    retenirVersion(cheminConfiguration, identite, imageTables());
    return true;
}

bool chargerConfigurationMaintenance(const QString& chemin) {
    const auto tables = tablesMaintenance();
    auto brouillons = lireFichier(chemin, tables);
    if (!brouillons) {
        avertirEndommage(chemin);
        return false;
    }
    for (Table* t : tables)
        viderTable(*t);
    for (size_t k = 0; k < brouillons->size(); ++k)
        tables[k]->remplacerPar(std::move((*brouillons)[k]));
    return true;
}

bool enregistrerConfiguration() {
    cheminConfiguration = cheminFichierConfiguration();
    QByteArray image = imageTables();
    std::optional<QString> copie;
    if (configurationRefusee()) {
        copie = conserverFichierRefuse(cheminConfiguration);
        if (!copie)
            return false;
    } else {
        switch (ecritureConfiguration(cheminConfiguration, image)) {
        case Ecriture::Inutile:
            return true;
        case Ecriture::Refusee:
            return false;
        case Ecriture::Faire:
            break;
        }
    }
    EchecEcriture echec;
    std::optional<IdentiteFichier> ecrit;
    if (!enregistrerFichierAtomique(cheminConfiguration, image, &echec, &ecrit)) {
        avertirEchecEcriture(QStringLiteral("Le fichier de configuration"), cheminConfiguration, echec);
        // Only its folder could not be synced: the new file is in place and holds the tables, and
        // the refused one lives on only in its copy.
        if (!echec.dossierNonSynchronise) {
            // The refused file is still in place: the next try keeps it again.
            if (copie)
                QFile::remove(*copie);
            return false;
        }
    }
    // The file written, not whatever another program may have put in its place since the rename.
    retenirVersion(cheminConfiguration, ecrit, std::move(image));
    return true;
}

bool remplacerConfigurationPar(const QString& source) {
    cheminConfiguration = cheminFichierConfiguration();
    // The bytes checked are the bytes written: the key may be pulled out or written meanwhile.
    const FichierLu fichier = lireFichierBorne(source, k_tailleMaximum);
    if (fichier.etat != EtatLecture::Lu || !lireImage(fichier.octets, tablesFichier())) {
        const QString raison =
            fichier.etat == EtatLecture::Lu
                ? QStringLiteral("il est endommagé ou n'est pas un fichier de configuration")
                : raisonLecture(fichier.etat);
        avertir(QStringLiteral("Le fichier de configuration\r%1\rn'est pas copié : "
                               "%2.\rVotre fichier de "
                               "configuration n'est pas modifié.")
                    .arg(source, raison));
        return false;
    }
    std::optional<QString> copie;
    EchecEcriture echec;
    if (QFileInfo(cheminConfiguration).isFile()) {
        copie = cheminConservation(cheminConfiguration, QStringLiteral("remplacé"));
        if (!copierFichier(cheminConfiguration, *copie, true, &echec)) {
            avertir(QStringLiteral("Votre fichier de configuration\r%1\rn'a pas pu "
                                   "être conservé sous le nom\r%2\r"
                                   "(%3)\rIl n'est pas remplacé.\rAbandon")
                        .arg(cheminConfiguration, *copie, echec.raison()));
            return false;
        }
    }
    if (!enregistrerFichierAtomique(cheminConfiguration, fichier.octets, &echec)) {
        avertirEchecEcriture(QStringLiteral("Le fichier de configuration"), cheminConfiguration, echec);
        if (!echec.dossierNonSynchronise) {
            // The file is as it was: its copy is not needed.
            if (copie)
                QFile::remove(*copie);
            return false;
        }
    }
    // Memory and file agree again, and the next write finds the version it read.
    chargerConfiguration();
    QString copiee = QStringLiteral("Le fichier de configuration a été copié.");
    if (copie)
        copiee += QStringLiteral("\rLe précédent est conservé sous le nom\r%1").arg(*copie);
    informer(copiee);
    return true;
}

bool configurationRefusee() {
    return !g_fichier.refuse.isEmpty() && g_fichier.refuse == cheminFichierConfiguration() &&
           QFileInfo(g_fichier.refuse).isFile();
}

bool initialiserConfiguration() {
    cheminConfiguration = cheminFichierConfiguration();
    if (QFileInfo::exists(cheminConfiguration))
        return true;
    QStringList convertis;
    try {
        convertis = convertirFichiersAnciens();
    } catch (const ErreurConversion& erreur) {
        avertir(erreur.texte);
        return false;
    }
    if (!enregistrerConfiguration())
        return false;
    // Only now that their content is safe in the new file.
    for (const QString& chemin : std::as_const(convertis))
        QFile::remove(chemin);
    return true;
}

bool ouvrirConfiguration() {
    cheminConfiguration = cheminFichierConfiguration();
    if (QFileInfo::exists(cheminConfiguration))
        return chargerConfiguration();
    return initialiserConfiguration();
}

void viderConfiguration() {
    Tdata& d = data();
    for (Table* t :
         {d.CDScfgTableGenerale, d.CDScfgJournee, d.CDScfgEquipe, d.CDScfgJA, d.CDScfgEcranSecondaire})
        viderTable(*t);
}

int dernierIdTable() {
    return dernierId(*data().CDScfgTableGenerale, "idxIDTABLEcfg", "IDTABLE");
}

int dernierIdJournee() {
    return dernierId(*data().CDScfgJournee, "idxIDJOURNEEcfg", "IDJOURNEE");
}

int dernierIdEquipeCfg() {
    return dernierId(*data().CDScfgEquipe, "idxIDEQUIPEcfg", "IDEQUIPE");
}

int dernierIdArbitres() {
    return dernierId(*data().CDScfgArbitres, "idxIDARBITREScfg", "IDARBITRES");
}

int dernierIdJA() {
    return dernierId(*data().CDScfgJA, "idxJa", "IDJA");
}

int dernierIdJAIndexe() {
    // Index names are matched without regard to case: this redefines idxJa on the same column.
    data().CDScfgJA->definirIndex("idxJA", "IDJA");
    return dernierIdJA();
}

bool licenceJAConfiguree(const QString& licence) {
    Table& t = *data().CDScfgJA;
    t.effacerFiltre();
    for (bool ligne = t.premier(); ligne; ligne = t.suivant())
        if (t.texte("NUMEROLICENCEJA") == licence)
            return true;
    return false;
}

int premierNombreFichier(const QString& chemin) {
    const FichierLu fichier = lireFichierBorne(chemin, FichierIni::k_tailleMaximum);
    const qsizetype finDeLigne = fichier.octets.indexOf('\n');
    const QByteArray ligne = finDeLigne < 0 ? fichier.octets : fichier.octets.left(finDeLigne);
    return extraireNombre(Windows1252::decoder(ligne), 1, -1);
}

void lireEcranSecondaire() {
    typeEcranSecondaire& r = reglagesEcranSecondaire;
    r = typeEcranSecondaire{};
    Table& t = *data().CDScfgEcranSecondaire;
    t.effacerFiltre();
    t.premier();
    if (t.localiser("idFicheEcranSecondaire", 1)) {
        r.idFicheEcranSecondaire = t.entier("idFicheEcranSecondaire");
        r.hauteurLigneEquipe = t.entier("hauteurLigneEquipe");
        r.hauteurLigneScore = t.entier("hauteurLigneScore");
        r.taillePoliceEquipe = t.entier("taillePoliceEquipe");
        r.taillePoliceScore = t.entier("taillePoliceScore");
        r.nbColonnes = t.entier("nbColonnes");
        r.vainqueurEnGras = t.entier("vainqueurEnGras");
        r.gaucheF = t.entier("gaucheF");
        r.hautF = t.entier("hautF");
        r.largeurF = t.entier("largeurF");
        r.hauteurF = t.entier("hauteurF");
        r.URLimage = t.texte("urlImage");
        r.hauteurImage = t.entier("hauteurImage");
        r.description = t.texte("description");
    }
    t.effacerFiltre();
}

void ecrireEcranSecondaire() {
    const typeEcranSecondaire& r = reglagesEcranSecondaire;
    Table& t = *data().CDScfgEcranSecondaire;
    t.effacerFiltre();
    t.premier();
    if (!t.localiser("idFicheEcranSecondaire", 1))
        t.ajouter();
    t.fixer("idFicheEcranSecondaire", r.idFicheEcranSecondaire);
    t.fixer("hauteurLigneEquipe", r.hauteurLigneEquipe);
    t.fixer("hauteurLigneScore", r.hauteurLigneScore);
    t.fixer("taillePoliceEquipe", r.taillePoliceEquipe);
    t.fixer("taillePoliceScore", r.taillePoliceScore);
    t.fixer("nbColonnes", r.nbColonnes);
    t.fixer("vainqueurEnGras", r.vainqueurEnGras);
    t.fixer("gaucheF", r.gaucheF);
    t.fixer("hautF", r.hautF);
    t.fixer("largeurF", r.largeurF);
    t.fixer("hauteurF", r.hauteurF);
    t.fixer("urlImage", r.URLimage);
    t.fixer("hauteurImage", r.hauteurImage);
    t.fixer("description", r.description);
    t.poster();
    t.effacerFiltre();
}

InstantaneConfiguration::InstantaneConfiguration() {
    for (const Table* t : tablesFichier())
        m_tables.push_back(*t);
}

InstantaneConfiguration::~InstantaneConfiguration() = default;

void InstantaneConfiguration::restaurer() {
    size_t i = 0;
    for (Table* t : tablesFichier())
        *t = std::move(m_tables[i++]);
}
