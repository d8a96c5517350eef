#include "QVWMunicipalities.h"

#include "RecordColumns.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjUFFCONC.h"
#include "tables/QVObjUFFCSERV.h"
#include "tables/QVObjUFFIMDIR.h"
#include "tables/QVObjUFFIVA.h"
#include "tables/QVObjUFFREG.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int HomeCountryName = 5563;
constexpr int StateMissing = 5564;
constexpr int StateInactive = 5565;
constexpr int BlankCodeMessage = 5566;
constexpr int ResetSuffix = 5578;
constexpr int AggregatedMissing = 5568;
constexpr int AggregatedInactive = 5569;
constexpr int AggregatedItself[2] = {5570, 5571};

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeColumn = "COM";
    d.descriptionColumn = "DENCOM";
    d.statusColumn = "ATTIVO";
    d.resetKeepsStatus = true;
    d.codeFieldId = QVWMunicipalities::MunicipalityFieldId;
    d.titleMessage = 5530;
    d.tabMessage = 5531;
    d.newSuffixMessage = 5567;
    // The key look-up of Salva shows the blank-code message itself.
    d.blankCodeMessage = 0;
    d.window = {0, 1, 79, 24};
    d.frame = {1, 3, 78, 12};
    d.codeLabel = {2, 6};
    d.codeField = {16, 6};
    d.codeWidth = 4;
    d.codeMask = "XXXX";
    d.codeHelpMessage = 5536;
    d.codeLookup = {21, 6, 22, 7};
    d.descriptionLabel = {2, 8};
    d.descriptionField = {16, 8};
    d.descriptionWidth = 50;
    d.descriptionHelpMessage = 5537;
    d.descriptionLookup = {67, 8, 68, 9};
    d.statusBox = {66, 16, 74, 18};
    d.buttonRow = 19;
    d.hookCode = 34;
    d.lastCodeStopsLookUp = false;
    d.saveOrder = CodeTableDeclaration::SaveOrder::BlankChecks;
    return d;
}

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

std::string Number3(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%3.0f", number);
    return text;
}

}  // namespace

// One office of the municipality: its field and description, the record it is checked in, its
// column, and its messages.
struct QVWMunicipalities::Office {
    QVObject* record;
    const char* column;
    const char* nameColumn;
    int missing[2];
    int inactive;
    QVTextField* code = nullptr;
    QVNumberField* number = nullptr;  // null: a text code (the registry office)
    QVTextField* name = nullptr;

    std::string Code() const { return number ? Number3(number->GetNumber()) : code->GetText(); }
    bool Empty() const { return number ? number->GetNumber() == 0 : IsBlank(code->GetText().c_str()); }
};

QVWMunicipalities::QVWMunicipalities()
    : CodeTableWindow(WindowDeclaration(), new QVObjCOMUNI(ApplicationState::Current().CommonConnection())) {
    QVDbase* common = ApplicationState::Current().CommonConnection();
    aggregatedRecord_ = std::make_unique<QVObjCOMUNI>(common);
    states_ = std::make_unique<QVObjSTATIEST>(common);
    directTaxOffices_ = std::make_unique<QVObjUFFIMDIR>(common);
    vatOffices_ = std::make_unique<QVObjUFFIVA>(common);
    registryOffices_ = std::make_unique<QVObjUFFREG>(common);
    collectionOffices_ = std::make_unique<QVObjUFFCONC>(common);
    serviceCentres_ = std::make_unique<QVObjUFFCSERV>(common);
    for (int i = 0; i < 3; ++i) offices_.push_back({directTaxOffices_.get(), nullptr, "DESCRIZION", {5579, 5580}, 5581});
    for (int i = 0; i < 3; ++i) offices_.push_back({vatOffices_.get(), nullptr, "DIZIONE", {5582, 0}, 5583});
    offices_.push_back({registryOffices_.get(), "UFFREG", "UFFICIO", {5572, 0}, 5573});
    offices_.push_back({collectionOffices_.get(), "UFFCONC", "DESCRIZION", {5574, 0}, 5575});
    offices_.push_back({serviceCentres_.get(), "UFFCSERV", "DESCRIZION", {5576, 0}, 5577});
    static const char* const numbered[6] = {"UFFIIDD1", "UFFIIDD2", "UFFIIDD3", "UFFIVA1", "UFFIVA2", "UFFIVA3"};
    for (int i = 0; i < 6; ++i) offices_[i].column = numbered[i];
    Construct();
    AttachPagePanel(0, state_);
    AttachPagePanel(1, offices_[0].code);
    AttachPagePanel(2, offices_[6].code);
    SetCurrentField(state_);
}

QVWMunicipalities::~QVWMunicipalities() = default;

