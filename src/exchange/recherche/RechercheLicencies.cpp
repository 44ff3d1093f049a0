#include "exchange/recherche/RechercheLicencies.h"

#include "data/BasesClubs.h"
#include "data/Enregistrements.h"
#include "data/FeuillesClasseur.h"
#include "data/Tdata.h"

namespace {

bool commencePar(const QString& nom, const QString& prefixe) {
    return nom.startsWith(prefixe, Qt::CaseInsensitive);
}

void listerTable(Table& table, const QString& club, const QString& prefixe, QList<LicencieTrouve>& trouves,
                 bool filtrerClub) {
    table.effacerFiltre();
    for (bool ligne = table.premier(); ligne; ligne = table.suivant()) {
        if (filtrerClub && table.texte("NUMEROCLUB") != club)
            continue;
        const QString nom = table.texte("NOM");
        if (commencePar(nom, prefixe))
            trouves.append({nom, table.texte("PRENOM"), table.texte("NUMEROLICENCE")});
    }
}

// One club: its registered players, else its base file, else nothing.
bool chercherClub(const QString& club, const QString& prefixe, QList<LicencieTrouve>& trouves) {
    if (clubAInscrits(club)) {
        listerTable(*data().CDSinscrits, club, prefixe, trouves, true);
        return true;
    }
    if (!clubABase(club))
        return true;
    if (!chargerBaseClub(cheminBaseClub(club)))
        return false;
    Table& joueurs = *data().CDSjoueurs;
    listerTable(joueurs, club, prefixe, trouves, false);
    joueurs.vider();
    return true;
}

struct EquipeAnalyse {
    int idFeuille = 0;
    QString lettre;
    QString nomClub;
    QString numeroClub;
    QString numeroEntente;
};

// Read first: loading a team's sheet moves through the teams table.
QList<EquipeAnalyse> equipesDuClasseur() {
    QList<EquipeAnalyse> equipes;
    Table& t = *data().CDSequipes;
    t.effacerFiltre();
    for (bool ligne = t.premier(); ligne; ligne = t.suivant())
        equipes.append({t.entier("IDEQUIPE") / 100, t.texte("LETTRE"), t.texte("NOMCLUB"),
                        t.texte("NUMEROCLUB").trimmed(), t.texte("NUMEROENTENTE").trimmed()});
    return equipes;
}

void lignesArbitres(const QString& club, QList<QStringList>& lignes) {
    Table& f = *data().CDSfeuilles;
    f.effacerFiltre();
    for (bool ligne = f.premier(); ligne; ligne = f.suivant()) {
        if (f.texte("NUMEROCLUBJA").trimmed() == club)
            lignes.append({f.texte("ONGLET"), f.texte("NOMJA"), f.texte("PRENOMJA"), f.texte("NOMCLUBJA"),
                           f.texte("NUMEROCLUBJA")});
    }
}

void ligneEquipe(const EquipeAnalyse& equipe, const QString& genre, QList<QStringList>& lignes) {
    chargerFeuille(equipe.idFeuille);
    lignes.append(
        {feuilleCourante.ONGLET, genre + equipe.lettre, QString(), equipe.nomClub, equipe.numeroClub});
}

} // namespace

QStringList clubsDeRecherche(const QString& clubs) {
    const qsizetype barre = clubs.indexOf(QLatin1Char('/'));
    if (barre < 0)
        return {clubs};
    return {clubs.left(barre).trimmed(), clubs.mid(barre + 1).trimmed()};
}

bool chercherLicencies(const QString& clubs, const QString& prefixeStocke, QList<LicencieTrouve>& trouves) {
    for (const QString& club : clubsDeRecherche(clubs)) {
        if (!chercherClub(club, prefixeStocke, trouves))
            return false;
    }
    return true;
}

QString texteAffiche(const QString& stocke) {
    return QString(stocke).replace(QLatin1String("''"), QLatin1String("'"));
}

QList<QStringList> lignesAnalyseBases() {
    const int feuilleMontree = feuilleCourante.IDFEUILLE;
    const QList<EquipeAnalyse> equipes = equipesDuClasseur();
    QList<QStringList> lignes;
    for (const QString& club : clubsDuClasseur()) {
        if (clubAInscrits(club) || clubABase(club))
            continue;
        lignesArbitres(club, lignes);
        for (const EquipeAnalyse& equipe : equipes) {
            if (equipe.numeroClub == club)
                ligneEquipe(equipe, QStringLiteral("équipe club "), lignes);
        }
        for (const EquipeAnalyse& equipe : equipes) {
            if (equipe.numeroEntente == club)
                ligneEquipe(equipe, QStringLiteral("équipe entente "), lignes);
        }
    }
    if (feuilleMontree > 0)
        chargerFeuille(feuilleMontree);
    else
        reinitialiserFeuilleCourante();
    return lignes;
}
