#pragma once
#include "MenuBuilder.h"

class CMenuBar;

// The module menus of an opened company in the menu bar: built from their descriptions for the
// signed-in user and the company's options, and put in bar order before the financial-year menu,
// the utilities menu after it (so the bar reads file, the module menus, years, utilities,
// customisation, user menus, help). The electronic-invoice menu stands only when it holds an entry,
// disabled while the report link's module has not started. A command
// whose window cannot be built here is greyed in its place.
class ModuleMenuBar {
public:
    static constexpr long YearMenu = 20000;
    static constexpr long HelpMenu = 10001;
    static constexpr long UtilitiesMenu = 20500;
    static constexpr long InvoiceMenu = 20871;

    static void Add(CMenuBar& bar, const MenuFacts& facts, const MenuBuilder::Available& available);
    // Takes every module menu away again.
    static void Remove(CMenuBar& bar);
};
