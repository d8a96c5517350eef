#include "HeaderPage.h"

#include "EntryText.h"
#include "accounting/QVObjMOVCO.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAmountField.h"
#include "framework/QVCharPoint.h"
#include "framework/QVDateField.h"
#include "framework/QVLabel.h"
#include "framework/QVObjValueMap.h"
#include "framework/QVTextField.h"
#include "framework/QVWindow.h"
#include "tables/QVObjCPG.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"
#include "tables/QVObjTIDOIVA.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int AccrualDateMessage = 24905;
constexpr int RegistrationDateMessage = 24906;
constexpr int DocumentDateMessage = 24911;
constexpr int UnknownDocType = 24907;
constexpr int InactiveDocType = 24908;
constexpr int UnknownPaymentTerms = 24936;
constexpr int InactivePaymentTerms = 24937;
constexpr int DocumentAfterRegistration[2] = {24912, 24913};
constexpr int NegativeAmount = 24918;
// By the party type the window was opened for: customer, supplier, any other.
constexpr int UnknownAccount[3] = {24960, 24961, 25016};
constexpr int InactiveAccount[3] = {24962, 24963, 24964};
constexpr int OtherPartyRefused[3] = {59819, 59820, 59821};
constexpr int OtherPartyQuestion[4] = {25067, 25068, 25069, 25070};
constexpr const char* DocumentDateRequired = "Inserire la data del documento";
constexpr int NotIntraCommunity[2] = {24967, 24968};
// Program text is Windows-1252: \xe8 and \xf2 are the accented letters.
constexpr const char* CannotGoOn = "Non si pu\xf2 proseguire.";

} // namespace

HeaderPage::HeaderPage(const Parts& parts) : parts_(parts) {}

void HeaderPage::Build()
{
    QVWindow& w = parts_.window;
    auto place = [&](CView* control) { w.AddToPage(Page, control); };
    bool anyAccount = parts_.partyType.empty() || parts_.partyType[0] == 'A' || parts_.partyType[0] == ' ';
    place(new QVLabel(&w, QVCharPoint(1, 2), EntryText::Message(33785)));
    accrualDate_ = new QVDateField(&w, QVCharPoint(17, 2), 10, true);
    accrualDate_->SetId(AccrualDateId);
    place(accrualDate_);
    place(new QVLabel(&w, QVCharPoint(28, 2), EntryText::Message(33786)));
    registrationDate_ = new QVDateField(&w, QVCharPoint(47, 2), 10, true);
    registrationDate_->SetId(RegistrationDateId);
    place(registrationDate_);
    place(new QVLabel(&w, QVCharPoint(58, 2), EntryText::Message(33787)));
    docType_ = new QVTextField(&w, QVCharPoint(72, 2), 2, "XX");
    docType_->SetId(DocTypeId);
    place(docType_);
    docTypeDescription_ = new QVTextField(&w, QVCharPoint(79, 2), 13, std::string(15, 'X'));
    docTypeDescription_->Disable();
    place(docTypeDescription_);
    int width = parts_.accountWidth > 0 ? parts_.accountWidth : 10;
    float column = anyAccount ? 27 : 17;
    account_ = new QVTextField(&w, QVCharPoint(column, 4.5f), static_cast<float>(width),
                               std::string(static_cast<size_t>(width), parts_.numericAccounts ? '#' : 'X'));
    account_->SetId(AccountId);
    place(account_);
    accountDescription_ = new QVTextField(&w, QVCharPoint(column + 5 + static_cast<float>(width), 4.5f), 50,
                                          std::string(50, 'X'));
    accountDescription_->Disable();
    place(accountDescription_);
    place(new QVLabel(&w, QVCharPoint(anyAccount ? 15 : 1, 7), EntryText::Message(anyAccount ? 44333 : 33788)));
    paymentTerms_ = new QVTextField(&w, QVCharPoint(column, 7), 4, "XXXX");
    paymentTerms_->SetId(PaymentTermsId);
    place(paymentTerms_);
    int descriptionWidth = anyAccount ? 30 : 40;
    paymentTermsDescription_ = new QVTextField(&w, QVCharPoint(column + 9, 7), static_cast<float>(descriptionWidth),
                                               std::string(static_cast<size_t>(descriptionWidth), 'X'));
    paymentTermsDescription_->Disable();
    place(paymentTermsDescription_);
    if (parts_.mode != 2) {
        place(new QVLabel(&w, QVCharPoint(49, 16), EntryText::Message(33791)));
        docNumber_ = new QVTextField(&w, QVCharPoint(73, 16), 20, std::string(20, 'X'));
        docNumber_->SetId(DocNumberId);
        place(docNumber_);
        place(new QVLabel(&w, QVCharPoint(1, 18.5f), EntryText::Message(24854)));
        documentDate_ = new QVDateField(&w, QVCharPoint(17, 18.5f), 10, true);
        documentDate_->SetId(DocumentDateId);
        place(documentDate_);
    }
    place(new QVLabel(&w, QVCharPoint(39, 18.5f), EntryText::Message(24856)));
    total_ = new QVAmountField(&w, QVCharPoint(49, 18.5f), 0, 13, parts_.amountDecimals);
    total_->SetId(TotalId);
    place(total_);
}

