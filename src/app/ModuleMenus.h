#pragma once
#include "MenuDescription.h"

#include <vector>

// The module menus of the menu bar as data, in bar order: tables 20100, master data 20200,
// accounting 20700, withholding 20710, fixed assets 20870, warehouse 20300, documents 20400 (with
// Intrastat 21119), production 20800, archives 20850 and commercial actions 20851; then the
// electronic-invoice menu 20871 and the utilities menu 20500.
const std::vector<MenuDescription>& ModuleMenus();
// Their texts as written, for the check that every one reads.
std::vector<const char*> ModuleMenuTexts();
