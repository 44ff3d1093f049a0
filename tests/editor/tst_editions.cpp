// The print window: which per-game sheet goes on which page and quarter, the documents its Tag
// names, the umpire plan it asks for, its buttons, and printing all pages or the current one.

#include "sheets/PageDecrite.h"

#include "data/Arbitrage.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "editor/ServicesDeTest.h"
#include "editor/editions/TFeditions.h"
#include "preview/fenetres/ApPrinter.h"
#include "preview/fenetres/TApPreview.h"
#include "support/DialoguesScriptes.h"
#include "support/Programmes.h"

#include <QAction>
#include <QPrinter>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

const QString questionSimples = QStringLiteral(
    "Edition de toutes les fiches de parties ou des fiches de parties des simples uniquement.\r\rLes simples "
    "uniquement ?");

// Counts the umpire-plan windows; optionally saves a plan of another type as that window does.
class PlanArbitrageDeTest : public ServicesDeTest {
public:
    void afficherPlanArbitrage() override {
        ++appels;
        if (typeChoisi < 0) {
            ServicesPrincipale::afficherPlanArbitrage();
            return;
        }
        typeFeuille& f = feuilleCourante;
        const int parties = formatFeuille(f.GENREFEUILLE).nbParties;
        construireFichesParties(f.IDFEUILLE, typeChoisi, f.GENREFEUILLE, f.LETTRECLUBRECEVANT, parties);
        for (int g = 1; g <= parties; ++g)
            ecrirePAP(fichesParties[g - 1], f.IDFEUILLE * 100 + g - 1);
        f.PAP = typeChoisi;
        enregistrerFeuille(f.IDFEUILLE);
    }
    int appels = 0;
    int typeChoisi = -1;
};

// The print window over the test services; the test program's own.
struct FenetreImpression {
    PlanArbitrageDeTest plan;
    TFeditions editions{plan};
};

std::optional<FenetreImpression> g_impression;

TFeditions& fenetreEditions() {
    return g_impression->editions;
}

PlanArbitrageDeTest& plan() {
    return g_impression->plan;
}

int pagesPdf(const QString& pdf) {
    const QString info = executer(QStringLiteral("pdfinfo"), {pdf});
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
}

// The game numbers of the per-game sheets on each page of the print window, in drawing order.
QList<QStringList> fichesParPage() {
    TApPageList& pages = fenetreEditions().preview().Pages();
    QList<QStringList> resultat;
    for (int n = 1; n <= pages.Count(); ++n) {
        QStringList numeros;
        const TApBaseObjectList& objets = pages.GetPage(n)->Objects();
        for (int i = 0; i < objets.Count(); ++i) {
            const QString texte = texteObjet(decrireObjet(*objets.Items(i)));
            if (texte.startsWith(QStringLiteral("PARTIE n°: ")))
                numeros << texte.mid(11);
        }
        resultat << numeros;
    }
    return resultat;
}

QAction* action(const char* bouton) {
    return fenetreEditions().findChild<QAction*>(QString::fromLatin1(bouton) + QStringLiteral("Action"));
}

} // namespace

class TestEditions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { g_impression.emplace(); }
    void cleanupTestCase() { g_impression.reset(); }
    void init() {
        preparerClasseurDeTest();
        plan() = PlanArbitrageDeTest();
        imprimante().setOutputFormat(QPrinter::PdfFormat);
    }

    void placement_data();
    void placement();
    void fichesDeLaFenetre_data();
    void fichesDeLaFenetre();
    void coupeSansPlanNiQuestion();
    void planEnregistreGarde();
    void fichesDesDoubles();
    void composition();
    void compositionClubsVides();
    void autreDocument();
    void impressionPdf();
    void impressionRefusee();
};

// Sheets go four to a page; with singles only, the doubles get none and start no page.
void TestEditions::placement_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("simples");
    QTest::addColumn<QString>("attendu"); // game:page:quarter
    QTest::newRow("304 toutes") << 304 << false << "1:1:1 2:1:2 3:1:3 4:1:4 5:2:1";
    QTest::newRow("304 simples") << 304 << true << "1:1:1 2:1:2 4:1:3 5:1:4";
    QTest::newRow("6020 simples")
        << 6020 << true
        << "1:1:1 2:1:2 3:1:3 4:1:4 5:2:1 6:2:2 7:2:3 9:2:4 10:3:1 11:3:2 12:3:3 14:3:4 "
           "15:4:1 16:4:2 17:4:3 18:4:4 19:5:1 20:5:2";
    QTest::newRow("4011 simples") << 4011 << true << "1:1:1 2:1:2 3:1:3 4:1:4 7:2:1 8:2:2 9:2:3 10:2:4";
    QTest::newRow("4015 simples")
        << 4015 << true << "2:1:1 3:1:2 4:1:3 5:1:4 7:2:1 8:2:2 9:2:3 10:2:4 11:3:1 12:3:2 13:3:3 14:3:4";
    QTest::newRow("coupe")
        << 7000 << false
        << "1:1:1 2:1:2 3:1:3 4:1:4 5:2:1 6:2:2 7:2:3 8:2:4 9:3:1 10:3:2 11:3:3 12:3:4 13:4:1 "
           "14:4:2 15:4:3 16:4:4 17:5:1";
}

