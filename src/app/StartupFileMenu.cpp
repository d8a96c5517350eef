#include "StartupFileMenu.h"

#include "MainMenuBar.h"

#include "db/MessageCatalogue.h"
#include "kit/CMenuBar.h"

#include <string>

namespace {

constexpr int PreferencesTitle = 1274;
constexpr int NavigatorMenuTitle = 1682;

CMenuItem Greyed(int message, long command, int key) {
    const char* text = GetMessageText(static_cast<unsigned short>(message));
    return CMenuItem(text ? text : "", command, key, 0);
}

}  // namespace

void StartupFileMenu::AddPreferences(CMenuBar& bar, bool navigator) {
    CSubmenu* file = bar.FindMenu(MainMenuBar::FileMenu);
    if (file == nullptr) return;
    file->InsertBefore(MainMenuBar::Exit, Greyed(PreferencesTitle, UserPreferences, 'O'));
    if (navigator) file->InsertBefore(MainMenuBar::Exit, Greyed(NavigatorMenuTitle, NavigatorMenu, 'z'));
    file->InsertBefore(MainMenuBar::Exit, CMenuItem::MakeSeparator());
}
