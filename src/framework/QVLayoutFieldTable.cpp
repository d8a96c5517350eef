#include "QVLayoutFieldTable.h"

#include "QVObjRAGGRMAGCommand.h"
#include "db/DbCType.h"

#include <cstdio>

QVLayoutFieldTable::QVLayoutFieldTable(QVDbase* company, void* const* addresses, const char* types) {
    SetTableName("RAGGRMAG");
    SetField(0, "NOMEFILE", DbCType::Char, NOMEFILE, sizeof NOMEFILE);
    for (int section = 0; section < Sections; ++section) {
        for (int field = 0; field < FieldsPerSection; ++field) {
            int index = section + Sections * field;
            int count = Count(field, section);
            void* address = addresses ? addresses[index] : nullptr;
            values_[count] = address ? address : &spare_[count];
            std::snprintf(names_[count], sizeof names_[count], "C%03d_%03d", field, section);
            int pair = count / ColumnsPerContainer;
            if (!first_[pair]) {
                first_[pair] = std::make_unique<QVObjRAGGRMAGCommand>(company);
                second_[pair] = std::make_unique<QVObjRAGGRMAGCommand>(company);
            }
            bool numeric = types && types[index] == 'N';
            short cType = numeric ? DbCType::Double : DbCType::Char;
            int length = numeric ? 8 : 4;
            first_[pair]->SetField(0, names_[count], cType, values_[count], length);
            second_[pair]->SetField(0, names_[count], cType, values_[count], length);
        }
    }
}

QVLayoutFieldTable::~QVLayoutFieldTable() = default;

bool QVLayoutFieldTable::SetAlternateValue(void* address, int fieldNumber, int section) {
    if (!address || fieldNumber < 0 || fieldNumber >= FieldsPerSection || section < 0 || section >= Sections)
        return false;
    int count = Count(fieldNumber, section);
    return second_[count / ColumnsPerContainer]->BindColumnTo(count % ColumnsPerContainer, address);
}

bool QVLayoutFieldTable::SetTableName(const char* name) {
    if (tableCount_ >= MaxTables) {
        errorCode_ = ErrTooManyTables;
        return false;
    }
    tables_[tableCount_++] = name;
    return true;
}

bool QVLayoutFieldTable::SetField(int tableIndex, const char* name, short cType, void* buffer, int length) {
    if (columnCount_ >= MaxColumns) {
        errorCode_ = ErrTooManyColumns;
        return false;
    }
    if (tableIndex < 0 || tableIndex >= tableCount_) {
        errorCode_ = ErrTableIndex;
        return false;
    }
    columns_[columnCount_++] = RegisteredColumn{tableIndex, name, cType, buffer, length, true};
    return true;
}

const char* QVLayoutFieldTable::GetTableName(int index) const {
    return index >= 0 && index < tableCount_ ? tables_[index] : nullptr;
}

const QVLayoutFieldTable::RegisteredColumn* QVLayoutFieldTable::GetColumn(int index) const {
    return index >= 0 && index < columnCount_ ? &columns_[index] : nullptr;
}

const char* QVLayoutFieldTable::GetColumnName(int fieldNumber, int section) const {
    if (fieldNumber < 0 || fieldNumber >= FieldsPerSection || section < 0 || section >= Sections) return nullptr;
    return names_[Count(fieldNumber, section)];
}

QVObjRAGGRMAGCommand* QVLayoutFieldTable::GetContainer(int set, int index) const {
    if (index < 0 || index >= Containers || (set != 0 && set != 1)) return nullptr;
    return set == 0 ? first_[index].get() : second_[index].get();
}
