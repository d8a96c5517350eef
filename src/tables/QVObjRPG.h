#pragma once
#include "db/QVTableRecord.h"

// The instalment rows of a payment term (table RPG, common database): for each row of a term its
// days from the base date, its share of the amount, its payment type and its collection charges.
// Not a search source: its keys select the rows of a term for the payment-term class.
class QVObjRPG : public QVTableRecord {
public:
    static constexpr int ObjectId = 10076;

    explicit QVObjRPG(QVDbase* connection);

    int GetKeyCount() override { return 2; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    // Selects nothing.
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    // The code is the seven-character key of term (4) and row (3).
    bool FindByCode(const char* code) override;
    // Key 0: the rows of the term from (always in row order); key 1: the seven-character keys from
    // and to, in term and row order under the connection's switch.
    bool BrowseRange(const char* from, const char* to, int key) override;
    // Every column cleared except the row number.
    void ClearRecord() override;
    // Deletes every row of a term.
    bool DeleteRows(const char* code);

    char CODICE[5];
    char MRIGA3[4];
    double NGIORNI;
    double PERC;
    char TIPOPAG[2];
    double SPESE;
    char ESTRACONTO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    double ESPESE;
    char MODPAGPA[3];
};
