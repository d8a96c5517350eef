#include "QVWTableCAUSCONT.h"

#include "RecordColumns.h"

#include "appstate/ApplicationState.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjREGIVA.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTIDOIVA.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int NewRowSuffix = 4982;
constexpr int SaveHook = 26;
constexpr long AnalyticSwitch = 10029;
constexpr long SuspendedInvoiceSwitch = 10051;
constexpr long CashBasisSwitch = 10253;
constexpr long JournalSwitch = 10316;
constexpr long CashBasisClosing = 12001;
constexpr long RaisedExit = -999;

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 4940;
    d.tabMessage = 4941;
    d.newSuffixMessage = NewRowSuffix;
    d.window = {1, 2, 99, 32};
    d.frame = {1, 2, 78, 4.5f};
    d.codeLabel = {2, 3};
    d.codeField = {15, 3};
    d.codeWidth = 3;
    d.codeMask = "XXX";
    d.codeHelpMessage = 4943;
    d.codeLookup = {19, 3, 20, 4};
    d.descriptionLabel = {27, 3};
    d.descriptionField = {40, 3};
    d.descriptionWidth = 15;
    d.descriptionHelpMessage = 4944;
    d.descriptionLookup = {56, 3, 57, 4};
    d.statusBox = {1, 21, 11, 22};
    d.userLayout = "CAUSCO";
    d.buttonRow = 26;
    d.buttonColumn = 1.8f;
    d.buttonStep = 10.5f;
    d.hookCode = SaveHook;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

int ItemOf(char code, const char* codes) {
    const char* at = code != '\0' ? std::strchr(codes, code) : nullptr;
    return at ? static_cast<int>(at - codes) : 0;
}

}  // namespace

QVWTableCAUSCONT::QVWTableCAUSCONT(bool analytic)
    : CodeTableWindow(WindowDeclaration(), new QVObjCAUSCONT(ApplicationState::Current().CompanyConnection(),
                                                             ApplicationState::Current().CommonConnection())),
      analytic_(analytic) {
    ApplicationState& state = ApplicationState::Current();
    suspendedInvoices_ = state.CompanyOptions().Flag(SuspendedInvoiceSwitch);
    cashBasis_ = state.CompanyOptions().Flag(CashBasisSwitch);
    journal_ = state.CompanyOptions().Flag(JournalSwitch);
    cashBasisClosed_ = state.CompanyOptions().Text(CashBasisClosing).substr(0, 8);
    if (IsBlank(cashBasisClosed_.c_str())) cashBasisClosed_.clear();
    documentTypes_ = std::make_unique<QVObjTIDOIVA>(state.CommonConnection());
    registers_ = std::make_unique<QVObjREGIVA>(state.CompanyConnection(), true, 6);
    Construct();
    AttachPagePanel(1, Box("PAGIVASOSP"));
}

QVWTableCAUSCONT::~QVWTableCAUSCONT() = default;

QVObjCAUSCONT* QVWTableCAUSCONT::Causals() const { return static_cast<QVObjCAUSCONT*>(Record()); }

QVCheckBox* QVWTableCAUSCONT::Box(const std::string& column) const {
    auto found = boxes_.find(column);
    return found == boxes_.end() ? nullptr : found->second;
}

QVTextField* QVWTableCAUSCONT::RegisterField(int id) const {
    if (id == DocumentTypeId) return documentType_;
    auto found = registerFields_.find(id);
    return found == registerFields_.end() ? nullptr : found->second;
}

QVTextField* QVWTableCAUSCONT::Description(QVTextField* field) const { return descriptions_.at(field); }

QVCheckBox* QVWTableCAUSCONT::AddBox(CellBox box, const std::string& caption, const char* column, int id, int page,
                                     short value) {
    QVCheckBox* check = AddCheck(box, caption, value, id, page);
    boxes_[column] = check;
    return check;
}

// A code field of the registers or the document types with its two lookup buttons and its
// description shown beside it.
QVTextField* QVWTableCAUSCONT::AddRegister(int id, CellPoint label, int labelMessage, CellPoint at, int help, int page,
                                           float lookupRight) {
    AddLabel(label, labelMessage, page);
    QVTextField* field = AddField(at, 2, "XX", id, page);
    field->SetHelpText(Text(help));
    QVObject* lookup = id == DocumentTypeId ? static_cast<QVObject*>(documentTypes_.get()) : registers_.get();
    field->SetSearchObject(lookup);
    Place(new QVLookupButton(this, QVCharRect(at.column + 3, at.row, at.column + 4, at.row + 1), field, field, 1, 0),
          page);
    const bool documentType = id == DocumentTypeId;
    const CellPoint shownAt{documentType ? at.column + 8 : at.column + 9, at.row};
    QVTextField* shown = AddField(shownAt, documentType ? 15 : 40, std::string(documentType ? 15 : 40, 'X'), 0, page);
    shown->Disable();
    Place(new QVLookupButton(this, QVCharRect(lookupRight, at.row, lookupRight + (page == 1 ? 2 : 1), at.row + 1),
                             field, shown, 0, 0),
          page);
    descriptions_[field] = shown;
    if (!documentType) registerFields_[id] = field;
    return field;
}

