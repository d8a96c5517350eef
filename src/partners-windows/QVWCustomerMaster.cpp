#include "QVWCustomerMaster.h"

#include "NumberedMessage.h"
#include "StandardText.h"

#include "admin/BankCodes.h"
#include "admin/QVCurrency.h"
#include "admin/QVObjQVCONFIG.h"
#include "admin/TaxCodes.h"
#include "appstate/ApplicationState.h"
#include "appstate/ConfigOptions.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjTACONTI.h"
#include "db/DbCType.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "documents/QVObjCONTROPA.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVButtonCancellaGuarded.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonC20097.h"
#include "framework/QVButtonC20102.h"
#include "framework/QVButtonEsplodi.h"
#include "framework/QVButtonExcel.h"
#include "framework/QVButtonInfo.h"
#include "framework/QVButtonInternet.h"
#include "framework/QVButtonItinerario.h"
#include "framework/QVButtonMail.h"
#include "framework/QVButtonMappa.h"
#include "framework/QVButtonPDF.h"
#include "framework/QVButtonPaint.h"
#include "framework/QVButtonScan.h"
#include "framework/QVButtonSuoni.h"
#include "framework/QVButtonTelefona.h"
#include "framework/QVButtonViewer.h"
#include "framework/QVButtonWord.h"
#include "framework/QVButtonWordPad.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalvaGuarded.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDateField.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVObjValueMap.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "framework/RecordDocuments.h"
#include "kit/Bell.h"
#include "partners/PartnerCodeNumbering.h"
#include "partners/PartnerReferences.h"
#include "tables/QVObjABICAB.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjLINGUE.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjSEDIINPS.h"
#include "tables/QVObjTABMANS.h"
#include "tables/QVObjTACLCLFO.h"
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjCENTRCOS.h"
#include "vat/QVObjTABVALUT.h"
#include "tables/QVObjPERIOFA.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABPORTI.h"
#include "tables/QVObjTABTELIS.h"
#include "tables/QVObjTASALSOT.h"
#include "tables/QVObjTAZOCO.h"
#include "tables/QVObjTIPCONTR.h"
#include "tables/QVObjTPAS770.h"
#include "tables/QVObjVETTORI.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"
#include "withholding/QVObjCAUS770.h"
#include "warehouse/QVObjTABIVA.h"
#include "warehouse/QVObjTABMAGAZ.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr long WindowAttributes = 147;
constexpr long LongAttributes = 0x2088;
const char* const EmptyAccount = "   .   ";
const char* const EmptyBranch = "     .     ";

enum Message : unsigned short {
    GeneralTab = 5626,
    CustomerCaption = 5627,
    SupplierCaption = 5628,
    ProspectCaption = 49742,
    CommercialTab = 5672,
    BankTab = 5692,
    InvoicingTab = 5712,
    ShippingTab = 5726,
    PayeeTab = 5741,
    RepresentativeTab = 35345,
    LoadedTitle = 5787,
    CustomerWord = 5788,
    SupplierWord = 5789,
    NewCustomerTitle = 5790,
    NewSupplierTitle = 49759,
    NewProspectTitle = 49758,
    CustomerTitle = 5773,
    SupplierTitle = 5777,
    ProspectTitle = 49755,
    HomeState = 49874,
    // The window's own texts.
    PartnerInUse = 64650,
    NotSaved = 64651,
    CountFailed = 64652,
    ProspectHasDocuments = 64653,
    NumberTooWide = 64654,
    DuplicateCode = 64655,
    AddressesUse1 = 64656,
    AddressesUse2 = 64657,
    NotDeleted = 64658,
};

std::string Msg(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string LeftTrimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string Column(QVObject* record, const char* column) {
    char value[300] = "";
    if (!record || !GetFieldValue(record, column, value, sizeof value)) return {};
    return value;
}

int ColumnWidth(QVObject* record, const char* column) {
    QVObject::ColumnView view{};
    for (int i = 0; record && record->GetColumn(i, view); ++i)
        if (std::strcmp(view.name, column) == 0) return view.cType == DbCType::Char ? view.bufferLength - 1 : 0;
    return 0;
}

void PutColumn(QVObject* record, const char* column, const std::string& value) {
    int width = ColumnWidth(record, column);
    std::string text = width > 0 && static_cast<int>(value.size()) > width ? value.substr(0, width) : value;
    SetFieldValue(record, column, text.c_str());
}

template <size_t N>
void Put(char (&column)[N], const std::string& text) {
    std::snprintf(column, N, "%s", text.c_str());
}

std::string NumberText(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A catalogue text used as a format (its conversions are checked when the catalogue is built).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
template <class... Args>
std::string Formatted(int message, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, GetMessageText(static_cast<unsigned short>(message)), args...);
    return text;
}
#pragma GCC diagnostic pop

}  // namespace

// The controls that are switched and emptied together.
namespace {
const char* const PayeeFields[] = {"COGNOME", "NOME", "CODIDIVA", "LstSESSO", "COD_IDENT", "DATA_NASC", "COMUN_NASC",
                                   "DOMIPERC", "STATO_NASC", "TIPASS770", "SEDEINPS", "RadPersFisica", "RadPersGiur",
                                   "CARICA", "CODESENZ", "POSIINPS", "CAUSAL770X", "CODFISEPR"};
const char* const DomicileFields[] = {"CAP_PERC", "LOC_PERC", "PROV_PERC"};
const char* const PayeeTail[] = {"COD_COMPER", "COD_COMPERDesc", "COMFUS", "COMFUSDesc"};
const char* const PayeeDescriptions[] = {"TIPASS770Desc", "CAUSAL770XDesc", "STATO_NASCDesc", "COMUN_NASCDesc",
                                         "SEDEINPSDesc", "CARICADesc", "COMUN_NASCProv"};
const char* const PersonFields[] = {"COGNOME", "NOME", "CODIDIVA", "DATA_NASC", "COMUN_NASC", "COMUN_NASCDesc",
                                    "STATO_NASC", "STATO_NASCDesc"};
const char* const IntentFields[] = {"NUM_LETT", "NUMLETT", "PROTTELRIC", "DATA_LETT", "DATA_ARRIV", "DATA_DECOR",
                                    "DATA_FINE"};
}  // namespace

// ---------------------------------------------------------------- construction

