#include "QVWTableINDSPED.h"

#include "CoordinatesEditing.h"
#include "EscapedLinkValue.h"
#include "RecordColumns.h"

#include "admin/QVObjDITTE.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/CallServizio.h"
#include "framework/MessageFunctions.h"
#include "framework/PlacePhoneCall.h"
#include "framework/QVButtonC20102.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonItinerario.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVButtonTelefona.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVSeparatorLine.h"
#include "framework/QVTextField.h"
#include "framework/ShellServices.h"
#include "kit/Bell.h"
#include "platform/Cp1252.h"
#include "platform/PrintfFormat.h"
#include "shell/QVButtonMappaGeo.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjINDSPED.h"
#include "tables/QVObjSTATIEST.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int SaveHook = 3;
constexpr int MapLinkMessage = 41801;
constexpr int PostcodeLinkMessage = 41802;
constexpr const char* IvaridCodes = "NAB";
constexpr const char* NoRecipientCode = "0000000";
constexpr size_t MaxLink = 511;

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string Number3(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%3.0f", value);
    return text;
}


bool IsRecipientFree(const std::string& code) { return IsBlank(code.c_str()) || TrimmedRight(code) == NoRecipientCode; }

CodeTableDeclaration WindowDeclaration(QVObjCLIFO& partners, int codeWidth) {
    const float w = static_cast<float>(codeWidth);
    char mask[64];
    const float n = static_cast<float>(partners.GetCodeMask(66, mask));
    CodeTableDeclaration d;
    d.codeColumn = "CODIND";
    // The owner's name is the customer's or supplier's, not a column of the addresses.
    d.descriptionColumn = "";
    d.titleMessage = 8940;
    d.tabMessage = 8941;
    d.newSuffixMessage = 8974;
    d.window = {0, 1, 80, 24};
    d.codeLabelMessage = 0;
    d.codeLabel = {13, 2};
    d.codeField = {13, 3};
    d.codeWidth = w;
    d.codeMask = partners.GetKeyMask(1);
    d.codeHelpMessage = 8944;
    d.codeLookup = {w + 14, 3, w + 15, 4};
    d.descriptionLabelMessage = 0;
    d.descriptionField = {w + 18, 3};
    d.descriptionWidth = n;
    d.descriptionHelpMessage = 8945;
    d.descriptionLookup = {w + n + 19, 3, w + n + 20, 4};
    d.statusBox = {60, 17, 71, 18};
    d.buttonRow = 19;
    d.userLayout = "INDSPED";
    d.hookCode = SaveHook;
    d.titleShowsFoundCode = false;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

}  // namespace

QVWTableINDSPED::QVWTableINDSPED(bool telephony, bool numericCodes, int codeWidth)
    : QVWTableINDSPED(new QVObjCLIFO(ApplicationState::Current().CompanyConnection(), "C", numericCodes, codeWidth, false),
                      telephony, numericCodes, codeWidth) {}

QVWTableINDSPED::QVWTableINDSPED(QVObjCLIFO* partners, bool telephony, bool numericCodes, int codeWidth)
    : CodeTableWindow(WindowDeclaration(*partners, codeWidth),
                      new QVObjINDSPED(ApplicationState::Current().CompanyConnection(),
                                       ApplicationState::Current().CommonConnection(), numericCodes, codeWidth)),
      telephony_(telephony), partners_(partners) {
    ApplicationState& state = ApplicationState::Current();
    eInvoicing_ = state.CompanyOptions().Flag(90520) && state.CompanyOptions().Flag(90530);
    coordinates_ = state.CompanyOptions().Flag(10222);
    commercial_ = std::make_unique<QVObjCFVEN>(state.CompanyConnection());
    countries_ = std::make_unique<QVObjSTATIEST>(state.CommonConnection());
    municipalities_ = std::make_unique<QVObjCOMUNI>(state.CommonConnection());
    Construct();
    AfterReset(false);
    CodeField()->SetSearchObject(partners_.get());
    if (pec_ != nullptr) AttachPagePanel(1, pec_);
}

QVWTableINDSPED::~QVWTableINDSPED() = default;

QVObjINDSPED* QVWTableINDSPED::Addresses() const { return static_cast<QVObjINDSPED*>(Record()); }

