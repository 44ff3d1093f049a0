#pragma once

#include "preview/ApClasses.h"
#include "preview/ApTypes.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class QTableWidget;
class TApCanvas;
class TApPreview;

// Lengths kept as text with 15 significant digits, as a string list of the class library keeps them.
class TApDecimalList {
public:
    void AddValue(long double value);
    long double GetValue(int index) const;
    long double Total() const;
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }

private:
    QStringList m_items;
};

enum TApGridOption : quint8 {
    apVertLine = 1,
    apHorzLine = 2,
    apFixedRowPerPage = 4,
    apFixedCells3D = 8,
    apGridBorder = 16
};
using TApGridOptions = quint8;

class TApAbstractGridPrint;
using TApDrawRowEvent = std::function<void(TApAbstractGridPrint* sender, int row)>;
using TApGridProgressEvent = std::function<void(TApAbstractGridPrint* sender, long double percent)>;
using TApFinishGridEvent = std::function<void(TApAbstractGridPrint* sender, TApValue& yPos)>;
using TApGetCellAlignmentEvent = std::function<void(TApAbstractGridPrint* sender, int col, int row,
                                                    TAlignment& alignment, TApVertAlignment& vertAlignment)>;
using TApGetColumnWidthEvent = std::function<void(TApAbstractGridPrint* sender, int col, TApValue& colWidth)>;
using TApGetRowHeightEvent = std::function<void(TApAbstractGridPrint* sender, int row, TApValue& rowHeight)>;
using TApNewPageEvent =
    std::function<void(TApAbstractGridPrint* sender, TApValue& topMargin, TApValue& bottomMargin)>;

// Lays a table of cells out on the pages of a preview through its canvas: columns scaled to a width,
// rows as tall as their tallest text, a page break before a row that would run into the footer band,
// and the first row repeated at the top of every new page. The table itself is read through the
// abstract operations.
class TApAbstractGridPrint {
public:
    TApAbstractGridPrint();
    virtual ~TApAbstractGridPrint() = default;
    TApAbstractGridPrint(const TApAbstractGridPrint&) = delete;
    TApAbstractGridPrint& operator=(const TApAbstractGridPrint&) = delete;

    TColor CellPenColor = clBlack;
    TAlignment DefaultCellAlignment = taLeftJustify;
    TApVertAlignment DefaultCellVertAlignment = apTop;
    TFont Font{QStringLiteral("Arial"), 8};
    TFont FixedCellFont{QStringLiteral("Arial"), 8};
    TApGridOptions GridOptions = apVertLine | apHorzLine | apFixedRowPerPage | apGridBorder;
    bool Monochrome = false;
    bool ScaleText = false;
    bool WordWrap = false;
    TApPreview* Preview() const { return m_preview; }
    void setPreview(TApPreview* preview);
    QString About() const;

    TApDrawRowEvent BeforeDrawRow, AfterDrawRow;
    TApGridProgressEvent OnDrawProgress;
    TApFinishGridEvent OnFinishGrid;
    TApGetCellAlignmentEvent OnGetCellAlignment;
    TApGetColumnWidthEvent OnGetColWidth;
    TApGetRowHeightEvent OnGetRowHeight;
    TApNewPageEvent OnGridNewPage;

    // Prints the table at (X, Y), Width wide (0: at its size on screen), from the preview's current page.
    void PrintGrid(long double x, long double y, long double width, TApMeasurement measurement);
    long double GetColumnWidth(int col, TApMeasurement measurement) const;
    TApValue& GetGridWidth();
    long double GetAvailableBottom() const;
    // The working state a print leaves behind.
    const TApDecimalList& ColumnWidths() const { return m_columnWidths; }
    TApRealRect LastRowRect() const { return m_lastRowRect; }
    TApValue& TopValue() { return m_topValue; }
    TApValue& BottomValue() { return m_bottomValue; }

protected:
    virtual QString GetCellText(int col, int row) = 0;
    virtual int GetColCount() = 0;
    virtual long double GetGridColWidth(int col) = 0;
    virtual long double GetGridRowHeight(int row) = 0;
    virtual TColor GetFixedColor() = 0;
    virtual int GetRowCount() = 0;
    virtual long double CalcRowHeight(int row);
    virtual bool IsFixedCell(int col, int row) = 0;
    virtual void RowPrinted(int row);
    virtual bool HasCustomCellDraw() = 0;
    virtual void CalcColumnWidths();
    virtual void DrawCustomCell(int col, int row, TApValueRect& cell) = 0;
    virtual void DrawGridBorder(const TApRealRect& rowRect);
    virtual void DrawRow(const TApRealRect& rowRect, int row);
    virtual void NewGridPage();
    virtual bool HasGrid() const = 0;
    // Heads the messages of a missing preview or grid.
    virtual QString ClassName() const = 0;

    TApCanvas& Canvas();
    int m_rowCount = -1;

private:
    void DrawCell(TApValueRect& cell, int col, int row);
    void DrawCellBackground(TApValueRect& cell);
    void DrawCellText(TApValueRect& cell, int col, int row);

    QPointer<TApPreview> m_preview;
    TApDecimalList m_columnWidths;
    long double m_widthScale = 1;
    long double m_totalWidth = 0;
    TApRealPoint m_gridOrigin;
    long double m_currentY = 0;
    long double m_rowHeight = 0;
    TApRealRect m_lastRowRect;
    TApValue m_topValue;
    TApValue m_bottomValue;
    TApValue m_gridWidth;
};

void ShowGridPrintError(const QString& className, const QString& message);

// The table printer of a Qt table. A QTableWidget has no fixed cells of its own: the rows and
// columns below the table's "FixedRows" and "FixedCols" properties (1 and 1 when unset, as a string
// grid starts) are fixed and filled with its "FixedColor" property (the button colour when unset).
class TApGridPrint : public TApAbstractGridPrint {
public:
    QTableWidget* Grid() const { return m_grid; }
    void setGrid(QTableWidget* grid) { m_grid = grid; }
    std::function<void(TApGridPrint* sender, int col, int row, TApValueRect& rect, TApCanvas& canvas)>
        OnDrawCell;

protected:
    QString GetCellText(int col, int row) override;
    int GetColCount() override;
    long double GetGridColWidth(int col) override;
    long double GetGridRowHeight(int row) override;
    TColor GetFixedColor() override;
    int GetRowCount() override;
    bool IsFixedCell(int col, int row) override;
    bool HasCustomCellDraw() override { return bool(OnDrawCell); }
    void DrawCustomCell(int col, int row, TApValueRect& cell) override;
    bool HasGrid() const override { return !m_grid.isNull(); }
    QString ClassName() const override { return QStringLiteral("TApGridPrint"); }

private:
    QPointer<QTableWidget> m_grid;
};
