#pragma once

class TApCanvas;

// The professional-league match sheet (format 6500) of the current sheet, front and back, drawn on
// the canvas's current page in the print mode the main window set. Only page objects are written.
void feuilleProRecto(TApCanvas& canvas);
void feuilleProVerso(TApCanvas& canvas);