void HeaderPage::ClearFields(const std::string& accrualDate, const std::string& registrationDate)
{
    accrualDate_->SetDate(accrualDate);
    registrationDate_->SetDate(registrationDate);
    account_->SetText("");
    accountDescription_->SetText("");
    paymentTerms_->SetText("");
    paymentTermsDescription_->SetText("");
    partyType_.clear();
    accountName_.clear();
    heading_.clear();
    if (docNumber_ != nullptr)
        docNumber_->SetText("");
    if (documentDate_ != nullptr)
        documentDate_->SetDate(parts_.mode != 2 ? registrationDate : std::string(8, ' '));
    total_->SetNumber(0);
}

bool HeaderPage::DoCommand(int id, long argument)
{
    (void)argument;
    switch (id) {
    case AccrualDateId:
        if (CheckDate(accrualDate_, AccrualDateMessage) && !parts_.openedEntry && selectYear)
            selectYear(accrualDate_->GetDate());
        return true;
    case RegistrationDateId:
        if (CheckDate(registrationDate_, RegistrationDateMessage) && !parts_.openedEntry && checkRegistrationDate &&
            !checkRegistrationDate(registrationDate_->GetDate()))
            Focus(registrationDate_);
        return true;
    case DocTypeId:
        DocTypeExit();
        return true;
    case PaymentTermsId:
        CheckPaymentCode();
        return true;
    case AccountId:
        AccountExit();
        return true;
    case DocumentDateId:
        DocumentDateExit();
        return true;
    case TotalId:
        TotalExit();
        return true;
    case DocNumberId:
        if (docNumber_ != nullptr && !EntryText::IsBlank(docNumber_->GetText()))
            WriteHeading();
        return true;
    default:
        return false;
    }
}

void HeaderPage::Focus(CView* field)
{
    parts_.window.SetCurrentField(field);
    parts_.window.FocusCurrentField();
}

void HeaderPage::Refuse(int message, int second, int third, CView* field)
{
    std::string lines[3] = {EntryText::Message(message), EntryText::Message(second), EntryText::Message(third)};
    ShowMessage(&parts_.window, lines[0].c_str(), second ? lines[1].c_str() : nullptr,
                third ? lines[2].c_str() : nullptr);
    Focus(field);
}

bool HeaderPage::CheckDate(QVDateField* field, int message)
{
    if (field->IsBlank() || field->Validate())
        return true;
    std::string text = EntryText::Message(message);
    ShowMessage(&parts_.window, " ", text.c_str());
    Focus(field);
    return false;
}

void HeaderPage::SetDocumentType(const std::string& code)
{
    docType_->SetText(code);
    DocTypeExit();
}

