#pragma once

#include "data/ReglesScores.h"
#include "preview/ApCanvas.h"

#include <QString>

// What every sheet layout shares: a one-line text confined to its box, the outline of a
// rectangle, and the conventions of the printed sheets (A4 landscape in millimetres from the
// paper's corner, the sheet font, black rules, the header with its logos, the padlock of a
// blocked sheet, the signature pictures); then the blocks that the standard and professional
// pages have in common, placed by each page's own values.

struct GeometrieRecto;
struct typeCarton;
struct typeFormatFeuille;

// Copy modes of pictures: the picture as it is; the picture AND what is under it, so that a
// signature's white background leaves the sheet visible.
constexpr quint32 copieSource = 0xCC0020;
constexpr quint32 etSourceDestination = 0x8800C6;

// A text on one line cut at the edges of its box: the box is widened by 30 on the side away from
// the alignment (the canvas would otherwise break a slightly too long text into two lines) and
// the clip keeps the text inside the original box. Leaves the pen's style as it found it.
// Here and in ecrireTexte, a text meant for one line that is too long for its box is drawn in its
// box in a smaller size, down to 5 points, and beyond that cut with "..." (AjustementTexte.h); the
// font's size is left as it was found. A text is meant for one line here always; in ecrireTexte
// when the canvas breaks no words or its box holds one line whole, unless it has line breaks of its
// own. A text of ecrireTexte that breaks into lines keeps those its box holds whole; a line of it
// still wider than the box is fitted on its own as a text meant for one line.
void ecrireDansCadre(TApCanvas& canvas, const QString& texte, int alignement, long double gauche,
                     long double haut, long double droite, long double bas,
                     TApVertAlignment alignementVertical, TApMeasurement mesure);
// The four sides of the rectangle with the current pen; the pen ends at (gauche, haut).
void tracerCadre(TApCanvas& canvas, long double gauche, long double haut, long double droite,
                 long double bas);
// The same with a solid pen of the given width, which the canvas keeps.
void tracerCadrePlein(TApCanvas& canvas, long double gauche, long double haut, long double droite,
                      long double bas, int largeur);

// Start of every page: the sheet font in black, a solid black pen of width 1, no brush, pictures
// copied as they are, texts broken into words. Nothing is taken from an earlier page.
void commencerPage(TApCanvas& canvas);
void choisirPolice(TApCanvas& canvas, int taille, bool gras, bool barre = false);
// A text box drawn without outline; uneLigne keeps a text without line breaks of its own on one line
// whatever its box's height.
void ecrireTexte(TApCanvas& canvas, const QString& texte, TAlignment alignement, long double gauche,
                 long double haut, long double droite, long double bas,
                 TApVertAlignment alignementVertical = apMiddle, bool uneLigne = false);
// A line of the given width with a solid pen of the current colour.
void tracerTrait(TApCanvas& canvas, long double x1, long double y1, long double x2, long double y2,
                 int largeur);

// The maker's line at the foot of a page, centred at height y.
void ecrireLigneEditeur(TApCanvas& canvas, long double y);

// The padlock over the referee's signature zone of a blocked front page.
void dessinerCadenas(TApCanvas& canvas, const typeFormatFeuille& format);
// Title lines and the two logos at the top of a standard or professional front page.
void dessinerEnteteRecto(TApCanvas& canvas);

// A stored signature fitted into a box of largeur × hauteur millimetres (screen pixels decide the
// size) and drawn so that its white background leaves what is under it visible. The sheet's own
// signatures are bitmaps; those under the cards and the reserves are JPEG pictures.
enum class FormatSignature { Bitmap, Jpeg };
void dessinerSignature(TApCanvas& canvas, int idSignature, FormatSignature format, long double x,
                       long double y, long double largeur, long double hauteur);

// The sheet's own signatures: captain A's at xA and captain X's at xX in boxes of 25 × 14 mm, the
// referee's at xJuge in 25 × 12 mm, all from height y.
void dessinerSignaturesCapitainesJuge(TApCanvas& canvas, long double xA, long double xX, long double xJuge,
                                      long double y);

// What the standard and the professional front pages share, placed by the page's layout values.
// The start of the page, once the sheet's game letters are known: the padlock of a blocked sheet,
// the heading, the sheet's signatures and the referee's box.
void commencerRecto(TApCanvas& canvas, const GeometrieRecto& geo);
// The team table of a side, with the "Cartons" column or without it: frame, column titles, club
// and players. A joint team's two club numbers are written at tailleEntente points to fit.
void dessinerEquipe(TApCanvas& canvas, const GeometrieRecto& geo, int cote, bool avecCartons,
                    int tailleEntente);
// Under the game grid: the incident check boxes, the result box (with three columns a side or
// one), the captains, the clubs with their results, and the day (with the phase where the page has
// the "Cartons" column).
void dessinerBasRecto(TApCanvas& canvas, const GeometrieRecto& geo, bool troisColonnesResultat);
// "La feuille de rencontre est expédiée par le club qui reçoit." in the space under the grid.
void ecrireLigneExpedition(TApCanvas& canvas, const GeometrieRecto& geo);

// The cards of a back page, one row each under the titles of the cards box whose top is haut; the
// second column is what secondeColonne gives of the card. Without any card the box is crossed out
// and false returned.
bool dessinerCartonsVerso(TApCanvas& canvas, long double haut, QString (*secondeColonne)(const typeCarton&));
// The sheet's title and the federation's name along the top of a back page, from height haut.
void dessinerTitreVerso(TApCanvas& canvas, long double haut);
// The captain of side A, the referee and the captain of side X of a back page, each in a column
// (between colonnes[i] and colonnes[i + 1]): a title, and under it the name to sign by. The titles'
// boxes run from hautTitre to basTitre, the names' from hautNom to basNom, retraitNom in from the
// column's left.
struct ZoneSignataires {
    long double colonnes[4];
    long double hautTitre, basTitre, retraitNom, hautNom, basNom;
};
void ecrireSignataires(TApCanvas& canvas, const ZoneSignataires& zone);

// "NAME First name" of a captain or the referee.
QString nomSignataire(const QString& nom, const QString& prenom);
// A whole number on at least two digits, the sign in front (deuxChiffres): the score entry's own.

// The text of the federation's name and web site, and the maker's line at the foot of the sheets.
extern const QString nomFederation;
extern const QString adresseSiteFederation;
extern const QString ligneAdresseEditeur;
