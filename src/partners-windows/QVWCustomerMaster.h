#pragma once
#include "CustomerMasterSettings.h"

#include "framework/QVWindow.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CView;
class QVButton;
class QVCheckBox;
class QVDateField;
class QVListButton;
class QVNumberField;
class QVObjABICAB;
class QVObjAGENTI;
class QVObjCAUS770;
class QVObjBANCHE;
class QVObjCENTRCOS;
class QVObjSEDIINPS;
class QVObjTABMANS;
class QVObjTACLCLFO;
class QVObjCFVEN;
class QVObjCLIFO;
class QVObjCOMUNI;
class QVObjCONTROPA;
class QVObjCPG;
class QVObjPIACON;
class QVObjQVCONFIG;
class QVObjSTATIEST;
class QVObjTABIVA;
class QVObjTABMAGAZ;
class QVObjTABPORTI;
class QVObjTABTELIS;
class QVObjTACONTI;
class QVObjTAZOCO;
class QVObjTIPCONTR;
class QVObjTPAS770;
class QVObjVETTORI;
class QVObject;
class QVRadioButton;
class QVTextField;

// The customer and supplier master: one partner (customer, supplier or prospect) with its identity
// row (CLIFO), its commercial row (CFVEN) and, for customers and suppliers, its ledger sub-account
// (PIACON), on seven tab pages.
//
// Leaving the code field loads and locks the three rows of a stored partner (a partner that another
// user holds is reported and not loaded) or prepares a new one; New, End, the reset after a save or a
// deletion and the load of another partner release every row the window locked. Salva checks the
// form, numbers a new partner when automatic numbering is on, and writes the three rows in one
// transaction on the company connection: a refused write rolls everything back and keeps the form
// as typed. Cancella refuses a partner that the books still use and deletes the three rows and the
// partner's balances in one transaction.
class QVWCustomerMaster : public QVWindow {
public:
    // Command ids of the controls that the window's handlers and the tests name.
    enum Id : int {
        CodeId = 1,
        NameId = 2,
        AccountTypeId = 3,
        SequenceId = 4,
        MunicipalityId = 5,
        StateId = 7,
        FiscalCodeId = 9,
        VatNumberId = 10,
        PaymentId = 13,
        ZoneId = 14,
        BankBranchId = 15,
        PriceListId = 17,
        DiscountClassId = 18,
        CarrierFirstId = 24,
        CarrierLastId = 28,
        PortId = 29,
        AgentId = 30,
        PayeeId = 31,
        CreditLimitId = 42,
        PayeeTypeId = 44,
        VatCodeId = 46,
        ContractTypeId = 55,
        CopiesId = 58,
        SkipDayId = 61,
        WarehouseId = 70,
        PaymentReasonId = 72,
        MandateDateId = 76,
        ActivationDateId = 94,
        BirthDateId = 34,
        SalesAccountId = 43,
        CorrelatedId = 56,
        InvoiceToId = 59,
        RdaAccountId = 75,
        RecipientCodeId = 5000,
        BankAccountId = 71,
        BirthMunicipalityId = 35,
        BirthStateId = 36,
        CostCentreId = 57,
        JobTitleId = 60,
        ClassFirstId = 65,
        InpsOfficeId = 69,
        DomicileMunicipalityId = 80,
        DomicileId = 81,
        MergedMunicipalityId = 95,
        PaymentAId = 88,
        PaymentBId = 89,
        CinId = 114,
        IbanId = 115,
        InvoiceCheckId = 10030,
        SplitPaymentId = 10040,
        CustomerId = 15001,
        SupplierId = 15002,
        ProspectId = 15099,
        VatReductionFirstId = 15003,
        VatReductionLastId = 15005,
        RecordOut = 20100,
        RecordIn = 20101,
    };
    static constexpr long SelfCall = -999;
    static constexpr long CheckPass = -1;
    static constexpr long CallerSave = -997;
    static constexpr int PageCount = 7;

    explicit QVWCustomerMaster(const CustomerMasterSettings& settings);
    ~QVWCustomerMaster() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    // The controls by the column they show ("RAGIONESOC", "CODIBAN", ...) or by their name
    // ("AccountType", "AccountTypeDesc", "Code"); null for an unknown name.
    CView* Control(const std::string& name) const;
    QVTextField* Field(const std::string& name) const;
    QVCheckBox* Check(const std::string& name) const;
    QVRadioButton* Radio(const std::string& name) const;
    QVButton* SaveButton() const { return save_; }
    QVButton* DeleteButton() const { return delete_; }

    bool IsProspect() const;
    bool B2bLayout() const;
    bool IsRecordLoaded() const { return recordLoaded_; }
    const std::string& TitleText() const { return title_; }
    const std::string& InitialCode() const { return initialCode_; }
    bool SavedForCaller() const { return savedForCaller_; }
    // The rows of the partner on screen that the window holds locked.
    bool HoldsLocks() const;

