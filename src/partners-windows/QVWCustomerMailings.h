#pragma once
#include "framework/QVWindow.h"

#include <memory>
#include <string>
#include <vector>

class CustomerMailingsOwner;
class QVButton;
class QVColumnList;
class QVListButton;
class QVObjINVII;
class QVObjTABRIAZ;
class QVObjTIPODOCU;
class QVRadioButton;
class QVTextField;

// Which contact persons of a customer, supplier or prospect receive each document type, by e-mail
// or by fax. The user chooses the partner (or the window is opened for the partner of its owner,
// which then stays fixed), and builds the list in memory: a document type, or a kind that stands
// for every document type of that kind, and a contact; at most four e-mail recipients or one fax
// recipient per document type. Salva replaces every stored row of the partner with the list in one
// transaction and closes the window; a refused write rolls back and keeps the window and its list.
// Cancella saves an empty list.
class QVWCustomerMailings : public QVWindow {
public:
    static constexpr int PartnerCodeId = 2;
    static constexpr int DocTypeId = 100;
    static constexpr int ContactId = 200;
    static constexpr int CustomerId = 10001;
    static constexpr int SupplierId = 10002;
    static constexpr int ProspectId = 10003;
    static constexpr int ByMailId = 10011;
    static constexpr int ByFaxId = 10013;
    static constexpr int RecipientsId = 15000;
    static constexpr int DocKindId = 15002;
    // The argument of a call the window makes to itself.
    static constexpr long SelfCall = -999;
    static constexpr int MailLimit = 4;
    static constexpr int FaxLimit = 1;

    // numericCodes and codeLength: the company's partner-code format; owner: the window that opens
    // this one for its partner, or null for the partner choice.
    QVWCustomerMailings(bool numericCodes, int codeLength, CustomerMailingsOwner* owner = nullptr);
    ~QVWCustomerMailings() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    const std::string& TitleText() const { return titleText_; }
    QVRadioButton* TypeButton(char type) const;
    QVRadioButton* ByMailButton() const { return byMail_; }
    QVRadioButton* ByFaxButton() const { return byFax_; }
    QVTextField* PartnerCode() const { return partnerCode_; }
    QVTextField* PartnerName() const { return partnerName_; }
    QVTextField* DocType() const { return docType_; }
    QVTextField* DocTypeName() const { return docTypeName_; }
    QVTextField* Contact() const { return contact_; }
    QVTextField* ContactName() const { return contactName_; }
    QVListButton* DocKind() const { return docKind_; }
    QVColumnList* Recipients() const { return recipients_; }
    QVButton* SaveButton() const { return save_; }
    QVButton* DeleteButton() const { return delete_; }
    QVButton* AddButton() const { return add_; }
    // The index of the kind item that stands for no kind.
    int NoKindIndex() const { return noKindIndex_; }
    // The kind letters in the order of the kind list.
    static const char* KindLetters();

private:
    void BuildControls(float codeLength);
    QVTextField* AddField(float column, float row, float width, const std::string& mask, int id = 0);
    void AddLookupButtons(QVTextField* code, QVTextField* name, float codeColumn, float nameColumn, float row);

    void LoadPartner();
    void ClearPartner();
    void ChooseType(int id, long argument);
    void SetPartyContext(const char* type, const char* code);
    void KeepExclusive(QVRadioButton* pressed, QVRadioButton* other);
    void ShowHeader();
    void CheckDocType(long argument);
    void CheckContact();
    void KindChosen();
    void AddRecipients();
    void AddForCurrentType(bool byKind, bool& stop);
    void RemoveRecipient();
    bool Save();
    bool WriteRows();
    void Delete();
    void NewForm();
    void End(long argument);

    std::string RowText(const std::string& docType, bool contactFound) const;
    bool HasPartner() const;
    void Refuse(int first, int second, int third, CView* field);
    void Focus(CView* field);

    std::unique_ptr<QVObjTABRIAZ> contactRecord_;
    std::unique_ptr<QVObjTABRIAZ> contactSearch_;
    std::unique_ptr<QVObjTIPODOCU> docTypes_;
    std::unique_ptr<QVObjINVII> mailings_;
    CustomerMailingsOwner* owner_;
    std::string titleText_;
    std::string headerText_;
    int noKindIndex_ = 0;

    QVRadioButton* customer_ = nullptr;
    QVRadioButton* supplier_ = nullptr;
    QVRadioButton* prospect_ = nullptr;
    QVRadioButton* byMail_ = nullptr;
    QVRadioButton* byFax_ = nullptr;
    QVTextField* partnerCode_ = nullptr;
    QVTextField* partnerName_ = nullptr;
    QVTextField* docType_ = nullptr;
    QVTextField* docTypeName_ = nullptr;
    QVTextField* contact_ = nullptr;
    QVTextField* contactName_ = nullptr;
    QVListButton* docKind_ = nullptr;
    QVColumnList* recipients_ = nullptr;
    QVButton* add_ = nullptr;
    QVButton* save_ = nullptr;
    QVButton* new_ = nullptr;
    QVButton* delete_ = nullptr;
    QVButton* fine_ = nullptr;
};
