#include "QVObjANAMAGAPriceList.h"

#include "admin/QVObjQVCONFIG.h"
#include "coretables/QVObjGRUPMERC.h"
#include "coretables/QVObjGRUPMERCFamily.h"
#include "coretables/QVObjGRUPMERCSubfamily.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "db/TraceText.h"
#include "vat/QVObjCLIFO.h"
#include "vat/QVObjTABVALUT.h"
#include "tables/QVObjARTFATPA.h"
#include "tables/QVObjCODDOGAN.h"
#include "tables/QVObjIMBALLI.h"
#include "tables/QVObjSERVIZI.h"
#include "tables/QVObjTABSUDSC.h"
#include "tables/QVObjTABTELIS.h"
#include "tables/QVObjTAGLIE.h"
#include "tables/QVObjTMARCHI.h"
#include "warehouse/QVObjRAGRFISC.h"
#include "warehouse/QVObjTABIVA.h"
#include "warehouse/QVObjTABUBICA.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {
const char* const ThirtyX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

// The cleared values in which this class differs from the other article records.
const ArticleColumns::ClearedValues Cleared = {
    .coefficients = 1, .stockFlags = "N", .locations = "S",
    .lots = "S", .lotOrder = "A", .paymentNature = "N"};

// "DD/MM/YYYY" of a YYYYMMDD date; empty when the date is blank.
void ShownDate(const char* date, char* out, size_t size) {
    if (IsBlank(date))
        out[0] = '\0';
    else
        std::snprintf(out, size, "%2.2s/%2.2s/%4.4s", date + 6, date + 4, date);
}

std::string Amount(double value, int width, int decimals) {
    char text[64];
    FormatAmount(value, width, decimals, text);
    return text;
}

// A catalogue text used as a format, with the arguments of the article card.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <class... Args>
void AppendMessage(char* line, size_t size, int message, Args... args) {
    size_t used = std::strlen(line);
    if (used < size)
        std::snprintf(line + used, size - used, GetMessageText(static_cast<unsigned short>(message)), args...);
}
#pragma GCC diagnostic pop
}

