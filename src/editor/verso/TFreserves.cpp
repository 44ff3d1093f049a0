#include "editor/verso/TFreserves.h"

#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/verso/TFsignature.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

enum Colonne { cGenre = 1, cHeure = 2, cMinute = 3, cScoreA = 4, cScoreX = 5, cNotes = 6, cSignatures = 7 };

QLineEdit* champNombre(const QString& nom, QWidget* parent) {
    auto* champ = new QLineEdit(parent);
    champ->setObjectName(nom);
    // Digits only: the program's French locale would let a group separator ("1 000") through.
    auto* chiffres = new QIntValidator(0, 9999, champ);
    chiffres->setLocale(QLocale::c());
    champ->setValidator(chiffres);
    champ->setMaximumWidth(60);
    return champ;
}

int nombre(const QLineEdit* champ) {
    return extraireNombre(champ->text(), 1, 0);
}

// A time box left empty holds nothing, not 0.
std::optional<int> nombreSaisi(const QLineEdit* champ) {
    if (champ->text().trimmed().isEmpty())
        return std::nullopt;
    return nombre(champ);
}

QString deuxChiffres(int nombre) {
    return QString::asprintf("%.2d", nombre);
}

} // namespace

TFreserves::TFreserves(TFsignature& pad, QWidget* parent)
    : FenetreVerso(QStringLiteral("Freserves"), QStringLiteral("   Réserves - Réclamations"),
                   QStringLiteral("Fermeture de l'application"), parent),
      m_pad(pad) {
    creerGrille({QString(), QStringLiteral("Genre"), QStringLiteral("Heure"), QStringLiteral("Minute"),
                 QStringLiteral("Score A"), QStringLiteral("Score X"), QStringLiteral("Notes"),
                 QStringLiteral("Sign")},
                {40, 80, 40, 40, 40, 40, 460, 40}, k_nombreReserves, 150, true);
    corps()->addWidget(m_grille, 0, Qt::AlignHCenter);

    PNsaisie = new QWidget(this);
    PNsaisie->setObjectName(QStringLiteral("PNsaisie"));
    auto* panneau = new QVBoxLayout(PNsaisie);
    RG = new TRadioGroup(QStringLiteral("RG"), QStringLiteral("  Genre  "),
                         {QStringLiteral("Néant"), QStringLiteral("Réserve"), QStringLiteral("Réclamation")},
                         PNsaisie, 3);
    panneau->addWidget(RG);

    auto* nombres = new QHBoxLayout;
    auto* heure = new QGroupBox(QStringLiteral("  Heure  "), PNsaisie);
    auto* ligneHeure = new QHBoxLayout(heure);
    Eheures = champNombre(QStringLiteral("Eheures"), heure);
    Eminutes = champNombre(QStringLiteral("Eminutes"), heure);
    ligneHeure->addWidget(Eheures);
    ligneHeure->addWidget(new QLabel(QStringLiteral("H"), heure));
    ligneHeure->addWidget(Eminutes);
    auto* score = new QGroupBox(QStringLiteral("  Score  "), PNsaisie);
    auto* ligneScore = new QHBoxLayout(score);
    EscoreA = champNombre(QStringLiteral("EscoreA"), score);
    EscoreX = champNombre(QStringLiteral("EscoreX"), score);
    const auto etiquette = [score](const QString& texte, QLineEdit* champ) {
        auto* e = new QLabel(texte, score);
        e->setBuddy(champ);
        return e;
    };
    ligneScore->addWidget(etiquette(QStringLiteral("équipe A"), EscoreA));
    ligneScore->addWidget(EscoreA);
    ligneScore->addWidget(etiquette(QStringLiteral("équipe X"), EscoreX));
    ligneScore->addWidget(EscoreX);
    nombres->addWidget(heure);
    nombres->addWidget(score);
    nombres->addStretch();
    panneau->addLayout(nombres);

    Memo = new QPlainTextEdit(PNsaisie);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setTabChangesFocus(true);
    panneau->addWidget(Memo, 1);

    auto* signatures = new QHBoxLayout;
    const auto signature = [&](const QString& nomImage, const QString& nomBouton, const QString& texte) {
        auto* image = new QLabel(PNsaisie);
        image->setObjectName(nomImage);
        image->setFrameShape(QFrame::Box);
        auto* bouton = boutonPanneau(nomBouton, texte, QStyle::SP_FileDialogContentsView, PNsaisie);
        signatures->addWidget(image);
        signatures->addWidget(bouton);
        return std::pair{image, bouton};
    };
    std::tie(Image1, BTNsignatureA) = signature(QStringLiteral("Image1"), QStringLiteral("BTNsignatureA"),
                                                QStringLiteral("   signature cap A"));
    std::tie(Image2, BTNsignatureX) = signature(QStringLiteral("Image2"), QStringLiteral("BTNsignatureX"),
                                                QStringLiteral("   signature cap X"));
    signatures->addStretch();
    BTNok =
        boutonPanneau(QStringLiteral("BTNok"), QStringLiteral("   ok"), QStyle::SP_DialogOkButton, PNsaisie);
    BTNabandon = boutonPanneau(QStringLiteral("BTNabandon"), QStringLiteral("   abandon"),
                               QStyle::SP_DialogCancelButton, PNsaisie);
    signatures->addWidget(BTNok);
    signatures->addWidget(BTNabandon);
    panneau->addLayout(signatures);
    corps()->addWidget(PNsaisie, 1);

    connect(BTNok, &QPushButton::clicked, this, &TFreserves::BTNokClick);
    connect(BTNabandon, &QPushButton::clicked, this, &TFreserves::BTNabandonClick);
    connect(BTNsignatureA, &QPushButton::clicked, this, &TFreserves::BTNsignatureAClick);
    connect(BTNsignatureX, &QPushButton::clicked, this, &TFreserves::BTNsignatureXClick);
    m_entrees.suivre([this] {
        return lignesAEnregistrer(m_reserves, &typeReserve::IDRESERVE, [this] { return reservePanneau(); });
    });
}

