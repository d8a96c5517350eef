#include "ModuleMenuBar.h"

#include "ModuleMenus.h"

#include "kit/CMenuBar.h"

namespace {

// The utilities menu stands after the financial-year menu, before the customisation and user menus.
long UtilitiesPlace(const CMenuBar& bar) {
    bool afterYears = false;
    for (const CSubmenu& menu : bar.Menus()) {
        if (afterYears && menu.Tag() != ModuleMenuBar::UtilitiesMenu) return menu.Tag();
        afterYears = afterYears || menu.Tag() == ModuleMenuBar::YearMenu;
    }
    return ModuleMenuBar::HelpMenu;
}

}  // namespace

void ModuleMenuBar::Add(CMenuBar& bar, const MenuFacts& facts, const MenuBuilder::Available& available) {
    MenuBuilder builder(facts, available);
    long before = bar.FindMenu(YearMenu) != nullptr ? YearMenu : HelpMenu;
    for (const MenuDescription& description : ModuleMenus()) {
        CSubmenu menu = builder.Build(description);
        if (description.Tag() == UtilitiesMenu) {
            bar.InsertBefore(UtilitiesPlace(bar), menu);
        } else if (description.Tag() == InvoiceMenu) {
            if (menu.Items().empty()) continue;
            menu.Head().Enable(facts.Switch("Zub"));
            bar.InsertBefore(before, menu);
        } else {
            bar.InsertBefore(before, menu);
        }
    }
    // The received-invoice protocols wait for a module release that offers them.
    if (facts.ZubVersion() >= 10100) bar.Enable(5357, true);
}

void ModuleMenuBar::Remove(CMenuBar& bar) {
    for (const MenuDescription& description : ModuleMenus()) bar.Remove(description.Tag());
}
