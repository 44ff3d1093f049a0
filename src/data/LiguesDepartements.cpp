#include "data/LiguesDepartements.h"

#include <QStringView>

QStringList listeLigues;
QStringList listeDepartements;

namespace {

struct Ligue {
    QStringView nom;
    QStringView code;
};

// In the order of the list; the codes are the federation's, not in that order.
constexpr Ligue k_ligues[] = {
    {u"ALSACE", u"02"},
    {u"AQUITAINE", u"03"},
    {u"AUVERGNE", u"05"},
    {u"BASSE NORMANDIE", u"17"},
    {u"BOURGOGNE", u"06"},
    {u"BRETAGNE", u"07"},
    {u"CENTRE", u"23"},
    {u"CHAMPAGNE - ARDENNE", u"08"},
    {u"CORSE DE TENNIS DE TABLE", u"24"},
    {u"FRANCHE COMTE", u"11"},
    {u"GUADELOUPE.L", u"33"},
    {u"GUYANE.L", u"30"},
    {u"HAUTE NORMANDIE", u"18"},
    {u"ILE DE FRANCE", u"12"},
    {u"LANGUEDOC ROUSSILLON", u"13"},
    {u"LIMOUSIN", u"14"},
    {u"LORRAINE", u"15"},
    {u"MARTINIQUE", u"34"},
    {u"MAYOTTE.L", u"36"},
    {u"MIDI-PYRENEES", u"22"},
    {u"NORD/PAS-DE-CALAIS", u"10"},
    {u"NOUVELLE CALEDONIE", u"32"},
    {u"PACA", u"09"},
    {u"PAYS DE LA LOIRE", u"04"},
    {u"PICARDIE", u"19"},
    {u"POITOU CHARENTES", u"20"},
    {u"PROVENCE", u"21"},
    {u"REUNION.L", u"31"},
    {u"RHONE ALPES", u"01"},
    {u"TAHITI.L", u"37"},
    {u"WALLIS ET FUTUNA L", u"38"},
};

constexpr QStringView k_departements[] = {
    u"D01/AIN",
    u"D02/AISNE",
    u"D03/ALLIER",
    u"D04/ALPES HTE PROVENCE",
    u"D05/HAUTES ALPES",
    u"D06/ALPES MARITIMES",
    u"D08/ARDENNES",
    u"D09/ARIEGE",
    u"D10/AUBE",
    u"D11/AUDE",
    u"D12/AVEYRON",
    u"D13/BOUCHES DU RHONE",
    u"D14/CALVADOS",
    u"D15/CANTAL",
    u"D16/CHARENTE",
    u"D17/CHARENTE MARITIME",
    u"D18/CHER",
    u"D19/CORREZE",
    u"D21/COTE D'OR",
    u"D22/CÔTES D ARMOR",
    u"D23/CREUSE",
    u"D24/DORDOGNE",
    u"D25/DOUBS",
    u"D26/DROME/ARDECHE",
    u"D27/EURE",
    u"D28/EURE ET LOIR",
    u"D29/FINISTERE",
    u"D30/GARD",
    u"D31/HAUTE GARONNE",
    u"D32/GERS",
    u"D33/GIRONDE",
    u"D34/HERAULT",
    u"D35/ILLE ET VILAINE",
    u"D36/INDRE",
    u"D37/INDRE ET LOIRE",
    u"D38/ISERE",
    u"D39/JURA",
    u"D40/LANDES",
    u"D41/LOIR ET CHER",
    u"D42/LOIRE",
    u"D43/HAUTE LOIRE",
    u"D44/LOIRE ATLANTIQUE",
    u"D45/LOIRET",
    u"D46/LOT",
    u"D47/LOT ET GARONNE",
    u"D48/LOZERE",
    u"D49/MAINE ET LOIRE",
    u"D50/MANCHE",
    u"D51/MARNE",
    u"D52/HAUTE-MARNE",
    u"D53/MAYENNE",
    u"D54/MEURTHE ET MOSELLE",
    u"D55/MEUSE",
    u"D56/MORBIHAN",
    u"D57/MOSELLE",
    u"D58/NIEVRE",
    u"D59/NORD",
    u"D60/OISE",
    u"D61/ORNE",
    u"D62/PAS DE CALAIS",
    u"D63/PUY DE DOME",
    u"D64/PYRENEES ATLANTIQUES",
    u"D65/HAUTES PYRENEES",
    u"D66/PYRENEES ORIENTALES",
    u"D67/BAS RHIN",
    u"D68/HAUT RHIN",
    u"D69/RHONE-LYON TT",
    u"D70/HAUTE SAONE",
    u"D71/SAONE ET LOIRE",
    u"D72/SARTHE",
    u"D73/SAVOIE",
    u"D74/HAUTE SAVOIE",
    u"D75/PARIS",
    u"D76/SEINE MARITIME",
    u"D77/SEINE ET MARNE",
    u"D78/YVELINES",
    u"D79/DEUX SEVRES",
    u"D80/SOMME",
    u"D81/TARN",
    u"D82/TARN ET GARONNE",
    u"D83/VAR",
    u"D84/VAUCLUSE",
    u"D85/VENDEE",
    u"D86/VIENNE",
    u"D87/HAUTE VIENNE",
    u"D88/VOSGES",
    u"D89/YONNE",
    u"D9A/GUADELOUPE",
    u"D9B/COMITE MARTINIQUE",
    u"D9C/GUYANE",
    u"D9D/REUNION",
    u"D9E/COMITE PROVINCIAL NORD",
    u"D9F/COMITE PROVINCIAL SUD",
    u"D9G/MAYOTTE",
    u"D9H/TAHITI",
    u"D9W/WALLIS ET FUTUNA",
    u"D90/BELFORT",
    u"D91/ESSONNE",
    u"D92/HAUTS DE SEINE",
    u"D93/SEINE-SAINT-DENIS",
    u"D94/VAL DE MARNE",
    u"D95/VAL D OISE",
    u"D98/HAUTE CORSE",
    u"D99/CORSE DU SUD",
};

} // namespace

void remplirLigues() {
    listeLigues.clear();
    for (const Ligue& ligue : k_ligues)
        listeLigues.append(ligue.nom.toString());
}

void remplirDepartements() {
    listeDepartements.clear();
    for (QStringView departement : k_departements)
        listeDepartements.append(departement.toString());
}

// The codes go with the positions of listeLigues, which holds the names of k_ligues in order once
// filled: both answers stay empty until it is.
QString codeLigue(const QString& nomLigue) {
    const qsizetype position = listeLigues.indexOf(nomLigue);
    if (position < 0 || position >= qsizetype(std::size(k_ligues)))
        return QStringLiteral("00");
    return k_ligues[position].code.toString();
}

QString ligueDeCode(const QString& code) {
    for (qsizetype i = 0; i < qsizetype(std::size(k_ligues)); ++i) {
        if (k_ligues[i].code == code)
            return listeLigues.value(i);
    }
    return QString();
}
