#include "CompanyParameterLoader.h"

#include "appstate/AccessLog.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"

#include "admin/QVCurrency.h"
#include "admin/QVObjQVCONFIG.h"
#include "admin/TextFunctions.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "framework/LaunchOptions.h"
#include "documents/QVObjCONTROPA.h"
#include "warehouse/QVObjTABIVA.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

std::string Cut(const std::string& text, size_t width) {
    return text.substr(0, std::min(width, text.size()));
}

// "%-n.ns": cut to the width and padded with blanks to it.
std::string Padded(const std::string& text, size_t width) {
    std::string result = Cut(text, width);
    result.resize(width, ' ');
    return result;
}

// A path or prefix ends at its first blank.
std::string UpToFirstBlank(const std::string& text) {
    return text.substr(0, text.find(' '));
}

// Folders stored with forward slashes on a MySQL company database.
std::string Path(const std::string& data, bool mySql) {
    std::string path = Cut(data, 40);
    if (mySql) std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

bool InRange(long code, long first, long last) {
    return code >= first && code <= last;
}

}  // namespace

CompanyParameterLoader::CompanyParameterLoader(CompanyParameters& parameters, Outside outside)
    : parameters_(parameters), outside_(std::move(outside)) {}

CompanyParameterLoader::Outcome CompanyParameterLoader::Load(QVDbase& company, QVDbase& common) {
    company_ = &company;
    common_ = &common;
    refusal_.clear();
    warning_.clear();
    parameters_.Reset();
    QVCurrency& currency = ApplicationState::Current().Currency();
    parameters_.LowValueAssetLimit = currency.ToBase(parameters_.LowValueAssetLimitLire, 2);

    std::vector<Row> rows;
    ReadRows(rows);
    ConfigOptions& options = ApplicationState::Current().CompanyOptions();
    options.Clear();
    for (const Row& row : rows) {
        options.Set(row.code, {row.state == 'S', static_cast<double>(row.number), row.data});
        if (row.code >= 1 && row.code <= 8)
            ApplyDatabaseSwitch(row);
        else
            ApplyRow(row);
    }
    Finish();
    // The option tables are what windows see of the option rows.
    for (long code = CompanyParameters::FirstOption; code <= CompanyParameters::LastOptionEx; ++code)
        if (parameters_.OptionEx(code) != options.Flag(code)) options.SetFlag(code, parameters_.OptionEx(code));
    ApplyConnections();
    ::MySqlCompanyDatabase = company_->DbmsBeginsWith("MySQL");

    if (parameters_.DatabaseRelease != CompanyParameters::RequiredRelease) {
        Refuse();
        parameters_.Publish();
        return Outcome::Refused;
    }
    ReadPostingParameters();
    CheckEuroKit();
    for (QVDbase* connection : {common_, company_}) {
        connection->EnableLocking(false);
        connection->EnableCursorLocking(false);
    }
    parameters_.Publish();
    return Outcome::Opened;
}

void CompanyParameterLoader::ReadRows(std::vector<Row>& rows) {
    // Read whole and applied in code order, whatever order the connection gives them in: a later
    // code wins over an earlier one (10099 over 10054), and the suite (91061) is known before the
    // mail link (91062).
    std::map<long, Row> byCode;
    QVObjQVCONFIG table(company_);
    if (table.BrowseRange("0", "99999", 0)) {
        while (!table.IsEOF()) {
            Row row;
            row.code = table.CODICE;
            row.state = table.STATO[0] == '\0' ? ' ' : table.STATO[0];
            row.data = table.DATA;
            row.number = table.NDATA;
            byCode[row.code] = row;
            if (!table.Fetch()) break;
        }
    }
    for (auto& entry : byCode) rows.push_back(std::move(entry.second));
}

void CompanyParameterLoader::ApplyDatabaseSwitch(const Row& row) {
    bool on = row.state == 'S';
    switch (row.code) {
    case 1: common_->EnableTransactions(on); break;
    case 2: parameters_.CompanyTransactions = on; break;
    case 6: parameters_.UseOrderBy = on; break;
    case 7: parameters_.UsePreparedStatements = false; break;  // any row 7, whatever its state
    case 8: parameters_.ThousandsDot = on; break;
    default: break;  // 3, 4 and 5: locking stays off
    }
}

void CompanyParameterLoader::ApplyRow(const Row& row) {
    bool on = row.state == 'S';
    if (row.code == 10 || row.code == 11) {
        bool honoured = on && company_->DbmsIs("DB2/400 SQL");
        (row.code == 10 ? parameters_.EbcdicCommon : parameters_.EbcdicCompany) = honoured;
        return;
    }
    if (row.code == 12) {
        parameters_.AutoPartnerCodes = on;
        parameters_.AutoPartnerCodeValue = on ? row.number : -1;
    }
    if (InRange(row.code, 11006, 11025)) {
        parameters_.LotFieldName[static_cast<size_t>(row.code - 11006)] = Cut(row.data, 20);
        parameters_.LotFieldValue = static_cast<int>(row.number);
    }
    if (InRange(row.code, CompanyParameters::FirstOption, CompanyParameters::LastOption))
        parameters_.SetOption(row.code, on);
    else if (InRange(row.code, CompanyParameters::LastOption + 1, CompanyParameters::LastOptionEx))
        parameters_.SetOptionEx(row.code, on);
    ApplyOptionRow(row);
    ApplyNumberRow(row);
    ApplySettingRow(row);
}

