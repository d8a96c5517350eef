#pragma once
#include "db/QVObject.h"

class QVCurrency;

// The single row of the fixing table EUROFIX (common database): the changeover date, the base
// currency with the fixing rate of the national currency, and twenty further currencies.
class QVObjEUROFIX : public QVObject {
public:
    static constexpr int ObjectId = 10227;
    static constexpr int Currencies = 20;

    explicit QVObjEUROFIX(QVDbase* connection);

    // Reads the row and fills the currency table: base currency, changeover date and the twenty
    // pairs in column order, blank pairs included. False when there is no row.
    bool FillCurrency(QVCurrency& currency);

    bool CreateTable(int tableIndex) override;
    bool WriteRecord(FILE* stream) override;
    bool ReadRecord(FILE* stream) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool RebuildIndexes() override;
    int GetKeyCount() override;
    const char* GetBrowseTitle() override;
    const char* GetKeyCaption(int key) override;
    const char* GetKeyMask(int key) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // Reads the one row, whatever the code.
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char datafix[9] = "";
    char eurocod[4] = "";
    double eurorate = 0;
    char codval[Currencies][4] = {};
    double rateval[Currencies] = {};
};