void QVWTableCAUSCONT::AddOwnControls() {
    AddFirstPage();
    AddSecondPage();
}

void QVWTableCAUSCONT::AddFirstPage() {
    Place(new QVGroupFrame(this, QVCharRect(1, 5, 78, 14)));
    AddBox({2, 6, 14, 7}, Text(4945), "DOCUMIVA", VatDocumentId, 0);
    AddRegister(RegisterId, {2, 8}, 4946, {15, 8}, 4947, 0, 64);
    AddLabel({2, 10}, 4948);
    numbering_ = AddList({14, 10, 33, 15}, {Text(4949), Text(4950), Text(4951)}, NumberingId);
    AddLabel({36, 10}, 4952);
    documentType_ = AddRegister(DocumentTypeId, {36, 10}, 0, {50, 10}, 4953, 0, 74);
    AddBox({2, 12, 17, 13}, Text(4965), "SCORIVA_SN", 0, 0);
    AddLabel({1, 15.5f}, 4954);
    sign_ = AddList({22, 15.5f, 39, 20.5f}, {Text(4955), Text(4956), Text(4957)});
    AddLabel({1, 18}, 4961);
    causalType_ = AddList({22, 18, 49, 24}, {Text(4962), Text(4963), Text(4964)});
    Place(new QVGroupFrame(this, QVCharRect(61, 15, 78, 22.5f)));
    const int accrualCaptions[3] = {5070, 5066, 5067};
    for (int i = 0; i < 3; ++i) {
        const float top = 16 + static_cast<float>(i);
        auto* radio = new QVRadioButton(this, QVCharRect(64, top, 75, top + 1), Text(accrualCaptions[i]), i == 0 ? 1 : 0);
        radio->SetId(AccrualRadioId + i);
        Place(radio);
        accrual_[static_cast<size_t>(i)] = radio;
    }
    accrualKind_ = AddList({64, 20.5f, 75, 25.5f}, {Text(5070), Text(5068), Text(5069)});
}

void QVWTableCAUSCONT::AddSecondPage() {
    constexpr int page = 1;
    AddTab(Text(4942));
    Place(new QVGroupFrame(this, QVCharRect(1, 2, 76, 6.5f)), page);
    AddBox({2, 3, 30, 4}, Text(4966), "PAGIVASOSP", SuspendedPaymentId, page);
    AddRegister(SuspendedRegisterId, {2, 5}, 4967, {21, 5}, 4968, page, 71);
    Place(new QVGroupFrame(this, QVCharRect(1, 7, 76, 11.5f)), page);
    AddBox({2, 8, 32, 9}, Text(4969), "ACQINTRACO", IntraPurchaseId, page);
    AddRegister(IntraRegisterId, {2, 10}, 4970, {21, 10}, 4971, page, 71);
    Place(new QVGroupFrame(this, QVCharRect(1, 12, 76, 18)), page);
    AddBox({2, 13, 32, 14}, Text(5096), "REVERSE_SN", ReverseChargeId, page);
    AddRegister(ReverseRegisterId, {2, 15}, 5072, {21, 15}, 5073, page, 71);
    AddBox({2, 16.5f, 32, 17.5f}, "Split payment su Reg.Vendite", "SPSURGVEN", SalesSplitId, page);
    Place(new QVGroupFrame(this, QVCharRect(1, 18.5f, 18, 23)), page);
    const int scopeCaptions[3] = {4972, 4973, 4974};
    for (int i = 0; i < 3; ++i) {
        const float top = 19 + static_cast<float>(i);
        auto* radio = new QVRadioButton(this, QVCharRect(2, top, 17, top + 1), Text(scopeCaptions[i]), i == 0 ? 1 : 0);
        radio->SetId(ScopeRadioId + i);
        Place(radio, page);
        scope_[static_cast<size_t>(i)] = radio;
        if (!analytic_) radio->Disable();
    }
    Place(new QVGroupFrame(this, QVCharRect(19, 18.5f, 76, 24.5f)), page);
    struct Flag {
        CellBox box;
        int message;
        const char* caption;
        const char* column;
    };
    const Flag flags[] = {{{20, 19, 33, 20}, 4975, nullptr, "SIMULAZION"},  {{36, 19, 46, 20}, 4976, nullptr, "SCADENZAR"},
                          {{58, 19, 73, 20}, 4978, nullptr, "MOVIMESOSP"},  {{20, 20, 33, 21}, 4977, nullptr, "INSOLUTO"},
                          {{36, 20, 48, 21}, 4980, nullptr, "FEXTCEE_SN"},  {{58, 20, 73, 21}, 4981, nullptr, "MOVIMINVAL"},
                          {{20, 21, 33, 22}, 4979, nullptr, "CONTRBANC"},   {{36, 21, 52, 22}, 5056, nullptr, "CESPITI_SN"},
                          {{58, 21, 73, 22}, 5057, nullptr, "IVASOSP_SN"},  {{20, 22, 33, 23}, 4958, nullptr, "COMPATERZI"},
                          {{36, 22, 52, 23}, 0, "Iva Per Cassa", "IVAXCAS_SN"}, {{58, 22, 73, 23}, 0, "Includi giornale", "INCLGIO_SN"},
                          {{20, 23, 33, 24}, 0, "Split Acquisti", "SPLIAC_SN"}};
    for (const Flag& f : flags) {
        const bool journalBox = std::strcmp(f.column, "INCLGIO_SN") == 0;
        AddBox(f.box, f.caption ? f.caption : Text(f.message), f.column, 0, page, journalBox ? 1 : 0);
    }
    if (!suspendedInvoices_) Box("IVASOSP_SN")->Disable();
    if (!cashBasis_) Box("IVAXCAS_SN")->Disable();
    if (!journal_) Box("INCLGIO_SN")->Disable();
}

