#include "QVReportDataset.h"

#include "DbCType.h"
#include "QVObject.h"
#include "SqlText.h"
#include "TextAndAmount.h"

#include <cstdint>
#include <cstdio>

QVReportDataset::QVReportDataset() = default;

QVReportDataset::~QVReportDataset() = default;

void QVReportDataset::Reset() {
    setupPending_ = true;
    automatic_ = true;
    headingLayout_ = 0;
    reportId_ = 0;
    title_.clear();
    columns_.clear();
    rows_.clear();
}

void QVReportDataset::SetFillMode(bool automatic, int headingLayout) {
    if (HasRows()) return;
    automatic_ = automatic;
    headingLayout_ = headingLayout;
}

void QVReportDataset::SetReportId(int id) {
    if (!HasRows()) reportId_ = id;
}

void QVReportDataset::SetTitle(const char* title) {
    if (!HasRows()) title_ = title ? title : "";
}

void QVReportDataset::DefineColumns(const QVObject* record) {
    if (HasRows() || !record) return;
    QVObject::ColumnView column{};
    for (int i = 0; record->GetColumn(i, column); ++i)
        columns_.push_back(Column{std::string(column.table) + "." + column.name, -1, 0});
}

void QVReportDataset::AddColumn(const char* name, int type, int size) {
    if (HasRows() || !name) return;
    columns_.push_back(Column{std::string("CALCOLATO.") + name, type, size});
}

void QVReportDataset::NewRow(int report) {
    if (report == 0) rows_.emplace_back();
}

void QVReportDataset::Put(const std::string& name, const std::string& value) {
    if (rows_.empty() || IsBlank(value.c_str())) return;
    rows_.back().emplace_back(name, value.substr(0, value.find_last_not_of(' ') + 1));
}

void QVReportDataset::WriteRecord(const QVObject* record) {
    if (!record) return;
    QVObject::ColumnView column{};
    char number[400];
    for (int i = 0; record->GetColumn(i, column); ++i) {
        std::string name = std::string(column.table) + "." + column.name;
        switch (column.cType) {
        case DbCType::Char:
            Put(name, static_cast<const char*>(column.buffer));
            break;
        case DbCType::Double: {
            char* end = SqlText::WriteFixed6(number, number + sizeof number, *static_cast<const double*>(column.buffer));
            Put(name, std::string(number, end));
            break;
        }
        case DbCType::Long:
            Put(name, std::to_string(*static_cast<const int32_t*>(column.buffer)));
            break;
        default:
            break;
        }
    }
}

void QVReportDataset::SetString(const char* name, const char* text) {
    if (name && text) Put(std::string("CALCOLATO.") + name, text);
}

void QVReportDataset::SetDouble(const char* name, double value) {
    if (!name) return;
    char number[400];
    char* end = SqlText::WriteFixed6(number, number + sizeof number, value);
    Put(std::string("CALCOLATO.") + name, std::string(number, end));
}

std::string QVReportDataset::GetValue(size_t row, const std::string& name) const {
    if (row >= rows_.size()) return "";
    for (const auto& [column, value] : rows_[row])
        if (column == name) return value;
    return "";
}
