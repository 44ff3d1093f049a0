#include "editor/verso/TFcartons.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/controles/ChampColonne.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/verso/TFsignature.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

enum Colonne { cNom = 1, cAssociation = 2, cJaune = 3, cRouge = 6, cMotif = 7, cEquipe = 8, cJoueur = 9 };

QString nombreOuVide(int nombre) {
    return nombre < 0 ? QString() : QString::number(nombre);
}

} // namespace

TFcartons::TFcartons(TFsignature& pad, QWidget* parent)
    : FenetreVerso(QStringLiteral("Fcartons"), QStringLiteral("   Les cartons"),
                   QStringLiteral("Fermeture de la fenêtre"), parent),
      m_pad(pad) {
    creerGrille({QString(), QStringLiteral("Nom Prénom"), QStringLiteral("Association"), QStringLiteral("J"),
                 QStringLiteral("JR 1"), QStringLiteral("JR 2"), QStringLiteral("R"),
                 QStringLiteral("Motif "), QString(), QString()},
                {40, 340, 160, 40, 40, 40, 40, 520, 0, 0}, k_nombreCartons, 40, false);
    for (int r = 1; r <= k_nombreCartons; ++r)
        for (int c = cJaune; c <= cRouge; ++c)
            m_grille->item(r, c)->setTextAlignment(Qt::AlignCenter);
    corps()->addWidget(m_grille, 0, Qt::AlignHCenter);

    PNajoutCarton = new QWidget(this);
    PNajoutCarton->setObjectName(QStringLiteral("PNajoutCarton"));
    auto* panneau = new QVBoxLayout(PNajoutCarton);
    RGjoueurs =
        new TRadioGroup(QStringLiteral("RGjoueurs"), QStringLiteral("  Joueur  "), {}, PNajoutCarton, 2);
    RGcarton =
        new TRadioGroup(QStringLiteral("RGcarton"), QStringLiteral("  Carton  "),
                        {QStringLiteral("Néant"), QStringLiteral("Jaune"), QStringLiteral("Jaune Rouge 1pt"),
                         QStringLiteral("Jaune Rouge 2 pts"), QStringLiteral("Rouge")},
                        PNajoutCarton, 5);
    auto* ligneMotif = new QHBoxLayout;
    auto* etiquette = new QLabel(QStringLiteral("Motif"), PNajoutCarton);
    Emotif = new QLineEdit(PNajoutCarton);
    Emotif->setObjectName(QStringLiteral("Emotif"));
    limiterAColonne(Emotif, QStringLiteral("CDScartons"), {QStringLiteral("MOTIF")});
    etiquette->setBuddy(Emotif);
    ligneMotif->addWidget(etiquette);
    ligneMotif->addWidget(Emotif, 1);
    auto* boutons = new QHBoxLayout;
    BTNok = boutonPanneau(QStringLiteral("BTNok"), QStringLiteral("   ok"), QStyle::SP_DialogOkButton,
                          PNajoutCarton);
    BTNabandon = boutonPanneau(QStringLiteral("BTNabandon"), QStringLiteral("   abandon"),
                               QStyle::SP_DialogCancelButton, PNajoutCarton);
    boutons->addStretch();
    boutons->addWidget(BTNok);
    boutons->addWidget(BTNabandon);
    boutons->addStretch();
    panneau->addWidget(RGjoueurs);
    panneau->addWidget(RGcarton);
    panneau->addLayout(ligneMotif);
    panneau->addLayout(boutons);
    panneau->addStretch();
    corps()->addWidget(PNajoutCarton, 1);

    PNsignatures = new QWidget(this);
    PNsignatures->setObjectName(QStringLiteral("PNsignatures"));
    auto* signatures = new QGridLayout(PNsignatures);
    const auto signature = [&](int colonne, const QString& nomImage, const QString& nomBouton,
                               const QString& texte) {
        auto* image = new QLabel(PNsignatures);
        image->setObjectName(nomImage);
        image->setFrameShape(QFrame::Box);
        auto* bouton = boutonPanneau(nomBouton, texte, QStyle::SP_FileDialogContentsView, PNsignatures);
        signatures->addWidget(image, 0, colonne, Qt::AlignHCenter);
        signatures->addWidget(bouton, 1, colonne, Qt::AlignHCenter);
        return std::pair{image, bouton};
    };
    std::tie(Image1, BTNsignatureJA) = signature(
        0, QStringLiteral("Image1"), QStringLiteral("BTNsignatureJA"), QStringLiteral("   signature JA"));
    std::tie(Image2, BTNsignatureA) = signature(1, QStringLiteral("Image2"), QStringLiteral("BTNsignatureA"),
                                                QStringLiteral("   signature cap A"));
    std::tie(Image3, BTNsignatureX) = signature(2, QStringLiteral("Image3"), QStringLiteral("BTNsignatureX"),
                                                QStringLiteral("   signature cap X"));
    corps()->addWidget(PNsignatures);

    connect(RGcarton, &TRadioGroup::onClick, this, &TFcartons::RGcartonClick);
    connect(BTNok, &QPushButton::clicked, this, &TFcartons::BTNokClick);
    connect(BTNabandon, &QPushButton::clicked, this, &TFcartons::BTNabandonClick);
    connect(BTNsignatureJA, &QPushButton::clicked, this, &TFcartons::BTNsignatureJAClick);
    connect(BTNsignatureA, &QPushButton::clicked, this, &TFcartons::BTNsignatureAClick);
    connect(BTNsignatureX, &QPushButton::clicked, this, &TFcartons::BTNsignatureXClick);
    m_entrees.suivre([this] {
        return lignesAEnregistrer(m_cartons, &typeCarton::IDCARTON, [this] { return cartonPanneau(); });
    });
}