void QVWTableINDSPED::AddLeadingControls() {
    customer_ = new QVRadioButton(this, QVCharRect(1, 2, 12, 3), Text(8942), 1);
    customer_->SetId(CustomerId);
    Place(customer_);
    supplier_ = new QVRadioButton(this, QVCharRect(1, 3, 13, 4), Text(8943), 0);
    supplier_->SetId(SupplierId);
    Place(supplier_);
}

void QVWTableINDSPED::AddOwnControls() {
    AddLabel({1, 5}, 8946);
    address_ = new QVNumberField(this, QVCharPoint(13, 5), 3, 3, 0);
    address_->SetId(AddressId);
    address_->SetSearchObject(Record());
    address_->SetHelpText(Text(8947));
    Place(address_);
    Place(new QVLookupButton(this, QVCharRect(20, 5, 21, 6), address_, address_, 1, 0));
    name_ = AddField({24, 5}, 50, std::string(50, 'X'));
    name_->SetHelpText(Text(8948));
    Place(new QVLookupButton(this, QVCharRect(75, 5, 76, 6), address_, name_, 0, 0));
    AddAddressControls();
    AddPhoneControls();
    if (eInvoicing_) AddInvoicingPage();
}

void QVWTableINDSPED::AddAddressControls() {
    AddLabel({1, 7}, 8949);
    street_ = AddField({13, 7}, 35, std::string(35, 'X'));
    street_->SetHelpText(Text(8950));
    AddLabel({50, 7}, 8951);
    grouping_ = AddField({66, 7}, 1, "X");
    grouping_->SetHelpText(Text(8952));
    AddLabel({1, 9}, 8953);
    country_ = new QVNumberField(this, QVCharPoint(7, 9), 3, 3, 0);
    country_->SetId(CountryId);
    country_->SetSearchObject(countries_.get());
    country_->SetHelpText(Text(8954));
    Place(country_);
    Place(new QVLookupButton(this, QVCharRect(11, 9, 12, 10), country_, country_, 1, 0));
    countryName_ = AddField({15, 9}, 14, std::string(50, 'X'));
    countryName_->Disable();
    Place(new QVLookupButton(this, QVCharRect(30, 9, 31, 10), country_, countryName_, 0, 0));
    AddLabel({34, 9}, 8984);
    province_ = AddField({40, 9}, 2, "XX");
    province_->SetHelpText(Text(8985));
    AddLabel({44, 9}, "Com.");
    municipality_ = AddField({49, 9}, 4, "XXXX", MunicipalityId);
    municipality_->SetSearchObject(municipalities_.get());
    municipality_->SetHelpText(Text(8957));
    Place(new QVLookupButton(this, QVCharRect(54, 9, 55, 10), municipality_, municipality_, 1, 0));
    municipalityName_ = AddField({58, 9}, 16, std::string(50, 'X'));
    municipalityName_->SetHelpText(Text(8958));
    Place(new QVLookupButton(this, QVCharRect(75, 9, 76, 10), municipality_, municipalityName_, 0, 0));
    AddLabel({1, 11}, 8995);
    locality_ = AddField({8, 11}, 35, std::string(35, 'X'));
    locality_->SetHelpText(Text(8960));
    AddLabel({44, 11}, 8961);
    postcode_ = AddField({51, 11}, 5, "XXXXX");
    postcode_->SetHelpText(Text(8962));
    postcodeLink_ = new QVButtonC20102(this, QVCharRect(57, 10.6f, 59.6f, 12));
    Place(postcodeLink_);
    AddLabel({60, 11}, 8992);
    reference_ = AddField({68, 11}, 10, std::string(20, 'X'));
    reference_->SetHelpText(Text(8993));
}

