#pragma once

// The company switches and parameters the data-warehouse exports read. Company opening fills them
// from the configuration table of the company; until then they hold the values below.
struct DataWarehouseSettings {
    static constexpr int CostLevels = 6;
    static constexpr int CustomerLevels = 4;

    // Accounting export.
    bool costCentres = false;          // 10029: cost-centre accounting
    bool expenseItems = false;         // 10030: expense items
    bool costClassesByAccount = false; // 10073: cost classes linked to the sub-account
    bool realTime = true;              // 10283: write the tables at once (else mark for the refresh)
    bool upperCaseNames = false;       // 10301: column names in capitals, spaces as underscores
    bool commonDataInCompany = false;  // option 15000: the common tables live in the company database
    int costClassificationCount = 0;   // NDATA of row 10850
    char costClassificationNames[CostLevels][21] = {}; // text of rows 10851 to 10856
    char documentFolder[256] = "";     // DATA of row 90010: the folder of the extension files

    // Sales export.
    bool warehouses = false;           // 10001: warehouses table
    bool warehouseGroups = false;      // 10000: warehouse groups
    bool goodsGroups = false;          // 10005
    bool goodsFamilies = false;        // 10006
    bool goodsSubfamilies = false;     // 10007
    bool agents = false;               // 10022: agents' commissions
    bool areaManagers = false;         // 10023: area managers' commissions
    bool brands = false;               // 10028: brands
    int customerClassificationCount = 0; // NDATA of row 11000
    char customerClassificationNames[CustomerLevels][21] = {}; // text of rows 11001 to 11004
};

extern DataWarehouseSettings DwSettings;