QVWCustomerMaster::QVWCustomerMaster(const CustomerMasterSettings& settings)
    : QVWindow(QVCharRect(1, 2, 99, 32), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      settings_(settings) {
    SetWindowCursor(this, 4);
    settings_.codeWidth = settings_.codeWidth < 1 ? 1 : settings_.codeWidth > 10 ? 10 : settings_.codeWidth;
    settings_.discountCount = settings_.discountCount < 0 ? 0 : settings_.discountCount > 5 ? 5 : settings_.discountCount;
    settings_.surchargeCount =
        settings_.surchargeCount < 0 ? 0 : settings_.surchargeCount > 2 ? 2 : settings_.surchargeCount;
    for (int i = 0; i < 4; ++i)
        settings_.classTitle[i] = i < settings_.classCount ? settings_.classTitle[i].substr(0, 20) : std::string();
    if (settings.type && settings.code) initialCode_ = settings.code;
    ApplicationState& state = ApplicationState::Current();
    ConfigOptions& options = state.CompanyOptions();
    eInvoiceOn_ = options.Flag(90520);
    // One set of amounts: the company keeps them in the national columns (FIDO, IMPPLAFOND).
    euroAmounts_ = false;
    zoneCopy_ = options.Flag(10299);
    CreateRecords();
    BuildGeneralPage();
    BuildCommercialPage();
    BuildBankPage();
    BuildInvoicingPage();
    BuildShippingPage();
    BuildPayeePage();
    BuildRepresentativePage();
    BuildButtons();
    ResetForm();
    ApplyPageFocus();
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWCustomerMaster::~QVWCustomerMaster() { ReleaseLocks(); }

void QVWCustomerMaster::CreateRecords() {
    ApplicationState& state = ApplicationState::Current();
    QVDbase* company = state.CompanyConnection();
    QVDbase* common = state.CommonConnection();
    const bool numeric = settings_.numericCodes;
    const int width = settings_.codeWidth;
    account_ = std::make_unique<QVObjPIACON>(company, numeric, width, "", false);
    salesAccount_ = std::make_unique<QVObjPIACON>(company, numeric, width, "", false);
    master_ = std::make_unique<QVObjCLIFO>(company, "C", numeric, width, false);
    commercial_ = std::make_unique<QVObjCFVEN>(company);
    commercial_->ExcludeField("CFVEN", "IMPMORD");
    commercial_->ExcludeField("CFVEN", "EIMPMORD");
    commercial_->ExcludeField("CFVEN", "IMPMSPED");
    commercial_->ExcludeField("CFVEN", "EIMPMSPED");
    // Under the agent restriction the partner lookups list only the user's agent's partners.
    const std::string& agentCode = state.Binding().agentCode;
    agentRestricted_ = state.ApplicationOptions().Flag(15001) && !Blank(agentCode) && state.HasRight(419);
    lookupAny_ = std::make_unique<QVObjCLIFO>(company, " ", numeric, width, agentRestricted_);
    lookupSupplier_ = std::make_unique<QVObjCLIFO>(company, "F", numeric, width, agentRestricted_);
    if (agentRestricted_) {
        lookupAny_->SetAgentFilter(agentCode.c_str());
        lookupSupplier_->SetAgentFilter(agentCode.c_str());
    }
    accountType_ = std::make_unique<QVObjTACONTI>(company, common);
    municipality_ = std::make_unique<QVObjCOMUNI>(common);
    paymentTerms_ = std::make_unique<QVObjCPG>(common);
    bankBranch_ = std::make_unique<QVObjABICAB>(common);
    country_ = std::make_unique<QVObjSTATIEST>(common);
    zone_ = std::make_unique<QVObjTAZOCO>(common);
    priceList_ = std::make_unique<QVObjTABTELIS>(company, "V");
    carrier_ = std::make_unique<QVObjVETTORI>(company, numeric, width);
    agent_ = std::make_unique<QVObjAGENTI>(company, true, 6);
    if (agentRestricted_) agent_->SetAreaManagerFilter(agentCode.c_str());
    port_ = std::make_unique<QVObjTABPORTI>(common);
    payeeType_ = std::make_unique<QVObjTPAS770>(company);
    vatCode_ = std::make_unique<QVObjTABIVA>(common);
    contractType_ = std::make_unique<QVObjTIPCONTR>(company);
    config_ = std::make_unique<QVObjQVCONFIG>(company);
    warehouse_ = std::make_unique<QVObjTABMAGAZ>(company, true, true);
    postingParams_ = std::make_unique<QVObjCONTROPA>(company);
    paymentReason_ = std::make_unique<QVObjCAUS770>(company);
    jobTitle_ = std::make_unique<QVObjTABMANS>(common);
    bank_ = std::make_unique<QVObjBANCHE>(company, common, numeric, width, false);
    inpsOffice_ = std::make_unique<QVObjSEDIINPS>(common);
    const char* const noCaptions[QVObjCENTRCOS::MaxLevels] = {};
    costCentre_ = std::make_unique<QVObjCENTRCOS>(company, numeric, width, 0, noCaptions);
    for (int level = 0; level < 4; ++level)
        classes_[level] = std::make_unique<QVObjTACLCLFO>(company, std::to_string(level).c_str());
    lookups_[JobTitleId] = {jobTitle_.get(), "DESCRIZION", 5606, 5605};
    lookups_[CostCentreId] = {costCentre_.get(), "DESCRIZION", 5601, 5600};
    for (int level = 0; level < 4; ++level)
        lookups_[ClassFirstId + level] = {classes_[level].get(), "DESCRIZION", 5875, 5874};
    if (postingParams_->FindByCode("") && !IsBlank(postingParams_->RDASOTTOCO))
        defaultRdaAccount_ = postingParams_->RDASOTTOCO;
    lookups_[PaymentId] = {paymentTerms_.get(), "DESCRIZION", 5811, 5812};
    lookups_[PaymentAId] = {paymentTerms_.get(), nullptr, 5811, 5812};
    lookups_[PaymentBId] = {paymentTerms_.get(), nullptr, 5811, 5812};
    lookups_[ZoneId] = {zone_.get(), "DESCRIZION", 5802, 5803};
    lookups_[PriceListId] = {priceList_.get(), "DESCRIZION", 5821, 5822};
    lookups_[PortId] = {port_.get(), "DESCRIZION", 5833, 5834};
    lookups_[PayeeTypeId] = {payeeType_.get(), "DESCRIZION", 5841, 5842};
    lookups_[VatCodeId] = {vatCode_.get(), "DESCRIZION", 5845, 5846};
    lookups_[ContractTypeId] = {contractType_.get(), "DESCRIZION", 5817, 5818};
    lookups_[AgentId] = {agent_.get(), "RAGIONESOC", 5831, 5832};
    lookups_[WarehouseId] = {warehouse_.get(), "DESCRIZION", 5895, 5894};
    for (int id = CarrierFirstId; id <= CarrierLastId; ++id) lookups_[id] = {carrier_.get(), "RAGIONESOC", 5623, 5624};
}

void QVWCustomerMaster::Register(const std::string& name, CView* control) {
    if (!name.empty()) controls_[name] = control;
}

void QVWCustomerMaster::Label(float x, float y, const std::string& text) {
    AddToPage(currentPage_, new QVLabel(this, QVCharPoint(x, y), text));
}

void QVWCustomerMaster::LabelMessage(float x, float y, int message) { Label(x, y, Msg(message)); }

void QVWCustomerMaster::Frame(float left, float top, float right, float bottom) {
    AddToPage(currentPage_, new QVGroupFrame(this, QVCharRect(left, top, right, bottom)));
}

// A control of the page being built: its command id, its place on the page and its name.
template <class T>
T* QVWCustomerMaster::Install(T* control, const std::string& name, int id) {
    if (id != 0) control->SetId(id);
    AddToPage(currentPage_, control);
    Register(name, control);
    return control;
}

// A field of the page being built, with the help text shown while it has the focus.
template <class T>
T* QVWCustomerMaster::InstallField(T* field, const std::string& name, int id, int help) {
    if (help != 0) field->SetHelpText(Msg(help));
    return Install(field, name, id);
}

QVTextField* QVWCustomerMaster::Text(const std::string& name, float x, float y, float width, const std::string& mask,
                                     int id, int help, long attributes) {
    if (static_cast<float>(mask.size()) > width && attributes == 0x2080) attributes = LongAttributes;
    return InstallField(new QVTextField(this, QVCharPoint(x, y), width, mask, attributes), name, id, help);
}

QVNumberField* QVWCustomerMaster::Number(const std::string& name, float x, float y, float width, int digits,
                                         int decimals, int id, int help) {
    return InstallField(new QVNumberField(this, QVCharPoint(x, y), width, digits, decimals), name, id, help);
}

QVNumberField* QVWCustomerMaster::Amount(const std::string& name, float x, float y, int digits, int decimals, int id,
                                         int help) {
    return InstallField(new QVAmountField(this, QVCharPoint(x, y), 0x2080, digits, decimals), name, id, help);
}

QVDateField* QVWCustomerMaster::Date(const std::string& name, float x, float y, int id, int help) {
    return InstallField(new QVDateField(this, QVCharPoint(x, y), 10, true), name, id, help);
}

QVCheckBox* QVWCustomerMaster::CheckBox(const std::string& name, float l, float t, float r, float b,
                                        const std::string& caption, bool on, int id) {
    return Install(new QVCheckBox(this, QVCharRect(l, t, r, b), caption, on ? 1 : 0), name, id);
}

QVRadioButton* QVWCustomerMaster::RadioButton(const std::string& name, float l, float t, float r, float b,
                                              const std::string& caption, bool on, int id) {
    return Install(new QVRadioButton(this, QVCharRect(l, t, r, b), caption, on ? 1 : 0), name, id);
}

QVListButton* QVWCustomerMaster::List(const std::string& name, float l, float t, float r, float b,
                                      const std::vector<std::string>& items, int id) {
    return Install(new QVListButton(this, QVCharRect(l, t, r, b), items, 0), name, id);
}

void QVWCustomerMaster::LookupButton(float x, float y, QVTextField* key, QVTextField* target, int searchKey,
                                     bool active) {
    AddToPage(currentPage_, new QVLookupButton(this, QVCharRect(x, y, x + 1, y + 1), key, target, searchKey,
                                               active ? 1 : 0));
}

QVTextField* QVWCustomerMaster::CodeWithDescription(const std::string& name, float x, float y, float width,
                                                    const std::string& mask, int id, int help, QVObject* record,
                                                    float descX, float descWidth, int descMaskLength) {
    QVTextField* code = Text(name, x, y, width, mask, id, help);
    if (record) code->SetSearchObject(record);
    LookupButton(x + width + 1, y, code, code, 1, false);
    QVTextField* description = Text(name + "Desc", descX, y, descWidth, std::string(descMaskLength, 'X'));
    description->Disable();
    LookupButton(descX + descWidth + 1, y, code, description, 0, true);
    return code;
}

void QVWCustomerMaster::Bind(Table table, const char* column, Kind kind, CView* control, const char* value) {
    bindings_.push_back({table, column, kind, control, value});
}

// Page 0: kind, code, name, ledger account, address, tax codes, flags, credit line, contacts.
void QVWCustomerMaster::BuildGeneralPage() {
    currentPage_ = 0;
    AddTab(Msg(GeneralTab));
    const float w = static_cast<float>(settings_.codeWidth);
    RadioButton("RadCustomer", 1, 1.4f, 13, 2.4f, Msg(CustomerCaption), true, CustomerId);
    RadioButton("RadSupplier", 1, 2.4f, 15, 3.4f, Msg(SupplierCaption), false, SupplierId);
    RadioButton("RadOther", 1, 3.4f, 15, 4.4f, Msg(ProspectCaption), false, ProspectId);
    QVTextField* code = Text("Code", 15, 2, w, master_->GetKeyMask(1), CodeId, 5629);
    code->SetSearchObject(lookupAny_.get());
    LookupButton(w + 16, 2, code, code, 1, false);
    // With the PDF archive the name moves left to leave room for the PDF button.
    const float nameColumn = PdfArchiving ? 32 : 43;
    if (!PdfArchiving) LabelMessage(30, 2, 5632);
    const std::string nameMask = master_->GetKeyMask(0);
    QVTextField* name = Text("RAGIONESOC", nameColumn, 2, static_cast<float>(nameMask.size()), nameMask, NameId, 5633);
    LookupButton(nameColumn + static_cast<float>(nameMask.size()) + 1, 2, code, name, 0, false);
    Bind(Table::Master, "RAGIONESOC", Kind::Text, name);
    accountType_->SetTypologyFilter("C");
    LabelMessage(1, 4.5f, 5659);
    QVTextField* accountType = Text("AccountType", 15, 4.5f, 7, "999.999", AccountTypeId, 5660);
    accountType->SetSearchObject(accountType_.get());
    LookupButton(23, 4.5f, accountType, accountType, 1, false);
    QVTextField* accountDesc = Text("AccountTypeDesc", 27, 4.5f, 28, std::string(40, 'X'));
    accountDesc->Disable();
    LookupButton(56, 4.5f, accountType, accountDesc, 1, true);
    LabelMessage(59, 4, 5663);
    QVTextField* shortName = Text("NOMEBREVE", 70, 4, 12, std::string(15, 'X'), 0, 5664);
    Bind(Table::Master, "NOMEBREVE", Kind::Text, shortName);

    LabelMessage(1, 6.5f, 5634);
    Bind(Table::Master, "INDIR1", Kind::Text, Text("INDIR1", 15, 6.5f, 40, std::string(40, 'X'), 0, 5635));
    LabelMessage(1, 8.5f, 5636);
    Bind(Table::Master, "INDIR2", Kind::Text, Text("INDIR2", 15, 8.5f, 40, std::string(40, 'X'), 0, 5637));
    LabelMessage(1, 10.5f, 5638);
    QVNumberField* state = Number("COD_NAZION", 15, 10.5f, 3, 3, 0, StateId, 5639);
    state->SetSearchObject(country_.get());
    LookupButton(19, 10.5f, state, state, 1, false);
    QVTextField* stateName = Text("COD_NAZIONDesc", 23, 10.5f, 17, std::string(50, 'X'), 0, 5640);
    LookupButton(41, 10.5f, state, stateName, 0, false);
    LabelMessage(45, 10.5f, 5641);
    QVTextField* municipality = Text("COD_COMUNE", 52, 10.5f, 4, "XXXX", MunicipalityId, 5642);
    municipality->SetSearchObject(municipality_.get());
    LookupButton(57, 10.5f, municipality, municipality, 1, false);
    QVTextField* town = Text("COMUNE", 61, 10.5f, 21, std::string(50, 'X'), 6, 5643);
    LookupButton(83, 10.5f, municipality, town, 0, false);
    Bind(Table::Master, "COD_COMUNE", Kind::Text, municipality);
    Bind(Table::Master, "COMUNE", Kind::Text, town);
    Label(1, 12.5f, "Local.");
    Bind(Table::Master, "LOCALITA", Kind::Text, Text("LOCALITA", 12, 12.5f, 20, std::string(20, 'X'), 0, 5647));
    Label(35, 12.5f, "Prov.");
    Bind(Table::Master, "PROVINCIA", Kind::Text, Text("PROVINCIA", 42, 12.5f, 5, std::string(5, 'X'), 0, 5649));
    LabelMessage(49, 12.5f, 5644);
    Bind(Table::Master, "CAP", Kind::Text, Text("CAP", 56, 12.5f, 5, std::string(5, 'X'), 0, 5645));
    // The web links of the address and of the VAT number come with the outside links.
    Install(new QVButtonC20102(this, QVCharRect(62, 12.1f, 64.6f, 13.5f)), "BtnAddressWeb", 0)->Disable();
    LabelMessage(69.5f, 12.5f, 49794);
    QVDateField* created = Date("DATACREAZ", 75.5f, 12.5f);
    created->Disable();
    Bind(Table::Commercial, "DATACREAZ", Kind::Date, created);

    Frame(57, 5.5f, 86, 10);
    Bind(Table::Master, "SPEXML_SN", Kind::Check, CheckBox("SPEXML_SN", 58, 5.8f, 70, 6.8f, "Dati FE/FR", false, 10005));
    Bind(Table::Master, "OSS_SN", Kind::Check, CheckBox("OSS_SN", 73, 5.8f, 82, 6.8f, Msg(50240), false, 12100));
    Bind(Table::Master, "ALLEGAT_SN", Kind::Check,
         CheckBox("ALLEGAT_SN", 58, 6.8f, 70, 7.8f, Msg(5657), false, 10005));
    Bind(Table::Master, "SOGGIVA_SN", Kind::Check, CheckBox("SOGGIVA_SN", 58, 7.8f, 70, 8.8f, Msg(49855), true));
    Bind(Table::Master, "TRANSF_SN", Kind::Check,
         CheckBox("TRANSF_SN", 73, 6.8f, 82, 7.8f, Msg(50227), true, 10025));
    Bind(Table::Master, "STATOINTRA", Kind::Check, CheckBox("STATOINTRA", 73, 7.8f, 82, 8.8f, Msg(49883), false));
    Bind(Table::Commercial, "TERZ_SN", Kind::Check, CheckBox("TERZ_SN", 73, 8.8f, 82, 9.8f, Msg(50228), false));
    Bind(Table::Master, "PERSFISICA", Kind::Check,
         CheckBox("PERSFISICA", 58, 8.8f, 72, 9.8f, "Persona fis.", false, 15065));

    LabelMessage(1, 14.5f, 5650);
    QVTextField* fiscal = Text("COFI", 12, 14.5f, 16, std::string(16, 'X'), FiscalCodeId, 5651);
    fiscal->SetSearchObject(master_.get());
    LookupButton(28, 14.5f, code, fiscal, 4, false);
    Bind(Table::Master, "COFI", Kind::Text, fiscal);
    LabelMessage(1, 16.5f, 5652);
    QVTextField* vat = Text("PAIV", 12, 16.5f, 12, std::string(12, 'X'), VatNumberId, 5653);
    vat->SetSearchObject(master_.get());
    LookupButton(24.8f, 16.5f, code, vat, 2, false);
    Bind(Table::Master, "PAIV", Kind::Text, vat);
    QVButtonDescription vatCheck;
    vatCheck.parent = this;
    vatCheck.frame = QVCharRect(28, 16.1f, 30.6f, 17.5f);
    vatCheck.caption = "PIVA";
    vatCheck.imageId = 7189;
    vatCheck.alternateImageId = 7189;
    Install(new QVButton(vatCheck, 20103), "BtnVatCheck", 0)->Disable();
    Bind(Table::Master, "STATO", Kind::Check, CheckBox("STATO", 1, 17.8f, 10, 18.8f, StandardText(5), true, 10001));

    LabelMessage(1, 19, 5654);
    QVNumberField* credit = Amount("FIDO", 17, 19, 13, euroAmounts_ ? 2 : 0, CreditLimitId, 5655);
    Bind(Table::Commercial, euroAmounts_ ? "EFIDO" : "FIDO", Kind::Number, credit);

    Frame(31, 14, 86, 24.5f);
    LabelMessage(32, 15, 5667);
    Bind(Table::Master, "PTEL", Kind::Text, Text("PTEL", 42, 15, 10, "9999999999", 11));
    Bind(Table::Master, "TEL", Kind::Text, Text("TEL", 54, 15, 30, std::string(30, '9'), 12));
    LabelMessage(32, 17, 5668);
    Bind(Table::Commercial, "PFAX", Kind::Text, Text("PFAX", 42, 17, 10, "9999999999", 37));
    Bind(Table::Commercial, "FAX", Kind::Text, Text("FAX", 54, 17, 30, std::string(30, '9'), 38));
    LabelMessage(32, 19, 50070);
    Bind(Table::Commercial, "TELEX", Kind::Text, Text("TELEX", 42, 19, 30, std::string(30, 'X'), 39));
    LabelMessage(32, 21, 5670);
    Bind(Table::Commercial, "INTERNETL", Kind::Text, Text("INTERNETL", 42, 21, 30, std::string(64, 'X'), 40));
    LabelMessage(32, 23, 5671);
    Bind(Table::Commercial, "E_MAILL", Kind::Text, Text("E_MAILL", 42, 23, 30, std::string(64, 'X'), 57));

    LabelMessage(1, 21, 35317);
    LabelMessage(1, 23, 35318);
    Amount("IMPMORD", 17, 21, 13, euroAmounts_ ? 2 : 0)->Disable();
    Amount("IMPMSPED", 17, 23, 13, euroAmounts_ ? 2 : 0)->Disable();
    BuildToolButtons();
}

// The tool column of the first page. The office-document buttons open the partner's documents; the
// telephone, internet, mail, map, route and information links come with the outside links and stay
// disabled until then.
void QVWCustomerMaster::BuildToolButtons() {
    float y = PdfArchiving ? 1.5f : 3.2f;
    auto next = [&]() {
        QVCharRect rect(87, y, 97, y + 2);
        y += 2;
        return rect;
    };
    auto place = [&](QVButton* button, const char* name, bool on) {
        on ? button->Enable() : button->Disable();
        Install(button, name, 0);
    };
    place(new QVButtonTelefona(this, next()), "BtnPhone", false);
    place(new QVButtonWordPad(this, next()), "BtnWordPad", settings_.wordPadButtonOn);
    place(new QVButtonPaint(this, next()), "BtnPaint", settings_.paintButtonOn);
    place(new QVButtonWord(this, next()), "BtnWord", settings_.wordButtonOn);
    place(new QVButtonExcel(this, next()), "BtnExcel", settings_.excelButtonOn);
    place(new QVButtonScan(this, next()), "BtnScan", settings_.scanButtonOn);
    place(new QVButtonViewer(this, next()), "BtnViewer", settings_.viewerButtonOn);
    place(new QVButtonSuoni(this, next()), "BtnSounds", settings_.soundsButtonOn);
    place(new QVButtonInternet(this, next()), "BtnInternet", false);
    place(new QVButtonMail(this, next()), "BtnMail", false);
    if (PdfArchiving) {
        auto* pdf = new QVButtonPDF(this, next());
        pdf->SetImportOwner(settings_.parent);
        place(pdf, "BtnPDF", true);
    }
    place(new QVButtonInfo(this, QVCharRect(75, 18.2f, 85, 20.2f)), "BtnInfo", false);
    place(new QVButtonMappa(this, QVCharRect(75, 20.2f, 85, 22.2f)), "BtnMap", false);
    place(new QVButtonItinerario(this, QVCharRect(75, 22.2f, 85, 24.2f)), "BtnRoute", false);
}

// The partner's office documents, by its document name.
void QVWCustomerMaster::OnDocumentButton(int id) {
    if (Blank(documentKey_)) {
        Bell::Ring();
        return;
    }
    auto* pdf = dynamic_cast<QVButtonPDF*>(Control("BtnPDF"));
    if (id == QVButtonPDF::Command && pdf) {
        pdf->SetFolder(Trimmed(commercial_->CARTWEB));
        OpenOfficeDocument(id, documentKey_, true, false, pdf);
    } else {
        OpenOfficeDocument(id, documentKey_, true, false, nullptr);
    }
    RefreshDocumentButtons();
}

void QVWCustomerMaster::RefreshDocumentButtons() {
    auto button = [&](const char* name) { return static_cast<QVButton*>(Control(name)); };
    const std::string name = Trimmed(documentKey_);
    if (auto* pdf = dynamic_cast<QVButtonPDF*>(Control("BtnPDF")))
        UpdateDocumentButtonsPdf(name, button("BtnWordPad"), button("BtnPaint"), button("BtnWord"), button("BtnExcel"),
                                 button("BtnViewer"), button("BtnSounds"), pdf);
    else
        UpdateDocumentButtons(name, button("BtnWordPad"), button("BtnPaint"), button("BtnWord"), button("BtnExcel"),
                              button("BtnViewer"), button("BtnSounds"));
}

// Page 1: VAT treatment, discounts, price list, letter of intent, agent, payment terms.
void QVWCustomerMaster::BuildCommercialPage() {
    currentPage_ = 1;
    AddTab(Msg(CommercialTab));
    const float w = static_cast<float>(settings_.codeWidth);
    LabelMessage(1, 2, 5661);
    Bind(Table::Commercial, "ASSFIS", Kind::Text,
         CodeWithDescription("ASSFIS", 15, 2, 4, "XXXX", VatCodeId, 5662, vatCode_.get(), 24, 50, 50));
    LabelMessage(1, 4, 5630);
    Bind(Table::Account, "SEQUENZA", Kind::Number, Number("SEQUENZA", 15, 4, 6, 6, 0, SequenceId, 5631));
    LabelMessage(23, 4, 49796);
    Text("DocumentFolder", 40, 4, 54, std::string(64, 'X'))->Disable();
    LabelMessage(1, 6, 5675);
    QVTextField* discountClass = Text("CODSCINC", 15, 6, 3, "XXX", DiscountClassId, 5676);
    Bind(Table::Commercial, "CODSCINC", Kind::Text, discountClass);
    if (!settings_.showDiscountClass) discountClass->Disable();
    LabelMessage(60, 6, 5688);
    Bind(Table::Commercial, "CODPORTO", Kind::Text,
         CodeWithDescription("CODPORTO", 67, 6, 3, "XXX", PortId, 5689, port_.get(), 75, 15, 50));
    LabelMessage(1, 8, 5673);
    QVTextField* list = CodeWithDescription("CODLIST", 15, 8, 5, "XXXXX", PriceListId, 5674, priceList_.get(), 25, 40, 40);
    Bind(Table::Commercial, "CODLIST", Kind::Text, list);
    if (!settings_.showPriceList) list->Disable();
    LabelMessage(73, 10, 49797);
    Bind(Table::Commercial, "SCONTOCL", Kind::Number, Number("SCONTOCL", 91, 10, 5, 5, 2, 19, 5678));
    static const char* const Discounts[] = {"SCONTO1", "SCONTO2", "SCONTO3", "SCONTO4", "SCONTO5"};
    if (settings_.discountCount > 0) LabelMessage(1, 10, 5679);
    for (int i = 0; i < settings_.discountCount; ++i)
        Bind(Table::Commercial, Discounts[i], Kind::Number,
             Number(Discounts[i], 15 + 8.0f * static_cast<float>(i), 10, 5, 5, 2, 22));
    static const char* const Surcharges[] = {"MAGGIORAZ1", "MAGGIORAZ2"};
    if (settings_.surchargeCount > 0) LabelMessage(54, 10, 49798);
    for (int j = 0; j < settings_.surchargeCount; ++j)
        Bind(Table::Commercial, Surcharges[j], Kind::Number,
             Number(Surcharges[j], 64 + 8.0f * static_cast<float>(j), 10, 5, 5, 2, 23));
    Bind(Table::Master, "RAGGR_SN", Kind::Check, CheckBox("RAGGR_SN", 70, 7.5f, 84, 8.5f, Msg(35320), false));
    Bind(Table::Commercial, "USAPRVEN", Kind::Check, CheckBox("USAPRVEN", 70, 8.5f, 82, 9.5f, Msg(49872), false));
    Bind(Table::Master, "BLACKLIST", Kind::Check, CheckBox("BLACKLIST", 85, 7.5f, 96, 8.5f, Msg(49884), false, 14010));
    Bind(Table::Master, "SMARINO_SN", Kind::Check, CheckBox("SMARINO_SN", 85, 8.5f, 96, 9.5f, Msg(50071), false));
    Bind(Table::Account, "PARTAP_SN", Kind::Check, CheckBox("PARTAP_SN", 81, 1.5f, 93, 2.5f, Msg(49743), true));
    Bind(Table::Commercial, "CLIOCCASIO", Kind::Check, CheckBox("CLIOCCASIO", 81, 2.5f, 93, 3.5f, Msg(49744), false));

    Frame(1, 11.4f, 79, 17);
    LabelMessage(2, 12, 5764);
    Bind(Table::Commercial, euroAmounts_ ? "EIMPPLAFON" : "IMPPLAFOND", Kind::Number,
         Amount("IMPPLAFOND", 8, 12, 13, euroAmounts_ ? 2 : 0, 47, 5765));
    LabelMessage(22, 12, 50230);
    Bind(Table::Commercial, "DATA_LETT", Kind::Date, Date("DATA_LETT", 32, 12, 50, 5878));
    LabelMessage(43, 12, 50231);
    Bind(Table::Commercial, "NUMLETT", Kind::Text, Text("NUMLETT", 50, 12, 16, std::string(16, 'X'), 0, 5877));
    Bind(Table::Commercial, "LETTERA_SN", Kind::Check, CheckBox("LETTERA_SN", 67, 12, 79, 13, Msg(50232), false));
    LabelMessage(2, 14, 49876);
    Bind(Table::Commercial, "NUM_LETT", Kind::Number, Number("NUM_LETT", 11, 14, 7, 7, 0, 49, 5877));
    LabelMessage(22, 14, 5769);
    Bind(Table::Commercial, "DATA_ARRIV", Kind::Date, Date("DATA_ARRIV", 32, 14, 51));
    LabelMessage(43, 14, 49877);
    Bind(Table::Commercial, "DATA_DECOR", Kind::Date, Date("DATA_DECOR", 50, 14, 52));
    LabelMessage(63, 14, 5772);
    Bind(Table::Commercial, "DATA_FINE", Kind::Date, Date("DATA_FINE", 68, 14, 53));
    LabelMessage(2, 16, 50236);
    Bind(Table::Commercial, "PROTTELRIC", Kind::Text,
         Text("PROTTELRIC", 12, 16, 24, "XXXXXXXXXXXXXXXXX-XXXXXX", 0, 50237));
    Bind(Table::Commercial, "TELEMAT_SN", Kind::Check,
         CheckBox("TELEMAT_SN", 40, 15.8f, 52, 16.8f, Msg(50232), false, 15120));

    LabelMessage(1, 17.8f, 5686);
    QVTextField* agent = CodeWithDescription("CODAG", 15, 17.8f, 5, "XXXXX", AgentId, 5687, agent_.get(), 25, 50, 50);
    Bind(Table::Commercial, "CODAG", Kind::Text, agent);
    LabelMessage(1, 19.8f, 49851);
    QVNumberField* agentRate = Number("PROVAGEN", 15, 19.8f, 5, 5, 2, 0, 49852);
    Bind(Table::Commercial, "PROVAGEN", Kind::Number, agentRate);
    LabelMessage(25, 19.8f, 49853);
    QVNumberField* managerRate = Number("PROVCAPO", 42, 19.8f, 5, 5, 2, 0, 49854);
    Bind(Table::Commercial, "PROVCAPO", Kind::Number, managerRate);
    ApplicationState& state = ApplicationState::Current();
    const bool agentBound = state.ApplicationOptions().Flag(15001) && !Blank(state.Binding().agentCode);
    // A restricted agent's user chooses no agent, unless he is exempt as an area manager.
    if (!settings_.showAgent || (agentRestricted_ && !state.Binding().areaManager)) agent->Disable();
    if (!settings_.showAgent) agentRate->Disable();
    if (!state.CompanyOptions().Flag(10023)) managerRate->Disable();
    // An agent's user sees no commissions.
    if (agentBound) {
        agentRate->SetNumber(0);
        agentRate->Disable();
        managerRate->SetNumber(0);
        managerRate->Disable();
    }
    LabelMessage(50, 19.8f, 49882);
    Bind(Table::Commercial, "GG_MEDIPAG", Kind::Number, Number("GG_MEDIPAG", 70, 19.8f, 4, 4, 0));
    auto* correlatedLabel = new QVLabel(this, QVCharPoint(1, 21.8f), Msg(5690));
    AddToPage(currentPage_, correlatedLabel);
    Register("CorrelatedLabel", correlatedLabel);
    char mask[QVObjCLIFO::MaxMask + 1];
    const int d = master_->GetCodeMask(62, mask);
    QVTextField* correlated = Text("CLIFORCORR", 15, 21.8f, w, master_->GetKeyMask(1), 56, 5691);
    correlated->SetSearchObject(lookupSupplier_.get());
    LookupButton(w + 16, 21.8f, correlated, correlated, 1, false);
    Text("CLIFORCORRDesc", w + 20, 21.8f, static_cast<float>(d), mask)->Disable();
    Bind(Table::Commercial, "CLIFORCORR", Kind::Code, correlated);
    LabelMessage(1, 23.7f, 5699);
    Bind(Table::Master, "CODPAG", Kind::Text,
         CodeWithDescription("CODPAG", 15, 23.7f, 4, "XXXX", PaymentId, 5700, paymentTerms_.get(), 25, 30, 50));
    Bind(Table::Master, "SOLO30G", Kind::Check, CheckBox("SOLO30G", 80, 22, 91, 23, Msg(49899), false, 10010));
    LabelMessage(60, 23.7f, 49895);
    QVTextField* paymentA = Text("CODPAGA", 68, 23.7f, 4, "XXXX", PaymentAId, 49896);
    paymentA->SetSearchObject(paymentTerms_.get());
    Bind(Table::Master, "CODPAGA", Kind::Text, paymentA);
    LabelMessage(77, 23.7f, 49897);
    QVTextField* paymentB = Text("CODPAGB", 85, 23.7f, 4, "XXXX", PaymentBId, 49898);
    paymentB->SetSearchObject(paymentTerms_.get());
    Bind(Table::Master, "CODPAGB", Kind::Text, paymentB);
    LabelMessage(80, 11, 49871);
    Frame(80, 12, 96, 15.7f);
    Bind(Table::Master, "TP_CENTRAL", Kind::RadioValue,
         RadioButton("RadTP_CENTRAL_N", 81, 12.5f, 90, 13.5f, Msg(49868), true, 14075), "N");
    Bind(Table::Master, "TP_CENTRAL", Kind::RadioValue,
         RadioButton("RadTP_CENTRAL_C", 81, 13.5f, 90, 14.5f, Msg(49869), false, 14076), "C");
    Bind(Table::Master, "TP_CENTRAL", Kind::RadioValue,
         RadioButton("RadTP_CENTRAL_P", 81, 14.5f, 90, 15.5f, Msg(49870), false, 14077), "P");
    // The phone-rights window comes with its own program.
    Install(new QVButtonC20097(this, QVCharRect(91.2f, 13, 95.2f, 15)), "BtnPhoneRights", 0)->Disable();
}

// Page 2: zone, currency, language, banks, mandate, sales account, VAT options, classifications.
void QVWCustomerMaster::BuildBankPage() {
    currentPage_ = 2;
    AddTab(Msg(BankTab));
    const float w = static_cast<float>(settings_.codeWidth);
    LabelMessage(1, 2, 5693);
    Bind(Table::Commercial, "ZONA", Kind::Text,
         CodeWithDescription("ZONA", 20, 2, 2, "XX", ZoneId, 5694, zone_.get(), 28, 30, 30));
    LabelMessage(63, 2, 5697);
    std::vector<std::string> currencies{Msg(35306), "Lit Lire Italiane"};
    QVObjTABVALUT currencyTable(ApplicationState::Current().CommonConnection());
    const std::string base = Trimmed(ApplicationState::Current().Currency().BaseCode());
    for (bool found = currencyTable.BrowseFrom("", 1); found; found = currencyTable.Fetch()) {
        char entry[40];
        std::snprintf(entry, sizeof entry, "%3s %s", currencyTable.CODICE, Trimmed(currencyTable.DESCRIZION).c_str());
        if (!base.empty() && Trimmed(currencyTable.CODICE) == base) baseCurrencyIndex_ = static_cast<int>(currencies.size());
        currencies.push_back(entry);
    }
    List("LstVALSEC_SN", 70, 2, 90, 8, currencies, 15006);
    LabelMessage(1, 4, 5705);
    Bind(Table::Commercial, "TIPCONTRPA", Kind::Text,
         CodeWithDescription("TIPCONTRPA", 20, 4, 3, "XXX", ContractTypeId, 5706, contractType_.get(), 28, 21, 21));
    LabelMessage(63, 4, 5695);
    std::vector<std::string> languages{Msg(5696)};
    QVObjLINGUE languageTable(ApplicationState::Current().CommonConnection());
    for (bool found = languageTable.BrowseFrom("", 1); found; found = languageTable.Fetch()) {
        char entry[40];
        std::snprintf(entry, sizeof entry, "%-20.20s  %s", languageTable.DESCRIZION, languageTable.CODICE);
        languages.push_back(entry);
    }
    List("LstLINGUA", 70, 4, 90, 10, languages, 15007);
    LabelMessage(1, 6, 35300);
    QVTextField* bankAccount = Text("SOTDISTINT", 20, 6, w, master_->GetKeyMask(1), BankAccountId, 35301);
    bankAccount->SetSearchObject(bank_.get());
    LookupButton(22 + w, 6, bankAccount, bankAccount, 0, false);
    Bind(Table::Commercial, "SOTDISTINT", Kind::Code, bankAccount);
    Text("SOTDISTINTDesc", 27 + w, 6, 50, std::string(27, 'X'))->Disable();
    Frame(1, 7.3f, 97, 11.4f);
    LabelMessage(2, 8, 5701);
    QVTextField* branch = Text("ABICAB", 9, 8, 11, "99999.99999", BankBranchId, 5702);
    branch->SetSearchObject(bankBranch_.get());
    LookupButton(21, 8, branch, branch, 1, false);
    Text("ABICABDesc", 26, 8, 50, std::string(50, 'X'))->Disable();
    LabelMessage(2, 10, 49745);
    Bind(Table::Commercial, "CONTCORR", Kind::Text, Text("CONTCORR", 9, 10, 15, std::string(15, 'X'), 41, 5704));
    Label(26, 10, "CIN");
    Bind(Table::Commercial, "CIN", Kind::Text, Text("CIN", 30, 10, 1, "X", CinId, 49746));
    LabelMessage(33, 10, 45112);
    Bind(Table::Commercial, "CODIBAN", Kind::Text, Text("CODIBAN", 38, 10, 34, std::string(34, 'X'), IbanId, 45113));
    Label(74, 10, "BIC SWIFT");
    Bind(Table::Commercial, "BIC", Kind::Text, Text("BIC", 84, 10, 11, std::string(11, 'X'), 0, 45121));
    Frame(1, 11.8f, 97, 13.5f);
    LabelMessage(2, 12.2f, 50072);
    LabelMessage(13, 12.2f, 50073);
    Bind(Table::Master, "NUMMANSDD", Kind::Text, Text("NUMMANSDD", 23, 12.3f, 35, std::string(35, 'X'), 0, 50074));
    LabelMessage(60, 12.2f, 50075);
    Bind(Table::Master, "DTMANSDD", Kind::Date, Date("DTMANSDD", 69, 12.2f, MandateDateId, 50076));
    std::vector<std::string> sequences;
    for (int m = 7132; m <= 7138; ++m) sequences.push_back(Msg(m));
    List("LstTIPOSEQSDD", 81, 12.2f, 96, 20.2f, sequences, 14001);
    LabelMessage(78, 14, 50095);
    List("LstTIPOSEPADD", 84, 14, 96, 18, {Msg(50096), Msg(50097), Msg(50098)});
    auto* salesLabel = new QVLabel(this, QVCharPoint(1, 14), "");
    AddToPage(currentPage_, salesLabel);
    Register("SalesAccountLabel", salesLabel);
    QVTextField* sales = Text("SalesAccount", 12, 14, w, salesAccount_->GetKeyMask(1), 43, 5707);
    sales->SetSearchObject(salesAccount_.get());
    LookupButton(14 + w, 14, sales, sales, 1, false);
    Text("SalesAccountDesc", 18 + w, 14, 45, std::string(45, 'X'))->Disable();
    LabelMessage(1, 16, 5708);
    QVTextField* costCentre = CodeWithDescription("CCOSTO", 20, 16, 6, "XXXXXX", CostCentreId, 5709, costCentre_.get(), 31,
                                                  40, 40);
    Bind(Table::Commercial, "CCOSTO", Kind::Text, costCentre);
    if (!settings_.showCostCentre) costCentre->Disable();
    Frame(1, 18.5f, 18.5f, 24.5f);
    Bind(Table::Commercial, "IVAOMAG_SN", Kind::Check, CheckBox("IVAOMAG_SN", 2, 19, 16, 20, Msg(5681), false, 10002));
    Bind(Table::Commercial, "IVACOMP_SN", Kind::Check, CheckBox("IVACOMP_SN", 2, 20, 16, 21, Msg(5682), false, 10003));
    Bind(Table::Commercial, "IVARIDO_SN", Kind::RadioValue,
         RadioButton("RadIVARIDO_N", 2, 21, 16, 22, Msg(5683), true, 15003), "N");
    Bind(Table::Commercial, "IVARIDO_SN", Kind::RadioValue,
         RadioButton("RadIVARIDO_A", 2, 22, 16, 23, Msg(5684), false, 15004), "A");
    Bind(Table::Commercial, "IVARIDO_SN", Kind::RadioValue,
         RadioButton("RadIVARIDO_B", 2, 23, 16, 24, Msg(5685), false, 15005), "B");
    static const char* const Classes[] = {"CLASSIFIC1", "CLASSIFIC2", "CLASSIFIC3", "CLASSIFIC4"};
    static const float ClassRows[] = {18.5f, 20, 21.5f, 23};
    if (settings_.classCount >= 1) Frame(19.5f, 17.5f, 86, 24.5f);
    for (int i = 0; i < settings_.classCount && i < 4; ++i) {
        Label(22, ClassRows[i], settings_.classTitle[i]);
        Bind(Table::Commercial, Classes[i], Kind::Text,
             CodeWithDescription(Classes[i], 44, ClassRows[i], 5, "XXXXX", ClassFirstId + i, 5876, classes_[i].get(), 56,
                                 25, 25));
    }
}

// Page 3: invoicing period, copies, invoice-to partner, e-invoice data, dunning, notes, dispatch.
void QVWCustomerMaster::BuildInvoicingPage() {
    currentPage_ = 3;
    AddTab(Msg(InvoicingTab));
    const float w = static_cast<float>(settings_.codeWidth);
    LabelMessage(1, 2, 5713);
    std::vector<std::string> periods;
    QVObjPERIOFA periodTable(ApplicationState::Current().CommonConnection());
    for (bool found = periodTable.BrowseFrom("", 1); found; found = periodTable.Fetch()) {
        char entry[40];
        std::snprintf(entry, sizeof entry, "%-25.25s %s", periodTable.DESCRIZION, periodTable.CODICE);
        periods.push_back(entry);
    }
    if (periods.empty()) periods.push_back("");
    List("LstPER_FATTUR", 9, 2, 23, 8, periods, 16);
    LabelMessage(28, 2, 5722);
    Bind(Table::Commercial, "NUMCOPFATT", Kind::Number, Number("NUMCOPFATT", 37, 2, 2, 2, 0, CopiesId, 5723));
    LabelMessage(1, 4, 5717);
    Bind(Table::Commercial, "GGPART", Kind::Text, Text("GGPART", 20, 4, 2, "XX", 62));
    LabelMessage(1, 5.8f, 5720);
    Bind(Table::Commercial, "GGSALTO", Kind::Text, Text("GGSALTO", 20, 5.8f, 2, "XX", SkipDayId));
    LabelMessage(25, 4, 5718);
    Bind(Table::Commercial, "MSALTO1", Kind::Text, Text("MSALTO1", 37, 4, 2, "XX", 63));
    LabelMessage(25, 5.8f, 5719);
    Bind(Table::Commercial, "MSALTO2", Kind::Text, Text("MSALTO2", 37, 5.8f, 2, "XX", 64));
    LabelMessage(1, 7.5f, 5710);
    char mask[QVObjCLIFO::MaxMask + 1];
    const int length = master_->GetCodeMask(62, mask);
    QVTextField* invoiceTo = Text("FATTURAREA", 13, 7.5f, w, master_->GetKeyMask(1), 59, 5711);
    invoiceTo->SetSearchObject(lookupAny_.get());
    Bind(Table::Master, "FATTURAREA", Kind::Code, invoiceTo);
    Text("FATTURAREADesc", w + 18, 7.5f, static_cast<float>(length - 1), mask)->Disable();
    Bind(Table::Master, "RDA_SN", Kind::Check, CheckBox("RDA_SN", 1, 9, 12, 10, Msg(49881), false, 10009));
    QVTextField* rda = Text("RDASOTTOCO", 13, 9.2f, w, master_->GetKeyMask(1), 75, 49880);
    Bind(Table::Master, "RDASOTTOCO", Kind::Code, rda);
    LabelMessage(42, 1, 35313);
    Frame(42, 2, 56, 6.9f);
    Bind(Table::Commercial, "ADDSPVA_SN", Kind::Check, CheckBox("ADDSPVA_SN", 43, 3, 53, 4, Msg(35314), true));
    Bind(Table::Commercial, "ADDSPBO_SN", Kind::Check, CheckBox("ADDSPBO_SN", 43, 4, 53, 5, Msg(35315), true));
    Bind(Table::Commercial, "ADDSPPA_SN", Kind::Check, CheckBox("ADDSPPA_SN", 43, 5, 53, 6, Msg(35316), true));
    LabelMessage(58, 1, 45102);
    Frame(58, 2, 72, 6.9f);
    Bind(Table::Master, "PERCENT_DA", Kind::RadioValue,
         RadioButton("RadPERCENT_DA_P", 59, 2.3f, 69, 3.3f, Msg(45103), true, 15060), "P");
    Bind(Table::Master, "PERCENT_DA", Kind::RadioValue,
         RadioButton("RadPERCENT_DA_B", 59, 3.3f, 69, 4.3f, Msg(45104), false, 15061), "B");
    Bind(Table::Master, "PERCENT_DA", Kind::RadioValue,
         RadioButton("RadPERCENT_DA_C", 59, 4.3f, 69, 5.3f, Msg(45105), false, 15064), "C");
    LabelMessage(59, 5.7f, 45106);
    Bind(Table::Master, "PERC_INT", Kind::Number, Number("PERC_INT", 64, 5.7f, 6, 6, 2));

    // The electronic-invoice block: the B2B layout (PA and B2B recipients) or the PA-only one.
    if (ApplicationState::Current().CompanyOptions().Flag(90530)) {
        Bind(Table::Commercial, "FATTPA_SN", Kind::Check,
             CheckBox("FATTPA_SN", 74, 1.2f, 90, 2.2f, Msg(35342), false, InvoiceCheckId));
        Frame(73, 2.3f, 97, 10.5f);
        Bind(Table::Commercial, "B2B_SDI_SN", Kind::RadioValue,
             RadioButton("RadRecipientPA", 74, 3, 80, 4, "PA", false, 12000), "N");
        Bind(Table::Commercial, "B2B_SDI_SN", Kind::RadioValue,
             RadioButton("RadRecipientB2B", 74, 4, 80, 5, "B2B", true, 12010), "S");
        Text("RecipientCode", 81, 3, 7, "XXXXXX", 5000, 50079);
        Bind(Table::Commercial, "ALLEGA_SN", Kind::Check, CheckBox("ALLEGA_SN", 89.5f, 2.5f, 97, 3.5f, Msg(35343), false, 10035));
        Label(74, 5.2f, "Dal");
        Bind(Table::Commercial, "DT_AT_FTPA", Kind::Date, Date("DT_AT_FTPA", 78.5f, 5.2f, ActivationDateId, 50087));
        Bind(Table::Master, "NOMCOGN_SN", Kind::Check, CheckBox("NOMCOGN_SN", 89.5f, 3.5f, 97, 4.5f, Msg(50226), false, 10050));
        Bind(Table::Commercial, "NOPEC_SN", Kind::Check, CheckBox("NOPEC_SN", 89.5f, 4.5f, 97, 5.5f, Msg(50229), false, 5100));
        Bind(Table::Commercial, "RIF_ASR_SN", Kind::Check, CheckBox("RIF_ASR_SN", 89.5f, 5.5f, 97, 6.5f, "Rif.R", false, 5110));
        LabelMessage(74, 7.2f, 49781);
        Bind(Table::Commercial, "RIF_AMM_PA", Kind::Text, Text("RIF_AMM_PA", 78.5f, 7.2f, 16, std::string(20, 'X'), 0, 49782));
        Label(74, 9.2f, "PEC");
        QVTextField* pec = Text("PEC_254", 78.5f, 9.2f, 16, std::string(254, 'X'), 0, 35344, LongAttributes);
        Bind(Table::Commercial, "PEC_254", Kind::Text, pec);
    } else {
        LabelMessage(74, 1, 50077);
        Frame(74, 2, 97, 10.2f);
        Bind(Table::Commercial, "FATTPA_SN", Kind::Check,
             CheckBox("FATTPA_SN", 75, 2.5f, 90, 3.5f, Msg(50080), false, InvoiceCheckId));
        LabelMessage(75, 4, 50078);
        Text("RecipientCode", 80, 4, 6, "XXXXXX", 5000, 50079);
        Bind(Table::Commercial, "ALLEGA_SN", Kind::Check, CheckBox("ALLEGA_SN", 87, 3.5f, 97, 4.5f, Msg(50081), false, 10035));
        LabelMessage(75, 6, 44999);
        Bind(Table::Commercial, "DT_AT_FTPA", Kind::Date, Date("DT_AT_FTPA", 85, 6, ActivationDateId));
        Bind(Table::Commercial, "RIF_ASR_SN", Kind::Check, CheckBox("RIF_ASR_SN", 87, 4.5f, 97, 5.5f, "Rif. S. R.", false, 5110));
        LabelMessage(75, 8, 50069);
        Bind(Table::Commercial, "RIF_AMM_PA", Kind::Text, Text("RIF_AMM_PA", 85, 8, 10, std::string(20, 'X'), 0, 49782));
    }

    Frame(66, 11, 97, 19.2f);
    Bind(Table::Commercial, "FATIVASOSP", Kind::Check, CheckBox("FATIVASOSP", 67, 11.2f, 84, 12.2f, Msg(5714), false));
    Bind(Table::Commercial, "SPLITPA_SN", Kind::Check,
         CheckBox("SPLITPA_SN", 67, 12.2f, 84, 13.2f, Msg(50099), false, SplitPaymentId));
    Bind(Table::Commercial, "RAGGDOC", Kind::Check, CheckBox("RAGGDOC", 67, 13.2f, 84, 14.2f, Msg(5715), false));
    Bind(Table::Commercial, "RAGFATDEST", Kind::Check, CheckBox("RAGFATDEST", 67, 14.2f, 84, 15.2f, Msg(5716), false));
    Bind(Table::Commercial, "PRBOLLA_SN", Kind::Check, CheckBox("PRBOLLA_SN", 67, 15.2f, 90, 16.2f, Msg(5721), true));
    Bind(Table::Master, "SOLLSCA_SN", Kind::Check, CheckBox("SOLLSCA_SN", 67, 16.2f, 84, 17.2f, Msg(45100), false, 15062));
    Bind(Table::Master, "ADDINT_SN", Kind::Check, CheckBox("ADDINT_SN", 67, 17.2f, 84, 18.2f, Msg(45101), false, 15063));
    QVCheckBox* blocked = CheckBox("BLOCCO_SN", 67, 18.2f, 84, 19.2f, Msg(45111), false);
    blocked->Disable();
    Bind(Table::Master, "BLOCCO_SN", Kind::Check, blocked);
    LabelMessage(2, 10.1f, 5724);
    Frame(1, 11.1f, 65, 15.1f);
    Bind(Table::Commercial, "TESNOTE1", Kind::Text, Text("TESNOTE1", 3, 11.8f, 50, std::string(60, 'X')));
    Bind(Table::Commercial, "TNOTE1_SN", Kind::Check, CheckBox("TNOTE1_SN", 54, 11.5f, 63, 12.5f, Msg(50232), false));
    Bind(Table::Commercial, "TESNOTE2", Kind::Text, Text("TESNOTE2", 3, 13.6f, 50, std::string(60, 'X')));
    Bind(Table::Commercial, "TNOTE2_SN", Kind::Check, CheckBox("TNOTE2_SN", 54, 13.3f, 63, 14.3f, Msg(50232), false));
    LabelMessage(2, 15.1f, 5725);
    Frame(1, 16.1f, 65, 19.8f);
    Bind(Table::Commercial, "PIENOTE1", Kind::Text, Text("PIENOTE1", 3, 16.9f, 50, std::string(60, 'X')));
    Bind(Table::Commercial, "PNOTE1_SN", Kind::Check, CheckBox("PNOTE1_SN", 54, 16.6f, 63, 17.6f, Msg(50232), false));
    Bind(Table::Commercial, "PIENOTE2", Kind::Text, Text("PIENOTE2", 3, 18.7f, 50, std::string(60, 'X')));
    Bind(Table::Commercial, "PNOTE2_SN", Kind::Check, CheckBox("PNOTE2_SN", 54, 18.4f, 63, 19.4f, Msg(50232), false));
    Frame(1, 20, 79, 24.8f);
    RadioButton("RadSendNone", 2, 20.2f, 19, 21.2f, Msg(35329), true, 10016);
    RadioButton("RadSendMail", 25, 20.2f, 45, 21.2f, Msg(35330), false, 10014);
    RadioButton("RadSendFax", 53, 20.2f, 71, 21.2f, Msg(35331), false, 10015);
    LabelMessage(2, 23.7f, 35334);
    Text("FTFAXNUM", 9, 23.7f, 40, std::string(40, 'X'), 0, 35335)->Disable();
    LabelMessage(2, 21.7f, 35332);
    Text("FTE_MAIL", 9, 21.7f, 64, std::string(64, 'X'), 0, 35333)->Disable();
    CheckBox("DARIFAZ_SN", 51, 23.7f, 65, 24.7f, Msg(49767), false)->Disable();
    LabelMessage(80, 19, 5879);
    Frame(80, 20, 94.5f, 24.8f);
    Bind(Table::Commercial, "MSGDOCUM", Kind::RadioValue, RadioButton("RadMSGDOCUM_N", 81, 21, 93, 22, Msg(5880), true, 15100), "N");
    Bind(Table::Commercial, "MSGDOCUM", Kind::RadioValue, RadioButton("RadMSGDOCUM_A", 81, 22, 93, 23, Msg(5881), false, 15101), "A");
    Bind(Table::Commercial, "MSGDOCUM", Kind::RadioValue, RadioButton("RadMSGDOCUM_B", 81, 23, 90, 24, Msg(5882), false, 15102), "B");
}

// Page 4: shipping and document addresses by code, carriers, forwarders, notes, warehouses.
void QVWCustomerMaster::BuildShippingPage() {
    currentPage_ = 4;
    AddTab(Msg(ShippingTab));
    LabelMessage(1, 2, 5727);
    QVTextField* shipping = Text("CODINDSP", 14, 2, 3, "999", 20, 5728);
    Text("CODINDSPDesc", 24, 2, 50, std::string(50, 'X'))->Disable();
    Bind(Table::Commercial, "CODINDSP", Kind::Text, shipping);
    LabelMessage(1, 4, 5729);
    QVTextField* documents = Text("CODINDDOC", 14, 4, 3, "XXX", 21, 5730);
    Text("CODINDDOCDesc", 24, 4, 50, std::string(50, 'X'))->Disable();
    Bind(Table::Commercial, "CODINDDOC", Kind::Text, documents);
    static const char* const Carriers[] = {"CODVETT1", "CODVETT2", "CODVETT3", "SPEDIZ1", "SPEDIZ2"};
    for (int i = 0; i < 5; ++i) {
        const float row = 6 + 2.0f * static_cast<float>(i);
        LabelMessage(1, row, 5731 + 2 * i);
        Bind(Table::Commercial, Carriers[i], Kind::Text,
             CodeWithDescription(Carriers[i], 14, row, 5, "XXXXX", CarrierFirstId + i, 5732 + 2 * i, carrier_.get(), 24,
                                 50, 50));
    }
    LabelMessage(1, 16, 45109);
    std::vector<std::string> modes{Msg(45110)};
    QVObjMODSPEDI modeTable(ApplicationState::Current().CommonConnection());
    for (bool found = modeTable.BrowseFrom("", 1); found; found = modeTable.Fetch()) {
        char entry[72];
        std::snprintf(entry, sizeof entry, "%3.3s %-60.60s", modeTable.CODICE, modeTable.DESCRIZION);
        modes.push_back(entry);
    }
    List("LstMOD_SPEDI", 13.5f, 16, 72, 21, modes);
    LabelMessage(1, 18, 5891);
    Bind(Table::Commercial, "NNOTE", Kind::Text, Text("NNOTE", 24, 18, 50, std::string(50, 'X')));
    Label(79, 2, "Conto Lavoro");
    Frame(79, 3, 96, 9.5f);
    static const char* const Warehouses[] = {"MAGAZTZ", "MAGAZPF", "MAGAZMP"};
    static const char* const WarehouseLabels[] = {"Mag. TZ.", "Mag. PF.", "Mag. MP."};
    for (int i = 0; i < 3; ++i) {
        const float row = 4 + 2.0f * static_cast<float>(i);
        Label(80, row, WarehouseLabels[i]);
        QVTextField* field = Text(Warehouses[i], 89, row, 3, "XXX", 79 - i, 5893);
        field->SetSearchObject(warehouse_.get());
        if (!settings_.showWarehouse) field->Disable();
        Bind(Table::Commercial, Warehouses[i], Kind::Text, field);
    }
    LabelMessage(1, 23.5f, 5892);
    QVTextField* warehouse =
        CodeWithDescription("CODMAGAZ", 15, 23.5f, 3, "XXX", WarehouseId, 5893, warehouse_.get(), 23, 40, 40);
    if (!settings_.showWarehouse) warehouse->Disable();
    Bind(Table::Commercial, "CODMAGAZ", Kind::Text, warehouse);
}

// Page 5: the withholding-tax payee.
void QVWCustomerMaster::BuildPayeePage() {
    currentPage_ = 5;
    AddTab(Msg(PayeeTab));
    Bind(Table::Commercial, "PERCIP_SN", Kind::Check, CheckBox("PERCIP_SN", 1, 1.5f, 10, 2.5f, Msg(5742), false, PayeeId));
    Bind(Table::Master, "BLACKLISTF", Kind::Check, CheckBox("BLACKLISTF", 11, 1.5f, 28, 2.5f, Msg(35309), false, 14000));
    Bind(Table::Master, "DATIANA_SN", Kind::Check, CheckBox("DATIANA_SN", 11, 2.6f, 28, 3.6f, Msg(49799), false, 14001));
    LabelMessage(38, 2, 5746);
    Bind(Table::Commercial, "COGNOME", Kind::Text, Text("COGNOME", 47, 2, 25, std::string(25, 'X'), 32, 5747));
    LabelMessage(74, 2, 5748);
    Bind(Table::Commercial, "NOME", Kind::Text, Text("NOME", 80, 2, 15, std::string(25, 'X'), 32, 5749));
    LabelMessage(30, 4, 5677);
    Bind(Table::Master, "CODIDIVA", Kind::Text, Text("CODIDIVA", 47, 4, 30, std::string(30, 'X'), 32, 5680));
    LabelMessage(1, 4.5f, 35310);
    Frame(1, 5.5f, 96, 7.8f);
    LabelMessage(2, 6.5f, 35312);
    QVNumberField* birthState = Number("STATO_NASC", 9, 6.5f, 3, 3, 0, BirthStateId, 5754);
    birthState->SetSearchObject(country_.get());
    Bind(Table::Commercial, "STATO_NASC", Kind::NumberText, birthState, "%3.0f");
    Text("STATO_NASCDesc", 18, 6.5f, 10, std::string(10, 'X'))->Disable();
    LabelMessage(34, 6.5f, 35311);
    QVTextField* birthPlace = Text("COMUN_NASC", 41, 6.5f, 5, "XXXX", BirthMunicipalityId, 5656);
    birthPlace->SetSearchObject(municipality_.get());
    Bind(Table::Commercial, "COMUN_NASC", Kind::Text, birthPlace);
    Text("COMUN_NASCDesc", 52, 6.5f, 13, std::string(43, 'X'))->Disable();
    Label(71, 6.5f, "Pr");
    Text("COMUN_NASCProv", 74, 6.5f, 5, std::string(5, 'X'))->Disable();
    Label(80, 6.5f, "Dt");
    Bind(Table::Commercial, "DATA_NASC", Kind::Date, Date("DATA_NASC", 83, 6.5f, BirthDateId, 5752));
    LabelMessage(1, 8.5f, 5897);
    Bind(Table::Commercial, "CAUSAL770X", Kind::Text,
         CodeWithDescription("CAUSAL770X", 6, 8.5f, 2, "XX", PaymentReasonId, 5898, paymentReason_.get(), 13, 15, 50));
    Label(32, 8.5f, "Ass");
    Bind(Table::Commercial, "TIPASS770", Kind::Text,
         CodeWithDescription("TIPASS770", 36, 8.5f, 1, "X", PayeeTypeId, 5758, payeeType_.get(), 42, 20, 20));
    Label(66, 8.5f, "Cod.ident.");
    Bind(Table::Commercial, "COD_IDENT", Kind::Text, Text("COD_IDENT", 77, 8.5f, 21, std::string(21, 'X'), 32));
    LabelMessage(2, 9.7f, 49749);
    Frame(1, 10.7f, 80, 18.7f);
    LabelMessage(3, 11.5f, 35349);
    Bind(Table::Commercial, "DOMIPERC", Kind::Text, Text("DOMIPERC", 15, 11.5f, 40, std::string(40, 'X'), DomicileId));
    LabelMessage(3, 13.5f, 5644);
    Bind(Table::Commercial, "CAP_PERC", Kind::Text, Text("CAP_PERC", 15, 13.5f, 5, std::string(5, 'X'), 0, 5645));
    LabelMessage(24, 13.5f, 5646);
    Bind(Table::Commercial, "LOC_PERC", Kind::Text, Text("LOC_PERC", 34, 13.5f, 20, std::string(20, 'X'), 0, 5647));
    LabelMessage(58, 13.5f, 5648);
    Bind(Table::Commercial, "PROV_PERC", Kind::Text, Text("PROV_PERC", 69, 13.5f, 5, std::string(5, 'X'), 0, 5649));
    LabelMessage(3, 15.5f, 5641);
    QVTextField* domicile = Text("COD_COMPER", 15, 15.5f, 4, "XXXX", DomicileMunicipalityId, 49750);
    domicile->SetSearchObject(municipality_.get());
    Bind(Table::Commercial, "COD_COMPER", Kind::Text, domicile);
    Text("COD_COMPERDesc", 24, 15.5f, 21, std::string(50, 'X'), 0, 45108);
    LabelMessage(3, 17.5f, 50220);
    QVTextField* merged = Text("COMFUS", 15, 17.5f, 4, "XXXX", MergedMunicipalityId, 50221);
    merged->SetSearchObject(municipality_.get());
    Bind(Table::Commercial, "COMFUS", Kind::Text, merged);
    Text("COMFUSDesc", 24, 17.5f, 21, std::string(50, 'X'), 0, 50222);
    LabelMessage(1, 19.5f, 5886);
    QVTextField* office = Text("SEDEINPS", 15, 19.5f, 5, std::string(5, 'X'), InpsOfficeId, 5887);
    office->SetSearchObject(inpsOffice_.get());
    Bind(Table::Commercial, "SEDEINPS", Kind::Text, office);
    Text("SEDEINPSDesc", 25, 19.5f, 50, std::string(50, 'X'), 0, 5888)->Disable();
    LabelMessage(1, 21.5f, 5761);
    Bind(Table::Commercial, "CARICA", Kind::Text,
         CodeWithDescription("CARICA", 15, 21.5f, 3, "XXX", JobTitleId, 5762, jobTitle_.get(), 24, 30, 30));
    LabelMessage(60, 21.5f, 50238);
    Bind(Table::Commercial, "CODESENZ", Kind::Text, Text("CODESENZ", 73, 21.5f, 2, "99", 96, 50239));
    LabelMessage(1, 23.5f, 5889);
    Bind(Table::Commercial, "POSIINPS", Kind::Text, Text("POSIINPS", 15, 23.5f, 20, std::string(20, 'X'), 0, 5890));
    LabelMessage(37, 23.5f, 5743);
    List("LstSESSO", 44, 23.5f, 54, 26.5f, {Msg(5744), Msg(5745)}, 33);
    Frame(80, 19, 96, 22);
    Bind(Table::Commercial, "TIPOPERCI", Kind::RadioValue,
         RadioButton("RadPersGiur", 81, 19.5f, 97, 20.5f, "Pers. Giur.", true, 15051), "G");
    Bind(Table::Commercial, "TIPOPERCI", Kind::RadioValue,
         RadioButton("RadPersFisica", 81, 20.5f, 96, 21.5f, "Pers. Fisica", false, 15050), "F");
    LabelMessage(55, 23.5f, 7564);
    Bind(Table::Commercial, "CODFISEPR", Kind::Text, Text("CODFISEPR", 77, 23.5f, 16, std::string(16, 'X'), 0, 7565));
}

// The last page: fiscal representative and permanent establishment.
void QVWCustomerMaster::BuildRepresentativePage() {
    currentPage_ = PageCount - 1;
    AddTab(Msg(RepresentativeTab));
    Bind(Table::Commercial, "RAF_SN", Kind::Check, CheckBox("RAF_SN", 2, 1.5f, 51, 2.5f, Msg(64204), false, 11030));
    Bind(Table::Master, "SPERG_SN", Kind::Check, CheckBox("SPERG_SN", 55, 1.5f, 94, 2.5f, Msg(64228), false));
    Label(57, 2.5f, Msg(64229));
    Frame(1, 2.5f, 51, 16.5f);
    struct Row {
        const char* column;
        int label;
        float labelX, row, x, width;
        int maskLength, id, help;
    };
    static const Row Rows[] = {
        {"RAFIDPAESE", 64226, 2, 3.5f, 15, 2, 2, 200, 64205},   {"RAFCODICEF", 64230, 2, 5.5f, 15, 28, 28, 210, 64207},
        {"RAFDENOMIN", 64208, 2, 7.5f, 15, 34, 80, 220, 64209}, {"RAFNOME", 64211, 2, 11.5f, 15, 34, 60, 230, 64210},
        {"RAFCOGNOME", 64212, 2, 13.5f, 15, 34, 60, 240, 64213}, {"STBCOMUNE", 64216, 2, 19, 15, 34, 60, 270, 64217},
        {"STBINDIRIZ", 64218, 2, 21, 15, 34, 60, 250, 64221},   {"STBIDPAESE", 64222, 2, 23, 15, 2, 2, 200, 52399},
        {"STBCAP", 64224, 18, 23, 22, 5, 5, 280, 64225},        {"STBNCIVICO", 64219, 29, 23, 36, 4, 8, 260, 64220},
        {"STBPROV", 64227, 41, 23, 47, 2, 2, 290, 64225},
    };
    for (const Row& r : Rows) {
        if (std::strcmp(r.column, "STBCOMUNE") == 0) {
            Bind(Table::Commercial, "RAFFISI_SN", Kind::Check,
                 CheckBox("RAFFISI_SN", 2, 9.5f, 51, 10.5f, Msg(64214), false, 11010));
            Bind(Table::Commercial, "STB_SN", Kind::Check, CheckBox("STB_SN", 2, 17, 51, 18, Msg(64215), false, 11020));
            Frame(1, 18, 51, 24.5f);
        }
        LabelMessage(r.labelX, r.row, r.label);
        QVTextField* field = Text(r.column, r.x, r.row, r.width, std::string(static_cast<size_t>(r.maskLength), 'X'),
                                  r.id, r.help);
        Bind(Table::Commercial, r.column, Kind::Text, field);
    }
    LabelMessage(55, 5.5f, 64231);
    Bind(Table::Commercial, "REGFIS", Kind::Text, Text("REGFIS", 71, 5.5f, 4, "XXXX", 999));
}

void QVWCustomerMaster::BuildButtons() {
    const bool guarded = ApplicationState::Current().HasRight(393);
    save_ = new QVButtonSalvaGuarded(this, QVCharRect(1.8f, 26, 11.8f, 28), guarded);
    save_->Disable();
    new_ = new QVButtonNuovo(this, QVCharRect(12.3f, 26, 22.3f, 28));
    delete_ = new QVButtonCancellaGuarded(this, QVCharRect(22.8f, 26, 32.8f, 28), guarded);
    delete_->Disable();
    explode_ = new QVButtonEsplodi(this, QVCharRect(33.3f, 26, 43.3f, 28));
    QVButtonDescription navigator;
    navigator.parent = this;
    navigator.frame = QVCharRect(43.8f, 26, 53.8f, 28);
    navigator.caption = "Navigatore";
    navigator.imageId = 7114;
    navigator.alternateImageId = 7114;
    navigator_ = new QVButton(navigator, 20085);
    new QVButtonCercaPlus(this, QVCharRect(54.3f, 26, 64.3f, 28));
    new QVButtonCerca(this, QVCharRect(64.8f, 26, 74.8f, 28));
    new QVButtonGuida(this, QVCharRect(75.3f, 26, 85.3f, 28));
    end_ = new QVButtonFine(this, QVCharRect(85.8f, 26, 95.8f, 28));
    // The windows these open come with their own programs.
    explode_->Disable();
    navigator_->Disable();
}

void QVWCustomerMaster::ApplyPageFocus() {
    AttachPagePanel(0, Control("Code"));
    AttachPagePanel(1, Control("ASSFIS"));
    AttachPagePanel(2, Control("ZONA"));
    AttachPagePanel(3, Control("LstPER_FATTUR"));
    AttachPagePanel(4, Control("CODINDSP"));
    AttachPagePanel(5, Control("LstSESSO"));
    AttachPagePanel(PageCount - 1, Control("RAF_SN"));
}

// ---------------------------------------------------------------- controls by name

CView* QVWCustomerMaster::Control(const std::string& name) const {
    auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

QVTextField* QVWCustomerMaster::Field(const std::string& name) const {
    return dynamic_cast<QVTextField*>(Control(name));
}

QVCheckBox* QVWCustomerMaster::Check(const std::string& name) const { return dynamic_cast<QVCheckBox*>(Control(name)); }

QVRadioButton* QVWCustomerMaster::Radio(const std::string& name) const {
    return dynamic_cast<QVRadioButton*>(Control(name));
}

std::string QVWCustomerMaster::FieldText(const std::string& name) const {
    QVTextField* field = Field(name);
    return field ? field->GetText() : std::string();
}

bool QVWCustomerMaster::IsFieldBlank(const std::string& name) const { return Blank(FieldText(name)); }

// The invoicing page was built for PA and B2B recipients (option 90530 when the window was made).
bool QVWCustomerMaster::B2bLayout() const { return Radio("RadRecipientB2B") != nullptr; }

bool QVWCustomerMaster::IsProspect() const { return Radio("RadOther")->GetValue() != 0; }

char QVWCustomerMaster::KindOnScreen() const {
    if (IsProspect()) return 'P';
    return Radio("RadCustomer")->GetValue() ? 'C' : 'F';
}

std::string QVWCustomerMaster::CodeKey(const std::string& shown) const { return master_->FormatCodeKey(shown.c_str()); }

std::string QVWCustomerMaster::CodeKeyOfField() const { return CodeKey(FieldText("Code")); }

bool QVWCustomerMaster::HoldsLocks() const {
    return master_->IsLocked() || commercial_->IsLocked() || account_->IsLocked();
}

// ---------------------------------------------------------------- binding of columns

namespace {
QVObject* Record(QVObjCLIFO* master, QVObjCFVEN* commercial, QVObjPIACON* account, int table) {
    return table == 1 ? static_cast<QVObject*>(master) : table == 2 ? static_cast<QVObject*>(commercial)
                                                                   : static_cast<QVObject*>(account);
}
}  // namespace

void QVWCustomerMaster::ShowBoundColumns(Table table) {
    QVObject* record = Record(master_.get(), commercial_.get(), account_.get(), static_cast<int>(table));
    for (const Binding& b : bindings_) {
        if (b.table != table) continue;
        const std::string value = Column(record, b.column);
        switch (b.kind) {
        case Kind::Text: static_cast<QVTextField*>(b.control)->SetText(Trimmed(value)); break;
        case Kind::Code: {
            std::string copy = value;
            copy.resize(QVObjCLIFO::KeyWidth + 1, '\0');
            static_cast<QVTextField*>(b.control)->SetText(IsBlank(value.c_str()) ? "" : master_->FormatCode(copy.data()));
            break;
        }
        case Kind::Number:
        case Kind::NumberText:
            static_cast<QVNumberField*>(b.control)->SetNumber(std::strtod(value.c_str(), nullptr));
            break;
        case Kind::Date: static_cast<QVDateField*>(b.control)->SetDate(value); break;
        case Kind::Check: static_cast<QVCheckBox*>(b.control)->SetValue(!value.empty() && value[0] == 'S'); break;
        case Kind::RadioValue: break;
        }
    }
    // Radio groups: the button of the stored value, else the group's first button.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& first = bindings_[i];
        if (first.table != table || first.kind != Kind::RadioValue) continue;
        if (i > 0 && bindings_[i - 1].kind == Kind::RadioValue && bindings_[i - 1].column == first.column) continue;
        const std::string value = Trimmed(Column(record, first.column));
        size_t end = i;
        bool matched = false;
        while (end < bindings_.size() && bindings_[end].kind == Kind::RadioValue && bindings_[end].column == first.column) {
            if (value == bindings_[end].value) matched = true;
            ++end;
        }
        for (size_t j = i; j < end; ++j)
            static_cast<QVRadioButton*>(bindings_[j].control)
                ->SetValue(matched ? value == bindings_[j].value : j == i ? 1 : 0);
    }
}

void QVWCustomerMaster::StoreBoundColumns(Table table) {
    QVObject* record = Record(master_.get(), commercial_.get(), account_.get(), static_cast<int>(table));
    for (const Binding& b : bindings_) {
        if (b.table != table) continue;
        switch (b.kind) {
        case Kind::Text: PutColumn(record, b.column, static_cast<QVTextField*>(b.control)->GetText()); break;
        case Kind::Code: {
            const std::string text = static_cast<QVTextField*>(b.control)->GetText();
            PutColumn(record, b.column, master_->IsCodeEmpty(text.c_str()) ? "" : CodeKey(text));
            break;
        }
        case Kind::Number: {
            auto* field = static_cast<QVNumberField*>(b.control);
            const int width = ColumnWidth(record, b.column);
            // A number kept in a text column is right-aligned in its width ("%6.0f").
            char text[64];
            if (width > 0)
                std::snprintf(text, sizeof text, "%*.0f", width, field->GetNumber());
            else
                std::snprintf(text, sizeof text, "%.*f", field->GetDecimals(), field->GetNumber());
            PutColumn(record, b.column, text);
            break;
        }
        case Kind::NumberText:
            PutColumn(record, b.column, NumberText(b.value, static_cast<QVNumberField*>(b.control)->GetNumber()));
            break;
        case Kind::Date: PutColumn(record, b.column, static_cast<QVDateField*>(b.control)->GetDate()); break;
        case Kind::Check: PutColumn(record, b.column, static_cast<QVCheckBox*>(b.control)->GetValue() ? "S" : "N"); break;
        case Kind::RadioValue:
            if (static_cast<QVRadioButton*>(b.control)->GetValue()) PutColumn(record, b.column, b.value);
            break;
        }
    }
}

// ---------------------------------------------------------------- show and store

namespace {
// The code of a list entry: the text from a position on (billing period, language).
std::string EntryCodeFrom(QVListButton* list, int entry, size_t position) {
    if (!list || entry < 0 || entry >= list->Count()) return {};
    std::string text = list->GetItem(entry);
    return text.size() > position ? Trimmed(text.substr(position)) : std::string();
}

void SelectEntryOfCode(QVListButton* list, const std::string& code, size_t position) {
    if (!list) return;
    for (int i = 0; i < list->Count(); ++i)
        if (EntryCodeFrom(list, i, position) == Trimmed(code)) {
            list->SetSelected(i);
            return;
        }
    list->SetSelected(0);
}
}  // namespace

void QVWCustomerMaster::ShowMasterData() {
    QVObjCLIFO& m = *master_;
    ShowBoundColumns(Table::Master);
    char code[QVObjCLIFO::KeyWidth + 1];
    Put(code, m.CODICE);
    Field("Code")->SetText(m.FormatCode(code));
    auto* state = static_cast<QVNumberField*>(Control("COD_NAZION"));
    state->SetNumber(std::atoi(m.COD_NAZION));
    if (state->GetNumber() != 0)
        DoCommand(StateId, SelfCall);
    else
        Field("COD_NAZIONDesc")->SetText(Msg(HomeState));
    if (!IsBlank(m.COD_COMUNE)) DoCommand(MunicipalityId, SelfCall);
    Field("COMUNE")->SetText(Trimmed(m.COMUNE));
    Field("PROVINCIA")->SetText(Trimmed(m.PROVINCIA));
    if (IsBlank(m.RDASOTTOCO) && m.RDA_SN[0] == 'S' && !defaultRdaAccount_.empty()) {
        std::string rda = defaultRdaAccount_;
        rda.resize(QVObjCLIFO::KeyWidth + 1, '\0');
        Field("RDASOTTOCO")->SetText(m.FormatCode(rda.data()));
    }
    // A blank SOLO30G shows on.
    Check("SOLO30G")->SetValue(std::strcmp(m.SOLO30G, "N") != 0);
    Check("BLACKLISTF")->SetValue(m.BLACKLIST[0] == 'S' && m.BLACKLISTF[0] == 'S');
    if (m.SOLLSCA_SN[0] != 'S') Put(m.SOLLSCA_SN, "N");
    SelectEntryOfCode(static_cast<QVListButton*>(Control("LstPER_FATTUR")), m.PER_FATTUR, 26);
    SelectEntryOfCode(static_cast<QVListButton*>(Control("LstLINGUA")), m.LINGUA, 22);
    auto* currencies = static_cast<QVListButton*>(Control("LstVALSEC_SN"));
    currencies->SetSelected(0);
    for (int i = 0; i < currencies->Count(); ++i)
        if (!IsBlank(m.CODVAL) && CurrencyCode(i) == Trimmed(m.CODVAL)) currencies->SetSelected(i);
    auto* sequence = static_cast<QVListButton*>(Control("LstTIPOSEQSDD"));
    const int sequenceEntry = m.TIPOSEQSDD[0] >= '0' && m.TIPOSEQSDD[0] <= '6' ? m.TIPOSEQSDD[0] - '0' : 0;
    sequence->SetSelected(sequenceEntry);
    static_cast<QVListButton*>(Control("LstTIPOSEPADD"))
        ->SetSelected(m.TIPOSEPADD[0] == 'B' ? 2 : m.TIPOSEPADD[0] == 'C' ? 1 : 0);
    // Invoice dispatch: by mail, by fax or neither.
    const bool mail = m.FTMAIL_SN[0] == 'S';
    const bool fax = m.FTFAX_SN[0] == 'S';
    Radio("RadSendMail")->SetValue(mail && !fax);
    Radio("RadSendFax")->SetValue(fax);
    Radio("RadSendNone")->SetValue(!mail && !fax);
    Field("FTE_MAIL")->SetText(Trimmed(m.FTE_MAIL));
    Field("FTFAXNUM")->SetText(Trimmed(m.FTFAXNUM));
    OnInvoiceDispatch(0);
    Check("DARIFAZ_SN")->SetValue(m.DARIFAZ_SN[0] == 'S');
    loadedLatitude_ = m.LATITUDINE;
    loadedLongitude_ = m.LONGITUDIN;
}

void QVWCustomerMaster::ShowCommercialData() {
    QVObjCFVEN& c = *commercial_;
    ShowBoundColumns(Table::Commercial);
    const char kind = master_->TIPO[0];
    std::string sales = kind == 'F' ? c.SC_COSTO : c.SC_RICAVO;
    sales.resize(QVObjCLIFO::KeyWidth + 1, '\0');
    Field("SalesAccount")->SetText(IsBlank(sales.c_str()) ? "" : salesAccount_->NormalizeAccount(sales.c_str()));
    char branch[16];
    std::snprintf(branch, sizeof branch, "%-5.5s.%-5.5s", c.CODABIPR, c.CODCABPR);
    Field("ABICAB")->SetText(IsBlank(c.CODABIPR) && IsBlank(c.CODCABPR) ? EmptyBranch : branch);
    if (QVTextField* recipient = Field("RecipientCode")) {
        const bool b2b = Radio("RadRecipientB2B") && Radio("RadRecipientB2B")->GetValue();
        recipient->SetText(b2b ? c.COD_B2BSDI : c.CODDESTPA);
    }
    auto* modes = static_cast<QVListButton*>(Control("LstMOD_SPEDI"));
    modes->SetSelected(0);
    for (int i = 1; i < modes->Count(); ++i)
        if (!IsBlank(c.MOD_SPEDI) && Trimmed(modes->GetItem(i).substr(0, 3)) == Trimmed(c.MOD_SPEDI)) modes->SetSelected(i);
    static const std::map<std::string, int> Sex{{"M", 0}, {"F", 1}};
    auto sex = Sex.find(Trimmed(c.SESSO));
    static_cast<QVListButton*>(Control("LstSESSO"))->SetSelected(sex == Sex.end() ? 0 : sex->second);
    static_cast<QVNumberField*>(Control("IMPMORD"))->SetNumber(euroAmounts_ ? c.EIMPMORD : c.IMPMORD);
    static_cast<QVNumberField*>(Control("IMPMSPED"))->SetNumber(euroAmounts_ ? c.EIMPMSPED : c.IMPMSPED);
    DoCommand(PaymentReasonId, SelfCall);
    char key[16];
    std::snprintf(key, sizeof key, "%8.8s", c.FILE1);
    documentKey_ = key;
    RefreshDocumentButtons();
}

void QVWCustomerMaster::ShowAccountData() {
    if (IsProspect()) return;
    QVObjPIACON& a = *account_;
    ShowBoundColumns(Table::Account);
    char text[16];
    std::snprintf(text, sizeof text, "%3.3s.%3.3s", a.GRUPPO, a.CONTO);
    Field("AccountType")->SetText(text);
    DoCommand(AccountTypeId, SelfCall);
}

void QVWCustomerMaster::StoreMasterData() {
    QVObjCLIFO& m = *master_;
    ApplicationState& state = ApplicationState::Current();
    StoreBoundColumns(Table::Master);
    Put(m.TIPO, std::string(1, KindOnScreen()));
    Put(m.CODICE, initialCode_);
    if (Check("PERSFISICA")->GetValue()) {
        const std::string name = FieldText("RAGIONESOC");
        const std::string second = name.size() >= 28 ? name.substr(27) : std::string();
        char stored[64];
        std::snprintf(stored, sizeof stored, "%24.24s %23.23s", name.c_str(), second.c_str());
        Put(m.RAGIONESOC, stored);
    }
    Put(m.NAZIONE, FieldText("COD_NAZIONDesc"));
    Put(m.COD_NAZION, NumberText("%3.0f", static_cast<QVNumberField*>(Control("COD_NAZION"))->GetNumber()));
    if (!Check("BLACKLIST")->GetValue()) Put(m.BLACKLISTF, "N");
    Put(m.PER_FATTUR, EntryCodeFrom(static_cast<QVListButton*>(Control("LstPER_FATTUR")),
                                    static_cast<QVListButton*>(Control("LstPER_FATTUR"))->GetSelected(), 26));
    auto* languages = static_cast<QVListButton*>(Control("LstLINGUA"));
    Put(m.LINGUA, EntryCodeFrom(languages, languages->GetSelected(), 22));
    Put(m.CODVAL, CurrencyCode(static_cast<QVListButton*>(Control("LstVALSEC_SN"))->GetSelected()));
    if (IsBlank(m.ALLCOMUNIC)) Put(m.ALLCOMUNIC, "N");
    Put(m.UTENTE, state.UserCode());
    Put(m.ULT_AGG, state.Today());
    Put(m.AGGIORN_SN, "S");
    // Only a supplier can be blocked.
    if (KindOnScreen() != 'F') Put(m.BLOCCO_SN, "N");
    if (!B2bLayout()) Put(m.NOMCOGN_SN, "N");
    if (Radio("RadSendMail")->GetValue()) {
        Put(m.FTMAIL_SN, "S");
        Put(m.FTFAX_SN, "N");
        Put(m.FTE_MAIL, FieldText("FTE_MAIL"));
        Put(m.FTFAXNUM, "");
        Put(m.DARIFAZ_SN, Check("DARIFAZ_SN")->GetValue() ? "S" : "N");
    } else if (Radio("RadSendFax")->GetValue()) {
        Put(m.FTMAIL_SN, "N");
        Put(m.FTFAX_SN, "S");
        Put(m.FTFAXNUM, FieldText("FTFAXNUM"));
        Put(m.FTE_MAIL, "");
        Put(m.DARIFAZ_SN, Check("DARIFAZ_SN")->GetValue() ? "S" : "N");
    } else {
        Put(m.FTMAIL_SN, "N");
        Put(m.FTFAX_SN, "N");
        Put(m.FTE_MAIL, "");
        Put(m.FTFAXNUM, "");
        Put(m.DARIFAZ_SN, "N");
    }
    Put(m.EXPORTED, "N");
    Put(m.XMLCBI2_SN, "N");
    // The coordinates as shown: the geographic service is not part of this program.
    Put(m.LATITUDINE, loadedLatitude_);
    Put(m.LONGITUDIN, loadedLongitude_);
    auto* sequence = static_cast<QVListButton*>(Control("LstTIPOSEQSDD"));
    const int entry = sequence->GetSelected();
    Put(m.TIPOSEQSDD, std::string(1, static_cast<char>('0' + (entry >= 0 && entry <= 6 ? entry : 0))));
    const int sepa = static_cast<QVListButton*>(Control("LstTIPOSEPADD"))->GetSelected();
    Put(m.TIPOSEPADD, sepa == 1 ? "C" : sepa == 2 ? "B" : "");
}

void QVWCustomerMaster::StoreAccountData() {
    if (IsProspect()) return;
    QVObjPIACON& a = *account_;
    ApplicationState& state = ApplicationState::Current();
    StoreBoundColumns(Table::Account);
    Put(a.SOTTOCONTO, initialCode_);
    Put(a.DESCRIZION, FieldText("RAGIONESOC"));
    const std::string type = FieldText("AccountType");
    Put(a.GRUPPO, Blank(type) ? "" : type.substr(0, 3));
    Put(a.CONTO, Blank(type) || type.size() < 5 ? "" : type.substr(4, 3));
    Put(a.TIPO, accountType_->TIPO);
    Put(a.CODCLASSIF, std::string(accountType_->COD_CLASS).substr(0, 10));
    Put(a.GCONTO, type);
    Put(a.TIPOCONTO, Radio("RadCustomer")->GetValue() ? "C" : "F");
    Put(a.TIPO_SP_RC, "");
    Put(a.SEGNO, "");
    Put(a.AUTO_SN, "N");
    Put(a.VALUTA_SN, CurrencyCode(static_cast<QVListButton*>(Control("LstVALSEC_SN"))->GetSelected()).empty() ? "N" : "S");
    Put(a.STATO, Check("STATO")->GetValue() ? "S" : "N");
    Put(a.UTENTE, state.UserCode());
    Put(a.ULT_AGG, state.Today());
    Put(a.BLOCCO_SN, Check("BLOCCO_SN")->GetValue() ? "S" : "N");
    Put(a.EXPORTED, "N");
}

void QVWCustomerMaster::StoreCommercialData() {
    QVObjCFVEN& c = *commercial_;
    ApplicationState& state = ApplicationState::Current();
    const char kind = KindOnScreen();
    c.SetType(std::string(1, kind).c_str());
    StoreBoundColumns(Table::Commercial);
    Put(c.TIPO, std::string(1, kind));
    Put(c.CODCF, initialCode_);
    const std::string sales = FieldText("SalesAccount");
    const std::string salesKey = salesAccount_->IsEmptyAccount(sales.c_str()) ? "" : salesAccount_->AccountKey(sales.c_str());
    // A customer's revenue account; a supplier's or a prospect's cost account.
    Put(kind == 'C' ? c.SC_RICAVO : c.SC_COSTO, salesKey);
    StoreCommercialRules();
    const std::string branch = FieldText("ABICAB");
    Put(c.CODABIPR, Trimmed(branch.substr(0, std::min<size_t>(5, branch.size()))));
    Put(c.CODCABPR, branch.size() > 6 ? Trimmed(branch.substr(6, 5)) : "");
    if (QVTextField* recipient = Field("RecipientCode")) {
        const bool b2b = Radio("RadRecipientB2B") && Radio("RadRecipientB2B")->GetValue();
        PutColumn(commercial_.get(), b2b ? "COD_B2BSDI" : "CODDESTPA", recipient->GetText());
    }
    auto* modes = static_cast<QVListButton*>(Control("LstMOD_SPEDI"));
    const int mode = modes->GetSelected();
    Put(c.MOD_SPEDI, mode <= 0 ? std::string() : modes->GetItem(mode).substr(0, 3));
    const int sex = static_cast<QVListButton*>(Control("LstSESSO"))->GetSelected();
    Put(c.SESSO, sex == 0 ? "M" : sex == 1 ? "F" : "");
    if (!commercialExisted_) Put(c.DATACREAZ, state.Today());
    Put(c.FILE1, documentKey_.substr(0, 8));
    Put(c.FILE2, "        ");
    Put(c.FILE3, "        ");
    Put(c.UTENTE, state.UserCode());
    Put(c.ULT_AGG, state.Today());
}

// What the commercial row keeps beyond the controls' values: the columns of switched-off features
// emptied, the e-invoice flags only with what they refer to, the document currency's letter.
void QVWCustomerMaster::StoreCommercialRules() {
    QVObjCFVEN& c = *commercial_;
    if (!settings_.showPriceList) Put(c.CODLIST, "");
    if (!settings_.showDiscountClass) Put(c.CODSCINC, "");
    if (!settings_.showCostCentre) Put(c.CCOSTO, "");
    if (!settings_.showWarehouse) Put(c.CODMAGAZ, "");
    if (!settings_.showAgent) {
        Put(c.CODAG, "");
        c.PROVAGEN = 0;
        c.PROVCAPO = 0;
    }
    const auto flagWith = [&](const char* flag, bool with) {
        if (!with) PutColumn(commercial_.get(), flag, "N");
    };
    flagWith("TNOTE1_SN", !IsFieldBlank("TESNOTE1"));
    flagWith("TNOTE2_SN", !IsFieldBlank("TESNOTE2"));
    flagWith("PNOTE1_SN", !IsFieldBlank("PIENOTE1"));
    flagWith("PNOTE2_SN", !IsFieldBlank("PIENOTE2"));
    flagWith("LETTERA_SN", !IsFieldBlank("NUMLETT") && !Blank(static_cast<QVDateField*>(Control("DATA_LETT"))->GetDate()));
    flagWith("TELEMAT_SN", !Blank(FieldText("PROTTELRIC").substr(0, 10)));
    if (!Check("RAF_SN")->GetValue())
        for (const char* name : {"RAFIDPAESE", "RAFCODICEF", "RAFDENOMIN", "RAFNOME", "RAFCOGNOME"})
            PutColumn(commercial_.get(), name, "");
    if (!Check("STB_SN")->GetValue())
        for (const char* name : {"STBCOMUNE", "STBINDIRIZ", "STBIDPAESE", "STBCAP", "STBNCIVICO", "STBPROV"})
            PutColumn(commercial_.get(), name, "");
    PutColumn(commercial_.get(), "NOPEC_SN",
              B2bLayout() && !Check("NOPEC_SN")->GetValue() ? "N" : "S");
    if (std::atoi(FieldText("CODESENZ").c_str()) == 0) PutColumn(commercial_.get(), "CODESENZ", " 0");
    if (IsFieldBlank("DOMIPERC"))
        for (const char* name : DomicileFields) PutColumn(commercial_.get(), name, "");
    static const char* const Classes[] = {"CLASSIFIC1", "CLASSIFIC2", "CLASSIFIC3", "CLASSIFIC4"};
    for (int i = settings_.classCount; i < 4; ++i) PutColumn(commercial_.get(), Classes[i], "");
    const int currency = static_cast<QVListButton*>(Control("LstVALSEC_SN"))->GetSelected();
    PutColumn(commercial_.get(), "VALSEC_SN",
              currency == baseCurrencyIndex_ ? "E" : currency == 1 ? "L" : currency == 0 ? "C" : "");
    PutColumn(commercial_.get(), "INDIRMULTI", "N");
    PutColumn(commercial_.get(), "CONTRPARSC", "");
}

// ---------------------------------------------------------------- form state

void QVWCustomerMaster::ClearFields() {
    master_->ClearRecord();
    commercial_->ClearRecord();
    account_->ClearRecord();
    // The empty records shown: every bound control takes the record's default.
    ShowBoundColumns(Table::Master);
    ShowBoundColumns(Table::Commercial);
    ShowBoundColumns(Table::Account);
    for (const char* name : {"Code", "AccountType", "AccountTypeDesc", "COD_NAZIONDesc", "SalesAccount",
                             "SalesAccountDesc", "ABICAB", "ABICABDesc", "SOTDISTINTDesc", "CLIFORCORRDesc",
                             "FATTURAREADesc", "FTE_MAIL", "FTFAXNUM", "RecipientCode"})
        if (QVTextField* field = Field(name)) field->SetText("");
    for (const auto& entry : controls_)
        if (entry.first.size() > 4 && entry.first.compare(entry.first.size() - 4, 4, "Desc") == 0)
            if (auto* field = dynamic_cast<QVTextField*>(entry.second)) field->SetText("");
    Field("AccountType")->SetText(EmptyAccount);
    Field("ABICAB")->SetText(EmptyBranch);
    // Defaults of a new partner: the boxes the pages make on, every other box off.
    for (const Binding& b : bindings_)
        if (b.kind == Kind::Check) static_cast<QVCheckBox*>(b.control)->SetValue(0);
    for (const char* name : {"SOGGIVA_SN", "STATO", "PARTAP_SN", "ADDSPVA_SN", "ADDSPBO_SN", "ADDSPPA_SN", "PRBOLLA_SN"})
        Check(name)->SetValue(1);
    // The communication flags and the occasional customer as a new row holds them.
    for (const char* name : {"ALLEGAT_SN", "SPEXML_SN", "TRANSF_SN", "OSS_SN", "SPERG_SN"})
        Check(name)->SetValue(Column(master_.get(), name) == "S");
    Check("CLIOCCASIO")->SetValue(Column(commercial_.get(), "CLIOCCASIO") != "N");
    if (B2bLayout()) {
        Check("NOMCOGN_SN")->SetValue(Column(master_.get(), "NOMCOGN_SN") == "S");
        Check("NOPEC_SN")->SetValue(Column(commercial_.get(), "NOPEC_SN") == "S");
    }
    Check("DARIFAZ_SN")->SetValue(0);
    Radio("RadSendNone")->SetValue(1);
    Radio("RadSendMail")->SetValue(0);
    Radio("RadSendFax")->SetValue(0);
    OnInvoiceDispatch(0);
    for (const char* name : {"LstPER_FATTUR", "LstLINGUA", "LstVALSEC_SN", "LstTIPOSEQSDD", "LstTIPOSEPADD",
                             "LstSESSO", "LstMOD_SPEDI"})
        static_cast<QVListButton*>(Control(name))->SetSelected(0);
    static_cast<QVNumberField*>(Control("IMPMORD"))->SetNumber(0);
    static_cast<QVNumberField*>(Control("IMPMSPED"))->SetNumber(0);
    static_cast<QVNumberField*>(Control("NUMCOPFATT"))->SetNumber(1);
    Check("RAGGDOC")->SetValue(ApplicationState::Current().CompanyOptions().Flag(10260));
    loadedLatitude_.clear();
    loadedLongitude_.clear();
}

void QVWCustomerMaster::ReleaseLocks() {
    for (QVObject* record : {static_cast<QVObject*>(master_.get()), static_cast<QVObject*>(commercial_.get()),
                             static_cast<QVObject*>(account_.get())})
        if (record && record->IsLocked()) record->Unlock();
}

void QVWCustomerMaster::ResetForm() {
    ReleaseLocks();
    recordLoaded_ = false;
    accountPending_ = false;
    kindChanged_ = false;
    prospectConverted_ = false;
    forceAccountAppend_ = false;
    commercialExisted_ = false;
    loadedCode_.clear();
    lastCodeText_.clear();
    lastAccountText_.clear();
    newRecordNumber_.clear();
    initialCode_.clear();
    documentKey_.clear();
    // The form stays on the kind it showed: the next partner is of the same kind.
    const char kind = KindOnScreen();
    SetPartnerKind(std::string(1, kind).c_str());
    ClearFields();
    RefreshDocumentButtons();
    for (const char* name : {"RadCustomer", "RadSupplier", "RadOther"}) Radio(name)->Enable();
    SetKindRadios(kind);
    ApplyKindLayout(kind, false);
    EnablePayeeFields(false);
    EnableIntentLetterFields(kind != 'F');
    EnableControl("BLACKLISTF", false);
    ApplyDependentStates();
    Field("Code")->Enable();
    // The account type waits for the code.
    Field("AccountType")->Disable();
    save_->Disable();
    delete_->Disable();
    navigator_->Disable();
    explode_->Disable();
    title_ = Msg(kind == 'C' ? CustomerTitle : kind == 'F' ? SupplierTitle : ProspectTitle);
    SetTitle(title_);
    SetModeText(StandardText(3));
    SetModified(0);
    QVWindow::ResetForm();
}

void QVWCustomerMaster::SetKindRadios(char kind) {
    Radio("RadCustomer")->SetValue(kind == 'C');
    Radio("RadSupplier")->SetValue(kind == 'F');
    Radio("RadOther")->SetValue(kind == 'P');
}

// The record objects follow the partner's kind: lookups, account types, sub-accounts, commercial rows.
void QVWCustomerMaster::SetPartnerKind(const char* kind) {
    master_->SetType(kind);
    commercial_->SetType(kind);
    accountType_->SetTypologyFilter(kind);
    account_->SetAccountKind(kind);
}

void QVWCustomerMaster::EnableTradeFields(bool on) {
    for (const char* name : {"CODINDSP", "CODINDDOC", "CODVETT1", "CODVETT2", "CODVETT3", "SPEDIZ1", "SPEDIZ2",
                             "NNOTE", "LstMOD_SPEDI"})
        on ? Control(name)->Enable() : Control(name)->Disable();
    if (settings_.showWarehouse) on ? Control("CODMAGAZ")->Enable() : Control("CODMAGAZ")->Disable();
}

// The controls that follow the partner's kind: loaded (the stored kind) or chosen by its radio.
void QVWCustomerMaster::ApplyKindLayout(char kind, bool loaded) {
    SetPartnerKind(std::string(1, kind).c_str());
    EnableTradeFields(kind != 'P');
    QVCheckBox* payee = Check("PERCIP_SN");
    QVCheckBox* person = Check("PERSFISICA");
    QVCheckBox* blocked = Check("BLOCCO_SN");
    if (!loaded) payee->SetValue(0);
    kind == 'F' ? payee->Enable() : payee->Disable();
    if (kind == 'F') {
        person->SetValue(0);
        person->Disable();
        blocked->Enable();
    } else {
        person->Enable();
        if (loaded || kind == 'C') {
            blocked->SetValue(0);
            blocked->Disable();
        } else {
            blocked->Enable();
        }
    }
    if (!loaded) {
        for (const char* name : {"CLIOCCASIO", "RAGFATDEST"}) kind == 'C' ? Check(name)->Enable() : Check(name)->Disable();
    }
    if (kind == 'P') {
        Field("AccountType")->SetText(EmptyAccount);
        Field("AccountTypeDesc")->SetText("");
        if (!loaded) Field("AccountType")->Disable();
    } else if (!loaded) {
        Field("AccountType")->Enable();
    }
    lookupSupplier_->SetType(kind == 'F' ? "C" : "F");
    const int salesLabel = loaded ? (kind == 'F' ? 5786 : 5783) : (kind == 'C' ? 5776 : 5779);
    static_cast<QVLabel*>(Control("SalesAccountLabel"))->SetText(Msg(salesLabel));
    // The correlated partner is of the other kind: a supplier for a customer or a prospect.
    const int correlatedLabel = loaded ? (kind == 'F' ? 5784 : 5781) : (kind == 'C' ? 5774 : kind == 'F' ? 5778 : 0);
    const int correlatedHelp = loaded ? (kind == 'F' ? 5785 : 5782) : (kind == 'C' ? 5775 : kind == 'F' ? 5780 : 49757);
    static_cast<QVLabel*>(Control("CorrelatedLabel"))->SetText(correlatedLabel ? Msg(correlatedLabel) : "Fornitore");
    Field("CLIFORCORR")->SetHelpText(Msg(correlatedHelp));
}

void QVWCustomerMaster::ShowNewTitle() {
    const int message = IsProspect() ? NewProspectTitle : Radio("RadCustomer")->GetValue() ? NewCustomerTitle
                                                                                           : NewSupplierTitle;
    title_ = Msg(message);
    SetTitle(title_);
}

void QVWCustomerMaster::Focus(CView* field) {
    SetCurrentField(field);
    FocusCurrentField();
}

void QVWCustomerMaster::Refuse(CView* field, int first, int second, int third) {
    SetWindowCursor(this, 0);
    if (second == 0 && third == 0)
        ShowNumberedMessage(this, 0, first, 0);
    else
        ShowNumberedMessage(this, first, second, third);
    if (field) Focus(field);
}

// ---------------------------------------------------------------- dependent field groups


void QVWCustomerMaster::EnableControl(const char* name, bool on) {
    CView* control = Control(name);
    if (!control || control->IsEnabled() == on) return;
    on ? control->Enable() : control->Disable();
}

// A control emptied: a text, a date, a number, a list at its first entry, a box off.
void QVWCustomerMaster::EmptyControl(const char* name) {
    CView* control = Control(name);
    if (auto* number = dynamic_cast<QVNumberField*>(control))
        number->SetNumber(0);
    else if (auto* date = dynamic_cast<QVDateField*>(control))
        date->SetDate("        ");
    else if (auto* field = dynamic_cast<QVTextField*>(control))
        field->SetText("");
    else if (auto* list = dynamic_cast<QVListButton*>(control))
        list->SetSelected(0);
    else if (auto* box = dynamic_cast<QVCheckBox*>(control))
        box->SetValue(0);
}

void QVWCustomerMaster::EnablePayeeFields(bool on) {
    for (const char* name : PayeeFields) EnableControl(name, on);
    for (const char* name : DomicileFields) EnableControl(name, on && !IsFieldBlank("DOMIPERC"));
    for (const char* name : PayeeTail) EnableControl(name, on);
    if (!on) {
        for (const char* name : PayeeDescriptions) EnableControl(name, false);
        if (Check("BLACKLISTF")->GetValue() && Check("BLACKLIST")->GetValue())
            EnableBlacklistPersonFields();
        else if ((Check("ALLEGAT_SN")->GetValue() || Check("SPEXML_SN")->GetValue() || Check("TRANSF_SN")->GetValue()) &&
                 Check("DATIANA_SN")->GetValue())
            EnableCommPersonFields();
    }
    for (const char* name : PayeeFields)
        if (std::strncmp(name, "Rad", 3) != 0) EmptyControl(name);
    for (const char* name : DomicileFields) EmptyControl(name);
    for (const char* name : PayeeTail) EmptyControl(name);
    for (const char* name : PayeeDescriptions) EmptyControl(name);
}

void QVWCustomerMaster::EnablePersonFields(bool on) {
    for (const char* name : PersonFields) EnableControl(name, on);
    if (!on) {
        EnableControl("LstSESSO", false);
        EnableControl("COD_IDENT", false);
    }
    for (const char* name : PersonFields) EmptyControl(name);
}

void QVWCustomerMaster::EnableBlacklistPersonFields() {
    if (Check("PERCIP_SN")->GetValue()) return;
    EnablePersonFields(Check("BLACKLISTF")->GetValue() && Check("BLACKLIST")->GetValue());
}

void QVWCustomerMaster::EnableCommPersonFields() {
    if (Check("PERCIP_SN")->GetValue()) return;
    if (Check("BLACKLISTF")->GetValue() && Check("BLACKLIST")->GetValue()) return;
    EnablePersonFields(Check("DATIANA_SN")->GetValue() != 0);
}

void QVWCustomerMaster::EnableIntentLetterFields(bool on) {
    const bool plafondWithoutLetter = ApplicationState::Current().CompanyOptions().Flag(10314);
    EnableControl("IMPPLAFOND", on || plafondWithoutLetter);
    for (const char* name : IntentFields) EnableControl(name, on);
    if (on || !plafondWithoutLetter) EmptyControl("IMPPLAFOND");
    for (const char* name : IntentFields) EmptyControl(name);
}

// The enabled state of the controls that follow a box, for the values on screen (after a load or a
// reset), without changing what they show.
void QVWCustomerMaster::ApplyDependentStates() {
    const bool invoice = Check("FATTPA_SN")->GetValue() != 0;
    for (const char* name : {"ALLEGA_SN", "RecipientCode", "DT_AT_FTPA", "RIF_AMM_PA", "RIF_ASR_SN"})
        EnableControl(name, invoice);
    if (Radio("RadRecipientB2B")) {
        for (const char* name : {"RadRecipientPA", "RadRecipientB2B", "TNOTE1_SN", "TNOTE2_SN", "PNOTE1_SN", "PNOTE2_SN",
                                 "LETTERA_SN", "TELEMAT_SN"})
            EnableControl(name, invoice);
        const bool b2b = invoice && Radio("RadRecipientB2B")->GetValue();
        const std::string code = Trimmed(FieldText("RecipientCode"));
        const bool noCode = b2b && (code.empty() || code == "0000000");
        EnableControl("NOMCOGN_SN", b2b);
        EnableControl("NOPEC_SN", noCode);
        EnableControl("PEC_254", noCode && !Check("NOPEC_SN")->GetValue());
    }
    OnRepresentative();
    OnInterestOptions();
    EnableControl("CODPAGB", !Check("SOLO30G")->GetValue());
}

// The code of a currency entry: none for the first two (no currency, the old national one) and for
// the base currency.
std::string QVWCustomerMaster::CurrencyCode(int entry) const {
    auto* list = static_cast<QVListButton*>(Control("LstVALSEC_SN"));
    if (entry <= 1 || entry == baseCurrencyIndex_ || entry >= list->Count()) return {};
    return Trimmed(list->GetItem(entry).substr(0, 3));
}

// The company bank account that presents the partner's bills.
void QVWCustomerMaster::OnBankAccountExit(long argument) {
    QVTextField* field = Field("SOTDISTINT");
    QVTextField* description = Field("SOTDISTINTDesc");
    std::string text = field->GetText();
    if (lookupAny_->IsCodeEmpty(text.c_str())) {
        field->SetText("");
        description->SetText("");
        return;
    }
    text.resize(std::max<size_t>(text.size(), QVObjCLIFO::KeyWidth) + 1, '\0');
    field->SetText(lookupAny_->FormatCode(text.data()));
    const bool found = bank_->FindByCode(CodeKey(field->GetText()).c_str());
    const bool active = found && bank_->STATO[0] == 'S';
    char shown[32];
    std::snprintf(shown, sizeof shown, "%27.27s", bank_->AccountDescription);
    description->SetText(active ? Trimmed(LeftTrimmed(shown)) : "");
    if (active || argument == SelfCall) return;
    SetWindowCursor(this, 0);
    if (found)
        ShowNumberedMessage(this, 35302, 35303, 35304);
    else
        ShowNumberedMessage(this, 0, 35305, 0);
    Focus(field);
}

// ---------------------------------------------------------------- payee page

// A state by its number: its name when it is found, and 0 when it is active, else the message that
// refuses it.
int QVWCustomerMaster::FindState(double number, int inactiveMessage, int missingMessage, std::string& name) {
    const bool found = country_->FindByCode(NumberText("%3.0f", number).c_str());
    name = found ? Trimmed(country_->DENOMINAZI) : std::string();
    return !found ? missingMessage : country_->STATO[0] != 'S' ? inactiveMessage : 0;
}

void QVWCustomerMaster::OnBirthStateExit(long argument) {
    auto* field = static_cast<QVNumberField*>(Control("STATO_NASC"));
    std::string description;
    if (field->GetNumber() > 0) {
        const int refusal = FindState(field->GetNumber(), 5836, 5837, description);
        if (refusal != 0 && argument != SelfCall) {
            Field("STATO_NASCDesc")->SetText("");
            Refuse(field, refusal);
            return;
        }
    } else {
        description = Msg(5838);
    }
    if (argument != CheckPass) Field("STATO_NASCDesc")->SetText(description);
}

// The municipalities of the payee: of birth (in the birth state), of the domicile and the merged one
// (at home). The merged one is not tested for being active.
void QVWCustomerMaster::OnPayeeMunicipalityExit(int id, long argument) {
    const char* name = id == BirthMunicipalityId ? "COMUN_NASC" : id == DomicileMunicipalityId ? "COD_COMPER" : "COMFUS";
    QVTextField* field = Field(name);
    QVTextField* description = Field(std::string(name) + "Desc");
    if (id == BirthMunicipalityId && argument != CheckPass) Field("COMUN_NASCProv")->SetText(" ");
    const std::string code = field->GetText();
    if (Blank(code)) {
        if (argument != CheckPass) description->SetText("");
        return;
    }
    const double state = id == BirthMunicipalityId ? static_cast<QVNumberField*>(Control("STATO_NASC"))->GetNumber() : 0;
    char key[16];
    std::snprintf(key, sizeof key, "%3.0f%s", state, code.c_str());
    const bool found = municipality_->FindByCode(key);
    const bool accepted = found && (id == MergedMunicipalityId || municipality_->ATTIVO[0] == 'S');
    if (argument != CheckPass) {
        description->SetText(accepted ? Trimmed(municipality_->DENCOM) : "");
        if (accepted && id == BirthMunicipalityId) Field("COMUN_NASCProv")->SetText(Trimmed(municipality_->PROVCOM));
        if (id == DomicileMunicipalityId && !IsFieldBlank("DOMIPERC")) {
            if (IsFieldBlank("CAP_PERC")) Field("CAP_PERC")->SetText(found ? Trimmed(municipality_->CAPCOM) : "");
            if (IsFieldBlank("PROV_PERC")) Field("PROV_PERC")->SetText(found ? Trimmed(municipality_->PROVCOM) : "");
            if (IsFieldBlank("LOC_PERC")) Field("LOC_PERC")->SetText(accepted ? Trimmed(municipality_->DENCOM) : "");
        }
    }
    if (!accepted && argument != SelfCall) Refuse(field, found ? 5839 : 5840);
}

// The social-security office is only looked up: another user's lookup of the same office must not
// wait for this window.
void QVWCustomerMaster::OnInpsOfficeExit(long argument) {
    QVTextField* field = Field("SEDEINPS");
    const std::string code = Trimmed(field->GetText());
    if (code.empty()) {
        Field("SEDEINPSDesc")->SetText("");
        return;
    }
    if (inpsOffice_->FindByCode(code.c_str())) {
        Field("SEDEINPSDesc")->SetText(Trimmed(inpsOffice_->DESCRIZION));
        return;
    }
    Field("SEDEINPSDesc")->SetText("");
    if (argument == SelfCall) return;
    SetWindowCursor(this, 0);
    ShowNumberedMessage(this, 0, 5891, 0);
    SetCurrentField(field);
}

// The domicile's postcode, locality and province only beside an address.
void QVWCustomerMaster::OnDomicileExit() {
    const bool address = !IsFieldBlank("DOMIPERC");
    for (const char* name : DomicileFields) {
        if (!address) Field(name)->SetText(" ");
        EnableControl(name, address);
    }
}

void QVWCustomerMaster::OnWarehouseExit(int id, long argument) {
    (void)argument;
    if (!settings_.showWarehouse) return;
    QVTextField* field = Field(id == 79 ? "MAGAZTZ" : id == 78 ? "MAGAZPF" : "MAGAZMP");
    const std::string code = Trimmed(field->GetText());
    if (code.empty()) return;
    const bool found = warehouse_->FindByCode(code.c_str());
    if (found && warehouse_->STATO[0] == 'S') return;
    Refuse(field, found ? 5895 : 5894);
}

// ---------------------------------------------------------------- dependent switches

// The electronic invoice: its data usable only while the box is on.
void QVWCustomerMaster::OnElectronicInvoice() {
    const bool on = Check("FATTPA_SN")->GetValue() != 0;
    const bool b2bLayout = Radio("RadRecipientB2B") != nullptr;
    for (const char* name : {"ALLEGA_SN", "RecipientCode", "DT_AT_FTPA", "RIF_AMM_PA", "RIF_ASR_SN"}) {
        if (!on) EmptyControl(name);
        EnableControl(name, on);
    }
    for (const char* name : {"TNOTE1_SN", "TNOTE2_SN", "PNOTE1_SN", "PNOTE2_SN", "LETTERA_SN", "TELEMAT_SN"}) {
        if (!on && b2bLayout) EmptyControl(name);
        EnableControl(name, on || !b2bLayout);
    }
    if (!b2bLayout) return;
    EnableControl("RadRecipientPA", on);
    EnableControl("RadRecipientB2B", on);
    Radio("RadRecipientPA")->SetValue(!on);
    Radio("RadRecipientB2B")->SetValue(on);
    for (const char* name : {"NOMCOGN_SN", "NOPEC_SN"}) {
        EmptyControl(name);
        EnableControl(name, false);
    }
    EmptyControl("PEC_254");
    EnableControl("PEC_254", false);
    Field("RecipientCode")->SetMask(on ? "XXXXXXX" : "XXXXXX");
    if (on) OnRecipientKind(true);
}

// PA or B2B recipient: the code's length and what goes with it.
void QVWCustomerMaster::OnRecipientKind(bool b2b) {
    Field("RecipientCode")->SetMask(b2b ? "XXXXXXX" : "XXXXXX");
    Field("RecipientCode")->SetText(" ");
    EmptyControl("PEC_254");
    EnableControl("PEC_254", false);
    EnableControl("NOMCOGN_SN", b2b);
    if (!b2b) {
        for (const char* name : {"NOMCOGN_SN", "NOPEC_SN"}) {
            EmptyControl(name);
            EnableControl(name, false);
        }
    }
}

// A B2B recipient without a code of its own ("0000000") is reached by certified mail, unless the
// partner has none.
void QVWCustomerMaster::OnRecipientCode() {
    if (!Radio("RadRecipientB2B")) return;
    QVTextField* code = Field("RecipientCode");
    const std::string text = Trimmed(code->GetText());
    const bool b2b = Radio("RadRecipientB2B")->GetValue() != 0;
    if (b2b && (text.empty() || text == "0000000")) {
        if (text.empty()) code->SetText("0000000");
        EnableControl("PEC_254", !Check("NOPEC_SN")->GetValue());
        EnableControl("NOPEC_SN", true);
    } else {
        EmptyControl("NOPEC_SN");
        EnableControl("NOPEC_SN", false);
        EmptyControl("PEC_254");
        EnableControl("PEC_254", false);
    }
}

// The fiscal representative's and the permanent establishment's data follow their boxes; a natural
// person as representative has a name and a surname, a company a name.
void QVWCustomerMaster::OnRepresentative() {
    const bool representative = Check("RAF_SN")->GetValue() != 0;
    if (!representative) Check("RAFFISI_SN")->SetValue(0);
    const bool person = representative && Check("RAFFISI_SN")->GetValue();
    EnableControl("RAFIDPAESE", representative);
    EnableControl("RAFCODICEF", representative);
    EnableControl("RAFFISI_SN", representative);
    EnableControl("RAFDENOMIN", representative && !person);
    EnableControl("RAFNOME", person);
    EnableControl("RAFCOGNOME", person);
    const bool establishment = Check("STB_SN")->GetValue() != 0;
    for (const char* name : {"STBCOMUNE", "STBINDIRIZ", "STBIDPAESE", "STBCAP", "STBNCIVICO", "STBPROV"})
        EnableControl(name, establishment);
}

// Dunning and default interest: the rate's source and the rate only while either is asked for.
void QVWCustomerMaster::OnInterestOptions() {
    const bool used = Check("SOLLSCA_SN")->GetValue() || Check("ADDINT_SN")->GetValue();
    for (const char* name : {"RadPERCENT_DA_P", "RadPERCENT_DA_B", "RadPERCENT_DA_C"}) EnableControl(name, used);
    if (!used) {
        Radio("RadPERCENT_DA_P")->SetValue(1);
        Radio("RadPERCENT_DA_B")->SetValue(0);
        Radio("RadPERCENT_DA_C")->SetValue(0);
    }
    const bool rate = used && Radio("RadPERCENT_DA_P")->GetValue();
    if (!rate) EmptyControl("PERC_INT");
    EnableControl("PERC_INT", rate);
}

// A one-stop-shop partner gets no electronic invoice, no currency and no transfer flag.
void QVWCustomerMaster::OnOneStopShop(long argument) {
    if (argument == CheckPass) return;
    const bool oss = Check("OSS_SN")->GetValue() != 0;
    Check("FATTPA_SN")->SetValue(0);
    EnableControl("FATTPA_SN", !oss);
    OnElectronicInvoice();
    static_cast<QVListButton*>(Control("LstVALSEC_SN"))->SetSelected(0);
    EnableControl("LstVALSEC_SN", !oss);
    EnableControl("TRANSF_SN", !oss);
}

void QVWCustomerMaster::OnExemptionCode() {
    QVTextField* field = Field("CODESENZ");
    const int value = std::atoi(field->GetText().c_str());
    if (value < 1)
        field->SetText("");
    else if (value <= 9)
        field->SetText(" " + std::to_string(value));
}

// A natural person's name is typed as surname and first name apart.
void QVWCustomerMaster::OnNaturalPerson() {
    QVTextField* name = Field("RAGIONESOC");
    std::string text = name->GetText();
    text.resize(50, ' ');
    char shown[64];
    if (Check("PERSFISICA")->GetValue()) {
        name->SetMask("XXXXXXXXXXXXXXXXXXXXXXXX - XXXXXXXXXXXXXXXXXXXXXXX");
        std::snprintf(shown, sizeof shown, "%24.24s - %23.23s", text.c_str(), text.c_str() + 24);
    } else {
        name->SetMask(std::string(50, 'X'));
        std::snprintf(shown, sizeof shown, "%24.24s%23.23s", text.c_str(), text.c_str() + 27);
    }
    name->SetText(shown);
}

// Ledger accounts typed in their own code format: the sales or purchase account, the RDA account.
void QVWCustomerMaster::OnAccountCodeExit(int id, long argument) {
    const char* name = id == SalesAccountId ? "SalesAccount" : "RDASOTTOCO";
    QVTextField* field = Field(name);
    QVTextField* description = Field(std::string(name) + "Desc");
    const std::string text = field->GetText();
    if (salesAccount_->IsEmptyAccount(text.c_str())) {
        if (argument != CheckPass) field->SetText(salesAccount_->NormalizeAccount(""));
        if (description) description->SetText("");
        return;
    }
    field->SetText(salesAccount_->NormalizeAccount(text.c_str()));
    const bool found = salesAccount_->FindByCode(salesAccount_->AccountKey(field->GetText().c_str()));
    const bool active = found && salesAccount_->STATO[0] == 'S';
    if (description) description->SetText(active ? Trimmed(salesAccount_->DESCRIZION) : "");
    if (!active && argument != SelfCall) Refuse(field, found ? 5815 : 5816);
}

// Another partner named by code: the partner to invoice, the correlated supplier or customer.
void QVWCustomerMaster::OnPartnerCodeExit(int id, long argument) {
    if (IsProspect()) return;
    const char* name = id == InvoiceToId ? "FATTURAREA" : "CLIFORCORR";
    QVTextField* field = Field(name);
    QVTextField* description = Field(std::string(name) + "Desc");
    std::string text = field->GetText();
    if (lookupAny_->IsCodeEmpty(text.c_str())) {
        field->SetText("");
        if (description) description->SetText("");
        return;
    }
    text.resize(std::max<size_t>(text.size(), QVObjCLIFO::KeyWidth) + 1, '\0');
    field->SetText(lookupAny_->FormatCode(text.data()));
    const std::string key = CodeKey(field->GetText());
    const bool found = lookupAny_->FindByCode(key.c_str());
    // The partner to invoice is of the same kind; the correlated one of the other.
    const char kind = Radio("RadSupplier")->GetValue() ? 'F' : 'C';
    const char wanted = id == InvoiceToId ? kind : (kind == 'F' ? 'C' : 'F');
    if (description) description->SetText(found ? Trimmed(lookupAny_->RAGIONESOC) : "");
    if (argument == SelfCall) return;
    if (!found)
        Refuse(field, 5602);
    else if (lookupAny_->TIPO[0] != wanted)
        Refuse(field, wanted == 'C' ? 5604 : 5603);
}

// ---------------------------------------------------------------- events

void QVWCustomerMaster::DoCommand(int id, long argument) {
    switch (id) {
    case CodeId: OnCodeExit(argument); return;
    case NameId: OnNameExit(argument); return;
    case AccountTypeId: OnAccountExit(argument); return;
    case MunicipalityId: OnMunicipalityExit(argument); return;
    case StateId: OnStateExit(argument); return;
    case FiscalCodeId: OnFiscalCodeExit(argument); return;
    case VatNumberId: OnVatNumberExit(argument); return;
    case BankBranchId: OnBankBranchExit(argument); return;
    case CinId: OnCinExit(argument); return;
    case IbanId: OnIbanExit(argument); return;
    case SkipDayId:
    case 62:
    case 63:
    case 64: OnDateLimitExit(id, argument); return;
    case CopiesId: OnCopiesExit(argument); return;
    case PaymentReasonId: OnPaymentReasonExit(argument); return;
    case BirthStateId: OnBirthStateExit(argument); return;
    case BirthMunicipalityId:
    case DomicileMunicipalityId:
    case MergedMunicipalityId: OnPayeeMunicipalityExit(id, argument); return;
    case InpsOfficeId: OnInpsOfficeExit(argument); return;
    case DomicileId:
        if (argument != CheckPass) OnDomicileExit();
        return;
    case 77:
    case 78:
    case 79: OnWarehouseExit(id, argument); return;
    case BirthDateId:
    case MandateDateId:
    case ActivationDateId: OnDateExit(id, argument); return;
    case SplitPaymentId: OnSplitPayment(argument); return;
    case InvoiceCheckId:
        if (argument != CheckPass) OnElectronicInvoice();
        return;
    case RecipientCodeId:
    case 5100:
        if (argument != CheckPass) OnRecipientCode();
        return;
    case 12000:
    case 12010:
        OnExclusiveRadio(id, {"RadRecipientPA", "RadRecipientB2B"});
        if (argument != CheckPass && argument != SelfCall) OnRecipientKind(id == 12010);
        return;
    case 11030:
    case 11020:
    case 11010: OnRepresentative(); return;
    case 15060:
    case 15061:
    case 15064:
        OnExclusiveRadio(id, {"RadPERCENT_DA_P", "RadPERCENT_DA_B", "RadPERCENT_DA_C"});
        OnInterestOptions();
        return;
    case 15062:
    case 15063: OnInterestOptions(); return;
    case 10010:
        if (Check("SOLO30G")->GetValue()) EmptyControl("CODPAGB");
        EnableControl("CODPAGB", !Check("SOLO30G")->GetValue());
        return;
    case 12100: OnOneStopShop(argument); return;
    case 96: OnExemptionCode(); return;
    case 15065:
        if (argument != CheckPass) OnNaturalPerson();
        return;
    case BankAccountId: OnBankAccountExit(argument); return;
    case SalesAccountId:
    case RdaAccountId: OnAccountCodeExit(id, argument); return;
    case InvoiceToId:
    case CorrelatedId: OnPartnerCodeExit(id, argument); return;
    case PayeeId:
        if (argument != CheckPass && argument != SelfCall) EnablePayeeFields(Check("PERCIP_SN")->GetValue() != 0);
        return;
    case 14000:
    case 14010:
        if (argument != CheckPass && argument != SelfCall) {
            if (id == 14010) {
                Check("BLACKLISTF")->SetValue(0);
                EnableControl("BLACKLISTF", Check("BLACKLIST")->GetValue() != 0);
            }
            EnableBlacklistPersonFields();
        }
        return;
    case 14001:
        if (argument != CheckPass && argument != SelfCall) EnableCommPersonFields();
        return;
    case 10014:
    case 10015:
    case 10016: OnInvoiceDispatch(id); return;
    case CustomerId:
    case SupplierId:
    case ProspectId: OnKindRadio(id, argument); return;
    case 15003:
    case 15004:
    case 15005: OnExclusiveRadio(id, {"RadIVARIDO_N", "RadIVARIDO_A", "RadIVARIDO_B"}); return;
    case 14075:
    case 14076:
    case 14077: OnExclusiveRadio(id, {"RadTP_CENTRAL_N", "RadTP_CENTRAL_C", "RadTP_CENTRAL_P"}); return;
    case 15100:
    case 15101:
    case 15102: OnExclusiveRadio(id, {"RadMSGDOCUM_N", "RadMSGDOCUM_A", "RadMSGDOCUM_B"}); return;
    case 15050:
    case 15051: OnExclusiveRadio(id, {"RadPersGiur", "RadPersFisica"}); return;
    case 20014:
    case 20015:
    case 20016:
    case 20017:
    case 20018:
    case 20019:
    case 20020:
    case 20041: OnDocumentButton(id); return;
    case QVButtonSalvaGuarded::Command: Save(argument); return;
    case QVButtonCancellaGuarded::Command: Delete(); return;
    case QVButtonNuovo::Command: NewCommand(); return;
    case QVButtonFine::Command: EndCommand(); return;
    case AgentId: OnAgentExit(argument); return;
    case RecordOut:
        if (recordLoaded_ && argument != 0) master_->WriteRecord(reinterpret_cast<FILE*>(argument));
        return;
    case RecordIn:
        if (argument != 0) master_->ReadRecord(reinterpret_cast<FILE*>(argument));
        return;
    default:
        if (lookups_.count(id)) {
            OnCodeLookup(id, argument);
            return;
        }
        QVWindow::DoCommand(id, argument);
    }
}

void QVWCustomerMaster::OnCodeExit(long argument) {
    if (argument == CheckPass) return;
    QVTextField* codeField = Field("Code");
    std::string typed = codeField->GetText();
    typed.resize(std::max<size_t>(typed.size(), QVObjCLIFO::KeyWidth) + 1, '\0');
    codeField->SetText(master_->FormatCode(typed.data()));
    const std::string shown = codeField->GetText();
    if (shown == lastCodeText_ && argument != SelfCall) return;
    kindChanged_ = false;
    SetWindowCursor(this, 4);
    const std::string key = CodeKey(shown);
    if (master_->IsCodeEmpty(shown.c_str()) && settings_.autoNumberPrefix < 0) {
        ReleaseLocks();
        recordLoaded_ = false;
        newRecordNumber_.clear();
        lastCodeText_.clear();
        save_->Disable();
        navigator_->Disable();
        explode_->Disable();
        SetWindowCursor(this, 0);
        return;
    }
    // Another partner: the rows of the one shown before are free again.
    ReleaseLocks();
    const bool found = !master_->IsCodeEmpty(shown.c_str()) && master_->FindByCode(key.c_str());
    if (found) {
        if (!LoadPartner(key)) return;
    } else {
        PrepareNewPartner(key);
    }
    lastCodeText_ = codeField->GetText();
    ShowUserFieldValues(lastCodeText_);
    SetWindowCursor(this, 0);
}

// A stored partner: its three rows locked and shown. A row that another user holds is reported and
// nothing is loaded; the code field stays current.
bool QVWCustomerMaster::LoadPartner(const std::string& key) {
    if (agentRestricted_ && !OwnAgentsPartner(key)) {
        SetWindowCursor(this, 0);
        ShowNumberedMessage(this, 49849, 49850, 0);
        SetCurrentField(Field("Code"));
        return false;
    }
    if (!HookSaveObject(master_.get(), 440)) {
        SetWindowCursor(this, 0);
        Focus(Field("Code"));
        return false;
    }
    const char kind = master_->TIPO[0] == 'F' ? 'F' : master_->TIPO[0] == 'P' ? 'P' : 'C';
    master_->Lock();
    bool held = master_->IsLocked();
    commercial_->SetType(std::string(1, kind).c_str());
    commercialExisted_ = held && commercial_->FindByCode(key.c_str());
    if (commercialExisted_) {
        commercial_->Lock();
        held = commercial_->IsLocked();
    }
    const bool accountFound = held && kind != 'P' && account_->FindByCode(key.c_str());
    if (accountFound) {
        account_->Lock();
        held = account_->IsLocked();
    }
    if (!held) {
        ReleaseLocks();
        recordLoaded_ = false;
        lastCodeText_.clear();
        save_->Disable();
        delete_->Disable();
        Refuse(Field("Code"), PartnerInUse);
        return false;
    }
    forceAccountAppend_ = kind != 'P' && !accountFound;
    // The found rows are read again: the lookups of other partners may have moved the buffers.
    master_->FindByCode(key.c_str());
    if (!commercialExisted_) {
        commercial_->ClearRecord();
    } else {
        commercial_->FindByCode(key.c_str());
    }
    if (!accountFound) account_->ClearRecord();
    SetModified(0);
    Field("AccountType")->Disable();
    SetKindRadios(kind);
    ApplyKindLayout(kind, true);
    Radio("RadSupplier")->Disable();
    if (kind != 'P') {
        Radio("RadCustomer")->Disable();
        Radio("RadOther")->Disable();
    } else {
        Radio("RadCustomer")->Enable();
        Radio("RadOther")->Enable();
    }
    // The groups that follow the stored flags, before the rows fill them.
    EnablePayeeFields(kind == 'F' && commercialExisted_ && commercial_->PERCIP_SN[0] == 'S');
    EnableIntentLetterFields(kind != 'F');
    ShowMasterData();
    if (accountFound) ShowAccountData();
    ShowCommercialData();
    EnableControl("BLACKLISTF", Check("BLACKLIST")->GetValue() != 0);
    ApplyDependentStates();
    for (int id : {SalesAccountId, RdaAccountId, InvoiceToId, CorrelatedId, BankAccountId, BirthStateId, BirthMunicipalityId,
                   DomicileMunicipalityId, MergedMunicipalityId, InpsOfficeId})
        DoCommand(id, SelfCall);
    RefreshDescriptions();
    recordLoaded_ = true;
    initialCode_ = key;
    loadedCode_ = key;
    const int word = kind == 'C' ? CustomerWord : kind == 'F' ? SupplierWord : ProspectCaption;
    title_ = Formatted(LoadedTitle, Msg(word).c_str(), Trimmed(master_->CODICE).c_str());
    SetTitle(title_);
    SetModeText(StandardText(4));
    if (kind != 'P' && FieldText("AccountType") == EmptyAccount) {
        Field("AccountType")->Enable();
        accountPending_ = true;
    }
    delete_->Enable();
    save_->Enable();
    SetModified(0);
    return true;
}

void QVWCustomerMaster::PrepareNewPartner(const std::string& key) {
    recordLoaded_ = false;
    forceAccountAppend_ = false;
    commercialExisted_ = false;
    ShowNewTitle();
    if (!account_->IsEmptyAccount(key.c_str()) && account_->FindByCode(key.c_str()) && account_->TIPOCONTO[0] == 'A') {
        Refuse(Field("Code"), 5792, 5793, 0);
        return;
    }
    initialCode_ = key;
    Put(master_->CODICE, key);
    Put(account_->SOTTOCONTO, key);
    std::string shown = key;
    shown.resize(QVObjCLIFO::KeyWidth + 1, '\0');
    Field("Code")->SetText(master_->FormatCode(shown.data()));
    for (const char* name : {"RadCustomer", "RadSupplier", "RadOther"}) Radio(name)->Enable();
    delete_->Disable();
    save_->Enable();
    if (!IsProspect()) Field("AccountType")->Enable();
    QVDbase* connection = config_->GetConnection();
    // The counter is drawn in a transaction of its own only when no lock is held.
    const bool owned = !connection->InTransaction() && connection->BeginTransaction();
    const long number = config_->GetNumber(90000);
    if (owned) connection->CommitTransaction();
    char text[24] = "";
    if (number >= 0) std::snprintf(text, sizeof text, "%08ld", number);
    newRecordNumber_ = text;
    // A new partner's documents are named after the number drawn for it.
    documentKey_ = newRecordNumber_;
    RefreshDocumentButtons();
    static_cast<QVNumberField*>(Control("IMPMORD"))->SetNumber(0);
    static_cast<QVNumberField*>(Control("IMPMSPED"))->SetNumber(0);
    navigator_->Disable();
    explode_->Disable();
    loadedLatitude_.clear();
    loadedLongitude_.clear();
    SetModeText(StandardText(3));
}

// Under the agent restriction a partner of another agent is not shown.
bool QVWCustomerMaster::OwnAgentsPartner(const std::string& key) {
    QVObjCFVEN other(master_->GetConnection());
    other.SetType(master_->TIPO);
    if (!other.FindByCode(key.c_str()) || IsBlank(other.CODAG)) return true;
    return Trimmed(other.CODAG) == Trimmed(ApplicationState::Current().Binding().agentCode);
}

// The descriptions of the codes shown, as after the user's entry (no message for a stored code).
void QVWCustomerMaster::RefreshDescriptions() {
    for (const auto& entry : lookups_) {
        const Lookup& lookup = entry.second;
        if (!lookup.descriptionColumn) continue;
        for (const auto& named : controls_) {
            if (named.second->GetId() != entry.first || !dynamic_cast<QVTextField*>(named.second)) continue;
            QVTextField* description = Field(named.first + "Desc");
            if (!description) continue;
            const std::string code = static_cast<QVTextField*>(named.second)->GetText();
            description->SetText(!Blank(code) && lookup.record->FindByCode(code.c_str())
                                     ? Trimmed(Column(lookup.record, lookup.descriptionColumn))
                                     : std::string());
        }
    }
}

void QVWCustomerMaster::OnNameExit(long argument) {
    if (argument == CheckPass) return;
    if (!IsFieldBlank("RAGIONESOC") && IsFieldBlank("NOMEBREVE")) {
        char shortName[16];
        std::snprintf(shortName, sizeof shortName, "%-15.15s", FieldText("RAGIONESOC").c_str());
        Field("NOMEBREVE")->SetText(Trimmed(shortName));
        if (argument != SelfCall) Focus(Field("AccountType"));
    }
}

void QVWCustomerMaster::OnAccountExit(long argument) {
    if (IsProspect()) return;
    QVTextField* field = Field("AccountType");
    const std::string text = field->GetText();
    if (recordLoaded_ && !accountPending_ && text == lastAccountText_ && argument != SelfCall) return;
    if (text == EmptyAccount || Blank(text)) {
        Put(account_->GRUPPO, "");
        Field("AccountTypeDesc")->SetText("");
        if (argument == SelfCall) return;
        save_->Disable();
        if (argument != CheckPass) Focus(field);
        return;
    }
    save_->Enable();
    const bool found = accountType_->FindByCode(text.c_str());
    int message = 0;
    if (!found)
        message = 5796;
    else if (accountType_->STATO[0] != 'S')
        message = 5794;
    else if ((Radio("RadCustomer")->GetValue() && accountType_->TIPOLOGIA[0] != 'C') ||
             (Radio("RadSupplier")->GetValue() && accountType_->TIPOLOGIA[0] != 'F'))
        message = 5795;
    if (message != 0) {
        Put(account_->GRUPPO, "");
        Field("AccountTypeDesc")->SetText("");
        save_->Disable();
        accountPending_ = true;
        field->Enable();
        Refuse(field, message);
        return;
    }
    Field("AccountTypeDesc")->SetText(Trimmed(accountType_->DESCRIZION));
    Put(account_->GRUPPO, text.substr(0, 3));
    Put(account_->CONTO, text.size() > 4 ? text.substr(4, 3) : "");
    accountPending_ = false;
    lastAccountText_ = text;
    if (argument != CheckPass && argument != SelfCall) save_->Enable();
}

void QVWCustomerMaster::OnKindRadio(int id, long argument) {
    QVRadioButton* customer = Radio("RadCustomer");
    QVRadioButton* supplier = Radio("RadSupplier");
    QVRadioButton* prospect = Radio("RadOther");
    if (argument == CheckPass) {
        if (id == ProspectId && !save_->IsEnabled()) save_->Enable();
        return;
    }
    QVRadioButton* clicked = id == CustomerId ? customer : id == SupplierId ? supplier : prospect;
    const bool codeEmpty = master_->IsCodeEmpty(FieldText("Code").c_str());
    if (!clicked->GetValue()) {
        clicked->SetValue(1);
    } else if (id == CustomerId && recordLoaded_ && master_->TIPO[0] == 'P') {
        // A stored prospect becomes a customer only after the confirmation.
        customer->SetValue(0);
        prospect->SetValue(1);
        if (!AskConfirmation(this, Msg(49753).c_str(), Msg(49754).c_str(), "")) {
            kindChanged_ = false;
            return;
        }
        prospect->SetValue(0);
        customer->SetValue(1);
        prospect->Disable();
        kindChanged_ = true;
        prospectConverted_ = true;
        Field("Code")->Disable();
    } else {
        if (id == CustomerId && prospect->GetValue() && codeEmpty) {
            kindChanged_ = true;
            prospectConverted_ = true;
        }
    }
    const char kind = id == CustomerId ? 'C' : id == SupplierId ? 'F' : 'P';
    SetKindRadios(kind);
    if (kind != 'P' && (recordLoaded_ && master_->TIPO[0] == 'P')) forceAccountAppend_ = true;
    ApplyKindLayout(kind, false);
    EnablePayeeFields(false);
    EnableIntentLetterFields(kind != 'F');
    title_ = Msg(kind == 'C' ? CustomerTitle : kind == 'F' ? SupplierTitle : ProspectTitle);
    SetTitle(title_);
    Focus(Field("Code"));
    if (kind == 'P' && !save_->IsEnabled()) save_->Enable();
}

// Exclusive radio buttons: clicking one switches the others off; one switched off comes back on.
void QVWCustomerMaster::OnExclusiveRadio(int id, const std::vector<std::string>& group) {
    QVRadioButton* clicked = nullptr;
    for (const std::string& name : group)
        if (Radio(name) && Radio(name)->GetId() == id) clicked = Radio(name);
    if (!clicked) return;
    clicked->SetValue(1);
    for (const std::string& name : group)
        if (Radio(name) != clicked) Radio(name)->SetValue(0);
}

void QVWCustomerMaster::OnInvoiceDispatch(int id) {
    if (id == 10014 || id == 10015 || id == 10016)
        OnExclusiveRadio(id, {"RadSendNone", "RadSendMail", "RadSendFax"});
    const bool mail = Radio("RadSendMail")->GetValue() != 0;
    const bool fax = Radio("RadSendFax")->GetValue() != 0;
    mail ? Field("FTE_MAIL")->Enable() : Field("FTE_MAIL")->Disable();
    fax ? Field("FTFAXNUM")->Enable() : Field("FTFAXNUM")->Disable();
    if (mail || fax) {
        Check("DARIFAZ_SN")->Enable();
    } else {
        Check("DARIFAZ_SN")->SetValue(0);
        Check("DARIFAZ_SN")->Disable();
    }
}

void QVWCustomerMaster::OnMunicipalityExit(long argument) {
    QVTextField* field = Field("COD_COMUNE");
    if (IsFieldBlank("COD_COMUNE")) return;
    const double state = static_cast<QVNumberField*>(Control("COD_NAZION"))->GetNumber();
    char key[16];
    std::snprintf(key, sizeof key, "%3.0f%-4.4s", state, field->GetText().c_str());
    const bool found = municipality_->FindByCode(key);
    if (argument != CheckPass && argument != SelfCall) {
        Field("COMUNE")->SetText(found ? Trimmed(municipality_->DENCOM) : "");
        if (IsFieldBlank("CAP")) Field("CAP")->SetText(found ? Trimmed(municipality_->CAPCOM) : "");
        Field("PROVINCIA")->SetText(found ? Trimmed(municipality_->PROVCOM) : "");
        if (IsFieldBlank("LOCALITA")) Field("LOCALITA")->SetText(found ? Trimmed(municipality_->DENCOM) : "");
    }
    if (argument == SelfCall) return;
    if (!found)
        Refuse(field, 5801);
    else if (municipality_->ATTIVO[0] != 'S')
        Refuse(field, 5800);
}

void QVWCustomerMaster::OnStateExit(long argument) {
    auto* field = static_cast<QVNumberField*>(Control("COD_NAZION"));
    const double state = field->GetNumber();
    std::string description;
    if (state > 0) {
        const int refusal = FindState(state, 5797, 5798, description);
        if (refusal != 0 && argument != SelfCall) {
            Field("COD_NAZIONDesc")->SetText("");
            Refuse(field, refusal);
            return;
        }
        if (argument != CheckPass && argument != SelfCall && !recordLoaded_ && !IsBlank(country_->STATOINTRA) &&
            !Check("STATOINTRA")->GetValue() && AskConfirmation(this, "Attivare anche il flag", "INTRA ???", ""))
            Check("STATOINTRA")->SetValue(1);
    } else {
        description = Msg(5799);
    }
    if (argument != CheckPass) Field("COD_NAZIONDesc")->SetText(description);
}

void QVWCustomerMaster::OnFiscalCodeExit(long argument) {
    (void)argument;
    QVTextField* field = Field("COFI");
    if (IsFieldBlank("COFI") || static_cast<QVNumberField*>(Control("COD_NAZION"))->GetNumber() != 0) return;
    field->SetText(LeftTrimmed(field->GetText()));
    const std::string text = Trimmed(field->GetText());
    // A company's fiscal code is its VAT number: eleven digits, none of them another character.
    bool valid = IsValidFiscalCode(text.c_str());
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') valid = IsValidVatNumber(text.c_str());
    if (!valid && !AskConfirmation(this, "", Msg(5808).c_str(), Msg(5807).c_str())) {
        Focus(field);
        return;
    }
    if (lookupAny_->BrowseRange(field->GetText().c_str(), initialCode_.c_str(), 3)) {
        char other[QVObjCLIFO::KeyWidth + 1];
        Put(other, lookupAny_->CODICE);
        const std::string line = Formatted(5809, lookupAny_->FormatCode(other));
        if (!AskConfirmation(this, Msg(5810).c_str(), line.c_str(), Msg(5807).c_str())) SetCurrentField(field);
    }
}

void QVWCustomerMaster::OnVatNumberExit(long argument) {
    (void)argument;
    QVTextField* field = Field("PAIV");
    const std::string typed = field->GetText();
    if (Blank(typed)) return;
    field->SetText(LeftTrimmed(typed));
    int count = 0;
    std::string otherCode;
    for (bool found = lookupAny_->BrowseRange(field->GetText().c_str(), initialCode_.c_str(), 2); found;
         found = lookupAny_->Fetch()) {
        ++count;
        char other[QVObjCLIFO::KeyWidth + 1];
        Put(other, lookupAny_->CODICE);
        otherCode = lookupAny_->FormatCode(other);
    }
    if (count > 0) {
        bool yes;
        if (count == 1)
            yes = AskConfirmation(this, Msg(5806).c_str(), Formatted(5805, otherCode.c_str()).c_str(), Msg(5807).c_str());
        else
            yes = AskConfirmation(this, Msg(45117).c_str(), Msg(count == 2 ? 45118 : 45120).c_str(), Msg(45119).c_str());
        if (!yes) SetCurrentField(field);
        return;
    }
    if (static_cast<QVNumberField*>(Control("COD_NAZION"))->GetNumber() != 0) return;
    // Eleven digits: a letter in place of a digit makes the number invalid.
    const std::string text = field->GetText();
    const std::string eleven = text.substr(0, std::min<size_t>(11, text.size()));
    if (!IsValidVatNumber(eleven.c_str())) {
        if (!AskConfirmation(this, Msg(5804).c_str(), "", Msg(5883).c_str())) Focus(field);
        return;
    }
    if (typed.size() >= 12 && typed[11] != ' ' && !AskConfirmation(this, Msg(35307).c_str(), Msg(35308).c_str()))
        Focus(field);
}

// The codes looked up in a table of their own: found and active, or refused with the table's texts.
void QVWCustomerMaster::OnCodeLookup(int id, long argument) {
    const Lookup& lookup = lookups_[id];
    QVTextField* field = nullptr;
    std::string name;
    for (const auto& entry : controls_)
        if (entry.second->GetId() == id && dynamic_cast<QVTextField*>(entry.second) &&
            (entry.first.size() < 4 || entry.first.compare(entry.first.size() - 4, 4, "Desc") != 0)) {
            field = static_cast<QVTextField*>(entry.second);
            name = entry.first;
            break;
        }
    if (!field || !field->IsEnabled()) return;
    QVTextField* description = Field(name + "Desc");
    const std::string code = field->GetText();
    if (Blank(code)) {
        if (description && argument != CheckPass) description->SetText("");
        return;
    }
    const bool found = lookup.record->FindByCode(code.c_str());
    const bool active = found && Column(lookup.record, "STATO") == "S";
    if (description && argument != CheckPass)
        description->SetText(active && lookup.descriptionColumn ? Trimmed(Column(lookup.record, lookup.descriptionColumn))
                                                                : std::string());
    if (active || argument == SelfCall) return;
    const int message = found ? lookup.inactiveMessage : lookup.missingMessage;
    if (id >= CarrierFirstId && id <= CarrierLastId)
        Refuse(field, message, id <= 26 ? 5829 : 5830, 0);
    else if (id == PaymentBId) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "Codice pagamento", found ? "non attivo !!!" : "inesistente !!!");
        Focus(field);
    } else
        Refuse(field, message);
    SetCurrentField(field);
}

