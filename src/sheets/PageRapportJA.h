#pragma once

class TApCanvas;
struct typeRapportJA;

// The referee's venue report as a page of A4 landscape on the canvas's current page: the venue
// part from the report as the window holds it, the match, teams, result, cards, reserves, remarks,
// referee and signature from the current sheet's records. Every rectangle is a grey box with a
// black outline; texts have neither.
void dessinerRapportJA(TApCanvas& canvas, const typeRapportJA& rapport);
