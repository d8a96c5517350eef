#include "StockStatusSettings.h"

bool SizeQuantitiesWithDecimals = false;
bool GoodsGroupsInUse = false;
