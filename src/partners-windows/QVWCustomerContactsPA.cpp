#include "QVWCustomerContactsPA.h"

#include "NumberedMessage.h"
#include "StandardText.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "framework/CustomisationHooks.h"
#include "framework/MailBridge.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonInternet.h"
#include "framework/QVButtonMail.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVButtonTelefona.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "framework/RecordDocuments.h"
#include "framework/ShellServices.h"
#include "kit/Bell.h"
#include "partners/PartyAddressLookup.h"
#include "partners/QVObjTABRIAZ.h"
#include "tables/QVObjTABMANS.h"
#include "vat/QVObjCLIFO.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr long WindowAttributes = 147;
constexpr long LongFieldAttributes = 0x2088;  // the mask is longer than the field
// The object code of contacts for the customisation hooks.
constexpr int HookCode = 4;

enum Message : unsigned short {
    Title = 14400,
    CommunicationTab = 14402,
    CustomerCaption = 14403,
    SupplierCaption = 14404,
    PartyHelp = 14405,
    ContactLabel = 14406,
    ContactHelp = 14407,
    AddressLabel = 14408,
    AddressHelp = 14409,
    RoleLabel = 14410,
    RoleHelp = 14411,
    PhonePrefixLabel = 14412,
    PhoneLabel = 14413,
    FaxPrefixLabel = 14415,
    FaxLabel = 14416,
    NoParty = 14417,
    LoadedAddressInactive = 14418,
    LoadedAddressMissing = 14419,
    RoleInactive = 14420,
    RoleMissing = 14421,
    NewSuffix = 14422,
    PartyMissing1 = 14423,
    PartyMissing2 = 14424,
    AddressInactive = 14425,
    AddressMissing = 14426,
    NoContactCode = 14427,
    ProspectCaption = 14428,
    TelexLabel = 14431,
    ContactTab = 14432,
    ContactInUse = 14433,
    RowGone = 19990,
};

const char* const InvoiceContactCaption = "Contatto per fatture PA/B22B";

std::string Text(unsigned short number) { return GetMessageText(number); }

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string Number3(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%3.0f", number);
    return text;
}

template <size_t N>
void Put(char (&column)[N], const std::string& text) {
    std::snprintf(column, N, "%s", text.c_str());
}

}  // namespace

