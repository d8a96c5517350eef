#include "QVWCustomerMailings.h"

#include "CustomerMailingsOwner.h"
#include "NumberedMessage.h"
#include "StandardText.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjTIPODOCU.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonDescription.h"
#include "framework/QVButtonEsplodi.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonRimuovi.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVColumnList.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "partners/QVObjTABRIAZ.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjINVII.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr long WindowAttributes = 147;
constexpr int RowWidth = 163;

enum Message : unsigned short {
    Title = 60100,
    Tab = 60101,
    CustomerCaption = 60102,
    SupplierCaption = 60103,
    ProspectCaption = 60104,
    PartnerHelp = 60105,
    ContactLabel = 60106,
    ContactHelp = 60107,
    MailHeader = 60108,
    FaxHeader = 60109,
    PartnerMissing1 = 60110,
    PartnerMissing2 = 60111,
    NoPartner = 60112,
    ContactMissing = 60113,
    ContactInactive = 60114,
    DocTypeInactive = 60115,
    DocTypeMissing = 60116,
    TypeAndKind1 = 60117,
    TypeAndKind2 = 60118,
    TypeAndKind3 = 60119,
    NoTypeOfKind1 = 60120,
    NoTypeOfKind2 = 60121,
    Duplicate1 = 60122,
    Duplicate2 = 60123,
    Limit = 60124,
    MailLimitText = 60125,
    ByMailCaption = 60126,
    ByFaxCaption = 60127,
    DocTypeLabel = 60128,
    DocTypeHelp = 60129,
    FaxLimitText = 60130,
};

// The kinds of the kind list, by the letter stored for them, and their captions.
const char Kinds[] = "COTBGFARPMNVUS";
const unsigned short KindCaptions[] = {6700, 6708, 6710, 6701, 6702, 6703, 6709, 6704, 6705, 6706, 6707, 6711, 6712, 6713};
const char* const NoKindCaption = "NESSUN TIPO EFFETTIVO";

std::string Text(unsigned short number) { return GetMessageText(number); }

// A text into a fixed-width column, cut at its width.
template <size_t N>
void Put(char (&column)[N], const std::string& text) {
    std::snprintf(column, N, "%.*s", static_cast<int>(N - 1), text.c_str());
}

// A list row's key: the document type and the contact code.
std::string RowKey(const std::string& row) {
    std::string padded = row;
    padded.resize(6, ' ');
    return padded.substr(0, 2) + padded.substr(3, 3);
}

}  // namespace

