#pragma once
#include "db/QVTableRecord.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class QVObjGIACTAG;
class QVObjTAGLIE;
class StockStatusPrint;

// The stock status of one financial year and one warehouse (or the all-warehouse rows), article
// by article: the yearly stock with the article's master data and its current order figures,
// with the stock on hand and the consistency of each row. The articles that have current order
// figures but no yearly row are merged in article order from a side file of the current stock,
// written by the selection, with stock 0 and consistency supplier orders less customer orders.
// Read only. The layout flag gives the form of the yearly rows alone (their figures, warehouse and
// article), which serves only the list of every warehouse of each article (key 1).
class QVObjGIACESEStatus : public QVTableRecord {
public:
    static constexpr int ObjectId = 10037;

    QVObjGIACESEStatus(QVDbase* connection, const char* year, bool yearlyRowsOnly = false);
    ~QVObjGIACESEStatus() override;

    void SetWarehouse(const char* warehouse);
    void SetArticleType(const char* type);
    void SetValuationMethod(int method) { valuationMethod_ = method; }
    // Two-year mode, while the year is open and the year before it is not yet closed (the caller
    // reads the financial years): one row per article summing the yearly figures of both years.
    void SetPreviousYear(const char* year);
    bool TwoYearMode() const { return previous_[0] != '\0'; }
    int ValuationMethod() const { return valuationMethod_; }

    // The print options: characters of the code printed, codes stored right-aligned (also the
    // form of the code bounds), quantity decimals, three settings of the valuation kinds, sizes
    // shown (0 to 20), articles with nothing to show passed over, the size block printed (and the
    // size stock read with each row).
    void SetPrintOptions(int codeWidth, bool rightAligned, int quantityDecimals, int setting1, int setting2, int setting3,
                         int sizes, bool skipEmpty, bool withSizes);
    void SetInPacks(bool inPacks) { inPacks_ = inPacks; }
    int CodeWidth() const { return codeWidth_; }
    bool RightAligned() const { return rightAligned_; }
    int QuantityDecimals() const { return quantityDecimals_; }
    int Setting(int n) const { return n >= 1 && n <= 3 ? settings_[n - 1] : 0; }
    // The first further setting: the decimals of values in the national currency.
    int ValueDecimals() const { return settings_[0]; }
    int SizeCount() const { return sizeCount_; }
    bool SkipEmpty() const { return skipEmpty_; }
    bool WithSizes() const { return withSizes_; }
    bool InPacks() const { return inPacks_; }
    bool DecimalSizes() const { return decimalSizes_; }
    double Tolerance() const { return tolerance_; }
    const char* Warehouse() const { return warehouse_; }
    // The per-warehouse reorder data (warehouse and article key, SCSICUR, PNTRIORD, QNTRIORD,
    // GGRIORD, STATO) of the under-stock prints; not owned, may be null.
    void SetReorderRecord(QVObject* reorder) { reorder_ = reorder; }
    QVObject* ReorderRecord() const { return reorder_; }
    // The size stock of the current row and the size grid of the prints.
    QVObjGIACTAG& SizeStock() { return *sizeStock_; }
    QVObjTAGLIE& SizeGrid() { return *sizeGrid_; }

    // Key 0: article codes from..to; key 2: goods groups from..to. Writes the side file, then
    // selects the yearly rows; false only when the side file cannot be made. Key 1: every
    // warehouse of each article (no side file); false without rows.
    bool BrowseRange(const char* from, const char* to, int key) override;
    // The stock-status prints, one line a call (kinds 1 to 14).
    bool FormatPrintLine(char* buffer, int kind) override;
    // The next row of the merge of the yearly rows and the side file, in article order.
    bool Fetch() override;
    // True when the current main row comes before the next side line (or there is none).
    bool MainRowFirst();
    // The pending side line into the record, as an article without a yearly row.
    void LoadSideLine();