// --- Showing and resetting -------------------------------------------------------------------

bool QVWTableCAUSCONT::On(const char* column) const { return Box(column)->GetValue() != 0; }

void QVWTableCAUSCONT::SetBox(const char* column, bool on) { Box(column)->SetValue(on ? 1 : 0); }

void QVWTableCAUSCONT::EmptyField(QVTextField* field, bool disable) {
    field->SetText("");
    Description(field)->SetText("");
    if (disable) field->Disable();
}

void QVWTableCAUSCONT::ShowRegisterField(int id, const char* value) {
    QVTextField* field = RegisterField(id);
    field->Enable();
    field->SetText(value);
    DoCommand(id, RaisedExit);
}

void QVWTableCAUSCONT::ResetOwnFields() {
    QVObjCAUSCONT* causal = Causals();
    for (int id : {DocumentTypeId, RegisterId, SuspendedRegisterId, IntraRegisterId, ReverseRegisterId})
        EmptyField(RegisterField(id));
    documentType_->SetText(causal->TIPODOCIVA);
    RegisterField(RegisterId)->SetText(causal->REGISTRIVA);
    RegisterField(SuspendedRegisterId)->SetText(causal->REGIVASOSP);
    RegisterField(IntraRegisterId)->SetText(causal->REGIVAVEND);
    RegisterField(ReverseRegisterId)->SetText(causal->REGIVAVEND);
    SetBox("REVERSE_SN", causal->REVERSE_SN[0] == 'S');
    SetBox("SPSURGVEN", false);
    if (On("REVERSE_SN"))
        Box("SPSURGVEN")->Enable();
    else
        Box("SPSURGVEN")->Disable();
    for (const char* column : {"DOCUMIVA", "PAGIVASOSP", "ACQINTRACO", "SCORIVA_SN", "SIMULAZION", "SCADENZAR", "INSOLUTO",
                               "CONTRBANC", "MOVIMESOSP", "MOVIMINVAL", "FEXTCEE_SN", "CESPITI_SN"}) {
        std::string stored = RecordColumns::Get(causal, column);
        SetBox(column, !stored.empty() && stored[0] == 'S');
    }
    Box("SCORIVA_SN")->Disable();
    SetBox("COMPATERZI", false);
    if (analytic_) ScopeRule(ItemOf(causal->SOLOANALIT[0], "NSC"));
    numbering_->SetSelected(0);
    numbering_->Disable();
    causalType_->SetSelected(0);
    sign_->SetSelected(0);
    if (suspendedInvoices_) SetBox("IVASOSP_SN", false);
    AccrualRule(0);
    SetBox("IVAXCAS_SN", false);
    SetBox("SPLIAC_SN", false);
    register_ = {};
}

