#pragma once
#include "db/QVTableRecord.h"

// The physical-inventory headers (table TESINV, company database): one stock count of a
// financial year and warehouse. Its search lists either the inventories counted by location or
// the others, unless every inventory is asked for.
class QVObjTESINV : public QVTableRecord {
public:
    static constexpr int ObjectId = 10229;

    // warehouseColumn: the list print shows the warehouse.
    QVObjTESINV(QVDbase* connection, bool warehouseColumn);

    void SetLocationInventories(bool on) { locationInventories_ = on; }
    void SetAllInventories(bool on) { allInventories_ = on; }
    // The next list line is printed empty.
    void SuppressNextLine() { suppressLine_ = true; }
    // The current inventory's count rows and size rows, then its header; false when a statement
    // failed (the caller's transaction is then to be rolled back).
    bool DeleteInventory();

    const char* GetBrowseTitle() override { return "Inventari di Vavevozed"; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    // Kind 0 by description, 1 by code, 2 the inventories of the year from.
    bool BrowseRange(const char* from, const char* to, int kind) override;
    void ClearRecord() override;

    char CODICE[6];
    char DESCRIZION[41];
    char ESERCIZIO[5];
    char VAVEVOZED[4];
    char DATA[9];
    char ESEGUIT_SN[2];
    double TOTRIGHE;
    char NUMERO[8];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char UBICAZ_SN[2];

private:
    bool warehouseColumn_;
    bool locationInventories_ = false;
    bool allInventories_ = false;
    bool suppressLine_ = false;
};
