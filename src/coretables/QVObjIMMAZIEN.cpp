#include "QVObjIMMAZIEN.h"

#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "platform/Cp1252.h"
#include "tables/QVObjDIZIONAR.h"
#include "tables/QVObjIMMAZIER.h"
#include "warehouse/QVObjCount.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {
const char* const TabColumns[6] = {"TAB1", "TAB2", "TAB3", "TAB4", "TAB5", "TAB6"};
const char* const KeyColumns[5] = {"KEY1", "KEY2", "KEY3", "KEY4", "KEY5"};

bool Given(const std::string& value) { return !IsBlank(value.c_str()); }

// A word of the keyword searches: at most 25 characters, in capitals, without trailing blanks.
std::string SearchWord(const std::string& word) {
    std::string text = Cp1252::ToUpper(std::string_view(word).substr(0, 25));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
}

QVObjIMMAZIEN::QVObjIMMAZIEN(QVDbase* connection, const char* privacyLevel, bool exactPrivacy, bool keywordJoin)
    : QVTableRecord(connection, ObjectId), exactPrivacy_(exactPrivacy), keywordJoin_(keywordJoin) {
    std::snprintf(privacy_, sizeof privacy_, "%.1s", privacyLevel ? privacyLevel : "");
    SetTableName("IMMAZIEN", true);
    if (keywordJoin_) SetTableName("DIZIONAR", true);
    Column(0, "CODICE", CODICE);
    Column(0, "TIPODOCUM", TIPODOCUM);
    Column(0, "PROTOCOLLO", PROTOCOLLO);
    Column(0, "DATA", DATA);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    Column(0, "CCOSTO", CCOSTO);
    for (int i = 0; i < 6; ++i) Column(0, TabColumns[i], TAB[i]);
    Column(0, "CARTELLA", CARTELLA);
    for (int i = 0; i < 5; ++i) Column(0, KeyColumns[i], KEY[i]);
    Column(0, "DOCUMENTO", DOCUMENTO);
    Column(0, "PRIV_IA", PRIV_IA);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    if (keywordJoin_) {
        Column(1, "KEYWORD", KEYWORD);
        Column(1, "DOCUMENTO", DIZ_DOCUMENTO);
    }
    RecordText({"CODICE", "TIPODOCUM", "PROTOCOLLO", "DATA", "DESCRIZION", "SOTTOCONTO", "CCOSTO", "TAB1", "TAB2",
                "TAB3", "TAB4", "TAB5", "TAB6", "CARTELLA", "KEY1", "KEY2", "KEY3", "KEY4", "KEY5", "DOCUMENTO",
                "PRIV_IA", "STATO", "UTENTE", "ULT_AGG"});
    Indexes({{"CIMMAZ", "CREATE INDEX CIMMAZ ON IMMAZIEN (CODICE)", &UniqueIndexes},
             {"DCIMMAZ", "CREATE INDEX DCIMMAZ ON IMMAZIEN (DOCUMENTO,CODICE)"},
             {"DTIMMAZ", "CREATE INDEX DTIMMAZ ON IMMAZIEN (DATA,CODICE)"},
             {"CRIMMAZ", "CREATE INDEX CRIMMAZ ON IMMAZIEN (CARTELLA,DATA,CODICE)"}});
    ClearRecord();
    pages_ = std::make_unique<QVObjIMMAZIER>(connection);
    dictionary_ = std::make_unique<QVObjDIZIONAR>(connection);
}

QVObjIMMAZIEN::~QVObjIMMAZIEN() = default;

void QVObjIMMAZIEN::ClearRecord() {
    ClearColumns();
    typeFrom_[0] = typeTo_[0] = '\0';
}

void QVObjIMMAZIEN::SetTypeRange(const char* from, const char* to) {
    std::snprintf(typeFrom_, sizeof typeFrom_, "%.2s", from && !IsBlank(from) ? from : "");
    std::snprintf(typeTo_, sizeof typeTo_, "%.2s", to && !IsBlank(to) ? to : "");
}

bool QVObjIMMAZIEN::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODICE='%s'", code ? code : ""), true);
}

