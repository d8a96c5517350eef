#include "QVWTableTABIVA.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVSeparatorLine.h"
#include "framework/QVTextField.h"
#include "warehouse/QVObjCount.h"
#include "warehouse/QVObjIVAFE.h"
#include "warehouse/QVObjTABIVA.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int DeleteHook = 90;
constexpr const char* NotSet = "NON IMPOSTATA";

// The nature list: the entry's text (a message number when the text is null), its NATURA and
// NATURAEX, and its date rule (1: not usable from 01.01.2021, 2: usable from 01.10.2020).
struct Nature {
    int message;
    const char* text;
    const char* nature;
    const char* code;
    int rule;
};
const Nature Natures[QVWTableTABIVA::NatureCount] = {
    {11319, nullptr, "", "", 0},
    {11320, nullptr, "N1", "N1", 0},
    {11321, nullptr, "N2", "N2", 1},
    {0, "N2.1 non sogg. a iva per gli artt. da 7 a 7-sept.", "N2", "N2.1", 2},
    {0, "N2.2 non sogg. - altri casi", "N2", "N2.2", 2},
    {11322, nullptr, "N3", "N3", 1},
    {0, "N3.1 non imp. - esportazioni", "N3", "N3.1", 2},
    {0, "N3.2 non imp. - cessioni intracomunitarie", "N3", "N3.2", 2},
    {0, "N3.3 non imp. - cessioni verso San Marino", "N3", "N3.3", 2},
    {0, "N3.4 non imp. - oper. assim. alle cess. all'esport", "N3", "N3.4", 2},
    {0, "N3.5 non imp. - a seguito di dich. d'intento", "N3", "N3.5", 2},
    {0, "N3.6 non imp. - altre oper. non sign. per il plaf.", "N3", "N3.6", 2},
    {0, "N4 esenti", "N4", "N4", 0},
    {0, "N5 regime del margine", "N5", "N5", 0},
    {11328, nullptr, "N6", "N6", 1},
    {0, "N6.1 inv. cont. - cess. di rottami e altri mat.", "N6", "N6.1", 2},
    {0, "N6.2 inv. cont. - cessioni di oro e argento puro", "N6", "N6.2", 2},
    {0, "N6.3 inv. cont. - subappalto nel settore edile", "N6", "N6.3", 2},
    {0, "N6.4 inv. cont. - cessione di fabbricati", "N6", "N6.4", 2},
    {0, "N6.5 inv. cont. - cessione di telefoni cell.", "N6", "N6.5", 2},
    {0, "N6.6 inv. cont. - cessione di prod. elettronici", "N6", "N6.6", 2},
    {0, "N6.7 inv. cont. - prest. comp. edile e settori", "N6", "N6.7", 2},
    {0, "N6.8 inv. cont. - operazioni settore energetico", "N6", "N6.8", 2},
    {0, "N6.9 inv. cont. - altri casi", "N6", "N6.9", 2},
    {0, "N7 IVA assolta in altro paese UE", "N7", "N7", 0},
};
// The nature entry that allows the reverse-charge invoice box (N2.1).
constexpr int ReverseInvoiceNature = 3;

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 11200;
    d.tabMessage = 11201;
    d.newSuffixMessage = 11251;
    d.window = {1, 2, 80, 27};
    d.codeLabel = {2, 2};
    d.codeField = {15, 2};
    d.codeWidth = 4;
    d.codeMask = "XXXX";
    d.codeHelpMessage = 11203;
    d.codeLookup = {20, 2, 21, 3};
    d.descriptionLabel = {2, 4};
    d.descriptionField = {15, 4};
    d.descriptionWidth = 50;
    d.descriptionHelpMessage = 11204;
    d.descriptionLookup = {66, 4, 67, 5};
    d.statusBox = {63, 6, 71, 7};
    d.buttonRow = 21;
    d.userLayout = "TABIVA";
    d.hookCode = DeleteHook;
    d.deleteHookFirst = true;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

bool CodingOptions() {
    const ConfigOptions& options = ApplicationState::Current().CompanyOptions();
    return options.Flag(90530) && options.Flag(10328);
}

// A list column holds the index of its entry as one digit.
void ShowDigit(QVListButton* list, const char* column) {
    if (IsBlank(column)) return;
    const int entry = std::atoi(column);
    if (entry >= 0 && entry < list->Count()) list->SetSelected(entry);
}

template <size_t N>
void PutDigit(char (&column)[N], const QVListButton* list) {
    std::snprintf(column, N, "%1d", list->GetSelected() < 0 ? 0 : list->GetSelected());
}

template <size_t N>
void Put(char (&column)[N], const std::string& value) {
    std::snprintf(column, N, "%.*s", static_cast<int>(N - 1), value.c_str());
}

template <size_t N>
void PutFlag(char (&column)[N], bool on) {
    Put(column, on ? "S" : "N");
}

