#include "QVObjTABCEE.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int TitleMessage = 19700;
constexpr int KeyCaptionMessage = 19701;
constexpr int TotalRowMessage = 19702;
constexpr int HeadingRowMessage = 19703;
constexpr int LineWidth = 132;

void Copy(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

}

QVObjTABCEE::QVObjTABCEE(QVDbase* schemeConnection, QVDbase* companyConnection, bool totalJoin, const char* year,
                         bool itemDetail)
    : QVTableRecord(schemeConnection, ObjectId, year), companyConnection_(companyConnection), totalJoin_(totalJoin),
      itemDetail_(itemDetail), ownsAmounts_(!(year && std::strcmp(year, "9999") == 0))
{
    SetTableName("TABCEE", true);
    Column(0, "CODCLASSIF", CODCLASSIF);
    Column(0, "TIPOCONTO", TIPOCONTO);
    Column(0, "LETALFABET", LETALFABET);
    Column(0, "NUMROMANO", NUMROMANO);
    Column(0, "NUMARABO", NUMARABO);
    Column(0, "LETTERAMIN", LETTERAMIN);
    Column(0, "DESCRIZIO1", DESCRIZIO1);
    Column(0, "DESCRIZIO2", DESCRIZIO2);
    Column(0, "DESCRIZIO3", DESCRIZIO3);
    Column(0, "DESCRIZIO4", DESCRIZIO4);
    Column(0, "PROGSTAMPA", PROGSTAMPA);
    Column(0, "DESSEPINDI", DESSEPINDI);
    Column(0, "DATOTAL_SN", DATOTAL_SN);
    Column(0, "TIPORIGA", TIPORIGA);
    Column(0, "STAMDET_SN", STAMDET_SN);
    Column(0, "STBILRI_SN", STBILRI_SN);
    Column(0, "SEPINDI_SN", SEPINDI_SN);
    Column(0, "STAZERO_SN", STAZERO_SN);
    Column(0, "STADIFF_SN", STADIFF_SN);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "MAPXBRL", MAPXBRL);
    Column(0, "TASSONOM", TASSONOM);
    if (totalJoin_) {
        SetTableName("TOTCEE", false);
        Column(1, "CODCLASSIF", TOT_CODCLASSIF);
        Column(1, "PROGSTAMPA", TOT_PROGSTAMPA);
        Column(1, "PROGTOTALE", PROGTOTALE);
        Column(1, "OPERAZIONE", OPERAZIONE);
    }
    BrowseKeys(TitleMessage, {{KeyMask, KeyCaptionMessage}});
    Indexes({{"DTABCEE", "CREATE INDEX DTABCEE ON TABCEE (DESCRIZIO1)"},
             {"PSTABCEE", "CREATE INDEX PSTABCEE ON TABCEE (PROGSTAMPA)"},
             {"CTABCEE", "CREATE INDEX CTABCEE ON TABCEE (CODCLASSIF,PROGSTAMPA)"},
             {"KTABCEE", "CREATE INDEX KTABCEE ON TABCEE (TIPOCONTO,LETALFABET,NUMROMANO,NUMARABO,LETTERAMIN)"}});
    ClearRecord();
}

void QVObjTABCEE::SetClassification(const char* code, const char* amountCode) {
    Copy(classification_, sizeof classification_, code);
    if (!ownsAmounts_) return;
    Copy(amountClassification_, sizeof amountClassification_, IsBlank(amountCode) ? code : amountCode);
}

void QVObjTABCEE::SetInterimCode(const char* code) { Copy(interimCode_, sizeof interimCode_, code); }

bool QVObjTABCEE::SelectKey(const char* rowKind, const char* section, const char* letter, const char* roman,
                            const char* arabic, const char* lower) {
    if (totalJoin_) return false;
    if (IsBlank(section) && IsBlank(letter) && IsBlank(roman) && IsBlank(arabic) && IsBlank(lower)) return false;
    SqlCondition condition(rowKind[0] == 'T' ? "TIPORIGA='T' AND CODCLASSIF='%s'" : "TIPORIGA='N' AND CODCLASSIF='%s'",
                           classification_);
    struct Part { const char* column; const char* value; const char* format; };
    const Part parts[] = {{"TIPOCONTO", section, " AND TIPOCONTO='%-2s'"},
                          {"LETALFABET", letter, " AND LETALFABET='%-2s'"},
                          {"NUMROMANO", roman, " AND NUMROMANO='%-4s'"},
                          {"NUMARABO", arabic, " AND NUMARABO='%-2s'"},
                          {"LETTERAMIN", lower, " AND LETTERAMIN='%-1s'"}};
    for (const Part& part : parts) {
        if (IsBlank(part.value)) condition.Add(" AND %s IS NULL", part.column);
        else condition.AddIfGiven(part.format, part.value);
    }
    if (!SelectWhere(condition, true)) return false;
    return !IsEOF();
}