void QVWTableINDSPED::AddPhoneControls() {
    AddLabel({64, 13}, eInvoicing_ ? 9623 : 8988);
    recipient_ = eInvoicing_ ? AddField({71, 13}, 7, "XXXXXX") : AddField({72, 13}, 6, "XXXXXX");
    recipient_->SetHelpText(Text(8989));
    AddLabel({1, 13}, 8994);
    phonePrefix_ = AddField({8, 13}, 10, std::string(10, 'X'));
    phonePrefix_->SetHelpText(Text(8964));
    phone_ = AddField({21, 13}, 30, std::string(30, 'X'));
    phone_->SetHelpText(Text(8965));
    AddLabel({1, 15}, 8966);
    faxPrefix_ = AddField({8, 15}, 10, std::string(10, 'X'));
    faxPrefix_->SetHelpText(Text(8967));
    fax_ = AddField({21, 15}, 30, std::string(30, 'X'));
    fax_->SetHelpText(Text(8968));
    const CellBox places[3] = {{3, 17, 18, 18}, {20, 17, 35, 18}, {37, 17, 52, 18}};
    for (int i = 0; i < 3; ++i) {
        ivarid_[i] = new QVRadioButton(this, QVCharRect(places[i].left, places[i].top, places[i].right, places[i].bottom),
                                       Text(8969 + i), i == 0 ? 1 : 0);
        ivarid_[i]->SetId(IvaridFirstId + i);
        Place(ivarid_[i]);
    }
    if (telephony_) {
        telefona_ = new QVButtonTelefona(this, QVCharRect(52.5f, 12.5f, 62.5f, 14.5f));
        telefona_->Disable();
        Place(telefona_);
    }
    map_ = new QVButtonMappaGeo(this, QVCharRect(52.5f, 14.5f, 62.5f, 16.5f));
    map_->SetIndicator(0);
    Place(map_);
    route_ = new QVButtonItinerario(this, QVCharRect(63.5f, 14.5f, 73.5f, 16.5f));
    Place(route_);
}

void QVWTableINDSPED::AddInvoicingPage() {
    AddTab(Text(9622));
    AddLabel({2, 5.5f}, Text(64201) + " " + Text(64202), 1);
    Place(new QVSeparatorLine(this, QVCharRect(2, 6.5f, 72, 6.5f), false), 1);
    pec_ = AddField({2, 7.5f}, 70, std::string(254, 'X'), PecId, 1);
    pec_->SetHelpText(Text(64203));
    pec_->Disable();
}

std::string QVWTableINDSPED::CodeText() const { return Number3(address_->GetNumber()); }

// The record finds an address within the owner the window holds.
std::string QVWTableINDSPED::RecordKey(const std::string& code) const {
    Addresses()->SetPartyType(partyType_.c_str());
    Addresses()->SetPartyCode(partyCode_.c_str());
    return code;
}

std::string QVWTableINDSPED::ShownKey() const { return CodeField()->GetText() + Number3(address_->GetNumber()); }

std::string QVWTableINDSPED::UserFieldKey() const {
    char key[32];
    std::snprintf(key, sizeof key, "%10.10s%3.3s", CodeField()->GetText().c_str(), address_->GetText().c_str());
    return key;
}

void QVWTableINDSPED::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId: OwnerExit(argument); return;
    case AddressId: AddressExit(argument); return;
    case CountryId: CountryExit(argument); return;
    case MunicipalityId: MunicipalityExit(); return;
    case CustomerId:
    case SupplierId: OwnerKind(id, argument); return;
    case IvaridFirstId:
    case IvaridFirstId + 1:
    case IvaridFirstId + 2: ChooseIvarid(id - IvaridFirstId); return;
    case QVButtonNuovo::Command: NewAddress(); return;
    case QVButtonCancella::Command: DeleteAddress(); return;
    case QVButtonSalva::Command: SaveAddress(); return;
    case TelefonaId: Telefona(); return;
    case MapId: Map(); return;
    case RouteId: Route(); return;
    case PostcodeLinkId: PostcodeLink(); return;
    default: CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableINDSPED::OwnerKind(int id, long argument) {
    if (argument == -1) return;
    const bool customers = id == CustomerId;
    QVRadioButton* self = customers ? customer_ : supplier_;
    QVRadioButton* other = customers ? supplier_ : customer_;
    partyType_ = customers ? "C" : "F";
    partners_->SetType(partyType_.c_str());
    Addresses()->SetPartyType(partyType_.c_str());
    if (other->GetValue() && !partners_->IsCodeEmpty(CodeField()->GetText().c_str())) {
        char empty[2] = "";
        CodeField()->SetText(partners_->FormatCode(empty));
        DescriptionField()->SetText("");
    }
    other->SetValue(0);
    self->SetValue(1);
    SaveButton()->Disable();
}

