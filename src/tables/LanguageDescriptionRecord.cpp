#include "LanguageDescriptionRecord.h"

#include <cstdio>
#include <cstring>

LanguageDescriptionRecord::LanguageDescriptionRecord(QVDbase* connection, const Layout& layout)
    : QVTableRecord(connection, layout.objectId), layout_(layout) {}

void LanguageDescriptionRecord::Declare(const Buffers& buffers, char* stato, char* utente, char* ultAgg, int codeSize,
                                        const MasterFields& master) {
    buffers_ = buffers;
    masterDescription_ = buffers.masterDescription;
    master_ = master.record;
    masterCode_ = master.code;
    masterText_ = master.description;
    SetTableName(layout_.table, true);
    TextColumn(0, "LINGUA", buffers.language, 2);
    TextColumn(0, "CODICE", buffers.code, codeSize);
    TextColumn(0, "DESCRIZION", buffers.description, buffers.descriptionSize);
    TextColumn(0, "STATO", stato, 2, "S");
    TextColumn(0, "UTENTE", utente, 9);
    TextColumn(0, "ULT_AGG", ultAgg, 9);
    RecordText({"LINGUA", "CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(layout_.titleMessage,
               {{layout_.masks[0]}, {layout_.masks[1]}, {layout_.masks[2], layout_.languageCaptionMessage}});
    Indexes({{layout_.codeIndex, layout_.codeIndexCreate, layout_.uniqueSwitch},
             {layout_.descriptionIndex, layout_.descriptionIndexCreate}});
    ClearRecord();
}

void LanguageDescriptionRecord::ClearRecord() {
    ClearColumns();
    if (masterDescription_) masterDescription_[0] = '\0';
    BrowseLanguage[0] = '\0';
}

void LanguageDescriptionRecord::SynchroniseMaster() {
    if (!master_) {
        masterDescription_[0] = '\0';
        return;
    }
    if (std::strcmp(buffers_.code, masterCode_) != 0 && !master_->FindByCode(buffers_.code)) master_->ClearRecord();
    std::snprintf(masterDescription_, static_cast<size_t>(buffers_.descriptionSize), "%s", masterText_);
}

bool LanguageDescriptionRecord::BrowseFrom(const char* value, int key) {
    delegating_ = false;
    if (key < 0 || key > 2) return false;
    if (key < 2) {
        if (!master_) {
            SetEndOfData(true);
            return false;
        }
        delegating_ = true;
        bool found = master_->BrowseFrom(value, key);
        SetEndOfData(master_->IsEOF());
        return found;
    }
    SqlCondition condition("%s.LINGUA='%s' AND %s.DESCRIZION>='%s'", layout_.table, BrowseLanguage, layout_.table,
                           value ? value : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s.DESCRIZION", layout_.table);
    if (!SelectWhere(condition, false)) return false;
    SynchroniseMaster();
    return true;
}

bool LanguageDescriptionRecord::Fetch() {
    if (delegating_) {
        if (master_->Fetch()) return true;
        SetEndOfData(true);
        delegating_ = false;
        return false;
    }
    if (!QVTableRecord::Fetch()) return false;
    SynchroniseMaster();
    return true;
}

bool LanguageDescriptionRecord::FormatBrowseLine(char* buffer, int key) {
    if (key == 0 || key == 1) return master_ && master_->FormatBrowseLine(buffer, key);
    if (key != 2) return false;
    std::snprintf(buffer, 80, layout_.listFormat, buffers_.language, buffers_.code, buffers_.description,
                  masterDescription_);
    std::snprintf(buffer + 80, 80, "%s", buffers_.code);
    return true;
}

bool LanguageDescriptionRecord::FindByCode(const char* languageAndCode) {
    const char* text = languageAndCode ? languageAndCode : "";
    char language[2] = {text[0], '\0'};
    char code[64];
    std::snprintf(code, sizeof code, layout_.codeFormat, text[0] ? text + 1 : "");
    return SelectWhere(SqlCondition("%s.LINGUA='%s' AND %s.CODICE='%s'", layout_.table, language, layout_.table, code),
                       true);
}

bool LanguageDescriptionRecord::BrowseRange(const char* from, const char* to, int key) {
    delegating_ = false;
    if (key != 0 && key != 1) return false;
    const char* low = from ? from : "";
    const char* high = to ? to : "";
    char lowDescription[128];
    char highDescription[128];
    std::snprintf(lowDescription, sizeof lowDescription, layout_.rangeFormat, low[0] ? low + 1 : "");
    std::snprintf(highDescription, sizeof highDescription, layout_.rangeFormat, high[0] ? high + 1 : "");
    SqlCondition condition("LINGUA>='%1.1s' AND DESCRIZION>='%s' AND LINGUA<='%1.1s' AND DESCRIZION<='%s'", low,
                           lowDescription, high, highDescription);
    if (OrderByOn()) condition.AddText(" ORDER BY LINGUA,DESCRIZION");
    return SelectWhere(condition, false);
}

bool LanguageDescriptionRecord::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    const char* master = " ";
    if (master_ && master_->FindByCode(buffers_.code)) master = masterText_;
    const char* first = layout_.masterFirst ? master : buffers_.description;
    const char* second = layout_.masterFirst ? buffers_.description : master;
    std::sprintf(buffer, layout_.printFormat, buffers_.language, buffers_.code, first, second);
    return true;
}