bool QVObjTABCEE::SelectRow(const char* section, const char* letter, const char* roman, const char* arabic,
                            const char* lower) {
    return SelectKey("N", section, letter, roman, arabic, lower);
}

bool QVObjTABCEE::SelectTotalRow(const char* section, const char* letter, const char* roman, const char* arabic,
                                 const char* lower) {
    return SelectKey("T", section, letter, roman, arabic, lower);
}

bool QVObjTABCEE::DeleteClassification(const char* code) {
    return ExecuteBuilt(SqlCondition("DELETE FROM TABCEE WHERE CODCLASSIF='%s'", code ? code : ""));
}

bool QVObjTABCEE::FindByCode(const char* code) {
    if (totalJoin_) return false;
    if (!SelectWhere(SqlCondition("CODCLASSIF='%s' AND PROGSTAMPA='%s'", classification_, code ? code : ""), true))
        return false;
    return !IsEOF();
}

bool QVObjTABCEE::BrowseRange(const char* from, const char* to, int kind) {
    if (kind < 0 || kind > 7) return false;
    if (kind <= 3 && totalJoin_) return false;
    if ((kind == 4 || kind == 5) && !totalJoin_) return false;
    SqlCondition condition;
    const char* order = nullptr;
    switch (kind) {
    case 0:
        condition.Add("CODCLASSIF='%s' AND DESCRIZIO1>='%s' AND DESCRIZIO1<='%s'", classification_, from ? from : "",
                      to ? to : "");
        if (OrderByOn()) order = " ORDER BY DESCRIZIO1";
        break;
    case 1:
        condition.Add("CODCLASSIF='%s'", classification_);
        condition.AddIfGiven(" AND PROGSTAMPA>='%s'", from);
        condition.AddIfGiven(" AND PROGSTAMPA<='%s'", to);
        if (OrderByOn()) order = " ORDER BY PROGSTAMPA";
        break;
    case 2:
        condition.Add("CODCLASSIF='%s'", classification_);
        if (OrderByOn()) order = " ORDER BY PROGSTAMPA";
        break;
    case 3:
        condition.Add("CODCLASSIF='%s' AND STBILRI_SN='S'", classification_);
        if (OrderByOn()) order = " ORDER BY PROGSTAMPA";
        break;
    case 4:
    case 5:
        condition.Add("TABCEE.CODCLASSIF='%s' AND TABCEE.DATOTAL_SN='S' ", classification_);
        condition.Add("AND TABCEE.PROGSTAMPA=TOTCEE.PROGSTAMPA AND TOTCEE.CODCLASSIF='%s'", classification_);
        if (kind == 5) condition.Add(" AND TOTCEE.PROGTOTALE='%s'", from ? from : "");
        if (OrderByOn()) order = " ORDER BY TABCEE.PROGSTAMPA";
        break;
    case 6:
        condition.Add("CODCLASSIF='%s' AND TABCEE.TIPORIGA='T'", classification_);
        order = " ORDER BY PROGSTAMPA";
        break;
    default:
        condition.Add("CODCLASSIF='%s' AND TASSONOM IS NOT NULL", classification_);
        order = " ORDER BY DESCRIZIO1";
        break;
    }
    if (order) condition.AddText(order);
    return SelectWhere(condition, false);
}

QVObjTABCEE::DottedKey::DottedKey(const char* value) {
    char text[16] = "";
    std::snprintf(text, sizeof text, "%-15.15s", value ? value : "");
    std::snprintf(section, sizeof section, "%-2.2s", text);
    std::snprintf(letter, sizeof letter, "%-2.2s", text + 3);
    std::snprintf(roman, sizeof roman, "%-4.4s", text + 6);
    std::snprintf(arabic, sizeof arabic, "%-2.2s", text + 11);
    std::snprintf(lower, sizeof lower, "%-1.1s", text + 14);
}

