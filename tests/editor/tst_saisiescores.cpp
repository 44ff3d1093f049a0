#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "config/ModeleTable.h"
#include "config/fenetres/TFverification.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesClasseur.h"
#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"
#include "data/ResultatsFeuille.h"
#include "data/Tdata.h"
#include "editor/cartouches/FenetreCartouche.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/principale/TFprincipale.h"
#include "editor/saisie/GeometrieSaisie.h"
#include "editor/saisie/SaisieScores.h"
#include "editor/saisie/TFforfaitJoueurs.h"
#include "platform/Horloge.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/fenetres/TApPreview.h"
#include "support/DialoguesScriptes.h"
#include "support/EcrituresFichier.h"
#include "support/LireFichier.h"
#include "support/SupportReduit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

using Sets = std::array<QString, 5>;

namespace {

const QString k_termine = QStringLiteral("La rencontre est terminée.");

QString sets(const typeScore& s) {
    return QStringList(s.SCORE.begin(), s.SCORE.end()).join(' ');
}

// Side A's three totals as stored, then side X's.
QList<int> totauxStockes(int id) {
    QList<int> t;
    for (int cote = 0; cote < 2; ++cote) {
        const typeEquipe e = lireEquipe(id * 100 + cote);
        t << e.SETS << e.DETAILPOINTS << e.TOTALPOINTS;
    }
    return t;
}

// In the administrator's viewer, on the tab of that name, the cell of column cellule.first in the row
// whose column cle.first shows cle.second takes cellule.second, as typed in the grid.
void changerCellule(TFverification& visionneuse, const QString& onglet,
                    const std::pair<QString, QString>& cle, const std::pair<QString, QString>& cellule) {
    for (int i = 0; i < visionneuse.TC->count(); ++i)
        if (visionneuse.TC->tabText(i) == onglet)
            visionneuse.TC->setCurrentIndex(i);
    ModeleTable& m = *visionneuse.modele;
    QCOMPARE(m.table(), visionneuse.tableDeLOnglet(visionneuse.TC->currentIndex()));
    const int colonneCle = m.table()->positionColonne(cle.first);
    const int colonne = m.table()->positionColonne(cellule.first);
    for (int ligne = 0; ligne < m.rowCount(); ++ligne)
        if (m.data(m.index(ligne, colonneCle)).toString() == cle.second) {
            QVERIFY(m.setData(m.index(ligne, colonne), cellule.second));
            return;
        }
    QFAIL(qPrintable(onglet + ": no row " + cle.second));
}

// Where a part of the scroll bar lies in it (a groove, the handle, an arrow), as its style draws it.
QRect partieBarre(const QScrollBar& barre, QStyle::SubControl partie) {
    QStyleOptionSlider option;
    option.initFrom(&barre);
    option.subControls = QStyle::SC_All;
    option.orientation = barre.orientation();
    if (barre.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = barre.minimum();
    option.maximum = barre.maximum();
    option.sliderPosition = barre.sliderPosition();
    option.sliderValue = barre.value();
    option.singleStep = barre.singleStep();
    option.pageStep = barre.pageStep();
    return barre.style()->subControlRect(QStyle::CC_ScrollBar, &option, partie, &barre);
}

// The scripted dialogs, which also note how many objects the page shown in the preview held as each
// file dialog and each message opened (none: a blank page).
class DialoguesVoyantApercu : public DialoguesScriptes {
public:
    explicit DialoguesVoyantApercu(TApPreview& apercu) : m_pages(apercu.Pages()) {}
    QString ouvrirFichier(const QString& titre, const QString& dossier, const QString& filtre) override {
        objetsPendantFichier << objetsAffiches();
        return DialoguesScriptes::ouvrirFichier(titre, dossier, filtre);
    }
    Reponse message(TypeMessage type, const QString& texte, Boutons boutons) override {
        objetsPendantMessage << objetsAffiches();
        return DialoguesScriptes::message(type, texte, boutons);
    }
    QList<int> objetsPendantFichier;
    QList<int> objetsPendantMessage;

private:
    int objetsAffiches() const {
        return m_pages.CurrentPage() < 1 ? 0 : m_pages.GetPage(m_pages.CurrentPage())->Objects().Count();
    }
    const TApPageList& m_pages;
};

} // namespace

// The score entry through the real main window: double clicks on the preview's page, keys typed in
// the boxes laid over it, the commands of the tool bar; the workbook file read back from the disk.
class TestSaisieScores : public QObject {
    Q_OBJECT

    std::optional<PrincipaleDeTest> m_principale;
    int m_id = 0;
    quint32 m_ticks = 1000000;

    TFprincipale& p() { return m_principale->fenetre(); }
    TApPreview* apercu() { return enfant<TApPreview>(p(), "APV"); }
    QLineEdit* caseScore(const QString& nom) { return enfant<QLineEdit>(p(), nom); }
    SaisieScores& saisie() { return *enfant<SaisieScores>(p(), "saisieScores"); }

    // One sheet of the format, alone in a workbook written to disk and opened in the window.
    void ouvrir(int genre, int comptage = 0, int pointsRencontre = 0) {
        viderClasseur();
        m_id = creerFeuilleDeTest(genre);
        feuilleCourante.COMPTAGE = comptage;
        feuilleCourante.POINTSRENCONTRE = pointsRencontre;
        enregistrerFeuille(m_id);
        ajouterOnglet(m_id, 0, QStringLiteral("Essai"));
        m_principale->enregistrerEtOuvrir();
        QCOMPARE(feuilleCourante.IDFEUILLE, m_id);
    }

    // The middle of a game's row as the preview draws it, in the page image's pixels.
    QPoint milieuLigne(int partie, int xMm = 150) {
        const typeFormatFeuille format = formatFeuille(feuilleCourante.GENREFEUILLE);
        const int haut = format.hautSaisie + (partie + 1) * format.pasSaisie;
        const QPoint coin = apercu()->MillimetresToPixels(xMm, haut);
        const QPoint bas = apercu()->MillimetresToPixels(xMm, haut + format.pasSaisie);
        return {coin.x(), (coin.y() + bas.y()) / 2};
    }

    // Two releases 100 ms apart, well after any earlier one.
    void doubleClic(const QPoint& point) {
        m_ticks += 10000;
        QWidget* page = apercu()->PaperImage();
        QTest::mouseClick(page, Qt::LeftButton, {}, point);
        QTest::mouseClick(page, Qt::LeftButton, {}, point);
    }

    void ouvrirPartie(int partie) {
        doubleClic(milieuLigne(partie));
        QVERIFY(saisie().ouverte());
        QCOMPARE(saisie().partieSaisie(), partie);
        // The page is kept beneath the boxes while they are open.
        QVERIFY(apercu()->PaperImage()->pageGardee());
    }

    // Typed in the box that has the focus, then Enter.
    void taper(const QString& texte) {
        QWidget* focus = p().focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, texte);
        QTest::keyClick(focus, Qt::Key_Return);
    }

    QString focus() { return p().focusWidget() ? p().focusWidget()->objectName() : QString(); }

    // The texts the page shown draws across a game's row, left to right.
    // Sheet m_id alone in a workbook saved on the medium, then opened there as a user opens it.
    bool ouvrirSurSupport(const SupportReduit& cle, DialoguesScriptes& script) {
        ajouterOnglet(m_id, 0, QStringLiteral("Essai"));
        cheminClasseur = cle.chemin("essai.ren");
        if (!enregistrerClasseur())
            return false;
        script.attendreMessage(messageBasesManquantes());
        return p().ouvrirClasseur(cheminClasseur);
    }

