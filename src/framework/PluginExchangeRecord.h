#pragma once
#include "db/QVObject.h"

// A record that only carries columns to the customisation plug-in and the framework library: no
// key, title, caption or mask, and every browse, find, range, print and record-text operation
// answers true without a statement.
class PluginExchangeRecord : public QVObject {
public:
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
    void ClearRecord() override {}

protected:
    PluginExchangeRecord(QVDbase* connection, int objectId) : QVObject(connection, objectId) {}
};
