#pragma once

class QWidget;

// Every text field of a window (line edits, the edit part of combo boxes, memos) shows what the
// workbook will hold, whether the text is typed, pasted or filled by the program: folded at once as
// Windows1252::texteSaisi does (accents composed, Unicode spaces and dashes made the code page's
// own, invisible characters dropped, letters brought to their base letters); the characters still
// outside the code page are left out, the rest of the text kept, with a warning that names them. A
// line edit turns line breaks and tabs into spaces, and shows a text the program puts in it from
// its start; a memo keeps its lines and its undo history. The fields the window makes
// later are watched from its next showing, the editors its grids open over a cell as they show; a
// window passed again keeps one watch per field.
void filtrerSaisiesWindows1252(QWidget& fenetre);
