#include "editor/editions/TFfeuilleDeFrais.h"

#include "data/Enregistrements.h"
#include "data/Uchaines.h"
#include "editor/editions/TFcadreFrais.h"
#include "editor/editions/TFeditions.h"
#include "editor/principale/ServicesPrincipale.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/PageFrais.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

const Montant vacationParDefaut = Montant::euros(15);
const Montant tarifKmParDefaut = Montant::euros(0, 25);
constexpr int pasLignes = 50;
// A line and its margins; the captions above are laid out on the same width.
constexpr int margeLignes = 10;
constexpr int largeurLignes = margeLignes + TFcadreFrais::k_largeur + 2;

QLabel* libelle(QWidget* parent, const QString& texte, int x, int y, int largeur = 150) {
    auto* l = new QLabel(texte, parent);
    l->setGeometry(x, y, largeur, 20);
    return l;
}

} // namespace

bool champQuitteOuValide(const QEvent* evenement) {
    if (evenement->type() == QEvent::FocusOut) {
        const Qt::FocusReason raison = static_cast<const QFocusEvent*>(evenement)->reason();
        return raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason;
    }
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<const QKeyEvent*>(evenement)->key();
        return touche == Qt::Key_Return || touche == Qt::Key_Enter;
    }
    return false;
}

TFfeuilleDeFrais::TFfeuilleDeFrais(ServicesPrincipale& services, TFeditions& editions, QWidget* parent)
    : QDialog(parent), m_services(services), m_editions(editions) {
    setObjectName(QStringLiteral("FfeuilleDeFrais"));
    setWindowTitle(QStringLiteral("Feuille de frais"));

    auto* barre = new QToolBar(this);
    barre->setObjectName(QStringLiteral("myToolBar"));
    auto* fermer = new QToolButton(barre);
    fermer->setObjectName(QStringLiteral("BTNfermer"));
    fermer->setToolTip(QStringLiteral("Fermeture de la fenêtre"));
    fermer->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    barre->addWidget(fermer);
    connect(fermer, &QToolButton::clicked, this, &QDialog::accept);

    // Tariffs, notice and column captions above the lines.
    auto* entete = new QWidget;
    entete->setFixedSize(largeurLignes, 200);
    libelle(entete, QStringLiteral("Vacation arbitrage"), 10, 12);
    champTarifVacation = new QLineEdit(entete);
    champTarifVacation->setObjectName(QStringLiteral("champTarifVacation"));
    champTarifVacation->setGeometry(170, 10, 120, 24);
    champTarifVacation->installEventFilter(this);
    libelle(entete, QStringLiteral("tarif au km"), 10, 42);
    champTarifKm = new QLineEdit(entete);
    champTarifKm->setObjectName(QStringLiteral("champTarifKm"));
    champTarifKm->setGeometry(170, 40, 120, 24);
    champTarifKm->installEventFilter(this);
    auto* memo = new QPlainTextEdit(entete);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setPlainText(
        QStringLiteral("La feuille de frais est à utiliser en fonction des consignes données par la "
                       "commission sportive"));
    memo->setStyleSheet(QStringLiteral("color: red;"));
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setGeometry(320, 10, 600, 54);
    libelle(entete, QStringLiteral("Frais"), 300, 120);
    libelle(entete, QStringLiteral("Nb km"), 168, 170, 50);
    libelle(entete, QStringLiteral("Frais km"), 220, 170, 80);
    libelle(entete, QStringLiteral("Vacation"), 302, 170, 80);
    libelle(entete, QStringLiteral("Total"), 384, 170, 80);
    libelle(entete, QStringLiteral("Equipe locale"), 600, 120);
    libelle(entete, QStringLiteral("Equipe visiteuse"), 950, 120);
    for (const int x : {470, 818}) {
        libelle(entete, QStringLiteral("Répartition en %"), x, 145);
        libelle(entete, QStringLiteral("frais km"), x + 44, 170, 80);
        libelle(entete, QStringLiteral("vacation"), x + 168, 170, 80);
        libelle(entete, QStringLiteral("Total"), x + 250, 170, 80);
    }

    // The lines scroll: a workbook may hold more tabs than the screen has room for.
    m_defilement = new QScrollArea(this);
    m_defilement->setObjectName(QStringLiteral("defilementLignes"));
    m_contenu = new QWidget;
    m_contenu->setObjectName(QStringLiteral("contenuLignes"));
    m_defilement->setWidget(m_contenu);
    m_defilement->setWidgetResizable(false);
    // Tab goes into the lines, which the area scrolls into view, not onto the area itself.
    m_defilement->setFocusPolicy(Qt::NoFocus);

    // On a narrow screen the lines scroll sideways, their captions above with them.
    auto* defilementEntete = new QScrollArea(this);
    defilementEntete->setObjectName(QStringLiteral("defilementEntete"));
    defilementEntete->setWidget(entete);
    defilementEntete->setFrameShape(QFrame::NoFrame);
    defilementEntete->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilementEntete->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilementEntete->setFixedHeight(entete->height());
    defilementEntete->setFocusPolicy(Qt::NoFocus);
    connect(m_defilement->horizontalScrollBar(), &QScrollBar::valueChanged,
            defilementEntete->horizontalScrollBar(), &QScrollBar::setValue);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(barre);
    disposition->addWidget(defilementEntete);
    disposition->addWidget(m_defilement, 1);
}

