#pragma once
#include "db/QVObject.h"

// The request a print job hands to the customisation plug-in through the save hook (object code
// -2000) while it prints from a record object: the request number (1 to 3 for the heading lines,
// 100 for a print line) and the text of that line, which the plug-in may rewrite. It reads and
// writes no table.
class QVObjQueryPrint : public QVObject {
public:
    static constexpr int ObjectId = 10065;
    static constexpr int TextSize = 221;
    static constexpr int PrintLineRequest = 100;

    // On the owner's connection; the value is the one the print job passes to the owner's
    // FormatPrintLine.
    QVObjQueryPrint(QVObject* owner, int value);

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    bool RebuildIndexes() override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return ""; }
    const char* GetKeyMask(int) override { return ""; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool FindByCode(const char*) override { return true; }
    bool BrowseRange(const char*, const char*, int) override { return true; }
    // Request number 0 and an empty text.
    void ClearRecord() override;

    QVObject* owner;
    int ownerId;
    int value;
    int requestNumber = 0;
    char text[TextSize] = "";
};
