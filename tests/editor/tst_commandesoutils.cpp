#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "config/fenetres/TFrecapitulation.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/saisie/SaisieScores.h"
#include "editor/verso/TFgestionRemplacants.h"
#include "editor/verso/TFpointsGagnesPerdus.h"
#include "exchange/fenetres/TFexportResultats.h"
#include "pdf/CopieHTML.h"
#include "platform/Horloge.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/ModesImpression.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

namespace {

typeScore partieJouee(const std::array<QString, 5>& sets, int pointsA, int pointsX) {
    typeScore s;
    s.SCORE = sets;
    s.POINTSA = pointsA;
    s.POINTSX = pointsX;
    s.PARTIEJOUEE = 1;
    return s;
}

void placerSurEcran(int idOnglet, int gauche, int droite) {
    Table& onglets = *data().CDSonglets;
    QVERIFY(chercher(onglets, QStringLiteral("IDONGLET"), idOnglet));
    onglets.fixer("ECRANSECONDAIREG", gauche);
    onglets.fixer("ECRANSECONDAIRED", droite);
    onglets.poster();
}

QStringList textesPage(TApPreview& apercu) {
    QStringList textes;
    for (TApTextBoxObject* boite : apercu.CurrentPage()->objetsDe<TApTextBoxObject>())
        textes << boite->Text();
    return textes;
}

QStringList ligneGrille(const QTableWidget* grille, int ligne) {
    QStringList textes;
    for (int c = 0; c < grille->columnCount(); ++c)
        textes << (grille->item(ligne, c) ? grille->item(ligne, c)->text() : QString());
    return textes;
}

// The panel taken with the mouse, carried over the target (of the same parent) and dropped there.
void glisser(QWidget* panneau, QWidget* cible) {
    QTest::mousePress(panneau, Qt::LeftButton, {}, QPoint(10, 10));
    const QPoint arrivee = panneau->mapFromParent(cible->geometry().center());
    QMouseEvent mouvement(QEvent::MouseMove, arrivee, panneau->mapToGlobal(arrivee), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panneau, &mouvement);
    QTest::mouseRelease(panneau, Qt::LeftButton, {}, panneau->mapFromParent(cible->geometry().center()));
}

// What xmllint says of the page checked against the XHTML 1.0 Transitional DTD of the local
// catalogue; empty when it is valid. The charset the page declares is given to xmllint first.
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

const QString k_messageAffichage =
    QStringLiteral("Déplacez la fenêtre sur l'écran secondaire.\rAgrandissez-la au maximum ...\r... "
                   "puis effectuez les réglages");

const QString k_questionCSV =
    QStringLiteral("ATTENTION\rCette fonction n'est pas à utiliser pour le championnat.\r\r"
                   "Le Juge Arbitre responsable des épreuves telles que Interclubs, interligues, etc\r"
                   "  …  peut remonter les résultats sous forme de fichier CSV\rCONSEIL\r"
                   "Vérifiez au préalable dans le fichier XLS s'il existe des parties qui doivent être "
                   "supprimées (abandon)\rSupprimez les alors à la ligne correspondante dans le fichier "
                   "CSV\r\rVoulez-vous continuer ?\r");

} // namespace

// The main window's commands of the "Outils divers" menu that open the substitutes, the points
// table, the scoreboard and the results export, and write the HTML copy, driven as the user gives
// them on an opened workbook.
class TestCommandesOutils : public QObject {
    Q_OBJECT

    std::optional<PrincipaleDeTest> m_principale;

    TFprincipale& p() { return m_principale->fenetre(); }
    QString chemin(const QString& relatif) const { return m_principale->chemin(relatif); }

private Q_SLOTS:
    void initTestCase() { policeFeuille = QStringLiteral("Liberation Sans"); }
    void init() { m_principale.emplace(); }
    void cleanup() { m_principale.reset(); }

