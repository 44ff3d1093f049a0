#include "data/LignesParCle.h"
#include "data/Table.h"
#include "data/Tdata.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

Table tableDeTous() {
    Table t(QStringLiteral("essai"));
    t.definir({colEntier("ID"), colTexte("NOM", 5), colMemo("NOTE"), colImage("PHOTO"), colReel("POINTS")});
    return t;
}

void ajouterLigne(Table& t, int id, const QString& nom, const QString& note = QString(),
                  const QByteArray& photo = QByteArray(), double points = 0) {
    t.ajouter();
    t.fixer("ID", id);
    t.fixer("NOM", nom);
    t.fixer("NOTE", note);
    t.fixer("PHOTO", photo);
    t.fixer("POINTS", points);
    t.poster();
}

QList<int> identifiants(Table& t) {
    QList<int> ids;
    for (bool ligne = t.premier(); ligne; ligne = t.suivant())
        ids << t.entier("ID");
    return ids;
}

} // namespace

class TestTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valeursDeChaqueTypeSurviventAuFlux() {
        Table t = tableDeTous();
        const QByteArray photo("\x00\x01\xFF"
                               "BM",
                               5);
        ajouterLigne(t, -7, QStringLiteral("œ€é"), QStringLiteral("Réserve\rsur « 2 » lignes"), photo,
                     1523.5);
        t.ajouter(); // a row left unset
        t.poster();

