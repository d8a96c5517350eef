#include "QVObjCLIFOList.h"

#include "CustomerSheet.h"
#include "admin/QVObjDITTE.h"
#include "db/MessageCatalogue.h"
#include "LineText.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
enum Message : unsigned short {
    CustomerHeading = 12800,
    SupplierHeading = 12801,
    MailLine = 12876,
    SendByMail = 12881,
    SendByFax = 12882,
};

constexpr double Pi = 3.1415927;
constexpr double EarthRadiusKm = 6371;
constexpr char FormFeed = 12;

// Two codes alike but for trailing blanks.
bool SameCode(const char* a, const char* b) {
    size_t la = std::strlen(a), lb = std::strlen(b);
    while (la > 0 && a[la - 1] == ' ') --la;
    while (lb > 0 && b[lb - 1] == ' ') --lb;
    return la == lb && std::strncmp(a, b, la) == 0;
}

double Radians(const char* degrees) { return std::atof(degrees ? degrees : "") * Pi / 180; }

}

bool QVObjCLIFOList::DistanceSwitch = false;
std::string QVObjCLIFOList::CompanyCode;

QVObjCLIFOList::QVObjCLIFOList(QVDbase* company, QVDbase* common, bool discountCategories, int discountCount,
                               int surchargeCount, bool numericCodes, int codeWidth, int classCount, const char* label1,
                               const char* label2, const char* label3, const char* label4)
    : ReadOnlyListRecord(company, ObjectId),
      theDiscountCategories(discountCategories),
      theDiscountCount(std::clamp(discountCount, 0, 5)),
      theSurchargeCount(std::clamp(surchargeCount, 0, 2)),
      theClassCount(std::clamp(classCount, 0, 4)),
      theDistanceMode(DistanceSwitch),
      numericCodes_(numericCodes),
      codeWidth_(codeWidth),
      common_(common ? common : company) {
    QVObjDITTE companies(common ? common : company);
    if (companies.FindByCode(CompanyCode.c_str()))
        SetCompanyCoordinates(companies.LATITUDINE, companies.LONGITUDIN);
    const char* labels[4] = {label1, label2, label3, label4};
    for (int i = 0; i < theClassCount; ++i)
        std::snprintf(theClassLabels[i], sizeof theClassLabels[i], "%.20s", labels[i] ? labels[i] : "");
    SetTableName("CLIFO", true);
    SetTableName("CFVEN", true);
    Column(0, "TIPO", TIPO);
    Column(0, "CODICE", CODICE);
    Column(0, "FATTURAREA", FATTURAREA);
    Column(0, "RAGIONESOC", RAGIONESOC);
    Column(0, "INDIR1", INDIR1);
    Column(0, "INDIR2", INDIR2);
    Column(0, "CAP", CAP);
    Column(0, "LOCALITA", LOCALITA);
    Column(0, "COMUNE", COMUNE);
    Column(0, "COD_COMUNE", COD_COMUNE);
    Column(0, "PROVINCIA", PROVINCIA);
    Column(0, "NAZIONE", NAZIONE);
    Column(0, "COD_NAZION", COD_NAZION);
    Column(0, "COFI", COFI);
    Column(0, "PAIV", PAIV);
    Column(0, "PTEL", PTEL);
    Column(0, "TEL", TEL);
    Column(0, "CODPAG", CODPAG);
    Column(0, "PER_FATTUR", PER_FATTUR);
    Column(0, "LINGUA", LINGUA);
    Column(0, "CODVAL", CODVAL);
    Column(0, "NOMEBREVE", NOMEBREVE);
    Column(0, "ALLEGAT_SN", ALLEGAT_SN, "S");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "RDA_SN", RDA_SN);
    Column(0, "RDASOTTOCO", RDASOTTOCO);
    Column(0, "LONGITUDIN", LONGITUDIN);
    Column(0, "LATITUDINE", LATITUDINE);
    Column(0, "CODPAGA", CODPAGA);
    Column(0, "CODPAGB", CODPAGB);
    Column(0, "FTMAIL_SN", FTMAIL_SN, "N");
    Column(0, "FTFAX_SN", FTFAX_SN, "N");
    Column(0, "FTE_MAIL", FTE_MAIL);
    Column(0, "FTFAXNUM", FTFAXNUM);
    Column(1, "TIPO", CFVEN_TIPO);
    Column(1, "CODCF", CODCF);
    Column(1, "CODINDSP", CODINDSP);
    Column(1, "CODINDDOC", CODINDDOC);
    Column(1, "CODAG", CODAG);
    Column(1, "CODPORTO", CODPORTO);
    Column(1, "CODVETT1", CODVETT1);
    Column(1, "CODVETT2", CODVETT2);
    Column(1, "CODVETT3", CODVETT3);
    Column(1, "ASSFIS", ASSFIS);
    Column(1, "CODSCINC", CODSCINC);
    Column(1, "CODLIST", CODLIST);
    Column(1, "SCONTOCL", SCONTOCL);
    Column(1, "CODABIPR", CODABIPR);
    Column(1, "CODCABPR", CODCABPR);
    Column(1, "SPEDIZ1", SPEDIZ1);
    Column(1, "SPEDIZ2", SPEDIZ2);
    Column(1, "SCONTO1", SCONTO1);
    Column(1, "SCONTO2", SCONTO2);
    Column(1, "SCONTO3", SCONTO3);
    Column(1, "SCONTO4", SCONTO4);
    Column(1, "SCONTO5", SCONTO5);
    Column(1, "MAGGIORAZ1", MAGGIORAZ1);
    Column(1, "MAGGIORAZ2", MAGGIORAZ2);
    Column(1, "IVAOMAG_SN", IVAOMAG_SN);
    Column(1, "IVACOMP_SN", IVACOMP_SN);
    Column(1, "IVARIDO_SN", IVARIDO_SN);
    Column(1, "RAGGDOC", RAGGDOC);
    Column(1, "TESNOTE1", TESNOTE1);
    Column(1, "TESNOTE2", TESNOTE2);
    Column(1, "PIENOTE1", PIENOTE1);
    Column(1, "PIENOTE2", PIENOTE2);
    Column(1, "ZONA", ZONA);
    Column(1, "PERCIP_SN", PERCIP_SN);
    Column(1, "COGNOME", COGNOME);
    Column(1, "NOME", NOME);
    Column(1, "SESSO", SESSO);
    Column(1, "COD_IDENT", COD_IDENT);
    Column(1, "DATA_NASC", DATA_NASC);
    Column(1, "COMUN_NASC", COMUN_NASC);
    Column(1, "STATO_NASC", STATO_NASC);
    Column(1, "TIPASS770", TIPASS770);
    Column(1, "TIPDOCIVA", TIPDOCIVA);
    Column(1, "PFAX", PFAX);
    Column(1, "FAX", FAX);
    Column(1, "TELEX", TELEX);
    Column(1, "FIDO", FIDO);
    Column(1, "CONTCORR", CONTCORR);
    Column(1, "SC_RICAVO", SC_RICAVO);
    Column(1, "SC_COSTO", SC_COSTO);
    Column(1, "IMPPLAFOND", IMPPLAFOND);
    Column(1, "NUM_LETT", NUM_LETT);
    Column(1, "DATA_LETT", DATA_LETT);
    Column(1, "DATA_ARRIV", DATA_ARRIV);
    Column(1, "DATA_DECOR", DATA_DECOR);
    Column(1, "DATA_FINE", DATA_FINE);
    Column(1, "CONTRPARSC", CONTRPARSC);
    Column(1, "TIPCONTRPA", TIPCONTRPA);
    Column(1, "E_MAILL", E_MAILL);
    Column(1, "INTERNETL", INTERNETL);
    Column(1, "COD_CLIFO", COD_CLIFO);
    Column(1, "CLIOCCASIO", CLIOCCASIO, "N");
    Column(1, "NUMCOPFATT", NUMCOPFATT);
    Column(1, "RAGFATDEST", RAGFATDEST);
    Column(1, "INDIRMULTI", INDIRMULTI);
    Column(1, "GGPART", GGPART);
    Column(1, "MSALTO1", MSALTO1);
    Column(1, "MSALTO2", MSALTO2);
    Column(1, "GGSALTO", GGSALTO);
    Column(1, "CLIFORCORR", CLIFORCORR);
    Column(1, "FILE1", FILE1);
    Column(1, "FILE2", FILE2);
    Column(1, "FILE3", FILE3);
    Column(1, "STATO", CFVEN_STATO);
    Column(1, "UTENTE", CFVEN_UTENTE);
    Column(1, "ULT_AGG", CFVEN_ULT_AGG);
    Column(1, "CLASSIFIC1", CLASSIFIC1);
    Column(1, "CLASSIFIC2", CLASSIFIC2);
    Column(1, "CLASSIFIC3", CLASSIFIC3);
    Column(1, "CLASSIFIC4", CLASSIFIC4);
    Column(1, "MSGDOCUM", MSGDOCUM, "N");
    Column(1, "EFIDO", EFIDO);
    Column(1, "EIMPPLAFON", EIMPPLAFON);
    Column(1, "CODIBAN", CODIBAN);
    Column(1, "CIN", CIN);
    Column(1, "BIC", BIC);
    Column(1, "PROVAGEN", PROVAGEN);
    Column(1, "PROVCAPO", PROVCAPO);
    Column(1, "NUMLETT", NUMLETT);
    Column(1, "CODDESTPA", CODDESTPA);
    Column(1, "FATTPA_SN", FATTPA_SN);
    Column(1, "ALLEGA_SN", ALLEGA_SN);
    Column(1, "DT_AT_FTPA", DT_AT_FTPA);
    ClearRecord();
}

