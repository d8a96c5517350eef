#include "CompanyParameters.h"

#include "ApplicationState.h"

#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "framework/LaunchOptions.h"

CompanyParameters& CompanyParameters::Current() {
    static CompanyParameters parameters;
    return parameters;
}

bool CompanyParameters::Option(long code) const {
    if (code < FirstOption || code > LastOption) return false;
    return options_[static_cast<size_t>(code - FirstOption)];
}

bool CompanyParameters::OptionEx(long code) const {
    if (code < FirstOption || code > LastOptionEx) return false;
    return optionsEx_[static_cast<size_t>(code - FirstOption)];
}

void CompanyParameters::SetOption(long code, bool on) {
    if (code >= FirstOption && code <= LastOption) options_[static_cast<size_t>(code - FirstOption)] = on;
}

void CompanyParameters::SetOptionEx(long code, bool on) {
    if (code >= FirstOption && code <= LastOptionEx) optionsEx_[static_cast<size_t>(code - FirstOption)] = on;
}

void CompanyParameters::Reset() {
    CompanyTransactions = false;
    UseOrderBy = false;
    UsePreparedStatements = true;
    ThousandsDot = false;
    EbcdicCommon = false;
    EbcdicCompany = false;
    AutoPartnerCodes = false;
    AutoPartnerCodeValue = -1;

    options_.fill(false);
    optionsEx_.fill(false);
    for (long code : {10039L, 10041L, 10043L, 10056L, 10058L, 10062L, 10090L, 10095L}) SetOption(code, true);
    for (long code : {10231L, 10289L}) SetOptionEx(code, true);

    SerialNumberValue = 0;
    AutoSerialStart = 0;
    AutoSerialPrefix.clear();
    LowValueAssetLimitLire = 1000000;
    LowValueAssetLimit = 0;
    SerialFieldCount = 0;
    SerialFieldName.fill({});
    DefaultTransport = 0;
    PriceDecimalsEuro = 2;
    PartnerArticleCodeLength = 0;
    TreasuryVatCode.clear();
    ArchiveLevelCount = 0;
    ArchiveLevelName.fill({});
    PartnerClassCount = 0;
    PartnerClassName.fill({});
    PartnerNotesCaption = DefaultNotesCaption();
    LotFieldName.fill({});
    LotFieldValue = 0;
    ActionClassCount = 0;
    ActionClassName.fill({});

    EuroKitActive = false;
    DebitCreditOffset = true;
    OpenItemOffset = true;
    Option90520Text.clear();
    OfficeSuiteLotus = false;
    OfficeSuiteStar = false;
    OfficeSuiteOpen = false;
    LinkOutlook = false;
    Option91063 = true;

    DatabaseRelease = -1;
    StockOpeningCausal.clear();
    CompanyOpen = false;
}

void CompanyParameters::ResetAll() {
    *this = CompanyParameters();
    Reset();
}

void CompanyParameters::Publish() const {
    ::UniqueIndexes = UniqueIndexes;
    ::ItalianNumberFormat = ThousandsDot;
    ::GraphicalReports = GraphicReports;
    ::EuroPrint = EuroKitActive;
    ::EuroDecimals = static_cast<int>(PriceDecimalsEuro);
    ::NationalDecimals = static_cast<int>(PriceDecimalsLire);
    ::PriceDecimals = static_cast<int>(AmountDecimals);
    ::LocationsManaged = false;
    ::LotsManaged = false;
    ::FourLinePartnerSearch = Option(10072);
    SetOfficeSuiteLetter(OfficeSuiteLotus ? 'S' : OfficeSuiteStar ? 'O' : OfficeSuiteOpen ? 'F' : ' ');
    ::SkypeSwitch = OptionEx(10233) ? 1 : 0;
    using Program = ApplicationState::OfficeProgram;
    ApplicationState& state = ApplicationState::Current();
    state.SetOfficeSwitch(Program::WordPad, LinkWrite);
    state.SetOfficeSwitch(Program::Paint, LinkPaint);
    state.SetOfficeSwitch(Program::Word, LinkWord);
    state.SetOfficeSwitch(Program::Excel, LinkSpreadsheet);
    state.SetOfficeSwitch(Program::Sounds, LinkSoundRecorder);
    state.SetOfficeSwitch(Program::Scanner, LinkScanner);
}
