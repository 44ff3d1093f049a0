#include "data/RequetesFeuille.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"

#include <QStringList>

namespace {

constexpr int nbCartons = 10;
constexpr int nbReserves = 4;

bool aGenreReserve(int idFeuille, int genre) {
    for (int i = 0; i < nbReserves; ++i)
        if (lireReserve(idFeuille * 100 + i).GENRERESERVE == genre)
            return true;
    return false;
}

const typeEquipe& equipe(int cote) {
    return equipesFeuille[cote == 0 ? 0 : 1];
}

// The signatures that lack, as the lines of one section of the report.
QStringList signataires(int idFeuille, int decalage) {
    QStringList lignes;
    if (!signatureExiste(idFeuille * 100 + decalage + 1))
        lignes << "Juge Arbitre";
    if (!signatureExiste(idFeuille * 100 + decalage + 2))
        lignes << "Capitaine A";
    if (!signatureExiste(idFeuille * 100 + decalage + 3))
        lignes << "Capitaine X";
    return lignes;
}

QStringList capitainesSousReserves(int idFeuille, int genre) {
    QStringList lignes;
    for (int i = 0; i < nbReserves; ++i) {
        if (lireReserve(idFeuille * 100 + i).GENRERESERVE != genre)
            continue;
        if (!signatureExiste(idFeuille * 100 + 10001 + i))
            lignes << "Capitaine A";
        if (!signatureExiste(idFeuille * 100 + 20001 + i))
            lignes << "Capitaine X";
    }
    return lignes;
}

QString section(const QString& titre, const QStringList& lignes) {
    if (lignes.isEmpty())
        return {};
    return titre + "\r" + lignes.join("\r") + "\r\r";
}

int nombrePartiesCourantes() {
    return formatFeuille(feuilleCourante.GENREFEUILLE).nbParties;
}

} // namespace

bool feuilleAvecCartons(int idFeuille) {
    for (int i = 0; i < nbCartons; ++i)
        if (!lireCarton(idFeuille * 100 + i).NOMPRENOM.isEmpty())
            return true;
    return false;
}

QString texteCartonJoueur(int idFeuille, int cote, int position) {
    QString texte;
    for (int i = 0; i < nbCartons; ++i) {
        const typeCarton carton = lireCarton(idFeuille * 100 + i);
        if (carton.NROEQUIPE != cote || carton.NROJOUEUR != position)
            continue;
        // The last card of the player decides, and within a card the heaviest flag.
        if (carton.JAUNE == 1)
            texte = "J";
        if (carton.JAUNEROUGE1 == 1)
            texte = "J+R1";
        if (carton.JAUNEROUGE2 == 1)
            texte = "J+R2";
        if (carton.ROUGE == 1)
            texte = "R";
    }
    return texte;
}

bool feuilleAvecReserves(int idFeuille) {
    return aGenreReserve(idFeuille, 1);
}

bool feuilleAvecReclamations(int idFeuille) {
    return aGenreReserve(idFeuille, 2);
}

int nombreReservesReclamations() {
    int nombre = 0;
    for (int i = 0; i < nbReserves; ++i) {
        const int genre = lireReserve(feuilleCourante.IDFEUILLE * 100 + i).GENRERESERVE;
        if (genre == 1 || genre == 2)
            ++nombre;
    }
    return nombre;
}

bool feuilleAvecRapport(int idFeuille) {
    return !lireVerso(idFeuille).RAPPORTJA.isEmpty();
}

int lireGenreFeuille(int idFeuille) {
    Table& feuilles = *data().CDSfeuilles;
    return chercher(feuilles, "IDFEUILLE", idFeuille) ? feuilles.entier("GENREFEUILLE") : 0;
}

int nombrePartiesFeuille(int idFeuille) {
    return idFeuille == -1 ? 0 : formatFeuille(lireGenreFeuille(idFeuille)).nbParties;
}

bool mutationRecente(const QString& dateMutation, const QString& dateRencontre) {
    const std::optional<int> jours = joursEcoules(dateMutation.trimmed(), dateRencontre.left(10));
    return jours && *jours >= 0 && *jours < 365;
}

bool signatureExiste(int idSignature) {
    return chercher(*data().CDSsignatures, "IDsignature", idSignature);
}

void supprimerSignature(int idSignature) {
    supprimerCle(*data().CDSsignatures, "IDsignature", idSignature);
}

bool rencontreEntamee() {
    return equipesFeuille[0].TOTALPOINTS > 0 || equipesFeuille[1].TOTALPOINTS > 0;
}

QString libelleEquipe(int cote, int mode) {
    const typeEquipe& e = equipe(cote);
    if (e.NOMCLUB.isEmpty())
        return {};
    const bool entente = !e.NUMEROENTENTE.isEmpty();
    QString libelle = entente ? e.NOMCLUB + " / " + e.NOMENTENTE : e.NOMCLUB;
    if (mode == 0 || mode == 2)
        libelle = (entente ? "entente : " : "association : ") + libelle;
    const QString numero = texteNumeroEquipe(e.NUMEROEQUIPE);
    if ((mode == 0 || mode == 1) && !numero.isEmpty())
        libelle += "  " + numero;
    return libelle;
}

QString texteNumeroEquipe(int numero) {
    return numero >= 1 ? QString::number(numero) : QString();
}

QString numerosClub(int cote) {
    const typeEquipe& e = equipe(cote);
    return e.NUMEROENTENTE.isEmpty() ? e.NUMEROCLUB : e.NUMEROCLUB + " / " + e.NUMEROENTENTE;
}

QString libelleNumerosClub(int cote) {
    return "N° " + numerosClub(cote);
}

int dernierePartieJouee() {
    const int idFeuille = feuilleCourante.IDFEUILLE;
    for (int g = nombrePartiesCourantes(); g >= 1; --g)
        if (lireScore(idFeuille * 100 + g - 1).PARTIEJOUEE > 0)
            return idFeuille * 100 + g - 1;
    return 0;
}

int dernierePartieSaisie() {
    const int idFeuille = feuilleCourante.IDFEUILLE;
    for (int g = nombrePartiesCourantes(); g >= 1; --g)
        if (lireScore(idFeuille * 100 + g - 1).IDSCORE > 0)
            return g;
    return 0;
}

QString signaturesManquantes() {
    const int idFeuille = feuilleCourante.IDFEUILLE;
    QString rapport = section("Signatures feuille", signataires(idFeuille, 0));
    if (feuilleAvecCartons(idFeuille))
        rapport += section("Signatures cartons", signataires(idFeuille, 30000));
    rapport += section("Signatures réserves", capitainesSousReserves(idFeuille, 1));
    rapport += section("Signatures réclamations", capitainesSousReserves(idFeuille, 2));
    return rapport.isEmpty() ? QString() : "Signature(s) manquante(s)\r\r" + rapport;
}

double facteurEchelle(double largeurImage, double hauteurImage, double largeurCadre, double hauteurCadre) {
    const double a = largeurCadre / largeurImage;
    const double b = hauteurCadre / hauteurImage;
    return a < b ? a : b;
}
