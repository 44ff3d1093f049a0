#include "OngletsDeTest.h"
#include "data/Tdata.h"
#include "editor/onglets/PanneauOnglet.h"
#include "editor/onglets/TFchoixCouleurs.h"
#include "editor/onglets/TFordreOnglets.h"
#include "support/DialoguesScriptes.h"

#include <QScrollArea>
#include <QTest>
#include <QToolButton>

// The tab order window (drag rule, places written to their own rows however it is closed) and
// the tab colour window.
class TestFenetresOnglets : public QObject {
    Q_OBJECT

    // Tab rows 1 to n with places 0 to n - 1; labels given in place order.
    static void creerOnglets(const QStringList& libelles) {
        creerTablesClasseur();
        for (int i = 0; i < libelles.size(); ++i)
            ajouterOnglet(i + 1, i, libelles.at(i));
    }

private Q_SLOTS:
    void glisser_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("cible");
        QTest::addColumn<QList<int>>("attendu");
        // How the window is closed: its button, Escape, or the window manager's close.
        QTest::addColumn<QString>("fermeture");
        QTest::newRow("premier sur le troisième") << 0 << 2 << QList<int>{2, 1, 3, 4} << "bouton";
        QTest::newRow("quatrième sur le deuxième") << 3 << 1 << QList<int>{1, 4, 2, 3} << "echap";
        QTest::newRow("sur lui-même") << 2 << 2 << QList<int>{1, 2, 3, 4} << "bouton";
        QTest::newRow("dernier sur le premier") << 3 << 0 << QList<int>{4, 1, 2, 3} << "fenetre";
    }

    void glisser() {
        QFETCH(int, source);
        QFETCH(int, cible);
        QFETCH(QList<int>, attendu);
        QFETCH(QString, fermeture);
        creerOnglets({"Un", "Deux", "Trois", "Quatre"});
        TFordreOnglets f;
        f.show();
        QCOMPARE(f.panneaux().size(), 4);
        QCOMPARE(f.panneaux()[1]->objectName(), QStringLiteral("onglet_1"));
        QCOMPARE(f.panneaux()[1]->geometry(), QRect(5, 35, 380, 25));
        f.deposerOnglet(f.panneaux()[source], f.panneaux()[cible]);
        if (fermeture == QLatin1String("echap"))
            QTest::keyClick(&f, Qt::Key_Escape);
        else if (fermeture == QLatin1String("fenetre"))
            QVERIFY(f.close());
        else
            f.BTNfermer->click();
        QVERIFY(!f.isVisible());
        QCOMPARE(ongletsParPlace(), attendu);
    }

    // Two drops in a row, the second through the bar's drop signal; two tabs with the same
    // label each keep their own new place.
    void memeLibelle() {
        creerOnglets({"Pomarez", "Dax", "Pomarez"});
        TFordreOnglets f;
        f.show();
        f.deposerOnglet(f.panneaux()[2], f.panneaux()[0]);
        Q_EMIT f.panneaux()[0]->depose(QStringLiteral("onglet_1"));
        f.BTNfermer->click();
        QCOMPARE(ongletsParPlace(), (QList<int>{3, 2, 1}));
    }

    void nomLisible_data() {
        QTest::addColumn<TColor>("couleur");
        QTest::addColumn<QColor>("encre");
        QTest::newRow("blanc") << TColor(0xFFFFFF) << QColor(Qt::black);
        QTest::newRow("gris") << TColor(0x808080) << QColor(Qt::black);
        QTest::newRow("noir") << TColor(0x000000) << QColor(Qt::white);
        QTest::newRow("bleu marine") << TColor(0x800000) << QColor(Qt::white);
        QTest::newRow("rouge sombre") << TColor(0x000080) << QColor(Qt::white);
    }

    // A tab's name reads on its colour in both windows, as on the tab strip: a dark tab writes it
    // in white, its colour chosen in the window too.
    void nomLisible() {
        QFETCH(TColor, couleur);
        QFETCH(QColor, encre);
        creerTablesClasseur();
        ajouterOnglet(1, 0, QStringLiteral("Gymnase"), couleur);
        ajouterOnglet(2, 1, QStringLiteral("Salle"));
        TFordreOnglets ordre;
        ordre.show();
        const auto ecrit = [](PanneauOnglet* p, const QColor& attendue) {
            QCOMPARE(p->palette().color(p->foregroundRole()), attendue);
            const QImage image = p->grab().toImage();
            bool trouvee = false;
            for (int y = 0; y < image.height() && !trouvee; ++y)
                for (int x = 0; x < image.width() && !trouvee; ++x)
                    trouvee = image.pixelColor(x, y) == attendue;
            QVERIFY2(trouvee, qPrintable(p->text()));
        };
        ecrit(ordre.panneaux()[0], encre);
        ordre.BTNfermer->click();
        TFchoixCouleurs f;
        f.show();
        {
            DialoguesScriptes script;
            script.attendreCouleur(couleurQt(couleur));
            f.choisirCouleur(f.panneaux()[1]);
        }
        ecrit(f.panneaux()[1], encre);
        f.BTNfermer->click();
    }

    void couleurs() {
        creerOnglets({"Un", "Deux"});
        TFchoixCouleurs f;
        f.show();
        QCOMPARE(f.panneaux()[1]->text(), QStringLiteral("Deux"));
        {
            DialoguesScriptes script;
            script.attendreCouleur(QColor(255, 128, 0));
            script.attendreCouleur(std::nullopt);
            QTest::mouseDClick(f.panneaux()[1], Qt::LeftButton);
            f.choisirCouleur(f.panneaux()[0]);
        }
        f.BTNfermer->click();
        Table& t = *data().CDSonglets;
        QVERIFY(chercher(t, "IDONGLET", 2));
        QCOMPARE(t.entier("COULEUR"), 0x0080FF);
        QVERIFY(chercher(t, "IDONGLET", 1));
        QCOMPARE(t.entier("COULEUR"), 16777215);
    }
};

QTEST_MAIN(TestFenetresOnglets)
#include "tst_fenetresonglets.moc"