void QVWTableINDSPED::OwnerExit(long argument) {
    if (argument == -1) return;
    std::string code = CodeField()->GetText();
    if (code == lastOwner_) return;
    SetWindowCursor(this, 4);
    if (partners_->IsCodeEmpty(code.c_str())) {
        SaveButton()->Disable();
        SetWindowCursor(this, 0);
        return;
    }
    std::vector<char> text(code.begin(), code.end());
    text.push_back('\0');
    code = partners_->FormatCode(text.data());
    CodeField()->SetText(code);
    if (!partners_->FindByCode(partners_->FormatCodeKey(code.c_str()))) {
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(customer_->GetValue() ? 8972 : 8973).c_str());
        DescriptionField()->SetText("");
        FocusCode();
        return;
    }
    if (!IsBlank(code.c_str())) lastOwner_ = code;
    if (partners_->TIPO[0] == 'P') {
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(8986).c_str(), Text(8990).c_str(), Text(8991).c_str());
        SetCurrentField(CodeField());
        lastOwner_.clear();
        CodeField()->SetText(" ");
        return;
    }
    const bool customer = partners_->TIPO[0] == 'C';
    QVRadioButton* radio = customer ? customer_ : supplier_;
    if (!radio->GetValue()) {
        DoCommand(customer ? CustomerId : SupplierId, SaveLookUp);
        partners_->SetType(customer ? "C" : "F");
    }
    DescriptionField()->SetText(TrimmedRight(partners_->RAGIONESOC));
    if (argument != SaveLookUp) {
        address_->SetNumber(0);
        name_->SetText("");
    }
    SaveButton()->Disable();
    partyCode_ = partners_->CODICE;
    Addresses()->SetPartyCode(partyCode_.c_str());
    address_->Enable();
    name_->Enable();
    SetCurrentField(address_);
    SetWindowCursor(this, 0);
}

void QVWTableINDSPED::ShowCommercialData() {
    commercial_->SetType(customer_->GetValue() ? "C" : "F");
    commercialFound_ = commercial_->FindByCode(CodeField()->GetText().c_str());
    if (!commercialFound_) commercial_->ClearRecord();
    if (!eInvoicing_) return;
    const bool b2b = commercial_->B2B_SDI_SN[0] == 'S';
    recipient_->SetMask(b2b ? "XXXXXXX" : "XXXXXX");
    if (b2b)
        pec_->Enable();
    else
        pec_->Disable();
    recipient_->SetText(" ");
}

void QVWTableINDSPED::AddressExit(long argument) {
    if (argument == -1) return;
    SetWindowCursor(this, 4);
    ShowCommercialData();
    const double number = address_->GetNumber();
    const std::string key = RecordKey(Number3(number));
    if (number != 0 && Addresses()->FindByCode(key.c_str())) {
        SetLastCode(key);
        ShowFoundRow();
        SetTitleSuffix(TrimmedRight(Addresses()->CODCF));
        EnableAddressFields(true);
        SaveButton()->Enable();
        shownKey_ = ShownKey();
        SetCurrentField(name_);
        FocusCurrentField();
    } else if (number != 0) {
        SetLastCode(key);
        ShowNotFound();
        // The owner's filters went with the cleared record.
        RecordKey(key);
        if (commercialFound_ && commercial_->IVARIDO_SN[0] != '\0') ShowIvarid(commercial_->IVARIDO_SN[0]);
        latitude_.clear();
        longitude_.clear();
        map_->SetIndicator(0);
        EnableAddressFields(true);
        SaveButton()->Enable();
        shownKey_ = ShownKey();
        SetCurrentField(name_);
        FocusCurrentField();
    } else {
        name_->SetText("");
        EnableAddressFields(false);
        SaveButton()->Disable();
    }
    if (QVWindow::HasUserFields()) ShowUserFieldValues(UserFieldKey());
    SetWindowCursor(this, 0);
}

