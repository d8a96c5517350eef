#pragma once
#include <string>

class QVObjGIACESEStatus;
class QVReportDataset;

// The lines of the stock-status prints over the current row of the stock-status record, one line
// a call (true when the article is finished). Kind 1: stock, availability, orders and committed;
// 3: availability; 8: stock and orders; 4 to 7: articles at or under their safety stock or reorder
// point; 2 and 11: stock on hand (11: negative stock only); 9: quantities and values by bucket;
// 10: stock at average and last purchase cost with totals; 12 and 13: stock and availability with
// orders; 14: the unit value by the valuation method, negative values only. The same calls fill the
// report dataset (graphical reports) and, in spreadsheet export, one spreadsheet row per article.
class StockStatusPrint {
public:
    explicit StockStatusPrint(QVObjGIACESEStatus& status) : s_(status) {}

    bool Line(char* buffer, int kind);

    enum class SizeLine { Stock, Availability };
    // The figures of the current row that the situation kinds print.
    enum Figure { NoFigure, Stock, Availability, CustomerOrders, SupplierOrders, Committed, Unloads };
    struct Layout;

private:
    static const Layout* LayoutOf(int kind);

    // Kinds 1, 3 and 8; kinds 4 to 7.
    bool Situation(std::string& line, const Layout& layout);
    bool UnderStock(std::string& line, const Layout& layout);
    // The phases after the main line: heading, the kind's size lines, the closing empty line.
    bool SizeBlock(std::string& line, const Layout& layout);
    // With sizes and a size grid: the block begins at the heading phase (false); else true.
    bool OpenSizeBlock(int headingPhase);
    void LookupGrid();

    // Kind 13: the headings once, then two lines an article.
    bool TwoLineSituation(std::string& line, const Layout& layout);
    bool TwoLineFirst(std::string& line, const Layout& layout);
    // Kind 10: the line at the average cost, the line at the last purchase price, the totals.
    bool Valued(std::string& line, const Layout& layout);
    bool ValuedAverage(std::string& line, const Layout& layout);
    bool ValuedLastPrice(std::string& line);
    std::string ValuedTotals();
    double ValueDecimalsShown() const;
    double LastPurchasePrice() const;
    // Kind 9.
    bool StockCard(std::string& line, const Layout& layout);
    void StockCardCells();
    // Kind 14.
    bool Valuation(std::string& line, const Layout& layout);
    double UnitValue() const;

    // Skips the rows whose figures of the kind are all zero; false when the selection ended.
    bool SkipEmptyRows(const Layout& layout);
    void DivideInPacks(const Figure* figures, int count);
    bool AllZero(const Layout& layout) const;
    // The per-warehouse reorder data into the level, quantity and days; true when found.
    bool WarehouseReorder(const Layout& layout);
    double& Level(const Layout& layout);
    double Compared(const Layout& layout) const;

    int CodeWidthShown() const;
    std::string Heading(int descriptionWidth) const;
    std::string Amount(double value, int width, int decimals, bool trailingBlank) const;
    // The value printed with "%*.*f" and read back.
    static double Printed(double value, int width, int decimals);
    std::string SizeHeadingLine();
    std::string SizeFiguresLine(SizeLine which);

    QVReportDataset* Dataset() const;
    void Declare(const Layout& layout);
    void DatasetSizeLabels(const SizeLine* lines, int count);
    // The body row of the article with the stock and availability columns of the kind.
    void BodyRow(const Layout& layout);
    void DatasetSizeFigures(SizeLine which);
    // Columns 1 to 3 of the spreadsheet row: code, description, unit.
    void SpreadsheetArticle();
    // The goods group in the column when groups are in use; then the next row.
    void SpreadsheetEnd(int column);

    QVObjGIACESEStatus& s_;
    bool reorderMarker_ = false;
};