void TFreserves::FormShow() {
    montrerPanneau(PNsaisie, false);
    afficherGrille();
    adjustSize();
    centrerFenetre(this);
}

void TFreserves::afficherGrille() {
    m_reserves = lireReserves(feuilleCourante.IDFEUILLE);
    for (int r = 0; r < k_nombreReserves; ++r)
        afficherLigne(r);
}

void TFreserves::afficherLigne(int ligne) {
    const typeReserve& reserve = m_reserves[size_t(ligne)];
    const bool existe = reserve.GENRERESERVE != 0;
    ecrireCellule(ligne, cGenre, libelleGenreReserve(reserve.GENRERESERVE));
    ecrireCellule(ligne, cHeure, existe ? QString::number(reserve.HEURE) : QString());
    ecrireCellule(ligne, cMinute, existe ? deuxChiffres(reserve.MINUTE) : QString());
    ecrireCellule(ligne, cScoreA, existe ? QString::number(reserve.SCOREA) : QString());
    ecrireCellule(ligne, cScoreX, existe ? QString::number(reserve.SCOREX) : QString());
    ecrireCellule(ligne, cNotes, memoAffiche(reserve.NOTERESERVE));
    ecrireCellule(ligne, cSignatures,
                  existe ? signatairesReserve(feuilleCourante.IDFEUILLE, ligne) : QString());
}

// The panel opens on the row as the grid holds it, its unsaved change included.
void TFreserves::ouvrirLigne(int ligne) {
    montrerPanneau(PNsaisie, true);
    const typeReserve& reserve = m_reserves[size_t(ligne)];
    const bool existe = reserve.GENRERESERVE != 0;
    RG->setItemIndex(existe ? reserve.GENRERESERVE : -1);
    // A new reserve's time starts empty: it is asked for, never proposed.
    Eheures->setText(existe ? QString::number(reserve.HEURE) : QString());
    Eminutes->setText(existe ? QString::number(reserve.MINUTE) : QString());
    EscoreA->setText(QString::number(existe ? reserve.SCOREA : 0));
    EscoreX->setText(QString::number(existe ? reserve.SCOREX : 0));
    Memo->setPlainText(existe ? memoAffiche(reserve.NOTERESERVE) : QString());
    afficherSignature(Image1, idSignatureReserve(feuilleCourante.IDFEUILLE, 0, ligne));
    afficherSignature(Image2, idSignatureReserve(feuilleCourante.IDFEUILLE, 1, ligne));
    RG->setFocus();
}

QString TFreserves::refusPanneau() const {
    return refusReserve(RG->ItemIndex(), Memo->toPlainText(), nombreSaisi(Eheures), nombreSaisi(Eminutes),
                        nombre(EscoreA), nombre(EscoreX));
}

typeReserve TFreserves::reservePanneau() const {
    const int genre = RG->ItemIndex();
    if (genre <= 0)
        return {};
    return {0,
            nombre(Eheures),
            nombre(Eminutes),
            nombre(EscoreA),
            nombre(EscoreX),
            memoStocke(Memo->toPlainText()),
            genre};
}

void TFreserves::poserLignePanneau() {
    m_reserves[size_t(m_ligne)] = reservePanneau();
    afficherLigne(m_ligne);
}

void TFreserves::BTNokClick() {
    prendreLigne();
}

void TFreserves::BTNabandonClick() {
    montrerPanneau(PNsaisie, false);
}

// The grid then shows the rows as they were stored, renumbered, beside their signatures.
void TFreserves::BTNsauverClick() {
    if (!enregistrerReserves(feuilleCourante.IDFEUILLE, m_reserves))
        return;
    afficherGrille();
    enregistrerFichier();
}

void TFreserves::signer(int cote, QLabel* image) {
    const int id = idSignatureReserve(feuilleCourante.IDFEUILLE, cote, m_ligne);
    m_pad.Tag = id;
    dialogues().executerModal(&m_pad);
    afficherSignature(image, id);
    ecrireCellule(m_ligne, cSignatures, signatairesReserve(feuilleCourante.IDFEUILLE, m_ligne));
}

void TFreserves::BTNsignatureAClick() {
    signer(0, Image1);
}

void TFreserves::BTNsignatureXClick() {
    signer(1, Image2);
}
