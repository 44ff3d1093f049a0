#pragma once

class CanevasPDF;
struct typeRapportJA;

// The referee's venue report page in PDF: the venue part from the report as the window holds it
// (saved or not), the match, teams, result, cards, reserves, remarks, referee and signature from the
// current sheet's records. Its layout is its own, close to the page on screen.
void rapportJAPDF(CanevasPDF& canevasPDF, const typeRapportJA& rapport);
