#include "QVTableRecord.h"

#include "MessageCatalogue.h"
#include "QVDbase.h"
#include "QVReportDataset.h"
#include "RecordSettings.h"
#include "SqlText.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

const char* const QVTableRecord::DescriptionMask = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

QVTableRecord::QVTableRecord(QVDbase* connection, int objectId, const char* shortName)
    : QVObject(connection, objectId, shortName) {}

void QVTableRecord::TextColumn(int table, const char* name, char* text, int size, const char* cleared) {
    declared_.push_back(Declared{GetColumnCount(), name, text, size, DbCType::Char, cleared ? cleared : "", 0});
    SetField(table, name, DbCType::Char, text, size);
}

void QVTableRecord::Column(int table, const char* name, double& number, double cleared) {
    declared_.push_back(Declared{GetColumnCount(), name, &number, sizeof number, DbCType::Double, nullptr, cleared});
    SetField(table, name, DbCType::Double, &number, sizeof number);
}

void QVTableRecord::Column(int table, const char* name, int32_t& number, int32_t cleared) {
    declared_.push_back(Declared{GetColumnCount(), name, &number, sizeof number, DbCType::Long, nullptr, double(cleared)});
    SetField(table, name, DbCType::Long, &number, sizeof number);
}

void QVTableRecord::ClearColumns() {
    for (const Declared& column : declared_) {
        switch (column.cType) {
        case DbCType::Char:
            std::snprintf(static_cast<char*>(column.buffer), static_cast<size_t>(column.size), "%s", column.clearedText);
            break;
        case DbCType::Double:
            *static_cast<double*>(column.buffer) = column.clearedNumber;
            break;
        case DbCType::Long:
            *static_cast<int32_t*>(column.buffer) = static_cast<int32_t>(column.clearedNumber);
            break;
        default:
            break;
        }
    }
}

const QVTableRecord::Declared* QVTableRecord::FindDeclared(const char* name) const {
    for (const Declared& column : declared_)
        if (std::strcmp(column.name, name) == 0) return &column;
    return nullptr;
}

void QVTableRecord::RecordText(std::initializer_list<const char*> names) {
    recordText_.clear();
    for (const char* name : names) {
        const Declared* column = FindDeclared(name);
        if (column) recordText_.push_back(static_cast<int>(column - declared_.data()));
    }
}

// ---------------------------------------------------------------- record text

bool QVTableRecord::WriteRecord(FILE* stream) {
    if (!QVObject::WriteRecord(stream)) return false;
    char number[400];
    for (int index : recordText_) {
        const Declared& column = declared_[static_cast<size_t>(index)];
        int written = -1;
        if (column.cType == DbCType::Char) {
            written = std::fprintf(stream, "%s\n", static_cast<const char*>(column.buffer));
        } else {
            double value = column.cType == DbCType::Double ? *static_cast<const double*>(column.buffer)
                                                           : *static_cast<const int32_t*>(column.buffer);
            char* end = SqlText::WriteFixed6(number, number + sizeof number - 1, value);
            *end = '\0';
            written = std::fprintf(stream, "%s\n", number);
        }
        if (written < 0) return false;
    }
    return true;
}

bool QVTableRecord::ReadRecord(FILE* stream) {
    if (!QVObject::ReadRecord(stream)) return false;
    char line[2048];
    for (int index : recordText_) {
        if (!std::fgets(line, sizeof line, stream)) return false;
        size_t length = std::strcspn(line, "\r\n");
        line[length] = '\0';
        const Declared& column = declared_[static_cast<size_t>(index)];
        if (column.cType == DbCType::Char) {
            std::snprintf(static_cast<char*>(column.buffer), static_cast<size_t>(column.size), "%s", line);
            continue;
        }
        // The C locale's number, whatever the process locale says.
        const char* digits = line;
        while (*digits == ' ') ++digits;
        if (*digits == '+') ++digits;
        double value = 0;
        std::from_chars(digits, line + length, value);
        if (column.cType == DbCType::Double)
            *static_cast<double*>(column.buffer) = value;
        else
            *static_cast<int32_t*>(column.buffer) = static_cast<int32_t>(value);
    }
    return true;
}

