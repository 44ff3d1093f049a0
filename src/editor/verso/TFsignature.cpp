#include "editor/verso/TFsignature.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "data/VerrouFeuille.h"
#include "editor/verso/SurfaceSignature.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString legende(int tag) {
    switch (tag) {
    case 1:
        return QStringLiteral("  Signature du Juge Arbitre");
    case 2:
        return QStringLiteral("  Signature du Capitaine A");
    case 3:
        return QStringLiteral("  Signature du Capitaine X");
    default:
        return QStringLiteral("  Signature réclamation ou réserve");
    }
}

QToolButton* bouton(QToolBar* barre, const QString& nom, const QString& texte, const QString& bulle,
                    QStyle::StandardPixmap image) {
    QToolButton* b = boutonTexte(nom, texte, bulle, barre->style()->standardIcon(image), barre);
    b->setFocusPolicy(Qt::StrongFocus);
    barre->addWidget(b);
    return b;
}

} // namespace

TFsignature::TFsignature(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Fsignature"));
    // No title-bar buttons: the pad ends through its own close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_disposition = new QVBoxLayout(this);
    m_disposition->setContentsMargins(0, 0, 0, 0);
    m_disposition->setSpacing(0);
    auto* barre = new QToolBar(this);
    barre->setIconSize(QSize(32, 32));
    BTNeffacer = bouton(barre, QStringLiteral("BTNeffacer"), QStringLiteral("Effacer la signature"),
                        QStringLiteral("Effacer la signature"), QStyle::SP_DialogResetButton);
    BTNfermer = bouton(barre, QStringLiteral("BTNfermer"), QStringLiteral("Fermer"),
                       QStringLiteral("Fermer le logiciel"), QStyle::SP_DialogCloseButton);
    m_disposition->addWidget(barre);
    PN = new QLabel(this);
    PN->setObjectName(QStringLiteral("PN"));
    PN->setAlignment(Qt::AlignCenter);
    PN->setMargin(6);
    m_disposition->addWidget(PN);
    connect(BTNeffacer, &QToolButton::clicked, this, &TFsignature::BTNeffacerClick);
    connect(BTNfermer, &QToolButton::clicked, this, &TFsignature::BTNfermerClick);
}

void TFsignature::setVisible(bool visible) {
    if (visible && !isVisible() && !m_surface)
        FormShow();
    QDialog::setVisible(visible);
}

void TFsignature::FormShow() {
    setWindowTitle(legende(Tag));
    PN->setText(QStringLiteral("Utilisez la totalité de la surface de saisie"));
    m_fermeture = false;
    m_surface = new SurfaceSignature(this);
    m_disposition->addWidget(m_surface, 1);
    setWindowState(windowState() | Qt::WindowMaximized);
    m_surface->setFocus();
}

void TFsignature::BTNeffacerClick() {
    if (m_surface)
        m_surface->effacer();
}

void TFsignature::BTNvoirClick() {
    if (!m_surface)
        return;
    if (!modificationAcceptee(modificationSignature(Tag))) {
        Tag = k_signatureRefusee;
        return;
    }
    const QImage& image = m_surface->image();
    const int id = idSignaturePad(feuilleCourante.IDFEUILLE, Tag);
    // A pad closed without ink over a signature already there would take it away unseen.
    if (!cadreEncre(image) && signatureExiste(id) &&
        !demanderOuiNonDefautNon(QStringLiteral("Voulez-vous effacer la signature existante ?"))) {
        Tag = 0;
        return;
    }
    switch (stockerSignature(image, feuilleCourante.IDFEUILLE, Tag)) {
    case StockageSignature::Stockee:
        Tag = 0;
        break;
    case StockageSignature::Effacee:
        Tag = -1;
        break;
    case StockageSignature::ImageImpossible:
        avertir(QStringLiteral("L'image de la signature n'a pas pu être créée : la signature n'est pas "
                               "enregistrée."));
        Tag = k_signatureRefusee;
        return;
    case StockageSignature::Refusee:
        avertir(refusModification(modificationSignature(Tag)));
        Tag = k_signatureRefusee;
        return;
    }
    enregistrerClasseur();
}

void TFsignature::BTNfermerClick() {
    if (m_fermeture)
        return;
    m_fermeture = true;
    BTNvoirClick();
    libererSurface();
    done(Accepted);
}

void TFsignature::reject() {
    BTNfermerClick();
}

void TFsignature::closeEvent(QCloseEvent* event) {
    if (m_surface) {
        // The window manager's close runs the store step like the close button.
        event->ignore();
        BTNfermerClick();
        return;
    }
    QDialog::closeEvent(event);
}

void TFsignature::libererSurface() {
    delete m_surface;
    m_surface = nullptr;
}
