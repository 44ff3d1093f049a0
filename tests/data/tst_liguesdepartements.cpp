#include "data/LiguesDepartements.h"

#include <QTest>

class TestLiguesDepartements : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        listeLigues.clear();
        listeDepartements.clear();
    }

    void ligues() {
        const QList<QPair<QString, QString>> attendues = {
            {"ALSACE", "02"},
            {"AQUITAINE", "03"},
            {"AUVERGNE", "05"},
            {"BASSE NORMANDIE", "17"},
            {"BOURGOGNE", "06"},
            {"BRETAGNE", "07"},
            {"CENTRE", "23"},
            {"CHAMPAGNE - ARDENNE", "08"},
            {"CORSE DE TENNIS DE TABLE", "24"},
            {"FRANCHE COMTE", "11"},
            {"GUADELOUPE.L", "33"},
            {"GUYANE.L", "30"},
            {"HAUTE NORMANDIE", "18"},
            {"ILE DE FRANCE", "12"},
            {"LANGUEDOC ROUSSILLON", "13"},
            {"LIMOUSIN", "14"},
            {"LORRAINE", "15"},
            {"MARTINIQUE", "34"},
            {"MAYOTTE.L", "36"},
            {"MIDI-PYRENEES", "22"},
            {"NORD/PAS-DE-CALAIS", "10"},
            {"NOUVELLE CALEDONIE", "32"},
            {"PACA", "09"},
            {"PAYS DE LA LOIRE", "04"},
            {"PICARDIE", "19"},
            {"POITOU CHARENTES", "20"},
            {"PROVENCE", "21"},
            {"REUNION.L", "31"},
            {"RHONE ALPES", "01"},
            {"TAHITI.L", "37"},
            {"WALLIS ET FUTUNA L", "38"},
        };
        remplirLigues();
        remplirLigues();
        QCOMPARE(listeLigues.size(), attendues.size());
        for (qsizetype i = 0; i < attendues.size(); ++i) {
            QCOMPARE(listeLigues.at(i), attendues.at(i).first);
            QCOMPARE(codeLigue(attendues.at(i).first), attendues.at(i).second);
            QCOMPARE(ligueDeCode(attendues.at(i).second), attendues.at(i).first);
        }
    }

    void codes() {
        QCOMPARE(codeLigue("RHONE ALPES"), QStringLiteral("00"));
        QCOMPARE(ligueDeCode("38"), QString());
        remplirLigues();
        QCOMPARE(codeLigue("RHONE ALPES"), QStringLiteral("01"));
        QCOMPARE(codeLigue("Rhone Alpes"), QStringLiteral("00"));
        QCOMPARE(codeLigue(" RHONE ALPES"), QStringLiteral("00"));
        QCOMPARE(ligueDeCode("38"), QStringLiteral("WALLIS ET FUTUNA L"));
        QCOMPARE(ligueDeCode("25"), QString());
        QCOMPARE(ligueDeCode("2"), QString());
    }

    void departements() {
        const QStringList attendus = {
            "D01/AIN",
            "D02/AISNE",
            "D03/ALLIER",
            "D04/ALPES HTE PROVENCE",
            "D05/HAUTES ALPES",
            "D06/ALPES MARITIMES",
            "D08/ARDENNES",
            "D09/ARIEGE",
            "D10/AUBE",
            "D11/AUDE",
            "D12/AVEYRON",
            "D13/BOUCHES DU RHONE",
            "D14/CALVADOS",
            "D15/CANTAL",
            "D16/CHARENTE",
            "D17/CHARENTE MARITIME",
            "D18/CHER",
            "D19/CORREZE",
            "D21/COTE D'OR",
            "D22/CÔTES D ARMOR",
            "D23/CREUSE",
            "D24/DORDOGNE",
            "D25/DOUBS",
            "D26/DROME/ARDECHE",
            "D27/EURE",
            "D28/EURE ET LOIR",
            "D29/FINISTERE",
            "D30/GARD",
            "D31/HAUTE GARONNE",
            "D32/GERS",
            "D33/GIRONDE",
            "D34/HERAULT",
            "D35/ILLE ET VILAINE",
            "D36/INDRE",
            "D37/INDRE ET LOIRE",
            "D38/ISERE",
            "D39/JURA",
            "D40/LANDES",
            "D41/LOIR ET CHER",
            "D42/LOIRE",
            "D43/HAUTE LOIRE",
            "D44/LOIRE ATLANTIQUE",
            "D45/LOIRET",
            "D46/LOT",
            "D47/LOT ET GARONNE",
            "D48/LOZERE",
            "D49/MAINE ET LOIRE",
            "D50/MANCHE",
            "D51/MARNE",
            "D52/HAUTE-MARNE",
            "D53/MAYENNE",
            "D54/MEURTHE ET MOSELLE",
            "D55/MEUSE",
            "D56/MORBIHAN",
            "D57/MOSELLE",
            "D58/NIEVRE",
            "D59/NORD",
            "D60/OISE",
            "D61/ORNE",
            "D62/PAS DE CALAIS",
            "D63/PUY DE DOME",
            "D64/PYRENEES ATLANTIQUES",
            "D65/HAUTES PYRENEES",
            "D66/PYRENEES ORIENTALES",
            "D67/BAS RHIN",
            "D68/HAUT RHIN",
            "D69/RHONE-LYON TT",
            "D70/HAUTE SAONE",
            "D71/SAONE ET LOIRE",
            "D72/SARTHE",
            "D73/SAVOIE",
            "D74/HAUTE SAVOIE",
            "D75/PARIS",
            "D76/SEINE MARITIME",
            "D77/SEINE ET MARNE",
            "D78/YVELINES",
            "D79/DEUX SEVRES",
            "D80/SOMME",
            "D81/TARN",
            "D82/TARN ET GARONNE",
            "D83/VAR",
            "D84/VAUCLUSE",
            "D85/VENDEE",
            "D86/VIENNE",
            "D87/HAUTE VIENNE",
            "D88/VOSGES",
            "D89/YONNE",
            "D9A/GUADELOUPE",
            "D9B/COMITE MARTINIQUE",
            "D9C/GUYANE",
            "D9D/REUNION",
            "D9E/COMITE PROVINCIAL NORD",
            "D9F/COMITE PROVINCIAL SUD",
            "D9G/MAYOTTE",
            "D9H/TAHITI",
            "D9W/WALLIS ET FUTUNA",
            "D90/BELFORT",
            "D91/ESSONNE",
            "D92/HAUTS DE SEINE",
            "D93/SEINE-SAINT-DENIS",
            "D94/VAL DE MARNE",
            "D95/VAL D OISE",
            "D98/HAUTE CORSE",
            "D99/CORSE DU SUD",
        };
        remplirDepartements();
        remplirDepartements();
        QCOMPARE(listeDepartements, attendus);
        QCOMPARE(listeDepartements.size(), 104);
    }
};

QTEST_GUILESS_MAIN(TestLiguesDepartements)
#include "tst_liguesdepartements.moc"
