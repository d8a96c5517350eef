#include "MainRoutine.h"

#include "framework/FolderServices.h"
#include "framework/LaunchOptions.h"
#include "framework/UserSettings.h"
#include "platform/FileLookup.h"
#include "platform/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <utility>

namespace {

std::string TrimRight(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t')) text.pop_back();
    return text;
}

std::string CurrentFolder() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

}  // namespace

std::string MainRoutine::ConfigurationCode() {
    const char* code = std::getenv("KORMAPLUS");
    return code ? std::string(code) : std::string(DefaultConfigurationCode);
}

bool MainRoutine::PlaceUserFiles(StartupValues& values) {
    SetPortableLayout(false);
    char folder[256];
    if (!GetUserDataFolder(folder, sizeof folder)) return false;
    values.settingsFile = std::string(folder) + values.configurationCode + ".INI";
    values.printerFile = std::string(folder) + values.configurationCode + ".RCD";
    return true;
}

void MainRoutine::MigrateUserFiles(const StartupValues& values) {
    if (values.settingsFile.empty()) return;
    std::string old = CurrentFolder() + "/" + values.configurationCode;
    const std::pair<std::string, std::string> moves[] = {{old + ".INI", values.settingsFile},
                                                         {old + ".RCD", values.printerFile}};
    for (const auto& [from, to] : moves) {
        if (FileLookup::Exists(to) || !FileLookup::Exists(from)) continue;
        if (CopyDiskFile(from.c_str(), to.c_str(), false)) ::unlink(from.c_str());
    }
}

void MainRoutine::ReadUserSettings(StartupValues& values) {
    char text[UserSettingSize];
    ReadUserSetting(5, text);
    if (text[0] == '0') FontSizeSetting = 8;
    else if (text[0] == '2') FontSizeSetting = 12;
    else if (text[0] != '\0') FontSizeSetting = 10;
    ReadUserSetting(7, text);
    values.classicLook = text[0] == '1';
    ReadUserSetting(554, text);
    if (text[0] == 'S') LookupModeDefault = 1;
}

void MainRoutine::ReadArguments(StartupValues& values, int argc, const char* const* argv) {
    values.startFolder = CurrentFolder();
    values.firstArgument = argc > 1 && argv[1] ? std::string(argv[1]).substr(0, 63) : std::string();
    values.handOver = false;
    values.handOverUser.clear();
    values.temporaryFolder = Folders::Private();
    if (!values.temporaryFolder.empty() && values.temporaryFolder.back() != '/') values.temporaryFolder += '/';
}

std::string MainRoutine::ExchangeFile(const std::string& firstArgument) {
    static const std::pair<const char*, const char*> switches[] = {
        {"-suonailtelefono", "KMX5555.TMP"}, {"-arrivadatrasf", "KMX5556.TMP"}, {"5558", "KMX5558.TMP"},
        {"5560", "KMX5560.TMP"}, {"5570", "KMX5560.TMP"}, {"5580", "KMX5560.TMP"},
        {"5590", "KMX5560.TMP"}, {"5600", "KMX5560.TMP"}, {"5601", "KMX5560.TMP"}};
    for (const auto& [name, file] : switches)
        if (firstArgument == name) return file;
    return std::string();
}

// The exchange file is only read: a missing one is not created.
void MainRoutine::ReadHandOver(StartupValues& values, int argc, const char* const* argv) {
    std::string file = ExchangeFile(values.firstArgument);
    if (file.empty()) return;
    values.titleSuffix = argc > 2 && argv[2] ? std::string(argv[2]).substr(0, 16) : std::string();
    if (values.temporaryFolder.empty()) return;
    std::ifstream in(values.temporaryFolder + file);
    std::string line;
    if (!std::getline(in, line) || !std::getline(in, line)) return;
    line = TrimRight(line);
    if (line.size() <= 5) values.companyCode = line;
    values.handOver = true;
    if (std::getline(in, line)) values.handOverUser = TrimRight(line.substr(0, 63));
}

void MainRoutine::Prepare(StartupValues& values, int argc, const char* const* argv) {
    values.configurationCode = ConfigurationCode();
    if (PlaceUserFiles(values)) {
        MigrateUserFiles(values);
        SetUserSettingsFile(values.settingsFile.c_str());
        ReadUserSettings(values);
    }
    ReadArguments(values, argc, argv);
    ReadHandOver(values, argc, argv);
}
