#pragma once

class CompanyParameters;

// Hands the options of the company being opened to the settings that the stock records and the
// stock prints read: the posting of movements, the running totals and the stock-status prints.
class WarehouseSettingsLoader {
public:
    static void Load(const CompanyParameters& parameters);

private:
    static void LoadPosting(const CompanyParameters& parameters);
    static void LoadStockStatus(const CompanyParameters& parameters);
};