    // "Pro A - B gestion des remplaçants": saved, the front page is drawn again with the
    // substitute where he now plays; abandoned, the page is left as it was.
    void remplacants() {
        const int id = creerFeuilleDeTest(6500);
        ajouterOnglet(id, 0, QStringLiteral("Pro"));
        m_principale->enregistrerEtOuvrir();
        TApPreview& APV = *enfant<TApPreview>(p(), "APV");
        QVERIFY(!textesPage(APV).contains(QStringLiteral("JRPT Prenom")));
        QList<int> tags;
        const auto fenetre = [&](bool sauver) {
            return [&tags, sauver](QDialog* d) {
                auto* f = qobject_cast<TFgestionRemplacants*>(d);
                tags << (f ? f->Tag : -1);
                if (!f)
                    return 0;
                f->show();
                glisser(f->sourceA, f->butA[2]); // onto C, the starter of game 5
                QTest::mouseClick(sauver ? f->BTNsauvegardeJoueurs : f->BTNabandonJoueurs, Qt::LeftButton);
                return f->result();
            };
        };

        DialoguesScriptes script;
        script.attendreModal(fenetre(false));
        APV.Clear();
        declencher(p(), "ProABgestiondesremplaants1");
        QVERIFY(textesPage(APV).isEmpty());
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE1, QString());