QVTextField* QVWMunicipalities::OfficeField(int office) const { return offices_.at(office).code; }
QVTextField* QVWMunicipalities::OfficeName(int office) const { return offices_.at(office).name; }

std::string QVWMunicipalities::Key(double state, const std::string& code) {
    char key[32];
    std::snprintf(key, sizeof key, "%3.0f%-4.4s", state, code.c_str());
    return key;
}

std::string QVWMunicipalities::RecordKey(const std::string& code) const { return Key(keyState_, code); }

std::string QVWMunicipalities::StateCode() const { return Number3(state_->GetNumber()); }

void QVWMunicipalities::AddLeadingControls() {
    AddLabel({2, 4}, 5534);
    state_ = new QVNumberField(this, QVCharPoint(16, 4), 3, 3, 0);
    state_->SetId(StateFieldId);
    state_->SetSearchObject(states_.get());
    state_->SetHelpText(Text(5535));
    Place(state_);
    Place(new QVLookupButton(this, QVCharRect(20, 4, 21, 5), state_, state_, 1, 0));
    stateName_ = AddField({24, 4}, 50, std::string(50, 'X'));
    stateName_->Disable();
    Place(new QVLookupButton(this, QVCharRect(75, 4, 76, 5), state_, stateName_, 0, 0));
}

void QVWMunicipalities::AddOfficeRow(int office, float row, int page, float nameWidth, float nameLookup) {
    Office& o = offices_[office];
    const float column = page == 1 ? 7 : 21;
    const float nameColumn = page == 1 ? 15 : 29;
    if (o.column == std::string("UFFREG")) {
        o.code = AddField({column, row}, 3, "XXX", FirstOfficeId + office, page);
    } else {
        o.number = new QVNumberField(this, QVCharPoint(column, row), 3, 3, 0);
        o.number->SetId(FirstOfficeId + office);
        Place(o.number, page);
        o.code = o.number;
    }
    o.code->SetSearchObject(o.record);
    Place(new QVLookupButton(this, QVCharRect(column + 4, row, column + 5, row + 1), o.code, o.code, 1, 0), page);
    o.name = AddField({nameColumn, row}, nameWidth, std::string(static_cast<size_t>(nameWidth), 'X'), 0, page);
    o.name->Disable();
    Place(new QVLookupButton(this, QVCharRect(nameLookup, row, nameLookup + 1, row + 1), o.code, o.name, 0, 0), page);
}

void QVWMunicipalities::AddOwnControls() {
    static const int codeHelp[OfficeCount] = {5549, 5550, 5550, 5552, 5552, 5552, 5555, 5557, 5559};
    AddTab(Text(5532));
    AddTab(Text(5533));
    CodeField()->SetSearchObject(Record());
    AddLabel({2, 10}, 5538);
    QVTextField* province = AddField({16, 10}, 5, "XXXXX");
    province->SetHelpText(Text(5539));
    Bind(FieldBinding::Text(province, "PROVCOM"));
    AddLabel({32, 10}, 5540);
    QVTextField* postcode = AddField({37, 10}, 5, "XXXXX");
    postcode->SetHelpText(Text(5541));
    Bind(FieldBinding::Text(postcode, "CAPCOM"));
    AddLabel({47, 10}, 5542);
    auto* istat = new QVNumberField(this, QVCharPoint(61, 10), 6, 6, 0);
    istat->SetHelpText(Text(5543));
    Place(istat);
    Bind(FieldBinding::Number(istat, "CODISTAT"));
    AddLabel({2, 14}, 5544);
    aggregated_ = AddField({16, 14}, 4, "XXXX", AggregatedFieldId);
    aggregated_->SetSearchObject(Record());
    aggregated_->SetHelpText(Text(5545));
    Place(new QVLookupButton(this, QVCharRect(21, 14, 22, 15), aggregated_, aggregated_, 1, 0));
    aggregatedName_ = AddField({25, 14}, 49, std::string(49, 'X'));
    aggregatedName_->Disable();
    Place(new QVLookupButton(this, QVCharRect(75, 14, 76, 15), aggregated_, aggregatedName_, 0, 0));
    AddLabel({2, 16}, 5546);
    auto* ici = new QVNumberField(this, QVCharPoint(16, 16), 6, 6, 3);
    Place(ici);
    Bind(FieldBinding::Number(ici, "ALIQICI"));
    AddLabel({30, 16}, 5547);
    mountain_ = AddList({50, 16, 57, 21}, {"   ", "   1", "   2"});
    Bind(FieldBinding::List(
        mountain_, "TERRMON",
        [](const std::string& stored) {
            const int item = static_cast<int>(std::strtod(stored.c_str(), nullptr));
            return item >= 0 && item <= 2 ? item : -1;
        },
        [](int item) { return std::to_string(item); }));
    // Page 2: the direct-tax and the VAT offices.
    AddLabel({6, 1}, 5548, 1);
    Place(new QVGroupFrame(this, QVCharRect(5, 2, 70, 9)), 1);
    const float rows[6] = {3, 5, 7, 12, 14, 16};
    for (int i = 0; i < 6; ++i) {
        if (i == 3) {
            AddLabel({6, 10}, 5551, 1);
            Place(new QVGroupFrame(this, QVCharRect(5, 11, 70, 17.5f)), 1);
        }
        AddOfficeRow(i, rows[i], 1, 50, 66);
    }
    // Page 3: registry, tax collection, service centre and the two further offices.
    AddLabel({5, 2}, 5553, 2);
    Place(new QVGroupFrame(this, QVCharRect(4, 3, 73, 9.5f)), 2);
    AddLabel({5, 4}, 5554, 2);
    AddOfficeRow(6, 4, 2, 40, 70);
    AddLabel({5, 6}, 5556, 2);
    AddOfficeRow(7, 6, 2, 30, 60);
    AddLabel({5, 8}, 5558, 2);
    AddOfficeRow(8, 8, 2, 40, 70);
    for (int i = 0; i < OfficeCount; ++i) offices_[i].code->SetHelpText(Text(codeHelp[i]));
    AddLabel({5, 10}, 5560, 2);
    Place(new QVGroupFrame(this, QVCharRect(4, 11, 26, 16)), 2);
    for (int i = 0; i < 2; ++i) {
        AddLabel({5, 12.0f + 2 * i}, 5561 + i, 2);
        furtherOffices_[i] = new QVNumberField(this, QVCharPoint(21, 12.0f + 2 * i), 3, 3, 0);
        Place(furtherOffices_[i], 2);
    }
}

