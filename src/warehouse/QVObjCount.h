#pragma once
#include "db/QVObject.h"

// How many rows of a table meet a condition: a record over any table whose one column is an
// aggregate, "COUNT(*)", "COUNT(column)" or "COUNT(DISTINCT column)". All live count records of a
// connection share one statement.
class QVObjCount : public QVObject {
public:
    static constexpr int ObjectId = 10159;

    QVObjCount(QVDbase* connection, const char* table, const char* column, bool distinct);

    // The number of rows that meet the condition (empty: every row); -1 when the record has no
    // table or the selection failed.
    long GetCount(const char* condition);

    void ClearRecord() override;
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return ""; }
    const char* GetKeyMask(int) override { return ""; }
    bool WriteRecord(FILE*) override { return false; }
    bool ReadRecord(FILE*) override { return false; }
    bool FormatPrintLine(char*, int) override { return false; }
    bool RebuildIndexes() override { return false; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }

private:
    double count_ = 0;
    char expression_[50] = "";
    bool hasTable_ = false;
};
