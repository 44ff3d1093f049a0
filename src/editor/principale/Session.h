#pragma once

// The run's own start and end, apart from any window: the values kept for one run, the workbook
// and configuration tables, the folders beside the program, the configuration file, the sheet font
// and the lists the menus are built from. The main window calls them as it is first shown and as
// it closes; the tests call them without a window.

// Values kept for the whole run (others are with their subsystems: the open workbook in
// data/Classeur.h, the print modes and the sheet font in sheets/ModesImpression.h, the print scale
// in preview/ApPrinter.h, the configuration's paths in config/Configuration.h).
extern int nombreExemplairesRecto; // copies last asked for the front print
extern int etatBarreTaches;        // 1 the task bar shown, 0 hidden
extern int equipeEnSaisie;         // side whose line-up window is open: 0 A, 1 X, -1 none
extern bool saisieEnContinu;       // continuous score entry

// The start, in its order: the run's values cleared, the tables made, the club bases listed, the
// older configuration files found, the folders beside the program made, a settings file that
// cannot be read said, the configuration file loaded (or converted from the older files and
// written), the sheet font chosen and the format list filled. A folder that cannot be made is said and ends
// the start there: false.
bool demarrerSession();
// The end: the open workbook written when its tables are those in memory, the configuration
// tables emptied, the block buffers freed and the lists emptied.
void terminerSession();