std::string Padded(const std::string& code) {
    char text[8];
    std::snprintf(text, sizeof text, "%-4.4s", code.c_str());
    return text;
}

}  // namespace

QVWTableTABIVA::QVWTableTABIVA()
    : CodeTableWindow(WindowDeclaration(), new QVObjTABIVA(ApplicationState::Current().CommonConnection())) {
    lookup_ = std::make_unique<QVObjTABIVA>(ApplicationState::Current().CommonConnection());
    Construct();
    AttachPagePanel(1, nature_);
    AttachPagePanel(2, customers101_);
}

QVWTableTABIVA::~QVWTableTABIVA() = default;

QVObjTABIVA* QVWTableTABIVA::Codes() const { return static_cast<QVObjTABIVA*>(Record()); }

bool QVWTableTABIVA::HasCoding() const { return codingBuilt_ && CodingOptions(); }

void QVWTableTABIVA::Enable(CView* control, bool on) {
    if (on && !control->IsEnabled()) control->Enable();
    if (!on && control->IsEnabled()) control->Disable();
}

QVListButton* QVWTableTABIVA::AddMessageList(CellBox box, const std::vector<int>& entries, int id, int page) {
    std::vector<std::string> texts;
    for (int entry : entries) texts.push_back(Text(entry));
    return AddList(box, texts, id, page);
}

QVNumberField* QVWTableTABIVA::AddNumber(CellPoint at, int digits, int decimals, int id, int help) {
    auto* field = new QVNumberField(this, QVCharPoint(at.column, at.row), static_cast<float>(digits), digits, decimals);
    Place(field);
    if (id != 0) field->SetId(id);
    if (help != 0) field->SetHelpText(Text(help));
    return field;
}

QVCheckBox* QVWTableTABIVA::AddBox(CellBox box, const std::string& caption, int id, int help, int page,
                                   const char* column) {
    QVCheckBox* check = AddCheck(box, caption, 0, id, page);
    if (help != 0) check->SetHelpText(Text(help));
    if (column != nullptr) Bind(FieldBinding::Check(check, column));
    return check;
}

QVRadioButton* QVWTableTABIVA::AddRadio(CellBox box, int caption, short value, int id, int page) {
    auto* radio = new QVRadioButton(this, QVCharRect(box.left, box.top, box.right, box.bottom), Text(caption), value);
    radio->SetId(id);
    Place(radio, page);
    return radio;
}

void QVWTableTABIVA::AddOwnControls() {
    AddTab(Text(11202));
    AddTab(Text(11296));
    BuildFirstPage();
    BuildSecondPage();
    BuildThirdPage();
}

void QVWTableTABIVA::BuildFirstPage() {
    AddLabel({2, 6}, 11205);
    type_ = AddMessageList({15, 6, 40, 12}, {11213, 11214, 11215, 11216, 11217, 11218}, TypeId, 0);
    AddLabel({42, 6}, 11212);
    rate_ = AddNumber({52, 6}, 6, 2, 0, 11219);
    AddLabel({2, 8.5f}, 11220);
    linked_ = AddField({23, 8.5f}, 4, "XXXX", LinkedCodeId);
    linked_->SetHelpText(Text(11221));
    linked_->SetSearchObject(lookup_.get());
    linked_->Disable();
    Place(new QVLookupButton(this, QVCharRect(28, 8.5f, 29, 9.5f), linked_, linked_, 1, 0));
    linkedDescription_ = AddField({32, 8.5f}, 40, std::string(40, 'X'));
    linkedDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(73, 8.5f, 74, 9.5f), linked_, linkedDescription_, 0, 1));
    AddLabel({2, 11}, 11318);
    std::vector<std::string> natures;
    for (const Nature& n : Natures) natures.push_back(n.text != nullptr ? n.text : Text(n.message));
    nature_ = AddList({25, 11, 78, 20}, natures, NatureId);
    codingBuilt_ = CodingOptions();
    if (codingBuilt_) {
        codings_ = std::make_unique<QVObjIVAFE>(ApplicationState::Current().CommonConnection());
        loadedNature_ = -1;
        AddLabel({2, 13}, 11336);
        coding_ = AddList({25, 13, 78, 20}, {NotSet}, CodingListId);
        codingCodes_.assign(MaxCodings, std::string());
    }
    const CellBox frame = codingBuilt_ ? CellBox{1, 15, 70, 19.5f} : CellBox{1, 14.5f, 70, 19.5f};
    Place(new QVGroupFrame(this, QVCharRect(frame.left, frame.top, frame.right, frame.bottom)));
    AddLabel({2, 16}, 11260);
    deduction_ = AddNumber({25, 16}, 8, 4, DeductionId, 11261);
    sameAccount_ = AddBox({38, 16, 66, 17}, Text(11262), 0, 11263, 0, "STESSOSOTT");
    AddLabel({2, 18}, 11264);
    deductionCode_ = AddField({17, 18}, 4, "XXXX", DeductionCodeId);
    deductionCode_->SetHelpText(Text(11265));
    deductionCode_->SetSearchObject(lookup_.get());
    Place(new QVLookupButton(this, QVCharRect(22, 18, 23, 19), deductionCode_, deductionCode_, 1, 0));
    deductionDescription_ = AddField({26, 18}, 40, std::string(40, 'X'));
    deductionDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(67, 18, 68, 19), deductionCode_, deductionDescription_, 0, 1));
}

