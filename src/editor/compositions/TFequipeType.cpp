#include "editor/compositions/TFequipeType.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/SaisieEquipe.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/principale/Session.h"
#include "platform/fenetres/Bureau.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace {

// A panel shows a long compound name whole, with the points and the category after it.
constexpr QSize k_panneau{460, 40};
constexpr int k_gaucheButs = 570;
constexpr int k_largeurLettre = 40;
constexpr int k_hautButs = 160;
constexpr int k_pasButs = 48;

QRect zoneBut(int k) {
    return {QPoint(k_gaucheButs + k_largeurLettre, k_hautButs + k_pasButs * (k - 1)), k_panneau};
}

QLabel* panneau(const QString& nom, const QRect& zone, QWidget* parent) {
    auto* p = new QLabel(parent);
    p->setObjectName(nom);
    p->setGeometry(zone);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    p->setIndent(6);
    return p;
}

// The place a key on a player panel asks for, or nothing. The top row of a French keyboard gives
// & é " ' ( - and à without the shift key: they stand for 1 to 6 and 0 as well. The keypad's "-"
// is a minus, not the top row's key 6.
std::optional<int> cibleTouche(const QKeyEvent& event) {
    static constexpr std::array<int, 6> azerty{Qt::Key_Ampersand,  Qt::Key_Eacute,    Qt::Key_QuoteDbl,
                                               Qt::Key_Apostrophe, Qt::Key_ParenLeft, Qt::Key_Minus};
    const int key = event.key();
    if (key == Qt::Key_Minus && event.modifiers().testFlag(Qt::KeypadModifier))
        return std::nullopt;
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    if (const auto* a = std::find(azerty.begin(), azerty.end(), key); a != azerty.end())
        return int(a - azerty.begin()) + 1;
    switch (key) {
    case Qt::Key_C:
        return ModeleEquipeType::k_capitaine;
    case Qt::Key_0:
    case Qt::Key_Agrave:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return ModeleEquipeType::k_maison;
    default:
        return std::nullopt;
    }
}

// The surname as the line-up shows it: the stored doubled apostrophes single again.
QString nomInscrit(const typeInscrit& i) {
    return nomAffiche(i.NOM) + QStringLiteral("  ") + i.PRENOM;
}

} // namespace

