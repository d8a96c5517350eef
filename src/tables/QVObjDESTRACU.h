#pragma once
#include "db/QVTableRecord.h"

// The fixed texts of transport documents in each language (table DESTRACU, common database), keyed
// by the language alone. Not searchable.
class QVObjDESTRACU : public QVTableRecord {
public:
    static constexpr int ObjectId = 10134;

    explicit QVObjDESTRACU(QVDbase* connection);

    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char* language) override;
    // Keys 0 and 1: the languages from and to.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override { ClearColumns(); }

    char LINGUA[2];
    char DESCRIZIO1[21];
    char DESCRIZIO2[21];
    char DESCRIZIO3[21];
    char DOMAGGIO[21];
    char DSCMERCE[21];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