void CompanyParameterLoader::ApplyOptionRow(const Row& row) {
    CompanyParameters& p = parameters_;
    bool on = row.state == 'S';
    // An archive class: its option decides whether the text counts.
    auto archiveClass = [&](std::string& target) {
        target = p.OptionEx(row.code) ? TrimmedRight(Padded(row.data, 10)) : std::string();
    };
    switch (row.code) {
    case 10128: p.SerialNumberValue = static_cast<int>(row.number); break;
    case 10133:
        p.AutoSerialStart = row.number;
        p.AutoSerialPrefix = Padded(row.data, 10);
        break;
    case 10150: p.UniqueIndexes = on; break;
    case 10156: archiveClass(p.DocumentArchiveClass); break;
    case 10166: archiveClass(p.ActionArchiveClass); break;
    case 10341: archiveClass(p.PdfXmlArchiveClass); break;
    case 10210:
        if (p.OptionEx(10210)) {
            p.TransferVatCode.clear();
            std::string code = TrimmedRight(Padded(row.data, 4));
            QVObjTABIVA vat(common_);
            if (vat.FindByCode(code.c_str()))
                p.TransferVatCode = code;
            else
                p.SetOptionEx(10210, false);
        }
        break;
    case 10250: p.MobileJournal = p.OptionEx(10250); break;
    case 10257: p.MobileUniquePdfName = p.OptionEx(10257); break;
    case 12001: p.CashVatEnded = !IsBlank(row.data.c_str()); break;
    default: break;
    }
}

void CompanyParameterLoader::ApplyNumberRow(const Row& row) {
    CompanyParameters& p = parameters_;
    double n = row.number;
    auto name = [&](long first, auto& names) {
        if (InRange(row.code, first, first + static_cast<long>(names.size()) - 1))
            names[static_cast<size_t>(row.code - first)] = Cut(row.data, 20);
    };
    name(10502, p.LocationDimensionName);
    name(10511, p.SerialFieldName);
    name(10851, p.CostCentreLevelName);
    name(10871, p.ArchiveLevelName);
    name(11001, p.PartnerClassName);
    name(11031, p.ActionClassName);
    switch (row.code) {
    case 10054:
        p.LowValueAssetLimitLire = n;
        p.LowValueAssetLimit = ApplicationState::Current().Currency().ToBase(n, 2);
        break;
    case 10099: p.LowValueAssetLimit = n * 0.01; break;
    case 10501: p.LocationDimensionCount = n; break;
    case 10510: p.SerialFieldCount = n; break;
    case 10550: p.MaxSizes = n; break;
    case 10570: p.DefaultTransport = n; break;
    case 10600: p.ArticleKeyLength = n; break;
    case 10601: p.PriceDecimalsLire = n; break;
    case 10602: p.PriceDecimalsForeign = n; break;
    case 10603: p.QuantityDecimals = n; break;
    case 10604: p.ArticleKeyNumeric = row.state == 'S'; break;
    case 10605: p.BarcodeLength = n; break;
    case 10606: p.DiscountCount = n; break;
    case 10607: p.AmountDecimals = n; break;
    case 10608: p.SurchargeCount = n; break;
    case 10609: p.PriceDecimalsEuro = n; break;
    case 10610: p.PartnerArticleCodeLength = n; break;
    case 10612: p.TreasuryVatCode = Padded(row.data, 4); break;
    case 10700: p.StockOpeningCausalConfig = Cut(row.data, 3); break;
    case 10800: p.AccountCodeNumeric = row.state == 'S'; break;
    case 10801: p.AccountCodeLength = n; break;
    case 10850: p.CostCentreLevelCount = n; break;
    case 10870: p.ArchiveLevelCount = n; break;
    case 10900: p.QuarterlyVat = row.state == 'S'; break;
    case 10910: p.InterimPeriodKind = row.state == 'T' ? "T" : "S"; break;
    case 11000: p.PartnerClassCount = n; break;
    case 11005: p.PartnerNotesCaption = Cut(row.data, 20); break;
    case 11030: p.ActionClassCount = n; break;
    default: break;
    }
}

