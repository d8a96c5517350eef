#pragma once
#include "db/QVTableRecord.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// A record of text columns named at construction: what a copy of a small table from one
// database to another needs (create it, read every row, append each), without a record class.
class TextColumnsRecord : public QVTableRecord {
public:
    using ColumnList = std::initializer_list<std::pair<const char*, int>>;

    TextColumnsRecord(QVDbase* connection, int objectId, const char* table, ColumnList columns);

    // Every row, in no order.
    bool SelectAll() { return Select("1=1", false); }
    // The columns of another record of the same layout.
    void CopyFrom(const TextColumnsRecord& other);

    bool FindByCode(const char*) override { return false; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    void ClearRecord() override { ClearColumns(); }

private:
    std::vector<std::unique_ptr<char[]>> buffers_;
    std::vector<int> sizes_;
};
