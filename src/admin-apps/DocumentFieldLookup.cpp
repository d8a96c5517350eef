#include "DocumentFieldLookup.h"

#include "db/QVObject.h"
#include "db/TextAndAmount.h"

#include <cctype>
#include <cstring>

void* DocumentFieldLookup::FindColumnBuffer(const char* fieldText, QVObject* record, bool withSection) {
    if (!fieldText || !record) return nullptr;
    const char* name = fieldText;
    if (withSection) {
        if (name[0] < '1' || name[0] > '5') return nullptr;
        ++name;
    }
    char wanted[11] = "";
    int length = 0;
    while (length < 10 && name[length] && name[length] != ' ') {
        wanted[length] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[length])));
        ++length;
    }
    wanted[length] = '\0';
    if (length == 0) return nullptr;
    const char* firstTable = record->GetTableName(0);
    QVObject::ColumnView column;
    for (int i = 0; record->GetColumn(i, column); ++i) {
        if (firstTable && column.table && std::strcmp(column.table, firstTable) != 0) continue;
        if (std::strcmp(column.name, wanted) == 0) return column.buffer;
    }
    return nullptr;
}

int DocumentFieldLookup::Slot(int code) {
    for (int i = 0; i < 3; ++i)
        if (TextFieldCodes[i] == code) return i;
    return -1;
}

void DocumentFieldLookup::MarkPlaced(int code) {
    int slot = Slot(code);
    if (slot >= 0) placed_[slot] = true;
}

void DocumentFieldLookup::SetFieldText(int code, const char* text) {
    int slot = Slot(code);
    if (slot >= 0) texts_[slot] = text;
}

void DocumentFieldLookup::Reset() {
    for (int i = 0; i < 3; ++i) {
        placed_[i] = false;
        texts_[i] = nullptr;
    }
}

bool DocumentFieldLookup::HasFilledTextFields() const {
    if (!enabled_) return false;
    for (int i = 0; i < 3; ++i)
        if (placed_[i] && texts_[i] && !IsBlank(texts_[i])) return true;
    return false;
}
