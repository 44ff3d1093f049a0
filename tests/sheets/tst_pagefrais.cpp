// The referee's expense claim page: every text in its box at the layout's place, none over another
// nor off the page, however long the names.

#include "PageDecrite.h"

#include "data/Enregistrements.h"
#include "sheets/PageFrais.h"

#include <QtTest>

namespace {

ValeursFrais valeurs(const QString& montant) {
    ValeursFrais v;
    v.tarifKm = QStringLiteral("0.25 €");
    v.nombreKm = QStringLiteral("120");
    v.vacation = montant;
    v.fraisKm = montant;
    v.total = montant;
    v.recevant = {montant, QStringLiteral("100"), montant, QStringLiteral("100"), montant};
    v.visiteur = {montant, QStringLiteral("0"), montant, QStringLiteral("0"), montant};
    return v;
}

void nommerClubs(const QString& recevant, const QString& visiteur) {
    equipesFeuille[0].NOMCLUB = recevant;
    equipesFeuille[1].NOMCLUB = visiteur;
    for (int cote = 0; cote < 2; ++cote)
        ecrireEquipe(equipesFeuille[cote], feuilleCourante.IDFEUILLE * 100 + cote);
}

} // namespace

class TestPageFrais : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(205, 0);
    }

    void disposition();
    void textesLongs_data();
    void textesLongs();
    void clubEntier_data();
    void clubEntier();
    void rencontreEntiere_data();
    void rencontreEntiere();
};

// Each text's box starts at its place in the layout, at its row's height and a line high, and ends
// before the next text of its row or at the right margin (185); the second copy is 130 mm lower.
void TestPageFrais::disposition() {
    PageDeTest page(apPortrait);
    ValeursFrais v = valeurs(QStringLiteral("15.00 €"));
    v.recevant.somme = QStringLiteral("45.00 €");
    dessinerFeuilleDeFrais(page.canvas(), v);
    const QStringList objets = page.objets();
    verifierContient(
        objets, {"B 25,38-185,42.73 12B c m |CHAMPIONNAT PAR EQUIPES|",
                 "B 25,43-185,46.94 10B c m |Divisions Régionales|",
                 "R 25,50-185,58 w6",
                 "B 25,52-185,56.73 12 c m |FRAIS DE JUGE-ARBITRAGE|",
                 "B 25,62-185,65.15 8 g m |NOM et Prénom :     martin  paul|",
                 "B 25,74-128,77.15 8 g m |Vacation arbitrage :|",
                 "B 130,74-134,77.15 8 g m |=|",
                 "B 136,74-157,77.15 8 d m |15.00 €|",
                 "B 25,80-78,83.15 8 g m |Déplacement :|",
                 "B 80,80-128,83.15 8 g m |0.25 € x 120 km|",
                 "B 80,90-130,93.15 8B d m |Total :|",
                 "R 135,89-165,95 w6",
                 "B 80,108-130,111.15 8B d m |Somme à régler :|",
                 "B 136,108-157,111.15 8B d m |45.00 €|",
                 "B 25,116-98,119.15 8 g m |Somme payée par M.     ......................................|",
                 "B 100,116-130,119.15 8 d m |Association :|",
                 "B 135,116-185,119.15 8 g m |PING ANGERS 1|",
                 "B 25,124-110,127.15 8 c m |Signature du Juge-Arbitre|",
                 "L 15,150-195,150 w6",
                 "B 25,182-185,186.73 12 c m |FRAIS DE JUGE-ARBITRAGE|",
                 "B 135,246-185,249.15 8 g m |TT CHOLET 2|"});
    // The match ends before the date, which ends at 185.
    const auto boite = [&objets](const QString& debut) {
        for (const QString& objet : objets)
            if (texteObjet(objet).startsWith(debut))
                return objet.section(QLatin1Char(' '), 1, 1);
        return QString();
    };
    const QString rencontre = boite(QStringLiteral("Rencontre :"));
    const QString date = boite(QStringLiteral("Date: 12/10/2025"));
    QVERIFY2(rencontre.startsWith(QLatin1String("25,68-")), qPrintable(rencontre));
    QVERIFY2(date.endsWith(QLatin1String("-185,71.15")), qPrintable(date));
    QVERIFY(rencontre.section(QLatin1Char('-'), 1).section(QLatin1Char(','), 0, 0).toDouble() <
            date.section(QLatin1Char(','), 0, 0).toDouble());
    // No text is written at a point, outside a box.
    for (const QString& objet : objets)
        QVERIFY2(!objet.startsWith(QLatin1String("T ")), qPrintable(objet));
}

