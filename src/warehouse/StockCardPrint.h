#pragma once
#include <memory>
#include <string>

class QVObjMOVIMAG;
class QVObjCLIFO;
class QVObjTAGLIE;
class QVReportDataset;

// The article stock cards over movement rows selected in article order: per article (kinds 3 to
// 6), or per article, warehouse and location (kinds 23 to 26), a heading with the opening stock,
// one line per movement of the card period and the closing totals; kinds 4, 6, 24 and 26 carry a
// running stock, 5, 6, 25 and 26 count packages. The 100 variants (one warehouse chosen) run the
// stock over every row that moves quantity. Kinds 30 and 31 print one total line per article.
class StockCardPrint {
public:
    explicit StockCardPrint(QVObjMOVIMAG& row);
    ~StockCardPrint();

    // One line of the kind into buffer; true at the end of the print.
    bool Line(char* buffer, int kind);
    // Back to the beginning of a print.
    void Reset();
    static bool IsCardKind(int kind);

private:
    struct Kind {
        bool locations = false;
        bool running = false;
        bool packages = false;
        bool everyQuantityRow = false;
    };
    static Kind KindOf(int kind);

    bool Card(std::string& line, const Kind& kind);
    bool Movement(std::string& line, const Kind& kind);
    bool Totals(std::string& line, bool packages);
    QVReportDataset* TotalsRow();
    QVReportDataset* CardDataset(const Kind& kind);
    void NewCardRow(QVReportDataset& dataset);
    void MovementValues(const Kind& kind, double quantity, const char* sign, const std::string& name);
    void Heading(std::string& line, const Kind& kind);
    void MovementText(std::string& line, const Kind& kind, double quantity, double price, const char* sign);
    void SizeLine(std::string& line);
    void PeriodTotal(std::string& line);
    void StockTotal(std::string& line);
    void EndCard();

    // Passes over the rows that move no bucket; false at the end of the rows.
    bool SkipUnmoved();
    // The article filters at the beginning of a card; false at the end of the rows.
    bool FilterArticles();
    bool ArticleWanted();
    void ComputeOpening(const Kind& kind);
    // The previous year's stock of the article in the card warehouse, with its committed quantity.
    double PreviousYearStock(const char* article, double* committed);
    std::string StockKey(const char* article) const;
    std::string CardKey(const Kind& kind) const;
    bool InPeriod() const;
    bool NoEndDate() const;
    double Signed(double quantity) const;
    std::string Name();
    std::string Quantity(double value, int width) const;

    QVObjMOVIMAG& row_;
    std::unique_ptr<QVObjTAGLIE> grids_;
    std::unique_ptr<QVObjCLIFO> names_;
    int line_ = 0;
    bool started_ = false;
    bool openingToCompute_ = true;
    bool previousYear_ = false;
    bool ended_ = false;
    bool defined_ = false;
    bool rowOpen_ = false;
    std::string key_;
    double opening_ = 0, openingConsistency_ = 0, closing_ = 0, running_ = 0, period_ = 0;
    double sizes_[20] = {};
};
