#pragma once

#include "config/Configuration.h"

#include <QWidget>

class QFont;
class QFrame;
class QPixmap;
class QLabel;
class QTableWidget;

// " Récapitulation": the scoreboard of the workbook's sheets on a second screen, beside the main
// window and above every other window. In one grid over the whole width or two side by side, each
// listed sheet shows its two teams and, game by game, the players, the sets and the game points, the
// winners and the upsets highlighted, under an optional sponsor banner. It reads the sheets into
// records of its own: refreshing it never changes the current sheet.
// The sponsor banner's picture, read like every other file from outside: a file that is no
// picture, too large or no regular file (a pipe would never end) gives no picture.
QPixmap lireBandeau(const QString& chemin);
// A cell's text on one line of largeur pixels, as the sheets' texts are fitted (AjustementTexte.h):
// the font drawn smaller, down to 5 points, then the text cut with "...". Answers the text to
// draw; the font takes the size to draw it at.
QString ajusterTexteCellule(const QString& texte, QFont& police, qreal largeur);

class TFrecapitulation : public QWidget {
    Q_OBJECT

public:
    explicit TFrecapitulation(QWidget* parent = nullptr);

    // The current settings: row heights, font sizes, number of grids (1 one grid, any other value
    // two), winner in bold (0 yes, 1 no) and banner height; the banner's file is fichierBandeau.
    typeEcranSecondaire reglages;
    // While the settings window builds its list, nothing is redrawn.
    bool enConstruction = false;

    QFrame* PNsponsors;
    QLabel* IMGsponsors;
    QFrame* PNG;
    QTableWidget* grilleG;
    QFrame* PND;
    QTableWidget* grilleD;

    // Each showing starts from the default heights, sizes, winner style and banner height.
    void FormShow();
    // Redraws the banner and the grids from the workbook.
    void actualiserRecapitulation();
    // The banner's height and centring, when there is a banner.
    void ajusterBandeau();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void afficherBandeau();
    void disposer();
    void viderGrille(QTableWidget* grille);
    void remplirGrille(QTableWidget* grille, int cote);
    bool uneSeuleGrille() const { return reglages.nbColonnes == 1; }
};
