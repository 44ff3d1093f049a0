// The referee's venue report: its columns, the missing entries and the numbers the save refuses,
// the values read back, the result sentence, and the page on screen recorded object by object.

#include "PageDecrite.h"

#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "sheets/PageRapportJA.h"
#include "sheets/RapportJA.h"

#include <QtTest>

namespace {

// A report with every entry given.
typeRapportJA rapportComplet() {
    typeRapportJA r;
    for (auto& [colonne, champ] : textesRapportJA(r))
        *champ = colonne.left(6).toLower();
    r.TEL_DOMICILE = QStringLiteral("02-41-00-00-01");
    r.TEL_TRAVAIL = QStringLiteral("06-12-34-56-78");
    for (auto& [colonne, champ] : reponsesRapportJA(r))
        *champ = colonne.size() % 2;
    r.TEMPERATURE = QStringLiteral("19");
    r.DISTANCE_AR = QStringLiteral("84");
    r.MONTANT = QStringLiteral("25.20");
    return r;
}

Table& tableRapport() {
    return *data().CDSrapportRencontre;
}

QStringList dessiner(const typeRapportJA& r) {
    PageDeTest page;
    laisserUnCanvasUse(page.canvas());
    dessinerRapportJA(page.canvas(), r);
    return page.objets();
}

} // namespace

class TestRapportJA : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(205, 0);
        viderIncidentsDeTest();
        tableRapport().vider();
    }

    void colonnes();
    void ecritureEtRelecture();
    void entreesManquantes();
    void uneEntreeManquante_data();
    void uneEntreeManquante();
    void refus_data();
    void refus();
    void nombresVides_data();
    void nombresVides();
    void montant();
    void phraseResultat_data();
    void phraseResultat();
    void pageRecopieLaSaisie();
    void reponsesCroisees_data();
    void reponsesCroisees();
    void blocsVides();
    void blocsRemplis();
    void signatureIndependanteDeLEcran();
    void textesAuPlusLong_data();
    void textesAuPlusLong();
};

// Every column of the table but the key, TOUR and the three numbers is kept in one field, of its
// own type.
void TestRapportJA::colonnes() {
    typeRapportJA r;
    QStringList vus;
    for (const auto& [colonne, champ] : textesRapportJA(r)) {
        const int p = tableRapport().positionColonne(colonne);
        QVERIFY2(p >= 0, qPrintable(colonne));
        QVERIFY(tableRapport().colonnes()[p].type != TypeColonne::Entier);
        vus << colonne;
    }
    for (const auto& [colonne, champ] : reponsesRapportJA(r)) {
        const int p = tableRapport().positionColonne(colonne);
        QVERIFY2(p >= 0, qPrintable(colonne));
        QCOMPARE(tableRapport().colonnes()[p].type, TypeColonne::Entier);
        QCOMPARE(*champ, k_sansReponse);
        vus << colonne;
    }
    vus << "IDrapportRencontre"
        << "TOUR"
        << "TEMPERATURE"
        << "DISTANCE_AR"
        << "MONTANT";
    QCOMPARE(vus.size(), tableRapport().nombreColonnes());
    QCOMPARE(QSet<QString>(vus.begin(), vus.end()).size(), vus.size());
    QCOMPARE(textesRapportJA(r).value(13).first, QStringLiteral("MAILLOT_COULEUR1"));
    QCOMPARE(textesRapportJA(r).value(13).second, &r.MAILLOT_COULEUR[1]);
    QCOMPARE(textesRapportJA(r).value(21).second, &r.arbitres[1][1]);
}

