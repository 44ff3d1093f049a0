// The main window's score entry, which lays its boxes over the preview, and the commands that
// change the results wired to it.

#include "editor/principale/TFprincipale.h"
#include "editor/saisie/SaisieScores.h"

#include <QAction>
#include <QToolButton>

void TFprincipale::brancherSaisie() {
    m_saisie = new SaisieScores(*APV, *this, *m_fenetres);
    SaisieScores* s = m_saisie;
    connect(BTNscoreAcquis, &QToolButton::clicked, s, &SaisieScores::BTNscoreAcquisClick);
    connect(BTNeffacerPartie, &QToolButton::clicked, s, &SaisieScores::BTNeffacerPartieClick);
    connect(oui1, &QAction::triggered, s, &SaisieScores::saisieContinueOuiClick);
    connect(Non1, &QAction::triggered, s, &SaisieScores::saisiecontinueNonClick);
}