void CompanyParameterLoader::ApplySettingRow(const Row& row) {
    CompanyParameters& p = parameters_;
    bool on = row.state == 'S';
    bool mySql = company_->DbmsBeginsWith("MySQL");
    switch (row.code) {
    case 50000: p.EuroKitActive = on; break;
    case 50001: p.DebitCreditOffset = on; break;
    case 50002: p.OpenItemOffset = on; break;
    case 90010: p.OfficeFilesFolder = Path(row.data, mySql); break;
    case 90020: p.BrowserPath = Path(row.data, mySql); break;
    case 90023: p.MobilePdfFolder = Path(row.data, mySql); break;
    case 90100: p.DocumentHeadingTown = Cut(row.data, 20); break;
    case 90520:
        p.Option90520 = on;
        p.Option90520Text = Cut(row.data, 40);
        break;
    case 90530: p.Option90530 = on; break;
    case 91050: p.LinkWrite = on; break;
    case 91051: p.LinkPaint = on; break;
    case 91052: p.LinkWord = on; break;
    case 91053: p.LinkSpreadsheet = on; break;
    case 91054: p.LinkSoundRecorder = on; break;
    case 91055: p.LinkScanner = on; break;
    case 91056: p.AssistedTelephony = on; break;
    case 91057:
        p.FaxEnabled = on;
        p.FaxProgram = Path(row.data, mySql);
        break;
    case 91058: p.PhonePrefix = Cut(row.data, 5); break;
    case 91059: p.SwitchboardExit = Cut(row.data, 2); break;
    case 91060: p.FaxCoverPage = Cut(row.data, 12); break;
    case 91061:
        p.OfficeSuiteLotus = row.state == 'S';
        p.OfficeSuiteStar = row.state == 'O';
        p.OfficeSuiteOpen = row.state == 'F';
        break;
    case 91062:
        p.LinkOutlook = on;
        // The mail program is tried at once; the OpenOffice family has no such link.
        if (on && !p.OfficeSuiteOpen) p.LinkOutlook = outside_.outlookStarts && outside_.outlookStarts();
        break;
    case 91063: p.Option91063 = on; break;
    case 99999: p.DatabaseRelease = row.number; break;
    default: break;
    }
}

void CompanyParameterLoader::Finish() {
    CompanyParameters& p = parameters_;
    p.SetOption(10037, true);
    p.SetOptionEx(10159, !outside_.setting557.empty() && outside_.setting557[0] == 'S');
    p.GraphicReports = p.OptionEx(10206);
    p.GraphicDocuments = p.OptionEx(10207);
    p.GraphicDocumentsCurrent = p.OptionEx(10207);
    // Lots, serial numbers and stock locations are not offered.
    for (long code : {10085L, 10008L, 10087L, 10088L, 10090L}) p.SetOption(code, false);
    p.SetOptionEx(10128, false);
    p.SetOptionEx(10283, true);
    if (p.OfficeSuiteOpen) p.LinkOutlook = false;
    p.ArticleKeyKind = p.ArticleKeyNumeric ? "N" : "A";
    if (p.PartnerArticleCodeLength == 0) p.PartnerArticleCodeLength = p.ArticleKeyLength;
    for (std::string* path : {&p.OfficeFilesFolder, &p.BrowserPath, &p.MobilePdfFolder, &p.FaxProgram,
                              &p.PhonePrefix, &p.SwitchboardExit})
        *path = UpToFirstBlank(*path);
    p.DocumentHeadingTown = TrimmedRight(p.DocumentHeadingTown);
    p.LinkDocumentArchive = p.Option(10059);
    for (long code = CompanyParameters::FirstOption; code <= CompanyParameters::LastOption; ++code)
        p.SetOptionEx(code, p.Option(code));
    p.PdfReaderAvailable = outside_.pdfReader ? outside_.pdfReader(p.OptionEx(10248)) : false;
    if (p.AssistedTelephony && p.OptionEx(10233) && !(outside_.skypeInstalled && outside_.skypeInstalled()))
        p.SetOptionEx(10233, false);
}

void CompanyParameterLoader::ApplyConnections() const {
    const CompanyParameters& p = parameters_;
    if (p.CompanyTransactions) company_->EnableTransactions(true);
    company_->EnableOrderBy(p.UseOrderBy);
    company_->EnablePreparedStatements(company_->IsOneStatement() ? false : p.UsePreparedStatements);
    company_->SetEbcdicOrder(p.EbcdicCompany);
    common_->SetEbcdicOrder(p.EbcdicCommon);
}

void CompanyParameterLoader::Refuse() {
    refusal_ = {108, 101, 102};
    parameters_.CompanyOpen = false;
    if (AccessLog::Enabled()) {
        ApplicationState& state = ApplicationState::Current();
        AccessLog::Write(common_, {state.UserCode(), "", "LO", "OK", true}, state.Today());
    }
}

void CompanyParameterLoader::ReadPostingParameters() {
    QVObjCONTROPA posting(company_);
    posting.FindByCode("");
    QVCurrency& currency = ApplicationState::Current().Currency();
    currency.SetEuroAccount(posting.SOTTOEURO);
    currency.SetEuroCausal(posting.CAUCOEURO);
    parameters_.StockOpeningCausal = posting.CAUAPEMAGA;
}

void CompanyParameterLoader::CheckEuroKit() {
    if (!parameters_.EuroKitActive) return;
    const QVCurrency& currency = ApplicationState::Current().Currency();
    if (IsBlank(currency.BaseCode()) || currency.BaseRate() <= 0 || IsBlank(currency.EuroCausal()) ||
        IsBlank(currency.EuroAccount()))
        warning_ = {171, 172, 173};
}