// Written under the sheet's identifier and read back as typed: texts trimmed but the memo, each
// answer's index (0 "oui", 1 "non", -1 none), a telephone without a digit empty.
void TestRapportJA::ecritureEtRelecture() {
    typeRapportJA r = rapportComplet();
    r.SOL = QStringLiteral("  parquet  ");
    r.MEMO_QUALITE = QStringLiteral(" accueil\r\nparfait ");
    r.RG_DOUCHES = k_sansReponse;
    r.RG_PUBLIC = k_reponseNon;
    r.RG_ARBITRES = k_reponseOui;
    r.TEL_TRAVAIL = QStringLiteral("  -  -  -  -  ");
    r.arbitres[3] = {QStringLiteral("DUPONT Jean"), QStringLiteral("4911111"), QStringLiteral("AR")};
    QVERIFY(ecrireRapportJA(r, 7));
    QVERIFY(chercher(tableRapport(), "IDrapportRencontre", 7));
    QCOMPARE(tableRapport().texte("SOL"), QStringLiteral("parquet"));
    QCOMPARE(tableRapport().texte("MEMO_QUALITE"), QStringLiteral(" accueil\r\nparfait "));
    QCOMPARE(tableRapport().entier("RG_DOUCHES"), -1);
    QCOMPARE(tableRapport().entier("RG_PUBLIC"), 1);
    QCOMPARE(tableRapport().entier("RG_ARBITRES"), 0);
    QCOMPARE(tableRapport().texte("TEL_TRAVAIL"), QString());
    QCOMPARE(tableRapport().texte("ARBITRELICENCE4"), QStringLiteral("4911111"));
    QCOMPARE(tableRapport().entier("TEMPERATURE"), 19);
    QCOMPARE(tableRapport().entier("DISTANCE_AR"), 84);

    typeRapportJA relu;
    QVERIFY(lireRapportJA(7, relu));
    typeRapportJA attendu = r;
    attendu.SOL = QStringLiteral("parquet");
    attendu.TEL_TRAVAIL.clear();
    QCOMPARE(relu, attendu);

    // Saved again, the same row is rewritten.
    QVERIFY(ecrireRapportJA(relu, 7));
    QCOMPARE(tableRapport().nombreLignes(), 1);
    typeRapportJA autre;
    QVERIFY(!lireRapportJA(8, autre));
    QCOMPARE(autre, typeRapportJA());
}

// One line per entry left empty, in the window's order; a telephone with its separators only is
// empty.
void TestRapportJA::entreesManquantes() {
    typeRapportJA vide;
    vide.TEL_DOMICILE = QStringLiteral("  -  -  -  -  ");
    const QString liste = entreesManquantesRapportJA(vide);
    QVERIFY(liste.startsWith(QLatin1String("Sol :non saisi.\r")));
    QVERIFY(liste.endsWith(QLatin1String("Montant frais : non saisi.\r")));
    const QStringList equipe{"Couleur maillot : non saisi.", "Conformité maillot : non saisi.",
                             "Couleur short : non saisi.", "Conformité short : non saisi."};
    const QStringList attendu = QStringList{"Sol :non saisi.",
                                            "Murs : non saisi.",
                                            "Vestiaires : non saisi.",
                                            "Douches : non saisi.",
                                            "Temperature : non saisi.",
                                            "Emplacement pour public : non saisi.",
                                            "Balles : non saisi.",
                                            "Table 1 : non saisi.",
                                            "Table 2 : non saisi.",
                                            "Filet 1 : non saisi.",
                                            "Filet 2 : non saisi.",
                                            "Eclairage table 1 : non saisi.",
                                            "Eclairage table 2 : non saisi."} +
                                equipe + equipe +
                                QStringList{"Arbitres officiels : non saisi.",
                                            "Arbitrage par non joueurs : non saisi.",
                                            "Arbitrage par joueurs équipe recevante : non saisi.",
                                            "Arbitrage partagé : non saisi.",
                                            "Qualité organisation : non saisi.",
                                            "Tél domicile : non saisi.",
                                            "Tél travail : non saisi.",
                                            "Distance AR : non saisi.",
                                            "Frais réglés : non saisi.",
                                            "Montant frais : non saisi.",
                                            ""};
    QCOMPARE(liste.split(QLatin1Char('\r')), attendu);
    QCOMPARE(entreesManquantesRapportJA(rapportComplet()), QString());
    typeRapportJA presque = rapportComplet();
    presque.RG_FRAIS_REGLES = k_sansReponse;
    presque.TEL_TRAVAIL = QStringLiteral("  -  -  -  -  ");
    QCOMPARE(entreesManquantesRapportJA(presque),
             QStringLiteral("Tél travail : non saisi.\rFrais réglés : non saisi.\r"));
}

