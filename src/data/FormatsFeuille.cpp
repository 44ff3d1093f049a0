#include "data/FormatsFeuille.h"

#include <QStringView>

#include <algorithm>

QStringList listeGenresFeuille;
int dernierGenreNational = 0;

namespace {

struct GenreFeuille {
    int code;
    QStringView libelle;
};

// The new-sheet menu in its order: the national formats up to the second separator, then the local ones.
constexpr GenreFeuille k_genres[] = {
    {6020, u"6 joueurs répartis en deux groupes de trois (20 parties) tables non affectées à un groupe"},
    {6021, u"6 joueurs répartis en deux groupes de trois (20 parties) tables affectées à  chaque groupe"},
    {4018, u"4 joueurs en un groupe unique (18 parties)"},
    {4014, u"4 joueurs en un groupe unique (14 parties)"},
    {409,
     u"4 joueurs répartis en deux groupes de deux (9 parties) AW - CY - BX -DZ - AX - CZ - BW - DY- double"},
    {3010, u"3 joueurs en un groupe unique (10 parties) AX - BY - CZ - BX - double - AZ - CY - BZ - CX - AY"},
    {309, u"3 joueurs en un groupe unique (9 parties) AX - BY - CZ - BX - AZ - CY - BZ - CX - AY"},
    {307, u"3 joueurs  en un groupe unique (7 parties)  AY - BX - CZ - double - AX - CY - BZ"},
    {306, u"3 joueurs  en un groupe unique (6 parties) AY - BX - CZ - AX - CY - BZ"},
    {305, u"3 joueurs  en un groupe unique (5 parties) AY - BX - CZ - AX - BY"},
    {205, u"2 joueurs  en un groupe unique (5 parties) AX - BY - double - AY - BX"},
    {405, u"2(+2) joueurs en un groupe unique (5 parties) les joueurs du double peuvent ne pas être ceux des "
          u"simples"},
    {-1, u"-"},
    {k_genrePro, u"Feuille de rencontre Pro A - Pro B"},
    {k_genreCoupe, u"Coupe de France des clubs"},
    {-1, u"-"},
    {4015, u"4 joueurs en un groupe unique (14 parties - Doubles décalés)"},
    {4010, u"D33 - 4 joueurs répartis en deux groupes de deux (10 parties) AW - CY - BX -DZ - double - AX - "
           u"CZ - BW - DY- double"},
    {304, u"D44 - 3 joueurs en un groupe unique (5 parties) AY - BX - double BC/YZ - AX - CZ"},
    {4017, u"D49 - 4 joueurs - 16 simples et un double final - Coupe de l'Anjou"},
    {3011, u"D72 - 3 (+2) joueurs - (10 parties) AX - BY - CZ - BX - double - AZ - CY - BZ - CX - AY "
           u"Championnat Jeunes"},
    {4011, u"L06 - 4 joueurs répartis en deux groupes de deux (10 parties) AW - CY - BX -DZ - double - "
           u"double - AX - CZ - BW - DY"},
};
constexpr int k_dernierGenreNational = 15;

struct Format {
    int code, hautEntete, hautEquipes, hautParties, hautSignatures, pasParties, pasLignes, partieDouble1,
        partieDouble2, nbJoueurs, nbParties;
};

// The standard layouts; 6500 draws its own pages from the same values and has no double (its 0, 0).
constexpr Format k_formats[] = {
    {205, 16, 50, 88, 180, 10, 5, 3, -1, 2, 5},       {304, 16, 50, 88, 180, 9, 5, 3, -1, 3, 5},
    {305, 16, 50, 88, 180, 9, 5, -1, -1, 3, 5},       {306, 16, 50, 88, 180, 8, 5, -1, -1, 3, 6},
    {307, 16, 50, 88, 180, 7, 5, 4, -1, 3, 7},        {309, 16, 50, 88, 180, 7, 5, -1, -1, 3, 9},
    {405, 16, 40, 88, 180, 10, 5, 3, -1, 4, 5},       {409, 16, 43, 78, 180, 8, 4, 9, -1, 4, 9},
    {3010, 16, 50, 88, 180, 6, 5, 5, -1, 3, 10},      {3011, 16, 45, 88, 180, 6, 5, 5, -1, 5, 10},
    {4010, 16, 50, 88, 180, 6, 5, 5, 10, 4, 10},      {4011, 16, 50, 88, 180, 6, 5, 5, 6, 4, 10},
    {4014, 16, 38, 68, 180, 6, 4, 9, 10, 4, 14},      {4015, 16, 38, 68, 180, 5, 4, 1, 6, 4, 14},
    {4017, 16, 38, 68, 180, 5, 4, 17, -1, 4, 17},     {4018, 16, 38, 68, 180, 5, 4, 9, 10, 4, 18},
    {6020, 18, 36, 70, 187, 5, 4, 13, 8, 6, 20},      {6021, 18, 36, 70, 187, 5, 4, 13, 8, 6, 20},
    {k_genrePro, 20, 50, 100, 160, 5, 5, 0, 0, 4, 6},
};

// The cup relay draws a fixed page of its own: only the score entry reads its values.
typeFormatFeuille formatCoupe() {
    typeFormatFeuille format;
    format.pasParties = 5;
    format.pasLignes = 5;
    format.hautSaisie = 80;
    format.pasSaisie = 5;
    format.nbJoueurs = 6;
    format.nbParties = 17;
    return format;
}

typeFormatFeuille formatStandard(const Format& ligne) {
    typeFormatFeuille format;
    format.hautEntete = ligne.hautEntete;
    format.hautEquipes = ligne.hautEquipes;
    format.hautParties = ligne.hautParties;
    format.hautSignatures = ligne.hautSignatures;
    format.largeurCadre = 132;
    format.largeurParties = 274;
    format.decalageResultats = 170;
    format.margeGauche = 10;
    format.gaucheColonneDroite = 152;
    format.pasParties = ligne.pasParties;
    format.pasLignes = ligne.pasLignes;
    format.hautSaisie = ligne.hautParties;
    format.pasSaisie = ligne.pasParties;
    format.partieDouble1 = ligne.partieDouble1;
    format.partieDouble2 = ligne.partieDouble2;
    format.nbJoueurs = ligne.nbJoueurs;
    format.nbParties = ligne.nbParties;
    return format;
}

} // namespace