QVObjCLIFOList::~QVObjCLIFOList() = default;

void QVObjCLIFOList::ClearRecord() {
    ClearColumns();
    theMissingVatFilter[0] = theMissingPaymentFilter[0] = theMissingPriceListFilter[0] = theMissingTaxCodeFilter[0] = '\0';
    std::strcpy(theActiveOnlyFilter, "N");
    std::strcpy(theRdaFilter, "N");
    theMissingIbanFilter = 'N';
    theAttachmentsFilter = '*';
    thePaInvoiceFilter = 'T';
    theMissingCoordsFilter = theWithCoordsFilter = false;
    theAgentFrom[0] = theAgentTo[0] = theZoneFrom[0] = theZoneTo[0] = '\0';
    theMaxDistance = theDistance = 0;
    SetEuroAmounts(false);
    theShowAgent = thePagePerAgent = theMailLine = false;
    theLastAgent[0] = '\0';
    theSheetMode = theSheetStatus = false;
    theSheetRow = 0;
    thePrintLine = 0;
}

void QVObjCLIFOList::SetAgentRange(const char* from, const char* to) {
    std::snprintf(theAgentFrom, sizeof theAgentFrom, "%s", from ? from : "");
    std::snprintf(theAgentTo, sizeof theAgentTo, "%s", to ? to : "");
}

