#include "data/OrdresParties.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/Uchaines.h"
#include "platform/Windows1252.h"

#include <QHash>
#include <QStringList>

namespace {

// Games in order, "side A/side X", separated by commas.
const QHash<int, QString>& ordresParties() {
    static const QString ordre3010 = "A/X,B/Y,C/Z,B/X,Double/Double,A/Z,C/Y,B/Z,C/X,A/Y";
    static const QString ordre6020 =
        "A/X,D/R,B/Y,E/S,C/Z,F/T,B/X,DEF/RST,A/Z,E/R,C/Y,D/T,ABC/XYZ,F/S,B/Z,E/T,"
        "C/X,F/R,A/Y,D/S";
    static const QString relais = "DXSA/DXSX,M3A/M3X,D3A/D3X,DJMA/DJMX,M2A/M2X,D2A/D2X,DJFA/DJFX,D1A/D1X";
    static const QHash<int, QString> ordres = {
        {205, "A/X,B/Y,Double/Double,A/Y,B/X"},
        {304, "A/Y,B/X,BC/YZ,A/X,C/Z"},
        {305, "A/Y,B/X,C/Z,A/X,B/Y"},
        {306, "A/Y,B/X,C/Z,A/X,C/Y,B/Z"},
        {307, "A/Y,B/X,C/Z,Double/Double,A/X,C/Y,B/Z"},
        {309, "A/X,B/Y,C/Z,B/X,A/Z,C/Y,B/Z,C/X,A/Y"},
        {405, "A/X,B/Y,Double/Double,A/Y,B/X"},
        {409, "A/W,C/Y,B/X,D/Z,A/X,C/Z,B/W,D/Y,Double/Double"},
        {3010, ordre3010},
        {3011, ordre3010},
        {4010, "A/W,C/Y,B/X,D/Z,Double 1/Double 1,A/X,C/Z,B/W,D/Y,Double 2/Double 2"},
        {4011, "A/W,C/Y,B/X,D/Z,Double 1/Double 1,Double 2/Double 2,A/X,C/Z,B/W,D/Y"},
        {4014, "A/W,B/X,C/Y,D/Z,A/X,B/W,D/Y,C/Z,Double 1/Double 1,Double 2/Double 2,A/Y,C/W,D/X,B/Z"},
        {4015, "CD/YZ,A/W,B/X,C/Y,D/Z,AB/WX,A/X,B/W,D/Y,C/Z,A/Y,C/W,D/X,B/Z"},
        {4017, "A/W,B/X,C/Y,D/Z,A/X,B/W,D/Y,C/Z,D/W,C/X,A/Z,B/Y,C/W,D/X,A/Y,B/Z,Double 1/Double 1"},
        {4018, "A/W,B/X,C/Y,D/Z,A/X,B/W,D/Y,C/Z,Double 1/Double 1,Double 2/Double 2,D/W,C/X,A/Z,B/Y,C/W,"
               "D/X,A/Y,B/Z"},
        {6020, ordre6020},
        {6021, ordre6020},
        {k_genrePro, "A/Y,B/X,C/Z,A/X,C/Y,B/Z"},
        // Relays 10 to 17 repeat relays 1 to 8.
        {k_genreCoupe, relais + ",M1A/M1X," + relais},
    };
    return ordres;
}

// Side X's letters at positions 1 to 6 (side A is A to F but for 6500 and 7000).
QStringList lettresCoteX(int code) {
    switch (code) {
    case 205:
        return {"X", "Y"};
    case 304:
    case 305:
    case 306:
    case 307:
    case 309:
    case 3010:
        return {"X", "Y", "Z"};
    case 3011:
        return {"X", "Y", "Z", "R", "S"};
    case 405:
        return {"X", "Y", "W", "Z"};
    case 409:
    case 4010:
    case 4011:
    case 4014:
    case 4015:
    case 4017:
    case 4018:
        return {"W", "X", "Y", "Z"};
    case 6020:
    case 6021:
        return {"X", "Y", "Z", "R", "S", "T"};
    case k_genrePro:
        return {"X", "Y", "Z", "Rpt"};
    case k_genreCoupe:
        return {"D1X", "D2X", "D3X", "M1X", "M2X", "M3X"};
    default:
        return {};
    }
}

QStringList lettresCoteA(int code) {
    if (code == k_genrePro)
        return {"A", "B", "C", "Rpt"};
    if (code == k_genreCoupe)
        return {"D1A", "D2A", "D3A", "M1A", "M2A", "M3A"};
    return {"A", "B", "C", "D", "E", "F"};
}

int idJoueur(int idFeuille, int cote, int position) {
    return idFeuille * 100 + (cote == 0 ? 0 : 10) + position - 1;
}

// The double letters of a side: the current sheet's team in memory, any other sheet's team row.
QString lettresDoubleEquipe(int idFeuille, int code, int cote, int n) {
    const QString fixe = lettresDoubleFixe(code, cote, n);
    if (!fixe.isEmpty())
        return fixe;
    const typeEquipe equipe = idFeuille == feuilleCourante.IDFEUILLE ? equipesFeuille[cote == 0 ? 0 : 1]
                                                                     : lireEquipe(idFeuille * 100 + cote);
    return n == 1 ? equipe.DOUBLE1 : equipe.DOUBLE2;
}

int positionLettre(const QString& lettre, int cote, int code) {
    int trouvee = 0;
    const int nbJoueurs = formatFeuille(code).nbJoueurs;
    for (int p = 1; p <= nbJoueurs; ++p)
        if (lettreJoueur(cote, p, code) == lettre)
            trouvee = p; // the highest position wins
    return trouvee;
}

bool estDouble(const typeJoueursParties& joueurs) {
    return joueurs.joueur1.IDJOUEUREQUIPE != 0 && joueurs.joueur2.IDJOUEUREQUIPE != 0;
}

QString partieDouble(const typeJoueurEquipe& joueur) {
    return Windows1252::majuscules(joueur.NOMJOUEUR) + "  " + initiales(joueur.PRENOMJOUEUR);
}

QString texteDoubleFiche(const typeJoueursParties& joueurs) {
    return partieDouble(joueurs.joueur1) + " / " + partieDouble(joueurs.joueur2);
}

QString videSiParenthesesSeules(const QString& texte) {
    return texte.trimmed() == "()" ? QString() : texte;
}

} // namespace

