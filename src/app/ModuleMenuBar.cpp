#include "ModuleMenuBar.h"

#include "ModuleMenus.h"

#include "kit/CMenuBar.h"

void ModuleMenuBar::Add(CMenuBar& bar, const MenuFacts& facts, const MenuBuilder::Available& available) {
    MenuBuilder builder(facts, available);
    long before = bar.FindMenu(YearMenu) != nullptr ? YearMenu : HelpMenu;
    for (const MenuDescription& description : ModuleMenus()) bar.InsertBefore(before, builder.Build(description));
}

void ModuleMenuBar::Remove(CMenuBar& bar) {
    for (const MenuDescription& description : ModuleMenus()) bar.Remove(description.Tag());
}