void QVWTableINDSPED::ShowOwnFields() {
    QVObjINDSPED* a = Addresses();
    // The description of the base is the owner's name: it stays.
    DescriptionField()->SetText(TrimmedRight(partners_->RAGIONESOC));
    name_->SetText(TrimmedRight(a->RAGSOC));
    street_->SetText(TrimmedRight(a->INDIR));
    grouping_->SetText(a->RAGRECAPIT);
    country_->SetNumber(std::atof(a->STATOES));
    lastCountry_ = -1;
    CountryExit(SaveLookUp);
    lastCountry_ = country_->GetNumber();
    char province[4];
    std::snprintf(province, sizeof province, "%2.2s", a->PROVINCIA);
    province_->SetText(province);
    municipality_->SetText(TrimmedRight(a->COM));
    locality_->SetText(TrimmedRight(a->LOCALITA));
    postcode_->SetText(TrimmedRight(a->CAP));
    municipalityName_->SetText(TrimmedRight(a->DES_COM));
    lastMunicipality_.clear();
    MunicipalityExit();
    lastMunicipality_ = municipality_->GetText();
    phonePrefix_->SetText(TrimmedRight(a->PTEL));
    phone_->SetText(TrimmedRight(a->TEL));
    faxPrefix_->SetText(TrimmedRight(a->PFAX));
    fax_->SetText(TrimmedRight(a->FAX));
    ShowIvarid(a->IVARID[0]);
    reference_->SetText(TrimmedRight(a->RIF_AMM_PA));
    const bool b2b = eInvoicing_ && commercial_->B2B_SDI_SN[0] == 'S';
    recipient_->SetText(TrimmedRight(b2b ? a->COD_B2BSDI : a->CODDESTPA));
    if (eInvoicing_) pec_->SetText(IsRecipientFree(recipient_->GetText()) ? TrimmedRight(a->PEC_254) : " ");
    latitude_ = TrimmedRight(a->LATITUDINE);
    longitude_ = TrimmedRight(a->LONGITUDIN);
    ShowCoordinates();
}

void QVWTableINDSPED::ShowCoordinates() {
    map_->SetIndicator(coordinates_ && !IsBlank(latitude_.c_str()) && !IsBlank(longitude_.c_str()) ? 1 : 0);
}

void QVWTableINDSPED::EnableAddressFields(bool on) {
    if (on == addressFields_) return;
    for (CView* field : std::initializer_list<CView*>{street_, grouping_, locality_, postcode_, phonePrefix_, phone_,
                                                      faxPrefix_, fax_, country_, province_, municipality_,
                                                      municipalityName_, map_, route_, recipient_, reference_}) {
        if (on)
            field->Enable();
        else
            field->Disable();
    }
    if (telefona_ != nullptr) {
        if (on)
            telefona_->Enable();
        else
            telefona_->Disable();
    }
    if (!on) map_->SetIndicator(0);
    addressFields_ = on;
}

void QVWTableINDSPED::ShowIvarid(char code) {
    const char* at = code == 'S' ? IvaridCodes + 1 : (code != '\0' ? std::strchr(IvaridCodes, code) : nullptr);
    if (at == nullptr) return;
    ChooseIvarid(static_cast<int>(at - IvaridCodes));
}

void QVWTableINDSPED::ChooseIvarid(int item) {
    for (int i = 0; i < 3; ++i) ivarid_[i]->SetValue(i == item ? 1 : 0);
}

void QVWTableINDSPED::CountryExit(long argument) {
    if (argument == -1) return;
    const double v = country_->GetNumber();
    if (v != 0 && v != lastCountry_) {
        const bool found = countries_->FindByCode(Number3(v).c_str());
        if (found && countries_->STATO[0] == 'S') {
            countryName_->SetText(TrimmedRight(countries_->DENOMINAZI));
            std::snprintf(municipalities_->StateFilter, sizeof municipalities_->StateFilter, "%s", countries_->CODICE);
            municipality_->SetText("");
            municipalityName_->SetText("");
            postcode_->SetText("");
            lastCountry_ = v;
        } else {
            ShowMessage(this, Text(found ? 8975 : 8976).c_str());
            countryName_->SetText("");
        }
        return;
    }
    if (v == 0) {
        char home[8];
        std::snprintf(home, sizeof home, "%6.6s", Text(8977).c_str());
        countryName_->SetText(home);
        municipalities_->StateFilter[0] = '\0';
        if (lastCountry_ != 0) {
            municipality_->SetText("");
            municipalityName_->SetText("");
            postcode_->SetText("");
            lastCountry_ = 0;
        }
    }
}