QString lettresJoueursPartie(int cote, int partie, int code) {
    const auto ordre = ordresParties().constFind(code);
    if (ordre == ordresParties().constEnd() || partie < 1)
        return {};
    const QStringList parties = ordre->split(',');
    if (partie > parties.size())
        return {};
    return parties[partie - 1].section('/', cote == 0 ? 0 : 1, cote == 0 ? 0 : 1);
}

void remplirLettresParties(int code) {
    if (!ordresParties().contains(code))
        return;
    const int nbParties = formatFeuille(code).nbParties;
    for (int g = 1; g <= nbParties && g <= int(lettresParties.size()); ++g)
        lettresParties[g - 1] = {lettresJoueursPartie(0, g, code), lettresJoueursPartie(1, g, code)};
}

QString lettreJoueur(int cote, int position, int code) {
    const QStringList lettres = cote == 0 ? lettresCoteA(code) : lettresCoteX(code);
    if (position < 1 || position > lettres.size())
        return {};
    return lettres[position - 1];
}

typeJoueursParties joueursPartie(int idFeuille, int cote, int partie, int code) {
    const typeFormatFeuille format = formatFeuille(code);
    QString lettres;
    if (partie == format.partieDouble1)
        lettres = lettresDoubleEquipe(idFeuille, code, cote, 1);
    else if (partie == format.partieDouble2)
        lettres = lettresDoubleEquipe(idFeuille, code, cote, 2);
    else
        lettres = lettresJoueursPartie(cote, partie, code);

    typeJoueursParties joueurs;
    if (lettres.size() != 1 && lettres.size() != 2)
        return joueurs;
    auto lire = [&](const QString& lettre) {
        const int position = positionLettre(lettre, cote, code);
        return position > 0 ? lireJoueurEquipe(idJoueur(idFeuille, cote, position)) : typeJoueurEquipe{};
    };
    joueurs.joueur1 = lire(lettres.left(1));
    if (lettres.size() == 2)
        joueurs.joueur2 = lire(lettres.mid(1, 1));
    return joueurs;
}