void QVObjIMMAZIEN::AddPrivacy(SqlCondition& condition, const char* prefix) const {
    condition.Add(exactPrivacy_ ? "%sPRIV_IA='%s'" : "%sPRIV_IA>='%s'", prefix, privacy_);
}

void QVObjIMMAZIEN::AddTypeRange(SqlCondition& condition, const char* prefix) const {
    if (typeFrom_[0]) condition.Add(" AND %sTIPODOCUM>='%s'", prefix, typeFrom_);
    if (typeTo_[0]) condition.Add(" AND %sTIPODOCUM<='%s'", prefix, typeTo_);
}

bool QVObjIMMAZIEN::BrowseRange(const char* fromIn, const char*, int kind) {
    const char* from = fromIn ? fromIn : "";
    SqlCondition condition;
    // The folder and document selections name no dictionary row: on the joined tables they would
    // pair every entry with every keyword (and DOCUMENTO is in both).
    if ((kind == 0 || kind == 1) && keywordJoin_) return false;
    if (kind == 0) {
        condition.Add("CARTELLA='%s' AND ", from);
        AddPrivacy(condition, "");
        if (OrderByOn()) condition.AddText(" ORDER BY DATA,CODICE");
    } else if (kind == 1) {
        condition.Add("DOCUMENTO='%s'", from);
    } else if (kind == 2 && keywordJoin_) {
        condition.Add("DIZIONAR.KEYWORD='%s' AND IMMAZIEN.CODICE=DIZIONAR.DOCUMENTO", from);
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjIMMAZIEN::FormatPrintLine(char* buffer, int) {
    if (buffer) buffer[0] = '\0';
    return true;
}

bool QVObjIMMAZIEN::AddKeywords(const char* text, const char* entry) {
    if (!text || IsBlank(text)) return true;
    std::string upper = Cp1252::ToUpper(std::string_view(text));
    size_t start = 0;
    while (start <= upper.size()) {
        size_t end = upper.find_first_of(".,;:", start);
        if (end == std::string::npos) end = upper.size();
        std::string piece = upper.substr(start, end - start);
        start = end + 1;
        if (IsBlank(piece.c_str())) continue;
        dictionary_->ClearRecord();
        std::snprintf(dictionary_->KEYWORD, sizeof dictionary_->KEYWORD, "%.25s", piece.c_str());
        std::snprintf(dictionary_->DOCUMENTO, sizeof dictionary_->DOCUMENTO, "%s", entry ? entry : "");
        if (!dictionary_->Append(false)) return false;
    }
    return true;
}

bool QVObjIMMAZIEN::AddEntryKeywords() {
    for (const char* key : KEY)
        if (!AddKeywords(key, CODICE)) return false;
    return true;
}

bool QVObjIMMAZIEN::Append(bool throughConnection) {
    return AddEntryKeywords() && QVTableRecord::Append(throughConnection);
}

bool QVObjIMMAZIEN::Update(bool throughConnection) {
    return dictionary_->DeleteByDocument(CODICE) && AddEntryKeywords() && QVTableRecord::Update(throughConnection);
}

bool QVObjIMMAZIEN::Delete(bool throughConnection) {
    return dictionary_->DeleteByDocument(CODICE) && pages_->DeleteByCode(CODICE) &&
           QVTableRecord::Delete(throughConnection);
}

bool QVObjIMMAZIEN::IsDocumentShared() {
    if (IsBlank(CODICE) || IsBlank(DOCUMENTO)) return false;
    QVObjCount count(GetConnection(), "IMMAZIEN", "*", false);
    long found = count.GetCount(SqlCondition("DOCUMENTO='%s' AND DOCUMENTO<>CODICE", CODICE));
    return found != 0;
}

bool QVObjIMMAZIEN::DocumentEntries(const char* document, std::vector<std::string>& codes) {
    if (keywordJoin_) {
        QVObjIMMAZIEN plain(GetConnection(), privacy_, exactPrivacy_, false);
        return plain.DocumentEntries(document, codes);
    }
    if (BrowseRange(document, "", 1)) {
        do codes.emplace_back(CODICE);
        while (Fetch());
    }
    return GetErrorCode() == 0;
}

bool QVObjIMMAZIEN::DeleteByDocument(const char* document) {
    const char* code = document ? document : "";
    // The codes first: the deletions run while no selection of this object is being read.
    std::vector<std::string> entries;
    if (!DocumentEntries(code, entries)) return false;
    for (const std::string& entry : entries)
        if (!dictionary_->DeleteByDocument(entry.c_str()) || !pages_->DeleteByCode(entry.c_str())) return false;
    return ExecuteBuilt(SqlCondition("DELETE FROM IMMAZIEN WHERE DOCUMENTO='%s'", code));
}

bool QVObjIMMAZIEN::SelectFiltered(const Criteria& c) {
    if (keywordJoin_) return false;
    SqlCondition condition;
    auto add = [&condition](const char* column, const char* comparison, const std::string& value) {
        if (Given(value)) condition.Add("%s%s'%s' AND ", column, comparison, value.c_str());
    };
    add("DATA", ">=", c.dateFrom);
    add("DATA", "<=", c.dateTo);
    add("PROTOCOLLO", ">=", c.protocolFrom);
    add("PROTOCOLLO", "<=", c.protocolTo);
    add("CARTELLA", "=", c.folder);
    for (int i = 0; i < 6; ++i) add(TabColumns[i], "=", c.tab[i]);
    add("SOTTOCONTO", "=", c.subAccount);
    add("CCOSTO", "=", c.costCentre);
    add("UTENTE", "=", c.user);
    AddPrivacy(condition, "");
    AddTypeRange(condition, "");
    condition.AddText(" ORDER BY DATA,CODICE");
    return SelectWhere(condition, false);
}

bool QVObjIMMAZIEN::SelectByKeywords(const std::vector<std::string>& words) {
    if (!keywordJoin_) return false;
    SqlCondition condition;
    int filled = 0;
    for (size_t i = 0; i < words.size() && i < Words; ++i) {
        if (!Given(words[i])) continue;
        condition.Add(filled++ == 0 ? "(DIZIONAR.KEYWORD='%s'" : " OR DIZIONAR.KEYWORD='%s'",
                      Cp1252::ToUpper(std::string_view(words[i])).c_str());
    }
    condition.AddText(filled ? ") AND IMMAZIEN.CODICE=DIZIONAR.DOCUMENTO" : "IMMAZIEN.CODICE=DIZIONAR.DOCUMENTO");
    AddPrivacy(condition, " AND IMMAZIEN.");
    AddTypeRange(condition, "IMMAZIEN.");
    condition.AddText(" ORDER BY DATA,CODICE");
    return SelectWhere(condition, false);
}

bool QVObjIMMAZIEN::MatchesCriteria(const Criteria& c) const {
    auto within = [](const char* value, const std::string& from, const std::string& to) {
        return (!Given(from) || std::strcmp(value, from.c_str()) >= 0) && (!Given(to) || std::strcmp(value, to.c_str()) <= 0);
    };
    // Codes compare without their trailing blanks, as the database compares them.
    auto trimmed = [](std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); };
    auto equal = [&trimmed](const char* value, const std::string& wanted) {
        return !Given(wanted) || trimmed(wanted) == trimmed(value);
    };
    if (!within(DATA, c.dateFrom, c.dateTo) || !within(PROTOCOLLO, c.protocolFrom, c.protocolTo)) return false;
    if (!equal(CARTELLA, c.folder) || !equal(SOTTOCONTO, c.subAccount) || !equal(CCOSTO, c.costCentre) ||
        !equal(UTENTE, c.user))
        return false;
    for (int i = 0; i < 6; ++i)
        if (!equal(TAB[i], c.tab[i])) return false;
    return true;
}

bool QVObjIMMAZIEN::MatchesKeywords(const std::vector<std::string>& words) {
    if (!keywordJoin_) return false;
    for (char* key : KEY) {
        std::string upper = Cp1252::ToUpper(std::string_view(key));
        std::memcpy(key, upper.c_str(), upper.size() + 1);
    }
    for (size_t i = 0; i < words.size() && i < Words; ++i) {
        std::string word = SearchWord(words[i]);
        if (word.empty()) continue;
        bool found = false;
        for (const char* key : KEY) found = found || std::strstr(key, word.c_str()) != nullptr;
        if (!found) return false;
    }
    return true;
}
