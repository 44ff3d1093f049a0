#include "config/FichierIni.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFichierIni : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lectureComme_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("entier");
        QTest::newRow("trimmed, first occurrence, any case") << "section"
                                                             << "NOM"
                                                             << "PING CLUB / 01234567" << -1;
        QTest::newRow("other section") << "Autre"
                                       << "nom"
                                       << "autre" << -1;
        QTest::newRow("windows-1252") << "AUTRE"
                                      << "accent" << QStringLiteral("été") << -1;
        QTest::newRow("whole number") << "Section"
                                      << "nombre"
                                      << "12" << 12;
        QTest::newRow("not a whole number") << "Section"
                                            << "mauvais"
                                            << "12a" << -1;
        QTest::newRow("empty value") << "Section"
                                     << "vide"
                                     << "" << -1;
        QTest::newRow("quotes dropped") << "Section"
                                        << "guillemets"
                                        << "  entre  " << -1;
        QTest::newRow("comment line") << "Section"
                                      << "; commentaire"
                                      << "" << -1;
        QTest::newRow("missing section") << "JOURNEE_8"
                                         << "nom"
                                         << "" << -1;
    }

    void lectureComme() {
        QFETCH(QString, section);
        QFETCH(QString, cle);
        QFETCH(QString, texte);
        QFETCH(int, entier);
        FichierIni ini;
        QVERIFY(ini.ouvrir(QStringLiteral(VOREN_TEST_DATA "/lecture.ini")));
        QCOMPARE(ini.lireTexte(section, cle), texte);
        QCOMPARE(ini.lireEntier(section, cle, -1), entier);
    }

    void fichierAbsent() {
        FichierIni ini;
        QVERIFY(!ini.ouvrir(QStringLiteral(VOREN_TEST_DATA "/absent.ini")));
        QVERIFY(!ini.erreur().isEmpty());
        QCOMPARE(ini.erreur(), QStringLiteral("il n'existe pas"));
        QCOMPARE(ini.lireTexte(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("défaut")),
                 QStringLiteral("défaut"));
    }

    // Far beyond what any older file holds: refused without reading it all.
    void fichierTropGrand() {
        QTemporaryDir dossier;
        QFile fichier(dossier.filePath("journees.cfg"));
        QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.resize(FichierIni::k_tailleMaximum + 1));
        fichier.close();
        FichierIni ini;
        QVERIFY(!ini.ouvrir(fichier.fileName()));
        QCOMPARE(ini.erreur(), QStringLiteral("il est trop grand"));
    }
};

QTEST_GUILESS_MAIN(TestFichierIni)
#include "tst_fichierini.moc"
