#include "MainMenuBar.h"

#include "CompanyOpening.h"

#include "db/MessageCatalogue.h"
#include "kit/CMenuBar.h"

#include <string>

namespace {

constexpr int FileTitle = 62430;
constexpr int HelpTitle = 62431;
constexpr int YearTitle = 370;
constexpr int CustomTitle = 378;

std::string Text(int message) {
    const char* text = GetMessageText(message);
    return text ? text : "";
}

// The letter after "&" in a title, 0 without one.
int Mnemonic(const std::string& title) {
    size_t at = title.find('&');
    return at == std::string::npos || at + 1 >= title.size() ? 0 : title[at + 1];
}

CMenuItem Entry(int message, long command, bool enabled) {
    std::string title = Text(message);
    return CMenuItem(title, command, Mnemonic(title), enabled ? CMenuItem::Enabled : 0);
}

}  // namespace

CMenuBar MainMenuBar::Initial(bool arrangeIconsOff) {
    CMenuBar bar;
    std::string fileTitle = Text(FileTitle);
    CSubmenu file(fileTitle, FileMenu, Mnemonic(fileTitle));
    file.Append(Entry(379, OpenCompany, true));
    file.Append(Entry(380, CloseCompany, false));
    file.Append(CMenuItem::MakeSeparator());
    file.Append(Entry(381, PrinterSetup, true));
    file.Append(Entry(382, PrintMode, false));
    file.Append(Entry(383, HeldPrints, false));
    file.Append(CMenuItem::MakeSeparator());
    file.Append(Entry(384, ArrangeIcons, !arrangeIconsOff));
    file.Append(CMenuItem::MakeSeparator());
    file.Append(Entry(385, Exit, true));
    bar.Append(file);
    std::string helpTitle = Text(HelpTitle);
    CSubmenu help(helpTitle, HelpMenu, Mnemonic(helpTitle));
    help.Append(Entry(387, HelpContents, false));
    help.Append(Entry(1564, HelpKeys, false));
    help.Append(Entry(1588, HelpModules, false));
    help.Append(Entry(2096, HelpVersion, false));
    help.Append(Entry(388, About, false));
    bar.Append(help);
    return bar;
}

void MainMenuBar::AddCompany(CMenuBar& bar, const CompanyOpening& opening) {
    CSubmenu years(Text(YearTitle), YearMenu, 'E');
    for (const CompanyOpening::YearEntry& year : opening.Years()) {
        uint32_t flags = CMenuItem::Enabled | CMenuItem::Checkable | (year.checked ? CMenuItem::Checked : 0);
        years.Append(CMenuItem(year.title, year.tag, year.key, flags));
    }
    bar.InsertBefore(HelpMenu, years);
    if (!opening.CustomEntries().empty()) {
        CSubmenu custom(Text(CustomTitle), CompanyOpening::CustomMenu, 'P');
        for (const CompanyOpening::MenuEntry& entry : opening.CustomEntries())
            custom.Append(CMenuItem(entry.title, entry.command, entry.key));
        bar.InsertBefore(HelpMenu, custom);
    }
    for (const CompanyOpening::UserMenu& menu : opening.UserMenus()) {
        CSubmenu user(menu.title, menu.tag, menu.key);
        for (const CompanyOpening::MenuEntry& entry : menu.entries)
            user.Append(entry.separator ? CMenuItem::MakeSeparator() : CMenuItem(entry.title, entry.command, entry.key));
        bar.InsertBefore(HelpMenu, user);
    }
    bar.Enable(OpenCompany, false);
    bar.Enable(CloseCompany, true);
}

void MainMenuBar::RemoveCompany(CMenuBar& bar, int userMenuCount) {
    bar.Remove(YearMenu);
    bar.Remove(CompanyOpening::CustomMenu);
    for (int k = 0; k < userMenuCount; ++k) bar.Remove(FirstUserMenu + k);
    bar.Enable(OpenCompany, true);
    bar.Enable(CloseCompany, false);
}

void MainMenuBar::CheckYear(CMenuBar& bar, long tag) {
    CSubmenu* years = bar.FindMenu(YearMenu);
    if (years == nullptr) return;
    for (const CMenuItem& item : years->Items()) years->Find(item.Tag())->Check(item.Tag() == tag);
}
