#include "QVObjValueMap.h"
#include "DbCType.h"
#include <cstdio>

QVObjValueMap::QVObjValueMap(QVDbase* connection, bool fieldLevel) : PluginExchangeRecord(connection, ObjectId) {
    SetTableName(fieldLevel ? "UFFCSERV" : "RAGGRMAG", false);
    SetField(0, "C_INPUT", DbCType::Char, C_INPUT, TextSize);
    SetField(0, "C_OUTPUT", DbCType::Char, C_OUTPUT, TextSize);
    SetField(0, "C_TABELLA", DbCType::Char, C_TABELLA, TextSize);
    SetField(0, "C_TIPO", DbCType::Double, &C_TIPO, sizeof C_TIPO);
    ClearRecord();
}

void QVObjValueMap::ClearRecord() {
    C_INPUT[0] = C_OUTPUT[0] = C_TABELLA[0] = '\0';
    C_TIPO = 0;
}

void QVObjValueMap::Put(char (&column)[TextSize], const std::string& text) {
    std::snprintf(column, TextSize, "%.127s", text.c_str());
}