    QVObjCLIFO& Master() const { return *master_; }
    QVObjCFVEN& Commercial() const { return *commercial_; }
    QVObjPIACON& Account() const { return *account_; }

private:
    enum class Table { None, Master, Commercial, Account };
    enum class Kind { Text, Code, Number, NumberText, Date, Check, RadioValue };
    struct Binding {
        Table table;
        const char* column;
        Kind kind;
        CView* control;
        const char* value;
    };
    struct Lookup {
        QVObject* record;
        const char* descriptionColumn;
        int inactiveMessage;
        int missingMessage;
    };

    // Construction.
    void CreateRecords();
    void BuildGeneralPage();
    void BuildCommercialPage();
    void BuildBankPage();
    void BuildInvoicingPage();
    void BuildShippingPage();
    void BuildPayeePage();
    void BuildRepresentativePage();
    void BuildButtons();
    void BuildToolButtons();
    void OnDocumentButton(int id);
    void RefreshDocumentButtons();
    void ApplyPageFocus();

    // Control makers: each adds the control (and its label) to the page being built.
    void Label(float x, float y, const std::string& text);
    void LabelMessage(float x, float y, int message);
    void Frame(float left, float top, float right, float bottom);
    QVTextField* Text(const std::string& name, float x, float y, float width, const std::string& mask, int id = 0,
                      int help = 0, long attributes = 0x2080);
    QVNumberField* Number(const std::string& name, float x, float y, float width, int digits, int decimals,
                          int id = 0, int help = 0);
    QVNumberField* Amount(const std::string& name, float x, float y, int digits, int decimals, int id = 0,
                          int help = 0);
    QVDateField* Date(const std::string& name, float x, float y, int id = 0, int help = 0);
    QVCheckBox* CheckBox(const std::string& name, float l, float t, float r, float b, const std::string& caption,
                         bool on, int id = 0);
    QVRadioButton* RadioButton(const std::string& name, float l, float t, float r, float b,
                               const std::string& caption, bool on, int id = 0);
    QVListButton* List(const std::string& name, float l, float t, float r, float b,
                       const std::vector<std::string>& items, int id = 0);
    void LookupButton(float x, float y, QVTextField* key, QVTextField* target, int searchKey, bool active);
    QVTextField* CodeWithDescription(const std::string& name, float x, float y, float width, const std::string& mask,
                                     int id, int help, QVObject* record, float descX, float descWidth,
                                     int descMaskLength);
    template <class T>
    T* Install(T* control, const std::string& name, int id);
    template <class T>
    T* InstallField(T* field, const std::string& name, int id, int help);
    void Bind(Table table, const char* column, Kind kind, CView* control, const char* value = nullptr);
    void Register(const std::string& name, CView* control);

    // Form state.
    void ClearFields();
    void ShowBoundColumns(Table table);
    void StoreBoundColumns(Table table);
    void ShowMasterData();
    void ShowCommercialData();
    void ShowAccountData();
    void StoreMasterData();
    void StoreCommercialData();
    void StoreAccountData();
    void StoreCommercialRules();
    void SetPartnerKind(const char* kind);
    void ApplyKindLayout(char kind, bool loaded);
    void EnableTradeFields(bool on);
    void EnableControl(const char* name, bool on);
    void EmptyControl(const char* name);
    void EnablePayeeFields(bool on);
    void EnablePersonFields(bool on);
    void EnableBlacklistPersonFields();
    void EnableCommPersonFields();
    void EnableIntentLetterFields(bool on);
    void RefreshDescriptions();
    void ReleaseLocks();
    void ShowNewTitle();
    void SetKindRadios(char kind);
    char KindOnScreen() const;

    // Events.
    void OnCodeExit(long argument);
    bool LoadPartner(const std::string& key);
    bool OwnAgentsPartner(const std::string& key);
    void PrepareNewPartner(const std::string& key);
    void OnNameExit(long argument);
    void OnAccountExit(long argument);
    void OnKindRadio(int id, long argument);
    void OnExclusiveRadio(int id, const std::vector<std::string>& group);
    void OnMunicipalityExit(long argument);
    void OnStateExit(long argument);
    void OnFiscalCodeExit(long argument);
    void OnVatNumberExit(long argument);
    void OnCodeLookup(int id, long argument);
    void OnAgentExit(long argument);
    void OnBankBranchExit(long argument);
    void OnIbanExit(long argument);
    void OnCinExit(long argument);
    void OnDateLimitExit(int id, long argument);
    void OnCopiesExit(long argument);
    void OnPaymentReasonExit(long argument);
    void OnBirthStateExit(long argument);
    int FindState(double number, int inactiveMessage, int missingMessage, std::string& name);
    void OnBankAccountExit(long argument);
    std::string CurrencyCode(int entry) const;
    void OnPayeeMunicipalityExit(int id, long argument);
    void OnInpsOfficeExit(long argument);
    void OnDomicileExit();
    void OnWarehouseExit(int id, long argument);
    void ApplyDependentStates();
    void OnElectronicInvoice();
    void OnRecipientKind(bool b2b);
    void OnRecipientCode();
    void OnRepresentative();
    void OnInterestOptions();
    void OnOneStopShop(long argument);
    void OnExemptionCode();
    void OnNaturalPerson();
    void OnAccountCodeExit(int id, long argument);
    void OnPartnerCodeExit(int id, long argument);
    void OnDateExit(int id, long argument);
    void OnSplitPayment(long argument);
    void OnInvoiceDispatch(int id);
    void Refuse(CView* field, int first, int second = 0, int third = 0);
    void Focus(CView* field);

