#pragma once
#include "db/QVTableRecord.h"

// The stamp-duty scales (table BOLLI, common database): a single row of thresholds and duties in
// the national currency and in euro, two index and divisor pairs, two invoice thresholds with their
// duty, the VAT codes concerned and the date from which the values apply. No key and no search:
// FindByCode reads the one row whatever the code, and CreateTable inserts it.
class QVObjBOLLI : public QVTableRecord {
public:
    static constexpr int ObjectId = 10077;
    static constexpr int Scale = 10;

    explicit QVObjBOLLI(QVDbase* connection);

    const char* GetBrowseTitle() override { return ""; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool BrowseRange(const char*, const char*, int) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    // Reads the table's row; the code is not used.
    bool FindByCode(const char* code) override;
    // Creates the table and inserts its row of zeros; false when the table was not created (an
    // existing table keeps the row it has) or the row could not be written.
    bool CreateTable(int tableIndex) override;
    void ClearRecord() override { ClearColumns(); }

    double IMPRTORB[Scale];
    double BOLLORB[Scale];
    double INDICETR;
    double DIVISORETR;
    double INDICEINTR;
    double DIVISOINTR;
    double EIMPRTRB[Scale];
    double EBOLLORB[Scale];
    double IMPFATT1;
    double IMPFATT2;
    double EIMPFATT1;
    double EIMPFATT2;
    double BOLLOFAT1;
    double EBOLLOFAT1;
    double BOLLOFAT2;
    double EBOLLOFAT2;
    char CODICEIVA1[5];
    char CODICEIVA2[5];
    char DATAVALID[9];
};