void QVObjCLIFOList::SetZoneRange(const char* from, const char* to) {
    std::snprintf(theZoneFrom, sizeof theZoneFrom, "%s", from ? from : "");
    std::snprintf(theZoneTo, sizeof theZoneTo, "%s", to ? to : "");
}

void QVObjCLIFOList::SetEuroAmounts(bool on) {
    theEuroAmounts = on;
    amountDecimals_ = on ? 2 : 0;
}

void QVObjCLIFOList::SetCompanyCoordinates(const char* latitude, const char* longitude) {
    companyLatitude_ = latitude ? latitude : "";
    companyLongitude_ = longitude ? longitude : "";
}

double QVObjCLIFOList::DistanceKm(const char* latitude, const char* longitude) const {
    const double phi1 = Radians(latitude);
    const double phi2 = Radians(companyLatitude_.c_str());
    const double lambda = std::fabs(Radians(longitude) - Radians(companyLongitude_.c_str()));
    // Rounding can take the cosine of a zero angle just above 1.
    const double cosine = std::clamp(std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * (std::cos(phi2) * std::cos(lambda)),
                                     -1.0, 1.0);
    return std::acos(cosine) * EarthRadiusKm;
}

// ---------------------------------------------------------------- selection

bool QVObjCLIFOList::BrowseRange(const char* from, const char* to, int order) {
    static const char* const orders[] = {" ORDER BY CLIFO.RAGIONESOC", " ORDER BY CLIFO.CODICE",
                                         " ORDER BY CFVEN.CODAG, CLIFO.CODICE"};
    if (order < 0 || order > 2) return false;
    thePrintLine = 0;
    SqlCondition condition("CLIFO.TIPO='%s' AND CLIFO.TIPO=CFVEN.TIPO", thePartyType);
    condition.Add(" AND CLIFO.CODICE>='%s' AND CLIFO.CODICE<='%s' AND CLIFO.CODICE=CFVEN.CODCF", from ? from : "",
                  to ? to : "");
    condition.AddIfGiven(" AND CFVEN.CODAG>='%s'", theAgentFrom);
    condition.AddIfGiven(" AND CFVEN.CODAG<='%s'", theAgentTo);
    condition.AddIfGiven(" AND CFVEN.ZONA>='%s'", theZoneFrom);
    condition.AddIfGiven(" AND CFVEN.ZONA<='%s'", theZoneTo);
    const struct {
        const char* filter;
        const char* part;
    } missing[] = {
        {theMissingVatFilter, " AND CLIFO.PAIV IS NULL"},       {theMissingPaymentFilter, " AND CLIFO.CODPAG IS NULL"},
        {theMissingPriceListFilter, " AND CFVEN.CODLIST IS NULL"}, {theMissingTaxCodeFilter, " AND CLIFO.COFI IS NULL"},
        {theActiveOnlyFilter, " AND CLIFO.STATO='S'"},           {theRdaFilter, " AND CLIFO.RDA_SN='S'"},
    };
    for (const auto& m : missing)
        if (std::strcmp(m.filter, "S") == 0) condition.AddText(m.part);
    if (theAttachmentsFilter == 'S') condition.AddText(" AND CLIFO.ALLEGAT_SN='S'");
    if (theAttachmentsFilter == 'N') condition.AddText(" AND CLIFO.ALLEGAT_SN='N'");
    if (theMissingIbanFilter == 'S') condition.AddText(" AND CFVEN.CODIBAN IS NULL");
    if (theMissingCoordsFilter) condition.AddText(" AND (CLIFO.LONGITUDIN IS NULL OR CLIFO.LATITUDINE IS NULL)");
    if (theWithCoordsFilter) condition.AddText(" AND CLIFO.LONGITUDIN IS NOT NULL AND CLIFO.LATITUDINE IS NOT NULL");
    if (thePaInvoiceFilter == 'F') condition.AddText(" AND CFVEN.FATTPA_SN='S'");
    if (thePaInvoiceFilter == 'N') condition.AddText(" AND CFVEN.FATTPA_SN='N'");
    condition.AddText(orders[order]);
    // A print over the whole table: its rows are read as they are printed.
    StreamNextSelection();
    return SelectWhere(condition, false);
}