void QVWTableINDSPED::MunicipalityExit() {
    const std::string code = municipality_->GetText();
    if (IsBlank(code.c_str()) || code == lastMunicipality_) return;
    char key[16];
    std::snprintf(key, sizeof key, "%3.0f%-4.4s", country_->GetNumber(), code.c_str());
    const bool found = municipalities_->FindByCode(key);
    if (found && municipalities_->ATTIVO[0] == 'S') {
        municipalityName_->SetText(TrimmedRight(municipalities_->DENCOM));
        if (IsBlank(postcode_->GetText().c_str())) postcode_->SetText(TrimmedRight(municipalities_->CAPCOM));
        if (IsBlank(locality_->GetText().c_str())) {
            char locality[40];
            std::snprintf(locality, sizeof locality, "%35.35s", municipalities_->DENCOM);
            locality_->SetText(locality);
        }
        if (IsBlank(province_->GetText().c_str())) {
            char province[4];
            std::snprintf(province, sizeof province, "%2.2s", municipalities_->PROVCOM);
            province_->SetText(province);
        }
        lastMunicipality_ = code;
        return;
    }
    ShowMessage(this, Text(found ? 8978 : 8979).c_str());
    municipalityName_->SetText("");
    if (found) postcode_->SetText("");
}

void QVWTableINDSPED::ResetOwnFields() {
    resetRan_ = true;
    QVObjINDSPED* a = Addresses();
    countries_->ClearRecord();
    municipalities_->ClearRecord();
    address_->SetNumber(0);
    for (QVTextField* field : {name_, street_, grouping_, locality_, postcode_, countryName_, province_, municipality_,
                               municipalityName_, phonePrefix_, phone_, faxPrefix_, fax_, recipient_, reference_})
        field->SetText("");
    country_->SetNumber(0);
    lastCountry_ = 0;
    lastMunicipality_ = TrimmedRight(a->COM);
    addressFields_ = true;
    EnableAddressFields(false);
    recipient_->Disable();
    reference_->Disable();
    shownKey_.clear();
    lastOwner_.clear();
    latitude_.clear();
    longitude_.clear();
    map_->SetIndicator(0);
    map_->Disable();
    route_->Disable();
    if (eInvoicing_) pec_->SetText(" ");
}

// After the base's reset: the window turns to customers; a supplier owner goes with it, a customer
// owner stays in the owner fields unless the caller empties them.
void QVWTableINDSPED::AfterReset(bool keepOwner) {
    const bool wasSupplier = supplier_->GetValue() != 0;
    const std::string owner = CodeField()->GetText();
    const std::string ownerName = DescriptionField()->GetText();
    customer_->SetValue(1);
    supplier_->SetValue(0);
    partyType_ = "C";
    partners_->SetType("C");
    RecordKey("");
    if (keepOwner && !wasSupplier) {
        CodeField()->SetText(owner);
        DescriptionField()->SetText(ownerName);
        lastOwner_ = owner;
    } else {
        char empty[2] = "";
        CodeField()->SetText(partners_->FormatCode(empty));
        DescriptionField()->SetText("");
        partners_->ClearRecord();
        partyCode_.clear();
        RecordKey("");
    }
}

void QVWTableINDSPED::NewAddress() {
    resetRan_ = false;
    CodeTableWindow::DoCommand(QVButtonNuovo::Command, 0);
    if (!resetRan_) return;
    AfterReset(false);
    FocusCode();
}

void QVWTableINDSPED::DeleteAddress() {
    const std::string owner = CodeField()->GetText();
    const std::string ownerName = DescriptionField()->GetText();
    resetRan_ = false;
    CodeTableWindow::DoCommand(QVButtonCancella::Command, 0);
    if (!resetRan_) return;
    KeepOwner(owner, ownerName);
}

// After a save or a deletion the owner stays for the next address (a supplier goes, see AfterReset).
void QVWTableINDSPED::KeepOwner(const std::string& owner, const std::string& ownerName) {
    CodeField()->SetText(owner);
    DescriptionField()->SetText(ownerName);
    AfterReset(true);
    SetCurrentField(address_);
    FocusCurrentField();
}

