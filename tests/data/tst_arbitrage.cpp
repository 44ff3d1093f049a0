#include "FeuillesDeTest.h"

#include "data/Arbitrage.h"
#include "data/Uchaines.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QList<int> formatsAvecPlan = {205,  304,  305,  306,  307,  309,  405,  409, 3010,
                                    4010, 4011, 4014, 4015, 4017, 4018, 6020, 6021};

int lignesArbitres() {
    Table& t = *data().CDSarbitres;
    t.effacerFiltre();
    return t.nombreLignes();
}

// The usual umpires' table of the configuration, as the configuration defines it.
void definirArbitresHabituels() {
    data().CDScfgArbitres->definir(
        {colEntier("IDARBITRES"), colTexte("NOM", 64), colTexte("PRENOM", 15), colTexte("NUMEROLICENCE", 8)});
}

void ajouterHabituel(int id, const QString& nom, const QString& prenom, const QString& licence) {
    Table& t = *data().CDScfgArbitres;
    t.ajouter();
    t.fixer("IDARBITRES", id);
    t.fixer("NOM", nom);
    t.fixer("PRENOM", prenom);
    t.fixer("NUMEROLICENCE", licence);
    t.poster();
}

} // namespace

class TestArbitrage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() {
        viderClasseur();
        data().CDScfgArbitres->vider();
    }

    void plans_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("variante");
        for (int code : formatsAvecPlan)
            for (int variante = 1; variante <= 4; ++variante)
                QTest::addRow("%d variant %d", code, variante) << code << variante;
    }

    // A plan covers every game, and the umpire of a game is a player of neither side's line-up in
    // that game; a side that umpires alone uses only its own letters.
    void plans() {
        QFETCH(int, code);
        QFETCH(int, variante);
        const QStringList arbitres = lettresArbitrage(code, variante);
        QCOMPARE(arbitres.size(), formatFeuille(code).nbParties);
        const QStringList lettresA = lettresCote(0, code);
        const QStringList lettresX = lettresCote(1, code);
        for (int g = 1; g <= arbitres.size(); ++g) {
            const QString arbitre = arbitres[g - 1];
            const QString joueurs = lettresJoueursPartie(0, g, code) + lettresJoueursPartie(1, g, code);
            const QString cas = QString("game %1: %2 umpired by %3").arg(g).arg(joueurs, arbitre);
            if (arbitre.size() != 1)
                continue; // a double's marker, no umpire, or a group of 6020/6021
            QVERIFY2(lettresA.contains(arbitre) || lettresX.contains(arbitre), qPrintable(cas));
            if (!joueurs.startsWith("Double"))
                QVERIFY2(!joueurs.contains(arbitre), qPrintable(cas));
            if (code != 4015 && variante == 2)
                QVERIFY2(lettresA.contains(arbitre), qPrintable(cas));
            if (code != 4015 && variante == 4)
                QVERIFY2(lettresX.contains(arbitre), qPrintable(cas));
        }
    }

    void rotationsDocumentees_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("variantes"); // umpire letters of games 1, 2, ...; "." no letter
        QTest::newRow("205") << 205
                             << QStringList{"B A Double X Y", "B A Double B A", "Y X Double B A",
                                            "Y X Double X Y"};
        QTest::newRow("405") << 405
                             << QStringList{"B A Double X Y", "B A Double B A", "Y X Double B A",
                                            "Y X Double X Y"};
        QTest::newRow("304") << 304 << QStringList{"C Z A Y B", "B C A B A", "Z A X B Y", "Z Y X Y X"};
        QTest::newRow("305") << 305 << QStringList{"C Y B Z A", "C A B C A", "Z A Y C X", "Z Y X Z X"};
        QTest::newRow("306") << 306
                             << QStringList{"C Y B Z A X", "C A B B A C", "Z A Y B X C", "Z Y X Z X Y"};
        QTest::newRow("307") << 307
                             << QStringList{"C Y B . Z A X", "C A B . B A C", "Z A Y . B X C",
                                            "Z Y X . Z X Y"};
        QTest::newRow("309") << 309
                             << QStringList{"C Z A Y B X A Y B", "C A A C B A A B C", "Z C Y A X B Y A Z",
                                            "Z X Y Z X X Y Z X"};
        QTest::newRow("3010") << 3010
                              << QStringList{"C Z A Y . B X A Y B", "C A A C . B A A B C",
                                             "Z C Y A . X B Y A Z", "Z X Y Z . X X Y Z X"};
        QTest::newRow("409") << 409
                             << QStringList{"B D A C W Y X Z .", "B D A C B D A C .", "X Z W Y B D A C .",
                                            "X Z W Y W Y X Z ."};
        QTest::newRow("4010") << 4010
                              << QStringList{"X D W C . B Y A Z .", "B D A C . B D A C .",
                                             "X D W C . B Y A Z .", "X Z W Y . W Y X Z ."};
        QTest::newRow("4011") << 4011
                              << QStringList{"X D W C . . B Y A Z", "B D A C . . B D A C",
                                             "X D W C . . B Y A Z", "X Z W Y . . W Y X Z"};
        QTest::newRow("4014") << 4014
                              << QStringList{"D Z B W C Y X A DOUBLE1 DOUBLE2 Z B W C",
                                             "C D A B D C A B DOUBLE1 DOUBLE2 D B A C",
                                             "D Z B W C Y X A DOUBLE1 DOUBLE2 Z B W C",
                                             "Y Z X W Y Z X W DOUBLE1 DOUBLE2 X Z W Y"};
        QTest::newRow("4015") << 4015
                              << QStringList{"B X A W C Y D Z B X D Z C Y", "B X A W C Y D Z B X D Z C Y",
                                             "B X A W C Y D Z B X D Z C Y", "B X A W C Y D Z B X D Z C Y"};
        QTest::newRow("4017") << 4017
                              << QStringList{"D Z B W C Y X A B Y X D A Z W C DOUBLE1",
                                             "C D A B D C A B A B C D A B C D DOUBLE1",
                                             "D Z B W C Y X A B Y X D A Z W C DOUBLE1",
                                             "Y Z X W Y Z X W Z Y W X Y Z W X DOUBLE1"};
        QTest::newRow("4018") << 4018
                              << QStringList{"D Z B W C Y X A DOUBLE1 DOUBLE2 B Y X D A Z W C",
                                             "C D A B D C A B DOUBLE1 DOUBLE2 A B C D A B C D",
                                             "D Z B W C Y X A DOUBLE1 DOUBLE2 B Y X D A Z W C",
                                             "Y Z X W Y Z X W DOUBLE1 DOUBLE2 Z Y W X Y Z W X"};
        QTest::newRow("6020") << 6020
                              << QStringList{"Z T A D Y R C DEF X S B E XYZ R A D Z T C F",
                                             "C F A D B E C FDE B F A E ABC D A F B D C E",
                                             "C F X R A E Y RST B F Z R ABC D Y S B E X T",
                                             "Z T X R Y S Z RST Y S X R XYZ T Y S Z T X R"};
        QTest::newRow("6021") << 6021
                              << QStringList{"Z T A D Y R C DEF X S B E XYZ R A D Z T C F",
                                             "C F A D B E C FDE B F A E ABC D A F B D C E",
                                             "C F X R A E Y RST B F Z R ABC D Y S B E X T",
                                             "Z T X R Y S Z RST Y S X R XYZ T Y S Z T X R"};
    }

    // The four rotations of every format, letter for letter as the umpiring rules give them.
    void rotationsDocumentees() {
        QFETCH(int, code);
        QFETCH(QStringList, variantes);
        for (int v = 1; v <= 4; ++v) {
            QStringList attendues = variantes[v - 1].split(' ');
            attendues.replaceInStrings(QRegularExpression("^\\.$"), QString());
            QCOMPARE(lettresArbitrage(code, v), attendues);
        }
        QCOMPARE(lettresArbitrage(code, 0), QStringList());
        QCOMPARE(lettresArbitrage(code, 5), QStringList());
    }

    void varianteSelonTypeEtCote_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("recevant");
        QTest::addColumn<int>("variante");
        QTest::newRow("shared A") << 0 << "A" << 1;
        QTest::newRow("shared letters X") << 2 << "X" << 3;
        QTest::newRow("not shared A") << 3 << "A" << 2;
        QTest::newRow("not shared X") << 1 << "X" << 4;
        QTest::newRow("lower-case a is side X") << 1 << "a" << 4;
        QTest::newRow("no umpire") << 4 << "A" << 0;
        QTest::newRow("none chosen") << -1 << "A" << 0;
    }

    void varianteSelonTypeEtCote() {
        QFETCH(int, type);
        QFETCH(QString, recevant);
        QFETCH(int, variante);
        QCOMPARE(varianteArbitrage(type, recevant), variante);
    }

    void fiches_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("recevant");
        for (int code : tousLesFormats)
            for (int type = 0; type <= 4; ++type)
                for (const char* recevant : {"A", "X"})
                    QTest::addRow("%d type %d %s", code, type, recevant) << code << type << QString(recevant);
    }

    // The per-game records follow the plan of the sheet's format, and nobody umpires a game he plays.
    void fiches() {
        QFETCH(int, code);
        QFETCH(int, type);
        QFETCH(QString, recevant);
        const int id = creerFeuilleDeTest(code, recevant);
        const int n = formatFeuille(code).nbParties;
        construireFichesParties(id, type, code, recevant, n);
        const QStringList plan = lettresArbitrage(code, varianteArbitrage(type, recevant));
        for (int g = 1; g <= 20; ++g) {
            const typePAP& fiche = fichesParties[g - 1];
            QCOMPARE(fiche.IDPAP, id * 100 + g - 1);
            if (g > n) {
                QCOMPARE(fiche, (typePAP{id * 100 + g - 1, {}, {}, {}}));
                continue;
            }
            const QString lettre = plan.value(g - 1);
            const bool sansArbitre = type == 4 || lettre.isEmpty() || lettre.toLower().startsWith("double");
            if (type == 2 || type == 3) {
                QCOMPARE(fiche.JOUEUR1, lettresJoueursPartie(0, g, code));
                QCOMPARE(fiche.ARBITRE, sansArbitre ? QString() : lettre);
                continue;
            }
            // With or without umpires, the players of every game are named.
            if (code != 7000) {
                QVERIFY2(!fiche.JOUEUR1.trimmed().isEmpty(), qPrintable(QString("game %1").arg(g)));
                QVERIFY2(!fiche.JOUEUR2.trimmed().isEmpty(), qPrintable(QString("game %1").arg(g)));
            }
            if (sansArbitre)
                QVERIFY(fiche.ARBITRE.trimmed().isEmpty());
            else
                QCOMPARE(fiche.ARBITRE, nomJoueurLettre(id, code, lettre));
            if (!fiche.ARBITRE.trimmed().isEmpty()) {
                QVERIFY2(!fiche.JOUEUR1.contains(fiche.ARBITRE),
                         qPrintable(fiche.JOUEUR1 + " / " + fiche.ARBITRE));
                QVERIFY2(!fiche.JOUEUR2.contains(fiche.ARBITRE),
                         qPrintable(fiche.JOUEUR2 + " / " + fiche.ARBITRE));
            }
        }
    }

    void fiches205() {
        const int id = creerFeuilleDeTest(205, "A");
        construireFichesParties(id, 0, 205, "A", 5);
        QStringList arbitres;
        for (int g = 0; g < 5; ++g)
            arbitres << fichesParties[g].ARBITRE;
        QCOMPARE(arbitres, (QStringList{"JB  Prenom", "JA  Prenom", "", "JX  Prenom", "JY  Prenom"}));
        QCOMPARE(fichesParties[2].JOUEUR1, QString("Double 1"));
        QCOMPARE(fichesParties[0].JOUEUR1, QString("JA  Prenom (1000 / 12)"));

        equipesFeuille[0].DOUBLE1 = "AB";
        construireFichesParties(id, 0, 205, "A", 5);
        QCOMPARE(fichesParties[2].JOUEUR1, QString("JA  p / JB  p"));

        construireFichesParties(id, 2, 205, "A", 5);
        QCOMPARE(fichesParties[2], (typePAP{id * 100 + 2, "Double", "Double", ""}));
        QCOMPARE(fichesParties[4], (typePAP{id * 100 + 4, "B", "X", "Y"}));
    }

    void groupesDe6020() {
        const int id = creerFeuilleDeTest(6020, "A");
        construireFichesParties(id, 0, 6020, "A", 20);
        QCOMPARE(fichesParties[7].ARBITRE, QString("  "));
        QCOMPARE(fichesParties[12].ARBITRE, QString("  "));
        construireFichesParties(id, 2, 6020, "A", 20);
        QCOMPARE(fichesParties[7].ARBITRE, QString("DEF"));
        QCOMPARE(fichesParties[12].ARBITRE, QString("XYZ"));
    }

    void typeCinqLaisseLesFiches() {
        const int id = creerFeuilleDeTest(307);
        fichesParties.fill(typePAP{1, "a", "b", "c"});
        construireFichesParties(id, 5, 307, "A", 7);
        QCOMPARE(fichesParties[6], (typePAP{1, "a", "b", "c"}));
        QCOMPARE(fichesParties[7], (typePAP{id * 100 + 7, {}, {}, {}}));
    }

    // 3011 and 6500 have no plan: their umpires never come from the sheet built before.
    void formatsSansPlan() {
        const int id3010 = creerFeuilleDeTest(3010);
        construireFichesParties(id3010, 2, 3010, "A", 10);
        for (int code : {3011, 6500}) {
            const int id = creerFeuilleDeTest(code);
            for (int type : {0, 2}) {
                construireFichesParties(id, type, code, "A", formatFeuille(code).nbParties);
                for (int g = 0; g < formatFeuille(code).nbParties; ++g)
                    QCOMPARE(fichesParties[g].ARBITRE, QString());
            }
        }
    }
    // The list: the sheet's umpires, the usual umpires, the players; byte order puts a name with an
    // accented capital after every unaccented one and nameless entries last; a person listed as a
    // player and as a usual umpire shows twice; the sheet's umpire records without a name are left
    // out, and no record of this sheet or another one changes.
    void listeArbitres() {
        definirArbitresHabituels();
        const int autre = creerFeuilleDeTest(205);
        ecrireArbitre({0, "", "", "", 0, {}}, idArbitre(autre, 4));
        const int id = creerFeuilleDeTest(205);
        ecrireArbitre({0, "ÉMILE", "Paul", "111", 0, {}}, idArbitre(id, 0));
        ecrireArbitre({0, "ZOLA", "Anne", "222", 0, {}}, idArbitre(id, 3));
        ecrireArbitre({0, " ", "", "", 0, {}}, idArbitre(id, 4));
        ajouterHabituel(1, "JB", "Prenom", "333");
        ajouterHabituel(2, "", "Sans nom", "");
        ajouterHabituel(3, "ABEL", "Jean", "444");

        const QList<typeArbitre> liste = construireListeArbitres(id, 205);
        QStringList noms, origines;
        for (const typeArbitre& a : liste) {
            noms << a.NOM + "/" + a.PRENOM;
            origines << a.texteListe + QString::number(a.indexListe);
        }
        QCOMPARE(noms, (QStringList{"ABEL/Jean", "JA/Prenom", "JB/Prenom", "JB/Prenom", "JX/Prenom",
                                    "JY/Prenom", "ZOLA/Anne", "ÉMILE/Paul", "/Sans nom"}));
        QCOMPARE(origines.mid(0, 4), (QStringList{"20", "30", "20", "30"}));
        QCOMPARE(origines.mid(6), (QStringList{"10", "11", "20"}));
        QCOMPARE(liste[1].IDARBITRE, idJoueurEquipe(id, 0, 1));
        QCOMPARE(lignesArbitres(), 4);
        QCOMPARE(lireArbitre(idArbitre(autre, 4)).IDARBITRE, idArbitre(autre, 4));
        QCOMPARE(lireArbitre(idArbitre(id, 4)).NOM, QString(" "));
    }

    // A place whose record has no name is free: the next umpire added takes it, in that record.
    void placeSansNomReprise() {
        const int id = creerFeuilleDeTest(205);
        ecrireArbitre({0, "", "", "", 0, {}}, idArbitre(id, 0));
        ecrireArbitre({0, "  ", "", "", 0, {}}, idArbitre(id, 3));
        QCOMPARE(ajouterArbitre(id, true, "Durand", "Luc", "123").id, idArbitre(id, 0));
        QCOMPARE(ajouterArbitre(id, false, "Martin", "Eve", "").id, idArbitre(id, 3));
        QCOMPARE(lignesArbitres(), 2);
        QCOMPARE(lireArbitre(idArbitre(id, 0)).NOM, QString("DURAND"));
        QCOMPARE(lireArbitre(idArbitre(id, 3)).NOM, QString("MARTIN"));
    }

    // The manager's refusals, and the place an accepted umpire takes.
    void ajout_data() {
        QTest::addColumn<int>("deja"); // umpires already on the sheet: back page's, then others
        QTest::addColumn<bool>("verso");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("licence");
        QTest::addColumn<int>("place"); // k of the new record, -1 refused
        QTest::addColumn<QString>("refus");
        QTest::newRow("first back page") << 0 << true << "Durand"
                                         << "123" << 0 << QString();
        QTest::newRow("first other") << 0 << false << "Durand"
                                     << "" << 3 << QString();
        QTest::newRow("no name") << 0 << true << "  "
                                 << "123" << -1 << "Les champs Nom et Prénom sont obligatoires\rRecommencez.";
        QTest::newRow("back page without licence")
            << 0 << true << "Durand"
            << " " << -1 << "Pour un arbitre du verso le champ Licence est obligatoire\rRecommencez.";
        QTest::newRow("fourth back page")
            << 3 << true << "Durand"
            << "123" << -1 << "Les 3 arbitres du verso sont déjà placés\rAbandon.";
        QTest::newRow("97th other") << 96 << false << "Durand"
                                    << "" << 99 << QString();
        QTest::newRow("98th other") << 97 << false << "Durand"
                                    << "" << -1 << "Vous avez dépassé le nombre maximum d'abitres\rAbandon.";
    }
    void ajout() {
        QFETCH(int, deja);
        QFETCH(bool, verso);
        QFETCH(QString, nom);
        QFETCH(QString, licence);
        QFETCH(int, place);
        QFETCH(QString, refus);
        const int id = creerFeuilleDeTest(205);
        for (int i = 0; i < deja; ++i)
            QCOMPARE(ajouterArbitre(id, verso, "n" + QString::number(i), "p", "9").refus, QString());
        const int avant = lignesArbitres();
        const AjoutArbitre ajout = ajouterArbitre(id, verso, nom, " jean-luc ", licence);
        QCOMPARE(ajout.refus, refus);
        QCOMPARE(ajout.id, place < 0 ? -1 : idArbitre(id, place));
        QCOMPARE(lignesArbitres(), avant + (place < 0 ? 0 : 1));
        if (place >= 0)
            QCOMPARE(lireArbitre(ajout.id),
                     (typeArbitre{ajout.id, nom.toUpper(), nomPropre("jean-luc"), licence.trimmed(), 0, {}}));
    }

    // Two umpires of the sheet without a licence: deleting the second leaves the first; an id of
    // another sheet is not this sheet's to delete.
    void suppressionParIdentifiant() {
        const int autre = creerFeuilleDeTest(205);
        ecrireArbitre({0, "AUTRE", "Feuille", "", 0, {}}, idArbitre(autre, 3));
        const int id = creerFeuilleDeTest(205);
        ecrireArbitre({0, "PREMIER", "Un", "", 0, {}}, idArbitre(id, 3));
        ecrireArbitre({0, "SECOND", "Deux", "", 0, {}}, idArbitre(id, 4));
        QVERIFY(supprimerArbitre(id, idArbitre(id, 4)));
        QCOMPARE(lireArbitre(idArbitre(id, 3)).NOM, QString("PREMIER"));
        QCOMPARE(lireArbitre(idArbitre(id, 4)).NOM, QString());
        QVERIFY(!supprimerArbitre(id, idArbitre(autre, 3)));
        QCOMPARE(lireArbitre(idArbitre(autre, 3)).NOM, QString("AUTRE"));
        QVERIFY(!supprimerArbitre(id, idArbitre(id, 4)));
    }

    // Two back-page umpires over nine games take the games in turn; the players stay; the plan
    // stored gives PAP and each game's record.
    void arbitresDuVerso() {
        const int id = creerFeuilleDeTest(309);
        ecrireArbitre({0, "BOB", "Un", "1", 0, {}}, idArbitre(id, 1));
        ecrireArbitre({0, "ALI", "Deux", "2", 0, {}}, idArbitre(id, 0));
        ecrireArbitre({0, "AAA", "Autre", "3", 0, {}}, idArbitre(id, 3));
        construireFichesParties(id, 0, 309, "A", 9);
        const QString joueur1 = fichesParties[0].JOUEUR1;
        QVERIFY(!joueur1.isEmpty());
        const QList<typeArbitre> liste = construireListeArbitres(id, 309);
        QVERIFY(placerArbitresVerso(liste, 9));
        for (int g = 1; g <= 9; ++g)
            QCOMPARE(fichesParties[g - 1].ARBITRE, g % 2 ? QString("ALI  Deux") : QString("BOB  Un"));
        QCOMPARE(fichesParties[0].JOUEUR1, joueur1);

        enregistrerPlanArbitrage(id, 5, 9);
        chargerFeuille(id);
        QCOMPARE(feuilleCourante.PAP, 5);
        QCOMPARE(lirePAP(idPartie(id, 9)).ARBITRE, QString("ALI  Deux"));
        QCOMPARE(lirePAP(idPartie(id, 9)).JOUEUR1, fichesParties[8].JOUEUR1);

        viderClasseur();
        const int sans = creerFeuilleDeTest(309);
        QVERIFY(!placerArbitresVerso(construireListeArbitres(sans, 309), 9));
    }

    // A drop sets the umpire of a game only on the umpire column of a game row; the clear mark
    // empties it only on its own column.
    void depot_data() {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<bool>("depose");
        QTest::addColumn<bool>("efface");
        QTest::newRow("umpire of game 3") << 3 << 3 << true << false;
        QTest::newRow("last game") << 5 << 3 << true << false;
        QTest::newRow("title row") << 0 << 3 << false << false;
        QTest::newRow("past the games") << 6 << 3 << false << false;
        QTest::newRow("player 1") << 3 << 1 << false << false;
        QTest::newRow("game number") << 3 << 0 << false << false;
        QTest::newRow("clear mark") << 3 << 4 << false << true;
        QTest::newRow("clear mark of the title") << 0 << 4 << false << false;
    }
    void depot() {
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(bool, depose);
        QFETCH(bool, efface);
        const int id = creerFeuilleDeTest(205);
        construireFichesParties(id, 0, 205, "A", 5);
        const auto avant = fichesParties;
        QCOMPARE(deposerArbitre(ligne, colonne, 5, {0, "DUPONT", "Jean", "", 0, {}}), depose);
        if (depose)
            QCOMPARE(fichesParties[ligne - 1].ARBITRE, QString("DUPONT  Jean"));
        else
            QVERIFY(fichesParties == avant);
        fichesParties[2].ARBITRE = "X";
        QCOMPARE(effacerArbitrePartie(ligne, colonne, 5), efface);
        QCOMPARE(fichesParties[2].ARBITRE, efface ? QString() : QString("X"));
    }
};

QTEST_GUILESS_MAIN(TestArbitrage)
#include "tst_arbitrage.moc"