void QVWTableCAUSCONT::ShowOwnFields() {
    QVObjCAUSCONT* c = Causals();
    const bool document = c->DOCUMIVA[0] == 'S';
    SetBox("DOCUMIVA", document);
    if (!document) {
        EmptyField(RegisterField(RegisterId));
        EmptyField(documentType_);
        numbering_->SetSelected(0);
        numbering_->Disable();
        Box("SCORIVA_SN")->Disable();
        SetBox("SPLIAC_SN", false);
        register_ = {};
    } else {
        ShowRegisterField(DocumentTypeId, c->TIPODOCIVA);
        ShowRegisterField(RegisterId, c->REGISTRIVA);
        numbering_->Enable();
        numbering_->SetSelected(ItemOf(c->TIPONUMERA[0], "FCD"));
        SetBox("SCORIVA_SN", c->SCORIVA_SN[0] == 'S');
        Box("SCORIVA_SN")->Enable();
    }
    sign_->SetSelected(ItemOf(c->SEGNOPERPA[0], "NDA"));
    if (c->PAGIVASOSP[0] == 'S') {
        SetBox("PAGIVASOSP", true);
        ShowRegisterField(SuspendedRegisterId, c->REGIVASOSP);
        SetBox("REVERSE_SN", false);
        EmptyField(RegisterField(ReverseRegisterId));
        SetBox("ACQINTRACO", false);
        EmptyField(RegisterField(IntraRegisterId));
    } else {
        SetBox("PAGIVASOSP", false);
        EmptyField(RegisterField(SuspendedRegisterId));
        const bool intra = document && c->ACQINTRACO[0] == 'S';
        SetBox("ACQINTRACO", intra);
        if (intra)
            ShowRegisterField(IntraRegisterId, c->REGIVAVEND);
        else
            EmptyField(RegisterField(IntraRegisterId));
        const bool reverse = document && c->REVERSE_SN[0] == 'S';
        SetBox("REVERSE_SN", reverse);
        if (reverse)
            ShowRegisterField(ReverseRegisterId, c->REGIVAVEND);
        else
            EmptyField(RegisterField(ReverseRegisterId));
    }
    SetBox("COMPATERZI", c->COMPATERZI[0] == 'S');
    SetBox("IVASOSP_SN", suspendedInvoices_ && c->IVASOSP_SN[0] == 'S');
    SetBox("SPLIAC_SN", c->SPLIAC_SN[0] == 'S');
    SetBox("IVAXCAS_SN", c->IVAXCAS_SN[0] == 'S');
    SetBox("INCLGIO_SN", !journal_ || c->INCLGIO_SN[0] == 'S');
    if (On("REVERSE_SN")) {
        Box("SPSURGVEN")->Enable();
        SetBox("SPSURGVEN", c->SPSURGVEN[0] == 'S');
    } else {
        SetBox("SPSURGVEN", false);
        Box("SPSURGVEN")->Disable();
    }
    const bool accrual = c->RATEI_SN[0] == 'S';
    const bool deferral = c->RISCONT_SN[0] == 'S';
    AccrualRule(accrual ? 1 : (deferral ? 2 : 0));
    accrualKind_->SetSelected(ItemOf(c->TIPORATRIS[0], "NIF"));
    if (analytic_) ScopeRule(ItemOf(c->SOLOANALIT[0], "NSC"));
    for (const char* column : {"SIMULAZION", "SCADENZAR", "INSOLUTO", "FEXTCEE_SN", "CONTRBANC", "MOVIMESOSP", "MOVIMINVAL",
                               "CESPITI_SN"}) {
        SetBox(column, RecordColumns::Get(c, column).substr(0, 1) == "S");
    }
    causalType_->SetSelected(ItemOf(c->TIPOCAUSAL[0], "NAC"));
}

void QVWTableCAUSCONT::ShowCausal(long argument) {
    if (argument == -1) return;
    const std::string code = CodeField()->GetText();
    const bool lookUp = code != LastCode();
    CodeExit(argument);
    if (!lookUp) return;
    QVObjCAUSCONT* c = Causals();
    if (IsModifyMode()) {
        // The status as stored, unless the causal is on cash basis after the regime was closed.
        StatusBox()->Enable();
        if (On("IVAXCAS_SN") && !cashBasisClosed_.empty()) {
            StatusBox()->SetValue(0);
            StatusBox()->Disable();
        }
    } else {
        DescriptionField()->SetText("");
    }
    if (c->RIVA_AF_SN[0] == 'S') {
        ShowMessage(this, Text(59731).c_str(), Text(59732).c_str(), " ");
        SaveButton()->Disable();
    }
}

// --- Field exits and flag rules --------------------------------------------------------------

void QVWTableCAUSCONT::Refuse(std::initializer_list<int> messages) {
    std::string lines[3];
    int i = 0;
    for (int message : messages) lines[i++] = Text(message);
    SetWindowCursor(this, 0);
    ShowMessage(this, lines[0].c_str(), lines[1].c_str(), lines[2].c_str());
}

void QVWTableCAUSCONT::RefuseTexts(const char* first, const char* second, const char* third) {
    SetWindowCursor(this, 0);
    ShowMessage(this, first, second, third);
}

void QVWTableCAUSCONT::FocusBack(CView* control) {
    SetCurrentField(control);
    FocusCurrentField();
}

void QVWTableCAUSCONT::RegisterExit(long argument) {
    QVTextField* field = RegisterField(RegisterId);
    const std::string code = field->GetText();
    if (registers_->FindByCode(code.c_str())) {
        if (registers_->STATO[0] == 'N') {
            Refuse({4983, 4984});
            Description(field)->SetText("");
            register_ = {};
            FocusBack(field);
            return;
        }
        char text[4];
        std::snprintf(text, sizeof text, "%1.1s", registers_->TIPO);
        register_.type = text;
        auto two = [](const char* value) {
            char out[4];
            std::snprintf(out, sizeof out, "%2.2s", value);
            return std::string(out);
        };
        register_.invoices = two(registers_->NUMFAT);
        register_.creditNotes = two(registers_->NUMNDC);
        register_.debitNotes = two(registers_->NUMNDD);
        Description(field)->SetText(registers_->DESCRIZ);
        return;
    }
    Description(field)->SetText("");
    register_ = {};
    if (IsBlank(code.c_str())) return;
    if (argument == -1) {
        NumberingCheck();
        return;
    }
    Refuse({4983, 4985});
}