// Each entry left empty alone gives its own line, and only that line.
void TestRapportJA::uneEntreeManquante_data() {
    QTest::addColumn<QString>("colonne");
    QTest::addColumn<QString>("ligne");
    const QList<QPair<const char*, const char*>> lignes{
        {"SOL", "Sol :non saisi."},
        {"MURS", "Murs : non saisi."},
        {"RG_VESTIAIRES", "Vestiaires : non saisi."},
        {"RG_DOUCHES", "Douches : non saisi."},
        {"TEMPERATURE", "Temperature : non saisi."},
        {"RG_PUBLIC", "Emplacement pour public : non saisi."},
        {"BALLES", "Balles : non saisi."},
        {"TABLE1", "Table 1 : non saisi."},
        {"TABLE2", "Table 2 : non saisi."},
        {"FILET1", "Filet 1 : non saisi."},
        {"FILET2", "Filet 2 : non saisi."},
        {"ECLAIRAGE1", "Eclairage table 1 : non saisi."},
        {"ECLAIRAGE2", "Eclairage table 2 : non saisi."},
        {"MAILLOT_COULEUR0", "Couleur maillot : non saisi."},
        {"MAILLOT_CONFORMITE0", "Conformité maillot : non saisi."},
        {"SHORT_COULEUR0", "Couleur short : non saisi."},
        {"SHORT_CONFORMITE0", "Conformité short : non saisi."},
        {"MAILLOT_COULEUR1", "Couleur maillot : non saisi."},
        {"MAILLOT_CONFORMITE1", "Conformité maillot : non saisi."},
        {"SHORT_COULEUR1", "Couleur short : non saisi."},
        {"SHORT_CONFORMITE1", "Conformité short : non saisi."},
        {"RG_ARBITRES", "Arbitres officiels : non saisi."},
        {"RG_ARBITRAGE_NON_JOUEURS", "Arbitrage par non joueurs : non saisi."},
        {"RG_ARBITRAGE_JOUEURS", "Arbitrage par joueurs équipe recevante : non saisi."},
        {"RG_ARBITRAGE_PARTAGE", "Arbitrage partagé : non saisi."},
        {"MEMO_QUALITE", "Qualité organisation : non saisi."},
        {"TEL_DOMICILE", "Tél domicile : non saisi."},
        {"TEL_TRAVAIL", "Tél travail : non saisi."},
        {"DISTANCE_AR", "Distance AR : non saisi."},
        {"RG_FRAIS_REGLES", "Frais réglés : non saisi."},
        {"MONTANT", "Montant frais : non saisi."}};
    for (const auto& [colonne, ligne] : lignes)
        QTest::newRow(colonne) << QString::fromLatin1(colonne) << QString::fromUtf8(ligne);
}

void TestRapportJA::uneEntreeManquante() {
    QFETCH(QString, colonne);
    QFETCH(QString, ligne);
    typeRapportJA r = rapportComplet();
    bool videe = false;
    for (auto& [nom, champ] : textesRapportJA(r))
        if (nom == colonne) {
            // A blank text and a telephone with its separators only are empty.
            *champ = nom.startsWith(QLatin1String("TEL_")) ? QStringLiteral("  -  -  -  -  ")
                                                           : QStringLiteral("  ");
            videe = true;
        }
    for (auto& [nom, champ] : reponsesRapportJA(r))
        if (nom == colonne) {
            *champ = k_sansReponse;
            videe = true;
        }
    const QList<QPair<QString, QString*>> nombres{{QStringLiteral("TEMPERATURE"), &r.TEMPERATURE},
                                                  {QStringLiteral("DISTANCE_AR"), &r.DISTANCE_AR},
                                                  {QStringLiteral("MONTANT"), &r.MONTANT}};
    for (const auto& [nom, champ] : nombres)
        if (nom == colonne) {
            champ->clear();
            videe = true;
        }
    QVERIFY(videe);
    QCOMPARE(entreesManquantesRapportJA(r), ligne + QLatin1Char('\r'));
}

// A temperature or distance that is not a whole number, an amount that is not a number: the save
// stops with its message and writes nothing.
void TestRapportJA::refus_data() {
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("montant");
    QTest::addColumn<QString>("message");
    QTest::newRow("température") << "19,5"
                                 << "84"
                                 << "12"
                                 << "La température doit être un nombre entier\rAbandon";
    QTest::newRow("distance") << "19"
                              << "8 4"
                              << "12"
                              << "Distance AR doit être un nombre entier\rAbandon";
    QTest::newRow("montant") << "19"
                             << "84"
                             << "douze"
                             << "Le montant des frais doit être un nombre\rAbandon";
    QTest::newRow("température d'abord") << "x"
                                         << "y"
                                         << "z"
                                         << "La température doit être un nombre entier\rAbandon";
    QTest::newRow("acceptés") << " -3 "
                              << "1200"
                              << "12,5"
                              << "";
}

