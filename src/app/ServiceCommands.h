#pragma once
#include <functional>
#include <string>

class OnlineServices;

// The dispatcher's own commands that reach a service rather than a program window: the navigator's
// menu view (1100), the help start page (1501), the messaging client (5185-5188), the online
// services (6501, 6502) and the CRM bridge (6503, 6504). What a service needs comes from the
// installation settings: HELP/FOLDER the folder of the help pages, WEB/KBSEARCH and WEB/ELEARNING
// the two online addresses, SERVICES/INSTALLATION and SERVICES/CUSTOMER the identifiers the
// online services are given; none has a default. A command whose service is not here does nothing.
class ServiceCommands {
public:
    static constexpr const char* HelpStartPage = "html/00001000.htm";

    struct Hooks {
        // Switches the navigator panel to its menu view; false when there is no panel.
        std::function<bool()> navigatorMenu;
        // Opens a page in the desktop's browser.
        std::function<bool(const std::string& page)> openPage;
    };

    ServiceCommands(OnlineServices& services, std::string settingsFile, Hooks hooks);

    static bool Handles(long command);
    // Whether the command's service is here: the help pages installed, the online service offered
    // with its address set. The messaging client and the CRM bridge never start on this platform.
    bool IsAvailable(long command) const;
    // Carries the command out; false when it did nothing.
    bool Run(long command) const;
    // At each build of the utilities menu: the library learns the address of each service it
    // offers and, when it offers one, the program's version.
    void TellOnlineServices() const;
    // The help start page, empty when the help pages are not installed.
    std::string HelpPage() const;

private:
    std::string Setting(const char* section, const char* key) const;

    OnlineServices& services_;
    std::string settingsFile_;
    Hooks hooks_;
};