// The agent: looked up as the other codes; a restricted user exempt as an area manager may then
// name only his own agent or one of his area, whatever the lookup found.
void QVWCustomerMaster::OnAgentExit(long argument) {
    OnCodeLookup(AgentId, argument);
    QVTextField* field = Field("CODAG");
    const std::string code = Trimmed(field->GetText());
    const ApplicationState& state = ApplicationState::Current();
    if (argument == SelfCall || !field->IsEnabled() || code.empty() || !agentRestricted_ || !state.Binding().areaManager)
        return;
    const std::string own = Trimmed(state.Binding().agentCode);
    const bool found = Trimmed(agent_->CODICE) == code;
    if (found && (own == code || own == Trimmed(agent_->CODCAPOZON))) return;
    Field("CODAGDesc")->SetText("");
    Refuse(field, 49169, 49170, 0);
    SetCurrentField(field);
}

void QVWCustomerMaster::OnBankBranchExit(long argument) {
    QVTextField* field = Field("ABICAB");
    const std::string text = field->GetText();
    if (Blank(text) || text == EmptyBranch || Blank(text.substr(0, 5) + (text.size() > 6 ? text.substr(6) : ""))) {
        Field("ABICABDesc")->SetText("");
        return;
    }
    const std::string key = text.substr(0, 5) + (text.size() > 6 ? text.substr(6) : "");
    const bool found = bankBranch_->FindByCode(key.c_str());
    const bool active = found && bankBranch_->STATO[0] == 'S';
    if (argument != CheckPass) Field("ABICABDesc")->SetText(active ? Trimmed(bankBranch_->DESCRIZION) : "");
    if (!active && argument != SelfCall) Refuse(field, found ? 5813 : 5814);
}

