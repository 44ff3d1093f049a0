#pragma once

#include <QString>

class FenetresEditeur;
class QAbstractButton;
class QWidget;
class ServicesPrincipale;
class TApCanvas;
class TApPreview;
class TSheetTabSet;
struct typeFeuille;

// The sheet of the active tab shown on the main window's preview exactly as it will be printed,
// and the main window's caption that names it.
class AffichageFeuille {
public:
    // The caption of the active tab, empty without one: the name of the sheet's print jobs.
    QString libelleOngletActif() const;
    // Around a display: the window's caption, its command states (majEtatCommandes), the picture
    // of its decided-score button (and the number of that picture in its property "imageIndex")
    // and the scoreboard the owner may have made.
    AffichageFeuille(TApPreview& APV, TSheetTabSet& classeur, QWidget& fenetre,
                     QAbstractButton& BTNscoreAcquis, ServicesPrincipale& services,
                     FenetresEditeur& fenetres);

    // Loads the sheet of the active tab, refreshes the command states and the caption, and draws
    // its front page in the layout of its format.
    void afficherFeuilleActive();
    // Front page of a standard-format sheet; back page of the current sheet.
    void dessinerRecto();
    void dessinerVerso();
    // The front page of the current sheet in the layout of its format, nothing reloaded.
    void dessinerRectoSelonFormat();
    // Whether the preview shows the current sheet's front page, drawn here.
    bool rectoAffiche() const { return m_rectoAffiche; }
    // The preview emptied: no page shown.
    void viderApercu();
    // After every workbook save: the scoreboard, when it shows, follows the workbook; the sheet
    // shown and its records are left untouched.
    void rafraichirEcranSecondaire();
    // The caption named after the workbook at its path and the sheet shown, after the workbook
    // alone while it has no sheet, and without a name while none is open.
    void afficherTitre();

    TApPreview& preview() { return m_APV; }

private:
    // Each drawing starts from an emptied preview, except while a two-sided print builds its two
    // pages: then it draws on the page the print prepared.
    void dessinerPage(void (*page)(TApCanvas&), bool recto);
    void majImageScoreAcquis();

    TApPreview& m_APV;
    TSheetTabSet& m_classeur;
    QWidget& m_fenetre;
    QAbstractButton& m_BTNscoreAcquis;
    ServicesPrincipale& m_services;
    FenetresEditeur& m_fenetres;
    bool m_rectoAffiche = false;
};

// The main window's caption for the workbook at that path, and for a sheet of it.
QString titreClasseur(const QString& cheminClasseur);
QString titreFeuille(const QString& cheminClasseur, const typeFeuille& feuille);
// Its caption while no workbook is open (at start-up, after a workbook is closed).
QString titreSansClasseur();
// The main window's zoom until the user chooses one, set again at each size of its preview: the
// whole page in view, the zoom buttons kept between the height's fit and 200 above the width's.
void fixerLimitesZoom(TApPreview& APV);
