#include "CommandesDeTest.h"
#include "FenetreEditions.h"

#include "data/Coupe.h"
#include "editor/controles/TUpDown.h"
#include "editor/editions/TFeditions.h"
#include "editor/principale/TFprincipale.h"
#include "platform/Dialogues.h"
#include "preview/fenetres/ApPrinter.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

const QString questionImprimante = QStringLiteral(
    "Attention cette fonction n'est à utiliser que si votre imprimante le permet.\rContinuer ?");
const QString questionJA =
    QStringLiteral("Il semblerait que la saisie du cartouche JA soit incomplète.\rVoulez-vous continuer?");
const QString questionIncomplete =
    QStringLiteral("Il semblerait que la saisie soit incomplète.\rVoulez-vous continuer?");

// One print job as the printer saw it: its PDF file, the copies and the device mode's duplex (1 one
// side, 2 vertical, 3 horizontal) it was sent with.
struct Travail {
    QString pdf;
    int copies = 0;
    int duplex = 0;
    int pages = 0;
    QSizeF taille; // points, as pdfinfo gives it
};

// Every job of the printer goes to a file of its own, so that each can be read back.
class Travaux {
public:
    explicit Travaux(TApPreview& APV) {
        imprimante().setOutputFormat(QPrinter::PdfFormat);
        imprimante().setOutputFileName(m_dossier.filePath(QStringLiteral("aucun.pdf")));
        auto avant = APV.BeforePrint;
        APV.BeforePrint = [this, avant](TApPreview* sender) {
            avant(sender);
            Travail t;
            t.pdf = m_dossier.filePath(QStringLiteral("travail%1.pdf").arg(m_travaux.size() + 1));
            t.copies = imprimante().copyCount();
            t.duplex = modeImprimante().dmDuplex;
            imprimante().setOutputFileName(t.pdf);
            m_travaux.append(t);
        };
    }

    // The jobs printed so far, read back with pdfinfo.
    QList<Travail> lus() const {
        QList<Travail> liste = m_travaux;
        static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
        static const QRegularExpression taille(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
        for (Travail& t : liste) {
            const QString info = executer(QStringLiteral("pdfinfo"), {t.pdf});
            t.pages = pages.match(info).captured(1).toInt();
            const auto m = taille.match(info);
            t.taille = QSizeF(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
        }
        return liste;
    }
    void vider() { m_travaux.clear(); }

private:
    QTemporaryDir m_dossier;
    QList<Travail> m_travaux;
};

using Commande = void (CommandesEditions::*)();

// Scripted answers: a number or text for the copies question, "<annuler>" to cancel it, "<oui>" for
// the two-sided printer question, "<imprimante>" for the printer set-up dialog.
void scripter(DialoguesScriptes& script, const QStringList& reponses) {
    for (const QString& r : reponses) {
        if (r == QLatin1String("<annuler>"))
            script.attendreSaisie(std::nullopt);
        else if (r == QLatin1String("<oui>"))
            script.attendreMessage(questionImprimante, Reponse::Oui);
        else if (r == QLatin1String("<imprimante>"))
            script.attendreImprimante(true);
        else if (r == QStringLiteral("<imprimante annulée>"))
            script.attendreImprimante(false);
        else
            script.attendreSaisie(r);
    }
}

// The scripted dialogs, keeping the printer's paper and orientation as each printer dialog opens
// on it.
struct DialoguesImprimante : DialoguesScriptes {
    QList<QPageLayout> misesEnPage;

    bool configurerImprimante(QPrinter* imprimante) override {
        misesEnPage << imprimante->pageLayout();
        return DialoguesScriptes::configurerImprimante(imprimante);
    }
};

// Answers the print window's showing, keeping the Tag it was shown with.
std::function<int(QDialog*)> tagDe(int& tag) {
    return [&tag](QDialog* fenetre) {
        auto* editions = qobject_cast<TFeditions*>(fenetre);
        tag = editions ? editions->Tag() : -1;
        return 0;
    };
}

} // namespace

Q_DECLARE_METATYPE(Commande)

class TestCommandesEditions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { preparerTablesEtPolice(); }
    void init() { nouveauClasseurDeTest(QStringLiteral("/classeurs/Championnat.ren")); }