void TestRapportJA::refus() {
    QFETCH(QString, temperature);
    QFETCH(QString, distance);
    QFETCH(QString, montant);
    QFETCH(QString, message);
    typeRapportJA r = rapportComplet();
    r.TEMPERATURE = temperature;
    r.DISTANCE_AR = distance;
    r.MONTANT = montant;
    QCOMPARE(refusRapportJA(r), message);
    QCOMPARE(ecrireRapportJA(r, 7), message.isEmpty());
    QCOMPARE(tableRapport().nombreLignes(), message.isEmpty() ? 1 : 0);
}

// A blank number is not given: listed as missing, not refused, stored as a value no field can hold
// and read back blank, so it is listed again; a 0 typed, or left by an older file, stays 0.
void TestRapportJA::nombresVides_data() {
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<int>("entierStocke");
    QTest::addColumn<double>("reelStocke");
    QTest::addColumn<QString>("entierRelu");
    QTest::addColumn<QString>("montantRelu");
    QTest::newRow("blancs") << " " << k_nombreNonSaisi << double(k_nombreNonSaisi) << ""
                            << "";
    QTest::newRow("zéros") << "0" << 0 << 0.0 << "0"
                           << "0.00";
}

void TestRapportJA::nombresVides() {
    QFETCH(QString, saisi);
    QFETCH(int, entierStocke);
    QFETCH(double, reelStocke);
    QFETCH(QString, entierRelu);
    QFETCH(QString, montantRelu);
    typeRapportJA r = rapportComplet();
    r.TEMPERATURE = saisi;
    r.DISTANCE_AR = saisi;
    r.MONTANT = saisi;
    const QString manquants =
        QStringLiteral("Temperature : non saisi.\rDistance AR : non saisi.\rMontant frais : non saisi.\r");
    QCOMPARE(entreesManquantesRapportJA(r), entierRelu.isEmpty() ? manquants : QString());
    QCOMPARE(refusRapportJA(r), QString());
    QVERIFY(ecrireRapportJA(r, 7));
    QVERIFY(chercher(tableRapport(), "IDrapportRencontre", 7));
    QCOMPARE(tableRapport().entier("TEMPERATURE"), entierStocke);
    QCOMPARE(tableRapport().entier("DISTANCE_AR"), entierStocke);
    QCOMPARE(tableRapport().reel("MONTANT"), reelStocke);
    typeRapportJA relu;
    QVERIFY(lireRapportJA(7, relu));
    QCOMPARE(relu.TEMPERATURE, entierRelu);
    QCOMPARE(relu.DISTANCE_AR, entierRelu);
    QCOMPARE(relu.MONTANT, montantRelu);
    QCOMPARE(entreesManquantesRapportJA(relu), entreesManquantesRapportJA(r));
    // The value that marks a blank is refused when typed.
    relu.TEMPERATURE = QString::number(k_nombreNonSaisi);
    QCOMPARE(refusRapportJA(relu), QStringLiteral("La température doit être un nombre entier\rAbandon"));
    relu.TEMPERATURE = entierRelu;
    relu.MONTANT = QString::number(k_nombreNonSaisi);
    QCOMPARE(refusRapportJA(relu), QStringLiteral("Le montant des frais doit être un nombre\rAbandon"));
}

// The amount reads back with two decimals and ".", no grouping, and saves again unchanged.
void TestRapportJA::montant() {
    typeRapportJA r = rapportComplet();
    r.MONTANT = QStringLiteral("1234.5");
    QVERIFY(ecrireRapportJA(r, 7));
    typeRapportJA relu;
    QVERIFY(lireRapportJA(7, relu));
    QCOMPARE(relu.MONTANT, QStringLiteral("1234.50"));
    QCOMPARE(refusRapportJA(relu), QString());
    QVERIFY(ecrireRapportJA(relu, 7));
    QVERIFY(chercher(tableRapport(), "IDrapportRencontre", 7));
    QCOMPARE(tableRapport().reel("MONTANT"), 1234.5);
    QCOMPARE(texteMontantRapportJA(1000000), QStringLiteral("1000000.00"));
    QCOMPARE(texteMontantRapportJA(0.5), QStringLiteral("0.50"));
}

