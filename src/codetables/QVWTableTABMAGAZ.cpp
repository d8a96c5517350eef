#include "QVWTableTABMAGAZ.h"

#include "CoordinatesEditing.h"
#include "EscapedLinkValue.h"

#include "appstate/ApplicationState.h"
#include "articles/QVObjANALOTTIMOVLOTTITMPCALOT.h"
#include "articles/QVObjMOVIMAGTABMAGAZ.h"
#include "coretables/QVObjSCMINMAG.h"
#include "db/MessageCatalogue.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "framework/CallServizio.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonC20102.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "framework/ShellServices.h"
#include "platform/PrintfFormat.h"
#include "shell/QVButtonMappaGeo.h"
#include "tables/QVObjRAGGRMAG.h"
#include "warehouse/QVObjCount.h"
#include "warehouse/QVObjTABMAGAZ.h"
#include "warehouse/QVObjTABUBICA.h"

#include <cstdio>

namespace {

constexpr int SaveHook = 71;
constexpr int DeleteVeto = 201;
constexpr int LocationsOption = 10008;
constexpr int LotsOption = 10085;
constexpr int CoordinatesOption = 10222;
constexpr int WebServicesRight = 266;
constexpr int MapLinkMessage = 41801;
constexpr int AddressLinkMessage = 41802;
constexpr int CoordinatesQuestion = 49779;
constexpr int CausalUse[3] = {10364, 10365, 10366};
constexpr int MovementUse[3] = {10367, 10368, 10369};
constexpr size_t MaxLink = 511;

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool CompanyFlag(int option) { return ApplicationState::Current().CompanyOptions().Flag(option); }

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d = CodeTableDeclaration::ArticleTablesFrame();
    d.codeColumn = "CODMAGAZ";
    d.descriptionColumn = "DESCRMAGAZ";
    d.titleMessage = 10350;
    d.tabMessage = 10351;
    d.newSuffixMessage = 10362;
    d.blankCodeMessage = 10363;
    d.window = {0, 1, 79, 24};
    d.codeLabel = {3, 2};
    d.codeField = {16, 2};
    d.codeLookup = {20, 2, 21, 3};
    d.descriptionLabel = {3, 4};
    d.descriptionField = {16, 4};
    d.descriptionLookup = {57, 4, 58, 5};
    d.statusBox = {51, 16, 69, 17};
    d.buttonRow = 19;
    d.userLayout = "TABMAG";
    d.userFieldTable = 1;
    d.hookCode = SaveHook;
    d.deleteOfferedBefore = true;
    return d;
}

}  // namespace

QVWTableTABMAGAZ::QVWTableTABMAGAZ(bool addresses, bool groupings, bool planning)
    : CodeTableWindow(WindowDeclaration(),
                      new QVObjTABMAGAZ(ApplicationState::Current().CompanyConnection(), addresses, groupings)),
      addresses_(addresses), groupings_(groupings), planningOption_(planning) {
    ApplicationState& state = ApplicationState::Current();
    locationsOption_ = CompanyFlag(LocationsOption);
    lotsOption_ = CompanyFlag(LotsOption);
    webServices_ = state.HasRight(WebServicesRight);
    locations_ = std::make_unique<QVObjTABUBICA>(state.CompanyConnection(), true, false);
    locatedMovements_ = std::make_unique<QVObjMOVIMAGTABMAGAZ>(state.CompanyConnection(), 0);
    lotMovements_ = std::make_unique<QVObjANALOTTIMOVLOTTITMPCALOT>(state.CompanyConnection(), 3);
    Construct();
}

QVWTableTABMAGAZ::~QVWTableTABMAGAZ() = default;

QVObjTABMAGAZ* QVWTableTABMAGAZ::Warehouse() const { return static_cast<QVObjTABMAGAZ*>(Record()); }

// ---------------------------------------------------------------- layout

