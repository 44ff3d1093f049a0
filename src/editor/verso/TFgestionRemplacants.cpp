#include "editor/verso/TFgestionRemplacants.h"

#include "data/Enregistrements.h"
#include "data/OrdresParties.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"
#include "platform/fenetres/Bureau.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The window's grid, in pixels: three rows of starters (games 4, 5, 6) then the parking row; side A's
// column, then side X's.
constexpr int k_hautLigne = 40;
constexpr int k_pasLigne = 46;
// Below the frame of the starters, clear of the last of them.
constexpr int k_hautParking = k_hautLigne + 3 * k_pasLigne + 10;
constexpr int k_largeurCible = 230;
constexpr int k_hauteurCible = 34;
constexpr int k_gaucheCoteA = 50;
constexpr int k_gaucheCoteX = 350;
constexpr int k_largeurLettre = 30;

// The letters of games 4, 5 and 6 of each side, and the positions of the starters who play them.
const QString k_lettres[2][3] = {{"A", "C", "B"}, {"X", "Y", "Z"}};
constexpr int k_positions[2][3] = {{1, 3, 2}, {1, 2, 3}};
constexpr int k_positionRemplacant = 4;

QRect zoneCible(int cote, int cible) {
    const int gauche = (cote == 0 ? k_gaucheCoteA : k_gaucheCoteX) + k_largeurLettre;
    const int haut = cible == 0 ? k_hautParking : k_hautLigne + (cible - 1) * k_pasLigne;
    return {gauche, haut, k_largeurCible, k_hauteurCible};
}

const typeJoueurEquipe& joueur(int cote, int position) {
    return joueursFeuille[size_t(cote * 6 + position - 1)];
}

} // namespace