void QVWTableCAUSCONT::NumberingCheck() {
    if (IsBlank(RegisterField(RegisterId)->GetText().c_str())) {
        numbering_->SetSelected(0);
        return;
    }
    SetWindowCursor(this, 4);
    const int item = numbering_->GetSelected();
    bool refused = true;
    if (item == 0 && IsBlank(register_.invoices.c_str()))
        Refuse({4986, 4987, 4988});
    else if (item == 1 && IsBlank(register_.creditNotes.c_str()))
        Refuse({4989, 4990, 4991});
    else if (item == 2 && IsBlank(register_.debitNotes.c_str()))
        Refuse({4989, 4992, 4991});
    else
        refused = false;
    SetWindowCursor(this, 0);
    if (refused) FocusBack(numbering_);
}

void QVWTableCAUSCONT::DocumentTypeExit(long argument) {
    const std::string code = documentType_->GetText();
    QVTextField* shown = Description(documentType_);
    if (documentTypes_->FindByCode(code.c_str())) {
        if (documentTypes_->STATO[0] == 'N') {
            Refuse({4993, 4994});
            shown->SetText("");
            FocusBack(documentType_);
            return;
        }
        shown->SetText(documentTypes_->DESCRIZ);
        return;
    }
    if (argument == -1) return;
    Refuse({4993, 4995});
    shown->SetText("");
}

void QVWTableCAUSCONT::OtherRegisterExit(int id, long argument) {
    QVTextField* field = RegisterField(id);
    QVTextField* shown = Description(field);
    const std::string code = field->GetText();
    if (!registers_->FindByCode(code.c_str())) {
        if (IsBlank(code.c_str()) || argument == -1) return;
        if (id == SuspendedRegisterId)
            Refuse({5003, 5004});
        else
            Refuse({5012, 5013});
        shown->SetText("");
        FocusBack(field);
        return;
    }
    const char type = registers_->TIPO[0];
    const bool active = id == SuspendedRegisterId ? registers_->STATO[0] == 'S' : registers_->STATO[0] != 'N';
    bool accepted = true;
    int refusal[2] = {5010, 5011};
    if (!active) {
        accepted = false;
        refusal[0] = 5001;
        refusal[1] = 5002;
    } else if (id == SuspendedRegisterId) {
        accepted = suspendedInvoices_ || type == 'S' || type == 'Q';
        refusal[0] = 4999;
        refusal[1] = 5000;
    } else if (id == IntraRegisterId) {
        accepted = type == 'V' || type == 'O';
    } else {
        accepted = type == 'V';
    }
    if (!accepted) {
        Refuse({refusal[0], refusal[1]});
        shown->SetText("");
        FocusBack(field);
        return;
    }
    shown->SetText(registers_->DESCRIZ);
}

void QVWTableCAUSCONT::VatDocumentRule(long argument) {
    if (On("DOCUMIVA")) {
        if (analytic_ && scope_[1]->GetValue() != 0) {
            Refuse({5035, 5036, 5037});
            SetBox("DOCUMIVA", false);
            return;
        }
        documentType_->Enable();
        RegisterField(RegisterId)->Enable();
        numbering_->Enable();
        Box("SCORIVA_SN")->Enable();
        if (argument != -1) FocusBack(RegisterField(RegisterId));
        return;
    }
    EmptyField(documentType_);
    EmptyField(RegisterField(RegisterId));
    if (numbering_->IsEnabled()) {
        numbering_->SetSelected(0);
        numbering_->Disable();
    }
    SetBox("SCORIVA_SN", false);
    Box("SCORIVA_SN")->Disable();
    if (argument != -1) FocusBack(sign_);
}

void QVWTableCAUSCONT::SuspendedPaymentRule(long argument) {
    QVTextField* suspended = RegisterField(SuspendedRegisterId);
    if (On("PAGIVASOSP") && On("REVERSE_SN")) {
        Refuse({5082, 5078, 5076});
        SetBox("REVERSE_SN", false);
        EmptyField(RegisterField(ReverseRegisterId));
        suspended->Enable();
        FocusBack(suspended);
    } else if (On("PAGIVASOSP") && !On("ACQINTRACO")) {
        suspended->Enable();
        if (argument != -1) FocusBack(suspended);
    } else if (!On("PAGIVASOSP")) {
        EmptyField(suspended);
        if (argument != -1) FocusBack(Box("ACQINTRACO"));
    } else if (argument != -1) {
        Refuse({4996, 4997, 4998});
        SetBox("ACQINTRACO", false);
        EmptyField(RegisterField(IntraRegisterId));
        suspended->Enable();
        FocusBack(suspended);
    }
}