QVWCustomerContactsPA::QVWCustomerContactsPA(bool telephony, bool numericCodes, int codeLength, bool internet, bool mail)
    : QVWindow(QVCharRect(0, 1, 78, 22), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      numericCodes_(numericCodes), codeLength_(codeLength < 1 ? 1 : codeLength > 10 ? 10 : codeLength) {
    SetWindowCursor(this, 4);
    titleText_ = Text(Title);
    ApplicationState& state = ApplicationState::Current();
    record_ = std::make_unique<QVObjTABRIAZ>(state.CompanyConnection(), state.CommonConnection(), numericCodes_,
                                             codeLength_);
    AddTab(Text(ContactTab));
    AddTab(Text(CommunicationTab));
    BuildPartyPage(static_cast<float>(codeLength_));
    BuildCommunicationPage(telephony, internet, mail);
    BuildButtons();
    ResetForm();
    AttachPagePanel(0, partyCode_);
    AttachPagePanel(1, communication_[PhonePrefixField]);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWCustomerContactsPA::~QVWCustomerContactsPA() = default;

// ---------------------------------------------------------------- layout

QVTextField* QVWCustomerContactsPA::AddField(float column, float row, float width, const std::string& mask, int page,
                                             int id, long attributes) {
    auto* field = new QVTextField(this, QVCharPoint(column, row), width, mask, attributes);
    if (id != 0) field->SetId(id);
    AddToPage(page, field);
    return field;
}

void QVWCustomerContactsPA::AddLabel(float column, float row, const std::string& text, int page) {
    AddToPage(page, new QVLabel(this, QVCharPoint(column, row), text));
}

void QVWCustomerContactsPA::BuildPartyPage(float length) {
    const std::string fifty(50, 'X');
    AddToPage(0, new QVGroupFrame(this, QVCharRect(0.3f, 2, 78.7f, 6.5f)));
    customer_ = new QVRadioButton(this, QVCharRect(1, 3, 7, 4), Text(CustomerCaption), 1);
    supplier_ = new QVRadioButton(this, QVCharRect(1, 4, 7, 5), Text(SupplierCaption), 0);
    customer_->SetId(CustomerId);
    supplier_->SetId(SupplierId);
    AddToPage(0, customer_);
    AddToPage(0, supplier_);
    prospect_ = new QVRadioButton(this, QVCharRect(1, 5, 7, 6), Text(ProspectCaption), 0);
    prospect_->SetId(ProspectId);
    AddToPage(0, prospect_);

    QVObjCLIFO& parties = record_->Parties();
    partyCode_ = AddField(9, 4, length, parties.GetKeyMask(1), 0, PartyCodeId);
    partyCode_->SetSearchObject(&parties);
    partyCode_->SetHelpText(Text(PartyHelp));
    AddToPage(0, new QVLookupButton(this, QVCharRect(length + 10, 4, length + 11, 5), partyCode_, partyCode_, 1, 0));
    partyName_ = AddField(23.5f, 4, 50, fifty, 0);
    partyName_->Disable();
    AddToPage(0, new QVLookupButton(this, QVCharRect(74.5f, 4, 75.5f, 5), partyCode_, partyName_, 0, 1));

    AddLabel(1, 8, Text(ContactLabel), 0);
    contactCode_ = AddField(9, 8, 3, "XXX", 0, ContactCodeId);
    contactCode_->SetSearchObject(record_.get());
    contactCode_->SetHelpText(Text(ContactHelp));
    AddToPage(0, new QVLookupButton(this, QVCharRect(13, 8, 14, 9), contactCode_, contactCode_, 1, 0));
    contactName_ = AddField(23.5f, 8, 50, fifty, 0);
    AddToPage(0, new QVLookupButton(this, QVCharRect(74.5f, 8, 75.5f, 9), contactCode_, contactName_, 0, 0));

    AddLabel(1, 10, Text(AddressLabel), 0);
    addressCode_ = new QVNumberField(this, QVCharPoint(9, 10), 3, 3, 0);
    addressCode_->SetId(AddressCodeId);
    if (record_->Addresses()) addressCode_->SetSearchObject(record_->Addresses()->SearchRecord());
    addressCode_->SetHelpText(Text(AddressHelp));
    AddToPage(0, addressCode_);
    AddToPage(0, new QVLookupButton(this, QVCharRect(13, 10, 14, 11), addressCode_, addressCode_, 1, 0));
    addressName_ = AddField(23.5f, 10, 50, fifty, 0);
    AddToPage(0, new QVLookupButton(this, QVCharRect(74.5f, 10, 75.5f, 11), addressCode_, addressName_, 0, 1));

    AddLabel(1, 12, Text(RoleLabel), 0);
    roleCode_ = AddField(9, 12, 3, "XXX", 0, RoleCodeId);
    roleCode_->SetSearchObject(&record_->Roles());
    roleCode_->SetHelpText(Text(RoleHelp));
    AddToPage(0, new QVLookupButton(this, QVCharRect(13, 12, 14, 13), roleCode_, roleCode_, 1, 0));
    roleName_ = AddField(23.5f, 12, 30, std::string(30, 'X'), 0);
    AddToPage(0, new QVLookupButton(this, QVCharRect(54.5f, 12, 55.5f, 13), roleCode_, roleName_, 0, 1));
    active_ = new QVCheckBox(this, QVCharRect(65, 12, 74, 13), StandardText(5), 1);
    AddToPage(0, active_);
    invoiceContact_ = new QVCheckBox(this, QVCharRect(1, 14, 40, 15), InvoiceContactCaption, 0);
    AddToPage(0, invoiceContact_);
}

void QVWCustomerContactsPA::BuildCommunicationPage(bool telephony, bool internet, bool mail) {
    AddLabel(1, 4, Text(PhonePrefixLabel), 1);
    communication_[PhonePrefixField] = AddField(13, 4, 10, std::string(10, 'X'), 1);
    AddLabel(26, 4, Text(PhoneLabel), 1);
    communication_[PhoneField] = AddField(38, 4, 30, std::string(30, 'X'), 1);
    AddLabel(1, 6, Text(FaxPrefixLabel), 1);
    communication_[FaxPrefixField] = AddField(13, 6, 10, std::string(10, 'X'), 1);
    AddLabel(26, 6, Text(FaxLabel), 1);
    communication_[FaxField] = AddField(38, 6, 30, std::string(30, 'X'), 1);
    AddLabel(1, 8, Text(TelexLabel), 1);
    communication_[TelexField] = AddField(13, 8, 30, std::string(30, 'X'), 1);
    AddLabel(1, 10, "Home Page ", 1);
    communication_[HomePageField] = AddField(13, 10, 30, std::string(64, 'X'), 1, 0, LongFieldAttributes);
    AddLabel(1, 12, "E_Mail", 1);
    communication_[MailField] = AddField(13, 12, 30, std::string(64, 'X'), 1, 0, LongFieldAttributes);
    AddToPage(1, new QVGroupFrame(this, QVCharRect(56, 8, 68, 16)));
    phoneButton_ = new QVButtonTelefona(this, QVCharRect(57, 9, 67, 11));
    internetButton_ = new QVButtonInternet(this, QVCharRect(57, 11, 67, 13));
    mailButton_ = new QVButtonMail(this, QVCharRect(57, 13, 67, 15));
    const bool usable[3] = {telephony, internet, mail};
    QVButton* buttons[3] = {phoneButton_, internetButton_, mailButton_};
    for (int i = 0; i < 3; ++i) {
        if (!usable[i]) buttons[i]->Disable();
        AddToPage(1, buttons[i]);
    }
}

void QVWCustomerContactsPA::BuildButtons() {
    save_ = new QVButtonSalva(this, QVCharRect(1, 17, 11, 19));
    new_ = new QVButtonNuovo(this, QVCharRect(12, 17, 22, 19));
    delete_ = new QVButtonCancella(this, QVCharRect(23, 17, 33, 19));
    new QVButtonCercaPlus(this, QVCharRect(34, 17, 44, 19));
    new QVButtonCerca(this, QVCharRect(45, 17, 55, 19));
    new QVButtonGuida(this, QVCharRect(56, 17, 66, 19));
    fine_ = new QVButtonFine(this, QVCharRect(67, 17, 77, 19));
}

QVRadioButton* QVWCustomerContactsPA::TypeButton(char type) const {
    return type == 'C' ? customer_ : type == 'F' ? supplier_ : prospect_;
}

// ---------------------------------------------------------------- events

void QVWCustomerContactsPA::DoCommand(int id, long argument) {
    switch (id) {
    case ContactCodeId: ContactCodeExit(argument); return;
    case PartyCodeId: PartyCodeExit(argument); return;
    case AddressCodeId: AddressExit(argument); return;
    case RoleCodeId: RoleExit(argument); return;
    case CustomerId:
    case SupplierId:
    case ProspectId: ChooseType(id, argument); return;
    case QVButtonFine::Command: AskAndThen(fine_, &QVWCustomerContactsPA::Close); return;
    case QVButtonNuovo::Command: AskAndThen(new_, &QVWCustomerContactsPA::NewParty); return;
    case QVButtonCancella::Command: Delete(); return;
    case QVButtonSalva::Command: Save(); return;
    case QVButtonTelefona::Command: CallPhone(); return;
    case QVButtonInternet::Command: OpenHomePage(); return;
    case QVButtonMail::Command: WriteMail(); return;
    case RecordOut:
        if (editing_ && argument != 0) record_->WriteRecord(reinterpret_cast<FILE*>(argument));
        return;
    case RecordIn:
        if (argument != 0) record_->ReadRecord(reinterpret_cast<FILE*>(argument));
        return;
    default: QVWindow::DoCommand(id, argument);
    }
}

void QVWCustomerContactsPA::Focus(CView* field) {
    SetCurrentField(field);
    FocusCurrentField();
}

// A refused value: its box (a line number 0 stays empty), the field current again.
void QVWCustomerContactsPA::Refuse(int first, int second, int third, CView* field) {
    SetWindowCursor(this, 0);
    ShowNumberedMessage(this, first, second, third);
    if (field) SetCurrentField(field);
}

std::string QVWCustomerContactsPA::PartyKey() const { return record_->FormatPartyKey(partyCode_->GetText().c_str()); }

std::string QVWCustomerContactsPA::ContactCodeText() const { return contactCode_->GetText(); }

std::string QVWCustomerContactsPA::AddressText() const { return Number3(addressCode_->GetNumber()); }

void QVWCustomerContactsPA::SetPartyType(char type) {
    char text[2] = {type, '\0'};
    Put(record_->thePartyType, text);
    record_->Parties().SetType(text);
    ScopeAddresses();
}

// The address field's search list shows the addresses of the party chosen, none without one.
void QVWCustomerContactsPA::ScopeAddresses() {
    if (PartyAddressLookup* addresses = record_->Addresses())
        addresses->SetParty(record_->thePartyType, record_->thePartyCode);
}

void QVWCustomerContactsPA::ShowTypeButtons() {
    const char type = record_->thePartyType[0];
    customer_->SetValue(type == 'C' ? 1 : 0);
    supplier_->SetValue(type == 'F' ? 1 : 0);
    prospect_->SetValue(type != 'C' && type != 'F' ? 1 : 0);
}

void QVWCustomerContactsPA::ClearPartyFields() {
    record_->thePartyCode[0] = '\0';
    ScopeAddresses();
    char empty[2] = "";
    partyCode_->SetText(record_->Parties().FormatCode(empty));
    partyName_->SetText("");
}

void QVWCustomerContactsPA::ChooseType(int id, long argument) {
    if (argument == CheckPass) return;
    const char type = id == CustomerId ? 'C' : id == SupplierId ? 'F' : 'P';
    SetPartyType(type);
    if (argument != SelfCall) {
        bool clear = (id == CustomerId && supplier_->GetValue()) || (id == SupplierId && customer_->GetValue()) ||
                     (id == ProspectId && prospect_->GetValue());
        if (clear) ClearPartyFields();
    }
    ShowTypeButtons();
    if (argument != SelfCall) Focus(partyCode_);
}

void QVWCustomerContactsPA::PartyCodeExit(long argument) {
    QVObjCLIFO& parties = record_->Parties();
    std::string typed = partyCode_->GetText();
    if (parties.IsCodeEmpty(typed.c_str())) {
        partyName_->SetText("");
        record_->thePartyCode[0] = '\0';
        ScopeAddresses();
        return;
    }
    std::vector<char> shown(typed.begin(), typed.end());
    shown.push_back('\0');
    partyCode_->SetText(parties.FormatCode(shown.data()));
    SetWindowCursor(this, 4);
    if (!parties.FindByCode(PartyKey().c_str())) {
        partyName_->SetText("");
        record_->thePartyCode[0] = '\0';
        ScopeAddresses();
        Refuse(0, PartyMissing1, PartyMissing2, partyCode_);
        return;
    }
    Put(record_->thePartyCode, parties.CODICE);
    ScopeAddresses();
    partyName_->SetText(parties.RAGIONESOC);
    const char type = parties.TIPO[0];
    if (type == 'C' && !customer_->GetValue()) DoCommand(CustomerId, SelfCall);
    if (type == 'F' && !supplier_->GetValue()) DoCommand(SupplierId, SelfCall);
    if (type == 'P' && !prospect_->GetValue()) DoCommand(ProspectId, SelfCall);
    if (!IsBlank(ContactCodeText().c_str()) && argument != CheckPass) DoCommand(ContactCodeId, SelfCall);
    if (!contactCode_->IsEnabled()) {
        contactCode_->Enable();
        if (argument != CheckPass) SetCurrentField(contactCode_);
    }
    if (!contactName_->IsEnabled()) contactName_->Enable();
    SetWindowCursor(this, 0);
}

void QVWCustomerContactsPA::ContactCodeExit(long argument) {
    if (argument == CheckPass) {
        PartyCodeExit(argument);
        return;
    }
    if (record_->thePartyCode[0] == '\0') {
        save_->Disable();
        Refuse(NoParty, 0, 0, partyCode_);
        return;
    }
    std::string code = ContactCodeText();
    if (IsBlank(code.c_str())) {
        contactName_->SetText("");
        return;
    }
    SetWindowCursor(this, 4);
    if (record_->IsLocked()) record_->Unlock();
    editing_ = false;
    if (record_->FindByCode(code.c_str())) {
        shownImage_ = record_->ShownRowImage();
        record_->Lock();
        if (record_->IsLocked()) {
            loadedCode_ = code;
            ShowLoadedContact();
        } else {
            // Another user holds the contact: it is not loaded for editing, nor offered as new.
            ClearContact();
            contactCode_->Enable();
            contactName_->Enable();
            contactCode_->SetText(code);
            Refuse(0, ContactInUse, 0, contactCode_);
            return;
        }
    } else {
        BeginNewContact();
    }
    save_->Enable();
    SetWindowCursor(this, 0);
}

void QVWCustomerContactsPA::ShowLoadedContact() {
    QVObjTABRIAZ& r = *record_;
    SetModeText(StandardText(4));
    SetTitle(titleText_ + Trimmed(r.CODICE));
    contactName_->SetText(r.NOMINATIVO);
    addressCode_->SetNumber(std::strtod(r.CODIND, nullptr));
    addressCode_->Enable();
    ShowAddressOfContact();
    roleCode_->Enable();
    ShowRoleOfContact();
    active_->Enable();
    active_->SetValue(r.STATO[0] == 'S' ? 1 : 0);
    invoiceContact_->Enable();
    invoiceContact_->SetValue(r.CONTATB2B[0] == 'S' ? 1 : 0);
    const char* values[CommunicationCount] = {r.PTEL, r.TEL, r.PFAX, r.FAX, r.TELEX, r.INTERNETL, r.E_MAILL};
    for (int i = 0; i < CommunicationCount; ++i) {
        communication_[i]->SetText(values[i]);
        communication_[i]->Enable();
    }
    delete_->Enable();
    SetModified(0);
    editing_ = true;
}

void QVWCustomerContactsPA::ShowAddressOfContact() {
    addressName_->SetText("");
    if (addressCode_->GetNumber() == 0) return;
    PartyAddressLookup* addresses = record_->Addresses();
    if (addresses && addresses->FindAddress(record_->thePartyType, record_->thePartyCode, AddressText().c_str())) {
        if (addresses->AddressActive())
            addressName_->SetText(addresses->AddressName());
        else
            Refuse(0, LoadedAddressInactive, 0, nullptr);
    } else {
        Refuse(0, LoadedAddressMissing, 0, nullptr);
    }
}

void QVWCustomerContactsPA::ShowRoleOfContact() {
    QVObjTABMANS& roles = record_->Roles();
    const std::string code = record_->MANSIONE;
    roleCode_->SetText(code);
    roleName_->SetText("");
    if (IsBlank(code.c_str())) return;
    bool found = roles.FindByCode(code.c_str());
    if (found && roles.STATO[0] == 'S') {
        roleName_->SetText(roles.DESCRIZION);
        return;
    }
    Refuse(0, found ? RoleInactive : RoleMissing, 0, nullptr);
    roles.ClearRecord();
    roleName_->SetText(roles.DESCRIZION);
}

void QVWCustomerContactsPA::BeginNewContact() {
    ShowNewMode();
    contactName_->SetText("");
    EnableContactFields(true);
    delete_->Disable();
}

void QVWCustomerContactsPA::AddressExit(long argument) {
    if (addressCode_->GetNumber() == 0) {
        if (argument != CheckPass) addressName_->SetText("");
        return;
    }
    addressCode_->SetNumber(addressCode_->GetNumber());
    SetWindowCursor(this, 4);
    PartyAddressLookup* addresses = record_->Addresses();
    bool found = addresses && addresses->FindAddress(record_->thePartyType, record_->thePartyCode, AddressText().c_str());
    if (!found || !addresses->AddressActive()) {
        addressName_->SetText("");
        Refuse(0, found ? AddressInactive : AddressMissing, 0, addressCode_);
        return;
    }
    SetWindowCursor(this, 0);
    if (argument == CheckPass) return;
    addressName_->SetText(addresses->AddressName());
    // The address's numbers fill only the contact's blank ones.
    const char* numbers[4] = {addresses->PhonePrefix(), addresses->Phone(), addresses->FaxPrefix(), addresses->Fax()};
    for (int i = 0; i < 4; ++i)
        if (IsBlank(communication_[i]->GetText().c_str())) communication_[i]->SetText(numbers[i]);
    for (QVTextField* field : communication_) field->Enable();
}

void QVWCustomerContactsPA::RoleExit(long argument) {
    const std::string code = roleCode_->GetText();
    if (IsBlank(code.c_str())) {
        if (argument != CheckPass) roleName_->SetText("");
        return;
    }
    QVObjTABMANS& roles = record_->Roles();
    SetWindowCursor(this, 4);
    bool found = roles.FindByCode(code.c_str());
    if (found && roles.STATO[0] == 'S') {
        if (argument != CheckPass) roleName_->SetText(roles.DESCRIZION);
        SetWindowCursor(this, 0);
        return;
    }
    roles.ClearRecord();
    roleName_->SetText(roles.DESCRIZION);
    Refuse(0, found ? RoleInactive : RoleMissing, 0, roleCode_);
}

// ---------------------------------------------------------------- save and delete

void QVWCustomerContactsPA::Save() {
    if (record_->Parties().IsCodeEmpty(partyCode_->GetText().c_str())) {
        save_->Disable();
        Refuse(NoParty, 0, 0, nullptr);
        save_->Enable();
        Focus(partyCode_);
        return;
    }
    SetWindowCursor(this, 4);
    if (invoiceContact_->GetValue() && OtherInvoiceContact()) {
        save_->Disable();
        SetWindowCursor(this, 0);
        ShowMessage(this, "Esistono gi\xe0 altri contatti", "per le fatture PA/B2B.", "Impossibile procedere !!!");
        save_->Enable();
        Focus(invoiceContact_);
        return;
    }
    if (IsBlank(ContactCodeText().c_str())) {
        save_->Disable();
        Refuse(NoContactCode, 0, 0, nullptr);
        save_->Enable();
        Focus(contactCode_);
        return;
    }
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    if (WriteContact()) {
        HookSaveObject(record_.get(), HookCode);
        ClearContact();
        contactCode_->Enable();
        contactName_->Enable();
        Focus(contactCode_);
    }
    SetWindowCursor(this, 0);
}

// Whether the party has a PA/B2B contact other than the one on screen. The check reads on a record
// of its own, so that the window's record still names the contact it loaded.
bool QVWCustomerContactsPA::OtherInvoiceContact() {
    ApplicationState& state = ApplicationState::Current();
    QVObjTABRIAZ others(record_->GetConnection(), state.CommonConnection(), numericCodes_, codeLength_);
    Put(others.thePartyType, record_->thePartyType);
    const std::string code = Trimmed(ContactCodeText());
    for (bool found = others.FindB2BContact(PartyKey().c_str()); found; found = others.Fetch())
        if (Trimmed(others.CODICE) != code) return true;
    return false;
}

// The loaded contact read again before it is written or deleted (a search on the contact code
// moves the record to other rows), and compared with the row as it was shown.
bool QVWCustomerContactsPA::RefindLoadedContact() {
    if (!record_->FindByCode(loadedCode_.c_str())) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(RowGone).c_str(), "");
        return false;
    }
    record_->RestoreShownRowImage(shownImage_);
    record_->Lock();
    return true;
}