TFgestionRemplacants::TFgestionRemplacants(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FgestionRemplacants"));
    setWindowTitle(QStringLiteral(" gestion des remplaçants"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    LBaide =
        new QLabel(QStringLiteral("Faites glisser les remplaçants sur les titulaires\n et inversement si "
                                  "nécessaire"),
                   this);
    LBaide->setObjectName(QStringLiteral("LBaide"));
    LBaide->setAlignment(Qt::AlignCenter);

    m_zone = new QWidget(this);
    m_zone->setObjectName(QStringLiteral("zone"));
    m_zone->setFixedSize(k_gaucheCoteX + k_largeurLettre + k_largeurCible + 20,
                         k_hautParking + k_hauteurCible + 10);
    for (int r = 0; r < 3; ++r) {
        auto* numero = new QLabel(QString::number(r + 4), m_zone);
        numero->setGeometry(10, k_hautLigne + r * k_pasLigne, 30, k_hauteurCible);
        numero->setAlignment(Qt::AlignCenter);
    }
    auto entete = [this](const QString& texte, int gauche) {
        auto* titre = new QLabel(texte, m_zone);
        titre->setGeometry(gauche + k_largeurLettre, 8, k_largeurCible, 24);
        titre->setAlignment(Qt::AlignCenter);
    };
    entete(QStringLiteral("équipe A"), k_gaucheCoteA);
    entete(QStringLiteral("équipe X"), k_gaucheCoteX);
    for (int cote = 0; cote < 2; ++cote) {
        const int gauche = cote == 0 ? k_gaucheCoteA : k_gaucheCoteX;
        auto* fond = new QFrame(m_zone);
        fond->setObjectName(cote == 0 ? QStringLiteral("PNbutA") : QStringLiteral("pnButX"));
        fond->setFrameShape(QFrame::StyledPanel);
        fond->setGeometry(gauche - 4, k_hautLigne - 4, k_largeurLettre + k_largeurCible + 8,
                          3 * k_pasLigne + 2);
        (cote == 0 ? PNbutA : pnButX) = fond;
        auto& cibles = cote == 0 ? butA : butX;
        const QString prefixe = cote == 0 ? QStringLiteral("butA") : QStringLiteral("butX");
        for (int cible = 0; cible < ModeleRemplacants::k_nombreCibles; ++cible) {
            cibles[cible] = panneau(prefixe + QString::number(cible), zoneCible(cote, cible), QString());
            m_modele.fixerCible(cote, cible, zoneCible(cote, cible));
            if (cible > 0) {
                auto* lettre = new QLabel(k_lettres[cote][cible - 1], m_zone);
                lettre->setGeometry(gauche, zoneCible(cote, cible).top(), k_largeurLettre, k_hauteurCible);
                lettre->setAlignment(Qt::AlignCenter);
            }
        }
        cibles[0]->setText(cote == 0 ? QStringLiteral("remplaçant équipe A")
                                     : QStringLiteral("remplaçant équipe X"));
    }
    sourceA = panneau(QStringLiteral("sourceA"), zoneCible(0, 0), QString());
    sourceX = panneau(QStringLiteral("sourceX"), zoneCible(1, 0), QString());
    for (QLabel* source : {sourceA, sourceX}) {
        QFont gras = source->font();
        gras.setBold(true);
        source->setFont(gras);
        source->setCursor(Qt::OpenHandCursor);
        source->setStyleSheet(QStringLiteral("background: #FFFFC0;"));
        source->installEventFilter(this);
        source->raise();
    }

    BTNsauvegardeJoueurs = new QPushButton(QStringLiteral("sauvegarde"), this);
    BTNsauvegardeJoueurs->setObjectName(QStringLiteral("BTNsauvegardeJoueurs"));
    BTNabandonJoueurs = new QPushButton(QStringLiteral("   abandon"), this);
    BTNabandonJoueurs->setObjectName(QStringLiteral("BTNabandonJoueurs"));
    connect(BTNsauvegardeJoueurs, &QPushButton::clicked, this,
            &TFgestionRemplacants::BTNsauvegardeJoueursClick);
    connect(BTNabandonJoueurs, &QPushButton::clicked, this, &TFgestionRemplacants::BTNabandonJoueursClick);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BTNsauvegardeJoueurs);
    boutons->addWidget(BTNabandonJoueurs);
    boutons->addStretch();
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(LBaide);
    disposition->addWidget(m_zone, 0, Qt::AlignHCenter);
    disposition->addLayout(boutons);
    disposition->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* TFgestionRemplacants::panneau(const QString& nom, const QRect& zone, const QString& texte) {
    auto* p = new QLabel(texte, m_zone);
    p->setObjectName(nom);
    p->setGeometry(zone);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAutoFillBackground(true);
    p->setStyleSheet(QStringLiteral("background: #C0C0C0;"));
    return p;
}

void TFgestionRemplacants::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFgestionRemplacants::FormShow() {
    centrerFenetre(this);
    for (int cote = 0; cote < 2; ++cote) {
        const auto& cibles = cote == 0 ? butA : butX;
        for (int r = 0; r < 3; ++r)
            cibles[r + 1]->setText(nomPrenomJoueur(joueur(cote, k_positions[cote][r])));
    }
    sourceA->setText(nomPrenomJoueur(joueur(0, k_positionRemplacant)));
    sourceX->setText(nomPrenomJoueur(joueur(1, k_positionRemplacant)));
    m_modele.lire(equipesFeuille);
    placerSources();
}

void TFgestionRemplacants::placerSources() {
    sourceA->setGeometry(m_modele.zonePanneau(0));
    sourceX->setGeometry(m_modele.zonePanneau(1));
}

bool TFgestionRemplacants::eventFilter(QObject* objet, QEvent* event) {
    auto* source = qobject_cast<QLabel*>(objet);
    if (source != sourceA && source != sourceX)
        return QDialog::eventFilter(objet, event);
    const auto point = [&] {
        return source->mapTo(m_zone, static_cast<QMouseEvent*>(event)->position().toPoint());
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_modele.presser(point())) {
            source->raise();
            source->setCursor(Qt::ClosedHandCursor);
        }
        return true;
    case QEvent::MouseMove:
        m_modele.deplacer(point());
        placerSources();
        return true;
    case QEvent::MouseButtonRelease:
        m_modele.relacher(point());
        source->setCursor(Qt::OpenHandCursor);
        placerSources();
        return true;
    default:
        return QDialog::eventFilter(objet, event);
    }
}

void TFgestionRemplacants::BTNsauvegardeJoueursClick() {
    if (!modificationAcceptee())
        return;
    Tag = 1;
    m_modele.ecrire(equipesFeuille);
    const int idFeuille = feuilleCourante.IDFEUILLE;
    for (int cote = 0; cote < 2; ++cote)
        ecrireEquipeCourante(idEquipe(idFeuille, cote), cote);
    done(Tag);
}

void TFgestionRemplacants::BTNabandonJoueursClick() {
    done(Tag);
}