QVObjANAMAGAPriceList::QVObjANAMAGAPriceList(QVDbase* company, QVDbase* common, int codeLength, const char* codeKind,
                                             bool numericAccounts, int accountLength)
    : ArticleColumns(company, ObjectId), code_(codeKind && codeKind[0] == 'N', codeLength, 30),
      textCodes_(!(codeKind && codeKind[0] == 'N')), locationsManaged_(LocationsManaged), lotsManaged_(LotsManaged),
      locationTableOption_(LocationTableOption), extendedDescriptions_(ExtendedDescriptions),
      euroCompany_(EuroCompany),
      list_(code_, {CODICE, DESCRIZION, CODICERICE, DESCRART01, DESCRART02, DescriptionInUse()}) {
    std::memset(keyMask_, codeKind && codeKind[0] == 'A' ? 'X' : '#', static_cast<size_t>(code_.Length()));
    QVDbase* shared = common ? common : company;
    currencies_ = new (std::nothrow) QVObjTABVALUT(shared);
    salesLists_.reset(new (std::nothrow) QVObjTABTELIS(company, "V"));
    purchaseLists_.reset(new (std::nothrow) QVObjTABTELIS(company, "A"));
    subfamilies_ = new (std::nothrow) QVObjGRUPMERCSubfamily(company, numericAccounts, accountLength, "A");
    families_ = new (std::nothrow) QVObjGRUPMERCFamily(company, numericAccounts, accountLength, "A");
    groups_ = new (std::nothrow) QVObjGRUPMERC(company, numericAccounts, accountLength, "A");
    fiscalGroups_.reset(new (std::nothrow) QVObjRAGRFISC(company));
    vatCodes_.reset(new (std::nothrow) QVObjTABIVA(shared));
    customsCodes_.reset(new (std::nothrow) QVObjCODDOGAN(shared));
    services_.reset(new (std::nothrow) QVObjSERVIZI(shared));
    suppliers_ = new (std::nothrow) QVObjCLIFO(company, "F", numericAccounts, accountLength, false);
    packages_.reset(new (std::nothrow) QVObjIMBALLI(company));
    discountCategories_.reset(new (std::nothrow) QVObjTABSUDSC(company));
    locations_.reset(new (std::nothrow) QVObjTABUBICA(company, locationTableOption_ != 0, false));
    accounts_ = new (std::nothrow) QVObjPIACON(company, numericAccounts, accountLength, "A", false);
    sizeGrids_.reset(new (std::nothrow) QVObjTAGLIE(company));
    configuration_.reset(new (std::nothrow) QVObjQVCONFIG(company));
    brands_.reset(new (std::nothrow) QVObjTMARCHI(company));
    invoiceData_.reset(new (std::nothrow) QVObjARTFATPA(company));
    if (invoiceData_) invoiceData_->SetCodeType(codeKind);

    SetTableName("ANAMAGA", true);
    RegisterLeadingColumns(true, Cleared);
    // The order of these four columns is this class's own.
    Column(0, "ARROTONDAM", ARROTONDAM);
    Column(0, "MARCHIO", MARCHIO);
    Column(0, "LOTTO", LOTTO);
    Column(0, "CODMAGPROD", CODMAGPROD);
    RegisterFlagColumns();
    // The order of these six columns is this class's own.
    Column(0, "COEFINTRA", COEFINTRA);
    Column(0, "EPREZZOVAL", EPREZZOVAL);
    Column(0, "EPRULTACQU", EPRULTACQU);
    Column(0, "EPRSTANDAR", EPRSTANDAR);
    Column(0, "EARROTONDA", EARROTONDA);
    Column(0, "CCOSTO", CCOSTO);
    RegisterTrailingColumns(Cleared);
    RecordText({"CODICE", "DESCRIZION", "CODICEALTE", "TIPO", "UNITAMIACQ", "UNITAMIVEN", "UNITAMITEC",
                "COEFACQVEN", "COEFTECVEN", "VALUTAVEND", "PREZZOVALU", "DATACREAZI", "VALORIZZAZ", "GRUPPOMERC",
                "RAGGRUPFIS", "CODICEIVA", "CODIVAOLD", "CODIVARID", "DATVECALIQ", "CONTRASIVA", "CLASDOGANA",
                "CODICEFORN", "CONTROACQ", "CONTROVEN", "PRULTACQUI", "DTULTACQUI", "SCORTASICU", "NUMPEZCONF",
                "PUNTORIORD", "QUANTRIORD", "GIORNRIORD", "PRSTANDARD", "PESOKG", "CODICEIMBA", "NUMPEZIMBA",
                "NUMPEZSTRA", "NUMSTRATI", "CODTAGLIA", "CODICEVUOT", "CATESCONTO", "PAGLISTINO", "PROGINTPAG",
                "ASSORTIMEN", "ESAURIMENT", "INARRIVO", "CODICEUBIC", "LOTTO", "LISTINOACQ", "LISTINOVEN", "UTENTE",
                "ULT_AGG", "STATO", "MARCHIO", "FILE1", "FILE2", "FILE3", "FLAG1", "FLAG2", "FLAG3", "FLAG4",
                "FLAG5", "ARROTONDAM", "CODIVARIDB", "CODMAGPROD", "CODICERICE", "COEFINTRA", "CCOSTO", "UBICAZ_SN",
                "LOTTI_SN", "TIP_OR_LOT"});
    BrowseKeys(2700, {{DescriptionMask}, {keyMask_}, {ThirtyX, 2718}});
    Indexes({{"CANAMAG", "CREATE INDEX CANAMAG ON ANAMAGA (CODICE)", &UniqueIndexes},
             {"DANAMAG", "CREATE INDEX DANAMAG ON ANAMAGA (DESCRIZION)"},
             {"IANAMAG", "CREATE INDEX IANAMAG ON ANAMAGA (CODICEIVA)"},
             {"RANAMAG", "CREATE INDEX RANAMAG ON ANAMAGA (CODICERICE)"},
             {"DEXANAMAG", "CREATE INDEX DEXANAMAG ON ANAMAGA (DESARCOMPL)"}});
    ClearRecord();
}

QVObjANAMAGAPriceList::~QVObjANAMAGAPriceList() {
    delete currencies_;
    delete subfamilies_;
    delete families_;
    delete groups_;
    delete accounts_;
    delete suppliers_;
}

void QVObjANAMAGAPriceList::ClearRecord() {
    ClearColumns();
    std::snprintf(UBICAZ_SN, sizeof UBICAZ_SN, "%s", locationsManaged_ ? "S" : "N");
    std::snprintf(LOTTI_SN, sizeof LOTTI_SN, "%s", lotsManaged_ ? "S" : "N");
    list_.ClearPluginLine();
    list_.Reset();
    GroupFrom[0] = GroupTo[0] = '\0';
}