// A CIN that does not match ABI, CAB and account is refused with what was typed: recomputing it
// would turn a typing error into the coordinates of another account.
void QVWCustomerMaster::OnCinExit(long argument) {
    (void)argument;
    QVTextField* field = Field("CIN");
    const std::string typed = field->GetText();
    if (Blank(typed)) return;
    const std::string branch = FieldText("ABICAB");
    const std::string abi = branch.substr(0, std::min<size_t>(5, branch.size()));
    const std::string cab = branch.size() > 6 ? branch.substr(6, 5) : "";
    const char cin = ComputeCin(abi.c_str(), cab.c_str(), FieldText("CONTCORR").c_str());
    if (cin != ' ' && cin != typed[0]) {
        ShowMessage(this, Formatted(49100, typed.c_str()).c_str(), Msg(64659).c_str(), "");
        Focus(field);
    }
}

// An IBAN whose check digits are wrong is refused with what was typed; one typed with "00" as its
// check digits gets them filled in on the user's yes. A national partner's blank IBAN is built
// from ABI, CAB, CIN and account.
void QVWCustomerMaster::OnIbanExit(long argument) {
    QVTextField* field = Field("CODIBAN");
    const std::string typed = Trimmed(field->GetText());
    if (!typed.empty()) {
        char copy[64];
        std::snprintf(copy, sizeof copy, "%s", typed.c_str());
        const bool proposal = typed.size() > 4 && typed.compare(2, 2, "00") == 0;
        const bool valid = IsValidIban(copy);
        if (proposal && valid && argument != CheckPass) {
            if (AskConfirmation(this, Formatted(49791, typed.c_str()).c_str(), Formatted(49792, copy).c_str(),
                                Msg(49793).c_str()))
                field->SetText(copy);
            else
                Focus(field);
            return;
        }
        if (!valid || proposal) {
            ShowMessage(this, Formatted(49791, typed.c_str()).c_str(), Msg(64660).c_str(), "");
            Focus(field);
        }
        return;
    }
    if (argument == CheckPass) return;
    if (static_cast<QVNumberField*>(Control("COD_NAZION"))->GetNumber() != 0) return;
    char account[32];
    std::snprintf(account, sizeof account, "%s", Trimmed(FieldText("CONTCORR")).c_str());
    NormalizeBankAccount(account, 13);
    const std::string branch = FieldText("ABICAB");
    const std::string abi = branch.substr(0, std::min<size_t>(5, branch.size()));
    const std::string cab = branch.size() > 6 ? branch.substr(6, 5) : "";
    const std::string cin = FieldText("CIN");
    char iban[40];
    if (!cin.empty() && MakeIban(iban, cin[0], abi.c_str(), cab.c_str(), account)) field->SetText(iban);
}

