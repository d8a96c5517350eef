#include "QVObjTABNOTE.h"

#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>

QVObjTABNOTE::QVObjTABNOTE(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    LINGUA[0] = '\0';
    SetTableName("TABNOTE", true);
    Column(0, "CODICE", CODICE);
    Column(0, "NOTA", NOTA);
    Column(0, "PROGRESSIV", PROGRESSIV);
    Column(0, "LINGUA", LINGUA);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "TDATO", TDATO);
    Column(0, "RNUMERO", RNUMERO);
    Column(0, "RDATA", RDATA);
    RecordText({"CODICE", "NOTA", "PROGRESSIV", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(13800, {{"XXXXX", CodeCaption}});
    Indexes({{"CPTABNOT", "CREATE INDEX CPTABNOT ON TABNOTE (CODICE,PROGRESSIV)"}});
    ClearRecord();
}

void QVObjTABNOTE::SetLanguageFilter(const char* language) {
    std::snprintf(language_, sizeof language_, "%.1s", language ? language : "");
}

void QVObjTABNOTE::ClearRecord() {
    char language[sizeof LINGUA];
    std::memcpy(language, LINGUA, sizeof language);
    ClearColumns();
    std::memcpy(LINGUA, language, sizeof language);
    language_[0] = '\0';
    lastNote_[0] = '\0';
}

void QVObjTABNOTE::AddLanguage(SqlCondition& condition) const {
    if (language_[0] == '\0' || language_[0] == ' ') condition.AddText("(LINGUA IS NULL OR LINGUA=' ')");
    else condition.Add("LINGUA='%s'", language_);
}

bool QVObjTABNOTE::BrowseFrom(const char* value, int key) {
    if (key != 0) return false;
    lastNote_[0] = '\0';
    SqlCondition condition;
    AddLanguage(condition);
    condition.Add(" AND CODICE>='%s'", value ? value : "");
    if (OrderByOn()) condition.AddText(" ORDER BY CODICE,PROGRESSIV");
    return SelectWhere(condition, false);
}

bool QVObjTABNOTE::OpensNote() {
    if (std::strcmp(CODICE, lastNote_) == 0) return false;
    std::snprintf(lastNote_, sizeof lastNote_, "%s", CODICE);
    return true;
}

bool QVObjTABNOTE::FormatBrowseLine(char* buffer, int key) {
    if (key != 0) return false;
    if (OpensNote()) std::snprintf(buffer, 80, "%s %s", CODICE, NOTA);
    else std::snprintf(buffer, 80, "      %s", NOTA);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjTABNOTE::FindByCode(const char* key) {
    const char* text = key ? key : "";
    const char* line = std::strlen(text) > 5 ? text + 5 : "";
    SqlCondition condition("CODICE='%.5s' AND PROGRESSIV='%.5s' AND ", text, line);
    AddLanguage(condition);
    return SelectWhere(condition, true);
}

bool QVObjTABNOTE::BrowseRange(const char* from, const char* to, int key) {
    SqlCondition condition;
    if (key == 0) condition.Add("CODICE>='%s' AND CODICE<='%s' AND ", from ? from : "", to ? to : "");
    else if (key == 1) condition.Add("CODICE='%s' AND ", from ? from : "");
    else return false;
    AddLanguage(condition);
    if (OrderByOn()) condition.AddText(" ORDER BY CODICE,PROGRESSIV");
    return SelectWhere(condition, false);
}

bool QVObjTABNOTE::FormatPrintLine(char* buffer, int printKind) {
    bool opens = OpensNote();
    if (printKind != 0) return true;
    if (opens) std::sprintf(buffer, "  %1.1s     %5.5s   %40.40s", STATO, CODICE, NOTA);
    else std::sprintf(buffer, "%16.16s%40.40s", " ", NOTA);
    return true;
}

bool QVObjTABNOTE::DeleteNote(const char* code) {
    SqlCondition statement("DELETE FROM TABNOTE WHERE CODICE='%s' AND ", code ? code : "");
    AddLanguage(statement);
    return ExecuteBuilt(statement);
}