void QVObjANAMAGAPriceList::SetStateFilter(bool activeOnly, bool inactiveOnly, bool third) {
    activeOnly_ = activeOnly;
    inactiveOnly_ = inactiveOnly;
    third_ = third;
}

void QVObjANAMAGAPriceList::SetMissingDataFilter(bool withoutVatCode, bool withoutCustomsClass) {
    withoutVatCode_ = withoutVatCode;
    withoutCustomsClass_ = withoutCustomsClass;
}

void QVObjANAMAGAPriceList::SetPrintDecimals(int quantityDecimals, int priceDecimals, int) {
    quantityDecimals_ = quantityDecimals;
    priceDecimals_ = priceDecimals;
}

const char* QVObjANAMAGAPriceList::DescriptionInUse() const {
    return extendedDescriptions_ ? DESARCOMPL : DESCRIZION;
}

const char* QVObjANAMAGAPriceList::ShownCode() const { return code_.Shown(CODICE); }

// ---------------------------------------------------------------- price lists

bool QVObjANAMAGAPriceList::ReplacePurchasePriceList(const char* oldCode, const char* newCode) {
    QVDbase* db = GetConnection();
    db->BeginTransaction();
    if (!ExecuteBuilt(SqlCondition("UPDATE ANAMAGA SET LISTINOACQ='%s' WHERE LISTINOACQ='%s'", newCode ? newCode : "",
                                   oldCode ? oldCode : ""))) {
        db->RollbackTransaction();
        return false;
    }
    return !db->TransactionsEnabled() || db->CommitTransaction();
}

bool QVObjANAMAGAPriceList::ReplaceSalesPriceList(const char* oldCode, const char* newCode) {
    QVDbase* db = GetConnection();
    db->BeginTransaction();
    if (!ExecuteBuilt(SqlCondition("UPDATE ANAMAGA SET LISTINOVEN='%s' WHERE LISTINOVEN='%s'", newCode ? newCode : "",
                                   oldCode ? oldCode : ""))) {
        db->RollbackTransaction();
        return false;
    }
    return !db->TransactionsEnabled() || db->CommitTransaction();
}

// ---------------------------------------------------------------- selections

bool QVObjANAMAGAPriceList::Fetch() {
    if (list_.FromDatabase()) return QVTableRecord::Fetch();
    bool row = list_.PluginFetch();
    SetEndOfData(!row);
    return row;
}

bool QVObjANAMAGAPriceList::BrowseFrom(const char* valueIn, int key) {
    const char* value = valueIn ? valueIn : "";
    if (list_.OfferedToPlugin(key, value)) {
        SetEndOfData(false);
        return true;
    }
    list_.Reset();
    SqlCondition condition;
    int columns = 0;
    switch (key) {
    case 2:
        condition.Add("CODICERICE>='%s'", value);
        if (serialOnly_) condition.AddText("AND MATRIC_SN='S'");
        if (OrderByOn()) condition.AddText(" ORDER BY CODICERICE");
        break;
    case 1: {
        char code[64];
        if (textCodes_)
            std::snprintf(code, sizeof code, "%s", value);
        else
            std::snprintf(code, sizeof code, "%30.30s", value);
        condition.Add("CODICE>='%s'", code);
        if (serialOnly_) condition.AddText("AND MATRIC_SN='S'");
        if (OrderByOn()) condition.AddText(" ORDER BY CODICE");
        columns = extendedDescriptions_ ? 5 : 2;
        break;
    }
    case 0:
        condition.Add(extendedDescriptions_ ? "DESARCOMPL>='%s'" : "DESCRIZION>='%s'", value);
        if (serialOnly_) condition.AddText("AND MATRIC_SN='S'");
        if (OrderByOn()) condition.AddText(extendedDescriptions_ ? " ORDER BY DESARCOMPL" : " ORDER BY DESCRIZION");
        columns = 5;
        break;
    default:
        return false;
    }
    SelectFirstColumns(columns);
    bool found = SelectWhere(condition, false);
    SelectFirstColumns(0);
    return found;
}

bool QVObjANAMAGAPriceList::FormatBrowseLine(char* buffer, int key) { return list_.Line(buffer, key); }

