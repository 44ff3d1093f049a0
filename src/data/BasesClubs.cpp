#include "data/BasesClubs.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/LignesParCle.h"
#include "data/TScruteDossier.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/Programme.h"
#include "platform/Windows1252.h"

#include <QFileInfo>

#include <algorithm>

std::vector<typeBase> basesClubs;
QString clubsRecherche;
QString licenceChoisie;
int indexBaseChoisie = -1;

namespace {

// A club's base holds a few hundred players; far beyond is no such file.
constexpr qint64 k_tailleBaseMaximum = 64 * 1024 * 1024;

// The columns without which a table is no licence base: those the club list and the import read.
const QStringList colonnesBase = {"IDLICENCIE", "NOM", "NUMEROLICENCE", "NUMEROCLUB", "NOMCLUB", "MAJ"};

bool estBaseDeLicencies(const Table& table) {
    return std::all_of(colonnesBase.begin(), colonnesBase.end(),
                       [&](const QString& colonne) { return table.aColonne(colonne); });
}

// One "D" entry per base file found by the scan.
void ajouterBaseFichier(const QString& chemin) {
    if (!chargerBaseClub(chemin))
        return;
    Table& joueurs = *data().CDSjoueurs;
    joueurs.effacerFiltre();
    joueurs.premier();
    typeBase base;
    base.FICHIER = chemin;
    base.NUMEROCLUB = joueurs.texte("NUMEROCLUB");
    base.NOMCLUB = joueurs.texte("NOMCLUB");
    base.MAJ = joueurs.texte("MAJ");
    base.NOMBRELICENCIES = joueurs.nombreLignes();
    base.ORIGINE = "D";
    basesClubs.push_back(base);
    joueurs.vider();
}

// The club numbers of the registered players, upper-cased, trimmed, each once, in order.
QStringList numerosClubsInscrits() {
    Table& inscrits = *data().CDSinscrits;
    inscrits.effacerFiltre();
    QStringList numeros;
    for (bool ligne = inscrits.premier(); ligne; ligne = inscrits.suivant()) {
        const QString numero = inscrits.texte("NUMEROCLUB").toUpper().trimmed();
        if (!numero.isEmpty())
            numeros << numero;
    }
    numeros.sort(Qt::CaseInsensitive);
    numeros.removeDuplicates();
    return numeros;
}

// A "C" entry for the registered players of a club; left empty when no row holds the number as
// written (the drop pass then removes it).
typeBase baseInscrits(const QString& numero) {
    typeBase base;
    Table& inscrits = *data().CDSinscrits;
    if (!chercher(inscrits, "NUMEROCLUB", numero))
        return base;
    base.NOMCLUB = inscrits.texte("NOMCLUB");
    base.NUMEROCLUB = inscrits.texte("NUMEROCLUB");
    base.MAJ = inscrits.texte("MAJ");
    base.NOMBRELICENCIES = nombreInscritsClub(numero);
    base.FICHIER = cheminFichierBaseClub(base.NOMCLUB);
    base.ORIGINE = "C";
    return base;
}

// An update date needs its six numbers: day, month, year, hours, minutes, seconds.
bool majComplete(const QString& maj) {
    for (int k = 1; k <= 6; ++k)
        if (extraireNombre(maj, k, -1) == -1)
            return false;
    return true;
}

const typeBase* premiereBase(const std::function<bool(const typeBase&)>& critere) {
    const auto base = std::find_if(basesClubs.begin(), basesClubs.end(), critere);
    return base == basesClubs.end() ? nullptr : &*base;
}

QString nomFichier(const QString& chemin) {
    return QFileInfo(chemin).fileName();
}

int semestre(const QString& date) {
    return date.mid(3, 2).toInt() <= 6 ? 1 : 2;
}

int annee(const QString& date) {
    return date.mid(6, 4).toInt();
}

void copierJoueurBase(Table& base, LignesParCle& parId, LignesParCle& mensuelsParLicence) {
    Table& inscrits = parId.table();
    parId.ouvrir(base.entier("IDLICENCIE"));
    // Columns go by name; an empty value keeps the registered player's.
    for (const Colonne& colonne : inscrits.colonnes()) {
        if (colonne.nom.compare("IDLICENCIE", Qt::CaseInsensitive) == 0 || !base.aColonne(colonne.nom))
            continue;
        const QString valeur = base.texte(colonne.nom);
        if (!valeur.isEmpty())
            inscrits.fixer(colonne.nom, valeur);
    }
    inscrits.poster();
    if (!base.aColonne("MENSUELS"))
        return;
    bool nombre = false;
    const float mensuels = base.texte("MENSUELS").trimmed().toFloat(&nombre);
    if (nombre)
        ecrirePointsMensuels(mensuelsParLicence, base.texte("NUMEROLICENCE"), mensuels);
}

} // namespace

QString dossierBasesClubs() {
    return dossierProgramme() + "VORENbasesClubs";
}

QString nomBaseClub(const QString& nomClub) {
    // The club name comes from the server: besides the punctuation, whatever is no letter or digit
    // of Windows-1252 goes, so no name can leave the folder or hold a control character.
    QString nom;
    for (const QChar c : sansPonctuation(nomClub)) {
        if (c.isLetterOrNumber() && Windows1252::representable(QString(c)))
            nom += c;
    }
    return nom;
}

QString cheminFichierBaseClub(const QString& nomClub) {
    return dossierBasesClubs() + "/baseClub_" + nomBaseClub(nomClub) + ".cds";
}

