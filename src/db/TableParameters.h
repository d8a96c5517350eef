#pragma once

// Company switches and parameters that the code-table classes read. The application sets them when
// a company is opened (from its configuration rows); until then they hold the defaults below.

// Instalments counted in calendar days include the day they are counted from (switch 10251).
extern bool InclusiveCalendarDays;
// Decimals of instalment amounts when the caller gives none: of amounts in a foreign currency
// (parameter 10602) and of amounts in the company's currency (parameter 10607).
extern int CurrencyAmountDecimals;
extern int AmountDecimals;
// Agents' commissions mature with the collection of the items (switch 10187).
extern bool CommissionMaturation;
// The fixed-asset posting-account list shows the cost-centre section (switch 10029) and only the
// ordinary depreciation (switch 10148).
extern bool CostCentreSection;
extern bool OrdinaryDepreciationOnly;