TFequipeType::TFequipeType(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FequipeType"));
    setWindowTitle(QStringLiteral("  L'équipe type "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(k_gaucheButs + k_largeurLettre + k_panneau.width() + 40, 640);

    panel1 = new QLabel(QStringLiteral("Faites glisser les joueurs de gauche à droite \r\n et inversement si "
                                       "nécessaire\r\nou sur l'emplacement du Capitaine"),
                        this);
    panel1->setObjectName(QStringLiteral("panel1"));
    panel1->setAlignment(Qt::AlignCenter);
    panel1->setFrameShape(QFrame::Panel);
    panel1->setGeometry(40, 10, width() - 80, 70);

    PNcapitaine = panneau(QStringLiteral("PNcapitaine"),
                          QRect(QPoint(k_gaucheButs + k_largeurLettre, 96), k_panneau), this);
    PNcapitaine->setStyleSheet(QStringLiteral("background: #FFFFC0;"));
    m_modele.fixerCapitaine(PNcapitaine->geometry());

    PNbut = new QWidget(this);
    PNbut->setObjectName(QStringLiteral("PNbut"));
    PNbut->setGeometry(k_gaucheButs - 4, k_hautButs - 4, k_largeurLettre + k_panneau.width() + 8,
                       k_pasButs * 6 + 4);
    for (int k = 1; k <= 6; ++k) {
        but[k - 1] = panneau(QStringLiteral("but%1").arg(k), zoneBut(k), this);
        but[k - 1]->setStyleSheet(QStringLiteral("background: #C0C0C0;"));
        lettre[k - 1] = new QLabel(this);
        lettre[k - 1]->setObjectName(QStringLiteral("lettre%1").arg(k));
        lettre[k - 1]->setGeometry(k_gaucheButs, zoneBut(k).top(), k_largeurLettre, k_panneau.height());
        lettre[k - 1]->setAlignment(Qt::AlignCenter);
        m_modele.fixerBut(k, zoneBut(k));
    }
    m_modele.fixerTaillePanneau(k_panneau);
    for (int i = 1; i <= 8; ++i) {
        QLabel* s =
            panneau(QStringLiteral("source%1").arg(i), ModeleEquipeType::zoneDepart(i, k_panneau), this);
        s->setStyleSheet(QStringLiteral("QLabel { background: #FFFFFF; } "
                                        "QLabel:focus { background: palette(highlight); "
                                        "color: palette(highlighted-text); }"));
        s->setCursor(Qt::OpenHandCursor);
        s->setFocusPolicy(Qt::StrongFocus);
        s->installEventFilter(this);
        source[i - 1] = s;
    }

    BTNsauvegardeJoueurs = new QPushButton(QStringLiteral("sauvegarde"), this);
    BTNsauvegardeJoueurs->setObjectName(QStringLiteral("BTNsauvegardeJoueurs"));
    BTNsauvegardeJoueurs->setGeometry(width() / 2 - 170, height() - 50, 150, 32);
    BTNabandonJoueurs = new QPushButton(QStringLiteral("   abandon"), this);
    BTNabandonJoueurs->setObjectName(QStringLiteral("BTNabandonJoueurs"));
    BTNabandonJoueurs->setGeometry(width() / 2 + 20, height() - 50, 150, 32);
    connect(BTNsauvegardeJoueurs, &QPushButton::clicked, this, &TFequipeType::BTNsauvegardeJoueursClick);
    connect(BTNabandonJoueurs, &QPushButton::clicked, this, &TFequipeType::BTNabandonJoueursClick);
}

void TFequipeType::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFequipeType::initialisation(int joueurs) {
    const int code = feuilleCourante.GENREFEUILLE;
    for (int k = 1; k <= 6; ++k) {
        const bool montre = k <= joueurs;
        but[k - 1]->setVisible(montre);
        but[k - 1]->clear();
        lettre[k - 1]->setVisible(montre);
        lettre[k - 1]->setText(montre ? lettreJoueur(equipeEnSaisie == 1 ? 1 : 0, k, code) : QString());
    }
    m_modele.montrerButs(joueurs);
    m_modele.reinitialiser();
    const QString aide =
        QStringLiteral("Touches 1 à %1 : placer sur la ligne, C : capitaine, Suppr : remettre "
                       "à gauche")
            .arg(joueurs);
    for (QLabel* s : source) {
        s->clear();
        s->setToolTip(aide);
    }
    PNcapitaine->setText(QStringLiteral("Capitaine : "));
}

void TFequipeType::FormShow() {
    centrerFenetre(this);
    placementEquipeType.fill(-1);
    initialisation(qMin(joueursParEquipe(feuilleCourante.GENREFEUILLE), 6));
    Table& t = *::data().CDScfgEquipe;
    // A team type that is not there leaves every panel home and hidden, nothing placed.
    if (t.nombreColonnes() > 0 && chercher(t, QStringLiteral("IDTABLE"), Tag)) {
        const int idCapitaine = t.entier("CAPITAINE");
        std::array<int, 8> joueurs{};
        for (int i = 1; i <= 8; ++i)
            joueurs[i - 1] = t.entier(QStringLiteral("JOUEUR%1").arg(i));
        const typeInscrit capitaine = lireInscrit(idCapitaine);
        PNcapitaine->setText(QStringLiteral("Capitaine : ") + nomInscrit(capitaine));
        m_modele.fixerCapitaineId(capitaine.IDLICENCIE);
        for (int i = 1; i <= 8; ++i) {
            if (joueurs[i - 1] <= 0)
                continue;
            const typeInscrit inscrit = lireInscrit(joueurs[i - 1]);
            source[i - 1]->setText(nomInscrit(inscrit) + QStringLiteral("   ") + texteClassement(inscrit) +
                                   QStringLiteral("   ") + inscrit.CATEGORIESPORTIVE);
            m_modele.fixerPanneau(i, inscrit.IDLICENCIE > 0 ? inscrit.IDLICENCIE : joueurs[i - 1]);
        }
    }
    placementEquipeType = m_modele.placement();
    placerPanneaux();
    focaliserPanneau(0, 1);
}

void TFequipeType::placerPanneaux() {
    for (int i = 1; i <= 8; ++i) {
        source[i - 1]->setVisible(m_modele.panneauVisible(i));
        source[i - 1]->setGeometry(m_modele.zonePanneau(i));
    }
}

bool TFequipeType::eventFilter(QObject* objet, QEvent* event) {
    auto* s = qobject_cast<QLabel*>(objet);
    if (!s || std::find(source.begin(), source.end(), s) == source.end())
        return QDialog::eventFilter(objet, event);
    const auto point = [&] { return s->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint()); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_modele.presser(point())) {
            s->raise();
            s->setCursor(Qt::ClosedHandCursor);
        }
        return true;
    case QEvent::MouseMove:
        m_modele.deplacer(point());
        placerPanneaux();
        return true;
    case QEvent::MouseButtonRelease: {
        const int tenu = m_modele.panneauTenu();
        montrerDepot(tenu, m_modele.relacher(point()));
        s->setCursor(Qt::OpenHandCursor);
        return true;
    }
    case QEvent::KeyPress:
        return touche(int(std::find(source.begin(), source.end(), s) - source.begin()) + 1,
                      *static_cast<QKeyEvent*>(event));
    default:
        return QDialog::eventFilter(objet, event);
    }
}

void TFequipeType::montrerDepot(int panneau, ModeleEquipeType::Depot depot) {
    if (depot == ModeleEquipeType::Depot::Capitaine)
        PNcapitaine->setText(QStringLiteral("Capitaine : ") + source[panneau - 1]->text());
    placementEquipeType = m_modele.placement();
    placerPanneaux();
}

// True when the key is the panel's own: the others (Tab, Escape) go on to the window.
bool TFequipeType::touche(int panneau, const QKeyEvent& event) {
    if (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        focaliserPanneau(panneau, event.key() == Qt::Key_Down ? 1 : -1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true; // saving is the button's, not a player's
    default:
        break;
    }
    const std::optional<int> cible = cibleTouche(event);
    if (!cible)
        return false;
    // A panel held by the mouse is the mouse's until it is released.
    if (m_modele.panneauTenu() == 0)
        montrerDepot(panneau, m_modele.deposer(panneau, *cible));
    return true;
}

// The focus to the next shown panel after panel depuis (0: before the first) in the direction pas.
void TFequipeType::focaliserPanneau(int depuis, int pas) {
    for (int i = depuis + pas; i >= 1 && i <= ModeleEquipeType::k_panneaux; i += pas)
        if (m_modele.panneauVisible(i)) {
            source[i - 1]->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void TFequipeType::BTNsauvegardeJoueursClick() {
    Tag = 1;
    placementEquipeType = m_modele.placement();
    done(Tag);
}

void TFequipeType::BTNabandonJoueursClick() {
    Tag = 0;
    done(Tag);
}