void TFfeuilleDeFrais::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Brought back from the task bar, the window keeps what was typed.
    if (!event->spontaneous())
        FormShow();
}

void TFfeuilleDeFrais::FormShow() {
    libererLignes();
    m_tarifVacation = vacationParDefaut;
    m_tarifKm = tarifKmParDefaut;
    champTarifVacation->setText(m_tarifVacation.texte());
    champTarifKm->setText(m_tarifKm.texte());
    resize(tailleDansLEcran(this, QSize(1290, 700)));
    centrerFenetre(this);
    const int onglets = m_services.nombreOnglets();
    for (int n = 0; n < onglets; ++n) {
        auto* ligne = new TFcadreFrais(*this, n, m_contenu);
        ligne->move(margeLignes, pasLignes * n);
        ligne->Enom->setText(m_services.libelleOnglet(n));
        ligne->Evacation->setText(m_tarifVacation.texte());
        ligne->show();
        m_lignes.append(ligne);
    }
    m_contenu->resize(largeurLignes, pasLignes * onglets);
    // The keyboard starts on the first field to fill, not on the close button.
    champTarifVacation->setFocus();
}

void TFfeuilleDeFrais::libererLignes() {
    qDeleteAll(m_lignes);
    m_lignes.clear();
}

void TFfeuilleDeFrais::done(int resultat) {
    libererLignes();
    QDialog::done(resultat);
}

TFcadreFrais* TFfeuilleDeFrais::ligne(int index) const {
    return index >= 0 && index < m_lignes.size() ? m_lignes.at(index) : nullptr;
}

void TFfeuilleDeFrais::imprimerFrais(int n) {
    m_editions.setFeuilleDeFrais(this);
    m_editions.setTag(premierDocumentFrais + n);
    dialogues().executerModal(&m_editions);
}

bool TFfeuilleDeFrais::eventFilter(QObject* objet, QEvent* evenement) {
    if (champQuitteOuValide(evenement)) {
        if (objet == champTarifVacation)
            appliquerTarifVacation();
        else if (objet == champTarifKm)
            appliquerTarifKm();
    }
    return QDialog::eventFilter(objet, evenement);
}

void TFfeuilleDeFrais::appliquerTarifVacation() {
    if (const std::optional<Montant> vacation = Montant::lire(champTarifVacation->text())) {
        m_tarifVacation = *vacation;
        champTarifVacation->setText(vacation->texteGroupe());
    } else {
        dialogues().message(TypeMessage::Erreur,
                            QStringLiteral("Erreur dans la saisie du tarif vacation.\rAbandon\r"),
                            Boutons::Ok);
        champTarifVacation->clear();
    }
    for (TFcadreFrais* ligne : std::as_const(m_lignes)) {
        ligne->Evacation->setText(m_tarifVacation.texte());
        ligne->calculerFrais();
    }
}

void TFfeuilleDeFrais::appliquerTarifKm() {
    const std::optional<Montant> tarif = Montant::lire(champTarifKm->text());
    if (!tarif) {
        dialogues().message(TypeMessage::Erreur,
                            QStringLiteral("Erreur dans la saisie du tarif kilométrique.\rAbandon\r"),
                            Boutons::Ok);
        return;
    }
    m_tarifKm = *tarif;
    champTarifKm->setText(tarif->texteGroupe());
    for (TFcadreFrais* ligne : std::as_const(m_lignes))
        ligne->calculerFrais();
}

// ---- the claim page

void editerFeuilleDeFrais(TApPreview& preview, const TFfeuilleDeFrais& fenetre, int tag) {
    const TFcadreFrais* ligne = fenetre.findChild<TFcadreFrais*>(QStringLiteral("cadreFrais") +
                                                                 QString::number(tag - premierDocumentFrais));
    if (!ligne)
        return;
    const ValeursFrais valeurs{
        fenetre.champTarifKm->text(),
        ligne->Enbkm->text(),
        ligne->Evacation->text(),
        ligne->Efraiskm->text(),
        ligne->Etotal->text(),
        {ligne->EtotalL2->text(), ligne->ErepartitionL2->text(), ligne->EtotalL1->text(),
         ligne->ErepartitionL1->text(), ligne->EtotalL->text()},
        {ligne->EtotalV2->text(), ligne->ErepartitionV2->text(), ligne->EtotalV1->text(),
         ligne->ErepartitionV1->text(), ligne->EtotalV->text()}};
    preview.setPaperSize(A4);
    preview.setOrientation(apPortrait);
    preview.BeginUpdate();
    dessinerFeuilleDeFrais(preview.Canvas(), valeurs);
    preview.EndUpdate();
    preview.FirstPage();
}
