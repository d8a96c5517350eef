#include "DatasetRowCursor.h"

#include "ReportDatasetSummary.h"

#include <cstdlib>

DatasetRowCursor::DatasetRowCursor(const DatasetTable& table, int report)
    : tableName_(table.name), report_(report), values_(table.columns.size()) {
    for (size_t i = 0; i < table.columns.size(); ++i) columns_.emplace(table.columns[i].name, static_cast<int>(i));
}

bool DatasetRowCursor::Next() {
    taken_ = false;
    while (!taken_ && Continue()) {}
    hasRow_ = taken_;
    return hasRow_;
}

void DatasetRowCursor::OnRow(int report, const std::string& table, const Values& values) {
    if (report != report_ || table != tableName_) return;
    for (std::string& value : values_) value.clear();
    for (const auto& [name, value] : values)
        if (auto found = columns_.find(name); found != columns_.end()) values_[static_cast<size_t>(found->second)] = value;
    taken_ = true;
    Pause();
}

void DatasetRowCursor::OnReportEnd(int report) {
    if (report == report_) Stop();
}

const std::string& DatasetRowCursor::Value(int column) const {
    static const std::string none;
    return column >= 0 && static_cast<size_t>(column) < values_.size() ? values_[static_cast<size_t>(column)] : none;
}

long DatasetRowCursor::Number(int column) const { return std::atol(Value(column).c_str()); }
