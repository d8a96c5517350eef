#include "TextColumnsRecord.h"

#include <cstdio>

TextColumnsRecord::TextColumnsRecord(QVDbase* connection, int objectId, const char* table, ColumnList columns)
    : QVTableRecord(connection, objectId)
{
    SetTableName(table, true);
    for (const auto& [name, width] : columns) {
        buffers_.push_back(std::make_unique<char[]>(static_cast<size_t>(width) + 1));
        sizes_.push_back(width + 1);
        TextColumn(0, name, buffers_.back().get(), width + 1);
    }
    ClearRecord();
}

void TextColumnsRecord::CopyFrom(const TextColumnsRecord& other) {
    for (size_t i = 0; i < buffers_.size() && i < other.buffers_.size(); ++i)
        std::snprintf(buffers_[i].get(), static_cast<size_t>(sizes_[i]), "%s", other.buffers_[i].get());
}