void QVWTableTABMAGAZ::AddOwnControls() {
    if (addresses_) AddAddressBlock();
    if (groupings_) AddGroupingBlock();
    if (planningOption_) {
        planning_ = AddCheck({2, 14, 22, 15}, Text(10370), 1);
        Bind(FieldBinding::Check(planning_, "PIANIF_SN"));
    }
    Place(new QVGroupFrame(this, QVCharRect(50, 14, 71, 18)));
    AddLabel({50, 13}, 10358);
    fiscal_ = AddCheck({51, 15, 69, 16}, Text(10359), 1);
    Bind(FieldBinding::Check(fiscal_, "GF_MAGAZ"));
    if (locationsOption_) locationsBox_ = AddCheck({2, 16, 20, 17}, Text(10371), 1, LocationsBoxId);
    if (lotsOption_) lotsBox_ = AddCheck({24, 16, 32, 17}, Text(10383), 1, LotsBoxId);
    if (locationsOption_) AddLocationPage();
}

void QVWTableTABMAGAZ::AddAddressBlock() {
    Place(new QVGroupFrame(this, QVCharRect(2, 6, 72, 11)));
    AddLabel({3, 7}, 10352);
    address_ = AddField({14, 7}, 40, std::string(40, 'X'));
    AddLabel({3, 9}, 10354);
    town_ = AddField({14, 9}, 25, std::string(25, 'X'));
    AddLabel({41, 9}, 10355);
    province_ = AddField({48, 9}, 2, "!!");
    AddLabel({55, 9}, 10353);
    postcode_ = AddField({59, 9}, 5, "99999");
    Bind(FieldBinding::Text(address_, "INDIRMAGAZ"));
    Bind(FieldBinding::Text(postcode_, "CAPMAGAZ"));
    Bind(FieldBinding::Text(town_, "LOCALMAGAZ"));
    Bind(FieldBinding::Text(province_, "PROVIMAGAZ"));
    link_ = new QVButtonC20102(this, QVCharRect(66, 8.6f, 68.6f, 10));
    Place(link_);
    if (!webServices_) link_->Disable();
    if (webServices_) {
        // The map button stays visible on every page, like the standard buttons.
        map_ = new QVButtonMappaGeo(this, QVCharRect(58.5f, 6.5f, 68.5f, 8.5f));
        map_->SetIndicator(0);
    }
}

void QVWTableTABMAGAZ::AddGroupingBlock() {
    QVObjTABMAGAZ* warehouse = Warehouse();
    AddLabel({3, 12}, 10356);
    grouping_ = AddField({16, 12}, 3, "XXX", GroupingId);
    grouping_->SetHelpText(Text(10357));
    grouping_->SetSearchObject(warehouse->Groupings());
    Place(new QVLookupButton(this, QVCharRect(20, 12, 21, 13), grouping_, grouping_, 1, 0));
    groupingDescription_ = AddField({24, 12}, 40, std::string(40, 'X'));
    groupingDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(65, 12, 66, 13), grouping_, groupingDescription_, 0, 1));
    Bind(FieldBinding::Text(grouping_, "CODRAGGRMA"));
}

void QVWTableTABMAGAZ::AddLocationPage() {
    AddTab(Text(10372));
    AddLabel({1, 3}, 10373, 1);
    location_ = AddField({13, 3}, 10, "XXXXXXXXXX", LocationId, 1);
    location_->SetSearchObject(locations_.get());
    location_->SetHelpText(Text(10385));
    Place(new QVLookupButton(this, QVCharRect(24, 3, 25, 4), location_, location_, 0, 0), 1);
    locationDescription_ = AddField({29, 3}, 40, std::string(40, 'X'), 0, 1);
    locationDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(70, 3, 71, 4), location_, locationDescription_, 0, 1), 1);
}

// ---------------------------------------------------------------- form states

void QVWTableTABMAGAZ::ResetOwnFields() {
    if (groupingDescription_ != nullptr) groupingDescription_->SetText(Warehouse()->GroupingDescription);
    if (locationsBox_ != nullptr) {
        // A new warehouse is proposed as managed by locations.
        locationsBox_->SetValue(1);
        EnableLocation(true, "");
    }
    if (lotsBox_ != nullptr) lotsBox_->SetValue(0);
    latitude_.clear();
    longitude_.clear();
    if (map_ != nullptr) map_->SetIndicator(0);
}

void QVWTableTABMAGAZ::EnableLocation(bool on, const char* text) {
    for (QVTextField* field : {location_, locationDescription_}) {
        field->SetText(text);
        if (on)
            field->Enable();
        else
            field->Disable();
    }
}

