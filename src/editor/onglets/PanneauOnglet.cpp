#include "editor/onglets/PanneauOnglet.h"

#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/controles/TSheetTabModel.h"
#include "platform/fenetres/Bureau.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString k_format = QStringLiteral("application/x-voren-onglet");

} // namespace

PanneauOnglet::PanneauOnglet(int idOnglet, int place, const QString& libelle, TColor couleur, bool glissable,
                             QWidget* parent)
    : QLabel(libelle, parent), m_idOnglet(idOnglet), m_glissable(glissable) {
    setObjectName(QStringLiteral("onglet_%1").arg(place));
    code = place + 100;
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setAcceptDrops(glissable);
    fixerCouleur(couleur);
}

void PanneauOnglet::fixerCouleur(TColor couleur) {
    m_couleur = couleur;
    const QColor fond = couleurQt(couleur);
    QPalette p = palette();
    p.setColor(QPalette::Window, fond);
    // The name reads on a dark tab as on the tab strip.
    p.setColor(QPalette::WindowText,
               couleurTexteLisible(QApplication::palette(this).color(QPalette::WindowText), fond));
    setPalette(p);
}

void PanneauOnglet::mousePressEvent(QMouseEvent* event) {
    m_depart = event->position().toPoint();
    QLabel::mousePressEvent(event);
}

void PanneauOnglet::mouseMoveEvent(QMouseEvent* event) {
    if (!m_glissable || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - m_depart).manhattanLength() < QApplication::startDragDistance())
        return QLabel::mouseMoveEvent(event);
    auto* donnees = new QMimeData;
    donnees->setData(k_format, objectName().toUtf8());
    auto* glisser = new QDrag(this);
    glisser->setMimeData(donnees);
    glisser->exec(Qt::MoveAction);
}

void PanneauOnglet::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_EMIT doubleClic();
    QLabel::mouseDoubleClickEvent(event);
}

void PanneauOnglet::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(k_format))
        event->acceptProposedAction();
}

void PanneauOnglet::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(k_format))
        event->acceptProposedAction();
}

void PanneauOnglet::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasFormat(k_format))
        return;
    event->acceptProposedAction();
    Q_EMIT depose(QString::fromUtf8(event->mimeData()->data(k_format)));
}

QList<PanneauOnglet*> creerPanneauxOnglets(QScrollArea* boite, bool glissables) {
    QWidget* contenu = boite->widget();
    Table& onglets = *::data().CDSonglets;
    onglets.effacerFiltre();
    onglets.choisirIndex(QStringLiteral("idxONGLET"));
    QList<PanneauOnglet*> panneaux;
    int i = 0;
    for (bool ligne = onglets.premier(); ligne; ligne = onglets.suivant(), ++i) {
        auto* p =
            new PanneauOnglet(onglets.entier("IDONGLET"), onglets.entier("PLACE"), onglets.texte("LIBELLE"),
                              TColor(onglets.entier("COULEUR")), glissables, contenu);
        p->setGeometry(5, i * 30 + 5, 380, 25);
        p->show();
        panneaux << p;
    }
    contenu->setMinimumSize(390, i * 30 + 10);
    contenu->resize(contenu->minimumSize());
    return panneaux;
}

FenetreOnglets::FenetreOnglets(const QString& nom, const QString& titre, const QString& aide, bool glissables,
                               QWidget* parent)
    : QDialog(parent), m_glissables(glissables) {
    setObjectName(nom);
    setWindowTitle(titre);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BTNfermer = new QToolButton(this);
    BTNfermer->setObjectName(QStringLiteral("BTNfermer"));
    BTNfermer->setText(QStringLiteral("Fermer"));
    BTNfermer->setToolTip(QStringLiteral("Fermeture de la fenêtre"));
    connect(BTNfermer, &QToolButton::clicked, this, [this] { BTNfermerClick(); });
    PNaide = new QLabel(aide, this);
    PNaide->setObjectName(QStringLiteral("PNaide"));
    SBonglets = new QScrollArea(this);
    SBonglets->setObjectName(QStringLiteral("SBonglets"));
    SBonglets->setWidget(new QWidget);
    SBonglets->setMinimumSize(410, 320);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(BTNfermer, 0, Qt::AlignLeft);
    disposition->addWidget(PNaide);
    disposition->addWidget(SBonglets);
}

void FenetreOnglets::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void FenetreOnglets::FormShow() {
    centrerFenetre(this);
    qDeleteAll(m_panneaux);
    m_panneaux = creerPanneauxOnglets(SBonglets, m_glissables);
    for (PanneauOnglet* p : std::as_const(m_panneaux))
        relierPanneau(p);
}

void FenetreOnglets::BTNfermerClick() {
    qDeleteAll(m_panneaux);
    m_panneaux.clear();
    accept();
}