    void printCommands_data() {
        QTest::addColumn<Commande>("commande");
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<QStringList>("questions"); // title|prompt|proposed of each copies question
        QTest::addColumn<int>("travaux");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("duplex"); // of each job

        const QString de8 = QStringLiteral("|Nombre d'exemplaires ? (de 0 à 8)|");
        const QString de9 = QStringLiteral("|Nombre d'exemplaires ? (de 0 à 9)|");
        const QString de4 = QStringLiteral("|Nombre d'exemplaires ? (de 0 à 4)|");
        const QString recto = "Edition du recto" + de8 + "4";
        QTest::newRow("front, 9 then -1 then 3")
            << &CommandesEditions::Rectodelafeuille1Click << QStringList{"9", "-1", "3"}
            << QStringList{recto, recto, recto} << 1 << 1 << 3 << 2;
        QTest::newRow("front, abc") << &CommandesEditions::Rectodelafeuille1Click << QStringList{"abc"}
                                    << QStringList{recto} << 0 << 0 << 0 << 2;
        QTest::newRow("front, cancelled")
            << &CommandesEditions::Rectodelafeuille1Click << QStringList{"<annuler>"} << QStringList{recto}
            << 0 << 0 << 0 << 2;
        QTest::newRow("back") << &CommandesEditions::Versodelafeuille1Click << QStringList{"2"}
                              << QStringList{"Edition du verso" + de8 + "1"} << 1 << 1 << 2 << 2;
        QTest::newRow("two-sided, 2")
            << &CommandesEditions::Rectoversodelafeuille1Click << QStringList{"<oui>", "2", "<imprimante>"}
            << QStringList{"Edition recto-verso" + de8 + "1"} << 2 << 2 << 1 << 3;
        QTest::newRow("two-sided, cancelled")
            << &CommandesEditions::Rectoversodelafeuille1Click << QStringList{"<oui>", "<annuler>"}
            << QStringList{"Edition recto-verso" + de8 + "1"} << 0 << 0 << 0 << 2;
        QTest::newRow("two-sided, printer dialog cancelled")
            << &CommandesEditions::Rectoversodelafeuille1Click
            << QStringList{"<oui>", "1", "<imprimante annulée>"}
            << QStringList{"Edition recto-verso" + de8 + "1"} << 0 << 0 << 0 << 2;
        QTest::newRow("blank front, 2")
            << &CommandesEditions::Feuillevierge1Click << QStringList{"2"}
            << QStringList{"Edition d'une feuille vierge" + de9 + "4"} << 2 << 1 << 1 << 2;
        QTest::newRow("without scores, 10 then 3")
            << &CommandesEditions::Feuillesansscores1Click << QStringList{"10", "3"}
            << QStringList{"Edition d'une feuille sans scores" + de9 + "4",
                           "Edition d'une feuille sans scores" + de9 + "4"}
            << 3 << 1 << 1 << 2;
        QTest::newRow("blank back, 4") << &CommandesEditions::Feuilleviergeverso1Click << QStringList{"4"}
                                       << QStringList{"Edition du verso" + de4 + "1"} << 4 << 1 << 1 << 2;
        QTest::newRow("blank back, 5 then abc")
            << &CommandesEditions::Feuilleviergeverso1Click << QStringList{"5", "abc"}
            << QStringList{"Edition du verso" + de4 + "1", "Edition du verso" + de4 + "1"} << 0 << 0 << 0
            << 2;
        QTest::newRow("blank two-sided")
            << &CommandesEditions::FeuilleviergeRectoverso1Click << QStringList{"<oui>", "<imprimante>"}
            << QStringList{} << 1 << 2 << 1 << 3;
        QTest::newRow("blank two-sided, printer dialog cancelled")
            << &CommandesEditions::FeuilleviergeRectoverso1Click
            << QStringList{"<oui>", "<imprimante annulée>"} << QStringList{} << 0 << 0 << 0 << 2;
    }

