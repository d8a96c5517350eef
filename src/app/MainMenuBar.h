#pragma once
#include "CompanyOpening.h"

class CMenuBar;

// The task window's menu bar: the file and help menus it starts with, and the menus that a company
// opening adds (financial years, user menus) and its closing takes away again. Titles come from the
// message catalogue. Commands whose programs are not built yet keep their place, greyed.
class MainMenuBar {
public:
    static constexpr long FileMenu = 10000;
    static constexpr long HelpMenu = 10001;
    static constexpr long YearMenu = CompanyOpening::YearMenu;
    static constexpr long FirstUserMenu = CompanyOpening::FirstUserMenu;

    enum Command : long {
        OpenCompany = 1001,
        CloseCompany = 1002,
        About = 1003,
        HelpContents = 1501,
        HelpKeys = 1503,
        HelpModules = 1504,
        HelpVersion = 1505,
        PrinterSetup = 2001,
        PrintMode = 2002,
        HeldPrints = 2003,
        Exit = 9999,
        ArrangeIcons = 11000
    };

    // The bar before any company is open: "Apri Ditta" enabled, "Chiudi Ditta" greyed. User
    // setting 7 beginning with '1' greys "Disponi Icone".
    static CMenuBar Initial(bool arrangeIconsOff);
    // Adds the opened company's year menu and user menus before the help menu and swaps the open
    // and close entries.
    static void AddCompany(CMenuBar& bar, const CompanyOpening& opening);
    // Takes the company's menus away (userMenuCount groups from 20610 on) and swaps the entries back.
    static void RemoveCompany(CMenuBar& bar, int userMenuCount);
    // Checks the year entry of the tag, and only it.
    static void CheckYear(CMenuBar& bar, long tag);
};
