#pragma once

class QWidget;

// Every text field of a window (line edits, the edit part of combo boxes, memos) shows what the
// workbook will hold, whether the text is typed, pasted or filled by the program: a letter the
// workbook's code page lacks becomes its base letter at once, and any other such character is
// refused, the field kept as it was, with a warning that names it. The fields the window makes
// later are watched from its next showing, the editors its grids open over a cell as they show; a
// window passed again keeps one watch per field.
void filtrerSaisiesWindows1252(QWidget& fenetre);