    // Each print command through the program's own path to a PDF printer: the jobs, their pages,
    // copies and duplex, A4 landscape pages; every print mode off afterwards, one copy and the
    // earlier duplex on the printer.
    void printCommands() {
        QFETCH(Commande, commande);
        QFETCH(QStringList, reponses);
        QFETCH(QStringList, questions);
        QFETCH(int, travaux);
        QFETCH(int, pages);
        QFETCH(int, copies);
        QFETCH(int, duplex);

        FenetreEditions f;
        f.ajouterFeuille(4010);
        Travaux imprimes(*f.APV);
        TApPrinter& printer = f.APV->ApPrinter();
        printer.setDuplex(apVertDuplex);
        {
            DialoguesScriptes script;
            scripter(script, reponses);
            (f.editions.*commande)();
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
            QCOMPARE(script.saisiesVues(), questions);
        }
        const QList<Travail> lus = imprimes.lus();
        QCOMPARE(lus.size(), travaux);
        for (const Travail& t : lus) {
            QCOMPARE(t.pages, pages);
            QCOMPARE(t.copies, copies);
            QCOMPARE(t.duplex, duplex);
            QCOMPARE(t.taille, QSizeF(842, 595));
        }
        QVERIFY(!feuilleVierge && !feuilleSansScores && !impressionRectoVerso);
        QCOMPARE(printer.PrintCopies(), 1);
        QCOMPARE(printer.Duplex(), apVertDuplex);
        QVERIFY(f.PB->isHidden());
        QVERIFY(!QApplication::overrideCursor());
    }