void QVWTableTABIVA::BuildSecondPage() {
    AddLabel({2, 2}, 11278, 1);
    Place(new QVGroupFrame(this, QVCharRect(1, 3, 77, 6)), 1);
    const std::vector<int> amounts = {11224, 11225, 11226, 11230, 11231, 11222};
    AddLabel({2, 4}, 11223, 1);
    customers_ = AddMessageList({10, 4, 35, 10}, amounts, 15002, 1);
    AddLabel({40, 4}, 11227, 1);
    suppliers_ = AddMessageList({50, 4, 75, 10}, amounts, 15003, 1);
    AddBox({2, 7, 14, 8}, Text(11258), 0, 11206, 1, "INTRA_SN");
    AddLabel({32, 7}, 11280, 1);
    intra_ = AddMessageList({54, 7, 78, 12}, {11275, 11276, 11298}, 0, 1);
    stamp_ = AddBox({2, 9, 16, 10}, Text(11273), StampId, 11207, 1, nullptr);
    AddLabel({32, 9}, 11345, 1);
    stampKind_ = AddMessageList({54, 9, 78, 14}, {11341, 11342, 11343, 11344}, 0, 1);
    stampKind_->Disable();
    AddBox({2, 10, 22, 11}, Text(11259), 0, 11208, 1, "PLAFOND");
    AddBox({2, 11, 38, 12}, Text(11277), 0, 0, 1, "CALRIMBANN");
    reverseCharge_ = AddBox({2, 12, 26, 13}, Text(11283), 0, 11209, 1, "REV_CHARGE");
    reverseInvoice_ = AddBox({2, 13, 40, 14}, Text(11346), ReverseInvoiceId, 11347, 1, nullptr);
    QVCheckBox* excluded = AddBox({2, 14, 26, 15}, "Escludi da RDA in stampa documenti.", 0, 0, 1, "EXCXML_SN");
    excluded->SetHelpText("Escludi da calcolo Rit. Di Acconto in stampa documenti");
    Place(new QVSeparatorLine(this, QVCharRect(1, 15, 77, 15), false), 1);
    AddBox({2, 16, 41, 17}, Text(11281), 0, 11210, 1, "RIPSOGIVA");
    AddBox({2, 17, 41, 18}, Text(11282), 0, 11211, 1, "RIPCONSFIN");
    AddBox({2, 18, 40, 19}, Text(11279), 0, 11330, 1, "ALLEGAT_SN");
    AddBox({2, 19, 61, 20}, Text(11331), 0, 11332, 1, "COMLQPE_SN");
}

void QVWTableTABIVA::BuildThirdPage() {
    AddLabel({1, 2}, 11232, 2);
    salesLine_ = AddList({46, 2, 52, 8}, {Text(11233), "B1", "B2", "B3"}, 15004, 2);
    AddLabel({1, 4}, 11234, 2);
    purchaseLine_ = AddList({46, 4, 52, 8}, {Text(11233), "B14"}, 0, 2);
    AddLabel({54, 1}, 11229, 2);
    Place(new QVGroupFrame(this, QVCharRect(54, 2, 77, 5.5f)), 2);
    customers101_ = AddBox({55, 3, 65, 4}, Text(11223), 0, 0, 2, "CLIENTI101");
    AddBox({55, 4, 65, 5}, Text(11227), 0, 0, 2, "FORNITO101");
    AddLabel({1, 6}, 11240, 2);
    agricultural_ = AddMessageList({22, 6, 65, 13}, {11236, 11241, 11242, 11243}, 15007, 2);
    AddLabel({1, 8}, 11244, 2);
    travel_ = AddMessageList({22, 8, 65, 17}, {11236, 11245, 11246, 11247, 11249, 11248}, 15008, 2);
    Place(new QVSeparatorLine(this, QVCharRect(1, 10, 77, 10), false), 2);
    blacklist_ = AddBox({2, 11, 26, 12}, Text(11289), BlacklistId, 0, 2, nullptr);
    goods_ = AddRadio({40, 11, 50, 12}, 11290, 1, GoodsId, 2);
    services_ = AddRadio({55, 11, 65, 12}, 11291, 0, ServicesId, 2);
    AddLabel({2, 12.5f}, 11292, 2);
    Place(new QVSeparatorLine(this, QVCharRect(2, 13.5f, 75, 13.5f), false), 2);
    const std::vector<int> kinds = {11225, 11226, 11230, 11297};
    AddLabel({2, 14.5f}, 11223, 2);
    saleKind_ = AddMessageList({11, 14.5f, 36, 21.5f}, kinds, 0, 2);
    AddLabel({40, 14.5f}, 11227, 2);
    purchaseKind_ = AddMessageList({50, 14.5f, 75, 21.5f}, kinds, 0, 2);
    variation_[0] = AddRadio({2, 16.5f, 30, 17.5f}, 11293, 1, VariationIds[0], 2);
    variation_[1] = AddRadio({2, 17.5f, 59, 18.5f}, 11294, 0, VariationIds[1], 2);
    variation_[2] = AddRadio({2, 18.5f, 55, 19.5f}, 11295, 0, VariationIds[2], 2);
}