    QString ligneAffichee(int partie) {
        const typeFormatFeuille format = formatFeuille(feuilleCourante.GENREFEUILLE);
        const long double haut = format.hautSaisie + (partie + 1) * format.pasSaisie;
        const TApPageList& pages = apercu()->Pages();
        const TApBaseObjectList& objets = pages.GetPage(pages.CurrentPage())->Objects();
        QList<std::pair<long double, QString>> textes;
        for (int i = 0; i < objets.Count(); ++i) {
            const TApBaseObject* objet = objets.Items(i);
            if (objet->ObjectType() != otTextBox && objet->ObjectType() != otText)
                continue;
            const auto* texte = static_cast<const TApBaseTextObject*>(objet);
            const TApRealRect r = texte->Rect(apMillimeters);
            const long double milieu = (r.Top + r.Bottom) / 2;
            if (milieu > haut && milieu < haut + format.pasSaisie)
                textes.append({r.Left, texte->Text()});
        }
        std::stable_sort(textes.begin(), textes.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList ligne;
        for (const auto& t : textes)
            ligne << t.second;
        return ligne.join('|');
    }

    // The boxes laid over the row of the game: EditScore1 at 12 mm (7 mm for the cup), centred on
    // the row's height, in the preview's own coordinates.
    void verifierPlace(int partie) {
        QLineEdit* c = caseScore("EditScore1");
        const int xMm = feuilleCourante.GENREFEUILLE == 7000 ? 7 : 12;
        const QPoint attendu = apercu()->PaperImage()->mapTo(apercu(), milieuLigne(partie, xMm));
        QVERIFY2(qAbs(c->x() - attendu.x()) <= 1, qPrintable(QString::number(c->x() - attendu.x())));
        QVERIFY2(qAbs(c->y() + c->height() / 2 - attendu.y()) <= 1,
                 qPrintable(QString::number(c->y() + c->height() / 2 - attendu.y())));
    }

    // The open boxes at the preview's zoom, 41 x 24 pixels at 100 %.
    void verifierCases(int genre) {
        verifierPlace(1);
        const double echelle = apercu()->Zoom() / 100.0;
        const typeFormatFeuille format = formatFeuille(genre);
        const int colonne =
            apercu()->MillimetresToPixels(13, 0).x() - apercu()->MillimetresToPixels(0, 0).x();
        const int rangee =
            apercu()->MillimetresToPixels(0, format.pasSaisie).y() - apercu()->MillimetresToPixels(0, 0).y();
        const int cases = genre == 7000 ? 2 : 5;
        for (int n = 1; n <= cases; ++n) {
            QLineEdit* c = caseScore(QString("EditScore%1").arg(n));
            const QString taille = QString("%1x%2 at %3 %, column %4, row %5")
                                       .arg(c->width())
                                       .arg(c->height())
                                       .arg(apercu()->Zoom())
                                       .arg(colonne)
                                       .arg(rangee);
            QVERIFY(c->isVisible());
            QVERIFY2(qAbs(c->width() - 41 * echelle) <= 0.5, qPrintable(taille));
            QVERIFY2(qAbs(c->height() - qMin(24 * echelle, double(rangee))) <= 1, qPrintable(taille));
            QVERIFY2(c->width() < colonne && c->height() <= rangee, qPrintable(taille));
            QCOMPARE(c->font().pixelSize(), c->height() / 2);
            if (n > 1)
                QVERIFY(caseScore(QString("EditScore%1").arg(n - 1))->geometry().right() < c->x());
        }
    }

private Q_SLOTS:
    void init() {
        m_ticks = 1000000;
        fixerCompteurMillisecondes([this] { return m_ticks += 100; });
        m_principale.emplace();
        p().resize(1300, 900);
    }
    void cleanup() {
        m_principale.reset();
        fixerCompteurMillisecondes({});
    }

    // Enter moves from set to set until a side has won the sets to win; then the game, both
    // totals and the file are written, and the boxes close. Escape writes nothing.
    void jeuSaisiAuClavier() {
        ouvrir(205);
        DialoguesScriptes script;
        ouvrirPartie(2);
        verifierPlace(2);
        QVERIFY(!caseScore("EditPoint1")->isVisible());
        // The window made smaller moves the page in the preview, and the boxes with it.
        p().resize(1000, 800);
        QTRY_VERIFY(apercu()->PageRect().topLeft() != QPoint());
        verifierPlace(2);
        taper("5");
        QCOMPARE(caseScore("EditScore1")->text(), QString("05"));
        QCOMPARE(focus(), QString("EditScore2"));
        taper("-09");
        taper("11");
        // Two sets to one: the fourth set is next.
        QCOMPARE(focus(), QString("EditScore4"));
        QTest::keyClick(p().focusWidget(), Qt::Key_Escape);
        QVERIFY(!saisie().ouverte());
        QCOMPARE(lireScore(m_id * 100 + 1).PARTIEJOUEE, -1);

        const QByteArray avant = lireFichier(cheminClasseur);
        ouvrirPartie(2);
        QCOMPARE(caseScore("EditScore1")->text(), QString());
        EcrituresFichier ecritures(cheminClasseur);
        taper("05");
        taper("09");
        taper("11");
        QVERIFY(!saisie().ouverte());
        // The game, both totals and the decided-score marks reach the file in one write.
        QCOMPARE(ecritures.nombre(), 1);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const typeScore s = lireScore(m_id * 100 + 1);
        QCOMPARE(sets(s), QString("05 09 11 -1 -1"));
        QCOMPARE(s.POINTSA, 1);
        QCOMPARE(s.POINTSX, 0);
        QCOMPARE(s.PARTIEJOUEE, 1);
        QCOMPARE(totauxStockes(m_id), (QList<int>{3, 35, 1, 0, 25, 0}));

        // The file holds it: read back from the disk into empty tables.
        QFile fichier(cheminClasseur);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QVERIFY(fichier.readAll() != avant);
        viderClasseur();
        QVERIFY(chargerClasseur());
        QCOMPARE(sets(lireScore(m_id * 100 + 1)), QString("05 09 11 -1 -1"));
        QCOMPARE(totauxStockes(m_id), (QList<int>{3, 35, 1, 0, 25, 0}));
    }

    // Set texts refused, a typed "7" and "- 0" as stored, and the abandon notice.
    void setsNormalises() {
        ouvrir(205);
        ouvrirPartie(1);
        DialoguesScriptes script;
        script.attendreMessage("Seule la saisie des nombres est autorisée.\rRecommencez");
        taper("7a");
        QCOMPARE(focus(), QString("EditScore1"));
        caseScore("EditScore1")->setText("7");
        taper("");
        QCOMPARE(caseScore("EditScore1")->text(), QString("07"));
        taper("- 0");
        QCOMPARE(caseScore("EditScore2")->text(), QString("-00"));
        script.attendreMessage(
            "Si un joueur abandonne au cours d'une partie\ril est attribué à son adversaire "
            "les points nécessaires pour gagner la partie.\rVous devez indiquer le nombre de "
            "points gagnés par le joueur au moment de l'abandon\rexemple : 4 / -0 / -0 / -0 "
            "; dans ce cas le joueur A avait marqué 4 points avant d'abandonner.\r\rL'abandon "
            "doit être signalé au verso de la feuille");
        script.attendreMessage("Seule la saisie des nombres est autorisée.\rRecommencez");
        taper("wo");
        QCOMPARE(focus(), QString("EditScore3"));
        QCOMPARE(caseScore("EditScore3")->text(), QString("WO"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireScore(m_id * 100).PARTIEJOUEE, -1);
    }

    // After each saved game the next one opens over its row; after the last, nothing does.
    void saisieEnContinu() {
        ouvrir(205);
        declencher(p(), "oui1");
        DialoguesScriptes script;
        ouvrirPartie(4);
        for (const char* set : {"03", "04", "05"})
            taper(set);
        QVERIFY(saisie().ouverte());
        QCOMPARE(saisie().partieSaisie(), 5);
        verifierPlace(5);
        for (const char* set : {"-03", "-04", "-05"})
            taper(set);
        QVERIFY(!saisie().ouverte());
        QCOMPARE(lireScore(m_id * 100 + 4).POINTSX, 1);
        QCOMPARE(totauxStockes(m_id).at(2), 1);
        QCOMPARE(totauxStockes(m_id).at(5), 1);

        declencher(p(), "Non1");
        ouvrirPartie(1);
        for (const char* set : {"03", "04", "05"})
            taper(set);
        QVERIFY(!saisie().ouverte());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // A locked sheet refuses the entry; two releases at the same tick or 500 ms apart are not a
    // double click; below the last row nothing opens.
    void doubleClicsRefuses() {
        ouvrir(205);
        DialoguesScriptes script;
        fixerCompteurMillisecondes([] { return 5000u; });
        doubleClic(milieuLigne(1));
        QVERIFY(!saisie().ouverte());
        fixerCompteurMillisecondes([this] { return m_ticks += 500; });
        doubleClic(milieuLigne(1));
        QVERIFY(!saisie().ouverte());
        fixerCompteurMillisecondes([this] { return m_ticks += 100; });
        doubleClic(milieuLigne(7));
        QVERIFY(!saisie().ouverte());
        QCOMPARE(saisie().partieSaisie(), -1);

        feuilleCourante.VERROU = 1;
        enregistrerFeuille(m_id);
        script.attendreMessage("La feuille est verrouillée\rAbandon");
        doubleClic(milieuLigne(1));
        QVERIFY(!saisie().ouverte());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The signature and lock commands close the boxes open over a game before they ask anything:
    // nothing typed after them can reach the sheet, whatever the answers. The export and the upload
    // block the sheet too. The questions that start with a line break or "Voulez-vous" end the report
    // of the missing signatures.
    void commandesDeVerrouFermentLaSaisie_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<int>("verrou");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QList<Reponse>>("reponses");
        QTest::addColumn<int>("apres");
        const QString tablette = "Cette fonction nécessite l'utilisation d'une tablette graphique à "
                                 "stylet\rVoulez-vous continuer?";
        const QString bloquer = "\r\rVoulez-vous continuer quand même ?\r";
        const QString exporter = "Voulez-vous quand même continuer?\r";
        QTest::newRow("block") << "Bloquerlafeuille1" << 0
                               << QStringList{bloquer,
                                              "Si vous bloquez la feuille plus aucune modification ne "
                                              "sera possible\rVoulez-vous continuer?\r"}
                               << QList<Reponse>{Reponse::Oui, Reponse::Oui} << 2;
        QTest::newRow("captain A") << "CapitaineA1" << 0 << QStringList{tablette}
                                   << QList<Reponse>{Reponse::Non} << 0;
        QTest::newRow("referee") << "JugeArbitre1" << 0 << QStringList{tablette}
                                 << QList<Reponse>{Reponse::Non} << 0;
        QTest::newRow("unlock") << "BTNverrou" << 1
                                << QStringList{"Les deux capitaines ont signé la feuille\rla feuille est "
                                               "verrouillée\r\rSi vous déverrouillez la feuille, toutes les "
                                               "signatures seront détruites.\r\rConfirmez-vous le "
                                               "déverrouillage de la feuille?\r"}
                                << QList<Reponse>{Reponse::Non} << 1;
        QTest::newRow("one-sheet export")
            << "ExporterlafeuilleactiveauformatclasseurVOREN1" << 0
            << QStringList{exporter, "L'exportation de la feuille pour remonter les résultats va bloquer "
                                     "celle-ci,\rplus aucune modification ne sera possible\rVoulez-vous "
                                     "continuer?\r"}
            << QList<Reponse>{Reponse::Oui, Reponse::Non} << 0;
        QTest::newRow("upload")
            << "ExporterResultats" << 0
            << QStringList{"La rencontre ne peux pas être remontée dans VEXO puisque vous "
                           "n'avez pas pris cette option lors de la création de la "
                           "feuille.\rAbandon\r"}
            << QList<Reponse>{Reponse::Ok} << 0;
    }
    void commandesDeVerrouFermentLaSaisie() {
        QFETCH(QString, commande);
        QFETCH(int, verrou);
        QFETCH(QStringList, questions);
        QFETCH(QList<Reponse>, reponses);
        QFETCH(int, apres);
        ouvrir(205);
        ouvrirPartie(1);
        // A state reached while the boxes were open.
        feuilleCourante.VERROU = verrou;
        enregistrerFeuille(m_id);
        p().majEtatCommandes();
        DialoguesScriptes script;
        for (qsizetype i = 0; i < questions.size(); ++i)
            script.attendreMessage(questions[i].startsWith("Voulez-vous") || questions[i].startsWith("\r")
                                       ? signaturesManquantes() + questions[i]
                                       : questions[i],
                                   reponses[i]);
        declencher(p(), commande);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!saisie().ouverte());
        QVERIFY(!apercu()->PaperImage()->pageGardee());
        QCOMPARE(feuilleCourante.VERROU, apres);
        QCOMPARE(lireScore(m_id * 100).PARTIEJOUEE, -1);
    }

    // Every way of leaving the sheet shown while a game is being typed over it, its sets not yet
    // validated: another workbook opened (the same sheets, copied from it before the typing), the
    // open dialog cancelled, a file that does not load, a new workbook saved or not, a workbook
    // brought from the USB key, the program closed, a new sheet, the tabs reordered. The typing
    // ends first: the boxes are closed, the page picture beneath them let go, and game 4 is entered
    // nowhere, in memory or in any file. The open dialog opens over the page still shown; cancelled,
    // the workbook stays as shown, on its tab, without being read back from its file; another
    // workbook opened shows nothing of the one left.
    void changementDeFeuilleTermineLaSaisie_data() {
        QTest::addColumn<QString>("commande");
        for (const char* commande :
             {"ouvrir", "ouvrir annulé", "ouverture échouée", "nouveau", "nouveau sauvegardé", "clé USB",
              "quitter", "nouvelle feuille", "ordre des onglets"})
            QTest::newRow(commande) << QString::fromUtf8(commande);
    }
    void changementDeFeuilleTermineLaSaisie() {
        QFETCH(QString, commande);
        viderClasseur();
        const int un = creerFeuilleDeTest(205);
        const int deux = creerFeuilleDeTest(205);
        ajouterOnglet(un, 0, QStringLiteral("Un"));
        ajouterOnglet(deux, 1, QStringLiteral("Deux"));
        m_principale->enregistrerEtOuvrir();
        const QString essai = cheminClasseur;
        const QString autre = m_principale->chemin(QStringLiteral("VORENclasseur/autre.ren"));
        const QString cle = m_principale->chemin(QStringLiteral("cle"));
        const QString arrivee = m_principale->chemin(QStringLiteral("arrivee"));
        QVERIFY(QFile::copy(essai, autre));
        QVERIFY(QDir().mkpath(cle) && QDir().mkpath(arrivee));
        QVERIFY(QFile::copy(essai, cle + QStringLiteral("/autre.ren")));
        TSheetTabSet* onglets = enfant<TSheetTabSet>(p(), "classeur");
        onglets->SetTabIndex(1);
        QCOMPARE(feuilleCourante.IDFEUILLE, deux);
        ouvrirPartie(4);
        taper("05");
        taper("06");
        QCOMPARE(focus(), QString("EditScore3"));

        QString ouvert = essai;
        int feuille = deux;
        DialoguesVoyantApercu script(*apercu());
        const QString sauvegarder = QStringLiteral(
            "Un classeur est déjà chargé, faut-il le sauvegarder ?\rOui : il est sauvegardé, puis "
            "fermé.\rNon : il est fermé sans être sauvegardé.\rAnnuler : il reste ouvert.");
        if (commande == "ouvrir") {
            script.attendreOuvrirFichier(autre);
            script.attendreMessage(messageBasesManquantes());
            declencher(p(), "Ouvrirunclasseur1");
            ouvert = autre;
            feuille = un;
        } else if (commande == "ouvrir annulé") {
            script.attendreOuvrirFichier(QString());
            declencher(p(), "Ouvrirunclasseur1");
        } else if (commande == "ouverture échouée") {
            const QString abime = m_principale->chemin(QStringLiteral("VORENclasseur/abime.ren"));
            QFile f(abime);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("pas un classeur") > 0);
            f.close();
            script.attendreOuvrirFichier(abime);
            script.attendreMessage(QStringLiteral("Le fichier\r%1\rest endommagé ou n'est pas un classeur de "
                                                  "feuilles de rencontres.\rAbandon")
                                       .arg(abime));
            declencher(p(), "Ouvrirunclasseur1");
            // The workbook left is shown again from its tables, on its first tab.
            feuille = un;
        } else if (commande.startsWith("nouveau")) {
            script.attendreMessage(sauvegarder, commande == "nouveau" ? Reponse::Non : Reponse::Oui);
            declencher(p(), "Crerunnouveauclasseur1");
            ouvert.clear();
            feuille = -1;
        } else if (commande == "clé USB") {
            script.attendreMessage(QStringLiteral("Sélectionnez la clé USB"));
            script.attendreDossier(cle);
            script.attendreMessage(QStringLiteral("Sélectionnez le classeur à transférer"));
            script.attendreOuvrirFichier(cle + QStringLiteral("/autre.ren"));
            script.attendreMessage(
                QStringLiteral("Sélectionnez le dossier vers lequel le classeur sera recopié."));
            script.attendreDossier(arrivee);
            script.attendreMessage(
                QStringLiteral("Le classeur a été copié, faut-il copier également le fichier de "
                               "configuration qui écrasera votre fichier actuel?"),
                Reponse::Non);
            script.attendreMessage(QStringLiteral("Le classeur a été copié, voulez-vous l'ouvrir?"),
                                   Reponse::Oui);
            script.attendreMessage(messageBasesManquantes());
            declencher(p(), "chargerleclasseurdepuislaclUSB1");
            ouvert = arrivee + QStringLiteral("/autre.ren");
            feuille = un;
        } else if (commande == "quitter") {
            QVERIFY(p().close());
            ouvert.clear();
            feuille = -1;
        } else if (commande == "nouvelle feuille") {
            annoncerNouvelleFeuille(script, 205, QStringLiteral("Trois"));
            script.attendreModal([](QDialog* fenetre) {
                // The match block accepted as it stands.
                static_cast<FenetreCartouche*>(fenetre)->Tag = 1;
                return 1;
            });
            ajouterFeuille(p(), 205);
            feuille = deux + 1;
        } else if (commande == "ordre des onglets") {
            script.attendreModal([](QDialog*) { return 0; });
            declencher(p(), "Ordonnerlesonglets1");
            feuille = un;
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        for (const char* nom : {"EditScore1", "EditScore2", "EditScore3", "EditScore4", "EditScore5"})
            QVERIFY2(caseScore(nom)->isHidden(), nom);
        QVERIFY(!apercu()->PaperImage()->pageGardee());
        QCOMPARE(cheminClasseur, ouvert);
        if (feuille > 0)
            QCOMPARE(feuilleCourante.IDFEUILLE, feuille);
        // The open dialog came over the page shown.
        for (int objets : script.objetsPendantFichier)
            QVERIFY(objets > 0);
        // The other workbook's bases are spoken of under its tabs, over no page of the one left.
        if (commande == "ouvrir")
            QCOMPARE(script.objetsPendantMessage, QList<int>{0});
        if (commande == "ouvrir annulé")
            QCOMPARE(onglets->TabIndex(), 1);
        for (int id = 1; id <= 3; ++id)
            QCOMPARE(lireScore(id * 100 + 3).PARTIEJOUEE, -1);
        for (const QString& fichier : {essai, autre, arrivee + QStringLiteral("/autre.ren")}) {
            if (!QFileInfo::exists(fichier))
                continue;
            viderClasseur();
            QVERIFY(chargerClasseur(fichier));
            for (int id = 1; id <= 3; ++id)
                QVERIFY2(lireScore(id * 100 + 3).PARTIEJOUEE == -1, qPrintable(fichier));
        }
    }

    // The commands that change the sheet under open boxes (its teams, players, doubles, forfeits,
    // match rules) end the entry before they change anything, as a sheet left does: the sets typed
    // are written nowhere, for neither team.
    void commandesDeFeuilleTerminentLaSaisie_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<int>("genre");
        QTest::newRow("swap the teams") << "Inverserles2quipes1" << 205;
        QTest::newRow("team A") << "CartouchequipeA1" << 205;
        QTest::newRow("team X") << "CartouchequipeX1" << 205;
        QTest::newRow("doubles") << "Saisiedesdoubles1" << 4014;
        QTest::newRow("match block") << "CartoucheRencontre1" << 205;
        QTest::newRow("substitutes") << "ProABgestiondesremplaants1" << 6500;
    }
    void commandesDeFeuilleTerminentLaSaisie() {
        QFETCH(QString, commande);
        QFETCH(int, genre);
        ouvrir(genre);
        const QString clubA = lireEquipe(m_id * 100).NUMEROCLUB;
        const QString clubX = lireEquipe(m_id * 100 + 1).NUMEROCLUB;
        ouvrirPartie(1);
        taper("05");
        taper("-06");
        QVERIFY(saisie().ouverte());

        DialoguesScriptes script;
        std::optional<bool> ouverteSousLaFenetre;
        if (commande != "Inverserles2quipes1")
            script.attendreModal([&](QDialog*) {
                ouverteSousLaFenetre = saisie().ouverte();
                return 0;
            });
        declencher(p(), commande);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        if (commande == "Inverserles2quipes1") {
            QCOMPARE(lireEquipe(m_id * 100).NUMEROCLUB, clubX);
            QCOMPARE(lireEquipe(m_id * 100 + 1).NUMEROCLUB, clubA);
        } else {
            QCOMPARE(ouverteSousLaFenetre, std::optional<bool>(false));
        }
        QVERIFY(!saisie().ouverte());
        QVERIFY(!apercu()->PaperImage()->pageGardee());
        QCOMPARE(lireScore(m_id * 100).PARTIEJOUEE, -1);
        // Game 1 opens again empty, over the sheet as it now is.
        ouvrirPartie(1);
        QCOMPARE(caseScore("EditScore1")->text(), QString());
        QCOMPARE(caseScore("EditScore2")->text(), QString());
    }

    // The boxes open only over the front page, where the games' rows are drawn: not over the back
    // page (drawn for its own sake or blank), nor over the empty preview of a workbook without a
    // sheet, whatever row of the front page lies under the pointer.
    void doubleClicHorsDuRecto_data() {
        QTest::addColumn<QString>("page");
        for (const char* page : {"back page", "blank back page", "workbook without a sheet"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void doubleClicHorsDuRecto() {
        QFETCH(QString, page);
        ouvrir(205);
        DialoguesScriptes script;
        if (page == "back page") {
            declencher(p(), "Afficherleverso1");
        } else if (page == "blank back page") {
            script.attendreSaisie(std::nullopt, QStringLiteral("Nombre d'exemplaires ? (de 0 à 4)"));
            declencher(p(), "Feuilleviergeverso1");
        } else {
            // The workbook's version row stays without the sheet.
            supprimerFeuilleDesTables(m_id);
            const QString vide = m_principale->chemin(QStringLiteral("VORENclasseur/vide.ren"));
            QVERIFY(enregistrerClasseur(vide, EcritureClasseur::Copie));
            QVERIFY(p().ouvrirClasseur(vide));
            QCOMPARE(cheminClasseur, vide);
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        for (int partie : {1, 2})
            doubleClic(milieuLigne(partie));
        QVERIFY(!saisie().ouverte());
        QVERIFY(!apercu()->PaperImage()->pageGardee());
        if (page == "workbook without a sheet")
            return;
        declencher(p(), "Afficherlerecto1");
        ouvrirPartie(2);
    }

    // The boxes follow the page's zoom as its cells do: 41 x 24 pixels at 100 %, each within its
    // 13 mm column (the fifth leaves the players' letters after it uncovered) and within its row,
    // their text in proportion; the whole page shown on a laptop's window, and zoomed in.
    void casesSuiventLeZoom_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QSize>("fenetre");
        QTest::addColumn<int>("zoom"); // 0: the whole page, as the window opens
        for (int genre : {205, 7000}) {
            QTest::addRow("%d, 1366x768", genre) << genre << QSize(1366, 768 - 80) << 0;
            QTest::addRow("%d, 1280x720", genre) << genre << QSize(1280, 720 - 80) << 0;
            QTest::addRow("%d, 100 %%", genre) << genre << QSize(1300, 900) << 100;
            QTest::addRow("%d, 140 %%", genre) << genre << QSize(1300, 900) << 140;
        }
    }
    void casesSuiventLeZoom() {
        QFETCH(int, genre);
        QFETCH(QSize, fenetre);
        QFETCH(int, zoom);
        p().resize(fenetre);
        QTest::qWait(0);
        ouvrir(genre);
        if (zoom > 0)
            apercu()->setZoom(zoom);
        ouvrirPartie(1);
        verifierCases(genre);
        // A new zoom with the boxes open: they follow it.
        apercu()->setZoom(apercu()->Zoom() + 20);
        QTest::qWait(0);
        verifierCases(genre);
    }

    // Every change of the view while sets are typed and not yet validated, the scroll bars' parts
    // clicked or dragged with the mouse included: the boxes move over their game with what is typed
    // in them and the caret where it was, so that the keys typed next go on in the box, and Enter
    // then writes it.
    void vueChangeeGardeLaSaisie_data() {
        QTest::addColumn<QString>("changement");
        for (const char* changement :
             {"vertical bar", "horizontal bar", "vertical groove clicked", "vertical handle dragged",
              "vertical arrow clicked", "horizontal groove clicked", "horizontal handle dragged",
              "horizontal arrow clicked", "double click above the games, zoom",
              "double click below the games, zoom", "wheel", "Zoom plus", "Zoom moins", "window smaller",
              "window moved", "window hidden and shown"})
            QTest::newRow(changement) << QString::fromLatin1(changement);
    }
    void vueChangeeGardeLaSaisie() {
        QFETCH(QString, changement);
        ouvrir(205);
        apercu()->setZoom(apercu()->Zoom() * 2);
        QVERIFY(apercu()->verticalScrollBar()->maximum() > 0);
        QVERIFY(apercu()->horizontalScrollBar()->maximum() > 0);
        ouvrirPartie(4);
        taper("05");
        taper("-06");
        QTest::keyClicks(p().focusWidget(), "12");
        QTest::keyClick(p().focusWidget(), Qt::Key_Home);
        const QRect avant = caseScore("EditScore1")->geometry();

        QScrollBar* barre = changement.startsWith("horizontal") ? apercu()->horizontalScrollBar()
                                                                : apercu()->verticalScrollBar();
        if (changement.endsWith("bar")) {
            barre->triggerAction(QAbstractSlider::SliderPageStepAdd);
        } else if (changement.endsWith("clicked")) {
            // The bar's own part, clicked with the mouse as a user does.
            const QStyle::SubControl partie =
                changement.contains("groove") ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarAddLine;
            QTest::mouseClick(barre, Qt::LeftButton, {}, partieBarre(*barre, partie).center());
        } else if (changement.endsWith("dragged")) {
            const QPoint prise = partieBarre(*barre, QStyle::SC_ScrollBarSlider).center();
            const QPoint lachee =
                prise + (barre->orientation() == Qt::Vertical ? QPoint(0, 20) : QPoint(20, 0));
            QTest::mousePress(barre, Qt::LeftButton, {}, prise);
            QTest::mouseMove(barre, lachee);
            QTest::mouseRelease(barre, Qt::LeftButton, {}, lachee);
        } else if (changement == "wheel") {
            // One notch over the row. Made by the test, it does not pass from the page to the viewport
            // beneath as the window system's does: the viewport gets it.
            QWidget* vue = apercu()->viewport();
            const QPoint point = apercu()->PaperImage()->mapTo(vue, milieuLigne(4, 200));
            QWheelEvent molette(point, vue->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(vue, &molette);
        } else if (changement.startsWith("double click")) {
            // On the band of the table's heading, or just under its last game: no game's row.
            const int rangee =
                changement.contains("above") ? 0 : formatFeuille(feuilleCourante.GENREFEUILLE).nbParties + 1;
            doubleClic(milieuLigne(rangee));
            QTest::mouseClick(bouton(p(), "BTNzoomPlus"), Qt::LeftButton);
        } else if (changement.startsWith("Zoom")) {
            QTest::mouseClick(bouton(p(), changement == "Zoom plus" ? "BTNzoomPlus" : "BTNzoomMoins"),
                              Qt::LeftButton);
        } else if (changement == "window smaller") {
            p().resize(1000, 700);
        } else if (changement == "window moved") {
            p().move(p().pos() + QPoint(40, 30));
        } else {
            p().hide();
            p().resize(1100, 750);
            p().show();
            QVERIFY(QTest::qWaitForWindowExposed(&p()));
        }
        QTest::qWait(0);
        if (changement != "window moved")
            QVERIFY(caseScore("EditScore1")->geometry() != avant);

        QVERIFY(saisie().ouverte());
        QCOMPARE(saisie().partieSaisie(), 4);
        verifierPlace(4);
        QStringList textes;
        for (int n = 1; n <= 5; ++n)
            textes << caseScore(QString("EditScore%1").arg(n))->text();
        QCOMPARE(textes, (QStringList{"05", "-06", "12", "", ""}));
        QCOMPARE(focus(), QString("EditScore3"));
        QCOMPARE(caseScore("EditScore3")->cursorPosition(), 0);

        DialoguesScriptes script;
        taper("");
        taper("07");
        QVERIFY(!saisie().ouverte());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        viderClasseur();
        QVERIFY(chargerClasseur());
        QCOMPARE(sets(lireScore(m_id * 100 + 3)), QString("05 -06 12 07 -1"));
    }

    // The administrator's viewer (Ctrl+F12, after the login) ends the entry before it opens, as the
    // commands that change the sheet do: the boxes never write their game over what the viewer
    // corrected in it, and Enter afterwards writes nothing. Once the viewer has closed, the tab strip,
    // the page and the title show what the tables and the file hold.
    void visionneuseTermineLaSaisie() {
        viderClasseur();
        m_id = creerFeuilleDeTest(205);
        jouerPartie(m_id, 5);
        ajouterOnglet(m_id, 0, QStringLiteral("Essai"));
        m_principale->enregistrerEtOuvrir();
        ouvrirPartie(5);
        // The first set typed again, lost; the fourth typed, which decides the game: its Enter
        // would write it.
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(caseScore("EditScore1"), Qt::Key_Backspace);
        for (const char* set : {"-07", "", ""})
            taper(set);
        QTest::keyClicks(p().focusWidget(), "08");
        QCOMPARE(focus(), QString("EditScore4"));

        DialoguesScriptes script;
        std::optional<bool> ouverteSousLaVisionneuse;
        script.attendreModal([](QDialog* login) {
            [&] { QCOMPARE(login->objectName(), QStringLiteral("FidentificationAdmin")); }();
            return 1;
        });
        script.attendreModal([&](QDialog* fenetre) {
            auto* visionneuse = qobject_cast<TFverification*>(fenetre);
            if (!visionneuse)
                return -1;
            ouverteSousLaVisionneuse = saisie().ouverte();
            visionneuse->show();
            const QString partie = QString::number(m_id * 100 + 4), feuille = QString::number(m_id);
            changerCellule(*visionneuse, "scores", {"IDSCORE", partie}, {"SCORE3", "11"});
            changerCellule(*visionneuse, "onglets", {"IDONGLET", feuille}, {"LIBELLE", "Vue"});
            changerCellule(*visionneuse, "feuilles", {"IDFEUILLE", feuille},
                           {"DIVISIONRENCONTRE", "Corrigée"});
            visionneuse->hide();
            return 0;
        });
        QTest::keyClick(p().windowHandle(), Qt::Key_F12, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(ouverteSousLaVisionneuse, std::optional<bool>(false));
        QVERIFY(!saisie().ouverte());

        const QByteArray fichier = lireFichier(cheminClasseur);
        QTest::keyClick(p().windowHandle(), Qt::Key_Return);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY2(lireFichier(cheminClasseur) == fichier, "Enter wrote the file");
        QCOMPARE(enfant<TSheetTabSet>(p(), "classeur")->SheetTabs()->Items(0)->Caption(), QString("Vue"));
        QVERIFY2(ligneAffichee(5).contains("|11|"), qPrintable(ligneAffichee(5)));
        QVERIFY2(
            p().windowTitle().endsWith("division : Corrigée  / poule : " + feuilleCourante.POULERENCONTRE),
            qPrintable(p().windowTitle()));
        viderClasseur();
        QVERIFY(chargerClasseur());
        QCOMPARE(sets(lireScore(m_id * 100 + 4)), QString("05 05 05 11 -1"));
    }

    // Scrolling moves the boxes with their row; a game whose side X player is absent keeps its
    // prefill through it, and Enter writes what shows.
    void defilementEtAbsence() {
        viderClasseur();
        m_id = creerFeuilleDeTest(205);
        ecrireJoueurEquipe(typeJoueurEquipe{}, m_id * 100 + 10); // X, who plays game 1
        feuilleCourante.COMPTAGE = 1;
        enregistrerFeuille(m_id);
        ajouterOnglet(m_id, 0, QStringLiteral("Essai"));
        m_principale->enregistrerEtOuvrir();
        apercu()->setZoom(apercu()->Zoom() * 2);
        QVERIFY(apercu()->verticalScrollBar()->maximum() > 60);

        ouvrirPartie(1);
        const QStringList prefill{"00", "00", "00", "", ""};
        auto cases = [&] {
            QStringList t;
            for (int n = 1; n <= 5; ++n)
                t << caseScore(QString("EditScore%1").arg(n))->text();
            return t;
        };
        QCOMPARE(cases(), prefill);
        const int y = caseScore("EditScore1")->y();
        apercu()->verticalScrollBar()->setValue(apercu()->verticalScrollBar()->value() + 60);
        QCOMPARE(caseScore("EditScore1")->y(), y - 60);
        verifierPlace(1);
        QCOMPARE(cases(), prefill);

        DialoguesScriptes script;
        QTest::keyClick(caseScore("EditScore1"), Qt::Key_Return);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const typeScore s = lireScore(m_id * 100);
        QCOMPARE(sets(s), QString("00 00 00 -1 -1"));
        QCOMPARE(s.POINTSA, 2);
        QCOMPARE(s.POINTSX, 0);
        QCOMPARE(s.PARTIEJOUEE, 4);
    }

    // A game without any player is written at once as not played, and reaches the file with both
    // teams' totals: played before, it no longer counts in them.
    void partieEntreDeuxAbsents() {
        viderClasseur();
        m_id = creerFeuilleDeTest(205);
        jouerPartie(m_id, 1);
        recalculerTotaux();
        QCOMPARE(totauxStockes(m_id), (QList<int>{3, 33, 1, 0, 15, 0}));
        ecrireJoueurEquipe(typeJoueurEquipe{}, m_id * 100);      // A, who plays game 1
        ecrireJoueurEquipe(typeJoueurEquipe{}, m_id * 100 + 10); // X
        ajouterOnglet(m_id, 0, QStringLiteral("Essai"));
        m_principale->enregistrerEtOuvrir();
        DialoguesScriptes script;
        script.attendreMessage("Partie entre 2 joueurs absents, elle est donc non jouée.\r");
        doubleClic(milieuLigne(1));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!saisie().ouverte());
        QCOMPARE(equipesFeuille[0].SETS, 0);
        QCOMPARE(equipesFeuille[0].TOTALPOINTS, 0);
        viderClasseur();
        QVERIFY(chargerClasseur());
        const typeScore s = lireScore(m_id * 100);
        QCOMPARE(sets(s) + QString(" = %1-%2 (%3)").arg(s.POINTSA).arg(s.POINTSX).arg(s.PARTIEJOUEE),
                 QString("     = 0-0 (2)"));
        QCOMPARE(totauxStockes(m_id), (QList<int>{0, 0, 0, 0, 0, 0}));
    }

    // A save that fails is said, and the entry stays open with what was typed.
    void enregistrementImpossible() {
        ouvrir(205);
        QFile::setPermissions(cheminClasseur, QFile::ReadOwner);
        ouvrirPartie(1);
        DialoguesScriptes script;
        script.attendreMessage("Le classeur a été mis en lecture seule\r"
                               "impossible d'enregistrer les modifications s'il y en a eu");
        for (const char* set : {"03", "04", "05"})
            taper(set);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(saisie().ouverte());
        QCOMPARE(caseScore("EditScore3")->text(), QString("05"));
        QFile::setPermissions(cheminClasseur, QFile::ReadOwner | QFile::WriteOwner);
    }

    // On a full medium the validated game is not saved: the tables stay as they were before it (the
    // game, both totals, the decided-score marks) while the boxes keep it for another try; Escape
    // then leaves nothing of it for a later save. Typed again once there is room, it is saved whole.
    void jeuNonEnregistreSurSupportPlein() {
        SupportReduit cle(1024 * 1024);
        if (!cle.monte())
            QSKIP(qPrintable(cle.raison()));
        viderClasseur();
        m_id = creerFeuilleDeTest(4014);
        feuilleCourante.POINTSRENCONTRE = 14;
        feuilleCourante.SCOREACQUIS = 0;
        enregistrerFeuille(m_id);
        for (int partie = 1; partie <= 7; ++partie)
            jouerPartie(m_id, partie);
        recalculerTotaux();
        DialoguesScriptes script;
        QVERIFY(ouvrirSurSupport(cle, script));
        const QList<int> totaux = totauxStockes(m_id);
        QCOMPARE(totaux, (QList<int>{21, 231, 7, 0, 105, 0}));
        // What the tables hold of the sheet: game 8, the totals, the marks in memory and stored.
        const auto etat = [this] {
            const typeScore s = lireScore(m_id * 100 + 7);
            QStringList t{sets(s), QString::number(s.PARTIEJOUEE)};
            for (int total : totauxStockes(m_id))
                t << QString::number(total);
            t << QString::number(feuilleCourante.SCOREACQUIS)
              << QString::number(feuilleCourante.PARTIENONCOMPTABILISEE);
            const typeFeuille memoire = feuilleCourante;
            chargerFeuille(m_id);
            t << QString::number(feuilleCourante.SCOREACQUIS)
              << QString::number(feuilleCourante.PARTIENONCOMPTABILISEE);
            feuilleCourante = memoire;
            return t.join(' ');
        };
        const QString avant = etat();
        QCOMPARE(avant, QString("-1 -1 -1 -1 -1 -1 21 231 7 0 105 0 0 -1 0 -1"));

        ouvrirPartie(8);
        QVERIFY(cle.remplir(0));
        script.attendreMessage(
            QStringLiteral("Le classeur\r%1\rn'a pas pu être enregistré : plus de place sur "
                           "le disque.\rLe fichier précédent n'a pas été modifié.")
                .arg(cheminClasseur));
        for (const char* set : {"03", "04", "05"})
            taper(set);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(saisie().ouverte());
        QCOMPARE(caseScore("EditScore3")->text(), QString("05"));
        QCOMPARE(etat(), avant);
        QTest::keyClick(p().focusWidget(), Qt::Key_Escape);
        QVERIFY(!saisie().ouverte());
        QCOMPARE(etat(), avant);

        // A later save, with room again, writes the sheet as it was.
        QVERIFY(QFile::remove(cle.chemin("remplissage")));
        QVERIFY(p().sauverClasseur());
        viderClasseur();
        QVERIFY(chargerClasseur());
        chargerFeuille(m_id);
        QCOMPARE(etat(), avant);

        ouvrirPartie(8);
        for (const char* set : {"03", "04", "05"})
            taper(set);
        QVERIFY(!saisie().ouverte());
        viderClasseur();
        QVERIFY(chargerClasseur());
        chargerFeuille(m_id);
        QCOMPARE(etat(), QString("03 04 05 -1 -1 1 24 264 8 0 117 0 8 8 8 8"));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The entries that write a game without validating typed sets (a game between two absent
    // players, a player forfeit, a cup relay) are not saved on a full medium either: the tables
    // and the page's row stay as they were, the boxes stay open over what was typed (over a game
    // with nothing to type they close), and a later save with room again writes the sheet as it
    // was. Tried again then, the change is saved and drawn.
    void changementNonEnregistreSurSupportPlein_data() {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<int>("partie");
        QTest::addColumn<QStringList>("cases"); // the boxes after the failure; none: closed
        QTest::addColumn<QString>("avant");     // the game and the totals, in memory and stored
        QTest::addColumn<QString>("apres");
        QTest::newRow("two absent players")
            << "absents" << 1 << QStringList{} << "05 05 05 -1 -1 = 1-0 (1) 3 33 1 0 15 0 3 1 0 0"
            << "     = 0-0 (2) 0 0 0 0 0 0 0 0 0 0";
        QTest::newRow("player forfeit") << "forfait" << 2 << QStringList{"F", "", "", "", ""}
                                        << "-1 -1 -1 -1 -1 = -1--1 (-1) 3 33 1 0 15 0 3 1 0 0"
                                        << "00 00 00 -1 -1 = 1-0 (4) 6 66 2 0 15 0 6 2 0 0";
        QTest::newRow("cup relay") << "relais" << 4 << QStringList{"11", "02"}
                                   << "-1 -1 -1 -1 -1 = -1--1 (-1) 0 0 0 0 0 0 0 0 0 0"
                                   << "11 02 1 0  = 35-11 (1) 0 0 0 0 0 0 0 0 0 0";
    }
    void changementNonEnregistreSurSupportPlein() {
        QFETCH(QString, entree);
        QFETCH(int, partie);
        QFETCH(QStringList, cases);
        QFETCH(QString, avant);
        QFETCH(QString, apres);
        SupportReduit cle(1024 * 1024);
        if (!cle.monte())
            QSKIP(qPrintable(cle.raison()));
        viderClasseur();
        if (entree == "relais") {
            m_id = creerFeuilleDeTest(7000);
            for (int relais = 1; relais < partie; ++relais)
                saisirRelais(m_id, relais, 8, 3);
        } else {
            m_id = creerFeuilleDeTest(205);
            jouerPartie(m_id, 1);
            recalculerTotaux();
        }
        if (entree == "absents") {
            ecrireJoueurEquipe(typeJoueurEquipe{}, m_id * 100);      // A, who plays game 1
            ecrireJoueurEquipe(typeJoueurEquipe{}, m_id * 100 + 10); // X
        }
        DialoguesScriptes script;
        QVERIFY(ouvrirSurSupport(cle, script));
        const auto etat = [&] {
            const typeScore s = lireScore(m_id * 100 + partie - 1);
            QStringList t{sets(s), QString("= %1-%2 (%3)").arg(s.POINTSA).arg(s.POINTSX).arg(s.PARTIEJOUEE)};
            for (int total : totauxStockes(m_id))
                t << QString::number(total);
            for (const typeEquipe& e : equipesFeuille)
                t << QString::number(e.SETS) << QString::number(e.TOTALPOINTS);
            return t.join(' ');
        };
        // The entry, and the message it ends with.
        const auto entrer = [&](const QString& message) {
            if (entree == "forfait")
                script.attendreModal([](QDialog* fenetre) {
                    enfant<QPushButton>(*fenetre, "BTNforfaitX")->click();
                    return fenetre->result();
                });
            if (!message.isEmpty())
                script.attendreMessage(message);
            if (entree == "absents") {
                doubleClic(milieuLigne(partie));
                return;
            }
            ouvrirPartie(partie);
            if (entree == "forfait") {
                taper("f");
            } else {
                taper("11");
                taper("2");
            }
        };
        QCOMPARE(etat(), avant);
        const QString ligne = ligneAffichee(partie);

        QVERIFY(cle.remplir(0));
        entrer(QStringLiteral("Le classeur\r%1\rn'a pas pu être enregistré : plus de place sur "
                              "le disque.\rLe fichier précédent n'a pas été modifié.")
                   .arg(cheminClasseur));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(etat(), avant);
        QCOMPARE(ligneAffichee(partie), ligne);
        QCOMPARE(saisie().ouverte(), !cases.isEmpty());
        if (saisie().ouverte()) {
            QCOMPARE(saisie().partieSaisie(), partie);
            verifierPlace(partie);
            QStringList textes;
            for (int n = 1; n <= cases.size(); ++n)
                textes << caseScore(QString("EditScore%1").arg(n))->text();
            QCOMPARE(textes, cases);
            QTest::keyClick(p().focusWidget(), Qt::Key_Escape);
            QVERIFY(!saisie().ouverte());
        }
        QCOMPARE(etat(), avant);
        QCOMPARE(ligneAffichee(partie), ligne);

        // A later save, with room again, writes the sheet as it was.
        QVERIFY(QFile::remove(cle.chemin("remplissage")));
        QVERIFY(p().sauverClasseur());
        viderClasseur();
        QVERIFY(chargerClasseur());
        chargerFeuille(m_id);
        QCOMPARE(etat(), avant);

        p().afficherFeuilleActive();
        entrer(entree == "absents"
                   ? QStringLiteral("Partie entre 2 joueurs absents, elle est donc non jouée.\r")
                   : QString());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!saisie().ouverte());
        QCOMPARE(etat(), apres);
        QVERIFY(ligneAffichee(partie) != ligne);
        viderClasseur();
        QVERIFY(chargerClasseur());
        chargerFeuille(m_id);
        QCOMPARE(etat(), apres);
    }

    // The four answers of the player-forfeit dialog under the three counting modes; "Annuler"
    // writes no game, and nothing to the file.
    void forfaitDUnJoueur_data() {
        QTest::addColumn<int>("comptage");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("jeu");
        QTest::newRow("A, 0") << 0 << "BTNforfaitA"
                              << "-00 -00 -00 -1 -1 = 0-1 (3)";
        QTest::newRow("X, 1") << 1 << "BTNforfaitX"
                              << "00 00 00 -1 -1 = 2-0 (4)";
        QTest::newRow("X, 2 asks the value") << 2 << "BTNforfaitX"
                                             << "00 00 00 -1 -1 = 4-0 (4)";
        QTest::newRow("A et X") << 1 << "BTNforfaitAX"
                                << "     = 0-0 (2)";
        QTest::newRow("Annuler") << 0 << "BTNannuler"
                                 << "-1 -1 -1 -1 -1 = -1--1 (-1)";
    }

    void forfaitDUnJoueur() {
        QFETCH(int, comptage);
        QFETCH(QString, bouton);
        QFETCH(QString, jeu);
        ouvrir(205, comptage);
        ouvrirPartie(2);
        DialoguesScriptes script;
        script.attendreModal([&](QDialog* fenetre) {
            enfant<QPushButton>(*fenetre, bouton)->click();
            return fenetre->result();
        });
        if (comptage == 2 && bouton != "BTNforfaitAX") {
            script.attendreSaisie("abc");
            script.attendreSaisie("4 points");
        }
        const QDateTime avant = QFileInfo(cheminClasseur).lastModified();
        QTest::qWait(20);
        taper("f");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!saisie().ouverte());
        const typeScore s = lireScore(m_id * 100 + 1);
        QCOMPARE(sets(s) + QString(" = %1-%2 (%3)").arg(s.POINTSA).arg(s.POINTSX).arg(s.PARTIEJOUEE), jeu);
        QCOMPARE(QFileInfo(cheminClasseur).lastModified() > avant, bouton != "BTNannuler");
    }

    // Enter in the player-forfeit window, on whichever button has the focus, and Escape choose
    // no forfeit: the game stays unplayed.
    void forfaitSansChoixAuClavier_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("touche");
        for (const char* bouton : {"", "BTNforfaitA", "BTNforfaitX", "BTNforfaitAX", "BTNannuler"}) {
            const QString nom = *bouton ? QString::fromLatin1(bouton) : QStringLiteral("as it opens");
            QTest::newRow(qPrintable(nom + ", Return")) << QString::fromLatin1(bouton) << int(Qt::Key_Return);
            QTest::newRow(qPrintable(nom + ", Enter")) << QString::fromLatin1(bouton) << int(Qt::Key_Enter);
        }
        QTest::newRow("Escape") << QString() << int(Qt::Key_Escape);
    }

    void forfaitSansChoixAuClavier() {
        QFETCH(QString, focus);
        QFETCH(int, touche);
        ouvrir(205);
        ouvrirPartie(2);
        DialoguesScriptes script;
        script.attendreModal([&](QDialog* fenetre) {
            // Shown and answered as the program does, the key pressed once it is on screen.
            QTimer::singleShot(0, fenetre, [&] {
                if (!focus.isEmpty())
                    enfant<QPushButton>(*fenetre, focus)->setFocus();
                QWidget* cible = fenetre->focusWidget() ? fenetre->focusWidget() : fenetre;
                QTest::keyClick(cible, Qt::Key(touche),
                                touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            });
            return fenetre->exec();
        });
        taper("f");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!saisie().ouverte());
        const typeScore s = lireScore(m_id * 100 + 1);
        QCOMPARE(sets(s) + QString(" = %1-%2 (%3)").arg(s.POINTSA).arg(s.POINTSX).arg(s.PARTIEJOUEE),
                 QString("-1 -1 -1 -1 -1 = -1--1 (-1)"));
    }

    // The decided score: on a 14-point match the eighth game won decides, on a 13-point one the
    // seventh; switched off, every game counts again.
    void scoreAcquis_data() {
        QTest::addColumn<int>("pointsRencontre");
        QTest::addColumn<int>("decidee");
        QTest::newRow("14 points") << 14 << 8;
        QTest::newRow("13 points") << 13 << 7;
    }

    void scoreAcquis() {
        QFETCH(int, pointsRencontre);
        QFETCH(int, decidee);
        ouvrir(4014, 0, pointsRencontre);
        for (int partie = 1; partie <= 10; ++partie)
            jouerPartie(m_id, partie);
        DialoguesScriptes script;
        script.attendreMessage("Arrêt au score acquis? \r", Reponse::Oui);
        declencher(p(), "BTNscoreAcquis");
        QCOMPARE(feuilleCourante.SCOREACQUIS, decidee);
        QCOMPARE(feuilleCourante.PARTIENONCOMPTABILISEE, 10);
        QCOMPARE(bouton(p(), "BTNscoreAcquis")->property("imageIndex").toInt(), 16);
        QCOMPARE(totauxStockes(m_id).at(2), decidee);
        QCOMPARE(totauxStockes(m_id).at(0), 3 * decidee);

        // The next game entered counts in no total either.
        ouvrirPartie(11);
        for (const char* set : {"03", "04", "05"})
            taper(set);
        QCOMPARE(feuilleCourante.PARTIENONCOMPTABILISEE, 11);
        QCOMPARE(totauxStockes(m_id).at(2), decidee);

        script.attendreMessage("Arrêt au score acquis? \r", Reponse::Non);
        declencher(p(), "BTNscoreAcquis");
        QCOMPARE(feuilleCourante.SCOREACQUIS, -1);
        QCOMPARE(bouton(p(), "BTNscoreAcquis")->property("imageIndex").toInt(), 15);
        QCOMPARE(totauxStockes(m_id).at(2), 11);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // "Effacer la dernière partie" erases the highest game played, a forfeit as well; without any,
    // nothing changes.
    void effacerLaDernierePartie() {
        ouvrir(205);
        jouerPartie(m_id, 1);
        ecrireScore(partieForfait(0, 3, 1), m_id * 100 + 2);
        recalculerTotaux();
        QCOMPARE(totauxStockes(m_id).at(5), 1);
        const QString question = "Confirmez-vous vouloir effacer le dernier score enregistré ?\r";
        DialoguesScriptes script;
        script.attendreMessage(question, Reponse::Non);
        declencher(p(), "BTNeffacerPartie");
        QCOMPARE(lireScore(m_id * 100 + 2).PARTIEJOUEE, 3);
        script.attendreMessage(question, Reponse::Oui);
        declencher(p(), "BTNeffacerPartie");
        QCOMPARE(lireScore(m_id * 100 + 2).PARTIEJOUEE, -1);
        QCOMPARE(lireScore(m_id * 100).PARTIEJOUEE, 1);
        QCOMPARE(totauxStockes(m_id), (QList<int>{3, 33, 1, 0, 15, 0}));
        script.attendreMessage(question, Reponse::Oui);
        script.attendreMessage(question, Reponse::Oui);
        declencher(p(), "BTNeffacerPartie");
        declencher(p(), "BTNeffacerPartie");
        QCOMPARE(totauxStockes(m_id), (QList<int>{0, 0, 0, 0, 0, 0}));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Cup relays typed in their two boxes: an empty box refused, the running total reaching 99 at
    // relay 12, relay 13 refused.
    void relaisDeCoupe() {
        viderClasseur();
        m_id = creerFeuilleDeTest(7000);
        for (int relais = 1; relais <= 11; ++relais)
            saisirRelais(m_id, relais, 8, 3);
        ajouterOnglet(m_id, 0, QStringLiteral("Coupe"));
        m_principale->enregistrerEtOuvrir();

        ouvrirPartie(12);
        verifierPlace(12);
        QVERIFY(caseScore("EditScore2")->isVisible());
        QVERIFY(!caseScore("EditScore3")->isVisible());
        DialoguesScriptes script;
        taper("11");
        QCOMPARE(focus(), QString("EditScore2"));
        script.attendreMessage("Seule la saisie des nombres entiers est autorisée.\rRecommencez");
        taper("");
        QCOMPARE(focus(), QString("EditScore2"));
        QVERIFY(saisie().ouverte());
        script.attendreMessage(k_termine);
        taper("2");
        QVERIFY(!saisie().ouverte());
        const typeScore s = lireScore(m_id * 100 + 11);
        QCOMPARE(sets(s), QString("11 02 1 0 "));
        QCOMPARE(s.POINTSA, 99);
        QCOMPARE(s.POINTSX, 35);

        script.attendreMessage(k_termine);
        doubleClic(milieuLigne(13));
        QVERIFY(!saisie().ouverte());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // A team forfeit writes every game to the other side with the value of a won game under the
    // three counting modes, then the file.
    void forfaitDUneEquipe_data() {
        QTest::addColumn<int>("comptage");
        QTest::addColumn<int>("cote");
        QTest::addColumn<QString>("jeu");
        QTest::addColumn<QList<int>>("totaux");
        QTest::newRow("X forfeits, 0")
            << 0 << 1 << "00 00 00 -1 -1 = 1-0 (4)" << QList<int>{15, 165, 5, 0, 0, 0};
        QTest::newRow("A forfeits, 1")
            << 1 << 0 << "-00 -00 -00 -1 -1 = 0-2 (3)" << QList<int>{0, 0, 0, 15, 165, 10};
        QTest::newRow("X forfeits, 2")
            << 2 << 1 << "00 00 00 -1 -1 = 4-0 (4)" << QList<int>{15, 165, 20, 0, 0, 0};
    }

    void forfaitDUneEquipe() {
        QFETCH(int, comptage);
        QFETCH(int, cote);
        QFETCH(QString, jeu);
        QFETCH(QList<int>, totaux);
        ouvrir(205, comptage);
        DialoguesScriptes script;
        if (comptage == 2) {
            script.attendreSaisie("abc");
            script.attendreSaisie("4 points");
        }
        saisie().forfaitEquipe(cote);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        for (int partie = 1; partie <= 5; ++partie) {
            const typeScore s = lireScore(m_id * 100 + partie - 1);
            QCOMPARE(sets(s) + QString(" = %1-%2 (%3)").arg(s.POINTSA).arg(s.POINTSX).arg(s.PARTIEJOUEE),
                     jeu);
        }
        QCOMPARE(totauxStockes(m_id), totaux);
        viderClasseur();
        QVERIFY(chargerClasseur());
        QCOMPARE(totauxStockes(m_id), totaux);
    }
};

QTEST_MAIN(TestSaisieScores)
#include "tst_saisiescores.moc"
