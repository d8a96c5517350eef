#include "CommonDatabaseStart.h"

#include "appstate/ApplicationState.h"
#include "admin/QVCurrency.h"
#include "admin/QVObjEUROFIX.h"
#include "admin/QVObjQVAPPCON.h"
#include "admin/QVObjUTENTI.h"
#include "credential-utility/CredentialFile.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "framework/LaunchOptions.h"

#include <cstdio>
#include <optional>

std::string CommonDatabaseStart::ConnectText(const std::string& folder) {
    std::optional<CredentialScrambleText> scramble = CredentialScrambleText::FromSetting();
    if (!scramble) return std::string();
    std::optional<std::string> text = CredentialFile::Read(folder + "/" + CredentialFile::FileName, *scramble);
    return text ? *text : std::string();
}

// Other drivers ignore a key they do not know.
std::string CommonDatabaseStart::WithoutCreation(const std::string& text) {
    std::string result = text;
    if (!result.empty() && result.back() != ';') result += ';';
    return result + "NoCreat=1;";
}

CommonDatabaseStart::Outcome CommonDatabaseStart::Run(QVDbase& common, const std::string& folder) {
    messages_.clear();
    std::string text = ConnectText(folder);
    if (text.empty() || !common.Connect(WithoutCreation(text).c_str())) {
        messages_ = {132, 133};
        return Outcome::Refused;
    }
    if (!ReadApplicationSwitches(common)) {
        messages_ = {100, 101, 102};
        return Outcome::WrongVersion;
    }
    LoadCurrencies(common);
    return Outcome::Connected;
}

// The marker rows 1 and 2 are added when missing; with the right release every row then becomes an
// application option.
bool CommonDatabaseStart::ReadApplicationSwitches(QVDbase& common) {
    QVObjQVAPPCON table(&common);
    const std::pair<long, const char*> markers[] = {{1, "versione 3"}, {2, "versione 4"}};
    for (const auto& [code, description] : markers) {
        char key[16];
        std::snprintf(key, sizeof key, "%ld", code);
        if (table.FindByCode(key) && !table.IsEOF()) continue;
        table.ClearRecord();
        table.CODICE = static_cast<int32_t>(code);
        std::snprintf(table.DESCRIZION, sizeof table.DESCRIZION, "%s", description);
        std::snprintf(table.STATO, sizeof table.STATO, "S");
        table.NDATA = 0;
        if (!table.Append(false)) return false;
    }
    version_ = table.FindByCode("99999") && !table.IsEOF() ? static_cast<long>(table.NDATA) : -1;
    if (version_ != RequiredVersion) return false;
    ApplicationState& state = ApplicationState::Current();
    if (!state.ApplicationOptions().Load(table)) return false;
    state.SetCommonConnection(&common);
    ApplySwitches(common, state.ApplicationOptions());
    return true;
}

void CommonDatabaseStart::ApplySwitches(QVDbase& common, const ConfigOptions& options) {
    ::UniqueCodeIndexes = options.Flag(10000);
    common.EnableOrderBy(options.Flag(15002));
    bool capitals = options.Flag(15004);
    ::AllCapitalsInput = capitals ? 1 : 0;
    QVObjUTENTI::SetUpperCaseConversion(capitals);
}

bool CommonDatabaseStart::LoadCurrencies(QVDbase& common) {
    QVObjEUROFIX fixing(&common);
    if (!fixing.FindByCode("") || fixing.IsEOF()) return false;
    QVCurrency currencies(QVCurrency::Application().EuroMode());
    currencies.SetBaseCurrency(fixing.EUROCOD, fixing.EURORATE);
    currencies.SetChangeoverDate(fixing.DATAFIX);
    for (int i = 0; i < QVObjEUROFIX::Currencies; ++i) currencies.AddCurrency(fixing.CODVAL[i], fixing.RATEVAL[i]);
    QVCurrency::Application() = currencies;
    return true;
}
