#pragma once
#include "db/QVTableRecord.h"

// The user menu (table UMENU): entries an installation adds to the menu bar, each with its title,
// accelerator, command number (6200 to 6500) and the library and entry function that serve it. Rows
// are read only in code ranges; the first character of the code groups them into menus.
class QVObjUMENU : public QVTableRecord {
public:
    static constexpr int ObjectId = 10232;

    explicit QVObjUMENU(QVDbase* connection);

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return ""; }
    const char* GetKeyMask(int) override { return ""; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    // Keys 0 and 1: the codes from..to, in code order when the connection orders.
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override { ClearColumns(); }

    char CODICE[7];
    char TITOLO[31];
    char ACCELERAT[2];
    double NUMERO;
    char DLLNAME[21];
    char INITFNZ[21];
};