    // Save and delete.
    void Save(long argument);
    bool RunSaveChecks();
    bool NumberNewPartner(bool& numbering);
    bool WritePartner(bool numbering);
    void Delete();
    bool CanDeleteParty(const std::string& key);
    bool ProspectIsFree(bool withAddresses);
    bool DeleteRows();
    bool CopyZone();
    void NewCommand();
    void EndCommand();
    void ReportNotSaved();

    std::string CodeKey(const std::string& shown) const;
    std::string CodeKeyOfField() const;
    std::string FieldText(const std::string& name) const;
    bool IsFieldBlank(const std::string& name) const;

    CustomerMasterSettings settings_;
    std::string title_;
    int currentPage_ = 0;
    bool eInvoiceOn_ = false;
    bool euroAmounts_ = false;
    bool zoneCopy_ = false;
    std::string defaultRdaAccount_;

    // Records.
    std::unique_ptr<QVObjCLIFO> master_;
    std::unique_ptr<QVObjCLIFO> lookupAny_;
    std::unique_ptr<QVObjCLIFO> lookupSupplier_;
    std::unique_ptr<QVObjCFVEN> commercial_;
    std::unique_ptr<QVObjPIACON> account_;
    std::unique_ptr<QVObjPIACON> salesAccount_;
    std::unique_ptr<QVObjTACONTI> accountType_;
    std::unique_ptr<QVObjCOMUNI> municipality_;
    std::unique_ptr<QVObjSTATIEST> country_;
    std::unique_ptr<QVObjCPG> paymentTerms_;
    std::unique_ptr<QVObjABICAB> bankBranch_;
    std::unique_ptr<QVObjTAZOCO> zone_;
    std::unique_ptr<QVObjTABTELIS> priceList_;
    std::unique_ptr<QVObjTABPORTI> port_;
    std::unique_ptr<QVObjTABIVA> vatCode_;
    std::unique_ptr<QVObjTIPCONTR> contractType_;
    std::unique_ptr<QVObjTPAS770> payeeType_;
    std::unique_ptr<QVObjVETTORI> carrier_;
    std::unique_ptr<QVObjAGENTI> agent_;
    std::unique_ptr<QVObjTABMAGAZ> warehouse_;
    std::unique_ptr<QVObjQVCONFIG> config_;
    std::unique_ptr<QVObjCONTROPA> postingParams_;
    std::unique_ptr<QVObjCAUS770> paymentReason_;
    std::unique_ptr<QVObjTABMANS> jobTitle_;
    std::unique_ptr<QVObjBANCHE> bank_;
    std::unique_ptr<QVObjSEDIINPS> inpsOffice_;
    std::unique_ptr<QVObjCENTRCOS> costCentre_;
    std::unique_ptr<QVObjTACLCLFO> classes_[4];

    // Controls.
    std::map<std::string, CView*> controls_;
    std::vector<Binding> bindings_;
    std::map<int, Lookup> lookups_;
    QVButton* save_ = nullptr;
    QVButton* new_ = nullptr;
    QVButton* delete_ = nullptr;
    QVButton* navigator_ = nullptr;
    QVButton* explode_ = nullptr;
    QVButton* end_ = nullptr;

    // State.
    bool recordLoaded_ = false;
    bool accountPending_ = false;
    bool kindChanged_ = false;
    bool prospectConverted_ = false;
    bool forceAccountAppend_ = false;
    bool commercialExisted_ = false;
    bool savedForCaller_ = false;
    std::string initialCode_;
    std::string loadedCode_;
    std::string lastCodeText_;
    std::string lastAccountText_;
    std::string newRecordNumber_;
    std::string documentKey_;
    int baseCurrencyIndex_ = -1;
    bool agentRestricted_ = false;
    std::string loadedLatitude_;
    std::string loadedLongitude_;
};
