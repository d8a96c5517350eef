#include "QVObjCEECLABI.h"

#include "QVObjTABCEE.h"

#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>

namespace {
constexpr int TitleMessage = 28500;

struct KeyPart {
    const char* column;
    const char* value;
    const char* format;
};

// For each part " AND <column> IS NULL" when blank, else the value form.
void AddKeyParts(SqlCondition& condition, const KeyPart (&parts)[5]) {
    for (const KeyPart& part : parts) {
        if (IsBlank(part.value)) condition.Add(" AND %s IS NULL", part.column);
        else condition.AddIfGiven(part.format, part.value);
    }
}
}

QVObjCEECLABI::QVObjCEECLABI(QVDbase* connection, QVDbase* /*secondConnection*/, bool itemJoin)
    : QVTableRecord(connection, ObjectId), itemJoin_(itemJoin)
{
    SetTableName("CEECLABI", true);
    Column(0, "CODCLASSIF", CODCLASSIF);
    Column(0, "TIPOCONTO", TIPOCONTO);
    Column(0, "LETALFABET", LETALFABET);
    Column(0, "NUMROMANO", NUMROMANO);
    Column(0, "NUMARABO", NUMARABO);
    Column(0, "LETTERAMIN", LETTERAMIN);
    Column(0, "CODCLABI", CODCLABI);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    CODICE[0] = DESCRIZION[0] = '\0';
    if (itemJoin_) {
        SetTableName("TABCLABI", false);
        SetField(1, "CODICE", DbCType::Char, CODICE, sizeof CODICE);
        SetField(1, "DESCRIZION", DbCType::Char, DESCRIZION, sizeof DESCRIZION);
    }
    BrowseKeys(TitleMessage, {});
    Indexes({{"KCEECLAB", "CREATE INDEX KCEECLAB ON CEECLABI (TIPOCONTO,LETALFABET,NUMROMANO,NUMARABO,LETTERAMIN,CODCLABI)"},
             {"CCEECLAB", "CREATE INDEX CCEECLAB ON CEECLABI (CODCLASSIF,CODCLABI)", &UniqueIndexes},
             {"CKCEECLA", "CREATE INDEX CKCEECLA ON CEECLABI (CODCLASSIF,TIPOCONTO,LETALFABET,NUMROMANO,LETTERAMIN)"}});
    ClearRecord();
}

void QVObjCEECLABI::SetClassification(const char* code) {
    std::snprintf(classification_, sizeof classification_, "%s", code ? code : "");
}

void QVObjCEECLABI::SetInterimCode(const char* code) {
    std::snprintf(interimCode_, sizeof interimCode_, "%s", code ? code : "");
}

bool QVObjCEECLABI::FindByCode(const char* code) {
    if (!SelectWhere(SqlCondition("CODCLASSIF='%s' AND CODCLABI='%s'", classification_, code ? code : ""), true))
        return false;
    return !IsEOF();
}

bool QVObjCEECLABI::BrowseRange(const char*, const char*, int kind) {
    if (kind != 1) return false;
    SqlCondition condition("CEECLABI.CODCLASSIF='%s'", classification_);
    if (itemJoin_) condition.AddText(" AND TABCLABI.CODICE=CEECLABI.CODCLABI");
    condition.AddText(" ORDER BY CEECLABI.TIPOCONTO,CEECLABI.LETALFABET,CEECLABI.NUMROMANO,CEECLABI.NUMARABO,"
                      "CEECLABI.LETTERAMIN,CEECLABI.CODCLABI");
    return SelectWhere(condition, false);
}

bool QVObjCEECLABI::SelectByRow(const char* section, const char* letter, const char* roman, const char* arabic,
                                const char* lower) {
    if (IsBlank(section) && IsBlank(letter) && IsBlank(roman) && IsBlank(arabic) && IsBlank(lower)) return false;
    SqlCondition condition("CEECLABI.CODCLASSIF='%s'", classification_);
    AddKeyParts(condition, {{"CEECLABI.TIPOCONTO", section, " AND CEECLABI.TIPOCONTO='%-2s'"},
                            {"CEECLABI.LETALFABET", letter, " AND CEECLABI.LETALFABET='%-2s'"},
                            {"CEECLABI.NUMROMANO", roman, " AND CEECLABI.NUMROMANO='%-4s'"},
                            {"CEECLABI.NUMARABO", arabic, " AND CEECLABI.NUMARABO='%-2s'"},
                            {"CEECLABI.LETTERAMIN", lower, " AND CEECLABI.LETTERAMIN='%-1s'"}});
    if (itemJoin_) condition.AddText(" AND CEECLABI.CODCLABI=TABCLABI.CODICE");
    if (!SelectWhere(condition, false)) return false;
    return !IsEOF();
}

bool QVObjCEECLABI::DeleteClassification(const char* code) {
    return ExecuteBuilt(SqlCondition("DELETE FROM CEECLABI WHERE CODCLASSIF='%s'", code ? code : ""));
}

bool QVObjCEECLABI::DeleteRowLinks(const char* dottedKey) {
    const QVObjTABCEE::DottedKey parts(dottedKey);
    const char *s = parts.section, *l = parts.letter, *r = parts.roman, *a = parts.arabic, *m = parts.lower;
    SqlCondition statement("DELETE FROM CEECLABI WHERE CODCLASSIF='%s'", classification_);
    AddKeyParts(statement, {{"TIPOCONTO", s, " AND TIPOCONTO='%-2.2s'"},
                            {"LETALFABET", l, " AND LETALFABET='%-2.2s'"},
                            {"NUMROMANO", r, " AND NUMROMANO='%-4.4s'"},
                            {"NUMARABO", a, " AND NUMARABO='%-2.2s'"},
                            {"LETTERAMIN", m, " AND LETTERAMIN='%-1.1s'"}});
    return ExecuteBuilt(statement);
}

void QVObjCEECLABI::ClearRecord() {
    ClearColumns();
    printLinks_ = false;
    interimCode_[0] = '\0';
}