void QVWMunicipalities::DoCommand(int id, long argument) {
    if (id == StateFieldId) {
        CheckState();
        return;
    }
    if (id == MunicipalityFieldId) {
        KeyLookUp(argument);
        return;
    }
    if (id == AggregatedFieldId) {
        CheckAggregated();
        return;
    }
    if (id >= FirstOfficeId && id < FirstOfficeId + OfficeCount) {
        CheckOffice(id - FirstOfficeId);
        return;
    }
    if (id == QVButtonSalva::Command) {
        SaveMunicipality();
        return;
    }
    CodeTableWindow::DoCommand(id, argument);
    if (id == 20007 && !IsModified()) SetCurrentField(state_);
}

void QVWMunicipalities::Refuse(QVTextField* field, QVTextField* name, int message, int third) {
    name->SetText("");
    SetWindowCursor(this, 0);
    if (third != 0)
        ShowMessage(this, "", Text(message).c_str(), Text(third).c_str());
    else
        ShowMessage(this, "", Text(message).c_str(), "");
    SetCurrentField(field);
}

bool QVWMunicipalities::CheckState() {
    if (state_->GetNumber() == 0) {
        stateName_->SetText(Text(HomeCountryName));
        return true;
    }
    SetWindowCursor(this, 4);
    const std::string code = StateCode();
    if (!states_->FindByCode(code.c_str()) || states_->IsEOF()) {
        Refuse(state_, stateName_, StateMissing);
        return false;
    }
    if (states_->STATO[0] != 'S') {
        Refuse(state_, stateName_, StateInactive);
        return false;
    }
    stateName_->SetText(states_->DENOMINAZI);
    std::snprintf(static_cast<QVObjCOMUNI*>(Record())->StateFilter, 4, "%s", code.c_str());
    SetWindowCursor(this, 0);
    return true;
}

bool QVWMunicipalities::CheckAggregated() {
    const std::string code = aggregated_->GetText();
    if (IsBlank(code.c_str())) {
        aggregatedName_->SetText("");
        return true;
    }
    SetWindowCursor(this, 4);
    QVObjCOMUNI& other = *aggregatedRecord_;
    if (!other.FindByCode(Key(state_->GetNumber(), code).c_str()) || other.IsEOF()) {
        Refuse(aggregated_, aggregatedName_, AggregatedMissing);
        return false;
    }
    if (other.ATTIVO[0] != 'S') {
        Refuse(aggregated_, aggregatedName_, AggregatedInactive);
        return false;
    }
    if (code == CodeField()->GetText()) {
        Refuse(aggregated_, aggregatedName_, AggregatedItself[0], AggregatedItself[1]);
        return false;
    }
    aggregatedName_->SetText(other.DENCOM);
    SetWindowCursor(this, 0);
    return true;
}

