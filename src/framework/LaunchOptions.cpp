#include "LaunchOptions.h"

short FontSizeSetting = 10;
short WindowParentOption = 0;
short AllCapitalsInput = 0;
char Today[9] = "";
short LotusSuiteSwitch = 0;
short StarSuiteSwitch = 0;
short OpenOfficeSuiteSwitch = 0;
short LookupModeDefault = 0;
bool MySqlCompanyDatabase = false;
short SkypeSwitch = 0;
bool DisplayOptionC = false;
bool RecordProtectionSwitch = false;
short CurrencyDecimalsSwitch = 0;
int PriceDecimals = 2;

void SetOfficeSuiteLetter(char letter) {
    LotusSuiteSwitch = letter == 'S';
    StarSuiteSwitch = letter == 'O';
    OpenOfficeSuiteSwitch = letter == 'F';
}
