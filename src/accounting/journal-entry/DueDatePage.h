#pragma once
#include <string>

class CView;
class QVAmountField;
class QVButton;
class QVCheckBox;
class QVDateField;
class QVListBox;
class QVListButton;
class QVNumberField;
class QVObjCAUSCONT;
class QVObjCONTROPA;
class QVObjCPG;
class QVTextField;
class QVWindow;

// The due-date page of the journal entry window: the editing fields of one due date (payment kind,
// date, amount, descriptions, bank coordinates, company bank, address), its flags, the list of the
// due dates and the add and remove buttons, with their initial states. The due-date logic gives
// them their behaviour.
class DueDatePage {
public:
    static constexpr int Page = 3;
    static constexpr int PaymentKindListId = 15007;
    static constexpr int DueDateId = 17;
    static constexpr int AmountId = 28;
    static constexpr int AbiCabId = 33;
    static constexpr int CinId = 114;
    static constexpr int IbanId = 115;
    static constexpr int CompanyBankId = 32;
    static constexpr int DestinationId = 322;
    static constexpr int AdvancePaymentId = 234;
    static constexpr int CurrencyAmountsId = 10002;
    static constexpr int SelectedVatRowsId = 10123;
    static constexpr int ListId = 15005;

    struct Parts {
        QVWindow& window;
        QVObjCPG& paymentTerms;
        QVObjCAUSCONT& causals;
        QVObjCONTROPA& postingParameters;
        std::string causalCode;
        std::string partyType;
        bool openedEntry;
        int accountWidth;
        int amountDecimals;
    };

    explicit DueDatePage(const Parts& parts);
    void Build();

    // The posting parameters allow an immediate payment (GIROC_PAG 'S').
    bool ImmediatePaymentAllowed() const { return immediatePaymentAllowed_; }

    QVListButton* PaymentKindList() const { return paymentKind_; }
    QVDateField* DueDateField() const { return dueDate_; }
    QVAmountField* AmountField() const { return amount_; }
    QVAmountField* AdvancePaymentField() const { return advancePayment_; }
    QVCheckBox* BlockedDueDateCheck() const { return blocked_; }
    QVCheckBox* SelectedVatRowsCheck() const { return selectedVatRows_; }
    QVListBox* DueDateList() const { return list_; }

private:
    void Place(CView* control);
    void Label(float column, float row, const std::string& text);
    QVTextField* Text(float column, float row, float width, const std::string& mask, int help, int id = 0);
    void SetAdvancePaymentState();

    Parts parts_;
    bool immediatePaymentAllowed_ = false;
    QVListButton* paymentKind_ = nullptr;
    QVDateField* dueDate_ = nullptr;
    QVAmountField* amount_ = nullptr;
    QVAmountField* advancePayment_ = nullptr;
    QVCheckBox* blocked_ = nullptr;
    QVCheckBox* selectedVatRows_ = nullptr;
    QVListBox* list_ = nullptr;
};