bool QVWCustomerContactsPA::WriteContact() {
    QVObjTABRIAZ& r = *record_;
    if (editing_ && !RefindLoadedContact()) return false;
    Put(r.CODICE, ContactCodeText());
    Put(r.NOMINATIVO, contactName_->GetText());
    Put(r.TIPOCF, r.thePartyType);
    Put(r.CODCF, PartyKey());
    Put(r.MANSIONE, roleCode_->GetText());
    Put(r.CODIND, AddressText());
    char* columns[CommunicationCount] = {r.PTEL, r.TEL, r.PFAX, r.FAX, r.TELEX, r.INTERNETL, r.E_MAILL};
    const size_t sizes[CommunicationCount] = {sizeof r.PTEL, sizeof r.TEL, sizeof r.PFAX, sizeof r.FAX,
                                              sizeof r.TELEX, sizeof r.INTERNETL, sizeof r.E_MAILL};
    for (int i = 0; i < CommunicationCount; ++i)
        std::snprintf(columns[i], sizes[i], "%s", communication_[i]->GetText().c_str());
    Put(r.STATO, active_->GetValue() ? "S" : "N");
    Put(r.CONTATB2B, invoiceContact_->GetValue() ? "S" : "N");
    ApplicationState& state = ApplicationState::Current();
    Put(r.UTENTE, state.UserCode());
    Put(r.ULT_AGG, state.Today());
    QVDbase* connection = r.GetConnection();
    const bool owned = connection->BeginTransaction();
    bool written = editing_ ? r.Update(false) : r.Append(false);
    if (written && editing_) r.Unlock();
    if (written && owned) written = connection->CommitTransaction();
    if (!written) {
        if (owned && connection->InTransaction()) connection->RollbackTransaction();
        // The rollback ended the row's lock: the contact stays locked as it was shown.
        if (editing_) r.Lock();
    }
    return written;
}

