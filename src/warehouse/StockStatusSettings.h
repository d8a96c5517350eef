#pragma once

// Company switches read by the stock-status record and its prints; the application sets them when
// a company is opened (until then they hold the defaults below).

// Quantities by size carry decimals (otherwise they are whole pieces).
extern bool SizeQuantitiesWithDecimals;
// Articles are grouped by goods group: the stock prints add the group to their spreadsheet rows.
extern bool GoodsGroupsInUse;