void QVWCustomerMaster::OnDateLimitExit(int id, long argument) {
    (void)argument;
    const char* name = id == SkipDayId ? "GGSALTO" : id == 62 ? "GGPART" : id == 63 ? "MSALTO1" : "MSALTO2";
    QVTextField* field = Field(name);
    const int value = std::atoi(field->GetText().c_str());
    if (id == SkipDayId) {
        const bool longMonths = ApplicationState::Current().CompanyOptions().Flag(10245);
        if (value > (longMonths ? 31 : 28)) Refuse(field, 5868, 5869, longMonths ? 49893 : 5870);
    } else if (id == 62) {
        if (value > 28) Refuse(field, 5868, 5869, 5870);
    } else if (value > 12) {
        Refuse(field, 5871, 5872, 5873);
    }
}

// The payment reason of the withholding declaration: a blank code shows no description, a missing one
// is reported (the user may still be typing a new reason), an inactive one refused.
void QVWCustomerMaster::OnPaymentReasonExit(long argument) {
    if (argument == CheckPass) return;
    QVTextField* field = Field("CAUSAL770X");
    QVTextField* description = Field("CAUSAL770XDesc");
    const std::string code = Trimmed(field->GetText());
    if (code.empty()) {
        description->SetText(" ");
        return;
    }
    const bool found = paymentReason_->FindByCode(code.c_str());
    if (found && paymentReason_->STATO[0] == 'S') {
        description->SetText(Trimmed(paymentReason_->DESCRIZION));
        return;
    }
    if (argument == SelfCall) return;
    description->SetText("");
    SetWindowCursor(this, 0);
    ShowNumberedMessage(this, 0, found ? 35323 : 35324, 0);
    if (found) Focus(field);
}

