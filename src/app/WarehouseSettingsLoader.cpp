#include "WarehouseSettingsLoader.h"

#include "appstate/CompanyParameters.h"
#include "warehouse/QVObjMOVIMAG.h"
#include "warehouse/StockStatusSettings.h"
#include "warehouse/StockTotalRecord.h"

#include <cstdio>

void WarehouseSettingsLoader::Load(const CompanyParameters& p) {
    // Every stock-total update in a transaction of its own.
    StockTotalRecord::SelfCommit = p.OptionEx(10094);
    LoadPosting(p);
    LoadStockStatus(p);
}

void WarehouseSettingsLoader::LoadPosting(const CompanyParameters& p) {
    std::snprintf(QVObjMOVIMAG::OpeningCausal, sizeof QVObjMOVIMAG::OpeningCausal, "%.3s",
                  p.StockOpeningCausal.c_str());
    QVObjMOVIMAG::EuroAmounts = p.EuroKitActive;
    QVObjMOVIMAG::LocationsNeedQuantities = p.OptionEx(10232);
    // Locations are kept per warehouse when the company keeps its stock per warehouse.
    QVObjMOVIMAG::LocationsPerWarehouse = p.OptionEx(10001);
    QVObjMOVIMAG::StampCost = p.OptionEx(10112);
    QVObjMOVIMAG::KeepSupplierPrices = p.OptionEx(10107);
    QVObjMOVIMAG::KeepCustomerPrices = p.OptionEx(10149);
}

void WarehouseSettingsLoader::LoadStockStatus(const CompanyParameters& p) {
    SizeQuantitiesWithDecimals = p.OptionEx(10084);
    GoodsGroupsInUse = p.OptionEx(10005);
}
