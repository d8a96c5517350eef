#include "RecordSettings.h"

QVDbase* CommonConnection = nullptr;
bool UniqueIndexes = false;
bool UniqueCodeIndexes = false;
char CurrentUserCode[9] = "";
bool GraphicalReports = false;
bool EuroPrint = false;
bool RoundingRowsPosted = false;
bool JournalCausalsOption = false;
bool EuroCompany = false;
int EuroDecimals = 2;
int NationalDecimals = 0;
bool LocationsManaged = false;
bool LotsManaged = false;
bool MultiWarehouse = false;
bool ExtendedDescriptions = false;
int LocationTableOption = 0;
bool FourLinePartnerSearch = false;
