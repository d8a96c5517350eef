#include "TableParameters.h"

bool InclusiveCalendarDays = false;
int CurrencyAmountDecimals = 2;
int AmountDecimals = 0;
bool CommissionMaturation = false;
bool CostCentreSection = false;
bool OrdinaryDepreciationOnly = false;
