#pragma once

// Company parameters that the record classes read, beside RecordSettings. The application sets
// them when a company is opened; until then they hold the defaults below.

// The company keeps two currencies (national and euro columns of amounts and prices).
extern bool DualCurrencyMode;
// The financial year in use is kept in euro (meaningful in the dual-currency mode).
extern bool EuroYear;
// Open items left with a residual of a few hundredths are settled by balancing rows.
extern bool OpenItemOffset;