void QVWTableCAUSCONT::IntraPurchaseRule() {
    QVTextField* intra = RegisterField(IntraRegisterId);
    const bool on = On("ACQINTRACO");
    if (on && On("DOCUMIVA") && !On("PAGIVASOSP") && !On("REVERSE_SN")) {
        intra->Enable();
    } else if (on && !On("DOCUMIVA")) {
        Refuse({5005, 5006, 5007});
        SetBox("ACQINTRACO", false);
        EmptyField(intra);
    } else if (on && On("PAGIVASOSP")) {
        Refuse({5005, 5008, 5009});
        SetBox("PAGIVASOSP", false);
        EmptyField(RegisterField(SuspendedRegisterId));
        intra->Enable();
        FocusBack(intra);
    } else if (!on) {
        EmptyField(intra);
    } else {
        Refuse({5077, 5078, 5079});
        SetBox("REVERSE_SN", false);
        EmptyField(RegisterField(ReverseRegisterId));
        intra->Enable();
        FocusBack(intra);
    }
}

void QVWTableCAUSCONT::ReverseChargeRule() {
    QVTextField* reverse = RegisterField(ReverseRegisterId);
    const bool on = On("REVERSE_SN");
    if (on && On("DOCUMIVA") && !On("PAGIVASOSP") && !On("ACQINTRACO") && !On("IVASOSP_SN")) {
        reverse->Enable();
        Box("SPSURGVEN")->Enable();
    } else if (on && !On("DOCUMIVA")) {
        Refuse({5005, 59730, 5007});
        SetBox("REVERSE_SN", false);
    } else if (on && On("IVASOSP_SN")) {
        Refuse({5080, 5081});
        SetBox("IVASOSP_SN", false);
        reverse->Enable();
        FocusBack(reverse);
    } else if (on && On("PAGIVASOSP")) {
        Refuse({5074, 5075, 5076});
        SetBox("PAGIVASOSP", false);
        EmptyField(RegisterField(SuspendedRegisterId));
        reverse->Enable();
        FocusBack(reverse);
    } else if (on) {
        Refuse({5077, 5078, 5079});
        SetBox("ACQINTRACO", false);
        EmptyField(RegisterField(IntraRegisterId));
        reverse->Enable();
        FocusBack(reverse);
    } else {
        SetBox("SPSURGVEN", false);
        Box("SPSURGVEN")->Disable();
        EmptyField(reverse);
    }
}

void QVWTableCAUSCONT::ScopeRule(int index) {
    if (index == 1 && On("DOCUMIVA")) {
        Refuse({5038, 5039, 5040});
        index = scopeOn_;
    }
    for (int i = 0; i < 3; ++i) scope_[static_cast<size_t>(i)]->SetValue(i == index ? 1 : 0);
    scopeOn_ = index;
}

void QVWTableCAUSCONT::AccrualRule(int index) {
    for (int i = 0; i < 3; ++i) accrual_[static_cast<size_t>(i)]->SetValue(i == index ? 1 : 0);
    if (index == 0) {
        accrualKind_->SetSelected(0);
        accrualKind_->Disable();
    } else {
        accrualKind_->Enable();
    }
}

void QVWTableCAUSCONT::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        ShowCausal(argument);
        return;
    case RegisterId:
        RegisterExit(argument);
        return;
    case NumberingId:
        NumberingCheck();
        return;
    case DocumentTypeId:
        DocumentTypeExit(argument);
        return;
    case SuspendedRegisterId:
    case IntraRegisterId:
    case ReverseRegisterId:
        OtherRegisterExit(id, argument);
        return;
    case VatDocumentId:
        VatDocumentRule(argument);
        return;
    case SuspendedPaymentId:
        SuspendedPaymentRule(argument);
        return;
    case IntraPurchaseId:
        IntraPurchaseRule();
        return;
    case ReverseChargeId:
        ReverseChargeRule();
        return;
    case QVButtonSalva::Command:
        SaveCausal();
        return;
    default:
        if (id >= ScopeRadioId && id < ScopeRadioId + 3) {
            ScopeRule(id - ScopeRadioId);
            return;
        }
        if (id >= AccrualRadioId && id < AccrualRadioId + 3) {
            AccrualRule(id - AccrualRadioId);
            return;
        }
        CodeTableWindow::DoCommand(id, argument);
    }
}

// --- Salva and Cancella ------------------------------------------------------------------------

bool QVWTableCAUSCONT::SplitCheck(const char* first, const char* second, const char* third) {
    RefuseTexts(first, second, third);
    FocusBack(Box("SPLIAC_SN"));
    return false;
}

