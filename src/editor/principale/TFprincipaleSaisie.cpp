// The main window's score entry: the boxes over the preview handed to it, and the commands that
// change the results wired to it.

#include "editor/principale/TFprincipale.h"
#include "editor/saisie/SaisieScores.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

void TFprincipale::brancherSaisie() {
    m_saisie = new SaisieScores(
        *APV, {EditScore1, EditScore2, EditScore3, EditScore4, EditScore5, EditPoint1, EditPoint2},
        *BTNsauverSaisie, *this, *m_fenetres);
    SaisieScores* s = m_saisie;
    connect(BTNscoreAcquis, &QToolButton::clicked, s, &SaisieScores::BTNscoreAcquisClick);
    connect(BTNeffacerPartie, &QToolButton::clicked, s, &SaisieScores::BTNeffacerPartieClick);
    connect(oui1, &QAction::triggered, s, &SaisieScores::saisieContinueOuiClick);
    connect(Non1, &QAction::triggered, s, &SaisieScores::saisiecontinueNonClick);
}
