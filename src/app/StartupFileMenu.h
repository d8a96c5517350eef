#pragma once

class CMenuBar;

// The file menu's entries that start-up adds before "Esci": the user preferences and, with the
// navigator panel in use, its menu view, followed by a separator. Their windows come with the
// programs that open them: until then the entries stand greyed.
class StartupFileMenu {
public:
    static constexpr long UserPreferences = 5135;
    static constexpr long NavigatorMenu = 1100;

    static void AddPreferences(CMenuBar& bar, bool navigator);
};