// The consistency checks of the flags, the register and the code, in their order; false after
// the first refusal (its message shown, its control focused).
bool QVWTableCAUSCONT::CheckCausal() {
    const bool document = On("DOCUMIVA");
    const bool payment = On("PAGIVASOSP");
    const bool cash = On("IVAXCAS_SN");
    const bool split = On("SPLIAC_SN");
    const bool intraOrReverse = On("ACQINTRACO") || On("REVERSE_SN");
    if (On("SIMULAZION") && (document || payment)) {
        Refuse({5060, 5061});
        FocusBack(document ? Box("DOCUMIVA") : Box("PAGIVASOSP"));
        return false;
    }
    const std::pair<const char*, std::pair<int, int>> dueChecks[] = {{"SCADENZAR", {5062, 5063}},
                                                                      {"MOVIMESOSP", {5064, 5065}}};
    for (const auto& [column, messages] : dueChecks) {
        if (On(column) && (document || payment)) {
            Refuse({messages.first, messages.second});
            FocusBack(Box(column));
            return false;
        }
    }
    if (cash && !On("IVASOSP_SN") && !payment) {
        Refuse({59733, 59734, 59735});
        FocusBack(Box("IVAXCAS_SN"));
        return false;
    }
    if (cash && intraOrReverse) {
        Refuse({59736, 59737, 59738});
        FocusBack(Box("IVAXCAS_SN"));
        return false;
    }
    if (split) {
        if (payment)
            return SplitCheck("Non \xE8" " possibile attivare", "split acq. su una causale", "pag. in sospensione d'imposta");
        if (On("IVASOSP_SN"))
            return SplitCheck("Non \xE8" " possibile attivare", "split acq. su una causale", "fat. in sospensione d'imposta");
        if (On("FEXTCEE_SN"))
            return SplitCheck("Non \xE8" " possibile attivare", "split acq. su una causale", "ft extracee NO IVA");
        if (intraOrReverse)
            return SplitCheck("Split acq. non ammessa per", "Acquisti intracomunitari e per",
                              "Acquisti in reg. Reverse Charge");
        if (cash) return SplitCheck("Split acq. non ammessa per", "causale con iva per cassa");
        if (register_.type != "A" && register_.type != "Q")
            return SplitCheck("Split acq. non ammessa per", "registro iva non di acquisto");
    }
    if (register_.type == "O" && (split || cash || payment || intraOrReverse || On("IVASOSP_SN") || On("COMPATERZI"))) {
        RefuseTexts("Non \xE8" " possibile utilizzare", "un registro di tipo OSS!!!");
        FocusBack(RegisterField(RegisterId));
        return false;
    }
    if (cash && !cashBasisClosed_.empty()) {
        RefuseTexts("Causale Iva per cassa non ammessa", "poich\xE8" " il regime risulta chiuso", "Causale creata non attiva");
        StatusBox()->SetValue(0);
        StatusBox()->Disable();
        FocusBack(Box("IVAXCAS_SN"));
        return false;
    }
    QVTextField* registerField = RegisterField(RegisterId);
    if (!IsBlank(registerField->GetText().c_str())) {
        if (payment && suspendedInvoices_ && registers_->FindByCode(registerField->GetText().c_str()) &&
            registers_->STATO[0] == 'S' && registers_->TIPO[0] == 'S') {
            Refuse({5058, 5059});
            Description(registerField)->SetText("");
            FocusBack(registerField);
            return false;
        }
        const int item = numbering_->GetSelected();
        bool refused = true;
        if (item == 0 && IsBlank(register_.invoices.c_str()))
            Refuse({5014, 5015, 5016});
        else if (item == 1 && IsBlank(register_.creditNotes.c_str()))
            Refuse({5017, 5018, 5019});
        else if (item == 2 && IsBlank(register_.debitNotes.c_str()))
            Refuse({5017, 5020, 5019});
        else
            refused = false;
        if (refused) {
            FocusBack(numbering_);
            return false;
        }
    }
    if (document && (accrual_[1]->GetValue() || accrual_[2]->GetValue()) && accrualKind_->GetSelected() != 0) {
        Refuse({5093, 5094, 5095});
        FocusBack(accrualKind_);
        return false;
    }
    if (IsBlank(CodeField()->GetText().c_str())) {
        SaveButton()->Disable();
        Refuse({0, 5021, 0});
        DescriptionField()->SetText("");
        FocusBack(CodeField());
        return false;
    }
    return CheckAllFields() != 0;
}

void QVWTableCAUSCONT::SaveCausal() {
    SetWindowCursor(this, 4);
    if (!CheckCausal()) {
        SetWindowCursor(this, 0);
        return;
    }
    refusedControl_ = nullptr;
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
    // A refusal of the copy keeps the focus on its own control.
    if (refusedControl_ != nullptr) FocusBack(refusedControl_);
    refusedControl_ = nullptr;
}