void QVWTableTABMAGAZ::ShowOwnFields() {
    QVObjTABMAGAZ* w = Warehouse();
    // The values of the row are taken before the checks below look other rows up.
    const std::string code = w->CODMAGAZ;
    const std::string located = w->UBICAZ_SN;
    const std::string defaultLocation = w->CODUBICA;
    const std::string lots = w->LOTTI_SN;
    const std::string groupingCode = w->CODRAGGRMA;
    latitude_ = w->LATITUDINE;
    longitude_ = w->LONGITUDIN;
    if (locationsBox_ != nullptr) {
        locations_->SetWarehouseFilter(code.c_str());
        const bool on = located == "S";
        locationsBox_->SetValue(on ? 1 : 0);
        if (on) {
            location_->Enable();
            locationDescription_->Enable();
        } else {
            EnableLocation(false, " ");
        }
        location_->SetText(defaultLocation);
        if (!IsBlank(defaultLocation.c_str())) LocationCheck();
    }
    if (lotsBox_ != nullptr) lotsBox_->SetValue(lots == "S" ? 1 : 0);
    if (grouping_ != nullptr) {
        groupingDescription_->SetText("");
        if (!IsBlank(groupingCode.c_str())) GroupingCheck();
    }
    ShowIndicator();
}

void QVWTableTABMAGAZ::ShowIndicator() {
    if (map_ == nullptr) return;
    const bool known = CompanyFlag(CoordinatesOption) && !IsBlank(latitude_.c_str()) && !IsBlank(longitude_.c_str());
    map_->SetIndicator(known ? 1 : 0);
}

// ---------------------------------------------------------------- events

void QVWTableTABMAGAZ::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        CodeCheck(argument);
        return;
    case GroupingId:
        GroupingCheck();
        return;
    case LocationId:
        LocationCheck();
        return;
    case LocationsBoxId:
        if (locationsBox_ != nullptr) LocationsSwitched();
        return;
    case LotsBoxId:
        if (lotsBox_ != nullptr) LotsSwitched();
        return;
    case QVButtonMappaGeo::Command:
        if (map_ != nullptr) Map();
        return;
    case QVButtonC20102::Command:
        if (link_ != nullptr) AddressLink();
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableTABMAGAZ::CodeCheck(long argument) {
    const std::string code = CodeField()->GetText();
    const bool changed = argument != -1 && code != LastCode();
    CodeTableWindow::DoCommand(CodeFieldId, argument);
    if (!changed || IsModifyMode()) return;
    // A new warehouse: its locations are those typed under its code, its coordinates still unknown.
    if (locationsBox_ != nullptr) locations_->SetWarehouseFilter(code.c_str());
    latitude_.clear();
    longitude_.clear();
    if (map_ != nullptr) map_->SetIndicator(0);
}

bool QVWTableTABMAGAZ::GroupingCheck() {
    if (grouping_ == nullptr) return true;
    const std::string code = grouping_->GetText();
    if (IsBlank(code.c_str())) return true;
    SetWindowCursor(this, 4);
    QVObjTABMAGAZ* w = Warehouse();
    std::snprintf(w->CODRAGGRMA, sizeof w->CODRAGGRMA, "%s", code.c_str());
    const bool found = w->LookupGrouping();
    SetWindowCursor(this, 0);
    if (found && w->GroupingState[0] == 'S') {
        groupingDescription_->SetText(w->GroupingDescription);
        return true;
    }
    if (!found) groupingDescription_->SetText("");
    ShowMessage(this, "", Text(found ? 10360 : 10361).c_str(), "");
    SetCurrentField(grouping_);
    return false;
}

void QVWTableTABMAGAZ::RefuseLocation(int first, int second, int third) {
    ShowMessage(this, Text(first).c_str(), Text(second).c_str(), third != 0 ? Text(third).c_str() : " ");
    SetCurrentField(location_);
    FocusCurrentField();
}

