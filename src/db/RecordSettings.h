#pragma once

class QVDbase;

// Program-wide settings that the record classes read. The application sets them when a company is
// opened (from its options and parameters); until then they hold the defaults below.

// The common connection (tables shared by all companies), opened by the application; null until
// then, when the record classes look those tables up on their own connection.
extern QVDbase* CommonConnection;
// Unique indexes of the data model are created as UNIQUE (option 10150 'S'); those of the code
// tables that follow their own switch (option 10000) under UniqueCodeIndexes.
extern bool UniqueIndexes;
extern bool UniqueCodeIndexes;
// The logged-in user's code (slot 0 of the per-user settings file), written in the audit columns.
extern char CurrentUserCode[9];
// The list prints also fill the graphical-report dataset of the record object.
extern bool GraphicalReports;
// Prints show euro amounts (option 50000 'S').
extern bool EuroPrint;
// In dual currency a registration whose totals differ in the second currency gets a rounding row
// (company parameter 50001 'S').
extern bool RoundingRowsPosted;
// The journal selections may keep only the causals marked for the journal (application option).
extern bool JournalCausalsOption;
// The opened company keeps its accounts in euro.
extern bool EuroCompany;
// Decimals of euro amounts (2 until set) and of national-currency amounts.
extern int EuroDecimals;
extern int NationalDecimals;
// Warehouse locations and lots are managed.
extern bool LocationsManaged;
extern bool LotsManaged;
// Stock is kept per warehouse.
extern bool MultiWarehouse;
// Articles use the 120-character description and two additional description lines.
extern bool ExtendedDescriptions;
// The setting handed by the article class to its location-table object.
extern int LocationTableOption;
// The customer and supplier search list shows four lines a row: name, both address lines and
// postcode, province and town (option 10072 'S').
extern bool FourLinePartnerSearch;
