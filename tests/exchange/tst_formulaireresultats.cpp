#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/ResultatsFeuille.h"
#include "data/Signatures.h"
#include "exchange/FormulaireResultats.h"
#include "support/DossierTemporaire.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Every game of the sheet played, side A winning the odd ones 3 sets to 1 (the fourth set not
// played shows "-1" for the fifth), the totals counted by hand.
void jouerParties(int id, int parties) {
    for (int partie = 1; partie <= parties; ++partie) {
        typeScore s;
        const bool gagneA = partie % 2 == 1;
        s.SCORE = {gagneA ? "5" : "-5", "-8", gagneA ? "9" : "-9", gagneA ? "11" : "-11", "-1"};
        s.POINTSA = gagneA ? 1 : 0;
        s.POINTSX = gagneA ? 0 : 1;
        s.PARTIEJOUEE = 1;
        ecrireScore(s, id * 100 + partie - 1);
    }
}

// A sheet of the format made from the web service's match 815 (teams 41 and 42), its referee's
// licence "JA123", played to the end.
int feuilleDeLaFederation(int code, const QString& recevant = "A") {
    const int id = creerFeuilleDeTest(code, recevant);
    feuilleCourante.NUMEROLICENCEJA = QStringLiteral("JA123");
    feuilleCourante.DATERENCONTRE = QStringLiteral("07/03/2025");
    rencontreCourante =
        typeRencontre{.IDficheRencontre = id, .IDrencontre = 815, .IDequipe1 = 41, .IDequipe2 = 42};
    enregistrerFeuille(id);
    jouerParties(id, formatFeuille(code).nbParties);
    return id;
}

// The sheet read back as the command sees it, with its totals.
void charger(int id, int totalA, int totalX) {
    chargerFeuille(id);
    equipesFeuille[0].TOTALPOINTS = totalA;
    equipesFeuille[1].TOTALPOINTS = totalX;
}

// A golden file: one "name=value" line per field, in order.
QList<ChampResultat> golden(const QString& nom) {
    QFile f(QStringLiteral(VOREN_TEST_DATA "/") + nom);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<ChampResultat> champs;
    for (const QString& ligne : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype egal = ligne.indexOf(u'=');
        champs.append({ligne.left(egal), ligne.mid(egal + 1)});
    }
    return champs;
}

QByteArray texteGolden(const QList<ChampResultat>& champs) {
    QByteArray texte;
    for (const ChampResultat& c : champs)
        texte += (c.nom + u'=' + c.valeur + u'\n').toUtf8();
    return texte;
}

} // namespace