void QVWCustomerContactsPA::Delete() {
    if (!editing_) return;
    if (!AskConfirmation(this, StandardText(7).c_str())) {
        SetCurrentField(delete_);
        return;
    }
    SetWindowCursor(this, 4);
    if (!RefindLoadedContact()) return;
    QVDbase* connection = record_->GetConnection();
    const bool owned = connection->BeginTransaction();
    bool deleted = record_->Delete(false);
    if (deleted && owned) deleted = connection->CommitTransaction();
    if (!deleted) {
        if (owned && connection->InTransaction()) connection->RollbackTransaction();
        record_->Lock();
        SetWindowCursor(this, 0);
        return;
    }
    HookDeleteObject(record_.get(), HookCode);
    ClearContact();
    contactCode_->Enable();
    contactName_->Enable();
    Focus(contactCode_);
    SetWindowCursor(this, 0);
}

void QVWCustomerContactsPA::AskAndThen(QVButton* stay, void (QVWCustomerContactsPA::*then)()) {
    if (IsModified() && !AskConfirmation(this, StandardText(6).c_str())) {
        SetCurrentField(stay);
        return;
    }
    (this->*then)();
}

void QVWCustomerContactsPA::NewParty() {
    ResetForm();
    Focus(partyCode_);
}

// ---------------------------------------------------------------- buttons of the second page