// The winner named first with its points first; equal points "à égalité". The cup relay takes each
// side's highest cumulative score. Before any game or relay is entered, no sentence.
void TestRapportJA::phraseResultat_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("8/6") << 205 << 8 << 6 << "Equipe de PING ANGERS  1 bat équipe de TT CHOLET  2 par 8 à 6";
    QTest::newRow("6/8") << 205 << 6 << 8 << "Equipe de TT CHOLET  2 bat équipe de PING ANGERS  1 par 8 à 6";
    QTest::newRow("7/7") << 205 << 7 << 7
                         << "Equipe de PING ANGERS  1 et équipe de TT CHOLET  2 à égalité 7 à 7";
    QTest::newRow("coupe 87/99") << 7000 << 87 << 99
                                 << "Equipe de TT CHOLET  2 bat équipe de PING ANGERS  1 par 99 à 87";
    QTest::newRow("coupe sans relais") << 7000 << -1 << -1 << "";
    QTest::newRow("no game entered") << 205 << 0 << 0 << "";
}

void TestRapportJA::phraseResultat() {
    QFETCH(int, code);
    QFETCH(int, a);
    QFETCH(int, x);
    QFETCH(QString, phrase);
    feuilleCourante.GENREFEUILLE = code;
    for (typeScore& s : scoresFeuille)
        s = typeScore();
    if (code == 7000) {
        // Side X reaches 99 in relay 16; side A's best is 87, reached in relay 14.
        if (a >= 0) {
            for (int n = 0; n < 16; ++n)
                scoresFeuille[size_t(n)] =
                    score({"05", "06", "0", "1"}, qMin(a, 6 * (n + 1)), qMin(x, 6 * n + 9));
            scoresFeuille[14].POINTSA = a;
            scoresFeuille[15].POINTSX = x;
            scoresFeuille[15].POINTSA = a - 2;
        }
        for (int n = 0; n < 20; ++n)
            ecrireLigneScore(scoresFeuille[size_t(n)], 700 + n);
    } else {
        equipesFeuille[0].TOTALPOINTS = a;
        equipesFeuille[1].TOTALPOINTS = x;
    }
    QCOMPARE(phraseResultatRapportJA(), phrase);
    const QStringList objets = dessiner(typeRapportJA());
    verifierContient(objets, {QStringLiteral("B 8,198-142,202 6 g m |%1|").arg(phrase)});
}

// The venue part comes from the report given, whatever is stored; the match part from the sheet.
void TestRapportJA::pageRecopieLaSaisie() {
    typeRapportJA r = rapportComplet();
    r.SOL = QStringLiteral(" parquet ");
    r.TEMPERATURE = QStringLiteral("18");
    r.MEMO_QUALITE = QStringLiteral("accueil\r\nparfait");
    r.arbitres[0] = {QStringLiteral("DUPONT Jean"), QStringLiteral("4911111"), QStringLiteral("AR")};
    r.MONTANT = QStringLiteral("25.20");
    r.TEL_TRAVAIL = QStringLiteral("  -  -  -  -  ");
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("DUPONT Jean");
    carton.JAUNE = 1;
    carton.NROEQUIPE = 0;
    carton.NROJOUEUR = 0;
    ecrireCarton(carton, 700);
    const QStringList objets = dessiner(r);
    QCOMPARE(objets.value(0), QStringLiteral("R 8,8-144,20 w4"));
    verifierContient(objets,
                     {"B 8,8-144,20 8B c m |RAPPORT DE JUGE-ARBITRAGE\rD'UNE EPREUVE PAR EQUIPES|",
                      "B 8,20-40,26 6 g m |Nature de l'épreuve :|",
                      "B 40,20-120,26 6 g m |CHAMPIONNAT PAR EQUIPES|",
                      "B 134,26-146,32 6 g m |Phase : 2|",
                      "B 112,32-125,38 6 d m |Heure :|",
                      "B 23,38-70,44 6 g m |PING ANGERS  1|",
                      "B 98,38-145,44 6 g m |TT CHOLET  2|",
                      "B 8,44-38,50 8B g m |CONTROLES :|",
                      "B 30,50-140,56 6 g m |parquet|",
                      "B 35,66-70,72 6 g m |Température : 18 °C|",
                      "R 42,82-92,88 w1",
                      "B 42,82-92,88 6 c m |TABLE 1|",
                      "R 92,96-142,100 w1",
                      "B 92,96-142,100 6 g m |eclair|",
                      "B 8,102-48,108 8B g m |TENUE SPORTIVE :|",
                      "B 117,118-142,122 6 c m |short_|",
                      "B 12,138-67,142 6B c m |Nom et Prénom|",
                      "B 67,138-82,142 5B c m |N° de licence|",
                      "B 12,142-67,146 6 c m |DUPONT Jean|",
                      "B 82,142-92,146 6 c m |AR|",
                      "B 8,176-142,194 6 g h |accueil\r\nparfait|",
                      "B 8,194-58,198 6B g m |Résultat de la rencontre :|",
                      "B 148,171-278,176 6 g m |Tél. (domicile) 02-41-00-00-01   Tél. (portable) : |",
                      "B 215,175-282,180 6 g m |Distance aller et retour : 84 km|",
                      "B 215,179-282,184 6 g m |(Domicile => salle)|",
                      "B 250,183-280,188 6 g m |Montant : 25.20 €|",
                      "B 148,159-278,164 6B g m |Rapport effectué par M. martin paul|",
                      "B 148,163-278,168 6 g m |N° de licence 4912345   Association : |",
                      "B 148,194-195,198 5 g m |- pour les rencontres de nationale 1, 2 ou 3 à la ZOLK|"});
    // The yellow card of side A's first player, with his licence.
    verifierContient(objets, {"B 148,16-175,20 6 g m |DUPONT Jean|", "B 175,16-196,20 6 g m |4911111|",
                              "B 196,16-204,20 6 c m |X|"});
}

