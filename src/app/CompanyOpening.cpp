#include "CompanyOpening.h"

#include "admin/QVCurrency.h"
#include "admin/TextFunctions.h"
#include "app/WarehouseSettingsLoader.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "coretables/QVObjDIRITTI.h"
#include "coretables/QVObjESC.h"
#include "db/CompanyModeSettings.h"
#include "db/QVDbase.h"
#include "db/TableParameters.h"
#include "db/TextAndAmount.h"
#include "framework/CustomisationHooks.h"
#include "framework/CustomisationPlugin.h"
#include "partners/QVObjCLIFOList.h"
#include "print/PrintContext.h"
#include "tables/TableOptions.h"
#include "warehouse/QVObjUMENU.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int UserMenuHook = 465;
constexpr double LowestUserCommand = 6200;
constexpr double HighestUserCommand = 6500;

std::string YearText(int year) {
    return year > 0 ? std::to_string(year) : std::string();
}

// The year in use from an entry, and with withEuro its euro flag: the code and " [Euro]" after it.
void TakeYear(const CompanyOpening::YearEntry& entry, bool withEuro) {
    ApplicationState& state = ApplicationState::Current();
    state.SetYear(std::atoi(entry.title.substr(0, 4).c_str()));
    if (!withEuro) return;
    bool euro = entry.title.size() > 6 && entry.title[6] == 'E';
    state.Binding().euroYear = euro;
    state.Currency().SetEuroMode(euro);
}

// 0 goods groups only, 1 with families, 2 with sub-families: one less than the levels switched on;
// 3 when the company keeps no goods groups.
int GoodsGroupDepth(const CompanyParameters& p) {
    int levels = 0;
    for (long code : {10005L, 10006L, 10007L})
        if (p.OptionEx(code)) ++levels;
    return levels == 0 ? 3 : levels - 1;
}

// The records' euro year: the year in use is kept in euro, which only the euro kit tells apart.
void CopyEuroYear() {
    EuroYear = CompanyParameters::Current().EuroKitActive && ApplicationState::Current().Binding().euroYear;
}

// The switches and numbers the code-table classes read.
void CopyTableParameters(const CompanyParameters& p) {
    InclusiveCalendarDays = p.OptionEx(10251);
    CurrencyAmountDecimals = static_cast<int>(p.PriceDecimalsForeign);
    AmountDecimals = static_cast<int>(p.AmountDecimals);
    CommissionMaturation = p.OptionEx(10187);
    CostCentreSection = p.OptionEx(10029);
    OrdinaryDepreciationOnly = p.OptionEx(10148);
}

void CopyDocumentFolder(const CompanyParameters& p) {
    DocumentFolders = p.OptionEx(10156);
    std::string code = DocumentFolders ? TrimmedRight(p.DocumentArchiveClass) : std::string();
    std::snprintf(DocumentFolderCode, sizeof DocumentFolderCode, "%.10s", code.c_str());
}

}  // namespace

CompanyOpening::CompanyOpening(CompanyParameterLoader::Outside outside)
    : outside_(std::move(outside)), menuItems_(&CustomisationPlugin::GetMenuItem) {}

CompanyOpening::~CompanyOpening() {
    if (rights_) ApplicationState::Current().SetRights(nullptr);
}

CompanyOpening::Outcome CompanyOpening::Open(QVDbase& company, QVDbase& common) {
    messages_.clear();
    warnings_.clear();
    years_.clear();
    userMenus_.clear();
    userMenuWarnings_.clear();
    customEntries_.clear();
    userMenuCount_ = 0;
    CompanyParameters& parameters = CompanyParameters::Current();
    CompanyParameterLoader loader(parameters, outside_);
    if (loader.Load(company, common) == CompanyParameterLoader::Outcome::Refused) {
        messages_ = loader.RefusalMessages();
        return Outcome::Refused;
    }
    warnings_ = loader.WarningMessages();
    BindRights(company);
    SwitchOffByRights();
    parameters.Publish();
    if (!ReadYears(company)) {
        messages_ = {109, 110};
        parameters.CompanyOpen = false;
        ApplicationState::Current().SetRights(nullptr);
        rights_.reset();
        return Outcome::NoYears;
    }
    CustomisationPlugin::SetYear(YearText(ApplicationState::Current().Year()).c_str());
    ReadCustomMenu();
    ReadUserMenus(company);
    FillPrintContext(company, common);
    PublishCompanySettings();
    parameters.CompanyOpen = true;
    return Outcome::Opened;
}