std::string QVWCustomerContactsPA::PhoneLink(const std::string& prefix, const std::string& number) {
    std::string digits;
    for (char c : prefix + number) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits.push_back(c);
        else if (c == '+' && digits.empty()) digits.push_back(c);
    }
    if (digits.empty() || digits == "+") return "";
    return "tel:" + digits;
}

void QVWCustomerContactsPA::CallPhone() {
    std::string link = PhoneLink(communication_[PhonePrefixField]->GetText(), communication_[PhoneField]->GetText());
    if (IsBlank(communication_[PhoneField]->GetText().c_str()) || link.empty()) {
        Bell::Ring();
        return;
    }
    ShellOpen(link.c_str());
}

void QVWCustomerContactsPA::OpenHomePage() {
    std::string page = Trimmed(communication_[HomePageField]->GetText());
    if (IsBlank(page.c_str())) {
        Bell::Ring();
        return;
    }
    OpenOfficeDocument(QVButtonInternet::Command, page, true, false, nullptr);
}

void QVWCustomerContactsPA::WriteMail() {
    std::string to = Trimmed(communication_[MailField]->GetText());
    SendMapiMail("", to.c_str(), "", "", "", true);
}

// ---------------------------------------------------------------- resets

void QVWCustomerContactsPA::ShowNewMode() {
    editing_ = false;
    SetModeText(StandardText(3));
    SetTitle(titleText_ + Text(NewSuffix));
}

