#include "AccountBalanceRow.h"

#include <cstdio>

AccountBalanceRow::AccountBalanceRow(QVDbase* connection, const char* year) : QVTableRecord(connection, ObjectId) {
    SetTableName("TASALSOT", true);
    Column(0, "ESERCIZIO", ESERCIZIO);
    Column(0, "CODSOTT", CODSOTT);
    Column(0, "DARE", DARE);
    Column(0, "AVERE", AVERE);
    Column(0, "DAREINIT", DAREINIT);
    Column(0, "AVEREINIT", AVEREINIT);
    Column(0, "EDARE", EDARE);
    Column(0, "EAVERE", EAVERE);
    Column(0, "EDAREINIT", EDAREINIT);
    Column(0, "EAVEREINIT", EAVEREINIT);
    Column(0, "DATULTMOV", DATULTMOV);
    Column(0, "NUMULTMOV", NUMULTMOV);
    SetYear(year);
    ClearRecord();
}

void AccountBalanceRow::SetYear(const char* year) { std::snprintf(year_, sizeof year_, "%s", year ? year : ""); }

bool AccountBalanceRow::FindByCode(const char* code) {
    if (!SelectWhere(SqlCondition("ESERCIZIO='%s' AND CODSOTT='%s'", year_, code ? code : ""), true)) return false;
    return !IsEOF();
}
