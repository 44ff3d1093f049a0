#include "data/FeuillesDeTest.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "pdf/CopieHTML.h"
#include "support/ClasseursNomsLongs.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"
#include "support/SupportReduit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

namespace {

// What xmllint says of the page checked against the XHTML 1.0 Transitional DTD (from the local
// catalogue, never the network); empty when the page is valid. A browser takes the charset from
// the page's meta line; xmllint is told it in an XML declaration put before the page.
QString avisXmllint(const QByteArray& page) {
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), QStringLiteral("--valid"), QStringLiteral("--nonet"), "-"});
    xmllint.write("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n" + page);
    xmllint.closeWriteChannel();
    if (!xmllint.waitForFinished(20000))
        return QStringLiteral("xmllint did not run");
    const QString sortie = QString::fromLocal8Bit(xmllint.readAllStandardError());
    return xmllint.exitCode() == 0 ? sortie
                                   : QStringLiteral("exit %1: %2").arg(xmllint.exitCode()).arg(sortie);
}

void joueur(int id, int cote, int position, const QString& licence, const QString& nom, const QString& prenom,
            const QString& points) {
    typeJoueurEquipe j = joueurDeTest(nom, prenom, points);
    j.NUMEROLICENCEJOUEUR = licence;
    ecrireJoueurEquipe(j, id * 100 + cote * 10 + position - 1);
}

void ecrirePartie(int id, int n, QStringList sets, int pointsA, int pointsX, int jouee = 1) {
    typeScore s;
    while (sets.size() < 5)
        sets << "-1";
    for (int i = 0; i < 5; ++i)
        s.SCORE[size_t(i)] = sets[i];
    s.POINTSA = pointsA;
    s.POINTSX = pointsX;
    s.PARTIEJOUEE = jouee;
    ecrireScore(s, id * 100 + n - 1);
}

void equipe(int id, int cote, const QString& double1, int total, int sets, int points) {
    typeEquipe e = lireEquipe(id * 100 + cote);
    e.DOUBLE1 = double1;
    e.TOTALPOINTS = total;
    e.SETS = sets;
    e.DETAILPOINTS = points;
    ecrireEquipe(e, id * 100 + cote);
}

// A seven-game sheet for three (a double in game 4) received by side X, with wins over higher and
// lower ranked players, a forfeit, a double and two games not played.
int feuilleStandard() {
    const int id = creerFeuilleDeTest(307, "X");
    typeFeuille& f = feuilleCourante;
    f.TITREGENERAL = "Championnat par équipes";
    f.NIVEAURENCONTRE = "Régionale";
    f.DIVISIONRENCONTRE = "R2";
    f.POULERENCONTRE = "B";
    f.PHASE = "1";
    f.NUMEROJOURNEE = "3";
    f.DATERENCONTRE = "12/10/2024";
    f.NOMJA = "Durand";
    f.PRENOMJA = "marie claire";
    f.NUMEROLICENCEJA = "401234";
    enregistrerFeuille(id);
    joueur(id, 0, 1, "4012345", "Martin", "paul", "1520 / 15");
    joueur(id, 0, 2, "4012346", "Lefèvre", "gaëlle", "1610 / 16");
    joueur(id, 0, 3, "4012347", "Roux", "jean-marc", "1400 / 14");
    joueur(id, 1, 1, "3310001", "Bernard", "luc", "1300 / 13");
    joueur(id, 1, 2, "3310002", "Petit", "anne", "1700 / 17");
    joueur(id, 1, 3, "3310003", "Moreau", "éric", "900 / 9");
    ecrirePartie(id, 1, {"05", "-08", "09", "07"}, 1, 0);   // A beats Y, ranked higher: perf
    ecrirePartie(id, 2, {"-09", "-11", "-04"}, 0, 1);       // X beats B, ranked higher: perf
    ecrirePartie(id, 3, {"08", "10", "06"}, 1, 0);          // C beats Z, ranked lower: gras
    ecrirePartie(id, 4, {"-05", "09", "-12", "-07"}, 0, 1); // the double
    ecrirePartie(id, 5, {"00", "00", "00"}, 1, 0, 4);       // X absent
    equipe(id, 0, "AB", 3, 10, 162);
    equipe(id, 1, "XY", 2, 7, 143);
    chargerFeuille(id);
    return id;
}