void QVWCustomerContactsPA::EnableContactFields(bool on) {
    CView* fields[] = {addressCode_, roleCode_, active_, invoiceContact_};
    for (CView* field : fields) on ? field->Enable() : field->Disable();
    for (QVTextField* field : communication_) on ? field->Enable() : field->Disable();
}

// Every contact field empty; the contact code and name too unless kept.
void QVWCustomerContactsPA::EmptyContactFields(bool keepNames) {
    if (!keepNames) {
        contactCode_->SetText("");
        contactName_->SetText("");
    }
    addressCode_->SetNumber(0);
    addressName_->SetText("");
    roleCode_->SetText("");
    roleName_->SetText("");
    for (QVTextField* field : communication_) field->SetText("");
    active_->SetValue(1);
    invoiceContact_->SetValue(0);
    contactCode_->Disable();
    contactName_->Disable();
    addressName_->Disable();
    roleName_->Disable();
    EnableContactFields(false);
}

void QVWCustomerContactsPA::ResetForm() {
    delete_->Disable();
    save_->Disable();
    ShowNewMode();
    if (record_->IsLocked()) record_->Unlock();
    record_->ClearRecord();
    SetPartyType(record_->thePartyType[0]);
    ShowTypeButtons();
    ClearPartyFields();
    std::string shown = partyCode_->GetText();
    std::vector<char> again(shown.begin(), shown.end());
    again.push_back('\0');
    partyCode_->SetText(record_->Parties().FormatCode(again.data()));
    EmptyContactFields(false);
    loadedCode_.clear();
    // The base step comes last: it gives the first page's field the focus, which must find the
    // field's new text.
    QVWindow::ResetForm();
}

void QVWCustomerContactsPA::ClearContact() {
    delete_->Disable();
    save_->Disable();
    ShowNewMode();
    if (record_->IsLocked()) record_->Unlock();
    char party[sizeof record_->thePartyCode];
    Put(party, record_->thePartyCode);
    record_->ClearRecord();
    Put(record_->thePartyCode, party);
    SetPartyType(record_->thePartyType[0]);
    ShowTypeButtons();
    EmptyContactFields(false);
    loadedCode_.clear();
}