bool QVWTableINDSPED::SaveChecks() {
    SetWindowCursor(this, 4);
    if (IsBlank(CodeField()->GetText().c_str())) {
        SaveButton()->Disable();
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(8980).c_str(), "");
        DescriptionField()->SetText("");
        FocusCode();
        return false;
    }
    if (address_->GetNumber() == 0) {
        SaveButton()->Disable();
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(8981).c_str(), "");
        name_->SetText("");
        SetCurrentField(address_);
        FocusCurrentField();
        return false;
    }
    if (eInvoicing_ && !IsBlank(pec_->GetText().c_str()) && !IsRecipientFree(recipient_->GetText())) {
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(35339).c_str(), Text(35340).c_str());
        SetCurrentField(pec_);
        FocusCurrentField();
        return false;
    }
    if (ShownKey() != shownKey_) {
        // The owner again without clearing the address, then the address itself.
        lastOwner_.clear();
        DoCommand(CodeFieldId, SaveLookUp);
        DoCommand(AddressId, SaveLookUp);
    }
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return false;
    }
    return true;
}

void QVWTableINDSPED::SaveAddress() {
    if (!SaveChecks()) return;
    const std::string owner = CodeField()->GetText();
    const std::string ownerName = DescriptionField()->GetText();
    resetRan_ = false;
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
    // A refused write keeps the form as the user left it.
    if (resetRan_) KeepOwner(owner, ownerName);
}

bool QVWTableINDSPED::StoreOwnFields() {
    QVObjINDSPED* a = Addresses();
    auto put = [a](const char* column, const std::string& value) { RecordColumns::Put(a, column, value); };
    put("TIPO", partyType_);
    put("CODCF", partners_->FormatCodeKey(CodeField()->GetText().c_str()));
    put("RAGSOC", name_->GetText());
    put("INDIR", street_->GetText());
    put("RAGRECAPIT", grouping_->GetText());
    put("STATOES", Number3(country_->GetNumber()));
    put("COM", municipality_->GetText());
    put("DES_COM", municipalityName_->GetText());
    put("PROVINCIA", province_->GetText());
    put("LOCALITA", locality_->GetText());
    put("CAP", postcode_->GetText());
    put("PTEL", phonePrefix_->GetText());
    put("TEL", phone_->GetText());
    put("PFAX", faxPrefix_->GetText());
    put("FAX", fax_->GetText());
    int ivarid = 0;
    for (int i = 0; i < 3; ++i)
        if (ivarid_[i]->GetValue()) ivarid = i;
    put("IVARID", std::string(1, IvaridCodes[ivarid]));
    const std::string reference = reference_->GetText();
    put("RIF_AMM_PA", IsBlank(reference.c_str()) ? "" : reference);
    const std::string recipient = IsBlank(recipient_->GetText().c_str()) ? "" : recipient_->GetText();
    if (eInvoicing_) {
        // The e-invoicing columns are the window's only while it shows them.
        const bool b2b = commercial_->B2B_SDI_SN[0] == 'S';
        put("COD_B2BSDI", b2b ? recipient : "");
        put("CODDESTPA", b2b ? "" : recipient);
        put("PEC_254", IsRecipientFree(recipient_->GetText()) ? TrimmedRight(pec_->GetText()) : "");
    } else {
        put("CODDESTPA", recipient);
    }
    put("LONGITUDIN", longitude_);
    put("LATITUDINE", latitude_);
    AskForCoordinates();
    return true;
}

// ---------------------------------------------------------------- outside actions

void QVWTableINDSPED::Telefona() {
    if (IsBlank(phone_->GetText().c_str())) {
        Bell::Ring();
        return;
    }
    const std::string number = TrimmedRight(phonePrefix_->GetText()) + TrimmedRight(phone_->GetText());
    PlacePhoneCall(number.c_str(), DescriptionField()->GetText().c_str(), "");
}

std::string QVWTableINDSPED::CountryPart() {
    const double number = country_->GetNumber();
    if (number != 0 && countries_->FindByCode(Number3(number).c_str()))
        return TrimmedRight(countryName_->GetText()) + ";" + TrimmedRight(countries_->CODISO);
    return "ITALIA;ITA";
}