void QVWTableTABIVA::EmptyCodingList(bool withEntry) {
    if (coding_ == nullptr) return;
    coding_->Clear();
    if (withEntry) coding_->AddItem(NotSet);
    if (withEntry) coding_->SetSelected(0);
    Enable(coding_, false);
}

void QVWTableTABIVA::ResetOwnFields() {
    lookup_->ClearRecord();
    QVObjTABIVA* row = Codes();
    type_->SetSelected(0);
    linked_->SetText(row->CODIVAVENT);
    Enable(linked_, false);
    linkedDescription_->SetText(" ");
    rate_->SetNumber(row->PERCENTIVA);
    customers_->SetSelected(0);
    suppliers_->SetSelected(0);
    salesLine_->SetSelected(0);
    purchaseLine_->SetSelected(0);
    Enable(salesLine_, false);
    Enable(purchaseLine_, false);
    agricultural_->SetSelected(0);
    travel_->SetSelected(0);
    nature_->SetSelected(0);
    if (coding_ != nullptr) {
        EmptyCodingList(true);
        loadedNature_ = -1;
    }
    deduction_->SetNumber(100);
    deductionCode_->SetText("");
    deductionDescription_->SetText("");
    sameAccount_->SetValue(1);
    Enable(sameAccount_, false);
    Enable(deductionCode_, false);
    blacklist_->SetValue(0);
    BlacklistSwitched();
    stamp_->SetValue(1);
    stampKind_->SetSelected(0);
    Enable(stampKind_, false);
    reverseInvoice_->SetValue(0);
    Enable(reverseInvoice_, false);
    intra_->SetSelected(0);
}

void QVWTableTABIVA::Stop(CView* field) {
    SetWindowCursor(this, 0);
    SetCurrentField(field);
    FocusCurrentField();
}

void QVWTableTABIVA::Refuse(QVTextField* field, const std::string& first, const std::string& second,
                            const std::string& third) {
    SetWindowCursor(this, 0);
    ShowMessage(this, first.c_str(), second.c_str(), third.c_str());
    Stop(field);
}

void QVWTableTABIVA::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        CodeCheck(argument);
        return;
    case LinkedCodeId:
        LinkedCodeCheck();
        return;
    case DeductionId:
        DeductionCheck();
        return;
    case DeductionCodeId:
        DeductionCodeCheck();
        return;
    case TypeId:
        TypeChosen();
        return;
    case BlacklistId:
        BlacklistSwitched();
        return;
    case StampId:
        Enable(stampKind_, stamp_->GetValue() == 0);
        return;
    case ReverseInvoiceId:
        return;
    case NatureId:
        NatureChosen();
        return;
    case GoodsId:
    case ServicesId:
    case VariationIds[0]:
    case VariationIds[1]:
    case VariationIds[2]:
        Radio(id);
        return;
    case QVButtonSalva::Command:
        SaveCode();
        return;
    case QVButtonCancella::Command:
        DeleteCode();
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

// The frame's code check, with the last code read compared and kept padded to four characters.
void QVWTableTABIVA::CodeCheck(long argument) {
    if (argument == -1) return;
    const std::string code = CodeField()->GetText();
    if (Padded(code) == LastCode()) return;
    SetWindowCursor(this, 4);
    if (Record()->FindByCode(code.c_str()))
        ShowFoundRow();
    else
        ShowNotFound();
    if (IsBlank(code.c_str())) {
        SaveButton()->Disable();
    } else {
        SaveButton()->Enable();
        SetLastCode(Padded(code));
    }
    if (QVWindow::HasUserFields()) ShowUserFieldValues(LastCode());
    SetWindowCursor(this, 0);
}

void QVWTableTABIVA::ShowType(int type) {
    Enable(salesLine_, type >= 2 && type <= 4);
    Enable(purchaseLine_, type >= 2 && type <= 4);
}

