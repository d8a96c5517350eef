#pragma once
#include "db/QVTableRecord.h"

// The keyword dictionary of the company document archive (table DIZIONAR): one row per keyword
// and archive entry, so that entries can be found by keyword. Not offered in the search window.
class QVObjDIZIONAR : public QVTableRecord {
public:
    static constexpr int ObjectId = 10182;
    static constexpr int KeywordWidth = 25;

    explicit QVObjDIZIONAR(QVDbase* connection);

    // Every keyword of one archive entry.
    bool DeleteByDocument(const char* entry);

    // No browse keys: the generic search window does not offer it.
    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    // Key 0 by keyword, key 1 by entry, from and to; other keys false.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int) override;
    void ClearRecord() override { ClearColumns(); }

    char KEYWORD[KeywordWidth + 1];
    char DOCUMENTO[9];
};