void remplirGenresFeuille() {
    dernierGenreNational = k_dernierGenreNational;
    listeGenresFeuille.clear();
    for (const GenreFeuille& genre : k_genres)
        listeGenresFeuille.append(genre.libelle.toString());
}

int codeGenreFeuille(int index) {
    if (index < 0 || index >= int(std::size(k_genres)))
        return -1;
    return k_genres[index].code;
}

QString libelleGenreFeuille(int code) {
    const auto dernier = std::find_if(std::rbegin(k_genres), std::rend(k_genres),
                                      [code](const GenreFeuille& genre) { return genre.code == code; });
    return (dernier == std::rend(k_genres) ? k_genres[0] : *dernier).libelle.toString();
}

typeFormatFeuille formatFeuille(int code) {
    if (code == k_genreCoupe)
        return formatCoupe();
    const auto ligne = std::find_if(std::begin(k_formats), std::end(k_formats),
                                    [code](const Format& f) { return f.code == code; });
    return ligne == std::end(k_formats) ? typeFormatFeuille() : formatStandard(*ligne);
}

int nombreDoubles(int code) {
    const typeFormatFeuille format = formatFeuille(code);
    return (format.partieDouble1 > 0 ? 1 : 0) + (format.partieDouble2 > 0 ? 1 : 0);
}

int partieDouble(int code, int n) {
    const typeFormatFeuille format = formatFeuille(code);
    return n == 1 ? format.partieDouble1 : format.partieDouble2;
}

int joueursParEquipe(int code) {
    return formatFeuille(code).nbJoueurs;
}
