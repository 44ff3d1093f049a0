#pragma once

#include <QString>

class CanevasPDF;
struct typeJoueurEquipe;

// What the PDF pages of the sheets share: the signature pictures and their one scale, the logos,
// the federation's address lines.

// How a signature is stored and read: the sheet's own signatures are bitmaps (read as one bit per
// pixel on the front pages), those of the cards page and of the reserves JPEG pictures.
enum class ImageSignature { BitmapUnBit, Bitmap, Jpeg };

// The signature, when the sheet has it, stretched from (x, y) to a size that keeps its shape and
// fits 25 mm across and limiteHauteur pixels of the page down. A picture without pixels, or a
// signature the sheet does not have, draws nothing.
void dessinerSignaturePDF(CanevasPDF& canevas, int idSignature, ImageSignature genre, long double x,
                          long double y, int limiteHauteur);
// The same with the usual limit of 14 mm down.
void dessinerSignaturePDF(CanevasPDF& canevas, int idSignature, ImageSignature genre, long double x,
                          long double y);

// The federation's logo and the magazine's, each stretched into its box.
void dessinerLogosPDF(CanevasPDF& canevas, long double gaucheZOLK, long double hautZOLK,
                      long double droiteZOLK, long double basZOLK, long double gaucheTolvane,
                      long double hautTolvane, long double droiteTolvane, long double basTolvane);

// The marks of a player's row on the standard and professional front pages: "M " for a player
// transferred less than 365 days before the match, then "C.E. " for a nationality beginning with
// "C" or "E" for any other foreign one.
QString marqueJoueurPDF(const typeJoueurEquipe& joueur, int cote);

// The federation's postal address, on one line, its parts separated by " - ".
QString adressePostaleFederation();