// "oui" crosses the "NON" box, "non" the "OUI" box, no answer nothing.
void TestRapportJA::reponsesCroisees_data() {
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QStringList>("croix");
    QTest::addColumn<QStringList>("sansCroix");
    const QStringList oui{"L 112,61-120,65 w1", "L 112,65-120,61 w1", "L 74,168-82,172 w1",
                          "L 74,172-82,168 w1"};
    const QStringList non{"L 122,61-130,65 w1", "L 122,65-130,61 w1", "L 82,168-90,172 w1",
                          "L 82,172-90,168 w1"};
    QTest::newRow("oui") << 0 << non << oui;
    QTest::newRow("non") << 1 << oui << non;
    QTest::newRow("aucune") << -1 << QStringList{} << (oui + non);
}

void TestRapportJA::reponsesCroisees() {
    QFETCH(int, reponse);
    QFETCH(QStringList, croix);
    QFETCH(QStringList, sansCroix);
    typeRapportJA r;
    r.RG_DOUCHES = reponse;
    r.RG_ARBITRAGE_PARTAGE = reponse;
    const QStringList objets = dessiner(r);
    verifierContient(objets, {"R 112,61-120,65 w1", "R 122,61-130,65 w1", "B 112,60-120,66 6 c m |OUI|",
                              "B 122,60-130,66 6 c m |NON|", "R 74,168-90,172 w1", "L 82,168-82,172 w1",
                              "B 74,168-82,172 6 c m |Oui|", "B 82,168-90,172 6 c m |Non|"});
    verifierContient(objets, croix);
    verifierAbsents(objets, sansCroix);
}

// Without reserves, claims or remarks their blocks show their titles only.
void TestRapportJA::blocsVides() {
    const QStringList objets = dessiner(typeRapportJA());
    verifierContient(
        objets, {"B 148,58-208,63 6B g m |Copie des réserves et des réclamations :|",
                 "B 148,102-268,107 6B g m |Votre rapport de Juge Arbitre : observations et remarques :|",
                 "B 148,106-268,110 5 g m |(vous pouvez déborder de ce cadre et effectuer un rapport "
                 "complet sur une feuille annexe)|"});
    for (const QString& o : objets) {
        QVERIFY2(!o.startsWith(QLatin1String("B 148,62-")), qPrintable(o));
        QVERIFY2(!o.startsWith(QLatin1String("B 148,110-")), qPrintable(o));
    }
    // Nor the sending addresses when they are not set.
    verifierContient(objets, {"B 196,194-282,198 5 g m |soit par mail à |",
                              "B 196,197-282,201 5 g m |soit par courrier à |"});
}