// The open-item sign from its list: item 0 ("N") is refused.
bool QVWTableCAUSCONT::StoreSign() {
    const int item = sign_->GetSelected();
    if (item == 0) {
        Refuse({5025, 5026, 5027});
        refusedControl_ = sign_;
        return false;
    }
    std::snprintf(Causals()->SEGNOPERPA, sizeof Causals()->SEGNOPERPA, "%s", item == 1 ? "D" : "A");
    return true;
}

bool QVWTableCAUSCONT::StoreOwnFields() {
    QVObjCAUSCONT* c = Causals();
    auto put = [c](const char* column, const std::string& value) { RecordColumns::Put(c, column, value); };
    auto flag = [this](const char* column) { return std::string(On(column) ? "S" : "N"); };
    auto refuseBlank = [this](QVTextField* field, std::initializer_list<int> messages) {
        if (!IsBlank(field->GetText().c_str())) return false;
        Refuse(messages);
        Description(field)->SetText("");
        refusedControl_ = field;
        return true;
    };
    const bool document = On("DOCUMIVA");
    if (document) {
        if (refuseBlank(documentType_, {5022, 5023, 5024})) return false;
        put("DOCUMIVA", "S");
        put("REGISTRIVA", RegisterField(RegisterId)->GetText());
        put("TIPODOCIVA", documentType_->GetText());
        put("TIPONUMERA", std::string(1, "FCD"[numbering_->GetSelected() == 1 ? 1 : (numbering_->GetSelected() == 2 ? 2 : 0)]));
        put("SCORIVA_SN", flag("SCORIVA_SN"));
        if (!StoreSign()) return false;
        put("SPLIAC_SN", flag("SPLIAC_SN"));
    } else {
        for (const char* column : {"REVERSE_SN", "DOCUMIVA", "SCORIVA_SN", "ACQINTRACO"}) put(column, "N");
        for (const char* column : {"REGISTRIVA", "TIPONUMERA", "TIPODOCIVA", "REGIVAVEND", "SEGNOPERPA"}) put(column, "");
        if (On("FEXTCEE_SN") && !StoreSign()) return false;
    }
    put("IVAXCAS_SN", flag("IVAXCAS_SN"));
    put("INCLGIO_SN", journal_ && !On("INCLGIO_SN") ? "N" : "S");
    if (On("PAGIVASOSP")) {
        if (refuseBlank(RegisterField(SuspendedRegisterId), {5028, 5029, 5030})) return false;
        put("PAGIVASOSP", "S");
        put("REGIVASOSP", RegisterField(SuspendedRegisterId)->GetText());
        put("ACQINTRACO", "N");
        put("REGIVAVEND", "");
    } else {
        put("PAGIVASOSP", "N");
        put("REGIVASOSP", "");
        if (On("ACQINTRACO") && document) {
            if (refuseBlank(RegisterField(IntraRegisterId), {5031, 5029, 5030})) return false;
            put("ACQINTRACO", "S");
            put("REGIVAVEND", RegisterField(IntraRegisterId)->GetText());
        } else {
            put("ACQINTRACO", "N");
            put("REGIVAVEND", "");
        }
    }
    if (On("REVERSE_SN") && document) {
        if (refuseBlank(RegisterField(ReverseRegisterId), {5031, 5029, 5030})) return false;
        put("REVERSE_SN", "S");
        put("QVFLAG1", "0");
        put("REGIVAVEND", RegisterField(ReverseRegisterId)->GetText());
        put("SPSURGVEN", flag("SPSURGVEN"));
    } else {
        put("REVERSE_SN", "N");
        put("SPSURGVEN", "N");
    }
    if (!On("REVERSE_SN") && !On("ACQINTRACO")) put("REGIVAVEND", "");
    put("COMPATERZI", flag("COMPATERZI"));
    if (suspendedInvoices_) put("IVASOSP_SN", flag("IVASOSP_SN"));
    put("SOLOANALIT", analytic_ ? std::string(1, "NSC"[scopeOn_]) : "N");
    for (const char* column : {"SIMULAZION", "SCADENZAR", "INSOLUTO", "FEXTCEE_SN", "CONTRBANC", "MOVIMESOSP", "MOVIMINVAL",
                               "CESPITI_SN"})
        put(column, flag(column));
    put("TIPOCAUSAL", std::string(1, "NAC"[causalType_->GetSelected() == 1 ? 1 : (causalType_->GetSelected() == 2 ? 2 : 0)]));
    put("RATEI_SN", accrual_[1]->GetValue() ? "S" : "N");
    put("RISCONT_SN", accrual_[2]->GetValue() ? "S" : "N");
    const int kind = accrualKind_->GetSelected();
    put("TIPORATRIS", std::string(1, "NIF"[kind == 1 ? 1 : (kind == 2 ? 2 : 0)]));
    put("COMPTER_SN", "");
    return true;
}

bool QVWTableCAUSCONT::CanDelete(const std::string& code) {
    if (Causals()->IsFreeOfMovements(code.c_str())) return true;
    Refuse({5032, 5033, 5034});
    return false;
}
