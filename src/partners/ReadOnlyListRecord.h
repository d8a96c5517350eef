#pragma once
#include "db/QVTableRecord.h"

// The base of the list records that only select and print: no record text, no indexes of their
// own, no browse keys (they never serve the generic search list), and no row found by a code.
class ReadOnlyListRecord : public QVTableRecord {
public:
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool RebuildIndexes() override { return true; }
    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool FindByCode(const char*) override { return false; }

protected:
    ReadOnlyListRecord(QVDbase* connection, int objectId) : QVTableRecord(connection, objectId) {}
};
