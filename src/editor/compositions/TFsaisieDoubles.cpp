#include "editor/compositions/TFsaisieDoubles.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "platform/fenetres/Bureau.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

TFcadreSaisieDoubles::TFcadreSaisieDoubles(const QString& nom, QWidget* parent) : QFrame(parent) {
    setObjectName(nom);
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(4, 4, 4, 4);
    for (int n = 1; n <= 6; ++n) {
        cac[n - 1] = new QCheckBox(this);
        cac[n - 1]->setObjectName(QStringLiteral("cac%1").arg(n));
        j[n - 1] = new QLineEdit(this);
        j[n - 1]->setObjectName(QStringLiteral("j%1").arg(n));
        j[n - 1]->setReadOnly(true);
        j[n - 1]->setMinimumWidth(230);
        grille->addWidget(cac[n - 1], n - 1, 0);
        grille->addWidget(j[n - 1], n - 1, 1);
    }
}

TFsaisieDoubles::TFsaisieDoubles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FsaisieDoubles"));
    setWindowTitle(QStringLiteral("  Saisie des doubles"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* equipes = new QHBoxLayout;
    const QString noms[4] = {QStringLiteral("cadreSaisieDoublesA1"), QStringLiteral("cadreSaisieDoublesA2"),
                             QStringLiteral("cadreSaisieDoublesX1"), QStringLiteral("cadreSaisieDoublesX2")};
    for (int cote = 0; cote < 2; ++cote) {
        auto* equipe = new QGroupBox(
            cote == 0 ? QStringLiteral("   Equipe A   ") : QStringLiteral("   Equipe X   "), this);
        equipe->setObjectName(cote == 0 ? QStringLiteral("GBequipeA") : QStringLiteral("GBequipeX"));
        (cote == 0 ? GBequipeA : GBequipeX) = equipe;
        auto* colonne = new QVBoxLayout(equipe);
        for (int d = 0; d < 2; ++d) {
            const int cadre = cote * 2 + d;
            groupes[cadre] = new QGroupBox(
                d == 0 ? QStringLiteral("   Double 1   ") : QStringLiteral("   Double 2   "), equipe);
            auto* dans = new QVBoxLayout(groupes[cadre]);
            cadres[cadre] = new TFcadreSaisieDoubles(noms[cadre], groupes[cadre]);
            dans->addWidget(cadres[cadre]);
            colonne->addWidget(groupes[cadre]);
        }
        colonne->addStretch();
        equipes->addWidget(equipe);
    }
    BTNJAenregistrer = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                       QStringLiteral("enregistrer "), this);
    BTNJAenregistrer->setObjectName(QStringLiteral("BTNJAenregistrer"));
    BTNabandonJA = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QStringLiteral("   abandon"), this);
    BTNabandonJA->setObjectName(QStringLiteral("BTNabandonJA"));
    connect(BTNJAenregistrer, &QPushButton::clicked, this, &TFsaisieDoubles::BTNJAenregistrerClick);
    connect(BTNabandonJA, &QPushButton::clicked, this, &TFsaisieDoubles::BTNabandonJAClick);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BTNJAenregistrer);
    boutons->addWidget(BTNabandonJA);
    boutons->addStretch();
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(equipes);
    disposition->addLayout(boutons);
    disposition->setSizeConstraint(QLayout::SetFixedSize);
}

void TFsaisieDoubles::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFsaisieDoubles::FormShow() {
    centrerFenetre(this);
    const int code = feuilleCourante.GENREFEUILLE;
    const int joueurs = qMin(joueursParEquipe(code), 6);
    const CochesDoubles lues = cochesDoublesFeuille();
    for (int cadre = 0; cadre < 4; ++cadre) {
        const int cote = coteCadreDouble(cadre);
        for (int n = 1; n <= 6; ++n) {
            QCheckBox* c = cadres[cadre]->cac[n - 1];
            QLineEdit* j = cadres[cadre]->j[n - 1];
            const bool montre = n <= joueurs;
            const QString lettre = montre ? lettreJoueur(cote, n, code) : QString();
            j->setText(montre ? lettre + QStringLiteral("   ") +
                                    nomJoueurLettre(feuilleCourante.IDFEUILLE, code, lettre)
                              : QString());
            j->setVisible(montre);
            c->setVisible(montre);
            c->setChecked(montre && lues[cadre][n - 1]);
        }
    }
    const bool deux = nombreDoubles(code) == 2;
    groupes[k_doubleA2]->setVisible(deux);
    groupes[k_doubleX2]->setVisible(deux);
}

CochesDoubles TFsaisieDoubles::coches() const {
    CochesDoubles c{};
    for (int cadre = 0; cadre < 4; ++cadre)
        for (int n = 0; n < 6; ++n)
            c[cadre][n] = cadres[cadre]->cac[n]->isChecked();
    return c;
}

void TFsaisieDoubles::BTNJAenregistrerClick() {
    if (!enregistrerDoubles(coches()))
        return;
    Tag = 1;
    done(Tag);
}

void TFsaisieDoubles::BTNabandonJAClick() {
    Tag = -1;
    done(Tag);
}
