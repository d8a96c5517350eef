#pragma once

class LauncherRegistry;

// The factories of the warehouse, article-aggregation and VAT-ceiling windows, under the class
// names of their launcher rows.
void RegisterStockAndVatTableWindows(LauncherRegistry& registry);
