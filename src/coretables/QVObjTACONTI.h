#pragma once
#include "tables/CodeTableRecord.h"

#include <memory>

class QVObjPIACON;
class QVObjTABCLABI;

// The accounts of the ledger masters (table TACONTI, company database): the master's three digits,
// a point and the account number. A typology filter ('A', 'C' or 'F') and the currency-only
// switch narrow the browses. The list prints two lines an account, the second with the
// balance-sheet classification item (TABCLABI, common database) it is assigned to.
class QVObjTACONTI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10113;

    // connection: the company's; common: the common database's (the classification items), the
    // company's when null.
    explicit QVObjTACONTI(QVDbase* connection, QVDbase* common = nullptr);
    ~QVObjTACONTI() override;

    // Keeps the first character of the text; only 'A', 'C' and 'F' filter.
    void SetTypologyFilter(const char* text);
    bool BrowseFrom(const char* value, int key) override;
    // The typology filter applies; the currency-only switch does not.
    bool BrowseRange(const char* from, const char* to, int key) override;
    // Two lines an account: false after the first, true after the second.
    bool FormatPrintLine(char* buffer, int printKind) override;
    // Keeps the typology filter and the currency-only switch.
    void ClearRecord() override;

    // True when no sub-account of the chart of accounts lies under the account ("005.012": group
    // 005, account 012; the account is read from the fifth character). A selection that fails
    // answers false (in use): the layer has shown the error.
    bool HasNoSubAccounts(const char* code);

    char CODICE[8];
    char DESCRIZION[41];
    char TIPOLOGIA[2];
    char TIPO[2];
    char COD_CLASS[11];
    char SGN_ATTESO[2];
    char COMPENSAZ[2];
    char PART_APERT[2];
    char VALUTA[2];
    char MONETA_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    // "S": the browses list only currency accounts.
    char CurrencyOnly[2] = "N";

private:
    bool Filtered() const;
    bool PrintFirstLine(char* buffer);
    bool PrintSecondLine(char* buffer);
    void SetUpReport();

    char typology_[2] = " ";
    // The sub-accounts, for the emptiness check.
    std::unique_ptr<QVObjPIACON> subAccounts_;
    std::unique_ptr<QVObjTABCLABI> classifications_;
    int printLine_ = 0;
};
