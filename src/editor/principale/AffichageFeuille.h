#pragma once

#include <QIcon>
#include <QStyle>

#include <QString>

#include <functional>

class TApCanvas;
class TApPreview;
class TSheetTabSet;
struct typeFeuille;

// The scoreboard window on the second screen, as the main window reaches it. Its own unit fills
// these in; while they are empty the scoreboard counts as not showing.
struct EcranRecapitulation {
    std::function<bool()> visible;
    // Shown beside the main window (not modal), on top.
    std::function<void()> montrer;
    // Redrawn from every sheet of the workbook (actualiserRecapitulation); loads them in turn.
    std::function<void()> actualiser;
    // Its settings window, modal.
    std::function<void()> reglages;

    bool estVisible() const { return visible && visible(); }
};

// The sheet of the active tab shown on the main window's preview exactly as it will be printed,
// and the main window's caption that names it.
class AffichageFeuille {
public:
    // The caption of the active tab, empty without one: the name of the sheet's print jobs.
    QString libelleOngletActif() const;
    AffichageFeuille(TApPreview& APV, TSheetTabSet& classeur);

    // What the main window does around a display: its caption, its command states
    // (majEtatCommandes) and the picture of the decided-score button.
    std::function<void(const QString&)> fixerTitre;
    std::function<void()> majEtatCommandes;
    std::function<void(int image)> imageScoreAcquis;
    EcranRecapitulation recapitulation;

    // Loads the sheet of the active tab, refreshes the command states and the caption, and draws
    // its front page in the layout of its format.
    void afficherFeuilleActive();
    // Front page of a standard-format sheet; back page of the current sheet.
    void dessinerRecto();
    void dessinerVerso();
    // The front page of the current sheet in the layout of its format, nothing reloaded.
    void dessinerRectoSelonFormat();
    // After every workbook save: the scoreboard, when it shows, follows the workbook, and the
    // sheet shown stays the one that was.
    void rafraichirEcranSecondaire();

    TApPreview& preview() { return m_APV; }

private:
    // Each drawing starts from an emptied preview, except while a two-sided print builds its two
    // pages: then it draws on the page the print prepared.
    void dessinerPage(void (*page)(TApCanvas&));
    void majImageScoreAcquis();

    TApPreview& m_APV;
    TSheetTabSet& m_classeur;
};

// The main window's caption for a sheet of the workbook at that path.
QString titreFeuille(const QString& cheminClasseur, const typeFeuille& feuille);
// Its caption while no workbook is open (at start-up, after a workbook is closed).
QString titreSansClasseur();
// A tool button's picture: the icon theme's (Adwaita, which the setup installs, when the desktop
// names none), else the style's own picture.
QIcon imageOutil(const char* nomTheme, QStyle::StandardPixmap secours);