void HeaderPage::DocTypeExit()
{
    std::string code = EntryText::TrimRight(docType_->GetText());
    if (code.empty()) {
        docTypeDescription_->SetText(" ");
        return;
    }
    QVObjTIDOIVA& types = parts_.documentTypes;
    int refusal = !types.FindByCode(code.c_str()) ? UnknownDocType : types.STATO[0] != 'S' ? InactiveDocType : 0;
    if (refusal != 0) {
        docTypeDescription_->SetText(" ");
        std::string text = EntryText::Message(refusal);
        ShowMessage(&parts_.window, " ", text.c_str());
        Focus(docType_);
        return;
    }
    docTypeDescription_->SetText(EntryText::TrimRight(types.DESCRIZ));
}

bool HeaderPage::CheckPaymentCode()
{
    std::string code = EntryText::TrimRight(paymentTerms_->GetText());
    if (code.empty()) {
        paymentTermsDescription_->SetText("");
        return false;
    }
    QVObjCPG& terms = parts_.paymentTerms;
    int refusal = !terms.FindByCode(code.c_str()) ? UnknownPaymentTerms
                  : terms.STATO[0] != 'S'         ? InactivePaymentTerms
                                                  : 0;
    if (refusal != 0) {
        paymentTermsDescription_->SetText("");
        std::string text = EntryText::Message(refusal);
        ShowMessage(&parts_.window, " ", text.c_str());
        Focus(paymentTerms_);
        return false;
    }
    paymentTermsDescription_->SetText(EntryText::TrimRight(terms.DESCRIZION));
    return true;
}

void HeaderPage::AccountExit()
{
    QVObjPIACON& accounts = parts_.headerAccounts;
    std::string key = accounts.AccountKey(account_->GetText().c_str());
    ApplicationState& state = ApplicationState::Current();
    if (!EntryText::IsBlank(key)) {
        QVObjValueMap request(state.CompanyConnection(), false);
        QVObjValueMap::Put(request.C_INPUT, key);
        request.C_TIPO = parts_.openedEntry ? 1.0 : 0.0;
        if (!HookSaveObject(&request, AccountListHook)) {
            if (!EntryText::IsBlank(request.C_OUTPUT)) {
                char text[16];
                std::snprintf(text, sizeof text, "%-10.10s", request.C_OUTPUT);
                account_->SetText(text);
            }
            Focus(account_);
            return;
        }
    }
    partyType_.clear();
    accountName_.clear();
    accountDescription_->SetText("");
    if (accounts.IsEmptyAccount(account_->GetText().c_str()))
        return;
    account_->SetText(accounts.NormalizeAccount(account_->GetText().c_str()));
    char wanted = parts_.partyType.empty() ? ' ' : parts_.partyType[0];
    int kind = wanted == 'C' ? 0 : wanted == 'F' ? 1 : 2;
    if (!accounts.FindByCode(accounts.AccountKey(account_->GetText().c_str()))) {
        Refuse(UnknownAccount[kind], 0, 0, account_);
        return;
    }
    if (accounts.STATO[0] != 'S') {
        Refuse(InactiveAccount[kind], 0, 0, account_);
        return;
    }
    partyType_ = accounts.TIPOCONTO;
    accountName_ = EntryText::TrimRight(accounts.DESCRIZION);
    accountDescription_->SetText(accountName_);
    bool partnerExpected = wanted != 'A' && wanted != 'T' && wanted != ' ';
    if (partnerExpected && partyType_ == "A" && parts_.mode != 5) {
        partyType_.clear();
        if (kind < 2)
            Refuse(UnknownAccount[kind], 0, 0, account_);
        else
            Focus(account_);
        return;
    }
    if ((partyType_ == "C" || partyType_ == "F") && !PartnerSetUp(key))
        return;
    if ((wanted == 'C' || wanted == 'F') && partyType_ != std::string(1, wanted)) {
        bool customer = wanted == 'C';
        if (parts_.mode == 1 || parts_.mode == 7) {
            Refuse(OtherPartyRefused[0], OtherPartyRefused[customer ? 1 : 2], 0, account_);
            return;
        }
        std::string lines[2] = {EntryText::Message(OtherPartyQuestion[customer ? 0 : 2]), EntryText::Message(OtherPartyQuestion[customer ? 1 : 3])};
        if (!AskConfirmation(&parts_.window, lines[0].c_str(), lines[1].c_str())) {
            Focus(account_);
            return;
        }
    }
    WriteHeading();
    QVObjMOVCO row(state.CompanyConnection(), "", state.Today().c_str(), state.UserCode().c_str(), false, false);
    EntryText::Put(row.SOTTOCONTO, key);
    // The page has no description fields yet for the plug-in's answer to fill.
    HookSaveObject(&row, AccountRowHook);
}