void TestEditions::placement() {
    QFETCH(int, code);
    QFETCH(bool, simples);
    QFETCH(QString, attendu);
    QStringList places;
    for (const PlacementFiche& p : placementFichesParties(code, simples))
        places << QStringLiteral("%1:%2:%3").arg(p.partie).arg(p.page).arg(p.quart);
    QCOMPARE(places.join(QLatin1Char(' ')), attendu);
}

// The window asks the singles question of a format with doubles and lays the sheets out so.
void TestEditions::fichesDeLaFenetre_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("simples");
    QTest::addColumn<QList<QStringList>>("attendu");
    QTest::newRow("304 toutes") << 304 << false << QList<QStringList>{{"1", "2", "3", "4"}, {"5"}};
    QTest::newRow("304 simples") << 304 << true << QList<QStringList>{{"1", "2", "4", "5"}};
    QTest::newRow("4011 simples") << 4011 << true
                                  << QList<QStringList>{{"1", "2", "3", "4"}, {"7", "8", "9", "10"}};
}

void TestEditions::fichesDeLaFenetre() {
    QFETCH(int, code);
    QFETCH(bool, simples);
    QFETCH(QList<QStringList>, attendu);
    remplirFeuilleType(code, 0);
    DialoguesScriptes script;
    script.attendreMessage(questionSimples, simples ? Reponse::Oui : Reponse::Non);
    fenetreEditions().setTag(3);
    fenetreEditions().FormShow();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(fichesParPage(), attendu);
    QCOMPARE(plan().appels, 1);
    QCOMPARE(action("BTNimprimerPageUnique")->isVisible(), attendu.size() == 1);
    QCOMPARE(action("BTNimprimer")->isVisible(), attendu.size() > 1);
    QCOMPARE(action("BTNsuivant")->isVisible(), attendu.size() > 1);
}

void TestEditions::coupeSansPlanNiQuestion() {
    remplirFeuilleType(7000, 0);
    DialoguesScriptes script;
    fenetreEditions().setTag(3);
    fenetreEditions().FormShow();
    QCOMPARE(plan().appels, 0);
    QCOMPARE(fichesParPage().size(), 5);
    QCOMPARE(fichesParPage().last(), QStringList{"17"});
}

// After the umpire-plan window saved a plan, the sheet's type and its per-game records agree, in
// memory and in the workbook.
void TestEditions::planEnregistreGarde() {
    remplirFeuilleType(405, 0);
    QCOMPARE(feuilleCourante.PAP, -1);
    DialoguesScriptes script;
    script.attendreMessage(questionSimples, Reponse::Non);
    plan().typeChoisi = 2;
    fenetreEditions().setTag(3);
    fenetreEditions().FormShow();
    const auto fiches = fichesParties;
    QCOMPARE(feuilleCourante.PAP, 2);
    chargerFeuille(7);
    QCOMPARE(feuilleCourante.PAP, 2);
    QCOMPARE(fichesParties, fiches);
    construireFichesParties(7, 2, 405, QStringLiteral("A"), formatFeuille(405).nbParties);
    QCOMPARE(fichesParties, fiches);
}

// The doubles' sheets sit in the first two quarters with the pairs known before the umpire-plan
// window and the umpires it gave; the buttons stay as the last document left them.
void TestEditions::fichesDesDoubles() {
    remplirFeuilleType(6020, 0);
    DialoguesScriptes script;
    fenetreEditions().setTag(6020);
    fenetreEditions().FormShow();
    QVERIFY(action("BTNimprimerPageUnique")->isVisible());
    fichesParties[12].JOUEUR1 = QStringLiteral("PAIRE A");
    fichesParties[12].JOUEUR2 = QStringLiteral("PAIRE X");
    plan().typeChoisi = 0;
    fenetreEditions().setTag(5);
    fenetreEditions().FormShow();
    // Double 1 of this format is game 13, double 2 game 8.
    QCOMPARE(fichesParPage(), (QList<QStringList>{{"13", "8"}}));
    QCOMPARE(plan().appels, 1);
    QVERIFY(action("BTNimprimerPageUnique")->isVisible());
    QStringList objets;
    const TApBaseObjectList& liste = fenetreEditions().preview().Pages().GetPage(1)->Objects();
    for (int i = 0; i < liste.Count(); ++i)
        objets << decrireObjet(*liste.Items(i));
    verifierContient(objets, {"B 9,52-41,73 8 c m |PAIRE A|", "B 9,78-41,99 8 c m |PAIRE X|",
                              "B 9,34-69,40 8 g m |Arbitre: " + fichesParties[12].ARBITRE + "|"});
    QVERIFY(!fichesParties[12].ARBITRE.isEmpty());
}