bool QVObjANAMAGAPriceList::FindByCode(const char* code) {
    const char* value = code ? code : "";
    return SelectWhere(textCodes_ ? SqlCondition("CODICE='%-30s'", value) : SqlCondition("CODICE='%30s'", value),
                       true);
}

bool QVObjANAMAGAPriceList::BrowseRange(const char* fromIn, const char* toIn, int key) {
    articleCounter_ = 0;
    const char* from = fromIn ? fromIn : "";
    const char* to = toIn ? toIn : "";
    SqlCondition condition;
    if (key == 2) {
        // From and to: two article codes of 30 characters, then two supplier codes of 10.
        char codes[2][31];
        char suppliers[2][11];
        for (int i = 0; i < 2; ++i) {
            const char* part = std::strlen(from) > static_cast<size_t>(30 * i) ? from + 30 * i : "";
            std::snprintf(codes[i], sizeof codes[i], textCodes_ ? "%-30.30s" : "%30.30s", part);
            const char* supplier = std::strlen(to) > static_cast<size_t>(10 * i) ? to + 10 * i : "";
            std::snprintf(suppliers[i], sizeof suppliers[i], "%10.10s", supplier);
        }
        condition.AddText(euroCompany_ ? "(PREZZOEURO<>0 OR USAPRACQ<>'N') " : "(PREZZOLIRE<>0 OR USAPRACQ<>'N') ");
        condition.AddIfGiven("AND CODICE>='%s' ", codes[0]);
        condition.AddIfGiven("AND CODICE<='%s' ", codes[1]);
        condition.AddIfGiven("AND CODICEFORN>='%s' ", suppliers[0]);
        condition.AddIfGiven("AND CODICEFORN<='%s' ", suppliers[1]);
        condition.AddText(" ORDER BY CODICE ");
        return SelectWhere(condition, false);
    }
    if (key == 0)
        condition.Add(extendedDescriptions_ ? "DESARCOMPL>='%s' AND DESARCOMPL<='%s'"
                                            : "DESCRIZION>='%s' AND DESCRIZION<='%s'",
                      from, to);
    else if (key == 1)
        condition.Add("CODICE>='%s' AND CODICE<='%s'", from, to);
    else
        return false;
    if (activeOnly_) condition.AddText(" AND ANAMAGA.STATO='S'");
    if (inactiveOnly_) condition.AddText(" AND ANAMAGA.STATO='N'");
    condition.AddIfGiven(" AND ANAMAGA.GRUPPOMERC>='%s'", GroupFrom);
    condition.AddIfGiven(" AND ANAMAGA.GRUPPOMERC<='%s'", GroupTo);
    if (withoutVatCode_) condition.AddText(" AND ANAMAGA.CODICEIVA IS NULL");
    if (withoutCustomsClass_)
        condition.AddText(" AND (ANAMAGA.CLASDOGANA='    .  .  ' OR ANAMAGA.CLASDOGANA IS NULL)");
    if (locationsManaged_ && lotsManaged_ && locationsOnly_ && lotsOnly_) {
        condition.AddText(" AND (UBICAZ_SN='S' OR LOTTI_SN='S') ");
    } else {
        if (locationsManaged_ && locationsOnly_) condition.AddText(" AND UBICAZ_SN='S' ");
        if (lotsManaged_ && lotsOnly_) condition.AddText(" AND LOTTI_SN='S' ");
    }
    if (OrderByOn()) {
        if (key == 0)
            condition.AddText(extendedDescriptions_ ? " ORDER BY DESARCOMPL" : " ORDER BY DESCRIZION");
        else
            condition.AddText(" ORDER BY CODICE");
    }
    return SelectWhere(condition, false);
}

// ---------------------------------------------------------------- list prints

bool QVObjANAMAGAPriceList::FormatPrintLine(char* buffer, int printKind) {
    switch (printKind) {
    case 0:
    case 1:
        return OneLinePrint(buffer);
    case 10:
    case 11:
        return CardPrint(buffer);
    case 12:
        return PriceListPrint(buffer);
    default:
        return true;
    }
}