// ---------------------------------------------------------------- keys

void QVTableRecord::BrowseKeys(int titleMessage, std::initializer_list<BrowseKey> keys) {
    titleMessage_ = titleMessage;
    keys_.assign(keys.begin(), keys.end());
}

void QVTableRecord::SetKeyMask(int key, const char* mask) {
    if (key >= 0 && key < static_cast<int>(keys_.size())) keys_[static_cast<size_t>(key)].mask = mask;
}

int QVTableRecord::GetKeyCount() { return static_cast<int>(keys_.size()); }

const char* QVTableRecord::GetBrowseTitle() { return GetMessageText(static_cast<unsigned short>(titleMessage_)); }

const char* QVTableRecord::GetKeyCaption(int key) {
    if (key < 0 || key >= static_cast<int>(keys_.size())) return nullptr;
    int message = keys_[static_cast<size_t>(key)].captionMessage;
    if (message == CodeCaption) return CodeKeyCaption;
    if (message == DescriptionCaption) return DescriptionKeyCaption;
    if (message != 0) return GetMessageText(static_cast<unsigned short>(message));
    if (key == 0) return DescriptionKeyCaption;
    if (key == 1) return CodeKeyCaption;
    return nullptr;
}

const char* QVTableRecord::GetKeyMask(int key) {
    if (key < 0 || key >= static_cast<int>(keys_.size())) return nullptr;
    return keys_[static_cast<size_t>(key)].mask;
}

// ---------------------------------------------------------------- indexes

void QVTableRecord::Indexes(std::initializer_list<Index> indexes, IndexRebuild mode) {
    indexes_.assign(indexes.begin(), indexes.end());
    rebuild_ = mode;
}

bool QVTableRecord::DropIndex(const char* name) {
    if (ExecuteBuilt(SqlCondition("DROP INDEX %s", name))) return true;
    const char* table = GetTableName(0);
    return ExecuteBuilt(SqlCondition("DROP INDEX %s.%s", table ? table : "", name));
}

bool QVTableRecord::RebuildIndexes() {
    auto create = [this](const Index& index) {
        const char* text = index.create;
        if (index.uniqueSwitch && *index.uniqueSwitch && std::strncmp(text, "CREATE INDEX ", 13) == 0)
            return ExecuteBuilt(SqlCondition("CREATE UNIQUE INDEX %s", text + 13));
        return ExecuteBuilt(SqlCondition("%s", text));
    };
    if (rebuild_ == IndexRebuild::DropAllThenCreateAll) {
        for (const Index& index : indexes_) DropIndex(index.name);
        bool all = true;
        for (const Index& index : indexes_) all = create(index) && all;
        return all;
    }
    for (const Index& index : indexes_) {
        DropIndex(index.name);
        if (!create(index)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- selections and prints

bool QVTableRecord::SelectWhere(const SqlCondition& condition, bool storeIdentifier) {
    if (condition.Overflowed()) return false;
    return Select(condition.Text(), storeIdentifier);
}

bool QVTableRecord::ExecuteBuilt(const SqlCondition& statement) {
    if (statement.Overflowed()) return false;
    return ExecuteSQL(statement.Text());
}

bool QVTableRecord::OrderByOn() const { return GetConnection() && GetConnection()->OrderByEnabled(); }

bool QVTableRecord::PrepareReport(int reportId, const char* title, int headingLayout) {
    if (!GraphicalReports || !GetReportDataset()) return false;
    QVReportDataset* dataset = GetReportDataset();
    dataset->SetFillMode(false, headingLayout);
    dataset->SetReportId(reportId);
    dataset->SetTitle(title);
    dataset->DefineColumns(this);
    return true;
}

void QVTableRecord::ReportRow() {
    if (!GraphicalReports || !GetReportDataset()) return;
    GetReportDataset()->NewRow(0);
    GetReportDataset()->WriteRecord(this);
}
