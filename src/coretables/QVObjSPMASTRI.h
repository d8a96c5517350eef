#pragma once
#include "tables/CodeTableRecord.h"

#include <memory>

class QVObjTACONTI;

// The ledger masters (table SPMASTRI, company database): the first level of the chart of accounts,
// a code of three digits with its type letter and its cash/bank flag.
class QVObjSPMASTRI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10101;

    // connection: the company's; common: the common database's, which its accounts object
    // reads the classification items from (the company's when null).
    explicit QVObjSPMASTRI(QVDbase* connection, QVDbase* common = nullptr);
    ~QVObjSPMASTRI() override;

    bool BrowseFrom(const char* value, int key) override;
    // One line a master with its type in words; fills report 743 with graphical reports on.
    bool FormatPrintLine(char* buffer, int printKind) override;
    // Whether no account from "<master>.000" to "<master>.999" exists; a selection that fails
    // answers no, so that a master is never deleted on a guess.
    bool HasNoAccounts(const char* master);

    char CODICE[4];
    char DESCRIZION[41];
    char TIPO[2];
    char MONETA_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    // "S": the browses list only the masters of currency accounts.
    char CurrencyOnly[2] = "N";

private:
    std::unique_ptr<QVObjTACONTI> accounts_;
};