// A date typed that is no date, and an e-invoice activation before the exchange system took it.
void QVWCustomerMaster::OnDateExit(int id, long argument) {
    (void)argument;
    const char* name = id == BirthDateId ? "DATA_NASC" : id == MandateDateId ? "DTMANSDD" : "DT_AT_FTPA";
    auto* field = static_cast<QVDateField*>(Control(name));
    if (field->IsBlank()) return;
    if (!field->Validate()) {
        Refuse(field, 5835);
        return;
    }
    if (id != ActivationDateId || !B2bLayout()) return;
    const std::string date = field->GetDate();
    if (Radio("RadRecipientPA")->GetValue() && date < "20140501")
        Refuse(field, 50088, 50089, 0);
    else if (Radio("RadRecipientB2B")->GetValue() && date < "20170101")
        Refuse(field, 50088, 35341, 0);
}

void QVWCustomerMaster::OnCopiesExit(long argument) {
    (void)argument;
    auto* field = static_cast<QVNumberField*>(Control("NUMCOPFATT"));
    if (field->GetNumber() == 0) Refuse(field, 5819, 5820, 0);
}

void QVWCustomerMaster::OnSplitPayment(long argument) {
    if (argument == CheckPass) return;
    if (Check("SPLITPA_SN")->GetValue() && !Check("FATIVASOSP")->GetValue()) {
        Check("SPLITPA_SN")->SetValue(0);
        Refuse(Check("FATIVASOSP"), 49783, 49784, 49785);
    }
}

