#include "RecordColumns.h"

#include "db/DbCType.h"
#include "db/QVObject.h"

#include <cstring>

std::string RecordColumns::Get(QVObject* record, const char* column) {
    char value[1024] = "";
    if (!GetFieldValue(record, column, value, sizeof value)) return {};
    return value;
}

int RecordColumns::Width(QVObject* record, const char* column) {
    QVObject::ColumnView view{};
    for (int i = 0; record && record->GetColumn(i, view); ++i) {
        if (std::strcmp(view.name, column) == 0) return view.cType == DbCType::Char ? view.bufferLength - 1 : 0;
    }
    return 0;
}

bool RecordColumns::Put(QVObject* record, const char* column, const std::string& value) {
    int width = Width(record, column);
    std::string text = width > 0 && static_cast<int>(value.size()) > width ? value.substr(0, width) : value;
    return SetFieldValue(record, column, text.c_str());
}
