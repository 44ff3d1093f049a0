// The main window's sheet display and print commands: its controls handed to the units that draw
// and print the sheet, and its menu items and buttons wired to them.

#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/CommandesEditions.h"
#include "editor/principale/TFprincipale.h"
#include "editor/saisie/SaisieScores.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

void TFprincipale::brancherCommandesAffichage() {
    m_affichage =
        std::make_unique<AffichageFeuille>(*APV, *classeur, *this, *BTNscoreAcquis, *this, *m_fenetres);
    CasesScore& casesScore = *this;
    m_editions = std::make_unique<CommandesEditions>(*m_affichage, *PB, *PNreglageEchelle, *BTNeditions,
                                                     *m_fenetres, casesScore);

    CommandesEditions* e = m_editions.get();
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
    m_editions->BTNzoomPlusClick();
}

void TFprincipale::BTNzoomMoinsClick() {
    m_zoomChoisi = true;
    m_editions->BTNzoomMoinsClick();
}

void TFprincipale::afficherFeuilleActive() {
    m_affichage->afficherFeuilleActive();
}

void TFprincipale::dessinerRecto() {
    m_affichage->dessinerRecto();
}

void TFprincipale::dessinerVerso() {
    m_affichage->dessinerVerso();
}

bool TFprincipale::rectoAffiche() const {
    return m_affichage->rectoAffiche();
}

void TFprincipale::rafraichirEcranSecondaire() {
    m_affichage->rafraichirEcranSecondaire();
}

// ---- The score boxes over the preview ---------------------------------------------------------------

void TFprincipale::masquerCasesScore() {
    m_saisie->masquerSaisie();
}

bool TFprincipale::casesScoreVisibles() const {
    return m_saisie->ouverte();
}

void TFprincipale::replacerCasesScore() {
    m_saisie->placerSaisie();
}