// ---------------------------------------------------------------- save

namespace {
std::string WithoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}
}  // namespace

// The checks of the form before anything is written; false stops the save (the message was shown
// and the field to correct is current).
bool QVWCustomerMaster::RunSaveChecks() {
    ConfigOptions& options = ApplicationState::Current().CompanyOptions();
    const bool b2bLayout = B2bLayout();
    const bool customer = Radio("RadCustomer")->GetValue() != 0;
    const double state = static_cast<QVNumberField*>(Control("COD_NAZION"))->GetNumber();
    QVCheckBox* eInvoice = Check("FATTPA_SN");
    const bool b2b = Radio("RadRecipientB2B") && Radio("RadRecipientB2B")->GetValue();
    if (Check("SPLITPA_SN")->GetValue() && !Check("FATIVASOSP")->GetValue()) {
        Check("SPLITPA_SN")->SetValue(0);
        Refuse(Check("FATIVASOSP"), 49783, 49784, 49785);
        return false;
    }
    if (b2bLayout && Check("NOMCOGN_SN")->GetValue() && (IsFieldBlank("COGNOME") || IsFieldBlank("NOME"))) {
        if (AskConfirmation(this, Msg(50223).c_str(), Msg(50224).c_str(), Msg(50225).c_str())) {
            Check("DATIANA_SN")->SetValue(1);
            Focus(Field("COGNOME"));
        } else {
            Focus(Check("NOMCOGN_SN"));
        }
        return false;
    }
    if (state <= 0 && customer && Check("OSS_SN")->GetValue()) {
        Refuse(Control("COD_NAZION"), 50241, 50242, 0);
        return false;
    }
    if (options.Flag(10352) && state == 0 && customer && b2bLayout && !eInvoice->GetValue() &&
        !AskConfirmation(this, Msg(50233).c_str(), Msg(50234).c_str(), Msg(50235).c_str())) {
        Focus(eInvoice);
        return false;
    }
    const std::string recipient = FieldText("RecipientCode");
    if (!Blank(recipient) && WithoutSpaces(recipient).size() < (b2b ? 7u : 6u)) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", "Cod.Destinatario Fatture PA/B2B errato", "");
        Focus(Field("RecipientCode"));
        return false;
    }
    if (!IsProspect() && (FieldText("AccountType") == EmptyAccount || IsFieldBlank("AccountType"))) {
        SetWindowCursor(this, 0);
        ShowMessage(this, Msg(49737).c_str(), " ", " ");
        Focus(Field("AccountType"));
        return false;
    }
    const bool someDomicile = !IsFieldBlank("CAP_PERC") || !IsFieldBlank("LOC_PERC") || !IsFieldBlank("PROV_PERC");
    const bool blankDomicile = IsFieldBlank("CAP_PERC") || IsFieldBlank("LOC_PERC") || IsFieldBlank("PROV_PERC");
    if (someDomicile && blankDomicile) {
        Refuse(Field("CAP_PERC"), 49845, 49846, 49847);
        return false;
    }
    const bool vatNumber = !IsFieldBlank("PAIV");
    const bool subject = Check("SOGGIVA_SN")->GetValue() != 0;
    if (vatNumber && !subject && !AskConfirmation(this, Msg(49856).c_str(), Msg(49857).c_str(), Msg(49858).c_str())) {
        Focus(Check("SOGGIVA_SN"));
        return false;
    }
    if (!vatNumber && subject && !AskConfirmation(this, Msg(49859).c_str(), Msg(49860).c_str(), Msg(49861).c_str())) {
        Focus(Check("SOGGIVA_SN"));
        return false;
    }
    if (Check("BLACKLISTF")->GetValue() && Check("PERSFISICA")->GetValue() && Check("BLACKLIST")->GetValue()) {
        Refuse(nullptr, 49786, 49787, 49788);
        return false;
    }
    if (eInvoice->GetValue() && Blank(recipient)) {
        Refuse(Field("RecipientCode"), 50082, 50083, 50084);
        return false;
    }
    if (eInvoice->GetValue() && Blank(static_cast<QVDateField*>(Control("DT_AT_FTPA"))->GetDate())) {
        Refuse(Field("DT_AT_FTPA"), 50082, 50083, 50085);
        return false;
    }
    if (b2bLayout && eInvoice->GetValue() && b2b && !Check("NOPEC_SN")->GetValue() && Trimmed(recipient) == "0000000" &&
        IsFieldBlank("PEC_254")) {
        SetWindowCursor(this, 0);
        ShowMessage(this, Msg(35337).c_str(), Formatted(35338, "0000000").c_str(), "");
        Focus(Field("PEC_254"));
        return false;
    }
    if (Check("SOLO30G")->GetValue() && IsFieldBlank("CODPAGA")) {
        Refuse(Field("CODPAGA"), 49789, 49790, 0);
        return false;
    }
    if (Check("TELEMAT_SN")->GetValue()) {
        if (Blank(FieldText("PROTTELRIC").substr(0, 10))) {
            ShowMessage(this, " Inserire il numero protocollo attribuito", "dall'Agenzia delle Entrate !!!");
            Check("TELEMAT_SN")->SetValue(0);
            Focus(Field("PROTTELRIC"));
            return false;
        }
        if (Blank(static_cast<QVDateField*>(Control("DATA_LETT"))->GetDate())) {
            ShowMessage(this, " Inserire la data della ricevuta telematica", "inviata dall'Agenzia delle Entrate !!!");
            Check("TELEMAT_SN")->SetValue(0);
            Focus(Field("DATA_LETT"));
            return false;
        }
    }
    if (!IsProspect()) {
        const bool found = accountType_->FindByCode(FieldText("AccountType").c_str());
        const char typology = found ? accountType_->TIPOLOGIA[0] : ' ';
        if (!found || (typology == 'F' && customer) || (typology == 'C' && Radio("RadSupplier")->GetValue())) {
            Field("AccountTypeDesc")->SetText("");
            save_->Disable();
            if (!found)
                Refuse(Field("AccountType"), 5796);
            else
                Refuse(Field("AccountType"), 35321, 35322, 0);
            save_->Enable();
            return false;
        }
    }
    if (!Check("DARIFAZ_SN")->GetValue()) {
        if (Radio("RadSendMail")->GetValue() && IsFieldBlank("FTE_MAIL")) {
            Refuse(Field("FTE_MAIL"), 39336, 39337, 0);
            return false;
        }
        if (Radio("RadSendFax")->GetValue() && IsFieldBlank("FTFAXNUM")) {
            Refuse(Field("FTFAXNUM"), 39338, 39337, 0);
            return false;
        }
    }
    return true;
}

