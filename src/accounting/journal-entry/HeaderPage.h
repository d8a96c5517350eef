#pragma once
#include <functional>
#include <string>

class CView;
class QVAmountField;
class QVDateField;
class QVObjPIACON;
class QVObjCFVEN;
class QVObjCLIFO;
class QVObjCPG;
class QVObjTIDOIVA;
class QVTextField;
class QVWindow;

// The header page of the journal entry window, the part that an entry is typed with: the accrual
// and registration dates, the account of the customer, supplier or ledger with its name, the
// document number and date and the document total. Its exits check the dates, look the account up
// (offering it to the customisation hooks), check it against the party type the window was opened
// for, and write the heading line of the row pages.
class HeaderPage {
public:
    static constexpr int Page = 0;
    static constexpr int AccrualDateId = 1;
    static constexpr int RegistrationDateId = 2;
    static constexpr int DocTypeId = 3;
    static constexpr int AccountId = 4;
    static constexpr int PaymentTermsId = 6;
    static constexpr int DocumentDateId = 8;
    static constexpr int TotalId = 23;
    static constexpr int DocNumberId = 55;
    static constexpr int AccountListHook = 396;
    static constexpr int AccountRowHook = 560;

    struct Parts {
        QVWindow& window;
        QVObjPIACON& headerAccounts;
        QVObjTIDOIVA& documentTypes;
        QVObjCPG& paymentTerms;
        QVObjCLIFO& partners;
        QVObjCFVEN& partnerData;
        std::string partyType;  // the type the window was opened for: C, F, A or blank
        int mode;
        bool modeVariant6;
        bool reversalEntry;
        std::string vatRegisterCode;
        bool openedEntry;
        bool numericAccounts;
        int accountWidth;
        bool documentDateRequired;
        int amountDecimals;
    };

    explicit HeaderPage(const Parts& parts);

    void Build();
    bool DoCommand(int id, long argument);
    void ClearFields(const std::string& accrualDate, const std::string& registrationDate);
    // The causal's VAT document type written into its field, then left as by program.
    void SetDocumentType(const std::string& code);

    // Places the accrual date in its financial year (the window's year check).
    std::function<void(const std::string&)> selectYear;
    // Checks the registration date against the entry's year: the refusal shown, false.
    std::function<bool(const std::string&)> checkRegistrationDate;
    // The heading line of the row pages.
    std::function<void(const std::string&)> setHeading;
    // The total changed: the totals are recomputed.
    std::function<void()> onTotals;
    // A new entry's counterpart account proposed for the rows, from the partner's data.
    std::function<void(const std::string&)> proposeRowAccount;

    // The entry's VAT register is a one-stop-shop register (known once the causal is set up).
    void SetRegisterIsOss(bool on) { registerIsOss_ = on; }
    // The cost centre of the partner's commercial data, "%6.6s"; empty without one.
    const std::string& PartyCostCentre() const { return partyCostCentre_; }

    QVDateField* AccrualDateField() const { return accrualDate_; }
    QVDateField* RegistrationDateField() const { return registrationDate_; }
    QVTextField* DocTypeField() const { return docType_; }
    QVTextField* DocTypeDescriptionField() const { return docTypeDescription_; }
    QVTextField* AccountField() const { return account_; }
    QVTextField* AccountDescriptionField() const { return accountDescription_; }
    QVTextField* PaymentTermsField() const { return paymentTerms_; }
    QVTextField* PaymentTermsDescriptionField() const { return paymentTermsDescription_; }
    QVTextField* DocNumberField() const { return docNumber_; }
    QVDateField* DocumentDateField() const { return documentDate_; }
    QVAmountField* TotalField() const { return total_; }
    // The party type of the accepted account (C, F or A), empty while none is.
    const std::string& PartyType() const { return partyType_; }
    const std::string& Heading() const { return heading_; }

private:
    bool CheckDate(QVDateField* field, int message);
    void DocTypeExit();
    // The payment terms typed or proposed: their description shown; false when blank or refused.
    bool CheckPaymentCode();
    void AccountExit();
    // The customer or supplier behind the account: false when the partner is refused.
    bool PartnerSetUp(const std::string& key);
    void DocumentDateExit();
    void TotalExit();
    void WriteHeading();
    void Refuse(int message, int second, int third, CView* field);
    void Focus(CView* field);

    Parts parts_;
    std::string partyType_;
    std::string accountName_;
    std::string heading_;
    std::string partyCostCentre_;
    bool registerIsOss_ = false;

    QVDateField* accrualDate_ = nullptr;
    QVDateField* registrationDate_ = nullptr;
    QVTextField* docType_ = nullptr;
    QVTextField* docTypeDescription_ = nullptr;
    QVTextField* account_ = nullptr;
    QVTextField* accountDescription_ = nullptr;
    QVTextField* paymentTerms_ = nullptr;
    QVTextField* paymentTermsDescription_ = nullptr;
    QVTextField* docNumber_ = nullptr;
    QVDateField* documentDate_ = nullptr;
    QVAmountField* total_ = nullptr;
};