void CompanyOpening::BindRights(QVDbase& company) {
    ApplicationState& state = ApplicationState::Current();
    state.SetRights(nullptr);
    rights_ = std::make_unique<QVObjDIRITTI>(&company);
    bool userLogin = state.ApplicationOptions().Flag(15001);
    if (userLogin) {
        rights_->FindByCode(state.UserCode().c_str());
    } else {
        for (int right = 0; right <= HighestNamedRight; ++right) rights_->SetRight(right, true);
        std::snprintf(rights_->PRIV_IA, sizeof rights_->PRIV_IA, "0");
    }
    state.SetRights(rights_.get());
    ApplicationState::UserBinding& binding = state.Binding();
    const CompanyParameters& parameters = CompanyParameters::Current();
    binding.agentCode.clear();
    binding.areaManager = false;
    if (userLogin) {
        if (parameters.Option(10022)) binding.agentCode = TrimmedRight(rights_->CODAGENTE);
        if (parameters.Option(10023)) binding.areaManager = rights_->HasRight(418);
    }
}

void CompanyOpening::SwitchOffByRights() {
    CompanyParameters& p = CompanyParameters::Current();
    ApplicationState& state = ApplicationState::Current();
    const std::pair<int, bool*> switches[] = {{182, &p.AssistedTelephony}, {183, &p.LinkWrite},
                                              {184, &p.LinkWord},          {185, &p.LinkSpreadsheet},
                                              {186, &p.LinkScanner},       {187, &p.LinkPaint},
                                              {188, &p.FaxEnabled}};
    for (const auto& [right, target] : switches)
        if (!state.HasRight(right)) *target = false;
    ApplicationState::UserBinding& binding = state.Binding();
    binding.homePage = state.HasRight(266);
    binding.mail = state.HasRight(267);
    PrintContext& print = PrintState();
    print.mailAllowed = binding.mail;
    print.archiveAllowed = true;
}

bool CompanyOpening::ReadYears(QVDbase& company) {
    ApplicationState& state = ApplicationState::Current();
    const CompanyParameters& parameters = CompanyParameters::Current();
    QVObjESC years(&company);
    if (!years.BrowseRange("", "", 0) || years.IsEOF()) return false;
    std::string current = YearText(state.Year());
    bool matched = false;
    do {
        YearEntry entry;
        entry.title = TrimmedRight(years.CODICE);
        bool euro = years.EURO_SN[0] == 'S';
        if (parameters.EuroKitActive) entry.title += euro ? " [Euro]" : " [Lit.]";
        entry.tag = YearMenu + static_cast<long>(years_.size()) + 1;
        entry.key = entry.title.size() > 3 ? entry.title[3] : 0;
        entry.checked = !current.empty() && entry.title.compare(0, 4, current) == 0;
        if (entry.checked) {
            matched = true;
            if (parameters.EuroKitActive) {
                state.Binding().euroYear = euro;
                state.Currency().SetEuroMode(euro);
            }
        }
        years_.push_back(entry);
    } while (years.Fetch());
    if (!matched) {
        years_.back().checked = true;
        TakeYear(years_.back(), true);
    }
    return true;
}

