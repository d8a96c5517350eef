#include "QVObjTASALSOT.h"

#include "db/QVDbase.h"
#include "db/SqlText.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {
void Copy(char* target, size_t size, const char* value) { std::snprintf(target, size, "%s", value ? value : ""); }
}  // namespace

QVObjTASALSOT::QVObjTASALSOT(QVDbase* connection, const char* year) : QVTableRecord(connection, ObjectId, year) {
    std::snprintf(year_, sizeof year_, "%.4s", year ? year : "");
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
    // One row a year and account whatever the unique-index switch: postings add to it.
    Indexes({{"ETASALSO", "CREATE UNIQUE INDEX ETASALSO ON TASALSOT (ESERCIZIO,CODSOTT)"},
             {"CTASALSO", "CREATE INDEX CTASALSO ON TASALSOT (CODSOTT)"}});
    Copy(ESERCIZIO, sizeof ESERCIZIO, year_);
    ClearRecord();
}

void QVObjTASALSOT::ClearRecord() {
    char year[sizeof ESERCIZIO];
    Copy(year, sizeof year, ESERCIZIO);
    ClearColumns();
    Copy(ESERCIZIO, sizeof ESERCIZIO, year);
    accountFilter1[0] = accountFilter2[0] = '\0';
}

bool QVObjTASALSOT::SelectAccount(const char* account) {
    return SelectWhere(SqlCondition("ESERCIZIO='%s' AND CODSOTT='%s'", year_, account), true);
}

bool QVObjTASALSOT::FindByCode(const char* account) {
    const char* code = account ? account : "";
    if (SelectAccount(code)) return true;
    if (IsBlank(code) || IsBlank(year_)) return false;
    CreateRow(code);
    return SelectAccount(code);
}

// The row with every amount 0. When another user creates the same row at the same moment the
// unique index refuses this insert, which the layer tolerates for this table: the selection that
// follows finds the other user's row.
bool QVObjTASALSOT::CreateRow(const char* account) {
    TransactionScope scope(GetConnection());
    ClearRecord();
    Copy(CODSOTT, sizeof CODSOTT, account);
    Copy(ESERCIZIO, sizeof ESERCIZIO, year_);
    if (!Append(false)) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}

bool QVObjTASALSOT::BrowseRange(const char* value, const char*, int kind) {
    const char* text = value ? value : "";
    SqlCondition condition;
    switch (kind) {
        case 0:
            condition.Add("ESERCIZIO='%s'", text);
            break;
        case 1:
            condition.Add("ESERCIZIO='%s'", text);
            condition.AddIfGiven(" AND CODSOTT='%s'", accountFilter1);
            condition.AddIfGiven(" AND CODSOTT='%s'", accountFilter2);
            break;
        case 2:
            condition.Add("CODSOTT='%s'", text);
            break;
        default:
            return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjTASALSOT::AddToBalances() {
    // DB2/400 takes the amounts in the shortest exact form; every other database with six decimals.
    const char* form = GetConnection()->DbmsIs("DB2/400 SQL") ? "%s%s=%s%+.15g" : "%s%s=%s%+f";
    const char* const names[] = {"DARE",  "AVERE",  "DAREINIT",  "AVEREINIT",
                                 "EDARE", "EAVERE", "EDAREINIT", "EAVEREINIT"};
    const double amounts[] = {DARE, AVERE, DAREINIT, AVEREINIT, EDARE, EAVERE, EDAREINIT, EAVEREINIT};
    SqlCondition statement;
    statement.AddText("UPDATE TASALSOT SET ");
    SqlText::CLocaleScope numbers;
    for (size_t i = 0; i < std::size(names); ++i) {
        char assignment[480];
        std::snprintf(assignment, sizeof assignment, form, i ? "," : "", names[i], names[i], amounts[i]);
        statement.AddText(assignment);
    }
    statement.AddIfGiven(",DATULTMOV='%s'", DATULTMOV);
    statement.AddIfGiven(",NUMULTMOV='%s'", NUMULTMOV);
    statement.Add(" WHERE ESERCIZIO='%s' AND CODSOTT='%s'", year_, CODSOTT);
    SetEndOfData(true);
    return !statement.Overflowed() && GetConnection()->ExecuteDirect(statement.Text());
}

bool QVObjTASALSOT::WriteRecord(FILE* stream) {
    if (!QVObject::WriteRecord(stream)) return false;
    SqlText::CLocaleScope numbers;
    return std::fprintf(stream, "%s\n%s\n%14f\n%14f\n%14f\n%14f\n%s\n%s\n", year_, CODSOTT, DARE, AVERE, DAREINIT,
                        AVEREINIT, DATULTMOV, NUMULTMOV) > 0;
}

bool QVObjTASALSOT::ReadRecord(FILE* stream) {
    if (!QVObject::ReadRecord(stream)) return false;
    char lines[8][64];
    for (auto& line : lines) {
        if (!std::fgets(line, sizeof line, stream)) return false;
        line[std::strcspn(line, "\r\n")] = '\0';
    }
    Copy(year_, sizeof year_, lines[0]);
    Copy(ESERCIZIO, sizeof ESERCIZIO, year_);
    Copy(CODSOTT, sizeof CODSOTT, lines[1]);
    SqlText::CLocaleScope numbers;
    double* amounts[] = {&DARE, &AVERE, &DAREINIT, &AVEREINIT};
    for (int i = 0; i < 4; ++i) *amounts[i] = std::strtod(lines[2 + i], nullptr);
    Copy(DATULTMOV, sizeof DATULTMOV, lines[6]);
    Copy(NUMULTMOV, sizeof NUMULTMOV, lines[7]);
    return true;
}