// Asks a geographic service for the coordinates of the address: true, with the coordinates kept,
// when it answered with both; an answer without them is a place not found.
bool QVWTableINDSPED::FindCoordinates(const char* service) {
    const std::string municipalityPart = TrimmedRight(municipalityName_->GetText()) + ";" + province_->GetText();
    return FindPlaceCoordinates(service, name_->GetText().c_str(), municipalityPart.c_str(), street_->GetText().c_str(),
                                CountryPart().c_str(), latitude_, longitude_);
}

bool QVWTableINDSPED::OpenLink(const std::string& link) {
    if (link.size() > MaxLink) return false;
    return OpenLinkWithKey(link.c_str()) > 32;
}

void QVWTableINDSPED::Map() {
    if (IsBlank(street_->GetText().c_str()) || IsBlank(municipalityName_->GetText().c_str())) {
        ShowMessage(this, Text(8999).c_str(), Text(9620).c_str(), Text(9621).c_str());
        return;
    }
    SetWindowCursor(this, 4);
    const std::string place = TrimmedRight(street_->GetText()) + ";" + TrimmedRight(municipalityName_->GetText()) + ";" +
                              TrimmedRight(countryName_->GetText());
    const std::string link = PrintfFormat::Format(Text(MapLinkMessage).c_str(), EscapedLinkValue(place).c_str());
    if (!coordinates_) {
        OpenLink(link);
        SetWindowCursor(this, 0);
        return;
    }
    if (map_->PressedWithOtherButton()) {
        EditCoordinates(this, latitude_, longitude_);
        ShowCoordinates();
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
    const bool point = AskConfirmation(this, Text(8996).c_str(), Text(8997).c_str(), Text(8998).c_str()) != 0;
    map_->SetIndicator(point && FindCoordinates("MAP") ? 1 : 0);
}

void QVWTableINDSPED::Route() {
    if (IsBlank(street_->GetText().c_str()) || IsBlank(municipalityName_->GetText().c_str())) {
        Bell::Ring();
        return;
    }
    ApplicationState& state = ApplicationState::Current();
    QVObjDITTE company(state.CommonConnection());
    if (!company.FindByCode(state.CompanyCode().c_str()) || IsBlank(company.INDIR1) || IsBlank(company.DES_COM)) {
        Bell::Ring();
        return;
    }
    const std::string route = TrimmedRight(company.INDIR1) + ";" + TrimmedRight(company.DES_COM) + ";;" +
                              TrimmedRight(street_->GetText()) + ";" + TrimmedRight(municipalityName_->GetText()) + ";" +
                              TrimmedRight(countryName_->GetText());
    OpenLink(PrintfFormat::Format(Text(MapLinkMessage).c_str(), EscapedLinkValue(route).c_str()));
}

void QVWTableINDSPED::PostcodeLink() {
    if (GetCurrentPage() != 1) return;
    const std::string locality = TrimmedRight(locality_->GetText());
    const std::string province = TrimmedRight(province_->GetText());
    const std::string street = TrimmedRight(street_->GetText());
    const std::string postcode = TrimmedRight(postcode_->GetText());
    if (IsBlank(locality.c_str()) && province.empty() && street.empty() && postcode.empty()) return;
    // A locality filled to the right keeps no leading blanks in the link.
    const size_t first = locality.find_first_not_of(' ');
    const std::string town = first == std::string::npos ? TrimmedRight(municipalityName_->GetText()) : locality.substr(first);
    OpenLink(PrintfFormat::Format(Text(PostcodeLinkMessage).c_str(), EscapedLinkValue(town).c_str(), EscapedLinkValue(province).c_str(),
                                  EscapedLinkValue(street).c_str(), EscapedLinkValue(postcode).c_str()));
}

// Before the write: an address without coordinates may get them, when the company keeps them.
void QVWTableINDSPED::AskForCoordinates() {
    QVObjINDSPED* a = Addresses();
    if (!coordinates_ || !IsBlank(a->LATITUDINE) || !IsBlank(a->LONGITUDIN)) return;
    SetWindowCursor(this, 0);
    if (!AskConfirmation(this, "", Text(49779).c_str(), "")) return;
    SetWindowCursor(this, 4);
    if (!FindCoordinates("GEO")) return;
    RecordColumns::Put(a, "LATITUDINE", latitude_);
    RecordColumns::Put(a, "LONGITUDIN", longitude_);
    map_->SetIndicator(1);
}
