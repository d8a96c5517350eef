#pragma once
#include "StockTotalRecord.h"

// The stock by size (table GIACTAG, company database): per financial year, warehouse and
// article, the stock on hand of each of the twenty sizes (GIACTAGnn) and the available quantity
// of each size (CONSTAGnn: stock less commitments and customer orders plus supplier orders). The
// available quantities belong to no year: every change reaches the rows of all years, and a row
// created for a new year starts from those of an earlier one. A row with no warehouse holds the
// total over all warehouses.
class QVObjGIACTAG : public StockTotalRecord {
public:
    static constexpr int ObjectId = 10031;
    static constexpr int Sizes = 20;

    QVObjGIACTAG(QVDbase* connection, const char* year, const char* date, const char* user);

    // Zeroes the forty numeric buffers (the increments).
    void ClearSizeIncrements();
    // The stock increments to the rows of the year, the availability increments to the rows of
    // every year; withTotal: to the all-warehouse rows too (only to them for a blank warehouse).
    void AddSizeStock(bool withTotal);
    // Only the availability increments, to the rows of every year of the warehouse (when named)
    // and, withTotal, of the all-warehouse rows.
    void AddSizeConstag(bool withTotal);

    bool FindByCode(const char* code) override;
    // The row of a year, warehouse (blank: the all-warehouse row) and article as it stands, never
    // created (the readers of the stock); false, with every size 0, when there is none.
    bool ReadRow(const char* year, const char* warehouse, const char* article);
    // Mode 0: from = year followed by the warehouse, the rows of that warehouse from the year on;
    // mode 1: from = year, the all-warehouse rows from the year on. to: the article.
    bool BrowseRange(const char* from, const char* to, int key) override;
    // Every column but the year.
    void ClearRecord() override;

    // Size n (1 to 20) of either family.
    double& Stock(int size) { return sizes_[size - 1].stock; }
    double& Available(int size) { return sizes_[size - 1].available; }

    char ESERCIZIO[5];
    char VAVEVOZED[4];
    char ARTICOLO[31];
    char ULT_AGG[9];
    char UTENTE[9];

protected:
    SqlCondition RowCondition(const char* warehouse, const char* article) const override;
    void PrepareNewRow(const char* warehouse, const char* article) override;

private:
    struct Size {
        double stock;
        double available;
    };

    Size sizes_[Sizes];
    char names_[Sizes][2][10];
    char year_[5] = "";
};
