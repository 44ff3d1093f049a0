#include "editor/principale/CommandesEditions.h"

#include "config/fenetres/TFrecapitulation.h"
#include "config/fenetres/TFrecapitulationReglages.h"
#include "data/Classeur.h"
#include "data/Coupe.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/RequetesFeuille.h"
#include "editor/controles/TUpDown.h"
#include "editor/editions/TFeditions.h"
#include "editor/editions/TFfeuilleDeFrais.h"
#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/Session.h"
#include "platform/Dialogues.h"
#include "preview/fenetres/ApPrinter.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/ModesImpression.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int echelleMinimum = 50;
constexpr int echelleMaximum = 100;

const QString questionImprimante = QStringLiteral(
    "Attention cette fonction n'est à utiliser que si votre imprimante le permet.\rContinuer ?");

// A print mode on for the time of a command.
[[nodiscard]] auto modeActif(bool& mode) {
    mode = true;
    return qScopeGuard([&mode] { mode = false; });
}

} // namespace

bool classeurOuvertSinonAvertir() {
    if (!cheminClasseur.isEmpty())
        return true;
    avertir(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
    return false;
}

int demanderExemplaires(const QString& titre, int maximum, const QString& propose) {
    const QString invite = QStringLiteral("Nombre d'exemplaires ? (de 0 à %1)").arg(maximum);
    for (;;) {
        const QString reponse = dialogues().saisie(titre, invite, propose).value_or(QStringLiteral("0"));
        bool nombre = false;
        int n = reponse.trimmed().toInt(&nombre);
        if (!nombre)
            n = 0;
        if (n >= 0 && n <= maximum)
            return n;
    }
}

std::optional<int> echelleSaisie(const QString& texte) {
    bool nombre = false;
    const int echelle = texte.trimmed().toInt(&nombre);
    if (!nombre || echelle < echelleMinimum || echelle > echelleMaximum)
        return std::nullopt;
    return echelle;
}

CommandesEditions::CommandesEditions(AffichageFeuille& affichage, QProgressBar& PB, QFrame& PNreglageEchelle,
                                     QWidget& BTNeditions, FenetresEditeur& fenetres, CasesScore& casesScore)
    : PNreglageEchelle(&PNreglageEchelle), m_affichage(affichage), m_APV(affichage.preview()), m_PB(PB),
      m_BTNeditions(BTNeditions), m_fenetres(fenetres), m_casesScore(casesScore) {
    brancherProgression();
}

void CommandesEditions::remplirPanneauEchelle() {
    PNreglageEchelle->setFrameShape(QFrame::Panel);
    PNreglageEchelle->setFrameShadow(QFrame::Raised);
    PNreglageEchelle->setAutoFillBackground(true);
    auto* colonne = new QVBoxLayout(PNreglageEchelle);
    colonne->addWidget(new QLabel(QStringLiteral("Réglage échelle imprimante"), PNreglageEchelle));
    auto* ligne = new QHBoxLayout;
    EreglageEchelle = new QLineEdit(QStringLiteral("50"), PNreglageEchelle);
    EreglageEchelle->setObjectName(QStringLiteral("EreglageEchelle"));
    UpDown1 = new TUpDown(EreglageEchelle, PNreglageEchelle);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->Min = echelleMinimum;
    UpDown1->Max = echelleMaximum;
    UpDown1->Position = echelleMinimum;
    BTNReglageEchelleOK = new QPushButton(QStringLiteral("OK"), PNreglageEchelle);
    BTNReglageEchelleOK->setObjectName(QStringLiteral("BTNReglageEchelleOK"));
    QObject::connect(BTNReglageEchelleOK, &QPushButton::clicked, PNreglageEchelle,
                     [this] { BTNReglageEchelleOKClick(); });
    ligne->addWidget(EreglageEchelle);
    ligne->addWidget(UpDown1);
    ligne->addWidget(BTNReglageEchelleOK);
    colonne->addLayout(ligne);
    // A click where nothing in the panel takes the keyboard (an arrow, the title) leaves it on the
    // scale: otherwise the page under the panel would take it, and Escape would no longer reach
    // the panel.
    PNreglageEchelle->setFocusPolicy(Qt::ClickFocus);
    PNreglageEchelle->setFocusProxy(EreglageEchelle);
    // Escape leaves the panel as a second click on its command does: the scale unchanged.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), PNreglageEchelle);
    echap->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(echap, &QShortcut::activated, PNreglageEchelle, [this] { fermerPanneauEchelle(); });
    PNreglageEchelle->adjustSize();
    PNreglageEchelle->hide();
}

void CommandesEditions::fermerPanneauEchelle() {
    PNreglageEchelle->hide();
    m_APV.setFocus(Qt::OtherFocusReason);
}

// ---- print progress

void CommandesEditions::brancherProgression() {
    m_APV.BeforePrint = [this](TApPreview*) { APVBeforePrint(); };
    m_APV.AfterPrint = [this](TApPreview*) { APVAfterPrint(); };
    m_APV.OnPrintProgress = [this](TApPreview*, int imprimees, int total) {
        APVPrintProgress(imprimees, total);
    };
}

void CommandesEditions::APVBeforePrint() {
    if (!m_curseurAttente)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_curseurAttente = true;
    m_PB.show();
}

void CommandesEditions::APVPrintProgress(int imprimees, int total) {
    m_PB.setMaximum(total);
    m_PB.setValue(imprimees);
}

void CommandesEditions::APVAfterPrint() {
    m_PB.hide();
    if (m_curseurAttente)
        QApplication::restoreOverrideCursor();
    m_curseurAttente = false;
}

// ---- printing

bool CommandesEditions::configurerImprimante() {
    m_APV.ApPrinter().PrepareFor(m_APV.Pages());
    return dialogues().configurerImprimante(&imprimante());
}

void CommandesEditions::imprimerExemplaires(int copies) {
    TApPrinter& imprimante = m_APV.ApPrinter();
    // Jobs bear the sheet's name, so that they can be told apart in the print queue.
    imprimante.Title = m_affichage.libelleOngletActif();
    imprimante.setPrintCopies(copies);
    const auto uneCopie = qScopeGuard([&] {
        imprimante.setPrintCopies(1);
        // However the job ended, the hourglass must not stay.
        if (m_curseurAttente)
            APVAfterPrint();
    });
    m_APV.Print();
}

void CommandesEditions::imprimerRectoVerso(int fois) {
    // "Annuler" in the printer's dialog prints nothing.
    if (!configurerImprimante())
        return;
    const auto rectoVerso = modeActif(impressionRectoVerso);
    TApPrinter& printer = m_APV.ApPrinter();
    // Two-sided is for this print only: a later one-sided print of several copies would otherwise
    // put each copy on the back of the one before.
    const TApDuplexType duplexAvant = printer.Duplex();
    const auto retour = qScopeGuard([&] { printer.setDuplex(duplexAvant); });
    for (int i = 0; i < fois; ++i) {
        m_affichage.viderApercu();
        printer.setDuplex(apHorzDuplex);
        m_APV.BeginUpdate();
        {
            const auto reprendre = qScopeGuard([this] {
                m_APV.EndUpdate();
                m_APV.FirstPage();
            });
            m_affichage.afficherFeuilleActive();
            m_APV.NewPage();
            m_affichage.dessinerVerso();
        }
        imprimerExemplaires(1);
    }
}

void CommandesEditions::imprimerRectoMode(bool& mode, const QString& titre) {
    {
        const auto actif = modeActif(mode);
        m_affichage.afficherFeuilleActive();
        const int fois = demanderExemplaires(titre, 9, QStringLiteral("4"));
        m_APV.FitWholePage();
        for (int i = 0; i < fois; ++i)
            imprimerExemplaires(1);
    }
    m_affichage.afficherFeuilleActive();
}

bool CommandesEditions::feuilleAImprimerComplete() const {
    if (feuilleCourante.GENREFEUILLE == k_genreCoupe)
        return scoreFinalCoupe(0) >= scoreGagnantCoupe || scoreFinalCoupe(1) >= scoreGagnantCoupe;
    // The last played game must be the format's last: an earlier game left out is followed by a
    // played one, the match then being complete up to there.
    const int idDernier = dernierePartieJouee();
    const int dernierePartie = idDernier == 0 ? 0 : idDernier - feuilleCourante.IDFEUILLE * 100 + 1;
    return dernierePartie >= formatFeuille(feuilleCourante.GENREFEUILLE).nbParties;
}

void CommandesEditions::Rectodelafeuille1Click() {
    if (!classeurOuvertSinonAvertir())
        return;
    if (feuilleCourante.NUMEROLICENCEJA.trimmed().isEmpty() &&
        !demanderOuiNon(
            QStringLiteral(
                "Il semblerait que la saisie du cartouche JA soit incomplète.\rVoulez-vous continuer?"),
            TypeMessage::Avertissement))
        return;
    if (feuilleCourante.SCOREACQUIS == -1 && !feuilleAImprimerComplete() &&
        !demanderOuiNon(
            QStringLiteral("Il semblerait que la saisie soit incomplète.\rVoulez-vous continuer?"),
            TypeMessage::Avertissement))
        return;
    const QString propose =
        nombreExemplairesRecto == 0 ? QStringLiteral("4") : QString::number(nombreExemplairesRecto);
    const int copies = demanderExemplaires(QStringLiteral("Edition du recto"), 8, propose);
    if (copies == 0)
        return;
    nombreExemplairesRecto = copies;
    m_affichage.afficherFeuilleActive();
    imprimerExemplaires(copies);
}

void CommandesEditions::Versodelafeuille1Click() {
    if (!classeurOuvertSinonAvertir())
        return;
    m_casesScore.masquerCasesScore();
    feuilleVierge = false;
    m_affichage.dessinerVerso();
    const int copies = demanderExemplaires(QStringLiteral("Edition du verso"), 8, QStringLiteral("1"));
    if (copies == 0)
        return;
    m_APV.FitWholePage();
    imprimerExemplaires(copies);
}

void CommandesEditions::Rectoversodelafeuille1Click() {
    if (!classeurOuvertSinonAvertir() || !demanderOuiNon(questionImprimante))
        return;
    const int fois = demanderExemplaires(QStringLiteral("Edition recto-verso"), 8, QStringLiteral("1"));
    if (fois == 0)
        return;
    imprimerRectoVerso(fois);
    m_affichage.afficherFeuilleActive();
}

void CommandesEditions::Feuillevierge1Click() {
    if (classeurOuvertSinonAvertir())
        imprimerRectoMode(feuilleVierge, QStringLiteral("Edition d'une feuille vierge"));
}

void CommandesEditions::Feuillesansscores1Click() {
    if (classeurOuvertSinonAvertir())
        imprimerRectoMode(feuilleSansScores, QStringLiteral("Edition d'une feuille sans scores"));
}

void CommandesEditions::Feuilleviergeverso1Click() {
    if (!classeurOuvertSinonAvertir())
        return;
    m_casesScore.masquerCasesScore();
    // The blank back page stays on the preview until the next drawing.
    const auto vierge = modeActif(feuilleVierge);
    m_affichage.dessinerVerso();
    const int fois = demanderExemplaires(QStringLiteral("Edition du verso"), 4, QStringLiteral("1"));
    m_APV.FitWholePage();
    for (int i = 0; i < fois; ++i)
        imprimerExemplaires(1);
}

void CommandesEditions::FeuilleviergeRectoverso1Click() {
    if (!classeurOuvertSinonAvertir() || !demanderOuiNon(questionImprimante))
        return;
    {
        const auto vierge = modeActif(feuilleVierge);
        imprimerRectoVerso(1);
    }
    m_affichage.afficherFeuilleActive();
}

// ---- documents and settings

void CommandesEditions::montrerEditions(int tag) {
    TFeditions& editions = m_fenetres.editions();
    editions.setTag(tag);
    dialogues().executerModal(&editions);
}

void CommandesEditions::Fichedecompositiondesquipes1Click() {
    if (classeurOuvertSinonAvertir())
        montrerEditions(feuilleCourante.GENREFEUILLE);
}

void CommandesEditions::Fichesdeparties1Click() {
    if (classeurOuvertSinonAvertir())
        montrerEditions(3);
}

bool CommandesEditions::doubleComplet(int code, int n) const {
    const int partie = partieDouble(code, n);
    const QString substitut = QStringLiteral("Double %1").arg(n);
    if (partie < 1 || partie > int(fichesParties.size()) ||
        fichesParties[size_t(partie - 1)].JOUEUR1.compare(substitut, Qt::CaseInsensitive) != 0)
        return true;
    return demanderOuiNon(QStringLiteral("Le double %1 n'est pas complet.\rContinuer?").arg(n),
                          TypeMessage::Avertissement);
}

void CommandesEditions::Fichesdepartiesdesdoubles1Click() {
    if (!classeurOuvertSinonAvertir())
        return;
    const int code = feuilleCourante.GENREFEUILLE;
    const int doubles = nombreDoubles(code);
    if (doubles == 0) {
        avertir(QStringLiteral("Aucun double dans cette feuille.\rAbandon\r"));
        return;
    }
    if (!doubleComplet(code, 1) || (doubles == 2 && !doubleComplet(code, 2)))
        return;
    montrerEditions(5);
}

void CommandesEditions::Feuilledefrais1Click() {
    dialogues().executerModal(&m_fenetres.feuilleDeFrais());
}

void CommandesEditions::propritsdelimprimante1Click() {
    configurerImprimante();
}

void CommandesEditions::changerdepolice1Click() {
    informer(QStringLiteral(
        "La police utilisée par défaut est @Arial Unicode MS ou Arial\rSi celle-ci n'est pas "
        "reconnue à la fois par votre ordinateur et votre imprimante\r et que vous rencontrez des "
        "problèmes, vous devez changer de police"));
    const std::optional<QFont> police = dialogues().choisirPolice(QFont(QStringLiteral("Arial")));
    if (!police)
        return;
    policeFeuille = police->family();
    m_affichage.dessinerRectoSelonFormat();
}

void CommandesEditions::ReglageEchelleClick() {
    // The panel is filled the first time it is asked for: start-up does without it.
    if (!EreglageEchelle)
        remplirPanneauEchelle();
    const int gauche = m_BTNeditions.geometry().right() + 1;
    PNreglageEchelle->move(gauche, PNreglageEchelle->y());
    EreglageEchelle->setText(QString::number(PrintScale));
    if (!PNreglageEchelle->isHidden()) {
        fermerPanneauEchelle();
        return;
    }
    PNreglageEchelle->show();
    PNreglageEchelle->raise();
    // The keyboard goes to the scale, so that Escape reaches the panel.
    EreglageEchelle->setFocus(Qt::OtherFocusReason);
    EreglageEchelle->selectAll();
}

void CommandesEditions::BTNReglageEchelleOKClick() {
    const std::optional<int> echelle = echelleSaisie(EreglageEchelle->text());
    if (!echelle) {
        avertir(QStringLiteral("L'échelle d'impression doit être un nombre entier de %1 à %2.\rRecommencez.")
                    .arg(echelleMinimum)
                    .arg(echelleMaximum));
        return;
    }
    PrintScale = *echelle;
    fermerPanneauEchelle();
}

// ---- display and zoom

void CommandesEditions::Afficherlerecto1Click() {
    if (classeurOuvertSinonAvertir())
        m_affichage.afficherFeuilleActive();
}

void CommandesEditions::Afficherleverso1Click() {
    if (!classeurOuvertSinonAvertir())
        return;
    m_casesScore.masquerCasesScore();
    m_affichage.dessinerVerso();
}

void CommandesEditions::zoomer(bool plus) {
    if (!classeurOuvertSinonAvertir())
        return;
    if (plus)
        m_APV.ZoomIn();
    else
        m_APV.ZoomOut();
    if (m_casesScore.casesScoreVisibles())
        m_casesScore.replacerCasesScore();
}

void CommandesEditions::BTNzoomPlusClick() {
    zoomer(true);
}

void CommandesEditions::BTNzoomMoinsClick() {
    zoomer(false);
}

// ---- scoreboard

void CommandesEditions::affichage1Click() {
    if (!classeurOuvertSinonAvertir())
        return;
    // The instructions come first: once shown, the scoreboard (beside the main window, not modal)
    // stays above every other window, and on a single screen it would cover a message box that then
    // holds it, its close included.
    informer(QStringLiteral("Déplacez la fenêtre sur l'écran secondaire.\rAgrandissez-la au maximum ...\r... "
                            "puis effectuez les réglages"));
    TFrecapitulation& recapitulation = m_fenetres.recapitulation();
    recapitulation.show();
    recapitulation.raise();
    m_affichage.afficherFeuilleActive();
}

void CommandesEditions::rglages1Click() {
    if (!m_fenetres.recapitulationVisible()) {
        avertir(QStringLiteral("Vous devez commencer par ouvrir la fenêtre d'affichage des résultats.\r"));
        return;
    }
    dialogues().executerModal(&m_fenetres.recapitulationReglages());
    m_affichage.afficherFeuilleActive();
}