class TestFormulaireResultats : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }

    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        viderClasseur();
        reinitialiserFeuilleCourante();
    }

    void cleanup() { m_dossier.reset(); }

    // Every field for three sheets, in order, against files checked by hand.
    void champs_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("standard sheet") << 0 << "champs_4010.txt";
        QTest::newRow("professional league with a substitute") << 1 << "champs_6500.txt";
        QTest::newRow("double, forfeits, reserves, cards, report, signed") << 2 << "champs_405.txt";
    }

    void champs() {
        QFETCH(int, cas);
        QFETCH(QString, fichier);
        if (cas == 0) {
            charger(feuilleDeLaFederation(4010), 5, 5);
        } else if (cas == 1) {
            const int id = feuilleDeLaFederation(k_genrePro, QStringLiteral("X"));
            typeEquipe a = lireEquipe(id * 100);
            a.DOUBLE1 = QStringLiteral("5"); // side A's substitute plays game 5
            ecrireEquipe(a, id * 100);
            charger(id, 4, 2);
        } else {
            const int id = feuilleDeLaFederation(405);
            // Side X without its fourth player: three "tabcompox[]" inputs.
            ecrireJoueurEquipe(typeJoueurEquipe{}, id * 100 + 10 + 3);
            ecrireScore(partieNonJouee(), id * 100 + 1);
            typeScore forfaitA{.IDSCORE = 0,
                               .SCORE = {"-1", "-1", "-1", "-1", "-1"},
                               .POINTSA = 0,
                               .POINTSX = 1,
                               .PARTIEJOUEE = 3};
            ecrireScore(forfaitA, id * 100 + 2);
            typeScore forfaitX = forfaitA;
            forfaitX.POINTSA = 1;
            forfaitX.POINTSX = 0;
            forfaitX.PARTIEJOUEE = 4;
            ecrireScore(forfaitX, id * 100 + 3);
            ecrireReserve(typeReserve{.HEURE = 20, .NOTERESERVE = QStringLiteral("Balle"), .GENRERESERVE = 1},
                          id * 100);
            ecrireReserve(typeReserve{.HEURE = 21, .NOTERESERVE = QStringLiteral("Table"), .GENRERESERVE = 2},
                          id * 100 + 1);
            ecrireCarton(
                typeCarton{
                    .NOMPRENOM = QStringLiteral("jB prenom"), .JAUNE = 1, .NROEQUIPE = 0, .NROJOUEUR = 1},
                id * 100);
            ecrireVerso(typeVerso{.RAPPORTJA = QStringLiteral("Salle froide")}, id);
            for (int s = 1; s <= 3; ++s)
                ecrireSignature(id * 100 + s, QByteArray("PNG"));
            feuilleCourante.NUMEROLICENCEJA = QStringLiteral("<J&\"1\">");
            enregistrerFeuille(id);
            charger(id, 3, 2);
        }
        const QList<ChampResultat> champs = champsResultats(QStringLiteral("CTRL_42-a"));
        if (qEnvironmentVariableIsSet("VOREN_ECRIRE_GOLDEN")) {
            QFile f(QStringLiteral(VOREN_TEST_DATA "/") + fichier);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(texteGolden(champs));
        }
        QCOMPARE(champs, golden(fichier));
    }

    // The posted fields keep the raw values.
    void champsBruts() {
        const int id = feuilleDeLaFederation(4010, QStringLiteral("X"));
        feuilleCourante.NUMEROLICENCEJA = QStringLiteral("<J&\"1\">");
        enregistrerFeuille(id);
        charger(id, 5, 5);
        const QList<ChampResultat> champs = champsResultats(QStringLiteral("C1"));
        QCOMPARE(champs.at(1), (ChampResultat{"ja", "<J&\"1\">"}));
        // The receiving side X: its federation team first.
        QCOMPARE(champs.at(6), (ChampResultat{"idequipea", "42"}));
        QCOMPARE(champs.at(7), (ChampResultat{"idequipex", "41"}));
    }

    // ccontrole is the HMAC-SHA1 of the identifier with the lower-case hexadecimal MD5 of the
    // service password as key, as Python's hmac computes it.
    void ccontroleCommePython() {
        QProcess python;
        python.start(
            QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import hashlib, hmac; k = hashlib.md5(b'QoMuW7TRk3').hexdigest().encode(); "
                            "print(hmac.new(k, b'CTRL_42-a', hashlib.sha1).hexdigest())")});
        QVERIFY(python.waitForFinished(30000));
        const QString attendu = QString::fromLatin1(python.readAllStandardOutput()).trimmed();
        QCOMPARE(attendu.size(), 40);
        QCOMPARE(ccontrole(QStringLiteral("CTRL_42-a")), attendu);
    }

    void idControle_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("admis");
        QTest::newRow("letters, digits, _ and -") << "CTRL_42-a" << true;
        QTest::newRow("parent folder") << "../x" << false;
        QTest::newRow("sub-folder") << "a/b" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("space") << "a b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("accent") << "é1" << false;
    }

    void idControle() {
        QFETCH(QString, id);
        QFETCH(bool, admis);
        QCOMPARE(idControleAdmis(id), admis);
    }

    void verdicts_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("traitement");
        QTest::addColumn<QString>("rapport");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("accepted") << "<traitement>1</traitement><rapport>Résultat enregistré</rapport>" << 1
                                  << "Résultat enregistré"
                                  << "";
        QTest::newRow("escaped")
            << "&lt;traitement&gt;1&lt;/traitement&gt;&lt;rapport&gt;R &amp; S&lt;/rapport&gt;" << 1
            << "R & S"
            << "";
        QTest::newRow("refused") << "<traitement>0</traitement><erreur>Rencontre déjà saisie</erreur>" << 0
                                 << ""
                                 << "Rencontre déjà saisie";
        QTest::newRow("no marker") << "Erreur interne" << 0 << ""
                                   << "";
        QTest::newRow("no number") << "<traitement>oui</traitement>" << 0 << ""
                                   << "";
        QTest::newRow("report not closed") << "<traitement>1<rapport>R" << 1 << ""
                                           << "";
    }

    void verdicts() {
        QFETCH(QString, texte);
        QFETCH(int, traitement);
        QFETCH(QString, rapport);
        QFETCH(QString, erreur);
        const VerdictResultats v = lireVerdictResultats(texte);
        QCOMPARE(v.traitement, traitement);
        QCOMPARE(v.rapport, rapport);
        QCOMPARE(v.erreur, erreur);
    }
};

QTEST_GUILESS_MAIN(TestFormulaireResultats)
#include "tst_formulaireresultats.moc"
