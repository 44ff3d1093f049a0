#pragma once

#include <QSize>
#include <QString>
#include <QStyle>

#include <functional>

class QIcon;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

// The desktop around the program's windows.

// Hands a document (the help file, a web page) to the desktop's viewer. Tests replace the opener
// to see what would have been opened.
bool ouvrirDocument(const QString& cheminOuAdresse);
// An empty function puts the desktop's opener back.
void fixerOuvreurDocuments(std::function<bool(const QString&)> ouvreur);
// Places the window at the centre of the primary screen (its top-left corner may go off screen
// when the window is larger).
void centrerFenetre(QWidget* fenetre);
// The size wanted for the window, bounded by the free area of its screen less the window manager's
// frame and title bar: what does not fit is the window's to scroll.
QSize tailleDansLEcran(const QWidget* fenetre, const QSize& voulue);
// The width a window needs for the window manager to show its title whole beside its buttons.
int largeurPourLeTitre(const QString& titre);
// A message or a window waiting on the user is kept on top too while a window of the program is
// (the scoreboard, the banner), and belongs to the window the user is in, as a message box does to
// its parent (to the window kept on top while none is known, right after another prompt closed):
// the window manager keeps a window above the one it belongs to, while one that belonged to
// another window (a window its owner made as the main window's child) opened under the scoreboard
// on a single screen, out of sight yet taking the keys. Without such a window on screen it is an
// ordinary window of its parent again, however it was shown before.
void auDessusDesFenetresFixes(QWidget* fenetre);
// A picture of the icon theme (Adwaita, which the setup installs, when the desktop names none),
// else the style's own picture.
QIcon imageDuTheme(const char* nomTheme, QStyle::StandardPixmap secours);
// A tool button named for the tests, with its tip and its picture from the icon theme, or the
// style's own picture where the theme lacks it.
QToolButton* boutonOutil(const QString& nom, const QString& bulle, const QString& theme,
                         QStyle::StandardPixmap secours, QWidget* parent);
// A tool button named for the tests, its text beside its picture, with its tip.
QToolButton* boutonTexte(const QString& nom, const QString& texte, const QString& bulle, const QIcon& image,
                         QWidget* parent);
// A 42 × 41 tool button put at the end of the tool bar, named for the tests, with its tip and the
// style's picture.
QToolButton* boutonBarre(QToolBar* barre, const QString& nom, const QString& bulle,
                         QStyle::StandardPixmap image);
// Gives the tool button its drop-down menu, shown as soon as the button is pressed. However the
// menu closes, the button is drawn at rest again: the menu had the mouse, so the button never
// heard it leave.
void attacherMenuDeroulant(QToolButton* bouton, QMenu* menu);
// Enter (either key) on the list or grid does what a double click on its current row does, so a
// choice can be made from the keyboard.
void choisirParEntree(QWidget* vue, const std::function<void()>& choisir);
// A line edit named for the tests, its length bounded when longueur is given.
QLineEdit* champTexte(const QString& nom, QWidget* parent, int longueur = 0);
// The tool buttons the configuration windows share, named for the tests: the licence bases
// (BTNbases), the configuration files to load (BTNchargerIni, their list in a drop-down menu made
// here and named nomMenu) and closing the window (BTNfermer).
QToolButton* boutonBases(QWidget* parent);
QToolButton* boutonChargerIni(const QString& nomMenu, QMenu*& menu, QWidget* parent);
QToolButton* boutonFermer(QWidget* parent, const QString& bulle = QStringLiteral("Fermer la fenêtre"));