void QVWTableTABIVA::ShowOwnFields() {
    QVObjTABIVA* row = Codes();
    int type = -1;
    if (!IsBlank(row->TIPOCODICE)) {
        type = std::atoi(row->TIPOCODICE);
        type_->SetSelected(type);
        ShowType(type);
    }
    rate_->SetNumber(row->PERCENTIVA);
    Enable(rate_, type != 1);
    const std::string linked = row->CODIVAVENT;
    if (type == 5) {
        Enable(linked_, true);
        linked_->SetText(linked);
        linkedDescription_->SetText("");
        if (!IsBlank(linked.c_str())) DoCommand(LinkedCodeId, SaveLookUp);
    } else {
        linked_->SetText("");
        Enable(linked_, false);
        linkedDescription_->SetText("");
    }
    ShowDigit(customers_, row->IMPCLIENTI);
    ShowDigit(suppliers_, row->IMPFORNITO);
    const bool whole = row->DETRAIBILE[0] == 'S';
    deduction_->SetNumber(whole ? 100 : row->PERCDETRAZ);
    Enable(sameAccount_, !whole);
    Enable(deductionCode_, !whole);
    sameAccount_->SetValue(row->STESSOSOTT[0] == 'S' ? 1 : 0);
    const std::string deductionCode = row->ALIQDETRAI;
    deductionDescription_->SetText("");
    deductionCode_->SetText(IsBlank(deductionCode.c_str()) ? "" : deductionCode);
    if (!IsBlank(deductionCode.c_str())) DoCommand(DeductionCodeId, SaveLookUp);
    ShowDigit(salesLine_, row->RIGAVENESE);
    ShowDigit(purchaseLine_, row->RIGAACQESE);
    ShowDigit(agricultural_, row->AGRICOLO);
    ShowDigit(travel_, row->AGENVIAGGI);
    ShowNature();
    ShowBlacklist();
    if (row->BOLLO_SN[0] == 'S') {
        stamp_->SetValue(1);
        stampKind_->SetSelected(0);
        Enable(stampKind_, false);
    } else {
        stamp_->SetValue(0);
        const std::string kind = row->TIPODATONB;
        if (IsBlank(kind.c_str())) stampKind_->SetSelected(0);
        for (int i = 1; i <= 3; ++i)
            if (kind == "NB" + std::to_string(i)) stampKind_->SetSelected(i);
        Enable(stampKind_, true);
    }
    reverseInvoice_->SetValue(row->INVCONT_SN[0] == 'S' ? 1 : 0);
    const char intra = row->TIPOINTRA[0];
    if (intra == 'S') intra_->SetSelected(1);
    if (intra == 'N') intra_->SetSelected(0);
    if (intra == 'B') intra_->SetSelected(2);
}

// The nature of a stored row: by NATURAEX, its four characters, else its two; no date rule.
void QVWTableTABIVA::ShowNature() {
    QVObjTABIVA* row = Codes();
    if (IsBlank(row->NATURA)) {
        nature_->SetSelected(0);
        if (coding_ != nullptr) {
            EmptyCodingList(false);
            loadedNature_ = -1;
        }
        return;
    }
    char four[8];
    char two[8];
    std::snprintf(four, sizeof four, "%-4.4s", row->NATURAEX);
    std::snprintf(two, sizeof two, "%-2.2s", row->NATURAEX);
    int entry = 0;
    for (int e = 1; e < NatureCount && entry == 0; ++e)
        if (std::strlen(Natures[e].code) == 4 && Padded(Natures[e].code) == four) entry = e;
    for (int e = 1; e < NatureCount && entry == 0; ++e)
        if (std::strlen(Natures[e].code) == 2 && std::string(Natures[e].code) == two) entry = e;
    if (entry != ReverseInvoiceNature) {
        reverseInvoice_->SetValue(0);
        Enable(reverseInvoice_, false);
    }
    nature_->SetSelected(entry);
    if (entry == ReverseInvoiceNature) {
        Enable(reverseInvoice_, true);
        reverseInvoice_->SetValue(row->INVCONT_SN[0] == 'S' ? 1 : 0);
    }
    if (!HasCoding()) return;
    if (entry == 0) {
        EmptyCodingList(false);
        codings_->SetNatureFilter("");
        loadedNature_ = -1;
        return;
    }
    LoadAssoSoftwareCodes(row->NATURAEX, true);
}

void QVWTableTABIVA::ShowBlacklist() {
    QVObjTABIVA* row = Codes();
    if (row->BLACKLIST[0] != 'S') {
        blacklist_->SetValue(0);
        BlacklistSwitched();
        return;
    }
    blacklist_->SetValue(1);
    BlacklistSwitched();
    ShowDigit(saleKind_, row->IVACESS);
    ShowDigit(purchaseKind_, row->IVAACQ);
    goods_->SetValue(row->BENI_SN[0] == 'S' ? 1 : 0);
    services_->SetValue(row->SERVIZI_SN[0] == 'S' ? 1 : 0);
    const char* kinds = "NAP";
    const char* found = row->VARIAZIONE[0] != '\0' ? std::strchr(kinds, row->VARIAZIONE[0]) : nullptr;
    if (found != nullptr)
        for (int i = 0; i < 3; ++i) variation_[static_cast<size_t>(i)]->SetValue(i == found - kinds ? 1 : 0);
}