QString nomCompletJoueur(const typeJoueurEquipe& joueur) {
    return Windows1252::majuscules(joueur.NOMJOUEUR) + "  " + nomPropre(joueur.PRENOMJOUEUR);
}

QString nomPrenomJoueur(const typeJoueurEquipe& joueur) {
    return Windows1252::majuscules(joueur.NOMJOUEUR) + " " + nomPropre(joueur.PRENOMJOUEUR);
}

QString nomJoueurLettre(int idFeuille, int code, const QString& lettre) {
    typeJoueurEquipe joueur;
    const int nbJoueurs = formatFeuille(code).nbJoueurs;
    for (int p = 1; p <= nbJoueurs; ++p)
        for (int cote = 0; cote <= 1; ++cote)
            if (lettreJoueur(cote, p, code) == lettre)
                joueur = lireJoueurEquipe(idJoueur(idFeuille, cote, p));
    return nomCompletJoueur(joueur);
}

QString texteJoueursPartie(int idFeuille, int code, int partie, int cote) {
    const typeJoueursParties joueurs = joueursPartie(idFeuille, cote, partie, code);
    if (!estDouble(joueurs))
        return nomCompletJoueur(joueurs.joueur1);
    QStringList parties;
    for (const typeJoueurEquipe& joueur : {joueurs.joueur1, joueurs.joueur2}) {
        const QString partie = partieDouble(joueur).trimmed();
        if (partie.toLower() != "absent")
            parties << partie;
    }
    return parties.size() == 2 ? parties.join(" / ") : QString();
}

QString texteJoueursPartieFiche(int idFeuille, int code, int partie, int cote) {
    const typeJoueursParties joueurs = joueursPartie(idFeuille, cote, partie, code);
    if (estDouble(joueurs))
        return videSiParenthesesSeules(texteDoubleFiche(joueurs));
    const typeJoueurEquipe& joueur = joueurs.joueur1;
    return videSiParenthesesSeules(nomCompletJoueur(joueur) + " (" + joueur.POINTSCLASSEMENTSJOUEUR + ")");
}

QString texteJoueursPartieClassement(int idFeuille, int code, int partie, int cote) {
    const typeJoueursParties joueurs = joueursPartie(idFeuille, cote, partie, code);
    if (estDouble(joueurs))
        return videSiParenthesesSeules(texteDoubleFiche(joueurs));
    const typeJoueurEquipe& joueur = joueurs.joueur1;
    QString texte = nomCompletJoueur(joueur) + " (" + joueur.POINTSMENSUELS + ")";
    if (joueur.ECHELON == "N")
        texte += " N" + joueur.PLACE;
    return videSiParenthesesSeules(texte);
}

int pointsJoueurPartie(int idFeuille, int code, int partie, int cote) {
    const typeJoueursParties joueurs = joueursPartie(idFeuille, cote, partie, code);
    if (estDouble(joueurs))
        return 0;
    return extraireNombre(joueurs.joueur1.POINTSCLASSEMENTSJOUEUR, 1, 0);
}

double pointsMensuelsJoueurPartie(int idFeuille, int code, int partie, int cote) {
    const typeJoueursParties joueurs = joueursPartie(idFeuille, cote, partie, code);
    if (estDouble(joueurs))
        return 0;
    bool ok = false;
    const double mensuels = joueurs.joueur1.POINTSMENSUELS.trimmed().toDouble(&ok);
    // A text that is no number falls back to the ranking points, as an empty one does.
    return ok ? mensuels : extraireNombre(joueurs.joueur1.POINTSCLASSEMENTSJOUEUR, 1, 0);
}