bool QVWMunicipalities::CheckOffice(int office) {
    Office& o = offices_[office];
    if (o.Empty()) {
        o.name->SetText("");
        return true;
    }
    SetWindowCursor(this, 4);
    const std::string code = o.Code();
    if (!o.record->FindByCode(code.c_str()) || o.record->IsEOF()) {
        Refuse(o.code, o.name, o.missing[0], o.missing[1]);
        return false;
    }
    if (RecordColumns::Get(o.record, "STATO").substr(0, 1) != "S") {
        Refuse(o.code, o.name, o.inactive);
        return false;
    }
    o.name->SetText(RecordColumns::Get(o.record, o.nameColumn));
    SetWindowCursor(this, 0);
    return true;
}

void QVWMunicipalities::KeyLookUp(long argument) {
    if (argument == -1) return;
    if (IsBlank(CodeField()->GetText().c_str())) {
        SaveButton()->Disable();
        DeleteButton()->Disable();
        ShowMessage(this, "", Text(BlankCodeMessage).c_str(), "");
        SetCurrentField(CodeField());
        return;
    }
    keyState_ = state_->GetNumber();
    // A code not found clears the record, and with it the state its searches list.
    char filter[sizeof QVObjCOMUNI::StateFilter];
    QVObjCOMUNI* row = static_cast<QVObjCOMUNI*>(Record());
    std::memcpy(filter, row->StateFilter, sizeof filter);
    CodeTableWindow::DoCommand(MunicipalityFieldId, argument);
    if (!IsModifyMode()) std::memcpy(row->StateFilter, filter, sizeof filter);
}

void QVWMunicipalities::ShowOwnFields() {
    QVObjCOMUNI* row = static_cast<QVObjCOMUNI*>(Record());
    aggregated_->SetText(row->COMAGG);
    if (IsBlank(row->COMAGG))
        aggregatedName_->SetText("");
    else
        CheckAggregated();
    for (int i = 0; i < OfficeCount; ++i) {
        Office& o = offices_[i];
        const std::string stored = RecordColumns::Get(row, o.column);
        if (IsBlank(stored.c_str())) {
            if (o.number)
                o.number->SetNumber(0);
            else
                o.code->SetText("");
            o.name->SetText("");
            continue;
        }
        if (o.number)
            o.number->SetNumber(std::strtod(stored.c_str(), nullptr));
        else
            o.code->SetText(stored);
        CheckOffice(i);
    }
    furtherOffices_[0]->SetNumber(std::strtod(row->UFFESPROV, nullptr));
    furtherOffices_[1]->SetNumber(std::strtod(row->UFFESCOM, nullptr));
}

bool QVWMunicipalities::StoreOwnFields() {
    QVObjCOMUNI* row = static_cast<QVObjCOMUNI*>(Record());
    std::snprintf(row->STATO, sizeof row->STATO, "%s", StateCode().c_str());
    for (const Office& o : offices_) RecordColumns::Put(row, o.column, o.Code());
    RecordColumns::Put(row, "UFFESPROV", Number3(furtherOffices_[0]->GetNumber()));
    RecordColumns::Put(row, "UFFESCOM", Number3(furtherOffices_[1]->GetNumber()));
    RecordColumns::Put(row, "COMAGG", aggregated_->GetText());
    return true;
}

void QVWMunicipalities::ResetOwnFields() {
    SetTitleSuffix(Text(ResetSuffix));
    for (QVObject* record : std::initializer_list<QVObject*>{aggregatedRecord_.get(), states_.get(), directTaxOffices_.get(),
                                                              vatOffices_.get(), registryOffices_.get(),
                                                              collectionOffices_.get(), serviceCentres_.get()}) {
        if (record) record->ClearRecord();
    }
    if (state_) state_->SetNumber(0);
    if (stateName_) stateName_->SetText("");
    if (aggregated_) aggregated_->SetText("");
    if (aggregatedName_) aggregatedName_->SetText("");
    for (Office& o : offices_) {
        if (o.number) o.number->SetNumber(0);
        else if (o.code) o.code->SetText("");
        if (o.name) o.name->SetText("");
    }
    for (QVNumberField* further : furtherOffices_) {
        if (further) further->SetNumber(0);
    }
}

void QVWMunicipalities::SaveMunicipality() {
    SetWindowCursor(this, 4);
    if (CodeField()->GetText() != LastCode() || state_->GetNumber() != keyState_) {
        CheckState();
        KeyLookUp(SaveLookUp);
    }
    if (IsBlank(CodeField()->GetText().c_str())) {
        SetWindowCursor(this, 0);
        return;
    }
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
    if (!IsModifyMode() && LastCode().empty()) {
        SetCurrentField(state_);
        FocusCurrentField();
    }
}