bool QVObjANAMAGAPriceList::OneLinePrint(char* buffer) {
    PrepareReport(extendedDescriptions_ ? 1456 : 1451,
                  extendedDescriptions_ ? "Anagrafica Vavevozed Estesa" : "Anagrafica Vavevozed");
    char text[400];
    int length = code_.Length();
    if (extendedDescriptions_)
        std::snprintf(text, sizeof text, "%.*s %120.120s", length, ShownCode(), DESARCOMPL);
    else
        std::snprintf(text, sizeof text, "%.*s %s", length, ShownCode(), DESCRIZION);
    size_t used = std::strlen(text);
    std::snprintf(text + used, sizeof text - used, " %3.3s %3.3s %3.3s %5.5s %4.4s  %1.1s", UNITAMIACQ, UNITAMIVEN,
                  UNITAMITEC, RAGGRUPFIS, CODICEIVA, TIPO);
    std::sprintf(buffer, extendedDescriptions_ ? "%-220.220s" : "%-132.132s", text);
    ReportRow();
    return true;
}

bool QVObjANAMAGAPriceList::CardPrint(char* buffer) {
    char line[400] = "";
    CardLine(line, lineCounter_);
    std::sprintf(buffer, extendedDescriptions_ ? "%-220.220s" : "%-132.132s", line);
    if (lineCounter_ == CardLines - 1) {
        articleCounter_ = (articleCounter_ + 1) % 4;
        std::strcpy(buffer, articleCounter_ == 0 ? "\f" : "");
        lineCounter_ = 0;
        return true;
    }
    ++lineCounter_;
    return false;
}

void QVObjANAMAGAPriceList::CardLine(char* line, int n) {
    const size_t size = 400;
    QVReportDataset* dataset = GetReportDataset();
    bool report = GraphicalReports && dataset;
    char date[16];
    switch (n) {
    case 0:
        if (PrepareReport(extendedDescriptions_ ? 1455 : 1450,
                          extendedDescriptions_ ? "Anagrafica Vavevozed Estesa" : "Anagrafica Vavevozed")) {
            dataset->AddColumn("CodiceGruppoMerceologicoFormattato", 0, 15);
            dataset->AddColumn("TipologiaArticoloDec", 0, 50);
            dataset->AddColumn("DescrAggiuntivaFattPA1", 0, 35);
            dataset->AddColumn("DescrAggiuntivaFattPA2", 0, 35);
        }
        AppendMessage(line, size, extendedDescriptions_ ? 2728 : 2701, CODICE, DescriptionInUse());
        ReportRow();
        break;
    case 2:
        AppendMessage(line, size, 2702, TIPO, " ", UNITAMIACQ, " ", UNITAMIVEN, " ", UNITAMITEC, MARCHIO);
        break;
    case 3:
        AppendMessage(line, size, 2703, " ", Amount(COEFACQVEN, 14, 6).c_str(), " ", Amount(COEFTECVEN, 14, 6).c_str());
        break;
    case 4: {
        char group[16] = "";
        if (GRUPPOMERC[0]) std::snprintf(group, sizeof group, "%3.3s.%3.3s.%3.3s", GRUPPOMERC, GRUPPOMERC + 3, GRUPPOMERC + 6);
        if (report) dataset->SetString("CodiceGruppoMerceologicoFormattato", group);
        AppendMessage(line, size, 2704, LISTINOACQ, " ", LISTINOVEN, " ");
        AppendMessage(line, size, 2705, RAGGRUPFIS, " ", group);
        break;
    }
    case 5:
        ShownDate(DATVECALIQ, date, sizeof date);
        AppendMessage(line, size, 2706, CODICEIVA, " ", CODIVARID, " ", CODIVARIDB, " ");
        AppendMessage(line, size, 2707, CODIVAOLD, " ", date);
        break;
    case 6:
        AppendMessage(line, size, 2708, CONTRASIVA, " ", CLASDOGANA, " ");
        AppendMessage(line, size, 2709, CODICEUBIC, " ", Amount(PESOKG, 14, 4).c_str());
        break;
    case 7:
        AppendMessage(line, size, 2710, CODICEIMBA, " ", Amount(NUMPEZIMBA, 11, 0).c_str(), " ");
        AppendMessage(line, size, 2711, Amount(NUMPEZSTRA, 11, 0).c_str(), " ", Amount(NUMSTRATI, 9, 0).c_str());
        break;
    case 8:
        AppendMessage(line, size, 2712, Amount(SCORTASICU, 14, quantityDecimals_).c_str(), " ",
                      Amount(PUNTORIORD, 14, quantityDecimals_).c_str(), " ");
        AppendMessage(line, size, 2713, Amount(QUANTRIORD, 14, quantityDecimals_).c_str(), " ",
                      Amount(GIORNRIORD, 9, 0).c_str());
        break;
    case 9: {
        char pieces[32];
        std::snprintf(pieces, sizeof pieces, "%g", NUMPEZCONF);
        char purchase[16] = "";
        char sales[16] = "";
        if (!IsBlank(CONTROACQ)) std::snprintf(purchase, sizeof purchase, "%10.10s", CONTROACQ);
        if (!IsBlank(CONTROVEN)) std::snprintf(sales, sizeof sales, "%10.10s", CONTROVEN);
        AppendMessage(line, size, 2714, CODICEFORN, " ", pieces, " ");
        AppendMessage(line, size, 2715, purchase, " ", sales);
        break;
    }
    case 10:
        AppendMessage(line, size, 2716, CODTAGLIA, " ", CODICEALTE, CODICEVUOT);
        break;
    case 11:
        AppendMessage(line, size, 2717, Amount(PREZZOVALU, 15, priceDecimals_).c_str());
        if (EuroPrint) {
            size_t used = std::strlen(line);
            std::snprintf(line + used, size - used, "%4.4sPrezzo Eur:%15.15s", " ",
                          Amount(EPREZZOVAL, 15, EuroDecimals).c_str());
        }
        ShownDate(DTULTACQUI, date, sizeof date);
        AppendMessage(line, size, 2723, " ", date);
        if (EuroPrint && euroCompany_)
            AppendMessage(line, size, 2724, " ", Amount(EPRULTACQU, 15, EuroDecimals).c_str());
        else
            AppendMessage(line, size, 2725, " ", Amount(PRULTACQUI, 15, NationalDecimals).c_str());
        break;
    case 12: {
        int message = NATURAPAG[0] == 'N' ? 2729 : NATURAPAG[0] == 'A' ? 2730 : NATURAPAG[0] == 'B' ? 2731 : 0;
        char kind[64] = "";
        if (message) std::snprintf(kind, sizeof kind, "%s", GetMessageText(static_cast<unsigned short>(message)));
        if (report) dataset->SetString("TipologiaArticoloDec", kind);
        std::snprintf(line, size, "Tipologia: %-29.29s", kind);
        break;
    }
    case 13: {
        if (invoiceData_ && !invoiceData_->FindByCode(CODICE)) invoiceData_->ClearRecord();
        const char* type = invoiceData_ ? invoiceData_->TIPO : "";
        const char* value = invoiceData_ ? invoiceData_->VALORE : "";
        if (report) {
            dataset->SetString("DescrAggiuntivaFattPA1", type);
            dataset->SetString("DescrAggiuntivaFattPA2", value);
        }
        std::snprintf(line, size, "Descr. agg. FatturaPA (Tipo):%-35.35s   Descr. agg. FatturaPA (Valore):%-35.35s", type,
                      value);
        break;
    }
    case 15:
        std::memset(line, '-', 130);
        line[130] = '\0';
        break;
    default:
        break;
    }
}

