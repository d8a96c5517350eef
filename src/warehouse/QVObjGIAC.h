#pragma once
#include "StockTotalRecord.h"

// The current order and commitment totals (table GIAC, company database): per warehouse and
// article, the open customer and supplier orders and the goods waiting for inspection and for
// shipment, quantities and values (and the values in euro). No financial year: the current
// position. A row with no warehouse (NULL) holds the total over all warehouses.
class QVObjGIAC : public StockTotalRecord {
public:
    static constexpr int ObjectId = 10029;

    QVObjGIAC(QVDbase* connection, const char* date, const char* user);

    // Zeroes the 12 numeric buffers (the increments).
    void ClearIncrements();
    // Adds the numeric buffers to the row of the article and warehouse; withTotal: to the
    // all-warehouse row first, then to the warehouse row when one is named.
    void AddQuantities(bool withTotal);

    // Warehouse (three blanks for none) followed by the article: the row, created with the
    // all-warehouse row when missing. False for a blank article without a row.
    bool FindByCode(const char* code) override;
    // from: first article (30 characters) followed by the warehouse; to: last article.
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }

    char VAVEVOZED[4];
    char ARTICOLO[31];
    double ORDCLIQ, ORDCLIV, ORDFORNQ, ORDFORNV, ATTCOLLAUQ, ATTCOLLAUV, ATTSPEDQ, ATTSPEDV;
    double EORDCLIV, EORDFORNV, EATTCOLLAV, EATTSPEDV;
    char UTENTE[9];
    char ULT_AGG[9];

protected:
    SqlCondition RowCondition(const char* warehouse, const char* article) const override;
    void PrepareNewRow(const char* warehouse, const char* article) override;
};