// Ordinary club names (47 and 30 characters) and every name as long as its field takes: no text
// runs out of its box or off the page, none prints over another, on both copies.
void TestPageFrais::textesLongs_data() {
    QTest::addColumn<bool>("auPlusLong");
    QTest::newRow("clubs ordinaires") << false;
    QTest::newRow("au plus long") << true;
}

void TestPageFrais::textesLongs() {
    QFETCH(bool, auPlusLong);
    if (auPlusLong)
        remplirChampsAuPlusLong();
    else
        nommerClubs(QStringLiteral("ASSOCIATION PONGISTE DE SAINT-BARTHÉLEMY-D'ANJOU"),
                    QStringLiteral("TENNIS DE TABLE CLUB DE CHOLET"));
    PageDeTest page(apPortrait);
    dessinerFeuilleDeFrais(
        page.canvas(), valeurs(auPlusLong ? QStringLiteral("999 999 999.99 €") : QStringLiteral("45.00 €")));
    const QStringList defauts = defautsDesTextes(page.document());
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

// The club after "Association :" prints whole on both copies, from 135 and within its row (down to
// the signature box 6 mm below): on one line at 8 points when it holds, else on two or three lines
// smaller, within the right margin (185) at any size down to 5 points before it goes out to the
// paper's printable edge; one that holds nowhere is cut there with "...".
void TestPageFrais::clubEntier_data() {
    QTest::addColumn<QString>("club");
    QTest::addColumn<int>("taille");
    QTest::addColumn<double>("droite");
    QTest::addColumn<bool>("coupe");
    QTest::newRow("court") << "PING ANGERS" << 8 << 185.0 << false;
    QTest::newRow("30 caractères") << "TENNIS DE TABLE CLUB DE CHOLET" << 7 << 185.0 << false;
    QTest::newRow("47 caractères") << "ASSOCIATION PONGISTE DE SAINT-BARTHÉLEMY-D'ANJOU" << 7 << 185.0
                                   << false;
    QTest::newRow("70 caractères")
        << "ASSOCIATION SPORTIVE ET CULTURELLE PONGISTE DE SAINT-BARTHÉLEMY-D'ANJOU" << 6 << 185.0 << false;
    // Wide letters: on three lines at 5 points.
    QTest::newRow("huit mots larges")
        << QStringLiteral("MMMMMMM ").repeated(8).trimmed() << 5 << 185.0 << false;
    // One word wider than the column at 5 points.
    QTest::newRow("mot de 38 lettres") << QString(38, QLatin1Char('W')) << 5 << 205.15 << false;
    QTest::newRow("mot de 70 lettres") << QString(70, QLatin1Char('W')) << 5 << 205.15 << true;
}

void TestPageFrais::clubEntier() {
    QFETCH(QString, club);
    QFETCH(int, taille);
    QFETCH(double, droite);
    QFETCH(bool, coupe);
    nommerClubs(club, club);
    PageDeTest page(apPortrait);
    dessinerFeuilleDeFrais(page.canvas(), valeurs(QStringLiteral("45.00 €")));
    const QStringList objets = page.objets();
    for (const long double d : {0.0L, 130.0L}) {
        const long double haut = d + 116;
        verifierContient(
            objets,
            {QStringLiteral("B 100,%1-130,%2 8 d m |Association :|").arg(mm(haut), mm(haut + 3.15L))});
        const QString nom = club + QString::fromLatin1(d == 0 ? " 1" : " 2");
        const QStringList boites =
            objets.filter(QRegularExpression(QStringLiteral("^B 135,%1-").arg(mm(haut))));
        QCOMPARE(boites.size(), 1);
        const QString& boite = boites.constFirst();
        const QString texte = texteObjet(boite);
        QVERIFY2(coupe ? texte.endsWith(QLatin1String("...")) && nom.startsWith(texte.chopped(3))
                       : texte == nom,
                 qPrintable(boite));
        QVERIFY2(boite.startsWith(QStringLiteral("B 135,%1-%2,").arg(mm(haut), mm(droite))) &&
                     boite.section(QLatin1Char(' '), 2, 2) == QString::number(taille),
                 qPrintable(boite));
        const double bas = boite.section(QLatin1Char(' '), 1, 1).section(QLatin1Char(','), 2).toDouble();
        QVERIFY2(bas <= double(haut) + 6, qPrintable(boite));
    }
    const QStringList defauts = defautsDesTextes(page.document());
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

// "Rencontre : A / B" prints whole on both copies, from 25 and before the date, within its row (down
// to the next 6 mm below): on one line at 8 points when it holds, else on two lines smaller.
void TestPageFrais::rencontreEntiere_data() {
    QTest::addColumn<QString>("recevant");
    QTest::addColumn<QString>("visiteur");
    QTest::addColumn<int>("taille");
    QTest::newRow("courts") << "PING ANGERS"
                            << "TT CHOLET" << 8;
    QTest::newRow("47 et 30 caractères") << "ASSOCIATION PONGISTE DE SAINT-BARTHÉLEMY-D'ANJOU"
                                         << "TENNIS DE TABLE CLUB DE CHOLET" << 7;
    // Empty: as long as the column takes.
    QTest::newRow("au plus long") << QString() << QString() << 7;
}

void TestPageFrais::rencontreEntiere() {
    QFETCH(QString, recevant);
    QFETCH(QString, visiteur);
    QFETCH(int, taille);
    if (recevant.isEmpty())
        recevant = visiteur =
            texteDeLaTaille(*data().CDSequipes, QStringLiteral("NOMCLUB"),
                            QStringLiteral("ASSOCIATION PONGISTE DE SAINT-BARTHÉLEMY-D'ANJOU"));
    nommerClubs(recevant, visiteur);
    PageDeTest page(apPortrait);
    dessinerFeuilleDeFrais(page.canvas(), valeurs(QStringLiteral("45.00 €")));
    const QStringList objets = page.objets();
    const QString rencontre = QStringLiteral("Rencontre :     %1 1 / %2 2").arg(recevant, visiteur);
    QStringList boites;
    long double debutDate = 0;
    for (const QString& objet : objets) {
        if (texteObjet(objet) == rencontre)
            boites << objet;
        if (texteObjet(objet).startsWith(QLatin1String("Date: ")))
            debutDate = objet.section(QLatin1Char(' '), 1, 1).section(QLatin1Char(','), 0, 0).toDouble();
    }
    QCOMPARE(boites.size(), 2);
    for (int copie = 0; copie < 2; ++copie) {
        const QString& boite = boites[copie];
        const long double haut = 68 + 130 * copie;
        QVERIFY2(boite.startsWith(QStringLiteral("B 25,%1-").arg(mm(haut))) &&
                     boite.section(QLatin1Char(' '), 2, 2) == QString::number(taille),
                 qPrintable(boite));
        const QString coin = boite.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('-'), 1);
        QVERIFY2(coin.section(QLatin1Char(','), 0, 0).toDouble() < double(debutDate), qPrintable(boite));
        QVERIFY2(coin.section(QLatin1Char(','), 1).toDouble() <= double(haut) + 6, qPrintable(boite));
    }
    const QStringList defauts = defautsDesTextes(page.document());
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPageFrais)
#include "tst_pagefrais.moc"