bool QVWTableTABIVA::LinkedCodeCheck() {
    const std::string text = linked_->GetText();
    if (IsBlank(text.c_str())) {
        linkedDescription_->SetText("");
        return true;
    }
    SetWindowCursor(this, 4);
    if (Padded(text) == Padded(CodeField()->GetText())) {
        if (linkedDescription_->GetText() != DescriptionField()->GetText())
            linkedDescription_->SetText(DescriptionField()->GetText());
        SetWindowCursor(this, 0);
        return true;
    }
    const bool found = lookup_->FindByCode(text.c_str());
    if (!found || lookup_->STATO[0] != 'S') {
        Refuse(linked_, "", Text(found ? 11253 : 11252), "");
        return false;
    }
    linkedDescription_->SetText(lookup_->DESCRIZION);
    SetWindowCursor(this, 0);
    return true;
}

void QVWTableTABIVA::DeductionCheck() {
    const double value = deduction_->GetNumber();
    if (value > 100) {
        ShowMessage(this, "", Text(11266).c_str(), Text(11267).c_str());
        Stop(deduction_);
        return;
    }
    const bool whole = value == 100;
    Enable(sameAccount_, !whole);
    Enable(deductionCode_, !whole);
    if (whole) {
        sameAccount_->SetValue(1);
        deductionCode_->SetText("");
        deductionDescription_->SetText("");
    }
}

bool QVWTableTABIVA::DeductionCodeCheck() {
    const std::string text = deductionCode_->GetText();
    if (IsBlank(text.c_str())) {
        deductionDescription_->SetText("");
        return true;
    }
    if (Padded(text) == Padded(CodeField()->GetText())) {
        deductionDescription_->SetText("");
        Refuse(deductionCode_, Text(11268), Text(11269), Text(11270));
        return false;
    }
    SetWindowCursor(this, 4);
    const bool found = lookup_->FindByCode(text.c_str());
    if (!found || lookup_->STATO[0] != 'S') {
        deductionDescription_->SetText("");
        Refuse(deductionCode_, "", Text(found ? 11253 : 11252), "");
        return false;
    }
    if (lookup_->DETRAIBILE[0] == 'N') {
        deductionDescription_->SetText("");
        Refuse(deductionCode_, "", Text(11271), Text(11272));
        return false;
    }
    deductionDescription_->SetText(lookup_->DESCRIZION);
    SetWindowCursor(this, 0);
    return true;
}

void QVWTableTABIVA::TypeChosen() {
    SetWindowCursor(this, 4);
    const int type = type_->GetSelected();
    ShowType(type);
    if (type == 1) rate_->SetNumber(0);
    Enable(rate_, type != 1);
    if (type == 5) {
        if (IsBlank(linked_->GetText().c_str())) {
            Enable(linked_, true);
            linked_->SetText(CodeField()->GetText());
            linkedDescription_->SetText(DescriptionField()->GetText());
            SetCurrentField(rate_);
            FocusCurrentField();
        }
    } else {
        linked_->SetText("");
        Enable(linked_, false);
        linkedDescription_->SetText("");
        SetCurrentField(type == 1 ? static_cast<CView*>(StatusBox()) : rate_);
        FocusCurrentField();
    }
    DefaultNature(type);
    SetWindowCursor(this, 0);
}

void QVWTableTABIVA::DefaultNature(int type) {
    if (nature_->GetSelected() != 0) return;
    const int entry = type == 4 ? 3 : type == 3 ? 6 : type == 2 ? 12 : 0;
    if (entry == 0) return;
    nature_->SetSelected(entry);
    if (HasCoding()) LoadAssoSoftwareCodes(Natures[entry].code, true);
}

void QVWTableTABIVA::BlacklistSwitched() {
    const bool on = blacklist_->GetValue() != 0;
    if (!on) {
        goods_->SetValue(1);
        services_->SetValue(0);
        saleKind_->SetSelected(0);
        purchaseKind_->SetSelected(0);
        for (size_t i = 0; i < variation_.size(); ++i) variation_[i]->SetValue(i == 0 ? 1 : 0);
    }
    for (CView* control : {static_cast<CView*>(goods_), static_cast<CView*>(services_), static_cast<CView*>(saleKind_),
                           static_cast<CView*>(purchaseKind_), static_cast<CView*>(variation_[0]),
                           static_cast<CView*>(variation_[1]), static_cast<CView*>(variation_[2])})
        Enable(control, on);
}

// A pressed radio button always ends on, and the others of its group off.
void QVWTableTABIVA::Radio(int id) {
    std::vector<QVRadioButton*> group;
    if (id == GoodsId || id == ServicesId)
        group = {goods_, services_};
    else
        group = {variation_[0], variation_[1], variation_[2]};
    for (QVRadioButton* button : group) button->SetValue(button->GetId() == id ? 1 : 0);
}

