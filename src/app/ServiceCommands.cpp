#include "ServiceCommands.h"

#include "MainMenuBar.h"
#include "OnlineServices.h"
#include "StartupFileMenu.h"

#include "platform/IniFile.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr long NavigatorMenu = StartupFileMenu::NavigatorMenu;
constexpr long HelpContents = MainMenuBar::HelpContents;
constexpr long KbSearch = 6501;
constexpr long ELearning = 6502;

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

ServiceCommands::ServiceCommands(OnlineServices& services, std::string settingsFile, Hooks hooks)
    : services_(services), settingsFile_(std::move(settingsFile)), hooks_(std::move(hooks)) {}

bool ServiceCommands::Handles(long command) {
    return command == NavigatorMenu || command == HelpContents || (command >= 5185 && command <= 5188) ||
           (command >= KbSearch && command <= 6504);
}

std::string ServiceCommands::Setting(const char* section, const char* key) const {
    return IniFile::Read(settingsFile_, section, key, "");
}

std::string ServiceCommands::HelpPage() const {
    std::string folder = Setting("HELP", "FOLDER");
    if (Blank(folder)) return {};
    std::filesystem::path page = std::filesystem::path(folder) / HelpStartPage;
    std::error_code error;
    return std::filesystem::is_regular_file(page, error) ? page.string() : std::string();
}

bool ServiceCommands::IsAvailable(long command) const {
    switch (command) {
    case NavigatorMenu:
        return static_cast<bool>(hooks_.navigatorMenu);
    case HelpContents:
        return !HelpPage().empty();
    case KbSearch:
        return services_.IsKORMAKbSearchEnabled() && !Blank(Setting("WEB", "KBSEARCH"));
    case ELearning:
        return services_.IsKORMAeLearningEnabled() && !Blank(Setting("WEB", "ELEARNING"));
    default:
        return false;
    }
}

bool ServiceCommands::Run(long command) const {
    if (!IsAvailable(command)) return false;
    switch (command) {
    case NavigatorMenu:
        return hooks_.navigatorMenu();
    case HelpContents:
        return hooks_.openPage && hooks_.openPage(HelpPage());
    case KbSearch:
        services_.ShowKORMAKbSearchDialogEx(Setting("SERVICES", "INSTALLATION"), Setting("SERVICES", "CUSTOMER"));
        return true;
    case ELearning:
        services_.GotoKORMAeLearningEx(Setting("SERVICES", "INSTALLATION"), Setting("SERVICES", "CUSTOMER"));
        return true;
    default:
        return false;
    }
}

void ServiceCommands::TellOnlineServices() const {
    bool search = services_.IsKORMAKbSearchEnabled();
    if (search) services_.KorSrvDllSetParameter(OnlineServices::KbSearchParameter, Setting("WEB", "KBSEARCH"));
    bool learning = services_.IsKORMAeLearningEnabled();
    if (learning) services_.KorSrvDllSetParameter(OnlineServices::ELearningParameter, Setting("WEB", "ELEARNING"));
    if (search || learning) services_.KorSrvDllSetParameter(OnlineServices::VersionParameter, OnlineServices::FileVersion);
}
