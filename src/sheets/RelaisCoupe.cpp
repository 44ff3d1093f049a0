#include "sheets/RelaisCoupe.h"

#include "data/Coupe.h"
#include "data/Enregistrements.h"
#include "data/Uchaines.h"
#include "platform/Windows1252.h"

#include <algorithm>

namespace {

const GenreRelais genresRelais[] = {{"Db mixte sénior", "DXS", 0, doubleMixteCoupe},
                                    {"N°3 masculin", "M3", 6, nullptr},
                                    {"N°3 féminin", "D3", 3, nullptr},
                                    {"Db jeune masc.", "DJM", 0, doubleGarconsCoupe},
                                    {"N°2 masculin", "M2", 5, nullptr},
                                    {"N°2 féminin", "D2", 2, nullptr},
                                    {"Db jeune fém.", "DJF", 0, doubleFillesCoupe},
                                    {"N°1 féminin", "D1", 1, nullptr},
                                    {"N°1 masculin", "M1", 4, nullptr}};

} // namespace

const GenreRelais& genreRelais(int relais) {
    return genresRelais[(relais - 1) % 9];
}

QString libelleRelais(int relais) {
    return relais == 1 ? QStringLiteral("1er relais") : QString::number(relais) + QStringLiteral("e relais");
}

QString joueursRelais(const GenreRelais& genre, int cote) {
    if (genre.position > 0)
        return nomJoueurCoupe(joueursFeuille[cote * 6 + genre.position - 1]);
    const QString texteDouble = genre.double_(cote);
    return texteDouble.isEmpty() ? QString() : texteApresDernier(QStringLiteral("|"), texteDouble);
}

QString nomJoueurCoupe(const typeJoueurEquipe& joueur) {
    return Windows1252::majuscules(joueur.NOMJOUEUR) + QLatin1Char(' ') + nomPropre(joueur.PRENOMJOUEUR);
}

void TotauxCoupe::ajouter(const int (&valeurs)[7]) {
    for (int cote = 0; cote < 2; ++cote) {
        if (valeurs[3 + cote] == 1)
            ++relaisGagnes[cote];
        score[cote] = std::max(score[cote], valeurs[5 + cote]);
    }
}

QString TotauxCoupe::pointsRencontre(int cote) const {
    if (score[0] != scoreGagnantCoupe && score[1] != scoreGagnantCoupe)
        return QString();
    const bool victoireA = score[0] == scoreGagnantCoupe;
    return (cote == 0) == victoireA ? QStringLiteral("3") : QStringLiteral("1");
}