// ---------------------------------------------------------------- print

bool QVObjCLIFOList::DistancesShown() const { return theDistanceMode && theMaxDistance > 0.00001; }

bool QVObjCLIFOList::TakeDistance() {
    theDistance = 0;
    if (!theDistanceMode) return true;
    const bool companyKnown = !(IsBlank(companyLatitude_.c_str()) && IsBlank(companyLongitude_.c_str()));
    const bool partyKnown = !(IsBlank(LATITUDINE) && IsBlank(LONGITUDIN));
    if (!companyKnown || !partyKnown) return !DistancesShown();
    theDistance = DistanceKm(LATITUDINE, LONGITUDIN);
    return !DistancesShown() || theDistance <= theMaxDistance;
}

void QVObjCLIFOList::StartDataset(int printKind) {
    const bool perAgent = thePagePerAgent;
    int id = 1415;
    const char* title = "Stampa Riferimenti Clienti Completa";
    if (printKind == Directory) {
        id = DistancesShown() ? (perAgent ? 1413 : 1412) : (perAgent ? 1411 : 1410);
        title = DistancesShown() ? "Stampa Riferimenti Clienti Rubrica Distanza in Km" : "Stampa Riferimenti Clienti Rubrica";
    } else if (printKind == InternetData) {
        id = 1420;
        title = "Stampa Riferimenti Clienti Dati Internet";
    }
    if (!PrepareReport(id, title)) return;
    QVReportDataset* dataset = GetReportDataset();
    if (printKind == CompleteSheet) {
        CustomerSheet::DefineColumns(*dataset);
        return;
    }
    dataset->AddColumn("Distanza", 1, 2);
    if (printKind == InternetData) dataset->AddColumn("DidaMailFax", 0, 70);
}