        Table relue(QStringLiteral("relue"));
        QString erreur;
        QVERIFY2(relue.charger(t.enregistrer(), &erreur), qPrintable(erreur));
        QCOMPARE(relue.colonnes(), t.colonnes());
        QCOMPARE(relue.nombreLignes(), 2);
        QVERIFY(relue.premier());
        QCOMPARE(relue.entier("ID"), -7);
        QCOMPARE(relue.texte("NOM"), QStringLiteral("œ€é"));
        QCOMPARE(relue.texte("NOTE"), QStringLiteral("Réserve\rsur « 2 » lignes"));
        QCOMPARE(relue.octets("PHOTO"), photo);
        QCOMPARE(relue.reel("POINTS"), 1523.5);
        QVERIFY(relue.suivant());
        QCOMPARE(relue.entier("ID"), 0);
        QCOMPARE(relue.texte("NOM"), QString());
        QCOMPARE(relue.reel("POINTS"), 0.0);
        QVERIFY(!relue.suivant());
        QVERIFY(relue.fin());
    }

    void colonnesParNomSansCasseEtParPosition() {
        Table t = tableDeTous();
        ajouterLigne(t, 1, QStringLiteral("abcdefgh"));
        QCOMPARE(t.texte("nom"), QStringLiteral("abcde")); // cut to the column's 5 characters
        QCOMPARE(t.texte(1), QStringLiteral("abcde"));
        QVERIFY(t.fixer(0, 12));
        QCOMPARE(t.entier("Id"), 12);
        QCOMPARE(t.positionColonne("INCONNUE"), -1);
        QVERIFY(!t.aColonne("INCONNUE"));
        QVERIFY(!t.fixer(7, 1));
        QCOMPARE(t.texte(7), QString());
        QVERIFY(!t.fixer("ID", QStringLiteral("douze"))); // not a number: the cell keeps its value
        QCOMPARE(t.entier("ID"), 12);
    }

    // A misspelt column of the program's own table stops the program: each way of reaching a
    // column by its name. A table read from a stream has that stream's columns: a name it lacks
    // reads as nothing and writes nothing.
    void colonneMalOrthographiee() {
        Table t = tableDeTous();
        ajouterLigne(t, 1, QStringLiteral("a"));
        QVERIFY_THROWS_EXCEPTION(ColonneInconnue, t.texte("NON"));
        QVERIFY_THROWS_EXCEPTION(ColonneInconnue, t.entier("IDD"));
        QVERIFY_THROWS_EXCEPTION(ColonneInconnue, t.reel("POINT"));
        QVERIFY_THROWS_EXCEPTION(ColonneInconnue, t.valeur("NOMS"));
        QVERIFY_THROWS_EXCEPTION(ColonneInconnue, t.octets("PHOTOS"));
        QVERIFY_THROWS_EXCEPTION(ColonneInconnue, t.fixer("INCONNUE", 1));
        QVERIFY_THROWS_EXCEPTION(ColonneInconnue, t.localiser("ID ", 1));
        QCOMPARE(t.entier("ID"), 1); // nothing written
        QVERIFY_THROWS_EXCEPTION(ColonneInconnue, chercher(t, QStringLiteral("IDENT"), 1));

        Table lue;
        QVERIFY(lue.charger(t.enregistrer()));
        QVERIFY(lue.premier());
        QVERIFY(!lue.fixer("INCONNUE", 1));
        QCOMPARE(lue.texte("INCONNUE"), QString());
        QCOMPARE(lue.entier("INCONNUE"), 0);
        QVERIFY(!lue.localiser("INCONNUE", 1));
        // Defined again by the program, its names are checked again.
        lue.definir(t.colonnes());
        QVERIFY_THROWS_EXCEPTION(ColonneInconnue, lue.texte("INCONNUE"));
    }

    void localiserCompareExactement() {
        Table scores;
        scores.definir({colTexte("IDSCORE", 5), colTexte("SCORE0", 5)});
        for (const int id : {1200, 1203, 120}) {
            scores.ajouter();
            scores.fixer("IDSCORE", id); // kept as its decimal text
            scores.fixer("SCORE0", QStringLiteral("s%1").arg(id));
            scores.poster();
        }
        scores.premier();
        QVERIFY(scores.localiser("IDSCORE", 1203));
        QCOMPARE(scores.texte("IDSCORE"), QStringLiteral("1203"));
        QCOMPARE(scores.texte("SCORE0"), QStringLiteral("s1203"));
        QVERIFY(scores.localiser("IDSCORE", 120));
        QCOMPARE(scores.texte("SCORE0"), QStringLiteral("s120"));
        QVERIFY(!scores.localiser("IDSCORE", 12));
        QCOMPARE(scores.texte("SCORE0"), QStringLiteral("s120")); // not found: the row stays

        Table noms = tableDeTous();
        ajouterLigne(noms, 1, QStringLiteral("Dupon"));
        ajouterLigne(noms, 2, QStringLiteral("dupon"));
        QVERIFY(noms.localiser("NOM", QStringLiteral("dupon")));
        QCOMPARE(noms.entier("ID"), 2); // case counts
        QVERIFY(noms.localiser("ID", 1));
        QVERIFY(!noms.localiser("ID", QStringLiteral("x")));
    }

    void indexOrdonneLesLignes() {
        Table t = tableDeTous();
        t.definirIndex("idxID", "ID");
        t.definirIndex("idxNP", "NOM;ID");
        for (const int id : {7, 1, 3})
            ajouterLigne(t, id, id == 3 ? "b" : "a");
        QCOMPARE(identifiants(t), (QList<int>{7, 1, 3}));
        QVERIFY(t.choisirIndex("idxID"));
        QCOMPARE(identifiants(t), (QList<int>{1, 3, 7}));
        QVERIFY(t.dernier());
        QCOMPARE(t.entier("ID"), 7);
        QVERIFY(t.choisirIndex("idxNP"));
        QCOMPARE(identifiants(t), (QList<int>{1, 7, 3}));
        QVERIFY(!t.choisirIndex("idxInconnu"));

        // A row written under an index takes its place and stays current.
        t.choisirIndex("idxID");
        t.ajouter();
        t.fixer("ID", 2);
        t.poster();
        QCOMPARE(t.entier("ID"), 2);
        QVERIFY(t.suivant());
        QCOMPARE(t.entier("ID"), 3);
        QVERIFY(t.choisirIndex(QString()));
        QCOMPARE(identifiants(t), (QList<int>{7, 1, 3, 2}));
    }

    void filtre_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QList<int>>("attendus");
        QTest::newRow("égal") << "ID = 3" << QList<int>{3};
        QTest::newRow("intervalle") << "ID >= 2 and ID <= 4" << QList<int>{2, 3, 4};
        QTest::newRow("texte") << "NOM = 'l''eau'" << QList<int>{4};
        QTest::newRow("ou") << "(ID < 2) OR nom <> 'x' and ID > 4" << QList<int>{1, 5};
        QTest::newRow("non") << "not ID = 1" << QList<int>{2, 3, 4, 5};
        QTest::newRow("réel") << "POINTS > 2.5" << QList<int>{3, 4, 5};
    }

    void filtre() {
        QFETCH(QString, expression);
        QFETCH(QList<int>, attendus);
        Table t = tableDeTous();
        for (int id = 1; id <= 5; ++id)
            ajouterLigne(t, id, id == 4 ? QStringLiteral("l'eau") : QStringLiteral("y"), {}, {}, id);
        QVERIFY(t.fixerFiltre(expression));
        QCOMPARE(identifiants(t), (QList<int>{1, 2, 3, 4, 5})); // not yet switched on
        t.filtrer(true);
        QCOMPARE(identifiants(t), attendus);
        QCOMPARE(t.nombreLignes(), attendus.size());
        for (int id = 1; id <= 5; ++id)
            QCOMPARE(t.localiser("ID", id), attendus.contains(id)); // a hidden row is not found
        t.effacerFiltre();
        QCOMPARE(t.nombreLignes(), 5);
    }

    void filtreIncorrectRefuse_data() {
        QTest::addColumn<QString>("expression");
        QTest::newRow("colonne absente") << "AUTRE = 1";
        QTest::newRow("guillemet ouvert") << "NOM = 'abc";
        QTest::newRow("sans valeur") << "ID =";
        QTest::newRow("parenthèse") << "(ID = 1";
        QTest::newRow("reste") << "ID = 1 2";
    }

    void filtreIncorrectRefuse() {
        QFETCH(QString, expression);
        Table t = tableDeTous();
        QVERIFY(t.fixerFiltre("ID = 1"));
        QString erreur;
        QVERIFY(!t.fixerFiltre(expression, &erreur));
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(t.filtre(), QStringLiteral("ID = 1"));
    }

    void supprimerTantQueDesLignesRestent() {
        Table scores;
        scores.definir({colTexte("IDSCORE", 5)});
        for (const int id : {100, 101, 101, 102, 101}) {
            scores.ajouter();
            scores.fixer("IDSCORE", id);
            scores.poster();
        }
        scores.fixerFiltre("IDSCORE = 101");
        scores.filtrer(true);
        scores.premier();
        while (scores.nombreLignes() > 0)
            QVERIFY(scores.supprimer());
        scores.filtrer(false);
        QStringList restes;
        for (bool l = scores.premier(); l; l = scores.suivant())
            restes << scores.texte(0);
        QCOMPARE(restes, (QStringList{"100", "102"}));

        // Deleting the middle row makes the next one current.
        scores.premier();
        QVERIFY(scores.supprimer());
        QCOMPARE(scores.texte(0), QStringLiteral("102"));
        QVERIFY(scores.supprimer());
        QVERIFY(scores.estVide());
        QVERIFY(!scores.supprimer());
        QVERIFY(!scores.premier());
        QCOMPARE(scores.texte(0), QString());
    }

    // The rows found by key as localiser finds them, new keys appended, and the table left in
    // the order it had.
    void lignesParCle() {
        Table t = tableDeTous();
        t.definirIndex("idxNom", "NOM");
        const QList<QPair<int, QString>> entrees = {{3, "c"}, {1, "a"}, {3, "dbl"}, {2, "b"}};
        for (const auto& [id, nom] : entrees)
            ajouterLigne(t, id, nom);
        t.choisirIndex("idxNom");
        {
            LignesParCle parId(t, "ID");
            parId.ouvrir(3); // the first of the two rows of id 3
            t.fixer("NOTE", "vu");
            t.poster();
            parId.ouvrir(QStringLiteral("4"));
            t.fixer("NOM", "d");
            t.poster();
            parId.ouvrir(4);
            t.fixer("NOTE", "revu");
            t.poster();
            parId.ouvrir(QStringLiteral("x")); // no number: a new row, as localiser finds none
            t.poster();

            LignesParCle parNom(t, "NOM");
            parNom.ouvrir(QStringLiteral("A")); // case counts
            t.fixer("ID", 9);
            t.poster();
            parNom.ouvrir(QStringLiteral("dbl"));
            QCOMPARE(t.entier("ID"), 3);
        }
        QCOMPARE(t.indexChoisi(), QStringLiteral("idxNom"));
        QStringList lignes;
        for (bool l = t.premier(); l; l = t.suivant())
            lignes << QStringLiteral("%1 %2 %3").arg(t.entier("ID")).arg(t.texte("NOM"), t.texte("NOTE"));
        QCOMPARE(lignes, (QStringList{"0  ", "9 A ", "1 a ", "2 b ", "3 c vu", "4 d revu", "3 dbl "}));
    }

    void supprimerLignesEnUnPassage() {
        Table t = tableDeTous();
        for (int id = 1; id <= 6; ++id)
            ajouterLigne(t, id, QStringLiteral("n%1").arg(id), QStringLiteral("note %1").arg(id),
                         QByteArray(3, char('0' + id)), id / 2.0);
        QVERIFY(t.fixerFiltre("ID = 1"));
        t.filtrer(true);
        supprimerLignes(t, [&t] { return t.entier("ID") % 2 == 0; });
        QCOMPARE(t.filtre(), QStringLiteral("ID = 1"));
        t.effacerFiltre();
        QCOMPARE(identifiants(t), (QList<int>{1, 3, 5}));
        QVERIFY(t.localiser("ID", 5));
        QCOMPARE(t.texte("NOM"), QStringLiteral("n5"));
        QCOMPARE(t.texte("NOTE"), QStringLiteral("note 5"));
        QCOMPARE(t.octets("PHOTO"), QByteArray("555"));
        QCOMPARE(t.reel("POINTS"), 2.5);
    }

    void insererAvantLaLigneCourante() {
        Table t = tableDeTous();
        ajouterLigne(t, 1, "a");
        ajouterLigne(t, 3, "c");
        QVERIFY(t.localiser("ID", 3));
        t.inserer();
        t.fixer("ID", 2);
        t.poster();
        QCOMPARE(identifiants(t), (QList<int>{1, 2, 3}));
        t.vider();
        QVERIFY(t.estVide());
        QCOMPARE(t.nombreColonnes(), 5);
    }

    // Rewriting cells many times compacts the byte heap without losing a value.
    void reecrituresRepetees() {
        Table t = tableDeTous();
        for (int id = 0; id < 20; ++id)
            ajouterLigne(t, id, QString::number(id), QString(), QByteArray(1000, char('a' + id)));
        for (int tour = 0; tour < 200; ++tour) {
            QVERIFY(t.localiser("ID", tour % 20));
            t.fixer("PHOTO", QByteArray(1000 + tour, char('a' + tour % 20)));
            t.fixer("NOTE", QStringLiteral("tour %1").arg(tour));
        }
        for (int id = 0; id < 20; ++id) {
            QVERIFY(t.localiser("ID", id));
            QCOMPARE(t.octets("PHOTO"), QByteArray(1000 + 180 + id, char('a' + id)));
            QCOMPARE(t.texte("NOM"), QString::number(id));
        }
        Table relue;
        QVERIFY(relue.charger(t.enregistrer()));
        QVERIFY(relue.localiser("ID", 19));
        QCOMPARE(relue.texte("NOTE"), QStringLiteral("tour 199"));
    }

    // Every cut of a valid stream, and streams with lying counts, are refused; the table keeps
    // its rows.
    void fluxAbimeRefuse() {
        Table source = tableDeTous();
        ajouterLigne(source, 1, "ab", "memo", "pic", 2.5);
        ajouterLigne(source, 2, "cd");
        const QByteArray flux = source.enregistrer();

        Table t = tableDeTous();
        ajouterLigne(t, 42, "garde");
        for (int n = 0; n < flux.size(); ++n) {
            QString erreur;
            QVERIFY2(!t.charger(flux.left(n), &erreur), qPrintable(QString::number(n)));
            QVERIFY(!erreur.isEmpty());
        }
        QVERIFY(!t.charger(flux + 'x'));

        auto avec = [&](int position, const QByteArray& octets) {
            QByteArray f = flux;
            f.replace(position, octets.size(), octets);
            return f;
        };
        const int debutLignes = flux.indexOf("POINTS") + 6;
        QVERIFY(!t.charger(avec(0, "XXXX")));                                      // foreign magic
        QVERIFY(!t.charger(avec(4, QByteArray("\x02\x00", 2))));                   // unknown format version
        QVERIFY(!t.charger(avec(6, QByteArray("\xFF\xFF\xFF\x7F", 4))));           // huge column count
        QVERIFY(!t.charger(avec(debutLignes, QByteArray("\xFF\xFF\xFF\xFF", 4)))); // huge row count
        QVERIFY(!t.charger(avec(debutLignes + 8, QByteArray("\xF0\xFF\xFF\xFF", 4)))); // text length
        QVERIFY(!t.charger(avec(debutLignes + 8, QByteArray("\x06\x00\x00\x00", 4)))); // over 5
        QVERIFY(!t.charger(
            QByteArray("VRTB\x01\x00\x00\x00\x00\x00\x05\x00\x00\x00", 14))); // rows without columns

        QCOMPARE(identifiants(t), QList<int>{42});
        QCOMPARE(t.texte("NOM"), QStringLiteral("garde"));
        QVERIFY(t.charger(flux));
        QCOMPARE(identifiants(t), (QList<int>{1, 2}));
    }

    void fichierDeTable() {
        QTemporaryDir dossier;
        Table t = tableDeTous();
        ajouterLigne(t, 5, "cinq");
        const QString chemin = dossier.filePath("base.cds");
        QVERIFY(t.enregistrerFichier(chemin));
        const qint64 taille = QFileInfo(chemin).size();
        Table relue;
        QVERIFY(relue.chargerFichier(chemin, taille));
        QVERIFY(relue.premier());
        QCOMPARE(relue.texte("NOM"), QStringLiteral("cinq"));
        QString erreur;
        QVERIFY(!relue.chargerFichier(dossier.filePath("absent.cds"), taille, &erreur));
        QCOMPARE(erreur, QStringLiteral("il n'existe pas"));
        QVERIFY(!relue.chargerFichier(chemin, taille - 1, &erreur));
        QCOMPARE(erreur, QStringLiteral("il est trop grand"));
    }
};

QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
