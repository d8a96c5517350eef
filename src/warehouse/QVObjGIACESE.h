#pragma once
#include "StockTotalRecord.h"

// The yearly stock totals (table GIACESE, company database): per financial year, warehouse and
// article, the inventory, the loads and unloads, the committed and the scrapped quantities and
// values (and the values in euro). A row with no warehouse (NULL) holds the total over all
// warehouses. Postings fill the numeric buffers as increments and call AddQuantities.
class QVObjGIACESE : public StockTotalRecord {
public:
    static constexpr int ObjectId = 10032;

    // year: the financial year every statement names; date and user stamp the changed rows.
    QVObjGIACESE(QVDbase* connection, const char* year, const char* date, const char* user);

    // Zeroes the 21 numeric buffers (the increments); the key buffers stay.
    void ClearIncrements();
    // Adds the numeric buffers to the row of the year, article and warehouse; withTotal: to the
    // all-warehouse row as well (only to it when the warehouse is blank). Rows must exist
    // (FindByCode); a failed statement is remembered (IncrementFailed) and the next still runs.
    void AddQuantities(bool withTotal);

    // Warehouse (three blanks for none) followed by the article: the row of the year, created
    // with the year's all-warehouse row when missing. False for a blank article without a row.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char*, const char*, int) override { return false; }
    void ClearRecord() override { ClearColumns(); }

    // The stock on hand of the current row.
    double Stock() const { return INVENTARIQ + CARICOQ + ALTRICARIQ - SCARICOQ - ALTRISCARQ; }

    char ESERCIZIO[5];
    char VAVEVOZED[4];
    char ARTICOLO[31];
    double INVENTARIQ, INVENTARIV, CARICOQ, CARICOV, ALTRICARIQ, ALTRICARIV, SCARICOQ, SCARICOV;
    double ALTRISCARQ, ALTRISCARV, IMPEGNATOQ, IMPEGNATOV, ROTTAMATOQ, ROTTAMATOV;
    double EINVENTARV, ECARICOV, EALTRICARV, ESCARICOV, EALTRISCAV, EIMPEGNATV, EROTTAMATV;
    char ULT_AGG[9];
    char UTENTE[9];

protected:
    SqlCondition RowCondition(const char* warehouse, const char* article) const override;
    void PrepareNewRow(const char* warehouse, const char* article) override;

private:
    char year_[5] = "";
};
