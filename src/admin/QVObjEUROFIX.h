#pragma once
#include "db/QVTableRecord.h"

class QVCurrency;

// The single row of the fixing table EUROFIX (common database): the changeover date, the base
// currency with the fixing rate of the national currency, and twenty further currencies.
class QVObjEUROFIX : public QVTableRecord {
public:
    static constexpr int ObjectId = 10227;
    static constexpr int Currencies = 20;

    explicit QVObjEUROFIX(QVDbase* connection);

    // Reads the row and fills the currency table: base currency, changeover date and the twenty
    // pairs in column order, blank pairs included. False when there is no row.
    bool FillCurrency(QVCurrency& currency);

    bool CreateTable(int tableIndex) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // Reads the one row, whatever the code.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }

    char DATAFIX[9];
    char EUROCOD[4];
    double EURORATE;
    char CODVAL[Currencies][4];  // CODVAL1 to CODVAL20
    double RATEVAL[Currencies];  // RATEVAL1 to RATEVAL20
};
