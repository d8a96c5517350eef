#pragma once
#include "StockTotalRecord.h"

#include <memory>

class LocationStockPrint;

// The stock on hand per warehouse location (table GIAUBICA, company database): per location
// (within a warehouse when locations are held per warehouse) and article, the quantity and the
// quantity per size. Posting a movement that names a location finds or creates the row and moves
// it by AddStock. Join mode 1 adds the article's description, size grid and unit; join mode 2
// also the location's dimensions and description and, per warehouse, the warehouse description.
class QVObjGIAUBICA : public StockTotalRecord {
public:
    static constexpr int ObjectId = 10240;
    static constexpr int Sizes = 20;

    QVObjGIAUBICA(QVDbase* connection, bool byWarehouse, int joinMode, const char* date = "", const char* user = "");
    ~QVObjGIAUBICA() override;

    // Warehouse (3) + location (10) + article (30): the row, created with zero stock when missing.
    // False at once on a joined object.
    bool FindByCode(const char* code) override;
    // Key 0: article (30) followed by the warehouse (3); the rows of that article (and warehouse)
    // by location, or every row for a blank key.
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // Mode 0: the rows within the range members, joined by the join mode, with the stock filters.
    bool BrowseRange(const char* from, const char* to, int key) override;
    // Clears the print members and the print's state too.
    void ClearRecord() override;
    // The print of the stock in the locations (kind 0), one line a call, over a join mode 2 selection.
    bool FormatPrintLine(char* buffer, int kind) override;
    bool ByWarehouse() const { return byWarehouse_; }
    const char* GetKeyCaption(int key) override { return key == 0 ? "Ub.Movimentate" : nullptr; }
    const char* GetKeyMask(int key) override { return key == 0 ? "XXXXXXXXXX" : nullptr; }

    // Adds quantity to GIACENZA and sizes[n] (when given) to GIACTAGnn of the row of the current
    // warehouse, location and article, by one relative update; false when it failed.
    bool AddStock(double quantity, const double* sizes);

    double& SizeStock(int size) { return sizes_[size - 1]; }

    // Ranges and filters of the selection (blank: no bound); 'S' keeps only stocked or only empty rows.
    char WarehouseFrom[10] = "", WarehouseTo[10] = "";
    char LocationFrom[20] = "", LocationTo[20] = "";
    char ArticleFrom[40] = "", ArticleTo[40] = "";
    char OnlyStocked = 'N';
    char OnlyEmpty = 'N';
    int QuantityDecimals = 0;
    // The print: location dimensions printed (0 to 5) and their captions, whether the dimensions
    // and the stock by size are printed, and the sizes in use.
    int DimensionCount = 0;
    char DimensionCaption[5][31] = {};
    bool PrintDimensions = false;
    bool PrintSizes = false;
    int SizeCount = 0;

    char VAVEVOZED[4];
    char UBICAZIONE[11];
    char ARTICOLO[31];
    double GIACENZA;
    char UTENTE[9];
    char ULT_AGG[9];
    // Joined (read only).
    char DESCRIZION[41];
    char CODTAGLIA[3];
    char UNITAMIVEN[4];
    char PIANO[5], CORRIDOIO[5], FILA[5], SCAFFALE[5], PIANOSCAFF[5];
    char DESCRUBICA[41];
    char DESCRMAGAZ[41];

private:
    SqlCondition Identifier(const char* warehouse, const char* location, const char* article) const;

    bool byWarehouse_;
    int joinMode_;
    double sizes_[Sizes];
    char names_[Sizes][10];
    std::unique_ptr<LocationStockPrint> print_;
};
