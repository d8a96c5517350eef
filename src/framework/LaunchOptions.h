#pragma once
// GraphicalReports, EuroDecimals and NationalDecimals are read by the record classes too: they live
// with the other record settings of the database layer.
#include "db/RecordSettings.h"

// Program-wide values that the application sets when it is launched or when a company is opened,
// and that the window framework reads.

// Point size of the control font: 8, 10 or 12 (10 until set).
extern short FontSizeSetting;
// Program windows are created over the main window when on.
extern short WindowParentOption;
// Letters typed or pasted into fields become capitals when on.
extern short AllCapitalsInput;
// The day the program was started, "YYYYMMDD".
extern char Today[9];
// The office suite of the company: at most one is on (Lotus, Star, OpenOffice).
extern short LotusSuiteSwitch;
extern short StarSuiteSwitch;
extern short OpenOfficeSuiteSwitch;
// New program windows start in lookup mode (per-user setting 554 "S").
extern short LookupModeDefault;
// The company connection's database name begins with "MySQL".
extern bool MySqlCompanyDatabase;
// The company's Skype switch (the phone button offers Skype).
extern short SkypeSwitch;
// The "C" button of the display option is enabled at construction.
extern bool DisplayOptionC;
// Saving and deleting on guarded masters is locked.
extern bool RecordProtectionSwitch;
// Amounts follow the currency's decimals (company setting), and the decimals of prices (option
// 10607); those of euro amounts (10609) and of national-currency amounts (10601) are record settings.
extern short CurrencyDecimalsSwitch;
extern int PriceDecimals;
// Sets the three office suite switches from the company's letter ('S', 'O', 'F').
void SetOfficeSuiteLetter(char letter);