bool QVWTableTABMAGAZ::LocationCheck() {
    if (location_ == nullptr) return true;
    const std::string code = location_->GetText();
    if (IsBlank(code.c_str())) {
        locationDescription_->SetText(" ");
        return true;
    }
    // The location right-aligned in its ten characters, however the field pads what it shows.
    char key[32];
    std::snprintf(key, sizeof key, "%-3.3s%10.10s", CodeField()->GetText().c_str(), TrimmedRight(code).c_str());
    if (!locations_->FindByCode(key)) {
        locationDescription_->SetText(" ");
        return true;
    }
    const QVObjTABUBICA& l = *locations_;
    if (!IsBlank(l.ARTINI) || !IsBlank(l.ARTFIN)) {
        RefuseLocation(10374, 10375, 0);
        return false;
    }
    if (!IsBlank(l.GRUPPINI) || !IsBlank(l.GRUPPFIN)) {
        RefuseLocation(10376, 10377, 10378);
        return false;
    }
    if (l.BLOCCOSCAR[0] == 'S') {
        RefuseLocation(10379, 10380, 0);
        return false;
    }
    if (l.BLOCCOCARI[0] == 'S') {
        RefuseLocation(10381, 10382, 0);
        return false;
    }
    locationDescription_->SetText(l.DESCRIZION);
    return true;
}

void QVWTableTABMAGAZ::LocationsSwitched() {
    if (locationsBox_->GetValue()) {
        EnableLocation(true, " ");
        return;
    }
    const std::string code = CodeField()->GetText();
    if (IsBlank(code.c_str())) {
        EnableLocation(false, "");
        return;
    }
    SetWindowCursor(this, 4);
    if (!locatedMovements_->SelectLocationMovements(code.c_str())) {
        EnableLocation(false, " ");
    } else if (AskConfirmation(this, Text(10393).c_str(), Text(10394).c_str(), Text(10395).c_str())) {
        EnableLocation(false, "");
    } else {
        locationsBox_->SetValue(1);
    }
    SetWindowCursor(this, 0);
}

void QVWTableTABMAGAZ::LotsSwitched() {
    if (lotsBox_->GetValue()) return;
    const std::string code = CodeField()->GetText();
    if (IsBlank(code.c_str())) return;
    SetWindowCursor(this, 4);
    if (lotMovements_->SelectWarehouseLotMovements(code.c_str()) &&
        !AskConfirmation(this, Text(10393).c_str(), Text(10396).c_str(), Text(10395).c_str()))
        lotsBox_->SetValue(1);
    SetWindowCursor(this, 0);
}

// ---------------------------------------------------------------- coordinates and links

// Asks a geographic service for the warehouse's coordinates: true, with them kept, only when it
// answered with both (an answer without them, or too long for the columns, is no place found).
bool QVWTableTABMAGAZ::FindCoordinates(const char* service) {
    const std::string place = TrimmedRight(town_->GetText()) + ";" + province_->GetText();
    return FindPlaceCoordinates(service, DescriptionField()->GetText().c_str(), place.c_str(), address_->GetText().c_str(),
                                "ITALIA;ITA", latitude_, longitude_);
}

bool QVWTableTABMAGAZ::OpenLink(const std::string& link) {
    if (link.size() > MaxLink) return false;
    return OpenLinkWithKey(link.c_str()) > 32;
}

void QVWTableTABMAGAZ::Map() {
    if (IsBlank(address_->GetText().c_str()) || IsBlank(town_->GetText().c_str())) {
        ShowMessage(this, Text(10390).c_str(), Text(10391).c_str(), Text(10392).c_str());
        return;
    }
    SetWindowCursor(this, 4);
    const std::string place = TrimmedRight(address_->GetText()) + ";" + TrimmedRight(town_->GetText()) + ";ITALIA";
    const std::string link = PrintfFormat::Format(Text(MapLinkMessage).c_str(), EscapedLinkValue(place).c_str());
    if (!CompanyFlag(CoordinatesOption)) {
        OpenLink(link);
        SetWindowCursor(this, 0);
        return;
    }
    if (map_->PressedWithOtherButton()) {
        EditCoordinates(this, latitude_, longitude_);
        ShowIndicator();
        SetWindowCursor(this, 0);
        return;
    }
    if (FindCoordinates("GEO")) {
        map_->SetIndicator(1);
        OpenLink(link);
        SetWindowCursor(this, 0);
        return;
    }
    SetWindowCursor(this, 0);
    const bool point = AskConfirmation(this, Text(10387).c_str(), Text(10388).c_str(), Text(10389).c_str()) != 0;
    if (point && FindCoordinates("MAP")) {
        QVObjTABMAGAZ* w = Warehouse();
        std::snprintf(w->LATITUDINE, sizeof w->LATITUDINE, "%s", latitude_.c_str());
        std::snprintf(w->LONGITUDIN, sizeof w->LONGITUDIN, "%s", longitude_.c_str());
        map_->SetIndicator(1);
    } else {
        map_->SetIndicator(0);
    }
}

