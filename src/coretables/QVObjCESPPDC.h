#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjCATBENI;
class QVObjCENTRCOS;
class QVObjPIACON;

// The accounts and cost centres of the depreciation postings of each fixed-asset category (table
// CESPPDC, company database). Its search also offers the categories themselves (keys 0 and 1, from
// CATBENI); its list print is one block of lines a category, fetching the following categories
// itself, with every account and cost centre named.
class QVObjCESPPDC : public QVTableRecord {
public:
    static constexpr int ObjectId = 10313;

    // withLookups: the chart of accounts and the cost centres that the list print names.
    QVObjCESPPDC(QVDbase* connection, QVDbase* common, bool withLookups, bool numericCodes = true, int codeWidth = 6);
    ~QVObjCESPPDC() override;

    const char* GetKeyMask(int key) override;
    // Keys 0 and 1: the categories of CATBENI; key 2: the rows of this table.
    bool BrowseFrom(const char* value, int key) override;
    bool Fetch() override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* category) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    // Print kind 0: the category blocks of the selection and a closing line (the only true).
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    char CATEGORIA[4];
    char STAMMNORD[11];
    char STAMMANTD[11];
    char STAMMACCD[11];
    char STAMMDECD[11];
    char STAMMNORI[11];
    char STAMMANTI[11];
    char STAMMACCI[11];
    char STAMMDECI[11];
    char CCAMMNORD[7];
    char CCAMMANTD[7];
    char CCAMMACCD[7];
    char CCAMMDECD[7];
    char CCAMMNORI[7];
    char CCAMMANTI[7];
    char CCAMMACCI[7];
    char CCAMMDECI[7];
    char FONDOAMNOR[11];
    char FONDOAMANT[11];
    char FONDOAMACC[11];
    char FONDOAMDEC[11];
    char ESCLUDI_SN[2];
    char USADETR_SN[2];
    char STUNICO_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    // The category's description (CATBENI), filled by Fetch.
    char CategoryDescription[41];

private:
    struct Kind;
    void TakeCategory();
    void SetUpReport();
    void PrintHeading(char* line);
    void PrintAccounts(char* line, const Kind& kind);
    void PrintFund(char* line, const Kind& kind);
    void PrintCostCentres(char* line, const Kind& kind);
    void PrintCostCentreHeading(char* line);
    // The state after the fund of the last printed kind.
    int AfterAccounts() const;
    const char* AccountText(const char* code);
    const char* CentreText(const char* code);

    std::unique_ptr<QVObjCATBENI> categories_;
    std::unique_ptr<QVObjPIACON> accounts_;
    std::unique_ptr<QVObjCENTRCOS> centres_;
    bool throughCategories_ = false;
    bool costCentreSection_;
    bool ordinaryOnly_;
    int printState_ = 0;
};