    // What each print put on paper: the sheet's data on the normal front and back, none on the
    // blank sheet; the front stays on the preview after a front print.
    void printedContent() {
        FenetreEditions f;
        f.ajouterFeuille(4010);
        Travaux imprimes(*f.APV);
        DialoguesScriptes script;
        scripter(script, {"1", "1", "<oui>", "<imprimante>"});
        f.editions.Rectodelafeuille1Click();
        f.editions.Feuillevierge1Click();
        f.editions.FeuilleviergeRectoverso1Click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const QList<Travail> lus = imprimes.lus();
        QCOMPARE(lus.size(), 3);
        const auto texte = [](const QString& pdf, int page) {
            return executer(QStringLiteral("pdftotext"),
                            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                             QString::number(page), pdf, QStringLiteral("-")});
        };
        QVERIFY(texte(lus[0].pdf, 1).contains(QStringLiteral("Club A")));
        QVERIFY(!texte(lus[1].pdf, 1).contains(QStringLiteral("Club A")));
        QVERIFY(!texte(lus[2].pdf, 1).contains(QStringLiteral("Club A")));
        QCOMPARE(nombreExemplairesRecto, 1);
        QCOMPARE(f.APV->PageCount(), 1);
    }

    // The front print proposes the copies of the last front print of the run.
    void frontCopiesRemembered() {
        FenetreEditions f;
        f.ajouterFeuille(4010);
        Travaux imprimes(*f.APV);
        DialoguesScriptes script;
        scripter(script, {"2", "<annuler>"});
        f.editions.Rectodelafeuille1Click();
        f.editions.Rectodelafeuille1Click();
        QCOMPARE(script.saisiesVues().value(1),
                 QStringLiteral("Edition du recto|Nombre d'exemplaires ? (de 0 à 8)|2"));
        QCOMPARE(nombreExemplairesRecto, 2);
    }

    void frontPrintQuestions_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("licenceJA");
        QTest::addColumn<int>("scoreAcquis");
        QTest::addColumn<QList<int>>("parties"); // games played; relays for the cup: A's points
        QTest::addColumn<QStringList>("questions");

        QTest::newRow("referee block blank") << 4010 << "  " << 0 << QList<int>{} << QStringList{questionJA};
        QTest::newRow("last game not played")
            << 4010 << "9312345" << -1 << QList<int>{1, 2, 3} << QStringList{questionIncomplete};
        QTest::newRow("a game left out, the last played")
            << 4010 << "9312345" << -1 << QList<int>{1, 2, 10} << QStringList{};
        QTest::newRow("decided-score management on")
            << 4010 << "9312345" << 0 << QList<int>{} << QStringList{};
        QTest::newRow("both questions")
            << 405 << "" << -1 << QList<int>{} << QStringList{questionJA, questionIncomplete};
        // Won at relay 12 (eleven relays of 8, then 11): relay 17's total stays unset.
        QTest::newRow("cup won at relay 12")
            << 7000 << "9312345" << -1 << QList<int>{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 11} << QStringList{};
        QTest::newRow("cup not at 99")
            << 7000 << "9312345" << -1 << QList<int>{5, 5, 5} << QStringList{questionIncomplete};
    }

    // The front print's questions with their exact texts; No to a question prints nothing.
    void frontPrintQuestions() {
        QFETCH(int, code);
        QFETCH(QString, licenceJA);
        QFETCH(int, scoreAcquis);
        QFETCH(QList<int>, parties);
        QFETCH(QStringList, questions);

        FenetreEditions f;
        const int id = f.ajouterFeuille(code);
        feuilleCourante.NUMEROLICENCEJA = licenceJA;
        feuilleCourante.SCOREACQUIS = scoreAcquis;
        enregistrerFeuille(id);
        for (int i = 0; i < parties.size(); ++i) {
            if (code == 7000)
                saisirRelais(id, i + 1, parties[i], 0);
            else
                jouerPartie(id, parties[i]);
        }
        f.affichage.afficherFeuilleActive();
        Travaux imprimes(*f.APV);
        {
            DialoguesScriptes script;
            for (const QString& q : questions)
                script.attendreMessage(q, Reponse::Oui);
            script.attendreSaisie(QStringLiteral("1"));
            f.editions.Rectodelafeuille1Click();
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(imprimes.lus().size(), 1);
        if (questions.isEmpty())
            return;
        imprimes.vider();
        DialoguesScriptes script;
        script.attendreMessage(questions.first(), Reponse::Non);
        f.editions.Rectodelafeuille1Click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(imprimes.lus().size(), 0);
    }

    void doublesSheets_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("joueurs1"); // JOUEUR1 of the game of double 1, then double 2
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("reponses"); // 1 yes, 0 no, to each question in turn
        QTest::addColumn<int>("tag");

        const QString double1 = QStringLiteral("Le double 1 n'est pas complet.\rContinuer?");
        const QString double2 = QStringLiteral("Le double 2 n'est pas complet.\rContinuer?");
        QTest::newRow("no double") << 305 << QStringList{}
                                   << QStringList{"Aucun double dans cette feuille.\rAbandon\r"}
                                   << QList<int>{} << 0;
        QTest::newRow("professional league")
            << 6500 << QStringList{} << QStringList{"Aucun double dans cette feuille.\rAbandon\r"}
            << QList<int>{} << 0;
        QTest::newRow("double entered")
            << 405 << QStringList{"DUPONT / DURAND"} << QStringList{} << QList<int>{} << 5;
        QTest::newRow("double 1 placeholder, yes")
            << 405 << QStringList{"double 1"} << QStringList{double1} << QList<int>{1} << 5;
        QTest::newRow("double 1 placeholder, no")
            << 405 << QStringList{"Double 1"} << QStringList{double1} << QList<int>{0} << 0;
        QTest::newRow("two placeholders, yes then no")
            << 4010 << QStringList{"Double 1", "DOUBLE 2"} << QStringList{double1, double2}
            << QList<int>{1, 0} << 0;
        QTest::newRow("two placeholders, yes twice")
            << 4010 << QStringList{"Double 1", "Double 2"} << QStringList{double1, double2}
            << QList<int>{1, 1} << 5;
        QTest::newRow("double 2 only")
            << 4010 << QStringList{"A / B", "Double 2"} << QStringList{double2} << QList<int>{1} << 5;
    }

    // The per-game sheets of the doubles: refused without a double, a question for each double
    // not entered, then the print window with Tag 5.
    void doublesSheets() {
        QFETCH(int, code);
        QFETCH(QStringList, joueurs1);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, reponses);
        QFETCH(int, tag);

        FenetreEditions f;
        f.ajouterFeuille(code);
        for (int n = 1; n <= joueurs1.size(); ++n)
            fichesParties[size_t(partieDouble(code, n) - 1)].JOUEUR1 = joueurs1[n - 1];
        int tagMontre = 0;
        DialoguesScriptes script;
        for (int i = 0; i < messages.size(); ++i)
            script.attendreMessage(
                messages[i], i < reponses.size() ? (reponses[i] ? Reponse::Oui : Reponse::Non) : Reponse::Ok);
        if (tag != 0)
            script.attendreModal(tagDe(tagMontre));
        f.editions.Fichesdepartiesdesdoubles1Click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(tagMontre, tag);
    }

    void printWindowTags() {
        FenetreEditions f;
        f.ajouterFeuille(4018);
        int composition = 0, fiches = 0;
        DialoguesScriptes script;
        script.attendreModal(tagDe(composition));
        script.attendreModal(tagDe(fiches));
        f.editions.Fichedecompositiondesquipes1Click();
        f.editions.Fichesdeparties1Click();
        QCOMPARE(composition, 4018);
        QCOMPARE(fiches, 3);
        // The expense sheet needs no workbook.
        cheminClasseur.clear();
        QString frais;
        script.attendreModal([&](QDialog* fenetre) {
            frais = fenetre->objectName();
            return 0;
        });
        f.editions.Feuilledefrais1Click();
        // "propriétés de l'imprimante" opens the printer set-up dialog.
        script.attendreImprimante(true);
        f.editions.propritsdelimprimante1Click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(frais, QStringLiteral("FfeuilleDeFrais"));
    }

    void dialogueImprimanteEnPaysage_data() {
        QTest::addColumn<Commande>("commande");
        QTest::addColumn<QStringList>("reponses");
        QTest::newRow("printer properties")
            << &CommandesEditions::propritsdelimprimante1Click << QStringList{"<imprimante annulée>"};
        QTest::newRow("two-sided") << &CommandesEditions::Rectoversodelafeuille1Click
                                   << QStringList{"<oui>", "1", "<imprimante annulée>"};
    }

    // The printer's dialog shows the paper as the sheet prints, A4 landscape, from the run's
    // first print on, when the printer still stands as it started, in portrait.
    void dialogueImprimanteEnPaysage() {
        QFETCH(Commande, commande);
        QFETCH(QStringList, reponses);
        FenetreEditions f;
        f.ajouterFeuille(4010);
        imprimante().setPageOrientation(QPageLayout::Portrait);
        modeImprimante().dmOrientation = 1;
        DialoguesImprimante script;
        scripter(script, reponses);
        (f.editions.*commande)();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(script.misesEnPage.size(), 1);
        QCOMPARE(script.misesEnPage[0].orientation(), QPageLayout::Landscape);
        QCOMPARE(script.misesEnPage[0].pageSize().id(), QPageSize::A4);
    }

    void printWindowDocuments_data() {
        QTest::addColumn<Commande>("commande");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QStringList>("questions"); // answered No, in the print window
        QTest::addColumn<int>("pages");
        QTest::newRow("composition") << &CommandesEditions::Fichedecompositiondesquipes1Click << 4010
                                     << QStringList{} << 1;
        QTest::newRow("per-game sheets, all games")
            << &CommandesEditions::Fichesdeparties1Click << 3
            << QStringList{"Edition de toutes les fiches de parties ou des fiches de parties des simples "
                           "uniquement.\r\rLes simples uniquement ?"}
            << 3;
        QTest::newRow("doubles sheets")
            << &CommandesEditions::Fichesdepartiesdesdoubles1Click << 5 << QStringList{} << 1;
    }

    // The documents of the print window, from their command to a PDF printer: all their pages in
    // one job, A4 portrait.
    void printWindowDocuments() {
        QFETCH(Commande, commande);
        QFETCH(int, tag);
        QFETCH(QStringList, questions);
        QFETCH(int, pages);

        FenetreEditions f;
        f.ajouterFeuille(4010);
        for (int n = 1; n <= 2; ++n)
            fichesParties[size_t(partieDouble(4010, n) - 1)].JOUEUR1 = QStringLiteral("DUPONT / DURAND");
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath(QStringLiteral("document.pdf"));
        imprimante().setOutputFormat(QPrinter::PdfFormat);
        imprimante().setOutputFileName(pdf);
        int tagMontre = -1;
        DialoguesScriptes script;
        script.attendreModal([&](QDialog* fenetre) {
            auto* editions = qobject_cast<TFeditions*>(fenetre);
            if (!editions)
                return 0;
            tagMontre = editions->Tag();
            editions->FormShow();
            editions->outeslespages1Click();
            return 0;
        });
        for (const QString& q : questions)
            script.attendreMessage(q, Reponse::Non);
        (f.editions.*commande)();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        imprimante().setOutputFileName(QString());
        QCOMPARE(tagMontre, tag);
        const QString info = executer(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
                 qPrintable(info));
        const auto taille =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
        QCOMPARE(QSizeF(qRound(taille.captured(1).toDouble()), qRound(taille.captured(2).toDouble())),
                 QSizeF(595, 842));
        QVERIFY(!QApplication::overrideCursor());
    }

    void printScale_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("echelle"); // 0: refused
        QTest::newRow("75") << "75" << 75;
        QTest::newRow("lowest") << "50" << 50;
        QTest::newRow("highest") << " 100" << 100;
        QTest::newRow("below") << "49" << 0;
        QTest::newRow("above") << "101" << 0;
        QTest::newRow("decimal") << "7.5" << 0;
        QTest::newRow("text") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("huge") << "99999999999" << 0;
    }

    // Only a whole number within the panel's limits becomes the print scale; anything else is
    // refused with a message, the scale unchanged and the panel left open.
    void printScale() {
        QFETCH(QString, texte);
        QFETCH(int, echelle);
        FenetreEditions f;
        PrintScale = 100;
        f.editions.ReglageEchelleClick();
        QVERIFY(f.editions.PNreglageEchelle->isVisibleTo(&f.fenetre));
        QCOMPARE(f.editions.EreglageEchelle->text(), QStringLiteral("100"));
        f.editions.EreglageEchelle->setText(texte);
        DialoguesScriptes script;
        if (echelle == 0)
            script.attendreMessage(QStringLiteral(
                "L'échelle d'impression doit être un nombre entier de 50 à 100.\rRecommencez."));
        f.editions.BTNReglageEchelleOK->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(PrintScale, echelle == 0 ? 100 : echelle);
        QCOMPARE(f.editions.PNreglageEchelle->isVisibleTo(&f.fenetre), echelle == 0);
        PrintScale = 100;
    }

    void printScalePanel() {
        FenetreEditions f;
        f.BTNeditions->setGeometry(120, 0, 42, 41);
        PrintScale = 80;
        f.editions.ReglageEchelleClick();
        QCOMPARE(f.editions.PNreglageEchelle->x(), 162);
        QCOMPARE(f.editions.EreglageEchelle->text(), QStringLiteral("80"));
        f.editions.UpDown1->cliquer(true);
        QCOMPARE(f.editions.EreglageEchelle->text(), QStringLiteral("81"));
        f.editions.EreglageEchelle->setText(QStringLiteral("100"));
        f.editions.UpDown1->cliquer(true);
        QCOMPARE(f.editions.EreglageEchelle->text(), QStringLiteral("100"));
        f.editions.ReglageEchelleClick();
        QVERIFY(!f.editions.PNreglageEchelle->isVisibleTo(&f.fenetre));
        PrintScale = 100;
    }

    // The panel opens on its scale, for the keyboard; Escape leaves it with the scale unchanged,
    // whatever was typed or clicked in it, and the keyboard goes back to the page.
    void printScaleEchap_data() {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("typed") << "95"
                               << "95";
        QTest::newRow("up arrow clicked") << "haut"
                                          << "81";
        QTest::newRow("down arrow clicked") << "bas"
                                            << "79";
        QTest::newRow("panel's title clicked") << "titre"
                                               << "80";
    }
    void printScaleEchap() {
        QFETCH(QString, saisie);
        QFETCH(QString, affiche);
        FenetreEditions f;
        // Hidden until asked for, as the main window makes it.
        f.PNreglageEchelle->hide();
        f.fenetre.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.fenetre));
        PrintScale = 80;
        f.editions.ReglageEchelleClick();
        QVERIFY(f.editions.PNreglageEchelle->isVisibleTo(&f.fenetre));
        QCOMPARE(QApplication::focusWidget(), f.editions.EreglageEchelle);
        if (saisie == QLatin1String("titre"))
            QTest::mouseClick(f.editions.PNreglageEchelle->findChild<QLabel*>(), Qt::LeftButton);
        else if (auto* fleche = f.editions.UpDown1->findChild<QToolButton*>(saisie))
            QTest::mouseClick(fleche, Qt::LeftButton);
        else
            QTest::keyClicks(f.editions.EreglageEchelle, saisie);
        QCOMPARE(f.editions.EreglageEchelle->text(), affiche);
        QVERIFY(QApplication::focusWidget());
        QVERIFY(f.editions.PNreglageEchelle->isAncestorOf(QApplication::focusWidget()));
        DialoguesScriptes script;
        // Where the keyboard is, as a user's key goes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!f.editions.PNreglageEchelle->isVisibleTo(&f.fenetre));
        QCOMPARE(PrintScale, 80);
        QCOMPARE(QApplication::focusWidget(), f.APV);
        f.editions.ReglageEchelleClick();
        QCOMPARE(f.editions.EreglageEchelle->text(), QStringLiteral("80"));
        PrintScale = 100;
    }

    // The bar shows the pages printed of the job while it prints, the hourglass with it.
    void printProgress() {
        FenetreEditions f;
        f.ajouterFeuille(4010);
        Travaux imprimes(*f.APV);
        QList<std::pair<int, int>> vus;
        bool sablier = false;
        auto avant = f.APV->OnPrintProgress;
        f.APV->OnPrintProgress = [&](TApPreview* sender, int imprimees, int total) {
            avant(sender, imprimees, total);
            vus.append({f.PB->value(), f.PB->maximum()});
            sablier = QApplication::overrideCursor() &&
                      QApplication::overrideCursor()->shape() == Qt::WaitCursor &&
                      f.PB->isVisibleTo(&f.fenetre);
        };
        DialoguesScriptes script;
        scripter(script, {"<oui>", "1", "<imprimante>"});
        f.editions.Rectoversodelafeuille1Click();
        QCOMPARE(vus, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
        QVERIFY(sablier);
        QVERIFY(f.PB->isHidden());
        QVERIFY(!QApplication::overrideCursor());
    }

    // A job the printer refuses to start reports no end: the bar and the hourglass go all the same.
    void refusedJob() {
        FenetreEditions f;
        f.ajouterFeuille(4010);
        imprimante().setOutputFormat(QPrinter::PdfFormat);
        imprimante().setOutputFileName(QStringLiteral("/nonexistent-folder/feuille.pdf"));
        DialoguesScriptes script;
        script.attendreSaisie(QStringLiteral("1"));
        script.attendreMessage(QStringLiteral("Impossible d'imprimer le document."));
        f.editions.Rectodelafeuille1Click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(f.PB->isHidden());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(f.APV->ApPrinter().PrintCopies(), 1);
    }

    // The main window's menu items and buttons reach the commands: the caption and the decided-score
    // button follow the sheet shown, "Recto de la feuille" prints it, the print-scale panel opens
    // beside "Les éditions".
    void mainWindowWiring() {
        DossierProgrammeTemporaire dossier;
        TFprincipale f;
        const int id = creerFeuilleDeTest(405);
        feuilleCourante.NUMEROLICENCEJA = QStringLiteral("9312345");
        feuilleCourante.SCOREACQUIS = 0;
        enregistrerFeuille(id);
        Table& onglets = *data().CDSonglets;
        onglets.ajouter();
        onglets.fixer("IDONGLET", id);
        onglets.fixer("PLACE", 0);
        onglets.poster();
        enfant<TSheetTabSet>(f, "classeur")->SheetTabs()->Add()->SetCaption(QStringLiteral("Feuille 1"));
        enfant<TSheetTabSet>(f, "classeur")->SetTabIndex(0);
        f.afficherFeuilleActive();
        QVERIFY(f.windowTitle().startsWith(
            QStringLiteral("   V.O.R.E.N.   Version  3.5.0  /  Championnat   /  ")));
        QCOMPARE(bouton(f, "BTNscoreAcquis")->property("imageIndex").toInt(), 16);

        Travaux imprimes(*enfant<TApPreview>(f, "APV"));
        {
            DialoguesScriptes script;
            script.attendreSaisie(QStringLiteral("2"));
            action(f, "Rectodelafeuille1")->trigger();
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        const QList<Travail> lus = imprimes.lus();
        QCOMPARE(lus.size(), 1);
        QCOMPARE(lus[0].copies, 2);
        QCOMPARE(lus[0].pages, 1);

        action(f, "Rglagechelleimpression1")->trigger();
        QVERIFY(!enfant<QFrame>(f, "PNreglageEchelle")->isHidden());
        QCOMPARE(enfant<QFrame>(f, "PNreglageEchelle")->x(),
                 bouton(f, "BTNeditions")->geometry().right() + 1);
        QVERIFY(
            enfant<QFrame>(f, "PNreglageEchelle")->findChild<QLineEdit*>(QStringLiteral("EreglageEchelle")));

        const int zoom = enfant<TApPreview>(f, "APV")->Zoom();
        declencher(f, "BTNzoomMoins");
        QCOMPARE(enfant<TApPreview>(f, "APV")->Zoom(), zoom - 5);
    }
};

QTEST_MAIN(TestCommandesEditions)
#include "tst_commandeseditions.moc"