double QVObjANAMAGAPriceList::CascadedPrice(bool purchase, const char* workingDate) const {
    bool second = !IsBlank(DATAVALID) && std::strncmp(DATAVALID, workingDate ? workingDate : "", 8) < 0;
    const char* basis = second ? USAPRACQ2 : USAPRACQ;
    double price = 0;
    if (basis[0] == 'N')
        price = second ? PRZEURO2 : PREZZOEURO;
    else if (basis[0] == 'S')
        price = EPRULTACQU;
    else
        return 0;
    const double* first[7] = {&SCACQ1, &SCACQ2, &SCACQ3, &SCACQ4, &SCACQ5, &SCACQ6, &SCACQ7};
    const double* firstSales[7] = {&SCVEN1, &SCVEN2, &SCVEN3, &SCVEN4, &SCVEN5, &SCVEN6, &SCVEN7};
    const double* secondPurchase[7] = {&SCACQ12, &SCACQ22, &SCACQ32, &SCACQ42, &SCACQ52, &SCACQ62, &SCACQ72};
    const double* secondSales[7] = {&SCVEN12, &SCVEN22, &SCVEN32, &SCVEN42, &SCVEN52, &SCVEN62, &SCVEN72};
    const double* const* percentages = purchase ? (second ? secondPurchase : first) : (second ? secondSales : firstSales);
    for (int i = 0; i < 7; ++i) price = price + *percentages[i] * price / 100;
    if (purchase && COEFACQVEN != 0) price *= COEFACQVEN;
    return price;
}

