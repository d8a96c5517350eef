#include "QVObjMOVIVASpecialRegime.h"

#include "db/CompanyModeSettings.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr const char* ByCode = " GROUP BY MOVIVA.CODIVA ORDER BY MOVIVA.CODIVA";
constexpr const char* RegisterJoin = " AND REGIVA.CODICE=MOVIVA.REGISTRO AND MOVIVA.TEMPORA_SN='N'";

// The layout type that serves a mode; -1 for none.
int LayoutOfMode(int mode) {
    switch (mode) {
    case 0:
    case 10:
    case 11:
    case 12:
    case 13: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    case 5:
    case 6: return 6;
    case 33:
    case 333: return 7;
    default: return -1;
    }
}

// Rows of suspended VAT use the plafond only under VAT on cash basis; temporary rows never.
constexpr const char* PlafondRows =
    " AND (MOVIVA.SOSPESO_SN<>'S' OR (MOVIVA.SOSPESO_SN='S' AND MOVCO.IVAXCAS_SN='S')) AND MOVIVA.TEMPORA_SN='N'"
    " AND REGIVA.CODICE=MOVIVA.REGISTRO";
}

bool QVObjMOVIVASpecialRegime::PlafondFromSalesDataSetting = false;

QVObjMOVIVASpecialRegime::QVObjMOVIVASpecialRegime(QVDbase* connection, int layoutType, bool euroColumns)
    : QVTableRecord(connection, ObjectId), LayoutType(layoutType), EuroColumns(euroColumns) {
    const bool euro = DualCurrencyMode && euroColumns;
    AmountDecimals = euro ? 2 : NationalDecimals;
    SetTableName("MOVIVA", false);
    static const char* const Tables[][4] = {{},
                                            {"MOVCO", "CAUSCONT", "REGIVA"},
                                            {"REGIVA"},
                                            {"REGIVA"},
                                            {"REGIVA", "MOVCO"},
                                            {"MOVCO", "CAUSCONT", "REGIVA", "CLIFO"},
                                            {"CLIFO", "REGIVA"},
                                            {"REGIVA", "MOVCO", "CFVEN"}};
    PlafondFromSalesData = PlafondFromSalesDataSetting;
    if (layoutType >= 1 && layoutType <= 7)
        for (const char* table : Tables[layoutType])
            if (table) SetTableName(table, false);
    Column(0, euro ? "SUM(EIMPONIBIL)" : "SUM(IMPONIBILE)", Taxable);
    Column(0, "CODIVA", VatCode);
    Column(0, euro ? "SUM(EIMPOSTA)" : "SUM(IMPOSTA)", Tax);
    if (layoutType == 3) {
        Column(0, "SPLITPA_SN", SplitPayment, "N");
        Column(1, "TIPO", RegisterKind);
    }
    if (layoutType == 4) {
        Column(0, "MESEPLAFO", PlafondMonth);
        Plafond = std::make_unique<QVObjPLAFOND>(connection);
    }
    if (layoutType == 5) {
        Column(0, "SOTTOCONTO", Account);
        Column(4, "COD_NAZION", NationCode);
    }
    if (layoutType == 7) {
        Column(0, "SOTTOCONTO", Account);
        Column(3, "EIMPPLAFON", SalesPlafond);
        Column(3, "STATO", SalesStatus, "S");
        Column(3, "DATA_FINE", SalesEndDate);
        Plafond = std::make_unique<QVObjPLAFOND>(connection);
        IntentLetters = std::make_unique<QVObjREGINT>(connection);
    }
    ClearRecord();
}

void QVObjMOVIVASpecialRegime::ClearRecord() {
    ClearColumns();
    Taxable = Tax = SalesPlafond = 0;
    for (char* text : {VatCode, RegisterKind, PlafondMonth, Account, NationCode, SalesEndDate, CustomerSide}) *text = '\0';
    std::snprintf(SplitPayment, sizeof SplitPayment, "N");
    std::snprintf(SalesStatus, sizeof SalesStatus, "S");
    IncludeDocuments = SupplierSide = false;
    SettlementCode[0] = RegistrationDateLimit[0] = '\0';
    ByRegistrationDate = true;
    IgnoreSettlementState = SettledRows = false;
    PlafondAmount = 0;
    if (Plafond) Plafond->ClearRecord();
    if (IntentLetters) IntentLetters->ClearRecord();
}

bool QVObjMOVIVASpecialRegime::FindByCode(const char* key) {
    key = key ? key : "";
    const char* line = std::strlen(key) > 7 ? key + 7 : "";
    return SelectWhere(SqlCondition("NUMERO='%7.7s' AND RIGA='%s'", key, line), true);
}

