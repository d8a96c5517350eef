#include "GoodsGroupLevel.h"

#include "QVObjPIACON.h"
#include "admin/QVCurrency.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>
#include <new>

GoodsGroupLevel::GoodsGroupLevel(QVDbase* connection, const Level& level, bool numericAccounts, int accountLength,
                                 const char* accountKind)
    : QVTableRecord(connection, level.objectId), level_(level), accountLength_(accountLength),
      euroCompany_(EuroCompany) {
    accounts_ = new (std::nothrow) QVObjPIACON(connection, numericAccounts, accountLength, accountKind, false);
    SetTableName("GRUPMERC", true);
    Column(0, "CODGRU", CODGRU, level.clearedPart);
    Column(0, "CODFAM", CODFAM, level.clearedPart);
    Column(0, "CODSFAM", CODSFAM, level.clearedPart);
    Column(0, "COMPLETO", COMPLETO);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "ARROTONDAM", ARROTONDAM);
    Column(0, "CONTROACQ", CONTROACQ);
    Column(0, "CONTROVEN", CONTROVEN);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "EARROTONDA", EARROTONDA);
    ClearColumns();
}

GoodsGroupLevel::~GoodsGroupLevel() { delete accounts_; }

bool GoodsGroupLevel::Insert() {
    std::snprintf(COMPLETO, sizeof COMPLETO, "%3.3s%3.3s%3.3s", CODGRU, level_.parts >= 2 ? CODFAM : "",
                  level_.parts >= 3 ? CODSFAM : "");
    return Append(false);
}

bool GoodsGroupLevel::Update() {
    std::snprintf(COMPLETO, sizeof COMPLETO, "%3.3s%3.3s%3.3s", CODGRU, level_.parts >= 2 ? CODFAM : "",
                  level_.parts >= 3 ? CODSFAM : "");
    return QVObject::Update(false);
}

void GoodsGroupLevel::ShownCode(char* out, size_t size) const {
    const char* group = CODGRU[0] ? CODGRU : "   ";
    const char* family = CODFAM[0] ? CODFAM : "   ";
    const char* subfamily = CODSFAM[0] ? CODSFAM : "   ";
    if (level_.parts == 1)
        std::snprintf(out, size, "%s", group);
    else if (level_.parts == 2)
        std::snprintf(out, size, "%s.%s", group, family);
    else
        std::snprintf(out, size, "%s.%s.%s", group, family, subfamily);
}

bool GoodsGroupLevel::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    char code[16];
    ShownCode(code, sizeof code);
    std::snprintf(buffer, 80, "%s %s", code, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", code);
    return true;
}

bool GoodsGroupLevel::BrowseLevelFrom(const char* value, int key, const Selections& selections) {
    SqlCondition condition;
    if (key == 1) {
        const char* text = value ? value : "";
        char code[12] = "";
        size_t length = 0;
        for (int i = 0; i < 4 * level_.parts - 1 && text[i]; ++i)
            if (i % 4 != 3) code[length++] = text[i];
        code[length] = '\0';
        char padded[12];
        int width = 3 * level_.parts;
        std::snprintf(padded, sizeof padded, "%-*.*s", width, width, code);
        condition.AddText(selections.codeFrom).Add("COMPLETO>='%s'", padded);
        if (OrderByOn()) condition.AddText(selections.codeOrder);
    } else if (key == 0) {
        condition.AddText(selections.descriptionFrom).Add("DESCRIZION>='%s'", value ? value : "");
        if (OrderByOn()) condition.AddText(" ORDER BY DESCRIZION");
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

bool GoodsGroupLevel::BrowseLevelRange(const char* from, const char* to, int key, const Selections& selections) {
    SqlCondition condition;
    if (key == 1) {
        char low[16];
        char high[16];
        int width = 3 * level_.parts;
        condition.Add("COMPLETO>='%s' AND COMPLETO<='%s'", RangeBound(from, width, false, low, sizeof low),
                      RangeBound(to, width, true, high, sizeof high));
        condition.AddText(selections.codeRange);
    } else if (key == 0) {
        condition.Add("DESCRIZION>='%s' AND DESCRIZION<='%s'", from ? from : "", to ? to : "");
        condition.AddText(selections.descriptionRange);
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

void GoodsGroupLevel::CodeParts(const char* code, char (&parts)[3][4]) {
    const char* text = code ? code : "";
    size_t length = std::strlen(text);
    for (size_t i = 0; i < 3; ++i) std::snprintf(parts[i], sizeof parts[i], "%.3s", length > 3 * i ? text + 3 * i : "");
}

const char* GoodsGroupLevel::RangeBound(const char* bound, int width, bool upper, char* out, size_t size) {
    if (bound && static_cast<int>(std::strlen(bound)) == width) {
        std::snprintf(out, size, "%-9.*s", width, bound);
        return out;
    }
    QVDbase* db = GetConnection();
    std::snprintf(out, size, "%s", upper ? db->HighValue(width) : db->LowValue(width));
    return out;
}

void GoodsGroupLevel::AppendAccount(char* line, const char* account) const {
    size_t length = std::strlen(line);
    if (IsBlank(account))
        std::sprintf(line + length, "%14.14s", " ");
    else
        std::sprintf(line + length, "    %*.*s", accountLength_, accountLength_, account);
}

bool GoodsGroupLevel::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    QVReportDataset* dataset = GetReportDataset();
    if (PrepareReport(level_.reportId, level_.reportTitle)) {
        dataset->AddColumn("ArrotondamentoStampa", 1, 5);
        if (level_.parts >= 2) dataset->AddColumn("CodiceFamigliaStampa", 0, level_.parts == 2 ? 10 : 15);
    }
    char amount[32];
    if (EuroPrint && euroCompany_)
        FormatAmount(EARROTONDA, 15, EuroDecimals, amount);
    else
        FormatAmount(ARROTONDAM, 15, NationalDecimals, amount);
    if (level_.parts == 3)
        std::sprintf(buffer, "  %1.1s    %3.3s.%3.3s.%3.3s %40.40s%15.15s", STATO, CODGRU, CODFAM, CODSFAM, DESCRIZION,
                     amount);
    else
        std::sprintf(buffer, "  %1.1s    %3.3s.%3.3s %40.40s%15.15s", STATO, CODGRU, CODFAM, DESCRIZION, amount);
    AppendAccount(buffer, CONTROACQ);
    AppendAccount(buffer, CONTROVEN);
    if (GraphicalReports && dataset) {
        ReportRow();
        dataset->SetDouble("ArrotondamentoStampa", QVCurrency::Round(EARROTONDA, EuroDecimals));
        char family[16];
        if (level_.parts == 2) {
            std::snprintf(family, sizeof family, "%3.3s.%3.3s", CODGRU, CODFAM);
            dataset->SetString("CodiceFamigliaStampa", family);
        } else if (level_.parts == 3) {
            std::snprintf(family, sizeof family, "%3.3s.%3.3s.%3.3s", CODGRU, CODFAM, CODSFAM);
            dataset->SetString("CodiceFamigliaStampa", family);
        }
    }
    return true;
}