void QVWTableTABMAGAZ::AddressLink() {
    // Pages count from 1: the link belongs to the first.
    if (GetCurrentPage() != 1) return;
    const std::string town = TrimmedRight(town_->GetText());
    const std::string province = TrimmedRight(province_->GetText());
    const std::string street = TrimmedRight(address_->GetText());
    const std::string postcode = TrimmedRight(postcode_->GetText());
    if (IsBlank(town.c_str()) && IsBlank(province.c_str()) && IsBlank(street.c_str()) && IsBlank(postcode.c_str()))
        return;
    OpenLink(PrintfFormat::Format(Text(AddressLinkMessage).c_str(), EscapedLinkValue(town).c_str(),
                                  EscapedLinkValue(province).c_str(), EscapedLinkValue(street).c_str(),
                                  EscapedLinkValue(postcode).c_str()));
}

// ---------------------------------------------------------------- save and deletion

bool QVWTableTABMAGAZ::StoreOwnFields() {
    QVObjTABMAGAZ* w = Warehouse();
    const bool located = locationsBox_ != nullptr && locationsBox_->GetValue();
    std::snprintf(w->UBICAZ_SN, sizeof w->UBICAZ_SN, "%s", located ? "S" : "N");
    if (location_ != nullptr) std::snprintf(w->CODUBICA, sizeof w->CODUBICA, "%s", location_->GetText().c_str());
    const bool lots = lotsBox_ != nullptr && lotsBox_->GetValue();
    std::snprintf(w->LOTTI_SN, sizeof w->LOTTI_SN, "%s", lots ? "S" : "N");
    std::snprintf(w->LONGITUDIN, sizeof w->LONGITUDIN, "%s", longitude_.c_str());
    std::snprintf(w->LATITUDINE, sizeof w->LATITUDINE, "%s", latitude_.c_str());
    if (map_ == nullptr || !CompanyFlag(CoordinatesOption) || !IsBlank(w->LATITUDINE) || !IsBlank(w->LONGITUDIN))
        return true;
    SetWindowCursor(this, 0);
    if (!AskConfirmation(this, "", Text(CoordinatesQuestion).c_str(), "")) return true;
    SetWindowCursor(this, 4);
    if (FindCoordinates("GEO")) {
        std::snprintf(w->LATITUDINE, sizeof w->LATITUDINE, "%s", latitude_.c_str());
        std::snprintf(w->LONGITUDIN, sizeof w->LONGITUDIN, "%s", longitude_.c_str());
    }
    return true;
}

int QVWTableTABMAGAZ::FindReference(const std::string& code) {
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    const SqlCondition causals("CODZODARE='%s'", code.c_str());
    if (causals.Overflowed() || QVObjCount(company, "CAUSMAGA", "*", false).GetCount(causals.Text()) != 0) return 1;
    const SqlCondition movements("VAVEVOZED='%s'", code.c_str());
    if (movements.Overflowed() || QVObjCount(company, "MOVIMAG", "*", false).GetCount(movements.Text()) != 0) return 2;
    return 0;
}

bool QVWTableTABMAGAZ::CanDelete(const std::string& code) {
    const int reference = FindReference(code);
    if (reference != 0) {
        const int* lines = reference == 1 ? CausalUse : MovementUse;
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(lines[0]).c_str(), Text(lines[1]).c_str(), Text(lines[2]).c_str());
        return false;
    }
    HookDeleteObject(Record(), SaveHook);
    return HookDeleteObject(Record(), DeleteVeto);
}

// The warehouse's reorder rows, in the deletion's transaction.
bool QVWTableTABMAGAZ::DeleteOwnRows() {
    QVObjSCMINMAG reorder(ApplicationState::Current().CompanyConnection(), false, 30, false, 0);
    return reorder.DeleteWarehouse(Warehouse()->CODMAGAZ);
}