void QVObjMOVIVASpecialRegime::AddCompetence(SqlCondition& condition, const char* from, const char* to) const {
    condition.Add("MOVIVA.ANNOCOMPET='%4.4s'", from);
    const std::string fromMonth = std::strlen(from) >= 6 ? std::string(from + 4, 2) : std::string();
    const std::string toMonth = std::strlen(to) >= 6 ? std::string(to + 4, 2) : std::string();
    if (fromMonth == toMonth)
        condition.Add(" AND MOVIVA.MESECOMPET='%2.2s'", fromMonth.c_str());
    else
        condition.Add(" AND MOVIVA.MESECOMPET>='%2.2s' AND MOVIVA.MESECOMPET<='%2.2s'", fromMonth.c_str(),
                      toMonth.c_str());
}

void QVObjMOVIVASpecialRegime::AddPeriod(SqlCondition& condition, const char* from, const char* to,
                                         bool opens) const {
    if (!opens) condition.AddText(" AND ");
    if (ByRegistrationDate)
        condition.Add("MOVIVA.DATAREG>='%s' AND MOVIVA.DATAREG<='%s'", from, to);
    else
        AddCompetence(condition, from, to);
}

void QVObjMOVIVASpecialRegime::AddLimit(SqlCondition& condition) const {
    condition.AddIfGiven(" AND MOVIVA.DATAREG<='%s'", RegistrationDateLimit);
}

void QVObjMOVIVASpecialRegime::AddCode(SqlCondition& condition) const {
    condition.AddIfGiven(" AND REGIVA.TIPO_LIQ='%1.1s'", SettlementCode);
}

void QVObjMOVIVASpecialRegime::AddState(SqlCondition& condition) const {
    if (!IgnoreSettlementState) condition.AddText(SettledRows ? " AND MOVIVA.STLIQ_SN='S'" : " AND MOVIVA.STLIQ_SN='N'");
}

void QVObjMOVIVASpecialRegime::PurchasesByCausal(SqlCondition& condition, const char* from, const char* to,
                                                 int mode) const {
    condition.AddText("MOVCO.NUMERO=MOVIVA.NUMERO AND MOVCO.RIGA='00000' AND MOVCO.CAUSALE=CAUSCONT.CODICE AND ");
    switch (mode) {
    case 0: condition.AddText("CAUSCONT.ACQINTRACO='S'"); break;
    case 10: condition.AddText("CAUSCONT.RIVA_AF_SN='S' AND CAUSCONT.QVFLAG1='0'"); break;
    case 11: condition.AddText("CAUSCONT.REVERSE_SN='S' AND CAUSCONT.SPSURGVEN<>'S'"); break;
    case 12: condition.AddText("CAUSCONT.REVERSE_SN='S'"); break;
    default: condition.AddText("CAUSCONT.REVERSE_SN='S' AND CAUSCONT.SPSURGVEN='S'"); break;
    }
    AddPeriod(condition, from, to, false);
    AddLimit(condition);
    condition.AddText(RegisterJoin);
    condition.AddText(" AND REGIVA.TIPO='A' AND MOVIVA.RITARDO_SN<>'S'");
    AddCode(condition);
    condition.AddText(" AND MOVIVA.SOSPESO_SN<>'S'");
    AddState(condition);
    condition.AddText(ByCode);
}

void QVObjMOVIVASpecialRegime::PlafondUsed(SqlCondition& condition, const char* to) const {
    condition.Add("MOVIVA.ANNOPLAFO='%4.4s' AND MOVIVA.MESEPLAFO>='01' AND MOVIVA.MESEPLAFO<='%2.2s'", PlafondFromYear,
                  to);
    condition.AddText(PlafondRows);
    AddCode(condition);
    condition.AddText(" AND REGIVA.TIPO='A' AND MOVIVA.NUMERO=MOVCO.NUMERO AND MOVCO.RIGA='00000'"
                      " GROUP BY MOVIVA.MESEPLAFO,MOVIVA.CODIVA ORDER BY MOVIVA.MESEPLAFO,MOVIVA.CODIVA");
}

void QVObjMOVIVASpecialRegime::PlafondUsedByPartner(SqlCondition& condition, const char* from, const char* to,
                                                    int mode) const {
    const bool suppliers = mode == 33 ? to[0] == 'F' : SupplierSide;
    if (suppliers)
        condition.Add("MOVIVA.ANNOPLAFO='%4.4s' AND MOVIVA.C_F='F'", from);
    else
        condition.Add("MOVIVA.ANNOIVA='%4.4s' AND MOVIVA.C_F='C'", from);
    if (mode == 333) condition.Add(" AND MOVIVA.SOTTOCONTO='%s'", to);
    condition.AddText(PlafondRows);
    AddCode(condition);
    condition.AddText(suppliers ? " AND REGIVA.TIPO='A'" : " AND REGIVA.TIPO='V'");
    if (mode == 333) {
        condition.Add(" AND MOVIVA.SOTTOCONTO='%s' AND MOVIVA.SOTTOCONTO=CFVEN.CODCF", to);
    } else {
        condition.AddText(" AND MOVIVA.SOTTOCONTO=CFVEN.CODCF");
        // Customers count only with an exemption (a letter of intent) in their sales data; a blank
        // one may be stored empty as well as padded.
        if (!suppliers)
            condition.AddText(" AND CFVEN.ASSFIS<>'    ' AND CFVEN.ASSFIS IS NOT NULL AND TRIM(CFVEN.ASSFIS)<>''");
        condition.AddText(" AND CFVEN.STATO='S' ");
    }
    condition.AddText(" AND MOVIVA.NUMERO=MOVCO.NUMERO AND MOVCO.RIGA='00000'"
                      " GROUP BY MOVIVA.SOTTOCONTO,CFVEN.EIMPPLAFON,CFVEN.STATO,CFVEN.DATA_FINE,MOVIVA.CODIVA"
                      " ORDER BY MOVIVA.SOTTOCONTO,CFVEN.EIMPPLAFON,MOVIVA.CODIVA");
}

