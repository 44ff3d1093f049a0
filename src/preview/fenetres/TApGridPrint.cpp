#include "preview/fenetres/TApGridPrint.h"

#include "platform/Dialogues.h"
#include "preview/ApCanvas.h"
#include "preview/ApFuncs.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/fenetres/TApPreview.h"

#include <QPalette>
#include <QScopeGuard>
#include <QTableWidget>

#include <algorithm>

namespace {

// A brush given a colour paints with it, as the class library's brush turns solid when coloured.
void colorerBrosse(TBrush& brosse, TColor couleur) {
    brosse.Color = couleur;
    if (brosse.Style == bsClear)
        brosse.Style = bsSolid;
}

} // namespace

// ---- decimal list

void TApDecimalList::AddValue(long double value) {
    m_items << QString::number(double(value), 'g', 15);
}

long double TApDecimalList::GetValue(int index) const {
    return m_items.value(index).toDouble();
}

long double TApDecimalList::Total() const {
    long double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += GetValue(i);
    return total;
}

// ---- the layout

void ShowGridPrintError(const QString& className, const QString& message) {
    informer(className + QStringLiteral(" Error!\r\r") + message);
}

TApAbstractGridPrint::TApAbstractGridPrint() = default;

QString TApAbstractGridPrint::About() const {
    return GetAboutText(ClassName());
}

void TApAbstractGridPrint::setPreview(TApPreview* preview) {
    m_preview = preview;
    if (preview)
        m_bottomValue.setAsInches(preview->Footer().Height(apInches) + preview->Margins().Bottom.AsInches());
}

TApCanvas& TApAbstractGridPrint::Canvas() {
    return m_preview->Canvas();
}

long double TApAbstractGridPrint::GetColumnWidth(int col, TApMeasurement measurement) const {
    return ConvertValue(m_columnWidths.GetValue(col), apInches, measurement);
}

TApValue& TApAbstractGridPrint::GetGridWidth() {
    long double largeur = 0;
    for (int c = 0; c < GetColCount(); ++c)
        largeur += GetGridColWidth(c);
    m_gridWidth.setAsInches(largeur);
    return m_gridWidth;
}

long double TApAbstractGridPrint::GetAvailableBottom() const {
    if (!m_preview)
        return 0;
    return m_preview->PageSize(apInches).Height -
           (m_preview->Footer().Height(apInches) + m_bottomValue.AsInches());
}

void TApAbstractGridPrint::PrintGrid(long double x, long double y, long double width,
                                     TApMeasurement measurement) {
    if (!m_preview) {
        ShowGridPrintError(ClassName(),
                           QStringLiteral("The \"Preview\" property must be set to a TApPreview component"));
        return;
    }
    if (!HasGrid()) {
        ShowGridPrintError(ClassName(),
                           QStringLiteral("The \"Grid\" property must be set to a valid grid component\""));
        return;
    }
    m_rowCount = -1;
    // A table of no width keeps its size rather than dividing by zero.
    const long double largeurGrille = GetGridWidth().GetAs(measurement);
    m_widthScale = width != 0 && largeurGrille != 0 ? width / largeurGrille : 1;
    m_preview->BeginUpdate();
    // An exception out of an event handler still closes the bracket: the preview repaints again.
    const auto fin = qScopeGuard([this] { m_preview->EndUpdate(); });
    CalcColumnWidths();
    m_totalWidth = m_columnWidths.Total();
    m_gridOrigin = {ConvertValue(x, measurement, apInches), ConvertValue(y, measurement, apInches)};
    m_currentY = m_gridOrigin.Y;
    m_topValue.setAsInches(m_gridOrigin.Y);
    Canvas().Font = Font;
    for (int r = 0; r < GetRowCount(); ++r) {
        m_rowHeight = CalcRowHeight(r);
        if (BeforeDrawRow)
            BeforeDrawRow(this, r);
        if (m_currentY + m_rowHeight > GetAvailableBottom())
            NewGridPage();
        m_lastRowRect = {m_gridOrigin.X, m_currentY, m_gridOrigin.X + m_totalWidth, m_currentY + m_rowHeight};
        DrawRow(m_lastRowRect, r);
        m_currentY += m_rowHeight;
        if (AfterDrawRow)
            AfterDrawRow(this, r);
        if (OnDrawProgress)
            OnDrawProgress(this, (r + 1) / static_cast<long double>(GetRowCount()) * 100);
        RowPrinted(r);
    }
    if (OnFinishGrid) {
        TApValue position(m_currentY, apInches);
        OnFinishGrid(this, position);
    }
    DrawGridBorder(m_lastRowRect);
}

void TApAbstractGridPrint::CalcColumnWidths() {
    m_columnWidths.Clear();
    for (int c = 0; c < GetColCount(); ++c) {
        TApValue largeur(GetGridColWidth(c) * m_widthScale, apInches);
        if (OnGetColWidth)
            OnGetColWidth(this, c, largeur);
        m_columnWidths.AddValue(largeur.AsInches());
    }
}

long double TApAbstractGridPrint::CalcRowHeight(int row) {
    long double hauteur = GetGridRowHeight(row);
    if (OnGetRowHeight) {
        TApValue valeur(hauteur, apInches);
        OnGetRowHeight(this, row, valeur);
        hauteur = valeur.AsInches();
    }
    for (int c = 0; c < GetColCount(); ++c) {
        const QString texte = GetCellText(c, row);
        Canvas().WordBreak = WordWrap;
        if (!texte.isEmpty())
            hauteur = std::max(hauteur, Canvas().TextBoxHeight(texte, GetColumnWidth(c, apInches), apInches));
    }
    return hauteur;
}

