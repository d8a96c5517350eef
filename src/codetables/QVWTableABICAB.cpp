#include "QVWTableABICAB.h"

#include "MunicipalityLookup.h"

#include "RecordColumns.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVCharRect.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjABICAB.h"
#include "tables/QVObjCOMUNI.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ResetSuffixMessage = 2225;

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 2200;
    d.tabMessage = 2201;
    d.newSuffixMessage = 2221;
    d.blankCodeMessage = 2224;
    d.window = {0, 1, 79, 25};
    d.codeLabelMessage = 2202;
    d.codeLabel = {1, 2};
    d.codeField = {9, 2};
    d.codeWidth = 11;
    d.codeMask = "99999.99999";
    d.codeHelpMessage = 2203;
    d.codeLookup = {21, 2, 22, 3};
    d.descriptionLabelMessage = 0;
    d.descriptionField = {25, 2};
    d.descriptionWidth = 50;
    d.descriptionHelpMessage = 2204;
    d.descriptionLookup = {0, 0, 0, 0};
    d.statusBox = {66, 17, 74, 18};
    d.buttonRow = 20;
    d.hookCode = 25;
    return d;
}

// The number of five characters of a code part; 0 for anything that is no number of five digits.
long CodePart(const std::string& text, size_t from) {
    std::string part = text.size() > from ? text.substr(from, 5) : std::string();
    double value = std::strtod(part.c_str(), nullptr);
    if (!std::isfinite(value) || value < 0 || value > 99999) return 0;
    return static_cast<long>(value);
}

std::string First24(const std::string& text) {
    char cut[32];
    std::snprintf(cut, sizeof cut, "%24.24s", text.c_str());
    return cut;
}

}  // namespace

QVWTableABICAB::QVWTableABICAB()
    : CodeTableWindow(WindowDeclaration(), new QVObjABICAB(ApplicationState::Current().CommonConnection())),
      municipalities_(std::make_unique<QVObjCOMUNI>(ApplicationState::Current().CommonConnection())) {
    Construct();
}

QVWTableABICAB::~QVWTableABICAB() = default;

std::string QVWTableABICAB::NormalisedCode(const std::string& text) {
    char code[32];
    std::snprintf(code, sizeof code, "%.5ld.%.5ld", CodePart(text, 0), CodePart(text, 6));
    return code;
}

QVTextField* QVWTableABICAB::DataField(CellPoint at, float width, const std::string& mask, int helpMessage,
                                       const char* column) {
    QVTextField* field = AddField(at, width, mask);
    if (helpMessage) field->SetHelpText(GetMessageText(static_cast<unsigned short>(helpMessage)));
    if (column) Bind(FieldBinding::Text(field, column));
    dataFields_.push_back(field);
    return field;
}

void QVWTableABICAB::AddOwnControls() {
    DescriptionField()->SetId(DescriptionFieldId);
    dataFields_.push_back(DescriptionField());
    AddLabel({1, 4}, 2205);
    bankName_ = DataField({25, 4}, 24, std::string(24, 'X'), 2206, nullptr);
    AddLabel({1, 6}, 2207);
    DataField({25, 6}, 24, std::string(24, 'X'), 2208, "DESCRSPORT");
    AddLabel({2, 8}, 2209);
    Place(new QVGroupFrame(this, QVCharRect(1, 9, 78, 16)));
    AddLabel({2, 10}, 2210);
    DataField({14, 10}, 35, std::string(35, 'X'), 2211, "INDIRIZZO");
    AddLabel({59, 10}, 2212);
    DataField({63, 10}, 10, std::string(10, 'X'), 2213, "NUMEROCIV");
    AddLabel({2, 12}, 2214);
    municipality_ = DataField({14, 12}, 4, "XXXX", 2215, "COMUNE");
    municipality_->SetId(MunicipalityFieldId);
    municipality_->SetSearchObject(municipalities_.get());
    Place(new QVLookupButton(this, QVCharRect(20, 12, 21, 13), municipality_, municipality_, 1, 0));
    municipalityName_ = DataField({24, 12}, 50, std::string(49, 'X'), 0, "DESCOMUNE");
    Place(new QVLookupButton(this, QVCharRect(75, 12, 76, 13), municipality_, municipalityName_, 0, 0));
    AddLabel({2, 14}, 2216);
    province_ = DataField({14, 14}, 2, "XX", 2217, "PROVINCIA");
    AddLabel({24, 14}, 2218);
    DataField({34, 14}, 20, std::string(49, 'X'), 0, "LOCALITA");
    AddLabel({63, 14}, 2219);
    postcode_ = DataField({68, 14}, 5, "XXXXX", 2220, "CAP");
}