QVWCustomerMailings::QVWCustomerMailings(bool numericCodes, int codeLength, CustomerMailingsOwner* owner)
    : QVWindow(QVCharRect(1, 2, 99, 32), "", WindowAttributes, ProgramWindowType, ProgramMenuBar), owner_(owner) {
    SetWindowCursor(this, 4);
    titleText_ = Text(Title);
    AddTab(Text(Tab));
    const int length = codeLength < 1 ? 1 : codeLength > 10 ? 10 : codeLength;
    ApplicationState& state = ApplicationState::Current();
    QVDbase* company = state.CompanyConnection();
    QVDbase* common = state.CommonConnection();
    contactRecord_ = std::make_unique<QVObjTABRIAZ>(company, common, numericCodes, length);
    contactSearch_ = std::make_unique<QVObjTABRIAZ>(company, common, numericCodes, length);
    docTypes_ = std::make_unique<QVObjTIPODOCU>(company, common, std::to_string(state.Year()).c_str());
    mailings_ = std::make_unique<QVObjINVII>(company, numericCodes, length, false);
    BuildControls(static_cast<float>(length));
    ResetForm();
    SetPartyContext("C", "");
    if (owner_) {
        partnerCode_->SetText(contactRecord_->Parties().FormatCodeKey(owner_->MailingsPartyCode().c_str()));
        const bool byMail = owner_->MailingsByMail();
        byMail_->SetValue(byMail ? 1 : 0);
        byFax_->SetValue(byMail ? 0 : 1);
        ShowHeader();
        DoCommand(PartnerCodeId, SelfCall);
        partnerCode_->Disable();
        for (QVRadioButton* radio : {customer_, supplier_, prospect_}) radio->Disable();
        AttachPagePanel(0, docType_);
    } else {
        AttachPagePanel(0, partnerCode_);
    }
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWCustomerMailings::~QVWCustomerMailings() {
    if (owner_) owner_->MailingsWindowClosed(this);
}

const char* QVWCustomerMailings::KindLetters() { return Kinds; }

// ---------------------------------------------------------------- layout

QVTextField* QVWCustomerMailings::AddField(float column, float row, float width, const std::string& mask, int id) {
    auto* field = new QVTextField(this, QVCharPoint(column, row), width, mask, 0x2080);
    if (id != 0) field->SetId(id);
    AddToPage(0, field);
    return field;
}

void QVWCustomerMailings::AddLookupButtons(QVTextField* code, QVTextField* name, float codeColumn, float nameColumn,
                                           float row) {
    AddToPage(0, new QVLookupButton(this, QVCharRect(codeColumn, row, codeColumn + 1, row + 1), code, code, 1, 0));
    AddToPage(0, new QVLookupButton(this, QVCharRect(nameColumn, row, nameColumn + 1, row + 1), code, name, 0, 1));
}

void QVWCustomerMailings::BuildControls(float length) {
    customer_ = new QVRadioButton(this, QVCharRect(1, 1.5f, 7, 2.5f), Text(CustomerCaption), 1);
    supplier_ = new QVRadioButton(this, QVCharRect(1, 2.5f, 7, 3.5f), Text(SupplierCaption), 0);
    prospect_ = new QVRadioButton(this, QVCharRect(1, 3.5f, 7, 4.5f), Text(ProspectCaption), 0);
    const int ids[3] = {CustomerId, SupplierId, ProspectId};
    QVRadioButton* radios[3] = {customer_, supplier_, prospect_};
    for (int i = 0; i < 3; ++i) {
        radios[i]->SetId(ids[i]);
        AddToPage(0, radios[i]);
    }
    QVObjCLIFO& partners = contactSearch_->Parties();
    partnerCode_ = AddField(9, 2.5f, length, partners.GetKeyMask(1), PartnerCodeId);
    partnerCode_->SetSearchObject(&partners);
    partnerCode_->SetHelpText(Text(PartnerHelp));
    partnerName_ = AddField(24, 2.5f, 50, std::string(50, 'X'));
    partnerName_->Disable();
    AddLookupButtons(partnerCode_, partnerName_, length + 10, 75, 2.5f);

    // The dispatch indicators show how the partner's documents go; the user does not change them.
    byMail_ = new QVRadioButton(this, QVCharRect(80, 2, 87, 3), Text(ByMailCaption), 1);
    byFax_ = new QVRadioButton(this, QVCharRect(80, 3, 87, 4), Text(ByFaxCaption), 0);
    for (QVRadioButton* radio : {byMail_, byFax_}) {
        radio->Disable();
        AddToPage(0, radio);
    }

    AddToPage(0, new QVLabel(this, QVCharPoint(2, 21), Text(DocTypeLabel)));
    docType_ = AddField(18, 21, 2, "XX", DocTypeId);
    docType_->SetSearchObject(docTypes_.get());
    docType_->SetHelpText(Text(DocTypeHelp));
    docTypeName_ = AddField(26, 21, 20, std::string(20, 'X'));
    docTypeName_->Disable();
    AddLookupButtons(docType_, docTypeName_, 22, 47.5f, 21);
    std::vector<std::string> kinds;
    for (unsigned short caption : KindCaptions) kinds.push_back(Text(caption));
    kinds.emplace_back(NoKindCaption);
    noKindIndex_ = static_cast<int>(kinds.size()) - 1;
    docKind_ = new QVListButton(this, QVCharRect(51.5f, 21, 78, 25), kinds, noKindIndex_);
    docKind_->SetId(DocKindId);
    AddToPage(0, docKind_);

    AddToPage(0, new QVLabel(this, QVCharPoint(2, 23), Text(ContactLabel)));
    contact_ = AddField(18, 23, 3, "XXX", ContactId);
    contact_->SetSearchObject(contactSearch_.get());
    contact_->SetHelpText(Text(ContactHelp));
    contactName_ = AddField(26, 23, 50, std::string(50, 'X'));
    contactName_->Disable();
    AddLookupButtons(contact_, contactName_, 22, 77.5f, 23);

    add_ = new QVButtonAggiungi(this, QVCharRect(83.8f, 21, 93.8f, 23));
    new QVButtonRimuovi(this, QVCharRect(83.8f, 23, 93.8f, 25));
    save_ = new QVButtonSalva(this, QVCharRect(1.8f, 26, 11.8f, 28));
    new_ = new QVButtonNuovo(this, QVCharRect(12.3f, 26, 22.3f, 28));
    delete_ = new QVButtonCancella(this, QVCharRect(22.8f, 26, 32.8f, 28));
    (new QVButtonEsplodi(this, QVCharRect(33.3f, 26, 43.3f, 28)))->Disable();
    (new QVButton(QVButtonDescription{this, QVCharRect(43.8f, 26, 53.8f, 28), "Navigatore", 7114, 7114}))->Disable();
    new QVButtonCercaPlus(this, QVCharRect(54.3f, 26, 64.3f, 28));
    new QVButtonCerca(this, QVCharRect(64.8f, 26, 74.8f, 28));
    new QVButtonGuida(this, QVCharRect(75.3f, 26, 85.3f, 28));
    fine_ = new QVButtonFine(this, QVCharRect(85.8f, 26, 95.8f, 28));

    recipients_ = new QVColumnList(this, QVCharRect(2, 6, 95.8f, 20), {}, true);
    recipients_->SetId(RecipientsId);
    recipients_->SetAlternateShading(1);
    headerText_ = Text(MailHeader);
    recipients_->SetHeaderText(headerText_);
    AddToPage(0, recipients_);
}

QVRadioButton* QVWCustomerMailings::TypeButton(char type) const {
    return type == 'C' ? customer_ : type == 'F' ? supplier_ : prospect_;
}

// ---------------------------------------------------------------- events

void QVWCustomerMailings::DoCommand(int id, long argument) {
    switch (id) {
    case PartnerCodeId: LoadPartner(); return;
    case DocTypeId: CheckDocType(argument); return;
    case ContactId: CheckContact(); return;
    case CustomerId:
    case SupplierId:
    case ProspectId: ChooseType(id, argument); return;
    case ByMailId: KeepExclusive(byMail_, byFax_); return;
    case ByFaxId: KeepExclusive(byFax_, byMail_); return;
    case RecipientsId: return;
    case DocKindId: KindChosen(); return;
    case QVButtonFine::Command: End(argument); return;
    case QVButtonNuovo::Command: NewForm(); return;
    case QVButtonCancella::Command: Delete(); return;
    case QVButtonSalva::Command: Save(); return;
    case QVButtonAggiungi::Command: AddRecipients(); return;
    case QVButtonRimuovi::Command: RemoveRecipient(); return;
    default: QVWindow::DoCommand(id, argument);
    }
}

void QVWCustomerMailings::Focus(CView* field) {
    SetCurrentField(field);
    FocusCurrentField();
}

// A refused value or action: its box (a line number 0 stays empty), the field made current.
void QVWCustomerMailings::Refuse(int first, int second, int third, CView* field) {
    SetWindowCursor(this, 0);
    ShowNumberedMessage(this, first, second, third);
    if (field) Focus(field);
}

// The partner the window works on, in both contact records (which keep their lookups and searches
// to it) and as the kind of partner that the code search lists.
void QVWCustomerMailings::SetPartyContext(const char* type, const char* code) {
    for (QVObjTABRIAZ* record : {contactRecord_.get(), contactSearch_.get()}) {
        Put(record->thePartyType, type);
        Put(record->thePartyCode, code);
        record->Parties().SetType(record->thePartyType);
    }
}

bool QVWCustomerMailings::HasPartner() const { return contactRecord_->thePartyCode[0] != '\0'; }

void QVWCustomerMailings::ClearPartner() {
    partnerName_->SetText("");
    SetPartyContext(contactRecord_->thePartyType, "");
    save_->Disable();
    delete_->Disable();
}

void QVWCustomerMailings::ShowHeader() {
    headerText_ = Text(byMail_->GetValue() ? MailHeader : FaxHeader);
    recipients_->SetHeaderText(headerText_);
    Invalidate();
}

// A list row of the document type and the contact read last; a contact that is gone leaves its
// stored code and nothing else.
std::string QVWCustomerMailings::RowText(const std::string& docType, bool contactFound) const {
    const QVObjTABRIAZ& c = *contactRecord_;
    char fax[64];
    if (!contactFound)
        fax[0] = '\0';
    else if (IsBlank(c.PFAX))
        std::snprintf(fax, sizeof fax, "%-40.40s", c.FAX);
    else
        std::snprintf(fax, sizeof fax, "%-10.10s%-30.30s", c.PFAX, c.FAX);
    const char* name = contactFound ? c.NOMINATIVO : "";
    const char* mail = contactFound ? c.E_MAILL : "";
    char row[RowWidth + 8];
    if (byMail_->GetValue())
        std::snprintf(row, sizeof row, "%-2.2s %-3.3s %-50.50s %-64.64s %-40.40s", docType.c_str(), c.CODICE, name, mail, fax);
    else
        std::snprintf(row, sizeof row, "%-2.2s %-3.3s %-50.50s %-40.40s %-64.64s", docType.c_str(), c.CODICE, name, fax, mail);
    return row;
}

void QVWCustomerMailings::LoadPartner() {
    SetWindowCursor(this, 4);
    QVObjCLIFO& partners = contactRecord_->Parties();
    const std::string typed = partnerCode_->GetText();
    if (partners.IsCodeEmpty(typed.c_str())) {
        ClearPartner();
        SetWindowCursor(this, 0);
        return;
    }
    std::vector<char> shown(typed.begin(), typed.end());
    shown.push_back('\0');
    partnerCode_->SetText(partners.FormatCode(shown.data()));
    recipients_->Clear();
    const std::string key = partners.FormatCodeKey(typed.c_str());
    if (!partners.FindByCode(key.c_str())) {
        ClearPartner();
        Refuse(PartnerMissing1, PartnerMissing2, 0, partnerCode_);
        return;
    }
    const std::string type(1, partners.TIPO[0]);
    const std::string code = partners.CODICE;
    const bool byMail = partners.FTMAIL_SN[0] == 'S';
    SetPartyContext(type.c_str(), code.c_str());
    partnerName_->SetText(partners.RAGIONESOC);
    const int typeIds[3] = {CustomerId, SupplierId, ProspectId};
    for (int i = 0; i < 3; ++i)
        if (type[0] == "CFP"[i] && !TypeButton(type[0])->GetValue()) DoCommand(typeIds[i], SelfCall);
    if (!owner_) {
        byMail_->SetValue(byMail ? 1 : 0);
        byFax_->SetValue(byMail ? 0 : 1);
        ShowHeader();
    }
    for (bool more = mailings_->BrowseRange((type + code).c_str(), "", 0); more; more = mailings_->Fetch()) {
        bool found = contactRecord_->FindByCode(mailings_->RIFERIMENT);
        if (!found) {
            contactRecord_->ClearRecord();
            Put(contactRecord_->thePartyCode, code);
            Put(contactRecord_->CODICE, mailings_->RIFERIMENT);
        }
        recipients_->InsertItem(RowText(mailings_->TIPODOCUM, found), -1);
    }
    const bool rows = recipients_->GetCount() > 0;
    rows ? save_->Enable() : save_->Disable();
    rows ? delete_->Enable() : delete_->Disable();
    for (QVTextField* field : {docType_, docTypeName_, contact_, contactName_}) field->SetText("");
    // The list is as stored: nothing to lose yet.
    SetModified(0);
    SetWindowCursor(this, 0);
}

void QVWCustomerMailings::ChooseType(int id, long argument) {
    const char letter = id == CustomerId ? 'C' : id == SupplierId ? 'F' : 'P';
    if (contactRecord_->Parties().GetTypeFilter()[0] != letter) {
        const char type[2] = {letter, '\0'};
        SetPartyContext(type, "");
        char empty[2] = "";
        partnerCode_->SetText(contactRecord_->Parties().FormatCode(empty));
        partnerName_->SetText("");
        recipients_->Clear();
        save_->Disable();
        delete_->Disable();
    }
    for (QVRadioButton* radio : {customer_, supplier_, prospect_}) radio->SetValue(radio == TypeButton(letter) ? 1 : 0);
    if (argument != SelfCall) Focus(partnerCode_);
}

void QVWCustomerMailings::KeepExclusive(QVRadioButton* pressed, QVRadioButton* other) {
    if (pressed->GetValue())
        other->SetValue(0);
    else
        pressed->SetValue(1);
}

void QVWCustomerMailings::CheckDocType(long argument) {
    const std::string code = docType_->GetText();
    if (IsBlank(code.c_str())) return;
    if (argument != SelfCall) SetWindowCursor(this, 4);
    docTypeName_->SetText("");
    // A row is for a document type or for a kind, never both.
    docKind_->SetSelected(noKindIndex_);
    const bool found = docTypes_->FindByCode(code.c_str());
    if (found && docTypes_->STATO[0] == 'S') {
        docTypeName_->SetText(docTypes_->DESCRIZION);
        SetCurrentField(contact_);
        SetWindowCursor(this, 0);
        return;
    }
    if (argument == SelfCall) return;
    Refuse(found ? DocTypeInactive : DocTypeMissing, 0, 0, docType_);
    docTypes_->ClearRecord();
    docTypeName_->SetText(docTypes_->DESCRIZION);
}

void QVWCustomerMailings::CheckContact() {
    const std::string code = contact_->GetText();
    if (IsBlank(code.c_str())) return;
    SetWindowCursor(this, 4);
    contactName_->SetText("");
    if (!HasPartner()) {
        save_->Disable();
        delete_->Disable();
        Refuse(NoPartner, 0, 0, partnerCode_);
        return;
    }
    if (!contactRecord_->FindByCode(code.c_str())) {
        Refuse(ContactMissing, 0, 0, contact_);
        return;
    }
    if (contactRecord_->STATO[0] != 'S') {
        Refuse(ContactInactive, 0, 0, contact_);
        return;
    }
    contactName_->SetText(contactRecord_->NOMINATIVO);
    SetWindowCursor(this, 0);
}

void QVWCustomerMailings::KindChosen() {
    if (docKind_->GetSelected() == noKindIndex_) return;
    docType_->SetText("");
    docTypeName_->SetText("");
}

// ---------------------------------------------------------------- the list

void QVWCustomerMailings::AddRecipients() {
    const int kind = docKind_->GetSelected();
    const bool byKind = kind >= 0 && kind != noKindIndex_;
    const std::string docType = docType_->GetText();
    const std::string contact = contact_->GetText();
    if ((IsBlank(docType.c_str()) && !byKind) || IsBlank(contact.c_str())) return;
    SetWindowCursor(this, 4);
    if (!IsBlank(docType.c_str()) && byKind) {
        Refuse(TypeAndKind1, TypeAndKind2, TypeAndKind3, docType_);
        return;
    }
    // The rows are the partner's: without one, or without a usable contact of it, none is added.
    if (!HasPartner()) {
        Refuse(NoPartner, 0, 0, partnerCode_);
        return;
    }
    const bool contactFound = contactRecord_->FindByCode(contact.c_str());
    if (!contactFound || contactRecord_->STATO[0] != 'S') {
        Refuse(contactFound ? ContactInactive : ContactMissing, 0, 0, contact_);
        return;
    }
    if (byKind) {
        const char letter[2] = {Kinds[kind], '\0'};
        if (!docTypes_->BrowseRange(letter, letter, 2)) {
            Refuse(NoTypeOfKind1, NoTypeOfKind2, 0, docKind_);
            return;
        }
    } else {
        const bool found = docTypes_->FindByCode(docType.c_str());
        if (!found || docTypes_->STATO[0] != 'S') {
            Refuse(found ? DocTypeInactive : DocTypeMissing, 0, 0, docType_);
            return;
        }
    }
    // A kind serves its active document types only, as a type typed in must be active.
    bool stop = false;
    do
        if (docTypes_->STATO[0] == 'S') AddForCurrentType(byKind, stop);
    while (!stop && byKind && docTypes_->Fetch());
    SetWindowCursor(this, 0);
}

// One row for the document type that the type record holds; stop set when the type already has
// its most recipients.
void QVWCustomerMailings::AddForCurrentType(bool byKind, bool& stop) {
    const int limit = byMail_->GetValue() ? MailLimit : FaxLimit;
    char type[3];
    std::snprintf(type, sizeof type, "%-2.2s", docTypes_->CODICE);
    char contact[4];
    std::snprintf(contact, sizeof contact, "%-3.3s", contact_->GetText().c_str());
    const std::string key = std::string(type) + contact;
    bool duplicate = false;
    int sameType = 0;
    int position = -1;
    for (int i = 0; i < recipients_->GetCount(); ++i) {
        const std::string rowKey = RowKey(recipients_->GetItemText(i));
        duplicate = duplicate || rowKey == key;
        if (rowKey.compare(0, 2, key, 0, 2) == 0) ++sameType;
        if (position < 0 && rowKey > key) position = i;
    }
    if (!duplicate && sameType < limit) {
        const std::string shownType = byKind ? std::string(docTypes_->CODICE) : docType_->GetText();
        recipients_->InsertItem(RowText(shownType, true), position);
        save_->Enable();
        SetModified(1);
    }
    if (duplicate && !byKind) Refuse(Duplicate1, Duplicate2, 0, nullptr);
    if (sameType >= limit) {
        SetWindowCursor(this, 0);
        std::string second = byMail_->GetValue() ? PrintfFormat::Format(Text(MailLimitText).c_str(), limit)
                                                 : Text(FaxLimitText);
        ShowMessage(this, Text(Limit).c_str(), second.c_str(), "");
        stop = true;
    }
}

void QVWCustomerMailings::RemoveRecipient() {
    const int selected = recipients_->GetSelection();
    if (selected < 0 || selected >= recipients_->GetCount()) return;
    recipients_->DeleteItem(selected);
    SetModified(1);
    if (recipients_->GetCount() == 0) save_->Disable();
}

// ---------------------------------------------------------------- save, delete, new, end

// Every stored row of the partner replaced by the list, in one transaction; closes the window
// when it was committed (true), keeps it with its list otherwise.
bool QVWCustomerMailings::Save() {
    if (!HasPartner()) {
        Refuse(NoPartner, 0, 0, partnerCode_);
        return false;
    }
    SetWindowCursor(this, 4);
    QVDbase* connection = mailings_->GetConnection();
    const bool owned = connection->BeginTransaction();
    bool written = WriteRows();
    if (written && owned) written = connection->CommitTransaction();
    if (!written) {
        if (owned && connection->InTransaction()) connection->RollbackTransaction();
        SetWindowCursor(this, 0);
        return false;
    }
    mailings_->ClearUniqueIdentifier();
    SetWindowCursor(this, 0);
    DoCommand(QVButtonFine::Command, SelfCall);
    return true;
}

bool QVWCustomerMailings::WriteRows() {
    const std::string code = contactRecord_->thePartyCode;
    if (!mailings_->DeleteParty(code.c_str())) return false;
    ApplicationState& state = ApplicationState::Current();
    QVObjINVII& row = *mailings_;
    for (int i = 0; i < recipients_->GetCount(); ++i) {
        const std::string text = recipients_->GetItemText(i);
        const std::string key = RowKey(text);
        row.ClearRecord();
        Put(row.TIPOCF, contactRecord_->thePartyType);
        Put(row.CODCF, code);
        Put(row.TIPODOCUM, key.substr(0, 2));
        Put(row.RIFERIMENT, key.substr(2, 3));
        // Each row takes the kind of its own document type.
        Put(row.TIPOEFFETT, docTypes_->FindByCode(row.TIPODOCUM) ? docTypes_->TIPOEFFETT : "");
        Put(row.STATO, "S");
        Put(row.UTENTE, state.UserCode());
        Put(row.ULT_AGG, state.Today());
        if (!row.Append(false)) return false;
    }
    return true;
}

void QVWCustomerMailings::Delete() {
    if (!AskConfirmation(this, StandardText(7).c_str())) {
        Focus(fine_);
        return;
    }
    std::vector<std::string> rows;
    recipients_->GetItems(rows);
    recipients_->Clear();
    // A refused deletion keeps the list as it was.
    if (!Save()) recipients_->SetItems(rows);
}

void QVWCustomerMailings::NewForm() {
    if (IsModified() && !AskConfirmation(this, StandardText(6).c_str())) {
        Focus(new_);
        return;
    }
    ResetForm();
    Focus(recipients_);
}

void QVWCustomerMailings::End(long argument) {
    if (argument != SelfCall && IsModified() && !AskConfirmation(this, StandardText(6).c_str())) {
        Focus(fine_);
        return;
    }
    Close();
}

void QVWCustomerMailings::ResetForm() {
    QVWindow::ResetForm();
    delete_->Disable();
    save_->Disable();
    SetModeText(StandardText(3));
    SetTitle(titleText_);
}
