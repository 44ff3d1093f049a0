#pragma once

#include <QString>

#include <array>

class CanevasPDF;

// What the standard and the professional back pages in PDF share, each block placed from its top:
// the cards table and the reserves and claims box.

// The cards of the sheet, one row each under the titles of the table whose top is haut (in plain
// 48): name, licence, a cross in the column of each colour, the reason. Without any card both
// halves of the table are struck through.
void dessinerCartonsPDF(CanevasPDF& canevas, long double haut);
// The column and row lines of the cards table, one pixel wide.
void dessinerTraitsCartonsPDF(CanevasPDF& canevas, long double haut);
// The titles over the colours, the name and the licence (licence's own title), and the reason's.
void dessinerTitresCartonsPDF(CanevasPDF& canevas, long double haut, const char* titreLicence);

// The reserves and claims in the box's 71 mm from haut, each in its share in the order of the
// records, with the two captains' signatures at its right; without any the box is struck through.
void dessinerReservesPDF(CanevasPDF& canevas, long double haut);
// "RESERVES* OU RECLAMATIONS*" and its notes, in the box's heading from haut.
void dessinerTitresReservesPDF(CanevasPDF& canevas, long double haut);

// The signatures of the cards page (referee, captain A, captain X) under the cards table, from haut.
void dessinerSignaturesCartonsPDF(CanevasPDF& canevas, long double haut);

// The titles of the captain of side A, the referee and the captain of side X, and the names they
// sign by ("NAME First name  / signature").
inline constexpr std::array<const char*, 3> titresSignatairesPDF = {"Capitaine équipe A", "Juge-Arbitre",
                                                                    "Capitaine équipe X"};
std::array<QString, 3> nomsSignatairesPDF();

// "Toutes les informations sont / disponibles sur / " and the federation's web site.
QString texteInformationsPDF();
