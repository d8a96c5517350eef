#pragma once
#include "QVTableRecord.h"

// The description of a code in a code table, for a record class that prints the descriptions of
// the codes its rows refer to but may not depend on the code table's own class (which lives in a
// subsystem above it). It reads the code and description columns of one table by code, on the
// object id of that table's class, and is no browse source.
class DescriptionLookup : public QVTableRecord {
public:
    static constexpr int MaxWidth = 128;

    DescriptionLookup(QVDbase* connection, int objectId, const char* table, const char* codeColumn,
                      const char* descriptionColumn);

    // "<code column>='<code>'": true when found; otherwise the description is empty.
    bool FindByCode(const char* code) override;
    const char* GetDescription() const { return description_; }

    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    void ClearRecord() override { ClearColumns(); }

private:
    const char* codeColumn_;
    char code_[MaxWidth + 1] = "";
    char description_[MaxWidth + 1] = "";
};
