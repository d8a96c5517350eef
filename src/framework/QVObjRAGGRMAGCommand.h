#pragma once
#include "db/QVObject.h"

// A carrier of columns for the customisation plug-in: a record on table RAGGRMAG without columns of
// its own and without any database work. Its owner registers the columns it carries (SetField) and
// may point one of them at another value.
class QVObjRAGGRMAGCommand : public QVObject {
public:
    static constexpr int ObjectId = 10236;

    explicit QVObjRAGGRMAGCommand(QVDbase* connection);

    // Points the column of this index (in registration order) at another value.
    bool BindColumnTo(int index, void* buffer) { return ReplaceFieldBuffer(index, buffer); }

    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return ""; }
    const char* GetKeyMask(int) override { return ""; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool FindByCode(const char*) override { return true; }
    bool BrowseRange(const char*, const char*, int) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool RebuildIndexes() override { return true; }
    void ClearRecord() override {}
};
