#include "editor/verso/TFrapportJA.h"

#include "data/Enregistrements.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TFrapportJA::TFrapportJA(QWidget* parent)
    : FenetreVerso(QStringLiteral("FrapportJA"), QStringLiteral("Rapport du Juge Arbitre"),
                   QStringLiteral("Fermeture de la fenêtre"), parent) {
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    corps()->addWidget(Memo);
    resize(800, 500);
    m_entrees.suivre([this] { return memoStocke(Memo->toPlainText()); });
}

void TFrapportJA::FormShow() {
    Memo->clear();
    Memo->setPlainText(memoAffiche(lireVerso(feuilleCourante.IDFEUILLE).RAPPORTJA));
    Memo->setFocus();
}

void TFrapportJA::BTNsauverClick() {
    if (!modificationAcceptee())
        return;
    const int id = feuilleCourante.IDFEUILLE;
    ecrireVerso({id, memoStocke(Memo->toPlainText())}, id);
    enregistrerFichier();
}
