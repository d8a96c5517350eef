#pragma once
#include "CodeTableRecord.h"

// The accounts of the ledger masters (table TACONTI, company database): the master's three digits,
// a point and the account number. A typology filter ('A', 'C' or 'F') and the currency-only
// switch narrow the browses.
class QVObjTACONTI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10113;

    explicit QVObjTACONTI(QVDbase* connection);

    // Keeps the first character of the text; only 'A', 'C' and 'F' filter.
    void SetTypologyFilter(const char* text);
    bool BrowseFrom(const char* value, int key) override;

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
    char typology_[2] = " ";
};