void QVWTableABICAB::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        BranchCodeExit(argument);
        return;
    case MunicipalityFieldId:
        MunicipalityExit(argument);
        return;
    case DescriptionFieldId:
        DescriptionExit();
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

bool QVWTableABICAB::IsBlankCode(const std::string& code) const {
    return CodeTableWindow::IsBlankCode(code) || code == QVObjABICAB::EmptyCode;
}

std::string QVWTableABICAB::RecordKey(const std::string& code) const {
    std::string shown = NormalisedCode(code);
    return shown.substr(0, 5) + shown.substr(6, 5);
}

void QVWTableABICAB::BranchCodeExit(long argument) {
    if (argument == -1) return;
    std::string text = CodeText();
    if (IsBlankCode(text)) {
        ResetForm();
        return;
    }
    if (text == LastCode()) return;
    SetLastCode(text);
    SetWindowCursor(this, 4);
    std::string shown = NormalisedCode(text);
    CodeField()->SetText(shown);
    if (Record()->FindByCode(RecordKey(shown).c_str())) {
        ShowFoundRow();
    } else {
        ShowNotFound();
    }
    EnableDataFields(true);
    SaveButton()->Enable();
    SetLastCode(shown);
    SetWindowCursor(this, 0);
    SetCurrentField(DescriptionField());
    FocusCurrentField();
}

void QVWTableABICAB::ShowOwnFields() {
    std::string bank = RecordColumns::Get(Record(), "DESCRBANCA");
    if (IsBlank(bank.c_str())) bank = First24(RecordColumns::Get(Record(), "DESCRIZION"));
    bankName_->SetText(bank);
    std::string code = RecordColumns::Get(Record(), "COMUNE");
    if (!IsBlank(code.c_str()) && IsBlank(RecordColumns::Get(Record(), "DESCOMUNE").c_str())) {
        municipality_->SetText(code);
        DoCommand(MunicipalityFieldId, SaveLookUp);
    }
}

void QVWTableABICAB::MunicipalityExit(long argument) {
    if (argument == -1) return;
    SetWindowCursor(this, 4);
    MunicipalityLookup::Result result = MunicipalityLookup::Find(*municipalities_, municipality_->GetText());
    SetWindowCursor(this, 0);
    switch (result) {
    case MunicipalityLookup::Result::Blank:
        return;
    case MunicipalityLookup::Result::NotFound:
        ShowMessage(this, "", GetMessageText(2222), "");
        SetCurrentField(municipality_);
        return;
    case MunicipalityLookup::Result::Inactive:
        ShowMessage(this, "", GetMessageText(2223), "");
        SetCurrentField(municipality_);
        FocusCurrentField();
        return;
    case MunicipalityLookup::Result::Found:
        MunicipalityLookup::Show(*municipalities_, municipalityName_, province_, postcode_);
        return;
    }
}

void QVWTableABICAB::DescriptionExit() {
    std::string description = DescriptionField()->GetText();
    if (!IsBlank(description.c_str()) && IsBlank(bankName_->GetText().c_str())) bankName_->SetText(First24(description));
}

bool QVWTableABICAB::StoreOwnFields() {
    std::string text = CodeText();
    char abi[8];
    char cab[8];
    std::snprintf(abi, sizeof abi, "%5.5s", text.c_str());
    std::snprintf(cab, sizeof cab, "%5.5s", text.size() > 6 ? text.c_str() + 6 : "");
    RecordColumns::Put(Record(), "ABI", abi);
    RecordColumns::Put(Record(), "CAB", cab);
    RecordColumns::Put(Record(), "DESCRBANCA", bankName_->GetText());
    return true;
}

void QVWTableABICAB::ResetOwnFields() {
    SetTitleSuffix(GetMessageText(ResetSuffixMessage));
    municipalities_->ClearRecord();
    CodeField()->SetText(QVObjABICAB::EmptyCode);
    bankName_->SetText("");
    EnableDataFields(false);
}

void QVWTableABICAB::EnableDataFields(bool on) {
    for (QVTextField* field : dataFields_) {
        if (on)
            field->Enable();
        else
            field->Disable();
    }
}
