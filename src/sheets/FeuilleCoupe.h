#pragma once

class TApCanvas;

// The front page of the cup relay sheet (format 7000) of the current sheet, drawn on the canvas's
// current page; its back page is the standard one. Only page objects are written.
void feuilleCDFRecto(TApCanvas& canvas);
