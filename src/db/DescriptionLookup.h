#pragma once
#include "QVTableRecord.h"

// The description of a code in another table, for a record class that prints the descriptions of
// the codes its rows refer to but may not depend on that table's own class (which lives in a
// subsystem above it). It reads one or two text columns of one table by code, on the object id of
// that table's class, optionally within a fixed condition of the class ("TIPO='F'"), and is no
// browse source.
class DescriptionLookup : public QVTableRecord {
public:
    static constexpr int MaxWidth = 128;

    DescriptionLookup(QVDbase* connection, int objectId, const char* table, const char* codeColumn,
                      const char* descriptionColumn, const char* secondColumn = nullptr,
                      const char* fixedCondition = nullptr);

    // "<code column>='<code>'" (and the fixed condition): true when found; otherwise the texts are
    // empty.
    bool FindByCode(const char* code) override;
    const char* GetDescription() const { return description_; }
    const char* GetCode() const { return code_; }
    // Every row with a code from..to (and the fixed condition), ordered by code; Fetch walks them.
    bool SelectRange(const char* from, const char* to);
    const char* GetSecond() const { return second_; }

    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    void ClearRecord() override { ClearColumns(); }

private:
    const char* codeColumn_;
    const char* fixedCondition_;
    char code_[MaxWidth + 1] = "";
    char description_[MaxWidth + 1] = "";
    char second_[MaxWidth + 1] = "";
};