void QVObjCLIFOList::FirstRow() {
    if (theSheetMode) ++theSheetRow;
    if (!GraphicalReports || !GetReportDataset()) return;
    ReportRow();
    GetReportDataset()->SetDouble("Distanza", theDistance);
}

void QVObjCLIFOList::SheetText(int column, const char* format, const char* text) {
    if (!theSheetMode || !theSheetWriter) return;
    theSheetWriter(column, theSheetRow, LineText(format, text));
}

bool QVObjCLIFOList::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != Directory && printKind != InternetData && printKind != CompleteSheet) return previousResult_;
    if (sheet_) sheet_->ClearClassification();
    std::string line;
    if (thePrintLine == 0) {
        StartDataset(printKind);
        // A party left out by the distance test prints nothing: the next party that is in takes
        // its place; when none is left the print ends with an empty line.
        while (!TakeDistance()) {
            if (!Fetch()) {
                buffer[0] = '\0';
                return previousResult_ = true;
            }
        }
        if (printKind != InternetData && thePagePerAgent && !SameCode(CODAG, theLastAgent)) {
            std::snprintf(theLastAgent, sizeof theLastAgent, "%s", CODAG);
            buffer[0] = FormFeed;
            buffer[1] = '\0';
            return previousResult_ = false;
        }
        FirstRow();
    }
    bool last = printKind == Directory      ? PrintDirectory(line)
                : printKind == CompleteSheet ? PrintCompleteSheet(line)
                                             : PrintInternetData(line);
    std::snprintf(buffer, LineWidth + 1, "%s", line.c_str());
    return previousResult_ = last;
}