bool HeaderPage::PartnerSetUp(const std::string& key)
{
    QVObjCLIFO& partners = parts_.partners;
    partners.SetType(parts_.partyType.c_str());
    if (!partners.FindByCode(key.c_str()))
        return true;
    bool partyIsOss = partners.OSS_SN[0] == 'S';
    if (partyIsOss != registerIsOss_) {
        char second[64];
        std::snprintf(second, sizeof second, partyIsOss ? "Il registro iva %s NO" : "Il registro iva %s SI",
                      parts_.vatRegisterCode.c_str());
        ShowMessage(&parts_.window, partyIsOss ? "Il Cliente \xe8 in regime OSS." : "Il Cliente NON \xe8 in regime OSS.",
                    second, CannotGoOn);
        account_->SetText(" ");
        partyType_.clear();
        Focus(account_);
        return false;
    }
    bool intraCheck = parts_.partyType != "A" && parts_.partyType != "T";
    if (intraCheck && parts_.mode == 1 && !parts_.modeVariant6 && !parts_.reversalEntry &&
        partners.STATOINTRA[0] != 'S') {
        partyType_.clear();
        Refuse(NotIntraCommunity[0], NotIntraCommunity[1], 0, account_);
        return false;
    }
    partyType_ = std::string(1, partners.TIPO[0]);
    accountName_ = EntryText::TrimRight(partners.RAGIONESOC);
    accountDescription_->SetText(accountName_);
    if (!parts_.openedEntry && paymentTerms_->IsEnabled()) {
        paymentTerms_->SetText(partners.CODPAG);
        CheckPaymentCode();
    }
    QVObjCFVEN& data = parts_.partnerData;
    data.SetType(partyType_.c_str());
    partyCostCentre_.clear();
    if (!data.FindByCode(key.c_str()))
        return true;
    char centre[8];
    std::snprintf(centre, sizeof centre, "%6.6s", data.CCOSTO);
    partyCostCentre_ = EntryText::IsBlank(centre) ? std::string() : centre;
    if (!parts_.openedEntry && proposeRowAccount) {
        const char* counterpart = partyType_ == "C" ? data.SC_RICAVO : data.SC_COSTO;
        if (!EntryText::IsBlank(counterpart))
            proposeRowAccount(parts_.headerAccounts.NormalizeAccount(counterpart));
    }
    return true;
}

void HeaderPage::WriteHeading()
{
    if (EntryText::IsBlank(accountDescription_->GetText()))
        return;
    char line[80];
    std::snprintf(line, sizeof line, "%10.10s %30.30s  %10.10s", account_->GetText().c_str(),
                  EntryText::TrimRight(parts_.headerAccounts.DESCRIZION).c_str(),
                  docNumber_ != nullptr ? docNumber_->GetText().c_str() : "");
    heading_ = line;
    if (setHeading)
        setHeading(heading_);
}

void HeaderPage::DocumentDateExit()
{
    if (parts_.mode == 2 || documentDate_ == nullptr)
        return;
    if (parts_.documentDateRequired && documentDate_->IsBlank()) {
        ShowMessage(&parts_.window, " ", DocumentDateRequired);
        Focus(documentDate_);
        return;
    }
    if (!CheckDate(documentDate_, DocumentDateMessage))
        return;
    if (!documentDate_->IsBlank() && documentDate_->GetDate() > registrationDate_->GetDate())
        Refuse(DocumentAfterRegistration[0], DocumentAfterRegistration[1], 0, documentDate_);
}

void HeaderPage::TotalExit()
{
    if (total_->GetNumber() < 0) {
        std::string text = EntryText::Message(NegativeAmount);
        ShowMessage(&parts_.window, " ", text.c_str());
        Focus(total_);
        return;
    }
    if (onTotals)
        onTotals();
}
