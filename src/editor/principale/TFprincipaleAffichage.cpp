// The main window's sheet display and print commands: its controls handed to the units that draw
// and print the sheet, and its menu items and buttons wired to them.

#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/CommandesEditions.h"
#include "editor/principale/TFprincipale.h"

#include <QAction>
#include <QFrame>
#include <QToolButton>

namespace {

// Lives as long as the window, as its child.
class CommandesAffichage : public QObject {
public:
    CommandesAffichage(TFprincipale& fenetre)
        : QObject(&fenetre), affichage(*fenetre.APV, *fenetre.classeur),
          editions(affichage, *fenetre.PB, *fenetre.PNreglageEchelle) {}

    AffichageFeuille affichage;
    CommandesEditions editions;
};

} // namespace

void TFprincipale::brancherCommandesAffichage() {
    auto* commandes = new CommandesAffichage(*this);
    affichage = &commandes->affichage;
    editions = &commandes->editions;
    affichage->fixerTitre = [this](const QString& titre) { setWindowTitle(titre); };
    affichage->majEtatCommandes = [this] { majEtatCommandes(); };
    // The tool bar has no picture list: the button keeps the number of the picture it shows.
    affichage->imageScoreAcquis = [this](int image) {
        BTNscoreAcquis->setProperty("imageIndex", image);
        // 16 while the decided score is managed, 15 while it is not.
        BTNscoreAcquis->setIcon(image == 16 ? imageOutil("emblem-default", QStyle::SP_DialogYesButton)
                                            : imageOutil("process-stop", QStyle::SP_DialogNoButton));
    };
    editions->BTNeditions = BTNeditions;

    CommandesEditions* e = editions;
    const auto relier = [this, e](QAction* action, void (CommandesEditions::*commande)()) {
        connect(action, &QAction::triggered, this, [e, commande] { (e->*commande)(); });
    };
    relier(Afficherlerecto1, &CommandesEditions::Afficherlerecto1Click);
    relier(Afficherleverso1, &CommandesEditions::Afficherleverso1Click);
    relier(affichage1, &CommandesEditions::affichage1Click);
    relier(rglages1, &CommandesEditions::rglages1Click);
    relier(Fichedecompositiondesquipes1, &CommandesEditions::Fichedecompositiondesquipes1Click);
    relier(Fichesdepartie1, &CommandesEditions::Fichesdeparties1Click);
    relier(Fichesdepartiedesdoubles1, &CommandesEditions::Fichesdepartiesdesdoubles1Click);
    relier(Rectodelafeuille1, &CommandesEditions::Rectodelafeuille1Click);
    relier(Versodelafeuille1, &CommandesEditions::Versodelafeuille1Click);
    relier(Rectoversodelafeuille1, &CommandesEditions::Rectoversodelafeuille1Click);
    relier(Feuilledefrais1, &CommandesEditions::Feuilledefrais1Click);
    relier(Feuillesansscores1, &CommandesEditions::Feuillesansscores1Click);
    relier(Feuilleviergerecto1, &CommandesEditions::Feuillevierge1Click);
    relier(Feuilleviergeverso1, &CommandesEditions::Feuilleviergeverso1Click);
    relier(Feuilleviergerectoverso1, &CommandesEditions::FeuilleviergeRectoverso1Click);
    relier(Rglagechelleimpression1, &CommandesEditions::ReglageEchelleClick);
    relier(propritsdelimprimante1, &CommandesEditions::propritsdelimprimante1Click);
    relier(changerdepolice1, &CommandesEditions::changerdepolice1Click);
    connect(BTNzoomPlus, &QToolButton::clicked, this, &TFprincipale::BTNzoomPlusClick);
    connect(BTNzoomMoins, &QToolButton::clicked, this, &TFprincipale::BTNzoomMoinsClick);
}

void TFprincipale::BTNzoomPlusClick() {
    m_zoomChoisi = true;
    editions->BTNzoomPlusClick();
}

void TFprincipale::BTNzoomMoinsClick() {
    m_zoomChoisi = true;
    editions->BTNzoomMoinsClick();
}

void TFprincipale::afficherFeuilleActive() {
    affichage->afficherFeuilleActive();
}

void TFprincipale::dessinerRecto() {
    affichage->dessinerRecto();
}

void TFprincipale::dessinerVerso() {
    affichage->dessinerVerso();
}

void TFprincipale::rafraichirEcranSecondaire() {
    affichage->rafraichirEcranSecondaire();
}