        script.attendreModal(fenetre(true));
        declencher(p(), "ProABgestiondesremplaants1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(tags, QList<int>({0, 0}));
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE1, QStringLiteral("5"));
        QVERIFY(textesPage(APV).contains(QStringLiteral("JRPT Prenom")));
    }

    // "Tableau points gagnés / perdus" shows the table of the sheet shown.
    void tableauPoints() {
        const int id = creerFeuilleDeTest(306);
        ecrireScore(partieJouee({"05", "07", "09", "-1", "-1"}, 1, 0), idPartie(id, 1));
        ajouterOnglet(id, 0, QStringLiteral("Equipe 1"));
        m_principale->enregistrerEtOuvrir();
        DialoguesScriptes script;
        QStringList premiereLigne;
        script.attendreModal([&](QDialog* d) {
            auto* f = qobject_cast<TFpointsGagnesPerdus*>(d);
            if (!f)
                return 0;
            f->show();
            for (int c = 0; c < f->grille->columnCount(); ++c)
                premiereLigne << f->grille->item(1, c)->text();
            f->close();
            return 0;
        });
        declencher(p(), "Tableaupointsgagnsperdus1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        // A beat Y (game 1) at equal points.
        QCOMPARE(premiereLigne,
                 QStringList({"JA  Prenom", "LjA", "1000 ", "1000", " A", "", "", "", "", "6", "", "6"}));
    }

    // The scoreboard follows the games validated on the sheet shown, without touching that sheet
    // or the score being typed over its page; a new or opened workbook and the exit close it.
    void ecranSecondaire() {
        const int id = creerFeuilleDeTest(306);
        ajouterOnglet(id, 0, QStringLiteral("Equipe 1"));
        placerSurEcran(id, 1, 0);
        const int autre = creerFeuilleDeTest(306);
        ajouterOnglet(autre, 1, QStringLiteral("Equipe 2"));
        placerSurEcran(autre, 0, 1);
        m_principale->enregistrerEtOuvrir();
        QCOMPARE(feuilleCourante.IDFEUILLE, id);

        DialoguesScriptes script;
        script.attendreMessage(k_messageAffichage);
        declencher(p(), "affichage1");
        TFrecapitulation& recapitulation = p().fenetres().recapitulation();
        QVERIFY(recapitulation.isVisible());
        QCOMPARE(ligneGrille(recapitulation.grilleG, 1).mid(0, 8),
                 QStringList({"", "", "", "", "", "   JA  Prenom (1000)", "", ""}));

        // Game 1 typed over the page and validated: written, saved, and on the scoreboard.
        p().resize(1300, 900);
        quint32 millisecondes = 1000000;
        fixerCompteurMillisecondes([&millisecondes] { return millisecondes += 100; });
        const auto fixer = qScopeGuard([] { fixerCompteurMillisecondes({}); });
        SaisieScores& saisie = *enfant<SaisieScores>(p(), "saisieScores");
        TApPreview& APV = *enfant<TApPreview>(p(), "APV");
        const auto ouvrirPartie = [&](int partie) {
            const typeFormatFeuille format = formatFeuille(306);
            const int haut = format.hautSaisie + (partie + 1) * format.pasSaisie;
            const QPoint coin = APV.MillimetresToPixels(150, haut);
            const QPoint bas = APV.MillimetresToPixels(150, haut + format.pasSaisie);
            const QPoint milieu(coin.x(), (coin.y() + bas.y()) / 2);
            millisecondes += 10000;
            QTest::mouseClick(APV.PaperImage(), Qt::LeftButton, {}, milieu);
            QTest::mouseClick(APV.PaperImage(), Qt::LeftButton, {}, milieu);
        };
        const auto taper = [&](const QString& texte) {
            QTest::keyClicks(p().focusWidget(), texte);
            QTest::keyClick(p().focusWidget(), Qt::Key_Return);
        };
        ouvrirPartie(1);
        QVERIFY(saisie.ouverte());
        for (const char* set : {"05", "-07", "09", "08"})
            taper(QString::fromLatin1(set));
        QVERIFY(!saisie.ouverte());
        QCOMPARE(lireScore(idPartie(id, 1)).POINTSA, 1);
        QCOMPARE(ligneGrille(recapitulation.grilleG, 1).mid(0, 8),
                 QStringList({"05", "-07", "09", "08", "", "   JA  Prenom (1000)", "1", "0"}));
        QCOMPARE(ligneGrille(recapitulation.grilleD, 0)[5], QStringLiteral("Club A 1"));

        // Game 2 being typed when the scoreboard is refreshed: the sheet, its tab and the boxes
        // with what they hold stay as they were.
        ouvrirPartie(2);
        taper(QStringLiteral("07"));
        QLineEdit* caseScore = enfant<QLineEdit>(p(), "EditScore1");
        p().rafraichirEcranSecondaire();
        QVERIFY(saisie.ouverte());
        QCOMPARE(saisie.partieSaisie(), 2);
        QVERIFY(caseScore->isVisible());
        QCOMPARE(caseScore->text(), QStringLiteral("07"));
        QCOMPARE(feuilleCourante.IDFEUILLE, id);
        QCOMPARE(enfant<TSheetTabSet>(p(), "classeur")->TabIndex(), 0);
        QTest::keyClick(p().focusWidget(), Qt::Key_Escape);
        QVERIFY(!saisie.ouverte());

        script.attendreMessage(
            QStringLiteral(
                "Un classeur est déjà chargé, faut-il le sauvegarder ?\rOui : il est sauvegardé, puis "
                "fermé.\rNon : il est fermé sans être sauvegardé.\rAnnuler : il reste ouvert."),
            Reponse::Non);
        declencher(p(), "Crerunnouveauclasseur1");
        QVERIFY(!recapitulation.isVisible());

        recapitulation.show();
        script.attendreOuvrirFichier(chemin("VORENclasseur/essai.ren"));
        script.attendreMessage(messageBasesManquantes());
        declencher(p(), "Ouvrirunclasseur1");
        QVERIFY(!recapitulation.isVisible());
        QCOMPARE(cheminClasseur, chemin("VORENclasseur/essai.ren"));

        recapitulation.show();
        p().close();
        QVERIFY(!recapitulation.isVisible());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // "Exporter la feuille au format HTML": the page of the sheet shown, named from the workbook
    // and its tab.
    void copieHTML() {
        const int id = creerFeuilleDeTest(306);
        ajouterOnglet(id, 0, QStringLiteral("(%1) Equipe 1").arg(id));
        m_principale->enregistrerEtOuvrir();
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("La feuille est dans le dossier VORENhtml\r"));
        declencher(p(), "ExporterlafeuilleauformatHTML1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QFile page(chemin("VORENhtml/essai_Equipe1.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray octets = page.readAll();
        QCOMPARE(octets, documentFeuilleHTML());
        const QString avis = avisXmllint(octets);
        QVERIFY2(avis.isEmpty(), qPrintable(avis));
    }

    // Both export commands save the open workbook first (its last changes are exported), show the
    // export window and give the workbook back, shown as it was.
    void exportResultats_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<bool>("question");
        QTest::newRow("CSV") << "ExporterlesrsultatsauformatCSV1" << true;
        QTest::newRow("VEXO") << "ExporterResultatsAutreCompetition" << false;
    }

    void exportResultats() {
        QFETCH(QString, commande);
        QFETCH(bool, question);
        const int id = creerFeuilleDeTest(306);
        ecrireScore(partieJouee({"05", "07", "09", "-1", "-1"}, 1, 0), idPartie(id, 1));
        ajouterOnglet(id, 0, QStringLiteral("Equipe 1"));
        m_principale->enregistrerEtOuvrir();
        // Not saved yet when the command is given.
        ecrireScore(partieJouee({"-05", "-07", "-09", "-1", "-1"}, 0, 1), idPartie(id, 2));

        DialoguesScriptes script;
        if (question)
            script.attendreMessage(k_questionCSV, Reponse::Oui);
        QStringList classeurs;
        script.attendreModal([&](QDialog* d) {
            auto* f = qobject_cast<TFexportResultats*>(d);
            if (!f)
                return 0;
            f->show();
            for (int i = 0; i < f->CLB1->count(); ++i)
                classeurs << f->CLB1->item(i)->text();
            f->CLB1->item(0)->setCheckState(Qt::Checked);
            QTest::mouseClick(f->BTNexport, Qt::LeftButton);
            QTest::mouseClick(f->BTNfermer, Qt::LeftButton);
            return f->result();
        });
        script.attendreEnregistrerFichier(chemin("VORENcsv/resultats.xls"));
        script.attendreMessage(
            QStringLiteral("Le fichier resultats.xls a été créé et sauvegardé pour vérification\r\r"
                           "Un fichier CSV a été créé pour intégration dans VEXO, expédiez-le à l'organisme "
                           "responsable de la compétition."));
        declencher(p(), commande);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(classeurs, QStringList({"essai.ren"}));

        QFile csv(chemin("VORENcsv/resultats.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll(), QByteArray("Licence V;Licence P;Date\r\nLjA;LjY;\r\nLjX;LjB;\r\n"));
        QVERIFY(QFile::exists(chemin("VORENcsv/resultats.xls")));
        QCOMPARE(cheminClasseur, chemin("VORENclasseur/essai.ren"));
        QCOMPARE(feuilleCourante.IDFEUILLE, id);
        QCOMPARE(lireScore(idPartie(id, 2)).POINTSX, 1);
        QVERIFY(textesPage(*enfant<TApPreview>(p(), "APV")).contains(QStringLiteral("JA  Prenom")));
    }

    // A workbook that could not be saved is not exported: the export would load it back from its
    // file without the changes the save could not keep.
    void exportSansSauvegarde() {
        const int id = creerFeuilleDeTest(306);
        ajouterOnglet(id, 0, QStringLiteral("Equipe 1"));
        m_principale->enregistrerEtOuvrir();
        jouerPartie(id, 1);
        QFile classeur(cheminClasseur);
        QVERIFY(classeur.setPermissions(QFileDevice::ReadOwner));
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Le classeur a été mis en lecture seule\r"
                                              "impossible d'enregistrer les modifications s'il y en a eu"));
        declencher(p(), "ExporterResultatsAutreCompetition");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(classeur.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
};

QTEST_MAIN(TestCommandesOutils)
#include "tst_commandesoutils.moc"
