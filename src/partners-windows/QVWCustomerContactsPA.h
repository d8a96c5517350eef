#pragma once
#include "db/RowVersionGuard.h"
#include "framework/QVWindow.h"

#include <memory>
#include <string>

class QVButton;
class QVCheckBox;
class QVNumberField;
class QVObjTABRIAZ;
class QVRadioButton;
class QVTextField;

// The contact persons of one customer, supplier or prospect in a window of their own: the user
// chooses the kind and types the party's code, then a contact code, which loads (and locks) the
// contact or begins a new one; the address and the role are looked up in their tables. Salva writes
// the contact with the rule that a party has at most one contact who receives its PA/B2B
// electronic invoices; Cancella deletes a loaded contact, Nuovo begins again with no party, Fine
// closes. The second page has the phones, the home page and the e-mail with their buttons.
//
// A write is one transaction: a refused write, delete or commit rolls back, keeps the form as it
// was typed and leaves the database layer's message as the report; only a committed write clears
// the contact.
class QVWCustomerContactsPA : public QVWindow {
public:
    static constexpr int ContactCodeId = 1;
    static constexpr int PartyCodeId = 2;
    static constexpr int AddressCodeId = 3;
    static constexpr int RoleCodeId = 4;
    static constexpr int CustomerId = 10001;
    static constexpr int SupplierId = 10002;
    static constexpr int ProspectId = 10003;
    static constexpr int RecordOut = 20100;
    static constexpr int RecordIn = 20101;
    // The argument of a call the window makes to itself.
    static constexpr long SelfCall = -999;
    // The argument of the save-time check of every field.
    static constexpr long CheckPass = -1;

    // telephony, internet, mail: the Telefona, Internet and Mail buttons are usable; numericCodes
    // and codeLength: the company's customer-code format.
    QVWCustomerContactsPA(bool telephony, bool numericCodes, int codeLength, bool internet, bool mail);
    ~QVWCustomerContactsPA() override;

    void DoCommand(int id, long argument) override;
    // Back to no party chosen: only the kind and the party code are usable.
    void ResetForm() override;
    // Back to the party chosen, after a save or a deletion.
    void ClearContact();

    QVObjTABRIAZ& Record() const { return *record_; }
    bool IsEditing() const { return editing_; }
    const std::string& TitleText() const { return titleText_; }
    QVRadioButton* TypeButton(char type) const;
    QVTextField* PartyCode() const { return partyCode_; }
    QVTextField* PartyName() const { return partyName_; }
    QVTextField* ContactCode() const { return contactCode_; }
    QVTextField* ContactName() const { return contactName_; }
    QVNumberField* AddressCode() const { return addressCode_; }
    QVTextField* AddressName() const { return addressName_; }
    QVTextField* RoleCode() const { return roleCode_; }
    QVTextField* RoleName() const { return roleName_; }
    QVCheckBox* ActiveBox() const { return active_; }
    QVCheckBox* InvoiceContactBox() const { return invoiceContact_; }
    // The communication fields: phone prefix, phone, fax prefix, fax, telex, home page, e-mail.
    QVTextField* Communication(int index) const { return communication_[index]; }
    QVButton* SaveButton() const { return save_; }
    QVButton* DeleteButton() const { return delete_; }
    QVButton* PhoneButton() const { return phoneButton_; }
    QVButton* InternetButton() const { return internetButton_; }
    QVButton* MailButton() const { return mailButton_; }

    // The tel: link of a phone number: its digits, and a leading '+'; empty when it has no digit.
    static std::string PhoneLink(const std::string& prefix, const std::string& number);

    static constexpr int CommunicationCount = 7;
    enum CommunicationField { PhonePrefixField, PhoneField, FaxPrefixField, FaxField, TelexField, HomePageField, MailField };

private:
    void BuildPartyPage(float codeLength);
    void BuildCommunicationPage(bool telephony, bool internet, bool mail);
    void BuildButtons();
    QVTextField* AddField(float column, float row, float width, const std::string& mask, int page, int id = 0,
                          long attributes = 0x2080);
    void AddLabel(float column, float row, const std::string& text, int page);

    void ChooseType(int id, long argument);
    void PartyCodeExit(long argument);
    void ContactCodeExit(long argument);
    void ShowLoadedContact();
    void ShowAddressOfContact();
    void ShowRoleOfContact();
    void BeginNewContact();
    void AddressExit(long argument);
    void RoleExit(long argument);
    void Save();
    bool OtherInvoiceContact();
    bool WriteContact();
    bool RefindLoadedContact();
    void Delete();
    void AskAndThen(QVButton* stay, void (QVWCustomerContactsPA::*then)());
    void NewParty();
    void CallPhone();
    void OpenHomePage();
    void WriteMail();

    void SetPartyType(char type);
    void ScopeAddresses();
    void ShowTypeButtons();
    void ClearPartyFields();
    void EmptyContactFields(bool keepNames);
    void EnableContactFields(bool on);
    void ShowNewMode();
    void Refuse(int first, int second, int third, CView* field);
    void Focus(CView* field);
    std::string PartyKey() const;
    std::string ContactCodeText() const;
    std::string AddressText() const;

    std::unique_ptr<QVObjTABRIAZ> record_;
    std::string titleText_;
    bool numericCodes_;
    int codeLength_;
    bool editing_ = false;
    // The contact loaded and the row as it was shown, for the checked write of its save.
    std::string loadedCode_;
    RowVersionGuard shownImage_;

    QVRadioButton* customer_ = nullptr;
    QVRadioButton* supplier_ = nullptr;
    QVRadioButton* prospect_ = nullptr;
    QVTextField* partyCode_ = nullptr;
    QVTextField* partyName_ = nullptr;
    QVTextField* contactCode_ = nullptr;
    QVTextField* contactName_ = nullptr;
    QVNumberField* addressCode_ = nullptr;
    QVTextField* addressName_ = nullptr;
    QVTextField* roleCode_ = nullptr;
    QVTextField* roleName_ = nullptr;
    QVCheckBox* active_ = nullptr;
    QVCheckBox* invoiceContact_ = nullptr;
    QVTextField* communication_[CommunicationCount] = {};
    QVButton* phoneButton_ = nullptr;
    QVButton* internetButton_ = nullptr;
    QVButton* mailButton_ = nullptr;
    QVButton* save_ = nullptr;
    QVButton* new_ = nullptr;
    QVButton* delete_ = nullptr;
    QVButton* fine_ = nullptr;
};