// The lines of the page from the one that starts with debut, as many as attendu has.
QString lignesDepuis(const QByteArray& page, const QString& attendu) {
    const QStringList lignes = QString::fromLatin1(page).split("\r\n");
    const QStringList voulues = attendu.split("\r\n");
    const int debut = int(lignes.indexOf(voulues.first()));
    return debut < 0 ? QString() : lignes.mid(debut, voulues.size()).join("\r\n");
}

QString ligneDePartie(const QStringList& cellules) {
    return (QStringList{"<tr>"} + cellules + QStringList{"</tr>"}).join("\r\n");
}

QStringList setsVides() {
    return QStringList(5, "<td align=\"center\">&nbsp;</td>");
}

} // namespace

class TestCopieHTML : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        QVERIFY2(!QStandardPaths::findExecutable("xmllint").isEmpty(), "xmllint (libxml2-utils) is missing");
    }
    void init() {
        viderClasseur();
        reinitialiserFeuilleCourante();
        cheminClasseur.clear();
    }

    // The command on a standard sheet writes the page named from the workbook and the tab, line for
    // line as the reference page.
    void pageDeReference() {
        DossierProgrammeTemporaire programme;
        DialoguesScriptes script;
        feuilleStandard();
        cheminClasseur = programme.chemin("VORENclasseur/Journee3.ren");
        script.attendreMessage("La feuille est dans le dossier VORENhtml\r");
        exporterFeuilleHTML("(1) Equipe 1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const QByteArray page = lireFichier(programme.chemin("VORENhtml/Journee3_Equipe1.html"));
        QCOMPARE(page, lireFichier(VOREN_TEST_DATA "/feuille_307.html"));
        QCOMPARE(avisXmllint(page), QString());
    }

    void nomDuFichier_data() {
        QTest::addColumn<int>("idFeuille");
        QTest::addColumn<QString>("classeur");
        QTest::addColumn<QString>("onglet");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("prefix of the sheet cut") << 12 << "/c/Journee3.ren"
                                                 << "(12) Equipe 1"
                                                 << "Journee3_Equipe1.html";
        QTest::newRow("accents and punctuation") << 2 << "/c/J4.ren"
                                                 << "(2) Équipe n°2 - Dames"
                                                 << "J4_Equipen°2Dames.html";
        QTest::newRow("another sheet's prefix kept") << 2 << "/c/J4.ren"
                                                     << "(12) Equipe"
                                                     << "J4_12Equipe.html";
        QTest::newRow("slashes and dots removed") << 2 << "/c/J4.ren"
                                                  << "../a/b\\c.d"
                                                  << "J4_abcd.html";
        QTest::newRow("last dot of the workbook") << 2 << "/c/J.4.ren"
                                                  << "x"
                                                  << "J.4_x.html";
    }
    void nomDuFichier() {
        QFETCH(int, idFeuille);
        QFETCH(QString, classeur);
        QFETCH(QString, onglet);
        QFETCH(QString, fichier);
        feuilleCourante.IDFEUILLE = idFeuille;
        cheminClasseur = classeur;
        QCOMPARE(cheminFeuilleHTML("/prog/VORENhtml", onglet), "/prog/VORENhtml/" + fichier);
    }

    // The cells of a game: "perf" for a win over a higher-ranked player, "gras" for another win,
    // "&nbsp;" for what was not entered; the professional league's substitute in the game his team
    // names.
    void cellulesDesParties_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("partie");
        QTest::addColumn<int>("pointsA");
        QTest::addColumn<int>("pointsX");
        QTest::addColumn<QString>("classementA");
        QTest::addColumn<QString>("substitutA");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("win over a higher ranked player")
            << 305 << 1 << 1 << 0 << "500 / 5"
            << ""
            << "<td class=\"perf\">JA  Prenom</td>\r\n<td align=\"center\">1</td>\r\n"
               "<td align=\"center\">0</td>\r\n<td>JY  Prenom</td>";
        QTest::newRow("win over a lower ranked player") << 305 << 1 << 1 << 0 << "1500 / 15"
                                                        << ""
                                                        << "<td class=\"gras\">JA  Prenom</td>";
        QTest::newRow("win over an equal") << 305 << 1 << 1 << 0 << "1000 / 10"
                                           << ""
                                           << "<td class=\"gras\">JA  Prenom</td>";
        QTest::newRow("side X wins, ranked higher")
            << 305 << 1 << 0 << 1 << "500 / 5"
            << ""
            << "<td>JA  Prenom</td>\r\n<td align=\"center\">0</td>\r\n"
               "<td align=\"center\">1</td>\r\n<td class=\"gras\">JY  Prenom</td>";
        QTest::newRow("side X wins, ranked lower") << 305 << 1 << 0 << 1 << "1500 / 15"
                                                   << ""
                                                   << "<td class=\"perf\">JY  Prenom</td>";
        QTest::newRow("not played") << 305 << 1 << -1 << -1 << "500 / 5"
                                    << ""
                                    << ligneDePartie(setsVides() +
                                                     QStringList{"<td>JA  Prenom</td>",
                                                                 "<td align=\"center\">&nbsp;</td>",
                                                                 "<td align=\"center\">&nbsp;</td>",
                                                                 "<td>JY  Prenom</td>"});
        QTest::newRow("double won: never perf") << 307 << 4 << 1 << 0 << "500 / 5"
                                                << ""
                                                << "<td class=\"gras\">JA  p / JB  p</td>";
        QTest::newRow("substitute in game 5") << 6500 << 5 << 1 << 0 << "1000 / 10"
                                              << "5"
                                              << "<td class=\"gras\">JRPT Prenom</td>";
        QTest::newRow("substitute named for game 5, game 4") << 6500 << 4 << 1 << 0 << "1000 / 10"
                                                             << "5"
                                                             << "<td class=\"gras\">JA  Prenom</td>";
        QTest::newRow("substitute named for game 2: only from game 4 on")
            << 6500 << 2 << 1 << 0 << "1000 / 10"
            << "2"
            << "<td class=\"gras\">JB  Prenom</td>";
    }
    void cellulesDesParties() {
        QFETCH(int, code);
        QFETCH(int, partie);
        QFETCH(int, pointsA);
        QFETCH(int, pointsX);
        QFETCH(QString, classementA);
        QFETCH(QString, substitutA);
        QFETCH(QString, attendu);
        const int id = creerFeuilleDeTest(code);
        for (int p = 1; p <= 4; ++p) {
            typeJoueurEquipe j = lireJoueurEquipe(id * 100 + p - 1);
            j.POINTSCLASSEMENTSJOUEUR = classementA;
            ecrireJoueurEquipe(j, id * 100 + p - 1);
        }
        equipe(id, 0, code == 307 ? "AB" : substitutA, 0, 0, 0);
        equipe(id, 1, code == 307 ? "XY" : "", 0, 0, 0);
        if (pointsA >= 0)
            ecrirePartie(id, partie, {"05", "-1"}, pointsA, pointsX);
        chargerFeuille(id);
        const QByteArray page = documentFeuilleHTML();
        QVERIFY2(QString::fromLatin1(page).contains("\r\n" + attendu + "\r\n"), page.constData());
        QCOMPARE(avisXmllint(page), QString());
    }

    // Division and pool of the professional league against the other formats.
    void blocDeLaRencontre_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("standard") << 305 << "<td>Division : N1</td>\r\n<td>Poule :C</td>\r\n</tr>";
        QTest::newRow("professional league")
            << 6500 << "<td>Division : Pro N1</td>\r\n<td>&nbsp;</td>\r\n</tr>";
    }
    void blocDeLaRencontre() {
        QFETCH(int, code);
        QFETCH(QString, attendu);
        const int id = creerFeuilleDeTest(code);
        feuilleCourante.DIVISIONRENCONTRE = "N1";
        feuilleCourante.POULERENCONTRE = "C";
        enregistrerFeuille(id);
        QVERIFY(QString::fromLatin1(documentFeuilleHTML()).contains("\r\n" + attendu + "\r\n"));
    }

    // Teams whose number nobody entered: each caption is the club's name alone, never followed by a
    // 0.
    void numeroEquipeVide_data() {
        QTest::addColumn<QString>("attendu");
        QTest::newRow("match") << "<td colspan=\"4\" align=\"center\">Club "
                                  "A&nbsp;&nbsp;re&ccedil;oit&nbsp;&nbsp;&nbsp;Club X</td>";
        QTest::newRow("teams") << "<td colspan=\"2\" align=\"center\">Club A</td>\r\n<td>&nbsp;</td>\r\n"
                                  "<td colspan=\"2\" align=\"center\">Club X</td>";
        QTest::newRow("games") << "<td align=\"center\">Club A</td>\r\n<td colspan=\"2\" "
                                  "align=\"center\">Pts</td>\r\n<td align=\"center\">Club X</td>";
    }
    void numeroEquipeVide() {
        QFETCH(QString, attendu);
        const int id = creerFeuilleDeTest(305, "A");
        for (int cote = 0; cote < 2; ++cote) {
            typeEquipe e = lireEquipe(id * 100 + cote);
            e.NUMEROEQUIPE = 0;
            ecrireEquipe(e, id * 100 + cote);
        }
        chargerFeuille(id);
        const QString page = QString::fromLatin1(documentFeuilleHTML());
        QVERIFY2(page.contains("\r\n" + attendu + "\r\n"), qPrintable(page));
        QVERIFY(!page.contains("Club A  "));
    }

    // Sheet values are text of the page, never markup, and every byte is ISO-8859-1.
    void valeursEchappees() {
        const int id = creerFeuilleDeTest(305, "A");
        typeEquipe a = lireEquipe(id * 100);
        a.NOMCLUB = "Ping & Pong <b>Club</b>";
        ecrireEquipe(a, id * 100);
        joueur(id, 1, 1, "33\"1", "O'Brien & Fils", "zoë", "1000 / 10");
        feuilleCourante.TITREGENERAL = "Coupe d'été € œ";
        feuilleCourante.NOMJA = "a\rb";
        enregistrerFeuille(id);
        chargerFeuille(id);
        const QByteArray page = documentFeuilleHTML();
        const QString texte = QString::fromLatin1(page);
        QCOMPARE(lignesDepuis(page, "<tr class=\"jaune\">\r\n<td colspan=\"4\""),
                 "<tr class=\"jaune\">\r\n<td colspan=\"4\" align=\"center\">Ping &amp; Pong "
                 "&lt;b&gt;Club&lt;/b&gt;  "
                 "1&nbsp;&nbsp;re&ccedil;oit&nbsp;&nbsp;&nbsp;Club X  2</td>");
        QVERIFY(texte.contains("<td>Coupe d'été &#8364; &#339;</td>"));
        QVERIFY(texte.contains("<div class=\"licence\">33&quot;1</div>"));
        QVERIFY(texte.contains("<td>O'BRIEN &amp; FILS Zoë</td>"));
        QVERIFY(texte.contains("<td>JA A&#13;B&nbsp;&nbsp;</td>"));
        QVERIFY(!texte.contains("<b>"));
        QCOMPARE(avisXmllint(page), QString());
    }

    // A new page on a full USB key: the system's reason, and no previous file spoken of.
    void copieSurSupportPlein() {
        SupportReduit cle(256 * 1024);
        if (!cle.monte())
            QSKIP(qPrintable(cle.raison()));
        fixerDossierProgramme(cle.chemin());
        creerFeuilleDeTest(305);
        cheminClasseur = cle.chemin("VORENclasseur/J3.ren");
        QVERIFY(QDir().mkpath(cle.chemin("VORENhtml")));
        QVERIFY(cle.remplir(0));
        const QString page = cle.chemin("VORENhtml/J3_Equipe1.html");
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Le fichier\r%1\rn'a pas pu être enregistré : plus de place sur le disque.")
                .arg(page));
        exporterFeuilleHTML("(1) Equipe 1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!QFileInfo::exists(page));
        fixerDossierProgramme(QString());
    }

    // A workbook's name too long for the page's name beside it: the page is written, then written
    // again over the first, nothing left beside it.
    void nomClasseurLong_data() { lignesClasseursNomsLongs(); }
    void nomClasseurLong() {
        QFETCH(SystemeFichiers, systeme);
        QFETCH(QString, classeur);
        QFETCH(QString, copie);
        const QString page = copie + "_Equipe1.html";
        SupportReduit cle(8 * 1024 * 1024, systeme);
        if (!cle.monte() && cle.horsDePortee())
            QSKIP(qPrintable(cle.raison()));
        QVERIFY2(cle.monte(), qPrintable(cle.raison()));
        fixerDossierProgramme(cle.chemin());
        const auto retour = qScopeGuard([] { fixerDossierProgramme(QString()); });
        creerFeuilleDeTest(305);
        cheminClasseur = cle.chemin("VORENclasseur/" + classeur);
        for (int fois = 1; fois <= 2; ++fois) {
            DialoguesScriptes script;
            script.attendreMessage("La feuille est dans le dossier VORENhtml\r");
            exporterFeuilleHTML("(1) Equipe 1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(QDir(cle.chemin("VORENhtml")).entryList(QDir::Files | QDir::Hidden), QStringList{page});
        QCOMPARE(lireFichier(cle.chemin("VORENhtml/" + page)), documentFeuilleHTML());
    }

    // The refusals and failures of the command: their message, and no page.
    void messagesDeLaCommande_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("classeurOuvert");
        QTest::addColumn<QString>("obstacle"); // what stands in the page's way
        QTest::addColumn<QString>("message");
        QTest::newRow("cup relay") << 7000 << true << ""
                                   << "cette fonction n'est pas encore implémentée dans cette feuille";
        QTest::newRow("no workbook") << 305 << false << ""
                                     << "Aucune feuille chargée.\rAbandon\r";
        QTest::newRow("folder that cannot be made") << 305 << true << "VORENhtml"
                                                    << "impossible de créer le dossier VORENhtml (le fichier "
                                                       "existe déjà)";
        QTest::newRow("file that cannot be written")
            << 305 << true << "VORENhtml/J3_Equipe1.html/x"
            << "Le fichier\r%1\rn'a pas pu être enregistré : un dossier porte ce nom.";
    }
    void messagesDeLaCommande() {
        QFETCH(int, code);
        QFETCH(bool, classeurOuvert);
        QFETCH(QString, obstacle);
        QFETCH(QString, message);
        DossierProgrammeTemporaire programme;
        DialoguesScriptes script;
        creerFeuilleDeTest(code);
        if (classeurOuvert)
            cheminClasseur = programme.chemin("VORENclasseur/J3.ren");
        const QString page = programme.chemin("VORENhtml/J3_Equipe1.html");
        if (obstacle.endsWith("/x")) {
            QVERIFY(QDir().mkpath(programme.chemin(obstacle)));
        } else if (!obstacle.isEmpty()) {
            QFile fichier(programme.chemin(obstacle));
            QVERIFY(fichier.open(QIODevice::WriteOnly));
        }
        script.attendreMessage(message.contains("%1") ? message.arg(page) : message);
        exporterFeuilleHTML("(1) Equipe 1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!QFileInfo(page).isFile());
    }
};

QTEST_GUILESS_MAIN(TestCopieHTML)
#include "tst_copiehtml.moc"