bool QVObjTABCEE::BrowseFrom(const char* value, int key) {
    if (key != 0 || totalJoin_) return false;
    const DottedKey parts(value);
    const char *s = parts.section, *l = parts.letter, *r = parts.roman, *a = parts.arabic, *m = parts.lower;
    int depth = 0;
    if (!IsBlank(s)) {
        depth = 1;
        if (!IsBlank(l)) {
            depth = 2;
            if (!IsBlank(r)) {
                depth = 3;
                if (!IsBlank(a)) {
                    depth = 4;
                    if (!IsBlank(m)) depth = 5;
                }
            }
        }
    }
    SqlCondition c("TIPORIGA='N' AND CODCLASSIF='%s'", classification_);
    switch (depth) {
    case 1: c.Add(" AND TIPOCONTO>='%s'", s); break;
    case 2: c.Add(" AND ((TIPOCONTO>='%s' AND LETALFABET>='%s') OR TIPOCONTO>'%s')", s, l, s); break;
    case 3:
        c.Add(" AND ((TIPOCONTO>='%s' AND LETALFABET>='%s' AND NUMROMANO>='%s')", s, l, r);
        c.Add(" OR TIPOCONTO>'%s' OR (TIPOCONTO>='%s' AND LETALFABET>'%s'))", s, s, l);
        break;
    case 4:
        c.Add(" AND ((TIPOCONTO>='%s' AND LETALFABET>='%s' AND NUMROMANO>='%s' AND NUMARABO>='%s')", s, l, r, a);
        c.Add(" OR TIPOCONTO>'%s' OR (TIPOCONTO>='%s' AND LETALFABET>'%s') OR (TIPOCONTO>='%s' AND LETALFABET>='%s' "
              "AND NUMROMANO>'%s'))", s, s, l, s, l, r);
        break;
    case 5:
        c.Add(" AND ((TIPOCONTO>='%s' AND LETALFABET>='%s' AND NUMROMANO>='%s' AND NUMARABO>='%s' AND "
              "LETTERAMIN>='%s')", s, l, r, a, m);
        c.Add(" OR TIPOCONTO>'%s' OR (TIPOCONTO>='%s' AND LETALFABET>'%s') OR (TIPOCONTO>='%s' AND LETALFABET>='%s' "
              "AND NUMROMANO>'%s')", s, s, l, s, l, r);
        c.Add(" OR (TIPOCONTO>='%s' AND LETALFABET>='%s' AND NUMROMANO>='%s' AND NUMARABO>'%s'))", s, l, r, a);
        break;
    default: break;
    }
    if (OrderByOn()) c.AddText(" ORDER BY TIPOCONTO,LETALFABET,NUMROMANO,NUMARABO,LETTERAMIN");
    return SelectWhere(c, false);
}

bool QVObjTABCEE::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 || totalJoin_) return false;
    std::snprintf(buffer, 80, "%2.2s %2.2s %4.4s %2.2s %1.1s   %50.50s", TIPOCONTO, LETALFABET, NUMROMANO, NUMARABO,
                  LETTERAMIN, DESCRIZIO1);
    std::snprintf(buffer + 80, 80, "%s", PROGSTAMPA);
    return true;
}

const char* QVObjTABCEE::KindText() const {
    if (TIPORIGA[0] == 'T') return GetMessageText(TotalRowMessage);
    if (TIPORIGA[0] == 'A') return GetMessageText(HeadingRowMessage);
    return "Normale";
}

void QVObjTABCEE::SeparateIndicationText(char* out, size_t size) const {
    if (SEPINDI_SN[0] != 'S') Copy(out, size, "N");
    else if (IsBlank(DESSEPINDI)) Copy(out, size, "S");
    else std::snprintf(out, size, "%-30.30s", DESSEPINDI);
}

int QVObjTABCEE::LastDescriptionLine() const {
    if (!IsBlank(DESCRIZIO4)) return 3;
    if (!IsBlank(DESCRIZIO3)) return 2;
    if (!IsBlank(DESCRIZIO2)) return 1;
    return 0;
}

bool QVObjTABCEE::FormatPrintLine(char* buffer, int printKind) {
    buffer[0] = '\0';
    if (printKind != 0) return true;
    if (printLine_ == 0) {
        char indication[32];
        SeparateIndicationText(indication, sizeof indication);
        char line[512];
        std::snprintf(line, sizeof line,
                      "%s %2.2s%2.2s %4.4s %2.2s %1.1s  %-50.50s    %1.1s    %1.1s    %1.1s    %1.1s    %-30.30s",
                      KindText(), TIPOCONTO, LETALFABET, NUMROMANO, NUMARABO, LETTERAMIN, DESCRIZIO1, STAMDET_SN,
                      STAZERO_SN, STADIFF_SN, STBILRI_SN, indication);
        std::snprintf(buffer, LineWidth + 1, "%.132s", line);
        if (PrepareReport(4060, "Stampa Righe Classificazione")) {
            GetReportDataset()->AddColumn("DecodificaTipoRiga", 0, 40);
            GetReportDataset()->AddColumn("DescrSepIndica", 0, 40);
            ReportRow();
            GetReportDataset()->SetString("DecodificaTipoRiga", KindText());
            GetReportDataset()->SetString("DescrSepIndica", indication);
        }
        descriptionLines_ = LastDescriptionLine();
        printLine_ = 1;
        return false;
    }
    if (printLine_ <= descriptionLines_) {
        const char* lines[] = {DESCRIZIO2, DESCRIZIO3, DESCRIZIO4};
        std::snprintf(buffer, 80, "%24.24s%-50.50s", "", lines[printLine_ - 1]);
        ++printLine_;
        return false;
    }
    if (printLine_ == descriptionLines_ + 1 && !IsBlank(TASSONOM)) {
        std::snprintf(buffer, 221, "%-220.220s", TASSONOM);
        ++printLine_;
        return false;
    }
    printLine_ = 0;
    return true;
}

void QVObjTABCEE::ClearRecord() {
    ClearColumns();
    interimCode_[0] = '\0';
    if (ownsAmounts_) amountClassification_[0] = '\0';
    printLine_ = 0;
    descriptionLines_ = 0;
}