double QVObjANAMAGAPriceList::PurchasePrice(const char* workingDate) const { return CascadedPrice(true, workingDate); }

double QVObjANAMAGAPriceList::SalesPrice(const char* workingDate) const { return CascadedPrice(false, workingDate); }

// The current row when it is printable, else the next printable one; false at the end.
bool QVObjANAMAGAPriceList::NextPrintableArticle() {
    while (!IsEOF()) {
        double listPrice = euroCompany_ ? PREZZOEURO : PREZZOLIRE;
        if (listPrice > 0.000001 || std::strcmp(USAPRACQ, "S") == 0) return true;
        Fetch();
    }
    return false;
}

bool QVObjANAMAGAPriceList::PriceListPrint(char* buffer) {
    QVReportDataset* dataset = GetReportDataset();
    bool report = GraphicalReports && dataset;
    buffer[0] = '\0';
    switch (lineCounter_) {
    case 1: {
        if (PrepareReport(extendedDescriptions_ ? 1621 : 1620,
                          extendedDescriptions_ ? "Stampa Listino Unico Estesa" : "Stampa Listino Unico", 3)) {
            dataset->AddColumn("RagioneSocialeCliente", 0, 50);
            dataset->AddColumn("PrezzoVenditaStampa", 1, 5);
            dataset->AddColumn("PrezzoAcquistoStampa", 1, 5);
        }
        if (!NextPrintableArticle()) return true;
        const char* supplier = "";
        if (suppliers_) {
            if (!IsBlank(CODICEFORN) && suppliers_->FindByCode(CODICEFORN))
                supplier = suppliers_->RAGIONESOC;
            else
                suppliers_->ClearRecord();
        }
        std::snprintf(printedCode_, sizeof printedCode_, "%s", CODICE);
        if (extendedDescriptions_)
            std::sprintf(buffer, "%30.30s %120.120s %10.10s %45.45s", CODICE, DESARCOMPL, CODICEFORN, supplier);
        else
            std::sprintf(buffer, "%30.30s %35.35s %10.10s %45.45s", CODICE, DESCRIZION, CODICEFORN, supplier);
        ReportRow();
        if (report) dataset->SetString("RagioneSocialeCliente", supplier);
        lineCounter_ = 2;
        return false;
    }
    case 2:
        lineCounter_ = 3;
        return false;
    case 3: {
        char first[64];
        std::snprintf(first, sizeof first, "%s", GetMessageText(2719));
        if (EuroPrint)
            std::sprintf(buffer, "%27.27s %19.19s %27.27s %19.19s", first,
                         Amount(PREZZOLIRE, 19, NationalDecimals).c_str(), GetMessageText(2720),
                         Amount(PREZZOEURO, 19, EuroDecimals).c_str());
        else
            std::sprintf(buffer, "%27.27s %19.19s", first, Amount(PREZZOLIRE, 19, NationalDecimals).c_str());
        lineCounter_ = 4;
        return false;
    }
    case 4: {
        double price = PurchasePrice(WorkingDate);
        std::sprintf(buffer, " %25.25s %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f", GetMessageText(2721), SCACQ1, SCACQ2,
                     SCACQ3, SCACQ4, SCACQ5, SCACQ6, SCACQ7);
        std::sprintf(buffer + std::strlen(buffer), " %20.20s %15.2f", GetMessageText(2726), price);
        if (report) dataset->SetDouble("PrezzoAcquistoStampa", price);
        lineCounter_ = 5;
        return false;
    }
    case 5: {
        double price = SalesPrice(WorkingDate);
        std::sprintf(buffer, " %25.25s %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f", GetMessageText(2722), SCVEN1, SCVEN2,
                     SCVEN3, SCVEN4, SCVEN5, SCVEN6, SCVEN7);
        std::sprintf(buffer + std::strlen(buffer), " %20.20s %15.2f", GetMessageText(2727), price);
        if (report) dataset->SetDouble("PrezzoVenditaStampa", price);
        lineCounter_ = 6;
        return false;
    }
    case 6:
        while (Fetch() && std::strcmp(CODICE, printedCode_) == 0) {
        }
        if (IsEOF()) return true;
        lineCounter_ = 1;
        return false;
    default:
        return true;
    }
}