bool QVObjCLIFOList::PrintDirectory(std::string& line) {
    const bool distances = DistancesShown();
    switch (thePrintLine) {
    case 0:
        line = theShowAgent ? LineText("  %1.1s   %10.10s %50.50s  %10.10s %30.30s            %5.5s", STATO, CODICE,
                                     RAGIONESOC, PTEL, TEL, CODAG)
                            : LineText("  %1.1s   %10.10s %50.50s  %10.10s %30.30s", STATO, CODICE, RAGIONESOC, PTEL, TEL);
        SheetText(1, "%s", STATO);
        SheetText(2, "'%10.10s", CODICE);
        SheetText(3, "%s", RAGIONESOC);
        SheetText(4, "'%10.10s", PTEL);
        SheetText(5, "%s", TEL);
        SheetText(6, "%s", CODAG);
        thePrintLine = 1;
        return false;
    case 1:
        if (theMailLine)
            line = distances ? LineText("%10.10s %28.28s %17.17s %64.64s %9.2f", PFAX, FAX, TELEX, INTERNETL, theDistance)
                             : LineText("%10.10s %28.28s %26.26s %64.64s", PFAX, FAX, TELEX, INTERNETL);
        else
            line = distances ? LineText("  %10.10s %28.28s %18.18s %28.28s %28.28s %9.2f", PFAX, FAX, TELEX, INTERNETL,
                                      E_MAILL, theDistance)
                             : LineText("  %10.10s %28.28s %28.28s %28.28s %28.28s", PFAX, FAX, TELEX, INTERNETL, E_MAILL);
        SheetText(7, "'%10.10s", PFAX);
        SheetText(8, "%s", FAX);
        SheetText(9, "%s", TELEX);
        SheetText(10, "%s", INTERNETL);
        if (!theMailLine) SheetText(11, "%s", E_MAILL);
        if (distances) SheetText(12, "%s", LineText("%9.2f", theDistance).c_str());
        thePrintLine = theMailLine ? 2 : 3;
        return false;
    case 2:
        line = PrintfFormat::Format(GetMessageText(MailLine), E_MAILL);
        SheetText(11, "%s", E_MAILL);
        thePrintLine = 3;
        return false;
    default:
        thePrintLine = 0;
        return true;
    }
}

std::string QVObjCLIFOList::DocumentSendingLine() const {
    std::string line;
    if (FTMAIL_SN[0] == 'S') line = LineText("%s %s", GetMessageText(SendByMail), FTE_MAIL);
    if (FTFAX_SN[0] == 'S') line = LineText("%s %s", GetMessageText(SendByFax), FTFAXNUM);
    return line;
}

bool QVObjCLIFOList::PrintInternetData(std::string& line) {
    switch (thePrintLine) {
    case 0:
        line = PrintfFormat::Format(GetMessageText(thePartyType[0] == 'C' ? CustomerHeading : SupplierHeading), CODICE,
                                    RAGIONESOC, STATO);
        SheetText(1, "'%10.10s", CODICE);
        SheetText(2, "%s", RAGIONESOC);
        if (theSheetStatus) SheetText(3, "%s", STATO);
        thePrintLine = 1;
        return false;
    case 1:
        line = LineText("  %64.64s  %64.64s", E_MAILL, INTERNETL);
        SheetText(4, "%s", E_MAILL);
        SheetText(5, "%s", INTERNETL);
        thePrintLine = 2;
        return false;
    case 2: {
        line = DocumentSendingLine();
        std::string cell = FTFAX_SN[0] == 'S' ? LineText("Fax:%s", FTFAXNUM)
                           : FTMAIL_SN[0] == 'S' ? LineText("Mail:%s", FTE_MAIL)
                                                 : std::string();
        if (!cell.empty()) {
            SheetText(6, "%s", cell.c_str());
            if (GraphicalReports && GetReportDataset()) GetReportDataset()->SetString("DidaMailFax", cell.c_str());
        }
        thePrintLine = 3;
        return false;
    }
    default:
        thePrintLine = 0;
        return true;
    }
}

// The party's lines are made at its first line (with its dataset row and spreadsheet row) and
// handed out one a call.
bool QVObjCLIFOList::PrintCompleteSheet(std::string& line) {
    if (thePrintLine == 0) {
        // The sheet's twenty lookups are made for the first sheet printed, not for every list.
        if (!sheet_)
            sheet_ = std::make_unique<CustomerSheet>(GetConnection(), common_, theDiscountCategories, numericCodes_, codeWidth_);
        const bool graphical = GraphicalReports && GetReportDataset();
        sheetLines_ = sheet_->Lines(*this, graphical ? GetReportDataset() : nullptr);
    }
    line = sheetLines_.at(static_cast<size_t>(thePrintLine));
    if (static_cast<size_t>(++thePrintLine) < sheetLines_.size()) return false;
    thePrintLine = 0;
    return true;
}