void TestRapportJA::blocsRemplis() {
    ecrireReserveDeTest(700, 1, 15, 5, 3, 2, QStringLiteral("balle cassée"));
    ecrireReserveDeTest(702, 2, 16, 40, 5, 4, QStringLiteral("table"));
    ecrireRapportDeTest(7, QStringLiteral("RAS"));
    qputenv("VOREN_FEDERATION_MAILRAPPORTJA", "sportive@zolk.example");
    qputenv("VOREN_FEDERATION_ADRESSERAPPORTJA", "ZOLK - BP 208 - 49002 Angers");
    const QStringList objets = dessiner(typeRapportJA());
    qunsetenv("VOREN_FEDERATION_MAILRAPPORTJA");
    qunsetenv("VOREN_FEDERATION_ADRESSERAPPORTJA");
    verifierContient(objets,
                     {"B 148,62-282,102 6 g h |Réserve : 15H05      score A : 3   score X : 2\rballe cassée\r"
                      "Réclamation : 16H40      score A : 5   score X : 4\rtable\r|",
                      "B 148,110-282,160 6 g h |RAS|",
                      "B 196,194-282,198 5 g m |soit par mail à sportive@zolk.example|",
                      "B 196,197-282,201 5 g m |soit par courrier à ZOLK - BP 208 - 49002 Angers|"});
}

// The referee's signature, fitted into 25 × 12 mm at 96 pixels per inch, is as large whatever the
// screen; drawn with the AND copy mode.
void TestRapportJA::signatureIndependanteDeLEcran() {
    QStringList images;
    for (const double ecran : {96.0, 144.0}) {
        fixerResolutionEcran(ecran, ecran);
        for (const QString& o : dessiner(typeRapportJA()))
            if (o.startsWith(QLatin1String("I ")))
                images << o;
    }
    fixerResolutionEcran(96, 96);
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0], images[1]);
    // 300 × 100 pixels: 25 mm across limits it, 25 mm × 8.33 mm from (170, 176).
    QCOMPARE(images[0], QStringLiteral("I 170,176-195,184.33 8800c6 300x100"));
    supprimerSignature(701);
    for (const QString& o : dessiner(typeRapportJA()))
        QVERIFY2(!o.startsWith(QLatin1String("I ")), qPrintable(o));
}

// Every text of the page as long as its field takes, on the sheet and in the report: each stays in
// its box, inside the paper, and none prints over another.
void TestRapportJA::textesAuPlusLong_data() {
    QTest::addColumn<int>("code");
    QTest::newRow("championnat") << 205;
    QTest::newRow("coupe") << 7000;
}

void TestRapportJA::textesAuPlusLong() {
    QFETCH(int, code);
    remplirFeuilleType(code, 0);
    remplirChampsAuPlusLong();
    typeRapportJA r;
    for (auto& [colonne, champ] : textesRapportJA(r))
        *champ =
            texteDeLaTaille(tableRapport(), colonne, QStringLiteral("DE KERGUÉLEN DU PLESSIS-HERVÉ Anne"));
    for (auto& [colonne, champ] : reponsesRapportJA(r))
        *champ = k_reponseOui;
    // The memo in paragraphs, each wider than its box.
    r.MEMO_QUALITE.clear();
    for (int k = 0; k < 8; ++k)
        r.MEMO_QUALITE +=
            texteDeLaTaille(tableRapport(), QStringLiteral("SOL"),
                            QStringLiteral("Accueil chaleureux, salle propre et bien chauffée.")) +
            QStringLiteral("\r\n");
    r.TEMPERATURE = QStringLiteral("-888");
    r.DISTANCE_AR = QStringLiteral("8888");
    r.MONTANT = QStringLiteral("8888.88");
    r.TEL_DOMICILE = r.TEL_TRAVAIL = QStringLiteral("02-41-00-00-01");
    const QByteArray adresse =
        texteDeLaTaille(tableRapport(), QString(), QStringLiteral("Commission sportive ZOLK BP 208 Angers"))
            .toUtf8();
    qputenv("VOREN_FEDERATION_MAILRAPPORTJA", "commission.sportive.nationale@zolk.example");
    qputenv("VOREN_FEDERATION_ADRESSERAPPORTJA", adresse);
    PageDeTest page;
    dessinerRapportJA(page.canvas(), r);
    qunsetenv("VOREN_FEDERATION_MAILRAPPORTJA");
    qunsetenv("VOREN_FEDERATION_ADRESSERAPPORTJA");
    const QStringList defauts = defautsDesTextes(page.document());
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestRapportJA)
#include "tst_rapportja.moc"
