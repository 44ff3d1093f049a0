#pragma once

// A standard match block filled in its window so that it passes every check of the save.

#include "editor/cartouches/TFsaisieRencontre.h"
#include "editor/controles/TChampDate.h"
#include "editor/controles/TRadioGroup.h"

#include <QDate>
#include <QLineEdit>

inline void remplirCartoucheStandard(TFsaisieRencontre& f) {
    f.champLieuRencontre->setText(QStringLiteral("SALLE OMNISPORTS"));
    f.champLigueRencontre->setText(QStringLiteral("BRETAGNE"));
    f.champDivisionRencontre->setText(QStringLiteral("PR"));
    f.champPouleRencontre->setText(QStringLiteral("B"));
    f.champNumeroJournee->setText(QStringLiteral("5"));
    f.champPhase->setText(QStringLiteral("2"));
    f.RGcomptage->setItemIndex(0);
    f.RGcomptageClick();
    f.RGmanches->setItemIndex(2);
    f.champtitreGeneral->setText(QStringLiteral("Championnat par Equipes"));
    f.RadioGroupNiveau->setItemIndex(1);
    f.RadioGroupTypeRencontre->setItemIndex(0);
    f.champDateRencontre->setDate(QDate(2025, 3, 7));
    f.champHeure->setText(QStringLiteral("20"));
    f.champMinutes->setText(QStringLiteral("00"));
}