void QVWTableTABIVA::NatureChosen() {
    int entry = nature_->GetSelected();
    if (entry < 0) return;
    if (entry == ReverseInvoiceNature) {
        if (!reverseInvoice_->IsEnabled()) {
            Enable(reverseInvoice_, true);
            reverseInvoice_->SetValue(0);
        }
    } else if (reverseInvoice_->IsEnabled()) {
        Enable(reverseInvoice_, false);
        reverseInvoice_->SetValue(0);
    }
    const std::string& today = ApplicationState::Current().Today();
    const int rule = Natures[entry].rule;
    if (rule == 1 && today >= "20210101") {
        ShowMessage(this, "Codici Natura ", "non pi\xF9 utilizzabili dal ", "01.01.2021");
        nature_->SetSelected(0);
        entry = 0;
    } else if (rule == 2 && today < "20201001") {
        ShowMessage(this, "Codici Natura ", "utilizzabili solo dal ", "01.10.2020");
        nature_->SetSelected(0);
        entry = 0;
    }
    if (HasCoding()) {
        if (entry > 0) {
            codings_->SetNatureFilter(Natures[entry].code);
            if (!coding_->IsEnabled() || entry != loadedNature_) {
                LoadAssoSoftwareCodes(Natures[entry].code, false);
                return;
            }
        } else if (coding_->IsEnabled()) {
            EmptyCodingList(true);
        }
    }
    if (entry != loadedNature_) loadedNature_ = entry;
}

void QVWTableTABIVA::LoadAssoSoftwareCodes(const std::string& nature, bool showing) {
    if (coding_ == nullptr) return;
    codings_->SetNatureFilter(nature.c_str());
    codings_->BrowseFrom(" ", 0);
    if (codings_->IsEOF()) {
        if (coding_->IsEnabled()) EmptyCodingList(true);
        loadedNature_ = nature_->GetSelected();
        return;
    }
    coding_->Clear();
    codingCodes_.assign(MaxCodings, std::string());
    coding_->AddItem(NotSet);
    int count = 1;
    while (!codings_->IsEOF() && count < MaxCodings) {
        codingCodes_[static_cast<size_t>(count)] = codings_->CODICE;
        coding_->AddItem(codings_->DESCRIZION);
        ++count;
        if (!codings_->Fetch()) break;
    }
    Enable(coding_, true);
    coding_->SetSelected(count == 2 ? 1 : 0);
    if (showing) {
        const std::string stored = Codes()->CODIVAASSO;
        if (IsBlank(stored.c_str())) {
            coding_->SetSelected(0);
        } else {
            for (int n = 1; n < count; ++n) {
                if (codingCodes_[static_cast<size_t>(n)] == stored) {
                    coding_->SetSelected(n);
                    break;
                }
            }
        }
    } else {
        SetCurrentField(coding_);
        FocusCurrentField();
    }
    loadedNature_ = nature_->GetSelected();
}

bool QVWTableTABIVA::NatureAgreesWithType(int type, int nature) const {
    const bool exemptOutOfScope = nature >= 2 && nature <= 4;
    const bool notTaxable = nature >= 5 && nature <= 11;
    const bool exempt = nature == 12;
    if (exemptOutOfScope && type != 4) return false;
    if (notTaxable && type != 3) return false;
    if (exempt && type != 2) return false;
    if (type == 4 && !exemptOutOfScope) return false;
    if (type == 3 && !notTaxable) return false;
    if (type == 2 && !exempt) return false;
    return true;
}

