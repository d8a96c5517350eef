#pragma once
#include "db/QVObject.h"

// A table object for tests: the operations every record class must provide answer "no key",
// so that a test declares only the tables and columns it needs.
class TestRecord : public QVObject {
public:
    using QVObject::QVObject;

    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    void ClearRecord() override {}
};