    bool FindByCode(const char*) override { return true; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    void ClearRecord() override;

    bool OnlyActive = false;
    bool OnlyInactive = false;
    // Set by the callers of the prints; the selection does not read it.
    bool ThirdStatus = true;
    // Print state: the line of the current article that comes next, the spreadsheet export and
    // its next row, and the running totals of the valuation kinds.
    int PrintPhase = 0;
    bool SpreadsheetExport = false;
    int SpreadsheetRow = 2;
    double RunningTotal[2] = {0, 0};
    // Values and prices are read from the euro columns.
    bool EuroValues = false;
    // Figures of the current row.
    double StockOnHand = 0;
    double Consistency = 0;
    double CommittedUsed = 0;
    // The warehouse of the current row (the selected one, or the side line's).
    char SelectedWarehouse[4] = "";

    char CODICE[31], DESCRIZION[41], UNITAMIVEN[4], GRUPPOMERC[10], CODTAGLIA[3];
    double SCORTASICU, PUNTORIORD, GIORNRIORD, QUANTRIORD, PRULTACQUI, NUMPEZCONF, PRSTANDARD, EPRSTANDAR, EPRULTACQU;
    char STATO[2], TIPO[2];
    double ORDCLIQ, ORDCLIV, ORDFORNQ, ORDFORNV, ATTCOLLAUQ, ATTCOLLAUV, ATTSPEDQ, ATTSPEDV;
    char VAVEVOZED[4];
    double EORDCLIV, EORDFORNV, EATTCOLLAV, EATTSPEDV;
    double INVENTARIQ, INVENTARIV, CARICOQ, CARICOV, ALTRICARIQ, ALTRICARIV, SCARICOQ, SCARICOV, ALTRISCARQ, ALTRISCARV;
    double IMPEGNATOQ, IMPEGNATOV, ROTTAMATOQ, ROTTAMATOV;
    double EINVENTARV, ECARICOV, EALTRICARV, ESCARICOV, EALTRISCAV, EIMPEGNATV, EROTTAMATV;
    char ESERCIZIO[5];

private:
    // A code bound in the key form of the options: empty when open.
    std::string KeyForm(const char* bound) const;
    void DeclareYearlyFigures(int table);
    void DeliverMainRow();
    bool SelectAllWarehouses(const std::string& from, const std::string& to);
    // The size stock of the current row, or zero sizes.
    void LookupSizes();
    void ZeroFigures();
    bool WriteSideFile(const char* from, const char* to, int key);
    void CloseSideFile();
    bool ReadSideLine();
    void Compute();
    void SaveMainRow();
    void RestoreMainRow();
    using Snapshot = std::vector<std::vector<char>>;
    void Save(Snapshot& snapshot);
    void Restore(const Snapshot& snapshot);
    // The next article of the two-year selection, its rows of both years summed.
    bool NextSummedArticle();
    // Delivers the row the merge stands on after the main cursor moved (or ended).
    bool DeliverMerged();

    bool yearlyRowsOnly_ = false;
    int codeWidth_ = 0;
    bool rightAligned_ = false;
    int quantityDecimals_ = 0;
    int settings_[3] = {0, 0, 0};
    int sizeCount_ = 0;
    bool skipEmpty_ = false;
    bool withSizes_ = false;
    bool inPacks_ = false;
    bool decimalSizes_ = false;
    double tolerance_ = 0.5;
    QVObject* reorder_ = nullptr;
    std::unique_ptr<QVObjGIACTAG> sizeStock_;
    std::unique_ptr<QVObjTAGLIE> sizeGrid_;
    std::unique_ptr<StockStatusPrint> print_;
    char year_[5] = "";
    char warehouse_[4] = "";
    char type_[2] = "";
    int valuationMethod_ = 0;
    std::string sidePath_;
    FILE* side_ = nullptr;
    std::string sideLine_;
    std::string sideCode_;
    bool sidePending_ = false;
    std::string mainCode_;
    bool mainEnded_ = true;
    bool fromSide_ = false;
    bool holding_ = false;
    Snapshot held_;
    char previous_[5] = "";
    Snapshot nextArticle_;
    bool nextSaved_ = false;
    bool twoEnded_ = true;
};