void CompanyOpening::ReadUserMenus(QVDbase& company) {
    QVObjUMENU rows(&company);
    QVObjUMENU offered(&company);
    if (!rows.BrowseRange(company.LowValue(6), company.HighValue(6), 0) || rows.IsEOF()) return;
    char group = 0;
    UserMenu* menu = nullptr;
    std::vector<UserMenu> all;
    do {
        if (menu == nullptr || rows.CODICE[0] != group) {
            group = rows.CODICE[0];
            all.push_back({FirstUserMenu + userMenuCount_, TrimmedRight(rows.TITOLO), rows.ACCELERAT[0], {}});
            menu = &all.back();
            ++userMenuCount_;
            continue;
        }
        std::memcpy(offered.CODICE, rows.CODICE, sizeof rows.CODICE);
        std::memcpy(offered.TITOLO, rows.TITOLO, sizeof rows.TITOLO);
        std::memcpy(offered.ACCELERAT, rows.ACCELERAT, sizeof rows.ACCELERAT);
        offered.NUMERO = rows.NUMERO;
        std::memcpy(offered.DLLNAME, rows.DLLNAME, sizeof rows.DLLNAME);
        std::memcpy(offered.INITFNZ, rows.INITFNZ, sizeof rows.INITFNZ);
        if (!HookSaveObject(&offered, UserMenuHook)) continue;
        MenuEntry entry;
        if (IsBlank(rows.TITOLO)) {
            entry.separator = true;
        } else {
            // The whole number is the command: a number that does not fit 16 bits is not another command.
            entry.command = static_cast<long>(rows.NUMERO);
            entry.title = TrimmedRight(rows.TITOLO);
            entry.key = rows.ACCELERAT[0];
            if (rows.NUMERO < LowestUserCommand || rows.NUMERO > HighestUserCommand) {
                char text[96];
                std::snprintf(text, sizeof text, "User Menu': numero %f non valido", rows.NUMERO);
                userMenuWarnings_.push_back(text);
            }
        }
        menu->entries.push_back(entry);
    } while (rows.Fetch());
    for (UserMenu& each : all)
        if (!each.entries.empty()) userMenus_.push_back(std::move(each));
}

void CompanyOpening::ReadCustomMenu() {
    if (!menuItems_) return;
    for (int count = 0; count < MaxCustomEntries; ++count) {
        int id = 0;
        char text[128] = {};
        if (!menuItems_(&id, text)) return;
        text[sizeof text - 1] = '\0';
        customEntries_.push_back({id, text, text[0], false});
    }
}

void CompanyOpening::PublishCompanySettings() {
    const CompanyParameters& p = CompanyParameters::Current();
    ApplicationState& state = ApplicationState::Current();
    state.SetNewBankIbHeader(p.OptionEx(10074));
    state.SetCommissionSettlement(p.OptionEx(10187));
    state.SetGoodsGroupDepth(GoodsGroupDepth(p));
    ZeroReverseChargeRates = p.OptionEx(10266);
    CarrierSearchByName = p.OptionEx(10203);
    CopyDocumentFolder(p);
    CopyTableParameters(p);
    DualCurrencyMode = p.EuroKitActive;
    CopyEuroYear();
    ::OpenItemOffset = p.OpenItemOffset;
    QVObjCLIFOList::DistanceSwitch = p.OptionEx(10235);
    QVObjCLIFOList::CompanyCode = state.CompanyCode();
    WarehouseSettingsLoader::Load(p);
}

void CompanyOpening::FillPrintContext(QVDbase& company, QVDbase& common) const {
    const CompanyParameters& p = CompanyParameters::Current();
    const ApplicationState& state = ApplicationState::Current();
    PrintContext& print = PrintState();
    print.graphicalDocuments = p.GraphicDocuments;
    print.graphicalDocumentsThisRun = p.GraphicDocumentsCurrent;
    print.spoolFolder = p.FaxProgram;
    print.faxPrefix = p.PhonePrefix;
    print.documentFolder = p.OfficeFilesFolder;
    print.companyCode = state.CompanyCode();
    print.year = YearText(state.Year());
    print.today = state.Today();
    print.company = &company;
    print.common = &common;
    print.pdfReader = p.PdfReaderAvailable;
}

void CompanyOpening::Close() {
    ApplicationState::Current().SetRights(nullptr);
    rights_.reset();
    years_.clear();
    userMenus_.clear();
    userMenuCount_ = 0;
    CompanyParameters::Current().CompanyOpen = false;
    PrintState().company = nullptr;
}

const CompanyOpening::YearEntry* CompanyOpening::FindYear(long tag) const {
    for (const YearEntry& entry : years_)
        if (entry.tag == tag) return &entry;
    return nullptr;
}

bool CompanyOpening::ChooseYear(long tag) {
    if (FindYear(tag) == nullptr || !ApplicationState::Current().HasRight(ChangeYearRight)) return false;
    for (YearEntry& entry : years_) {
        entry.checked = entry.tag == tag;
        if (entry.checked) TakeYear(entry, CompanyParameters::Current().EuroKitActive);
    }
    CopyEuroYear();
    std::string year = YearText(ApplicationState::Current().Year());
    PrintState().year = year;
    CustomisationPlugin::SetYear(year.c_str());
    return true;
}
