#include "CompanyModeSettings.h"

bool DualCurrencyMode = false;
bool EuroYear = false;
bool OpenItemOffset = false;
