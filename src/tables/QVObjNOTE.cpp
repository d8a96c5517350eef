#include "QVObjNOTE.h"

#include "db/QVDbase.h"
#include "db/TextAndAmount.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
const char* Text(const char* value) { return value ? value : ""; }
}

QVObjNOTE::QVObjNOTE(QVDbase* connection, const char* year) : QVTableRecord(connection, ObjectId, year) {
    if (year && !IsBlank(year)) std::snprintf(year_, sizeof year_, "%.4s", year);
    SetTableName("NOTE", true);
    Column(0, "TIPORECORD", TIPORECORD);
    Column(0, "ESERCIZIO", ESERCIZIO);
    Column(0, "NUMEMOVIME", NUMEMOVIME);
    Column(0, "RIGAMOVIME", RIGAMOVIME);
    Column(0, "PROGRESSIV", PROGRESSIV);
    Column(0, "CODICE", CODICE);
    Column(0, "NOTA", NOTA);
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "TDATO", TDATO);
    Column(0, "RNUMERO", RNUMERO);
    Column(0, "RDATA", RDATA);
    RecordText({"TIPORECORD", "ESERCIZIO", "NUMEMOVIME", "RIGAMOVIME", "PROGRESSIV", "CODICE", "NOTA", "UTENTE", "ULT_AGG"});
    // The table is NNOTE where NOTE is reserved (the base has renamed it already).
    if (std::strcmp(GetTableName(0), "NOTE") == 0)
        Indexes({{"ENRPNOTE", "CREATE INDEX ENRPNOTE ON NOTE (ESERCIZIO,NUMEMOVIME,RIGAMOVIME,PROGRESSIV)"},
                 {"NRPNOTE", "CREATE INDEX NRPNOTE ON NOTE (NUMEMOVIME,RIGAMOVIME,PROGRESSIV)"}});
    else
        Indexes({{"ENRPNOTE", "CREATE INDEX ENRPNOTE ON NNOTE (ESERCIZIO,NUMEMOVIME,RIGAMOVIME,PROGRESSIV)"},
                 {"NRPNOTE", "CREATE INDEX NRPNOTE ON NNOTE (NUMEMOVIME,RIGAMOVIME,PROGRESSIV)"}});
    ClearRecord();
}

void QVObjNOTE::ClearRecord() {
    ClearColumns();
    number_[0] = row_[0] = '\0';
}

void QVObjNOTE::SetMovementNumber(const char* number) { std::snprintf(number_, sizeof number_, "%s", Text(number)); }

void QVObjNOTE::SetMovementRow(const char* row) { std::snprintf(row_, sizeof row_, "%s", Text(row)); }

bool QVObjNOTE::Run(const char* format, ...) {
    SqlCondition statement;
    va_list args;
    va_start(args, format);
    statement.AddV(format, args);
    va_end(args);
    return ExecuteBuilt(statement);
}

bool QVObjNOTE::FindByCode(const char* progressive) {
    return SelectWhere(SqlCondition("ESERCIZIO='%s' AND NUMEMOVIME='%s' AND RIGAMOVIME='%s' AND PROGRESSIV='%s'", year_,
                                    number_, row_, Text(progressive)),
                       true);
}

bool QVObjNOTE::FindByYearAndCode(const char* code) {
    return SelectWhere(SqlCondition("ESERCIZIO='%s' AND CODICE='%s'", year_, Text(code)), true);
}

bool QVObjNOTE::BrowseRange(const char* from, const char* to, int kind) {
    SqlCondition condition;
    const char* order = " ORDER BY PROGRESSIV";
    switch (kind) {
    case 0:
        condition.Add("NUMEMOVIME='%s' AND RIGAMOVIME='%s' AND PROGRESSIV>='%s' AND PROGRESSIV<='%s'", number_, row_,
                      Text(from), Text(to));
        break;
    case 1:
    case 2:
        condition.Add("NUMEMOVIME='%s'", number_);
        order = " ORDER BY RIGAMOVIME,PROGRESSIV";
        break;
    case 4:
        condition.Add("NUMEMOVIME='%s' AND RIGAMOVIME='%s'", number_, row_);
        break;
    default:
        return false;
    }
    if (OrderByOn()) condition.AddText(order);
    return SelectWhere(condition, false);
}

bool QVObjNOTE::FormatPrintLine(char* buffer, int) {
    if (buffer) buffer[0] = '\0';
    return true;
}

bool QVObjNOTE::DeleteByMovementNumber(const char* number, int mode) {
    if (mode == 0) return Run("DELETE FROM %s WHERE TIPORECORD='..' AND NUMEMOVIME='%s'", GetTableName(0), Text(number));
    if (mode == 1) return Run("DELETE FROM %s WHERE NUMEMOVIME='%s'", GetTableName(0), Text(number));
    return true;
}

bool QVObjNOTE::DeleteByMovement(const char* number, const char* row, int mode) {
    if (mode == 0)
        return Run("DELETE FROM %s WHERE NUMEMOVIME='%s' AND RIGAMOVIME='%s'", GetTableName(0), Text(number), Text(row));
    return Run("DELETE FROM %s WHERE TIPORECORD='..' AND NUMEMOVIME='%s' AND RIGAMOVIME='%s'", GetTableName(0),
               Text(number), Text(row));
}

bool QVObjNOTE::DeleteRowNotes(const char* year, const char* number, const char* row) {
    return Run("DELETE FROM %s WHERE ESERCIZIO='%4.4s' AND NUMEMOVIME='%7.7s' AND RIGAMOVIME='%5.5s'", GetTableName(0),
               Text(year), Text(number), Text(row));
}

bool QVObjNOTE::ConfirmPendingNotes(const char* number, const char* temporaryNumber) {
    const char* table = GetTableName(0);
    return Run("UPDATE %s SET TIPORECORD='DC', NUMEMOVIME='%s' WHERE TIPORECORD='..' AND NUMEMOVIME='%s'", table,
               Text(number), Text(temporaryNumber)) &&
           ConfirmNotes(number) && DeleteByMovementNumber(number, 0) && DeleteByMovementNumber(temporaryNumber, 0);
}

bool QVObjNOTE::ConfirmNotes(const char* number) {
    return Run("UPDATE %s SET TIPORECORD='DC' WHERE TIPORECORD='..' AND NUMEMOVIME='%s'", GetTableName(0), Text(number));
}

bool QVObjNOTE::ConfirmRowNotes(const char* number, const char* newRow, const char* oldRow) {
    return Run("UPDATE %s SET TIPORECORD='DC',RIGAMOVIME='%s' WHERE TIPORECORD='..' AND NUMEMOVIME='%s' AND RIGAMOVIME='%s'",
               GetTableName(0), Text(newRow), Text(number), Text(oldRow));
}

bool QVObjNOTE::SetUserColumn(const char* number, const char* secondNumber, const char* user, int mode) {
    if (mode == 1) return Run("UPDATE %s SET UTENTE=RIGAMOVIME WHERE NUMEMOVIME='%s'", GetTableName(0), Text(number));
    if (mode == 0)
        return Run("UPDATE %s SET UTENTE='%s' WHERE NUMEMOVIME='%s' OR NUMEMOVIME='%s'", GetTableName(0), Text(user),
                   Text(number), Text(secondNumber));
    return true;
}

bool QVObjNOTE::RenumberRow(const char* number, const char* newRow, const char* savedRow) {
    return Run("UPDATE %s SET RIGAMOVIME='%s' WHERE NUMEMOVIME='%s' AND UTENTE='%s'", GetTableName(0), Text(newRow),
               Text(number), Text(savedRow));
}