bool chargerBaseClub(const QString& chemin) {
    Table& joueurs = *data().CDSjoueurs;
    if (joueurs.chargerFichier(chemin, k_tailleBaseMaximum) && estBaseDeLicencies(joueurs))
        return true;
    joueurs.vider();
    avertir(chemin + " n'est pas une base de licenciés.\rAbandon\r");
    return false;
}

void listeBasesClubs() {
    basesClubs.clear();
    TScruteDossier scrute;
    scrute.Dossier = dossierBasesClubs();
    scrute.Filtre = "baseClub_*.cds";
    scrute.SousDossier = false;
    scrute.MaxPenetration = 0;
    QObject::connect(&scrute, &TScruteDossier::OnFichier, &ajouterBaseFichier);
    scrute.Execute();

    for (const QString& numero : numerosClubsInscrits())
        basesClubs.push_back(baseInscrits(numero));
    trierBasesClubs(basesClubs, int(basesClubs.size()) - 1);
    std::erase_if(basesClubs, [](const typeBase& base) { return !majComplete(base.MAJ); });
}

void trierBasesClubs(std::vector<typeBase>& bases, int dernierIndex) {
    const int fin = qBound(0, dernierIndex + 1, int(bases.size()));
    // Byte order of the Windows-1252 names, equal names keeping their order ("D" before "C").
    std::stable_sort(bases.begin(), bases.begin() + fin, [](const typeBase& a, const typeBase& b) {
        return Windows1252::encoder(a.NOMCLUB) < Windows1252::encoder(b.NOMCLUB);
    });
}

int nombreInscritsClub(const QString& numeroClub) {
    Table& inscrits = *data().CDSinscrits;
    inscrits.effacerFiltre();
    int nombre = 0;
    for (bool ligne = inscrits.premier(); ligne; ligne = inscrits.suivant())
        if (inscrits.texte("NUMEROCLUB") == numeroClub)
            ++nombre;
    inscrits.premier();
    return nombre;
}

bool clubAInscrits(const QString& numeroClub) {
    return premiereBase([&](const typeBase& b) { return b.ORIGINE == "C" && b.NUMEROCLUB == numeroClub; });
}

bool clubABase(const QString& numeroClub) {
    return premiereBase([&](const typeBase& b) { return b.ORIGINE == "D" && b.NUMEROCLUB == numeroClub; });
}

bool clubConnu(const QString& numeroClub) {
    return premiereBase([&](const typeBase& b) { return b.NUMEROCLUB == numeroClub; });
}

QString nomClubNumero(const QString& numeroClub) {
    const typeBase* base =
        premiereBase([&](const typeBase& b) { return b.NUMEROCLUB == numeroClub && !b.NOMCLUB.isEmpty(); });
    return base ? base->NOMCLUB : QString();
}

QString cheminBaseClub(const QString& numeroClub) {
    const typeBase* base =
        premiereBase([&](const typeBase& b) { return b.NUMEROCLUB == numeroClub && !b.FICHIER.isEmpty(); });
    return base ? base->FICHIER : QString();
}

QString dateMajInscrits(const QString& numeroClub) {
    const typeBase* base = premiereBase([&](const typeBase& b) {
        return b.ORIGINE == "C" && b.NUMEROCLUB == numeroClub && !b.MAJ.isEmpty();
    });
    return base ? base->MAJ : QString();
}

QString nomClubFichier(const QString& fichier) {
    const typeBase* base = premiereBase(
        [&](const typeBase& b) { return nomFichier(b.FICHIER) == fichier && !b.NOMCLUB.isEmpty(); });
    return base ? base->NOMCLUB : QString();
}

QString numeroClubFichier(const QString& fichier) {
    const typeBase* base = premiereBase(
        [&](const typeBase& b) { return nomFichier(b.FICHIER) == fichier && !b.NUMEROCLUB.isEmpty(); });
    return base ? base->NUMEROCLUB : QString();
}

bool estDuSemestreCourant(const QString& date) {
    const QString aujourdhui = maintenant().date().toString("dd/MM/yyyy");
    return memeSemestre(date, aujourdhui);
}

bool memeSemestre(const QString& date1, const QString& date2) {
    return annee(date1) == annee(date2) && semestre(date1) == semestre(date2);
}

bool importerBaseClub(const QString& chemin) {
    if (chemin.trimmed().isEmpty())
        return false;
    if (!chargerBaseClub(chemin))
        return false;
    Table& base = *data().CDSjoueurs;
    base.effacerFiltre();
    if (base.nombreLignes() == 0)
        return false;
    {
        LignesParCle parId(*data().CDSinscrits, "IDLICENCIE");
        LignesParCle mensuelsParLicence(*data().CDSpointsMensuels, "NUMEROLICENCEJOUEUR");
        for (bool ligne = base.premier(); ligne; ligne = base.suivant())
            copierJoueurBase(base, parId, mensuelsParLicence);
    }
    base.vider();
    listeBasesClubs();
    return true;
}

void importerBaseSiAbsente(const QString& numeroClub, const QString& nomClub) {
    if (clubAInscrits(numeroClub))
        return;
    if (importerBaseClub(cheminBaseClub(numeroClub)))
        enregistrerClasseur();
    else
        avertir(QStringLiteral("La base du club ") + nomClub +
                QStringLiteral(" n' a pas pu être chargée dans le classeur") + QLatin1Char('\r') +
                QStringLiteral("Chargez la depuis le serveur de la ZOLK"));
}
