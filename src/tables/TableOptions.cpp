#include "TableOptions.h"

bool ZeroReverseChargeRates = false;
bool CarrierSearchByName = false;
bool DocumentFolders = false;
char DocumentFolderCode[11] = "";
