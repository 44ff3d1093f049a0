#include "data/Tdata.h"

#include <QTest>

namespace {

void ajouterFeuille(int id) {
    ouvrirLigne(*data().CDSfeuilles, "IDFEUILLE", id);
    data().CDSfeuilles->fixer("ONGLET", QStringLiteral("Feuille %1").arg(id));
    data().CDSfeuilles->poster();
}

} // namespace

class TestTdata : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        creerTablesClasseur();
        creerTamponsClasseur();
    }

    void colonnes_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("colonne");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("taille");
        auto ligne = [](const char* table, int nombre, int position, const char* colonne, TypeColonne type,
                        int taille = 0) {
            QTest::addRow("%s.%s", table, colonne)
                << QString(table) << nombre << position << QString(colonne) << int(type) << taille;
        };
        ligne("CDSversion", 2, 1, "VERSION", TypeColonne::Texte, 20);
        ligne("CDSjoueurs", 18, 17, "MENSUELS", TypeColonne::Texte, 8);
        ligne("CDSinscrits", 17, 16, "PLACE", TypeColonne::Texte, 8);
        ligne("CDSfeuilles", 32, 31, "GENRERENCONTRE", TypeColonne::Texte, 15);
        ligne("CDSfeuilles", 32, 15, "VERROU", TypeColonne::Entier);
        ligne("CDSonglets", 6, 5, "COULEUR", TypeColonne::Entier);
        ligne("CDSequipes", 16, 11, "DOUBLE1", TypeColonne::Texte, 4);
        ligne("CDSjoueurEquipe", 15, 11, "NRO", TypeColonne::Texte, 5);
        ligne("CDSscores", 9, 0, "IDSCORE", TypeColonne::Texte, 5);
        ligne("CDScartons", 10, 9, "NROJOUEUR", TypeColonne::Entier);
        ligne("CDSarbitres", 4, 3, "NUMLICENCE", TypeColonne::Texte, 8);
        ligne("CDSreserves", 7, 5, "NOTERESERVE", TypeColonne::Memo);
        ligne("CDSverso", 2, 1, "RAPPORTJA", TypeColonne::Memo);
        ligne("CDSpap", 4, 1, "Joueur1", TypeColonne::Texte, 100);
        ligne("CDSsignatures", 2, 1, "SIGNATURE", TypeColonne::Image);
        ligne("CDSrapportRencontre", 45, 14, "ECLAIRAGE2", TypeColonne::Texte, 50);
        ligne("CDSrapportRencontre", 45, 27, "ARBITRENOMPRENOM2", TypeColonne::Texte, 80);
        ligne("CDSrapportRencontre", 45, 44, "MONTANT", TypeColonne::Reel);
        ligne("CDSpointsMensuels", 2, 1, "POINTSMENSUELS", TypeColonne::Reel);
        ligne("CDSrencontre", 11, 10, "phase", TypeColonne::Entier);
    }

    void colonnes() {
        QFETCH(QString, table);
        QFETCH(int, nombre);
        QFETCH(int, position);
        QFETCH(QString, colonne);
        QFETCH(int, type);
        QFETCH(int, taille);
        const Table* t = data().table(table);
        QVERIFY(t);
        QCOMPARE(t->nombreColonnes(), nombre);
        const Colonne attendue{colonne, TypeColonne(type), taille};
        QCOMPARE(t->colonnes().at(position), attendue);
    }

    void blocsDansLOrdreDuFichier() {
        QStringList noms;
        for (const Table* t : data().tablesClasseur())
            noms << t->nom();
        QCOMPARE(noms, (QStringList{"CDSversion", "CDSfeuilles", "CDSequipes", "CDSjoueurEquipe", "CDSscores",
                                    "CDScartons", "CDSarbitres", "CDSreserves", "CDSverso", "CDSinscrits",
                                    "CDSpap", "CDSsignatures", "CDSrapportRencontre", "CDSpointsMensuels",
                                    "CDSonglets", "CDSrencontre"}));
        QVERIFY(data().table("CDScfgJA"));
        QCOMPARE(data().table("CDScfgJA")->nombreColonnes(), 0); // left to the configuration
    }

    void dernierIdFeuille_() {
        QCOMPARE(dernierIdFeuille(), 0);
        QCOMPARE(nouvelIdFeuille(), std::optional<int>(1));
        for (const int id : {2, 5, 1})
            ajouterFeuille(id);
        data().CDSfeuilles->fixerFiltre("IDFEUILLE = 1"); // a filter left behind hides nothing
        data().CDSfeuilles->filtrer(true);
        QCOMPARE(dernierIdFeuille(), 5);
        QCOMPARE(data().CDSfeuilles->indexChoisi(), QStringLiteral("idxIDFEUILLE"));
        QCOMPARE(nouvelIdFeuille(), std::optional<int>(6));
    }

    // Past sheet 100 the keys of sheet F would meet those of sheet F - 100.
    void centUniemeFeuilleRefusee() {
        ajouterFeuille(99);
        QCOMPARE(nouvelIdFeuille(), std::optional<int>(100));
        ajouterFeuille(100);
        QCOMPARE(nouvelIdFeuille(), std::nullopt);
        QVERIFY(messageClasseurComplet().endsWith("Abandon"));

        // Within the limit no two rows of different sheets share a key.
        QSet<int> cles;
        for (const int f : {1, 100}) {
            for (int s = 1; s <= 3; ++s) {
                QVERIFY(!cles.contains(idSignatureFeuille(f, s)));
                cles << idSignatureFeuille(f, s) << idSignatureCartons(f, s);
            }
            for (int i = 0; i < 4; ++i)
                cles << idSignatureReserve(f, 0, i) << idSignatureReserve(f, 1, i);
        }
        QCOMPARE(cles.size(), 2 * (3 + 3 + 8));
    }

    void identifiants() {
        QCOMPARE(idEquipe(12, 1), 1201);
        QCOMPARE(idJoueurEquipe(12, 0, 1), 1200);
        QCOMPARE(idJoueurEquipe(12, 1, 6), 1215);
        QCOMPARE(idPartie(12, 4), 1203);
        QCOMPARE(idCarton(12, 9), 1209);
        QCOMPARE(idReserve(12, 3), 1203);
        QCOMPARE(idArbitre(12, 99), 1299);
        QCOMPARE(idSignatureFeuille(12, 3), 1203);
        QCOMPARE(idSignatureCartons(12, 1), 31201);
        QCOMPARE(idSignatureReserve(12, 0, 2), 11203);
        QCOMPARE(idSignatureReserve(12, 1, 0), 21201);
    }

    void cleDeScoreEnTexte() {
        Table& scores = *data().CDSscores;
        ouvrirLigne(scores, "IDSCORE", idPartie(12, 4));
        scores.fixer("SCORE0", "-05");
        scores.poster();
        QCOMPARE(scores.texte("IDSCORE"), QStringLiteral("1203"));
        QVERIFY(chercher(scores, "IDSCORE", 1203));
        QCOMPARE(scores.texte("SCORE0"), QStringLiteral("-05"));
        ouvrirLigne(scores, "IDSCORE", 1203); // the same row again, not a second one
        QCOMPARE(scores.nombreLignes(), 1);
    }

    void colonnesSansCasse() {
        Table& pap = *data().CDSpap;
        ouvrirLigne(pap, "IDPAP", 100);
        pap.fixer("JOUEUR1", "A");
        pap.fixer("Joueur2", "X");
        pap.poster();
        QVERIFY(chercher(pap, "idpap", 100));
        QCOMPARE(pap.texte("Joueur1"), QStringLiteral("A"));
        QCOMPARE(pap.texte("JOUEUR2"), QStringLiteral("X"));
        QCOMPARE(pap.colonnes().at(1).nom, QStringLiteral("Joueur1")); // the file keeps the defined name
    }

    void viderClasseur_() {
        viderClasseur(); // an empty workbook: nothing happens
        ajouterFeuille(3);
        ouvrirLigne(*data().CDSjoueurs, "IDLICENCIE", 7);
        data().CDSjoueurs->poster();
        data().CDSfeuilles->fixerFiltre("IDFEUILLE = 99");
        data().CDSfeuilles->filtrer(true);
        viderClasseur();
        for (Table* t : data().tablesClasseur())
            QCOMPARE(t->nombreLignes(), 0);
        QCOMPARE(data().CDSjoueurs->nombreLignes(), 0);
        QCOMPARE(data().CDSfeuilles->filtre(), QString());
        QCOMPARE(data().CDSfeuilles->nombreColonnes(), 32);
    }
};

QTEST_GUILESS_MAIN(TestTdata)
#include "tst_tdata.moc"
