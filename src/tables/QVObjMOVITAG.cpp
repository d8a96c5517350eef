#include "QVObjMOVITAG.h"

#include "db/PreparedInsert.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

QVObjMOVITAG::QVObjMOVITAG(QVDbase* connection, const char* year, const char* stampDate, const char* stampUser,
                           bool noPrepare)
    : QVTableRecord(connection, ObjectId, year) {
    std::snprintf(stampDate_, sizeof stampDate_, "%s", stampDate ? stampDate : "");
    std::snprintf(stampUser_, sizeof stampUser_, "%s", stampUser ? stampUser : "");
    SetTableName("MOVITAG", true);
    Column(0, "ESERCIZIO", ESERCIZIO);
    Column(0, "NUMERO", NUMERO);
    Column(0, "RIGA", RIGA);
    Column(0, "RIGAPROT", RIGAPROT);
    Column(0, "TIPO", TIPO);
    for (int i = 0; i < Sizes; ++i) {
        std::snprintf(quantityNames_[i], sizeof quantityNames_[i], "QNTTAG%02d", i + 1);
        Column(0, quantityNames_[i], QNTTAG[i]);
    }
    for (int i = 0; i < Sizes; ++i) {
        std::snprintf(quantityNames_[Sizes + i], sizeof quantityNames_[i], "EVATAG%02d", i + 1);
        Column(0, quantityNames_[Sizes + i], EVATAG[i]);
    }
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Indexes({{"NRMOVIT", "CREATE INDEX NRMOVIT ON MOVITAG (NUMERO,RIGA)"},
             {"ENRMOVIT", "CREATE INDEX ENRMOVIT ON MOVITAG (ESERCIZIO,NUMERO,RIGA)"}});
    ClearRecord();
    prepared_ = !noPrepare && connection && connection->PreparedStatementsEnabled();
    if (prepared_) insert_ = std::make_unique<PreparedInsert>(*this);
}

QVObjMOVITAG::~QVObjMOVITAG() = default;

bool QVObjMOVITAG::AppendStamped() {
    std::snprintf(UTENTE, sizeof UTENTE, "%s", stampUser_);
    std::snprintf(ULT_AGG, sizeof ULT_AGG, "%s", stampDate_);
    std::memcpy(RIGAPROT, RIGA, sizeof RIGAPROT);
    if (!prepared_) return Append(false);
    return insert_ && insert_->Execute();
}

bool QVObjMOVITAG::UpdateStamped() {
    std::snprintf(UTENTE, sizeof UTENTE, "%s", stampUser_);
    std::snprintf(ULT_AGG, sizeof ULT_AGG, "%s", stampDate_);
    return Update(false);
}

bool QVObjMOVITAG::RenumberRows(const char* number, const char* newRow, const char* oldRow) {
    const char* movement = number ? number : "";
    if (IsBlank(newRow) || IsBlank(oldRow))
        return ExecuteBuilt(SqlCondition("UPDATE MOVITAG SET RIGAPROT=RIGA WHERE NUMERO='%s'", movement));
    return ExecuteBuilt(
        SqlCondition("UPDATE MOVITAG SET RIGA='%s' WHERE NUMERO='%s' AND RIGAPROT='%s'", newRow, movement, oldRow));
}

bool QVObjMOVITAG::DeleteByMovement(const char* year, const char* number) {
    return ExecuteBuilt(SqlCondition("DELETE FROM MOVITAG WHERE ESERCIZIO='%4.4s' AND NUMERO='%7.7s'", year ? year : "",
                                     number ? number : ""));
}

bool QVObjMOVITAG::FormatPrintLine(char* buffer, int) {
    if (buffer) buffer[0] = '\0';
    return true;
}

void QVObjMOVITAG::SplitKey(const char* key, char (&number)[8], char (&row)[32]) {
    const char* text = key ? key : "";
    std::snprintf(number, sizeof number, "%.7s", text);
    std::snprintf(row, sizeof row, "%s", std::strlen(text) > 7 ? text + 7 : "");
}

bool QVObjMOVITAG::FindByCode(const char* key) {
    char number[8];
    char row[32];
    SplitKey(key, number, row);
    return SelectWhere(SqlCondition("NUMERO='%s' AND RIGA='%s'", number, row), true);
}

bool QVObjMOVITAG::BrowseRange(const char* from, const char*, int kind) {
    if (kind != 4) return false;
    char number[8];
    char row[32];
    SplitKey(from, number, row);
    return SelectWhere(SqlCondition("NUMERO='%s' AND RIGA='%s' AND TIPO='DC'", number, row), true);
}

bool QVObjMOVITAG::RebuildIndexes() {
    if (insert_) insert_->Free();
    return QVTableRecord::RebuildIndexes();
}
