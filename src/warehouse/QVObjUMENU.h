#pragma once
#include "db/QVTableRecord.h"

// The user menu (table UMENU, company database): entries an installation adds to the menu bar,
// each with its title (blank: a separator), accelerator, command number and the library and
// entry function that serve it. Read only in ranges of codes, in code order.
class QVObjUMENU : public QVTableRecord {
public:
    static constexpr int ObjectId = 10232;

    explicit QVObjUMENU(QVDbase* connection);

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return ""; }
    const char* GetKeyMask(int) override { return ""; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    // Keys 0 and 1: the entries from one code to the other.
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }

    char CODICE[7];
    char TITOLO[31];
    char ACCELERAT[2];
    double NUMERO;
    char DLLNAME[21];
    char INITFNZ[21];
};