void QVWCustomerMaster::Save(long argument) {
    SetWindowCursor(this, 4);
    if (!RunSaveChecks()) {
        SetWindowCursor(this, 0);
        return;
    }
    const bool numbering = settings_.autoNumberPrefix >= 0 && !recordLoaded_;
    if (!numbering) {
        if (master_->IsCodeEmpty(FieldText("Code").c_str())) {
            Refuse(Field("Code"), 5612);
            return;
        }
        if (CodeKeyOfField() != loadedCode_ && recordLoaded_) {
            DoCommand(CodeId, SelfCall);
            if (!recordLoaded_) return;
        }
    }
    if (!Blank(FieldText("GGSALTO")) && IsFieldBlank("MSALTO1") && IsFieldBlank("MSALTO2")) {
        Refuse(Field("GGSALTO"), 5613, 5614, 5615);
        return;
    }
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    if (prospectConverted_ && recordLoaded_ && !ProspectIsFree(false)) {
        Focus(Field("Code"));
        return;
    }
    if (!WritePartner(numbering)) {
        SetWindowCursor(this, 0);
        return;
    }
    if (argument == CallerSave) savedForCaller_ = true;
    const std::string given = initialCode_;
    if (numbering && !given.empty()) {
        SetWindowCursor(this, 0);
        std::string shown = given;
        shown.resize(QVObjCLIFO::KeyWidth + 1, '\0');
        ShowMessage(this, Msg(5611).c_str(), Formatted(5610, master_->FormatCode(shown.data())).c_str(), "");
    }
    NotifyUserFieldsSaved();
    HookSaveObject(master_.get(), 2);
    Field("Code")->SetText("");
    ResetForm();
    QVObjValueMap proposal(master_->GetConnection(), false);
    proposal.ClearRecord();
    char input[16];
    std::snprintf(input, sizeof input, "%10.10s", given.c_str());
    QVObjValueMap::Put(proposal.C_INPUT, input);
    if (!HookSaveObject(&proposal, 343)) {
        std::string proposed = proposal.C_OUTPUT;
        proposed.resize(std::max<size_t>(proposed.size(), QVObjCLIFO::KeyWidth) + 1, '\0');
        Field("Code")->SetText(master_->FormatCode(proposed.data()));
    }
    Focus(Field("Code"));
    SetWindowCursor(this, 0);
}

// Numbers the new partner when automatic numbering is on: the code field shows the code given.
// False stops the save (refused, or the numbering could not read the codes).
bool QVWCustomerMaster::NumberNewPartner(bool& numbering) {
    PartnerCodeNumbering numberer(settings_.numericCodes, settings_.codeWidth, settings_.autoNumberPrefix);
    const PartnerCodeNumbering::Result result = numberer.NextFrom(master_->GetConnection(), FieldText("Code"));
    switch (result.outcome) {
    case PartnerCodeNumbering::Outcome::NoPrefix: numbering = false; return true;
    case PartnerCodeNumbering::Outcome::Failed: return false;
    case PartnerCodeNumbering::Outcome::Full:
        SetWindowCursor(this, 0);
        if (settings_.numericCodes || settings_.autoNumberPrefix == 0)
            ShowNumberedMessage(this, 5607, 5608, 0);
        else
            ShowMessage(this, Msg(5607).c_str(), Msg(5608).c_str(),
                        Formatted(5609, settings_.autoNumberPrefix, Trimmed(FieldText("Code")).c_str()).c_str());
        Focus(Field("Code"));
        return false;
    case PartnerCodeNumbering::Outcome::Given: break;
    }
    std::string shown = result.code;
    shown.resize(QVObjCLIFO::KeyWidth + 1, '\0');
    Field("Code")->SetText(master_->FormatCode(shown.data()));
    initialCode_ = CodeKey(FieldText("Code"));
    return true;
}

// The three rows in one transaction: the numbering lock, the identity row, the sub-account, the
// commercial row, the conversion of a prospect and the zone copy. Any refused write rolls the whole
// back; the form stays as typed and the rows of a loaded partner are locked again.
bool QVWCustomerMaster::WritePartner(bool numbering) {
    QVDbase* connection = master_->GetConnection();
    connection->BeginTransaction();
    auto fail = [&](bool report) {
        if (connection->InTransaction()) connection->RollbackTransaction();
        if (config_->IsLocked()) config_->Unlock();
        ReleaseLocks();
        if (recordLoaded_) {
            // The rollback ended the rows' locks: the partner on screen is held again.
            master_->FindByCode(loadedCode_.c_str());
            master_->Lock();
            if (commercialExisted_ && commercial_->FindByCode(loadedCode_.c_str())) commercial_->Lock();
            if (!forceAccountAppend_ && !IsProspect() && account_->FindByCode(loadedCode_.c_str())) account_->Lock();
        }
        if (report) ReportNotSaved();
        return false;
    };
    bool masterExists = recordLoaded_;
    bool accountExists = recordLoaded_ && !forceAccountAppend_;
    bool commercialExists = recordLoaded_ && commercialExisted_;
    if (!recordLoaded_) {
        if (!PartnerCodeNumbering::TakeLock(*config_)) return fail(true);
        if (numbering && !NumberNewPartner(numbering)) return fail(false);
        if (!numbering) initialCode_ = CodeKeyOfField();
        if (master_->IsCodeEmpty(FieldText("Code").c_str())) {
            fail(false);
            Refuse(Field("Code"), 5612);
            return false;
        }
        // A code that another user stored meanwhile is overwritten only on the user's yes.
        if (master_->FindByCode(initialCode_.c_str())) {
            SetWindowCursor(this, 0);
            if (!AskConfirmation(this, Msg(50092).c_str(), Msg(50093).c_str(), Msg(50094).c_str())) {
                fail(false);
                Focus(Field("Code"));
                return false;
            }
            masterExists = true;
        }
        accountExists = !IsProspect() && account_->FindByCode(initialCode_.c_str());
        commercial_->SetType(std::string(1, master_->TIPO[0] ? master_->TIPO[0] : KindOnScreen()).c_str());
        commercialExists = commercial_->FindByCode(initialCode_.c_str());
        if (!commercialExists) {
            commercial_->SetType(std::string(1, KindOnScreen()).c_str());
            commercialExists = commercial_->FindByCode(initialCode_.c_str());
        }
        if (!masterExists) master_->ClearRecord();
        if (!accountExists) account_->ClearRecord();
        if (!commercialExists) commercial_->ClearRecord();
    } else {
        // The rows as stored, read again by their key: the lookups may have moved the buffers.
        masterExists = master_->FindByCode(loadedCode_.c_str());
        commercial_->SetType(master_->TIPO);
        commercialExists = commercialExisted_ && commercial_->FindByCode(loadedCode_.c_str());
        accountExists = !forceAccountAppend_ && account_->FindByCode(loadedCode_.c_str());
        if (!masterExists) return fail(true);
        if (!commercialExists) commercial_->ClearRecord();
        if (!accountExists) account_->ClearRecord();
    }
    commercialExisted_ = commercialExists;
    StoreMasterData();
    StoreAccountData();
    StoreCommercialData();
    StoreUserFieldValues();
    if (!HookSaveObject(master_.get(), 275) || !HookSaveObject(commercial_.get(), 276) ||
        !HookSaveObject(account_.get(), 277)) {
        fail(false);
        Focus(Field("Code"));
        return false;
    }
    bool written = masterExists ? master_->Update(false) : master_->Append(false);
    if (written && !IsProspect()) written = accountExists ? account_->Update(false) : account_->Append(false);
    if (written) written = commercialExists ? commercial_->Update(false) : commercial_->Append(false);
    if (written && prospectConverted_ && recordLoaded_) {
        // The prospect's contacts and document-sending rows follow it.
        for (const auto& [table, column] :
             {std::pair{"TABRIAZ", "TIPOCF"}, std::pair{"INVII", "TIPOCF"}, std::pair{"INDSPED", "TIPO"}}) {
            SqlCondition statement("UPDATE %s SET %s='C' WHERE %s='P' AND CODCF='%s'", table, column, column,
                                   initialCode_.c_str());
            written = written && !statement.Overflowed() && connection->ExecuteDirect(statement);
        }
    }
    if (written && zoneCopy_) written = CopyZone();
    if (!written) return fail(true);
    if (config_->IsLocked()) config_->Unlock();
    master_->Unlock();
    commercial_->Unlock();
    account_->Unlock();
    if (!connection->CommitTransaction() && connection->InTransaction()) return fail(true);
    recordLoaded_ = false;
    return true;
}

void QVWCustomerMaster::ReportNotSaved() {
    SetWindowCursor(this, 0);
    ShowNumberedMessage(this, 0, NotSaved, 0);
}

// ---------------------------------------------------------------- delete

bool QVWCustomerMaster::CanDeleteParty(const std::string& key) {
    const bool contactTables = !ApplicationState::Current().CompanyOptions().Flag(10135);
    PartnerReferences references(contactTables);
    const PartnerReferences::Result result = references.Check(master_->GetConnection(), key);
    if (result.outcome == PartnerReferences::Outcome::Free) return true;
    SetWindowCursor(this, 0);
    if (result.outcome == PartnerReferences::Outcome::Failed)
        ShowNumberedMessage(this, 0, CountFailed, 0);
    else
        ShowNumberedMessage(this, result.table->lines[0], result.table->lines[1], result.table->lines[2]);
    return false;
}

void QVWCustomerMaster::Delete() {
    if (master_->IsCodeEmpty(FieldText("Code").c_str())) {
        loadedCode_.clear();
        ShowNumberedMessage(this, 0, 49873, 0);
        save_->Disable();
        delete_->Disable();
        Focus(Field("Code"));
        return;
    }
    SetWindowCursor(this, 0);
    DoCommand(CodeId, SelfCall);
    if (!recordLoaded_) {
        Bell::Ring();
        return;
    }
    const bool prospect = IsProspect();
    if (prospect && !AskConfirmation(this, Msg(49738).c_str(), Msg(49739).c_str(), Msg(49740).c_str())) {
        Focus(delete_);
        return;
    }
    if (!AskConfirmation(this, StandardText(7).c_str())) {
        Focus(delete_);
        return;
    }
    SetWindowCursor(this, 4);
    if (!prospect && !CanDeleteParty(loadedCode_)) {
        Focus(Field("Code"));
        return;
    }
    if (prospect && !ProspectIsFree(true)) {
        Focus(Field("Code"));
        return;
    }
    if (!HookDeleteObject(master_.get(), 200)) {
        SetWindowCursor(this, 0);
        return;
    }
    if (!DeleteRows()) return;
    NotifyUserFieldsDeleted();
    HookDeleteObject(master_.get(), 2);
    Field("Code")->SetText("");
    ResetForm();
    Focus(Field("Code"));
    SetWindowCursor(this, 0);
}

// A prospect's documents and CRM actions would stay behind its deletion or conversion: refused. Its
// shipping addresses follow a conversion but would stay behind a deletion.
bool QVWCustomerMaster::ProspectIsFree(bool withAddresses) {
    for (const auto& [table, column] :
         {std::pair{"TESDOCUM", "CLI_FOR"}, std::pair{"TAZIONI", "CLIENTE"}, std::pair{"INDSPED", "CODCF"}}) {
        if (!withAddresses && std::strcmp(table, "INDSPED") == 0) continue;
        const long rows = PartnerReferences::CountRows(master_->GetConnection(), table, column, loadedCode_);
        if (rows != 0) {
            SetWindowCursor(this, 0);
            ShowNumberedMessage(this, 0, rows < 0 ? CountFailed : ProspectHasDocuments, 0);
            return false;
        }
    }
    return true;
}

// The three rows, the balances and a prospect's contacts in one transaction.
bool QVWCustomerMaster::DeleteRows() {
    QVDbase* connection = master_->GetConnection();
    connection->BeginTransaction();
    const std::string key = loadedCode_;
    bool deleted = master_->FindByCode(key.c_str()) && master_->Delete(false);
    if (deleted && !IsProspect() && !forceAccountAppend_)
        deleted = account_->FindByCode(key.c_str()) && account_->Delete(false);
    if (deleted && commercialExisted_) deleted = commercial_->FindByCode(key.c_str()) && commercial_->Delete(false);
    SqlCondition balances("DELETE FROM TASALSOT WHERE CODSOTT='%s'", key.c_str());
    if (deleted && !IsProspect()) deleted = !balances.Overflowed() && connection->ExecuteDirect(balances);
    if (deleted && IsProspect()) {
        SqlCondition contacts("DELETE FROM TABRIAZ WHERE CODCF='%s'", key.c_str());
        deleted = !contacts.Overflowed() && connection->ExecuteDirect(contacts);
    }
    if (deleted) {
        master_->Unlock();
        commercial_->Unlock();
        account_->Unlock();
        deleted = connection->CommitTransaction() || !connection->InTransaction();
    }
    if (deleted) return true;
    if (connection->InTransaction()) connection->RollbackTransaction();
    ReleaseLocks();
    master_->FindByCode(key.c_str());
    master_->Lock();
    if (commercialExisted_ && commercial_->FindByCode(key.c_str())) commercial_->Lock();
    if (!forceAccountAppend_ && !IsProspect() && account_->FindByCode(key.c_str())) account_->Lock();
    SetWindowCursor(this, 0);
    ShowNumberedMessage(this, 0, NotDeleted, 0);
    return false;
}

// ---------------------------------------------------------------- zone copy, New and End

// The partner's zone copied from the common zone table into the company's.
bool QVWCustomerMaster::CopyZone() {
    const std::string code = Trimmed(commercial_->ZONA);
    if (code.empty() || !zone_->FindByCode(code.c_str())) return true;
    QVObjTAZOCO companyZones(master_->GetConnection());
    const bool exists = companyZones.FindByCode(code.c_str());
    if (!exists) {
        QVObject::ColumnView view{};
        for (int i = 0; zone_->GetColumn(i, view); ++i) PutColumn(&companyZones, view.name, Column(zone_.get(), view.name));
        return companyZones.Append(false);
    }
    Put(companyZones.DESCRIZION, zone_->DESCRIZION);
    return companyZones.Update(false);
}

void QVWCustomerMaster::NewCommand() {
    if (!HookSaveObject(master_.get(), 612)) return;
    if (IsModified() && !AskConfirmation(this, StandardText(6).c_str())) {
        SetCurrentField(new_);
        return;
    }
    SetWindowCursor(this, 4);
    Field("Code")->SetText("");
    ResetForm();
    SetWindowCursor(this, 0);
    Focus(Field("Code"));
}

void QVWCustomerMaster::EndCommand() {
    if (IsModified() && !AskConfirmation(this, StandardText(6).c_str())) {
        SetCurrentField(end_);
        return;
    }
    ReleaseLocks();
    Close();
}
