#pragma once
#include "app/CompanyParameterLoader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QVDbase;
class QVObjDIRITTI;

// The opening of a company on its two connections: its parameters, the signed-in user's rights and
// what they switch off, the financial years with the one in use, and the user menus of the company.
// The result is data: the menu bar is built from it by the application object, which also shows the
// messages. The rights record lives until the next opening.
class CompanyOpening {
public:
    static constexpr long YearMenu = 20000;
    static constexpr long FirstUserMenu = 20610;
    static constexpr long CustomMenu = 20600;
    // At most so many entries are taken from the customisation plug-in.
    static constexpr int MaxCustomEntries = 200;
    static constexpr int HighestNamedRight = 563;
    static constexpr int ChangeYearRight = 181;

    enum class Outcome { Opened, Refused, NoYears };

    struct YearEntry {
        std::string title;  // the year code, with " [Euro]" or " [Lit.]" under the euro kit
        long tag = 0;       // 20001 onwards, in code order
        char key = 0;       // the fourth character of the title
        bool checked = false;
    };
    struct MenuEntry {
        long command = 0;  // the whole number of the row
        std::string title;
        char key = 0;
        bool separator = false;
    };
    struct UserMenu {
        long tag = 0;
        std::string title;
        char key = 0;
        std::vector<MenuEntry> entries;
    };

    // The customisation plug-in's menu entries, asked one by one until it answers false.
    using MenuItemSource = std::function<bool(int* id, char* text128)>;

    explicit CompanyOpening(CompanyParameterLoader::Outside outside);
    // Tests give the entries of a plug-in of their own.
    void SetMenuItemSource(MenuItemSource source) { menuItems_ = std::move(source); }
    ~CompanyOpening();

    // Opens the company of the application state on the two connections (the same one with a single
    // database). Refused: its release is not the program's; NoYears: it has no financial year. Either
    // way Messages() holds the three lines to show and the company is not open.
    Outcome Open(QVDbase& company, QVDbase& common);

    const std::vector<unsigned short>& Messages() const { return messages_; }
    // The warning of an incomplete euro changeover set-up (the opening went on).
    const std::vector<unsigned short>& Warnings() const { return warnings_; }
    const std::vector<YearEntry>& Years() const { return years_; }
    // The user menus with at least one entry, and the texts of rows with a number outside 6200-6500
    // (each shown in an error box; the entry is still made).
    const std::vector<UserMenu>& UserMenus() const { return userMenus_; }
    // The customisation menu's entries (none without a plug-in).
    const std::vector<MenuEntry>& CustomEntries() const { return customEntries_; }
    const std::vector<std::string>& UserMenuWarnings() const { return userMenuWarnings_; }
    // How many groups the user-menu rows formed (menus without entries included).
    int UserMenuCount() const { return userMenuCount_; }
    // The company is closed: its rights record goes (before its connection does) and it is no
    // longer open.
    void Close();
    // The year entry that follows a year command's tag; null for another tag.
    const YearEntry* FindYear(long tag) const;
    // Makes the year of the tag the one in use (its entry the only one checked) when the user may
    // change the year; under the euro kit its euro flag goes with it. False for another tag.
    bool ChooseYear(long tag);

private:
    void BindRights(QVDbase& company);
    void SwitchOffByRights();
    bool ReadYears(QVDbase& company);
    void ReadUserMenus(QVDbase& company);
    void ReadCustomMenu();
    void FillPrintContext(QVDbase& company, QVDbase& common) const;
    // Hands the company's options to the settings that record classes and windows read.
    void PublishCompanySettings();

    CompanyParameterLoader::Outside outside_;
    std::unique_ptr<QVObjDIRITTI> rights_;
    std::vector<unsigned short> messages_;
    std::vector<unsigned short> warnings_;
    std::vector<YearEntry> years_;
    std::vector<UserMenu> userMenus_;
    std::vector<MenuEntry> customEntries_;
    MenuItemSource menuItems_;
    std::vector<std::string> userMenuWarnings_;
    int userMenuCount_ = 0;
};