// The save's own checks in their order; false when one stopped it (its field has the focus).
bool QVWTableTABIVA::SaveChecks() {
    SetWindowCursor(this, 4);
    if (IsBlank(CodeField()->GetText().c_str())) {
        ShowMessage(this, "", Text(11254).c_str(), "");
        Stop(CodeField());
        return false;
    }
    const int type = type_->GetSelected();
    if (type == 5 && IsBlank(linked_->GetText().c_str())) {
        Refuse(linked_, Text(11255), Text(11256), Text(11257));
        return false;
    }
    const bool zeroRate = rate_->GetNumber() == 0;
    if (type == 0 && zeroRate) {
        if (!AskConfirmation(this, Text(11284).c_str(), Text(11285).c_str(), Text(11286).c_str())) {
            Stop(rate_);
            return false;
        }
        SetWindowCursor(this, 4);
    }
    if (zeroRate) {
        const int nature = nature_->GetSelected();
        if (ApplicationState::Current().CompanyOptions().Flag(10369)) {
            if (!NatureAgreesWithType(type, nature) &&
                !AskConfirmation(this, Text(11333).c_str(), Text(11334).c_str(), Text(11335).c_str())) {
                Stop(nature_);
                return false;
            }
        } else if (nature == 0 && !AskConfirmation(this, "Il valore dell'aliquota iva \xE8",
                                                   "nullo e non \xE8 stata indicata", "la natura. Procedere?")) {
            Stop(nature_);
            return false;
        }
        SetWindowCursor(this, 4);
    }
    if (reverseCharge_->GetValue() && !IsBlank(deductionCode_->GetText().c_str())) {
        if (lookup_->FindByCode(deductionCode_->GetText().c_str())) {
            if (lookup_->REV_CHARGE[0] != 'S') {
                Refuse(deductionCode_, Text(11287), Text(11288), "");
                return false;
            }
        } else {
            lookup_->ClearRecord();
        }
    }
    if (Padded(CodeField()->GetText()) != LastCode()) DoCommand(CodeFieldId, SaveLookUp);
    if (HasCoding() && nature_->GetSelected() > 0) {
        const int n = coding_->GetSelected();
        if (coding_->IsEnabled() && n < 1) {
            if (!AskConfirmation(this, Text(11336).c_str(), "campo non assegnato", "Proseguire?")) {
                Stop(coding_);
                return false;
            }
        } else if (n > 0) {
            SqlCondition condition("CODIVAASSO='%s'", codingCodes_[static_cast<size_t>(n)].c_str());
            QVObjCount counter(ApplicationState::Current().CommonConnection(), "TABIVA", "*", false);
            const long count = condition.Overflowed() ? -1 : counter.GetCount(condition.Text());
            if (count > 1 && !AskConfirmation(this, "Esiste pi\xF9 di un codice iva per",
                                              "la codifica AssoSoftware scelta.", "Proseguire?")) {
                Stop(coding_);
                return false;
            }
        }
    }
    SetWindowCursor(this, 4);
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return false;
    }
    return true;
}

void QVWTableTABIVA::SaveCode() {
    if (!SaveChecks()) return;
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
}

bool QVWTableTABIVA::StoreOwnFields() {
    QVObjTABIVA* row = Codes();
    PutDigit(row->TIPOCODICE, type_);
    Put(row->CODIVAVENT, linked_->GetText());
    row->PERCENTIVA = rate_->GetNumber();
    PutDigit(row->IMPCLIENTI, customers_);
    PutDigit(row->IMPFORNITO, suppliers_);
    PutDigit(row->RIGAVENESE, salesLine_);
    PutDigit(row->RIGAACQESE, purchaseLine_);
    PutDigit(row->AGRICOLO, agricultural_);
    PutDigit(row->AGENVIAGGI, travel_);
    const int nature = nature_->GetSelected();
    if (nature > 0) {
        Put(row->NATURA, Natures[nature].nature);
        Put(row->NATURAEX, Natures[nature].code);
    } else {
        const char* code = rate_->GetNumber() == 0 ? "N1" : "";
        Put(row->NATURA, code);
        Put(row->NATURAEX, code);
    }
    PutFlag(row->INVCONT_SN, reverseInvoice_->IsEnabled() && reverseInvoice_->GetValue());
    // Without the coding the stored coding stays: the table is shared by every company.
    if (HasCoding()) {
        const int n = coding_->GetSelected();
        Put(row->CODIVAASSO, n > 0 && n < MaxCodings ? codingCodes_[static_cast<size_t>(n)] : std::string());
    }
    const double deduction = deduction_->GetNumber();
    PutFlag(row->DETRAIBILE, deduction == 100);
    row->PERCDETRAZ = deduction;
    Put(row->ALIQDETRAI, deductionCode_->GetText());
    PutFlag(row->BLACKLIST, blacklist_->GetValue());
    if (blacklist_->GetValue()) {
        PutDigit(row->IVACESS, saleKind_);
        PutDigit(row->IVAACQ, purchaseKind_);
        PutFlag(row->BENI_SN, goods_->GetValue());
        PutFlag(row->SERVIZI_SN, services_->GetValue());
        const char* kinds[3] = {"N", "A", "P"};
        for (size_t i = 0; i < variation_.size(); ++i)
            if (variation_[i]->GetValue()) Put(row->VARIAZIONE, kinds[i]);
    }
    PutFlag(row->BOLLO_SN, stamp_->GetValue());
    const int stampKind = stampKind_->GetSelected();
    Put(row->TIPODATONB, stamp_->GetValue() || stampKind < 1 ? std::string() : "NB" + std::to_string(stampKind));
    const int intra = intra_->GetSelected();
    Put(row->TIPOINTRA, intra == 1 ? "S" : intra == 2 ? "B" : "N");
    return true;
}

void QVWTableTABIVA::DeleteCode() {
    if (!IsModifyMode()) return;
    if (!AskConfirmation(this, Text(11315).c_str(), Text(11316).c_str(), Text(11317).c_str())) {
        FocusCode();
        return;
    }
    Delete();
}
