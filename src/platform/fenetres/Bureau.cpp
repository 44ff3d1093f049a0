#include "platform/fenetres/Bureau.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <QWidget>
#include <algorithm>

namespace {

std::function<bool(const QString&)> g_ouvreur;

} // namespace

bool ouvrirDocument(const QString& cheminOuAdresse) {
    if (g_ouvreur)
        return g_ouvreur(cheminOuAdresse);
    const QUrl adresse = cheminOuAdresse.contains(QLatin1String("://"))
                             ? QUrl(cheminOuAdresse)
                             : QUrl::fromLocalFile(cheminOuAdresse);
    return QDesktopServices::openUrl(adresse);
}

void fixerOuvreurDocuments(std::function<bool(const QString&)> ouvreur) {
    g_ouvreur = std::move(ouvreur);
}

int largeurPourLeTitre(const QString& titre) {
    constexpr int k_boutonsDuTitre = 160;
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(titre) +
           k_boutonsDuTitre;
}

QSize tailleDansLEcran(const QWidget* fenetre, const QSize& voulue) {
    const QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return voulue;
    constexpr QSize k_cadreEtTitre(20, 40);
    return voulue.boundedTo(ecran->availableGeometry().size() - k_cadreEtTitre);
}

void centrerFenetre(QWidget* fenetre) {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!fenetre || !ecran)
        return;
    const QSize taille = ecran->geometry().size();
    fenetre->move((taille.width() - fenetre->width()) / 2, (taille.height() - fenetre->height()) / 2);
}

QIcon imageDuTheme(const char* nomTheme, QStyle::StandardPixmap secours) {
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("Adwaita"));
        // A platform without a desktop theme (the offscreen one) looks only in Qt's resources: look
        // in the system's icon folders too, as on the desktop.
        QStringList chemins = QIcon::themeSearchPaths();
        for (const QString& dossier :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                       QStandardPaths::LocateDirectory))
            if (!chemins.contains(dossier))
                chemins.append(dossier);
        QIcon::setThemeSearchPaths(chemins);
    }
    // The style's picture is made only when the theme lacks the icon: each one reads every size of
    // its picture at once, which made most of the start-up when made for every button.
    const QIcon icone = QIcon::fromTheme(QString::fromLatin1(nomTheme));
    if (icone.isNull() || icone.availableSizes().isEmpty())
        return QApplication::style()->standardIcon(secours);
    return icone;
}

QToolButton* boutonOutil(const QString& nom, const QString& bulle, const QString& theme,
                         QStyle::StandardPixmap secours, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    b->setIcon(imageDuTheme(qPrintable(theme), secours));
    b->setIconSize(QSize(24, 24));
    return b;
}

QToolButton* boutonTexte(const QString& nom, const QString& texte, const QString& bulle, const QIcon& image,
                         QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setText(texte);
    b->setToolTip(bulle);
    b->setIcon(image);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}

QToolButton* boutonBarre(QToolBar* barre, const QString& nom, const QString& bulle,
                         QStyle::StandardPixmap image) {
    auto* b = new QToolButton(barre);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    b->setIcon(barre->style()->standardIcon(image));
    b->setFixedSize(42, 41);
    barre->addWidget(b);
    return b;
}

namespace {

// Takes Enter from the view before the view (which would pass it on to the dialog's default button).
class EntreeChoisit : public QObject {
public:
    EntreeChoisit(QWidget* vue, std::function<void()> choisir)
        : QObject(vue), m_choisir(std::move(choisir)) {}

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int touche = static_cast<QKeyEvent*>(event)->key();
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
                m_choisir();
                return true;
            }
        }
        return QObject::eventFilter(objet, event);
    }

private:
    std::function<void()> m_choisir;
};

} // namespace

void choisirParEntree(QWidget* vue, const std::function<void()>& choisir) {
    vue->installEventFilter(new EntreeChoisit(vue, choisir));
}

QLineEdit* champTexte(const QString& nom, QWidget* parent, int longueur) {
    auto* c = new QLineEdit(parent);
    c->setObjectName(nom);
    if (longueur > 0)
        c->setMaxLength(longueur);
    return c;
}

QToolButton* boutonBases(QWidget* parent) {
    return boutonOutil(QStringLiteral("BTNbases"), QStringLiteral("Charger une base ZOLK"),
                       QStringLiteral("network-server"), QStyle::SP_DriveNetIcon, parent);
}

QToolButton* boutonChargerIni(const QString& nomMenu, QMenu*& menu, QWidget* parent) {
    QToolButton* b = boutonOutil(QStringLiteral("BTNchargerIni"),
                                 QStringLiteral("Charger un fichier ini pour modification"),
                                 QStringLiteral("document-open"), QStyle::SP_DialogOpenButton, parent);
    menu = new QMenu(b);
    menu->setObjectName(nomMenu);
    attacherMenuDeroulant(b, menu);
    return b;
}

void attacherMenuDeroulant(QToolButton* bouton, QMenu* menu) {
    bouton->setMenu(menu);
    bouton->setPopupMode(QToolButton::InstantPopup);
    QObject::connect(menu, &QMenu::aboutToHide, bouton, [bouton] {
        bouton->setDown(false);
        if (!bouton->rect().contains(bouton->mapFromGlobal(QCursor::pos())))
            bouton->setAttribute(Qt::WA_UnderMouse, false);
        bouton->update();
    });
}

QToolButton* boutonFermer(QWidget* parent, const QString& bulle) {
    return boutonOutil(QStringLiteral("BTNfermer"), bulle, QStringLiteral("window-close"),
                       QStyle::SP_DialogCloseButton, parent);
}

void auDessusDesFenetresFixes(QWidget* fenetre) {
    const auto visible = [fenetre](const QWidget* autre) {
        return autre && autre != fenetre && autre->isVisible();
    };
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    const auto fixe = std::find_if(fenetres.cbegin(), fenetres.cend(), [&visible](const QWidget* autre) {
        return visible(autre) && autre->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    const bool auDessus = fixe != fenetres.cend();
    // A window shown again later keeps its flags: once the scoreboard is closed it must not stay
    // above the program's other windows. Changing the flags hides a shown window, so only a change.
    if (fenetre->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != auDessus)
        fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, auDessus);
    if (auDessus) {
        // Right after a prompt closes, the window manager has not yet said which window has the
        // keys now: on a single screen it gives them to the window kept on top.
        QWidget* active = QApplication::activeWindow();
        fenetre->winId();
        fenetre->windowHandle()->setTransientParent((visible(active) ? active : *fixe)->windowHandle());
    } else if (QWindow* propre = fenetre->windowHandle()) {
        const QWidget* parent = fenetre->parentWidget();
        propre->setTransientParent(parent ? parent->window()->windowHandle() : nullptr);
    }
}