std::string QVObjMOVIVASpecialRegime::SelectionCondition(const char* from, const char* to, int mode) const {
    from = from ? from : "";
    to = to ? to : "";
    SqlCondition condition;
    switch (mode) {
    case 0:
    case 10:
    case 11:
    case 12:
    case 13: PurchasesByCausal(condition, from, to, mode); break;
    case 1:
    case 2:
        AddPeriod(condition, from, to, true);
        AddLimit(condition);
        condition.AddText(RegisterJoin);
        if (mode == 1) condition.AddText(" AND REGIVA.TIPO='A' AND MOVIVA.RITARDO_SN='S'");
        AddCode(condition);
        condition.AddText(mode == 1 ? " AND MOVIVA.SOSPESO_SN<>'S'" : " AND MOVIVA.SOSPESO_SN='S'");
        AddState(condition);
        condition.AddText(mode == 1 ? ByCode
                                    : " GROUP BY REGIVA.TIPO,MOVIVA.CODIVA,MOVIVA.SPLITPA_SN"
                                      " ORDER BY REGIVA.TIPO,MOVIVA.CODIVA,MOVIVA.SPLITPA_SN");
        break;
    case 3: PlafondUsed(condition, to); break;
    case 33:
    case 333: PlafondUsedByPartner(condition, from, to, mode); break;
    case 4:
        condition.AddText("MOVIVA.NUMERO=MOVCO.NUMERO AND MOVCO.RIGA='00000' AND MOVCO.CAUSALE=CAUSCONT.CODICE AND "
                          "CAUSCONT.ACQINTRACO='S' AND MOVIVA.SOTTOCONTO=CLIFO.CODICE AND ");
        AddCompetence(condition, from, to);
        condition.AddText(RegisterJoin);
        condition.AddText(" AND REGIVA.TIPO='A' AND MOVIVA.RITARDO_SN<>'S' AND MOVIVA.SOSPESO_SN<>'S'"
                          " GROUP BY MOVIVA.CODIVA,MOVIVA.SOTTOCONTO,CLIFO.COD_NAZION"
                          " ORDER BY MOVIVA.CODIVA,MOVIVA.SOTTOCONTO");
        break;
    case 5:
    case 6:
        condition.AddText("MOVIVA.SOTTOCONTO=CLIFO.CODICE AND MOVIVA.C_F='C' AND ");
        AddCompetence(condition, from, to);
        condition.AddText(RegisterJoin);
        condition.AddText(" AND REGIVA.TIPO='V' AND MOVIVA.SOSPESO_SN<>'S'");
        condition.AddText(mode == 5 ? " AND CLIFO.SOGGIVA_SN='N'" : " AND CLIFO.SOGGIVA_SN='S'");
        AddCode(condition);
        condition.AddText(ByCode);
        break;
    default: return {};
    }
    return condition.Overflowed() ? std::string() : std::string(condition.Text());
}

void QVObjMOVIVASpecialRegime::ReadPlafond(const char* year) {
    PlafondAmount = 0;
    if (Plafond && Plafond->FindByCode(year))
        PlafondAmount = Plafond->Ceiling(SettlementCode[0], DualCurrencyMode && EuroColumns);
}

bool QVObjMOVIVASpecialRegime::BrowseRange(const char* from, const char* to, int mode) {
    // A mode of another layout would name columns this object has not joined.
    if (LayoutOfMode(mode) != LayoutType) {
        SetEndOfData(true);
        return false;
    }
    if (mode == 3 || mode == 33 || mode == 333) {
        std::snprintf(PlafondFromYear, sizeof PlafondFromYear, "%.4s", from ? from : "");
        std::snprintf(PlafondToMonth, sizeof PlafondToMonth, "%.2s", to ? to : "");
        CustomerSide[0] = '\0';
        if (mode == 33) std::snprintf(CustomerSide, sizeof CustomerSide, "%.1s", to ? to : "");
        ReadPlafond(PlafondFromYear);
    }
    const std::string condition = SelectionCondition(from, to, mode);
    if (condition.empty() || !Select(condition.c_str(), false)) return false;
    return !IsEOF();
}