void TestEditions::composition() {
    remplirFeuilleType(304, 0);
    DialoguesScriptes script;
    fenetreEditions().setTag(304);
    fenetreEditions().FormShow();
    TApPreview& preview = fenetreEditions().preview();
    QCOMPARE(preview.PageCount(), 1);
    QCOMPARE(preview.Orientation(), apPortrait);
    QStringList objets;
    const TApBaseObjectList& liste = preview.Pages().GetPage(1)->Objects();
    for (int i = 0; i < liste.Count(); ++i)
        objets << decrireObjet(*liste.Items(i));
    verifierContient(objets,
                     {"R 10,20-200,35 w4", "R 10,160-200,175 w4", "B 50,50-125,60 11B g m |PING ANGERS  1|",
                      "B 50,190-125,200 11B g m |TT CHOLET  2|",
                      "B 15,33-195,46 11 c m | Rencontre : PING ANGERS  1 / TT CHOLET  2  du : 12/10/2025|"});
}

void TestEditions::compositionClubsVides() {
    remplirFeuilleType(304, 0);
    DialoguesScriptes script;
    equipesFeuille[0].NOMCLUB.clear();
    equipesFeuille[1].NOMCLUB.clear();
    fenetreEditions().setTag(304);
    fenetreEditions().FormShow();
    QStringList objets;
    const TApBaseObjectList& liste = fenetreEditions().preview().Pages().GetPage(1)->Objects();
    for (int i = 0; i < liste.Count(); ++i)
        objets << decrireObjet(*liste.Items(i));
    verifierContient(objets, {"B 15,33-195,46 11 c m | Rencontre :   du : 12/10/2025|",
                              "B 50,50-125,60 11B g m |Club :|"});
}

void TestEditions::autreDocument() {
    remplirFeuilleType(304, 0);
    DialoguesScriptes script;
    fenetreEditions().setTag(42);
    fenetreEditions().FormShow();
    QCOMPARE(fenetreEditions().preview().PageCount(), 1);
    QCOMPARE(fenetreEditions().preview().Pages().GetPage(1)->Objects().Count(), 0);
}

// All pages, then only the page shown, to PDF files; the window and the job bear the sheet's tab.
void TestEditions::impressionPdf() {
    remplirFeuilleType(304, 0);
    plan().onglets = QStringList{QStringLiteral("Dax 1"), QStringLiteral("Pomarez 2 / SM 4")};
    plan().actif = 1;
    const auto sansOnglets = qScopeGuard([] {
        plan().onglets.clear();
        plan().actif = -1;
    });
    DialoguesScriptes script;
    script.attendreMessage(questionSimples, Reponse::Non);
    fenetreEditions().setTag(3);
    fenetreEditions().FormShow();
    QCOMPARE(fenetreEditions().windowTitle(), QStringLiteral("Pomarez 2 / SM 4"));
    QTemporaryDir dossier;
    const QString toutes = dossier.filePath(QStringLiteral("toutes.pdf"));
    imprimante().setOutputFileName(toutes);
    fenetreEditions().outeslespages1Click();
    QCOMPARE(pagesPdf(toutes), 2);
    // The progress bar followed the job and went away with the hourglass.
    const auto* progression = fenetreEditions().findChild<QProgressBar*>(QStringLiteral("PB"));
    QCOMPARE(progression->maximum(), 2);
    QCOMPARE(progression->value(), 2);
    QVERIFY(progression->isHidden());
    QVERIFY(!QApplication::overrideCursor());
    const QString info = executer(QStringLiteral("pdfinfo"), {toutes});
    const auto taille =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QCOMPARE(qRound(taille.captured(1).toDouble()), 595);
    QCOMPARE(qRound(taille.captured(2).toDouble()), 842);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Pomarez 2 / SM 4\n"))),
             qPrintable(info));

    fenetreEditions().preview().NextPage();
    const QString courante = dossier.filePath(QStringLiteral("courante.pdf"));
    imprimante().setOutputFileName(courante);
    fenetreEditions().Lapagecourante1Click();
    QCOMPARE(pagesPdf(courante), 1);
    const QString texte = executer(QStringLiteral("pdftotext"), {courante, QStringLiteral("-")});
    QVERIFY2(texte.contains(QStringLiteral("PARTIE n°: 5")), qPrintable(texte));
    QVERIFY(!texte.contains(QStringLiteral("PARTIE n°: 1")));
    imprimante().setOutputFileName(QString());
}

// A job the printer refuses at its start: the error is said, and the window takes back its
// progress bar and the hourglass.
void TestEditions::impressionRefusee() {
    remplirFeuilleType(304, 0);
    DialoguesScriptes script;
    script.attendreMessage(questionSimples, Reponse::Non);
    fenetreEditions().setTag(3);
    fenetreEditions().FormShow();
    imprimante().setOutputFileName(QStringLiteral("/dossier-absent/fiches.pdf"));
    const auto sansFichier = qScopeGuard([] { imprimante().setOutputFileName(QString()); });
    script.attendreMessage(QStringLiteral("Impossible d'imprimer le document."));
    fenetreEditions().outeslespages1Click();
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QVERIFY(fenetreEditions().findChild<QProgressBar*>(QStringLiteral("PB"))->isHidden());
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestEditions)
#include "tst_editions.moc"