void TApAbstractGridPrint::RowPrinted(int) {}

void TApAbstractGridPrint::NewGridPage() {
    DrawGridBorder(m_lastRowRect);
    if (m_preview->PageNumber() == m_preview->PageCount())
        m_preview->NewPage();
    else
        m_preview->NextPage(); // a following page that exists is drawn over
    if (OnGridNewPage)
        OnGridNewPage(this, m_topValue, m_bottomValue);
    m_currentY = m_topValue.AsInches();
    m_gridOrigin.Y = m_currentY;
    // The first row heads every page; it is no printed row of its own.
    const long double h0 = CalcRowHeight(0);
    DrawRow({m_gridOrigin.X, m_currentY, m_gridOrigin.X + m_totalWidth, m_currentY + h0}, 0);
    m_currentY += h0;
}

void TApAbstractGridPrint::DrawRow(const TApRealRect& rowRect, int row) {
    TApValueRect cellule;
    TApCanvas& canvas = Canvas();
    long double x = rowRect.Left;
    for (int c = 0; c < GetColCount(); ++c) {
        const long double w = m_columnWidths.GetValue(c);
        cellule.setAsRealRect({x, rowRect.Top, x + w, rowRect.Bottom});
        if (IsFixedCell(c, row)) {
            canvas.Font = FixedCellFont;
            colorerBrosse(canvas.Brush, GetFixedColor());
        } else {
            colorerBrosse(canvas.Brush, clWhite);
            canvas.Font = Font;
        }
        if (HasCustomCellDraw())
            DrawCustomCell(c, row, cellule);
        else
            DrawCell(cellule, c, row);
        x += w;
    }
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = CellPenColor;
    if ((GridOptions & apHorzLine) && row > 0)
        canvas.Line(rowRect.Left, rowRect.Top, rowRect.Right, rowRect.Top, apInches);
    x = rowRect.Left;
    for (int c = 0; c < GetColCount(); ++c) {
        if ((GridOptions & apVertLine) && c > 0)
            canvas.Line(x, rowRect.Top, x, rowRect.Bottom, apInches);
        x += m_columnWidths.GetValue(c);
    }
}

void TApAbstractGridPrint::DrawCell(TApValueRect& cell, int col, int row) {
    DrawCellBackground(cell);
    DrawCellText(cell, col, row);
}

void TApAbstractGridPrint::DrawCellBackground(TApValueRect& cell) {
    TApCanvas& canvas = Canvas();
    if (Monochrome || canvas.Brush.Color == clWhite)
        return;
    canvas.Pen.Style = psClear;
    const TApRealRect r = cell.AsRealRect();
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom, apInches);
}

void TApAbstractGridPrint::DrawCellText(TApValueRect& cell, int col, int row) {
    const QString texte = GetCellText(col, row);
    if (texte.isEmpty())
        return;
    TAlignment alignement = DefaultCellAlignment;
    TApVertAlignment vertical = DefaultCellVertAlignment;
    if (OnGetCellAlignment)
        OnGetCellAlignment(this, col, row, alignement, vertical);
    TApCanvas& canvas = Canvas();
    canvas.Pen.Style = psClear;
    canvas.Brush.Style = bsClear;
    canvas.WordBreak = false;
    const TApRealRect r = cell.AsRealRect();
    canvas.TextBox(r.Left, r.Top, r.Right, r.Bottom, texte, alignement, 0.025L, vertical, apInches);
    if (auto* boite = dynamic_cast<TApTextBoxObject*>(canvas.LastObject())) {
        boite->setWordBreak(WordWrap);
        boite->setClipText(true);
    }
}

void TApAbstractGridPrint::DrawGridBorder(const TApRealRect& rowRect) {
    if (!(GridOptions & apGridBorder))
        return;
    TApCanvas& canvas = Canvas();
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(m_gridOrigin.X, m_gridOrigin.Y, rowRect.Right, rowRect.Bottom, apInches);
}

// ---- a Qt table as the grid

QString TApGridPrint::GetCellText(int col, int row) {
    const QTableWidgetItem* item = m_grid->item(row, col);
    return item ? item->text() : QString();
}

int TApGridPrint::GetColCount() {
    return m_grid ? m_grid->columnCount() : 0;
}

long double TApGridPrint::GetGridColWidth(int col) {
    return m_grid->columnWidth(col) / static_cast<long double>(m_grid->logicalDpiX());
}

long double TApGridPrint::GetGridRowHeight(int row) {
    return m_grid->rowHeight(row) / static_cast<long double>(m_grid->logicalDpiY());
}

TColor TApGridPrint::GetFixedColor() {
    const QVariant couleur = m_grid->property("FixedColor");
    return couleurWindows(couleur.isValid() ? couleur.value<QColor>()
                                            : m_grid->palette().color(QPalette::Button));
}

int TApGridPrint::GetRowCount() {
    if (m_rowCount < 0)
        m_rowCount = m_grid ? m_grid->rowCount() : 0;
    return m_rowCount;
}

bool TApGridPrint::IsFixedCell(int col, int row) {
    const QVariant lignes = m_grid->property("FixedRows"), colonnes = m_grid->property("FixedCols");
    return col < (colonnes.isValid() ? colonnes.toInt() : 1) || row < (lignes.isValid() ? lignes.toInt() : 1);
}

void TApGridPrint::DrawCustomCell(int col, int row, TApValueRect& cell) {
    OnDrawCell(this, col, row, cell, Canvas());
}