void TFcartons::FormShow() {
    montrerPanneau(PNajoutCarton, false);
    m_joueursParEquipe = joueursParEquipe(feuilleCourante.GENREFEUILLE);
    m_cartons = lireCartons(feuilleCourante.IDFEUILLE);
    for (int r = 0; r < k_nombreCartons; ++r)
        afficherLigne(r);
    afficherSignature(Image1, idSignatureCartons(feuilleCourante.IDFEUILLE, 1));
    afficherSignature(Image2, idSignatureCartons(feuilleCourante.IDFEUILLE, 2));
    afficherSignature(Image3, idSignatureCartons(feuilleCourante.IDFEUILLE, 3));
    adjustSize();
    centrerFenetre(this);
}

void TFcartons::afficherLigne(int ligne) {
    const typeCarton& carton = m_cartons[size_t(ligne)];
    ecrireCellule(ligne, cNom, carton.NOMPRENOM);
    ecrireCellule(ligne, cAssociation, carton.ASSOCIATION);
    for (int c = cJaune; c <= cRouge; ++c)
        ecrireCellule(ligne, c, marqueGenre(carton, c - cJaune + 1));
    ecrireCellule(ligne, cMotif, carton.MOTIF);
    ecrireCellule(ligne, cEquipe, nombreOuVide(carton.NROEQUIPE));
    ecrireCellule(ligne, cJoueur, nombreOuVide(carton.NROJOUEUR));
}

// The panel opens on the row as the grid holds it, its unsaved change included.
void TFcartons::ouvrirLigne(int ligne) {
    montrerPanneau(PNajoutCarton, true);
    RGjoueurs->setItems(entreesJoueursCartons(m_joueursParEquipe));
    const typeCarton& carton = m_cartons[size_t(ligne)];
    const bool existe = !carton.NOMPRENOM.isEmpty();
    Emotif->setText(existe ? carton.MOTIF : QString());
    RGcarton->setItemIndex(existe ? genreCarton(carton) : 0);
    RGjoueurs->setItemIndex(existe ? int(RGjoueurs->Items().lastIndexOf(carton.NOMPRENOM)) : -1);
    RGcarton->setFocus();
}

void TFcartons::RGcartonClick(int index) {
    if (index != 0)
        return;
    Emotif->clear();
    RGjoueurs->setItemIndex(-1);
}

QString TFcartons::refusPanneau() const {
    return refusCarton(qMax(0, RGcarton->ItemIndex()), Emotif->text(), RGjoueurs->ItemIndex());
}

typeCarton TFcartons::cartonPanneau() const {
    return cartonSaisi(qMax(0, RGcarton->ItemIndex()), Emotif->text(), RGjoueurs->ItemIndex(),
                       m_joueursParEquipe);
}

void TFcartons::poserLignePanneau() {
    m_cartons[size_t(m_ligne)] = cartonPanneau();
    afficherLigne(m_ligne);
}

void TFcartons::BTNokClick() {
    prendreLigne();
}

void TFcartons::BTNabandonClick() {
    montrerPanneau(PNajoutCarton, false);
}

void TFcartons::BTNsauverClick() {
    if (!enregistrerCartons(feuilleCourante.IDFEUILLE, m_cartons))
        return;
    enregistrerFichier();
}

void TFcartons::signer(int signataire, QLabel* image) {
    const int id = idSignatureCartons(feuilleCourante.IDFEUILLE, signataire);
    m_pad.Tag = id;
    dialogues().executerModal(&m_pad);
    afficherSignature(image, id);
}

void TFcartons::BTNsignatureJAClick() {
    signer(1, Image1);
}

void TFcartons::BTNsignatureAClick() {
    signer(2, Image2);
}

void TFcartons::BTNsignatureXClick() {
    signer(3, Image3);
}
