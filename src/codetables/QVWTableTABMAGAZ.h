#pragma once
#include "CodeTableWindow.h"

#include <memory>
#include <string>

class QVButton;
class QVButtonMappaGeo;
class QVCheckBox;
class QVObjANALOTTIMOVLOTTITMPCALOT;
class QVObjMOVIMAGTABMAGAZ;
class QVObjTABMAGAZ;
class QVObjTABUBICA;
class QVTextField;

// The warehouses (table TABMAGAZ). The address block (with the address link and, under right 266,
// the map button), the grouping and the planning flag are there when the launcher's three flags
// are on; the locations box with the default location on a second page under option 10008, the
// lots box under option 10085. The coordinates come from the messaging client's services "GEO"
// and "MAP" under option 10222. A warehouse named by a warehouse causal or used by stock movements
// is not deleted, and the plug-in may veto a deletion; its reorder rows go with it.
class QVWTableTABMAGAZ : public CodeTableWindow {
public:
    static constexpr int GroupingId = 2;
    static constexpr int LocationId = 10;
    static constexpr int LocationsBoxId = 15002;
    static constexpr int LotsBoxId = 15003;

    QVWTableTABMAGAZ(bool addresses, bool groupings, bool planning);
    ~QVWTableTABMAGAZ() override;

    void DoCommand(int id, long argument) override;

    // 0 when the warehouse may be deleted, 1 named by a warehouse causal, 2 used by stock movements
    // (a count that fails counts as a use).
    int FindReference(const std::string& code);

    QVObjTABMAGAZ* Warehouse() const;
    QVTextField* AddressField() const { return address_; }
    QVTextField* PostcodeField() const { return postcode_; }
    QVTextField* TownField() const { return town_; }
    QVTextField* ProvinceField() const { return province_; }
    QVTextField* GroupingField() const { return grouping_; }
    QVTextField* GroupingDescription() const { return groupingDescription_; }
    QVCheckBox* FiscalBox() const { return fiscal_; }
    QVCheckBox* PlanningBox() const { return planning_; }
    QVCheckBox* LocationsBox() const { return locationsBox_; }
    QVCheckBox* LotsBox() const { return lotsBox_; }
    QVTextField* LocationField() const { return location_; }
    QVTextField* LocationDescription() const { return locationDescription_; }
    QVButton* LinkButton() const { return link_; }
    QVButtonMappaGeo* MapButton() const { return map_; }
    const std::string& Latitude() const { return latitude_; }
    const std::string& Longitude() const { return longitude_; }

protected:
    void AddOwnControls() override;
    void ShowOwnFields() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;
    bool DeleteOwnRows() override;
    bool CanDelete(const std::string& code) override;

private:
    void AddAddressBlock();
    void AddGroupingBlock();
    void AddLocationPage();
    void CodeCheck(long argument);
    bool GroupingCheck();
    bool LocationCheck();
    void RefuseLocation(int first, int second, int third);
    void LocationsSwitched();
    void LotsSwitched();
    void EnableLocation(bool on, const char* text);
    bool FindCoordinates(const char* service);
    void ShowIndicator();
    void Map();
    void AddressLink();
    bool OpenLink(const std::string& link);

    bool addresses_;
    bool groupings_;
    bool planningOption_;
    bool locationsOption_;
    bool lotsOption_;
    bool webServices_;

    std::unique_ptr<QVObjTABUBICA> locations_;
    std::unique_ptr<QVObjMOVIMAGTABMAGAZ> locatedMovements_;
    std::unique_ptr<QVObjANALOTTIMOVLOTTITMPCALOT> lotMovements_;

    QVTextField* address_ = nullptr;
    QVTextField* postcode_ = nullptr;
    QVTextField* town_ = nullptr;
    QVTextField* province_ = nullptr;
    QVTextField* grouping_ = nullptr;
    QVTextField* groupingDescription_ = nullptr;
    QVCheckBox* fiscal_ = nullptr;
    QVCheckBox* planning_ = nullptr;
    QVCheckBox* locationsBox_ = nullptr;
    QVCheckBox* lotsBox_ = nullptr;
    QVTextField* location_ = nullptr;
    QVTextField* locationDescription_ = nullptr;
    QVButton* link_ = nullptr;
    QVButtonMappaGeo* map_ = nullptr;
    std::string latitude_;
    std::string longitude_;
};
