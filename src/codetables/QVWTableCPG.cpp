#include "QVWTableCPG.h"

#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "codetables/RecordColumns.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVButtonRimuovi.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVListBox.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjRPG.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int SaveHook = 33;
constexpr int NoRowMessage = 23128;
// A converted amount cannot be computed: the currency table has no base rate.
constexpr int NoConversionMessages[2] = {15330, 15331};
constexpr const char* BaseDateCodes[] = {"F", "M", "I", "L"};
constexpr const char* InstalmentTypeCodes[] = {"0", "1", "7", "2", "3", "4", "5", "6"};
constexpr const char* CollectionCodes[] = {"", "B", "A", "X"};
constexpr const char* ConditionCodes[] = {"01", "02", "03"};

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 23100;
    d.tabMessage = 23101;
    d.newSuffixMessage = 23129;
    d.blankCodeMessage = 23134;
    d.window = {1, 2, 99, 32};
    d.codeLabel = {2, 2};
    d.codeField = {15, 2};
    d.codeWidth = 4;
    d.codeMask = "XXXX";
    d.codeHelpMessage = 23103;
    d.codeLookup = {20, 2, 21, 3};
    d.descriptionLabel = {2, 4};
    d.descriptionField = {15, 4};
    d.descriptionWidth = 50;
    d.descriptionHelpMessage = 23104;
    d.descriptionLookup = {66, 4, 67, 5};
    d.statusBox = {76, 15, 94, 16};
    d.buttonRow = 26;
    d.hookCode = SaveHook;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

// The value as the fixed-width form keeps it: rounded to the decimals given.
double Rounded(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return std::atof(text);
}

// The instalment-type position of a stored TPRATA, or -1.
int InstalmentTypeItem(const char* stored) {
    if (stored[0] < '0' || stored[0] > '7' || stored[1] != '\0') return -1;
    const int t = stored[0] - '0';
    return t <= 1 ? t : t == 7 ? 2 : t + 1;
}

int CollectionItem(const char* stored) {
    return std::strcmp(stored, "A") == 0 ? 2 : std::strcmp(stored, "B") == 0 ? 1 : std::strcmp(stored, "X") == 0 ? 3 : 0;
}

int ConditionItem(const char* stored) {
    if (std::strcmp(stored, "02") == 0) return 1;
    if (std::strcmp(stored, "03") == 0) return 2;
    return 0;
}

// The payment type's list position from its stored code: A, F, B, else the digit.
// The term's code as its rows store it: padded to its four places.
std::string StoredCode(const std::string& code) {
    char padded[8];
    std::snprintf(padded, sizeof padded, "%-4.4s", code.c_str());
    return padded;
}

int PaymentTypeItem(const char* stored) {
    if (stored[0] == 'A') return 12;
    if (stored[0] == 'F') return 11;
    if (stored[0] == 'B') return 10;
    const int digit = std::atoi(stored);
    return digit >= 0 && digit <= 9 ? digit : 0;
}

}  // namespace

QVWTableCPG::QVWTableCPG(bool eInvoicePayments)
    : CodeTableWindow(WindowDeclaration(), new QVObjCPG(ApplicationState::Current().CommonConnection())),
      eInvoice_(eInvoicePayments) {
    dualCurrency_ = EuroPrint;
    euroCharges_ = EuroPrint && EuroCompany;
    Construct();
    AttachPagePanel(1, rowDays_);
}

QVWTableCPG::~QVWTableCPG() = default;

QVObjCPG* QVWTableCPG::Terms() const { return static_cast<QVObjCPG*>(Record()); }

void QVWTableCPG::AddOwnControls() {
    AddTab(Text(23102));
    Place(new QVGroupFrame(this, QVCharRect(1, 6, 96, 16.3f)));
    AddLabel({2, 7}, 23105);
    std::vector<std::string> items;
    for (int i = 0; i < 3; ++i) items.push_back(Text(27200 + i));
    items.push_back(Text(27225));
    baseDate_ = AddList({23, 7, 75, 15}, items, BaseDateId);
    Bind(FieldBinding::List(baseDate_, "INIZIOCAL", {"F", "M", "I", "L"}));
    AddLabel({2, 9}, 23106);
    items.clear();
    for (int i = 0; i < 8; ++i) items.push_back(Text(27203 + i));
    instalmentType_ = AddList({23, 9, 75, 18}, items, InstalmentTypeId);
    Bind(FieldBinding::List(
        instalmentType_, "TPRATA", [](const std::string& stored) { return InstalmentTypeItem(stored.c_str()); },
        [](int item) { return std::string(InstalmentTypeCodes[item]); }));
    AddGeneratorControls();
    Bind(FieldBinding::Check(AddCheck({76, 7, 94, 8}, Text(23118), 0), "MESECOMM"));
    constant_ = AddCheck({76, 9, 94, 10}, Text(23138), 1, ConstantId);
    QVCheckBox* calendar = AddCheck({76, 11, 94, 12}, Text(23151), 0);
    calendar->SetHelpText(Text(23152));
    Bind(FieldBinding::Check(calendar, "GGCALENDAR"));
    QVCheckBox* monthEnd = AddCheck({76, 13, 94, 14}, Text(23153), 0);
    monthEnd->SetHelpText(Text(23154));
    Bind(FieldBinding::Check(monthEnd, "AFINEMESE"));
    AddGroupControls();
    AddRowControls();
}

QVNumberField* QVWTableCPG::AddNumber(CellPoint at, int digits, int decimals, int id, int help, int page) {
    auto* field = new QVNumberField(this, QVCharPoint(at.column, at.row), static_cast<float>(digits), digits, decimals);
    if (id != 0) field->SetId(id);
    field->SetHelpText(Text(help));
    Place(field, page);
    return field;
}

std::vector<std::string> QVWTableCPG::PaymentTypeItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < QVObjCPG::PaymentTypes; ++i) items.push_back(Terms()->PaymentTypeTextAt(i));
    return items;
}

void QVWTableCPG::AddGeneratorControls() {
    AddLabel({2, 11}, 23107);
    paymentType_ = AddList({23, 11, 75, 21}, PaymentTypeItems(), PaymentTypeId);
    auto number = [this](CellPoint at, int digits, int decimals, int id, int help) {
        return AddNumber(at, digits, decimals, id, help, 0);
    };
    AddLabel({2, 13}, 23108);
    discount_ = number({23, 13}, 5, 2, DiscountId, 23109);
    Bind(FieldBinding::Number(discount_, "SCONTOVALU"));
    AddLabel({29, 13}, "%");
    AddLabel({50, 13}, 23110);
    charges_ = number({61, 13}, 13, ChargeDecimals(), ChargesId, 23111);
    AddLabel({2, 15}, 23112);
    firstDays_ = number({23, 15}, 3, 0, FirstDaysId, 23113);
    AddLabel({29, 15}, 23114);
    count_ = number({40, 15}, 3, 0, InstalmentCountId, 23115);
    AddLabel({46, 15}, 23116);
    interval_ = number({70, 15}, 4, 0, IntervalId, 23117);
}

void QVWTableCPG::AddGroupControls() {
    const float left[2] = {1, 34};
    const int caption[2] = {23155, 23145};
    std::vector<std::string> modes;
    for (int number : {23156, 23147, 23148, 23149}) modes.push_back(Text(number));
    for (int g = 0; g < 2; ++g) {
        const float x = left[g];
        AddLabel({x, 17}, caption[g]);
        Place(new QVGroupFrame(this, QVCharRect(x, 18, x + 32, 24.5f)));
        AddLabel({x + 1, 20}, 23146);
        collection_[g] = g == 0 ? AddList({14, 20, 32, 26}, modes) : AddList({49, 20, 65, 26}, modes);
        AddLabel({x + 1, 22}, 23150);
        country_[g] = AddField({x + 21, 22}, 2, "XX");
        country_[g]->SetHelpText(Text(23157));
    }
    Place(new QVGroupFrame(this, QVCharRect(67, 18, 94.5f, 24.5f)));
    AddLabel({67, 17}, 23158);
    AddLabel({68, 18}, 23181);
    conditions_ = AddList({68, 19.5f, 93, 25.5f}, {Text(23177), Text(23178), Text(23179)}, ConditionsId);
    AddLabel({68, 21}, 23182);
    std::vector<std::string> paymentModes;
    for (int i = 1; i <= QVObjCPG::PaymentModes; ++i) {
        char code[4];
        std::snprintf(code, sizeof code, "%02d", i);
        paymentModes.push_back(Terms()->PaymentModeText(code));
    }
    paymentMode_ = AddList({68, 22.5f, 93, 28.5f}, paymentModes, PaymentModeId);
}

void QVWTableCPG::AddRowControls() {
    AddLabel({2, 2}, 23119, 1);
    AddLabel({7, 2}, 23120, 1);
    AddLabel({15, 2}, "   %", 1);
    AddLabel({23, 2}, 23121, 1);
    AddLabel({54, 2}, 23122, 1);
    AddLabel({70, 2}, 23180, 1);
    rowNumber_ = AddField({2, 4}, 3, "XXX", 0, 1);
    rowNumber_->Disable();
    rowDays_ = AddNumber({8, 4}, 4, 0, 0, 23123, 1);
    rowPercent_ = AddNumber({15, 4}, 6, 2, RowPercentId, 23124, 1);
    rowPaymentType_ = AddList({23, 4, 52, 14}, PaymentTypeItems(), RowPaymentTypeId, 1);
    rowCharges_ = AddNumber({54, 4}, 13, ChargeDecimals(), 0, 23125, 1);
    std::vector<std::string> paymentModes;
    for (int i = 0; i < paymentMode_->Count(); ++i) paymentModes.push_back(paymentMode_->GetItem(i));
    rowPaymentMode_ = AddList({70, 4, 96, 14}, paymentModes, RowPaymentModeId, 1);
    rowExtra_ = AddCheck({2, 6, 28, 7}, Text(23126), 0, 0, 1);
    Place(new QVButtonAggiungi(this, QVCharRect(68, 6, 78, 8)), 1);
    Place(new QVButtonRimuovi(this, QVCharRect(79, 6, 89, 8)), 1);
    rowList_ = new QVListBox(this, QVCharRect(1, 9, 95, 24), {}, true);
    rowList_->SetId(RowListId);
    Place(rowList_, 1);
}

void QVWTableCPG::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        CodeExitWithRows(argument);
        return;
    case InstalmentCountId:
    case IntervalId:
    case FirstDaysId:
    case ChargesId:
    case PaymentTypeId:
        GeneratorChanged(argument, id);
        return;
    case RowPercentId:
        if (argument != -1) CheckRange(rowPercent_, 100, 23130, 0);
        return;
    case DiscountId:
        CheckRange(discount_, 99.99, 23131, 23132);
        return;
    // The check pass of Salva (-1) must not rebuild the rows the user has edited.
    case ConstantId:
        if (argument != -1) ConstantSwitched();
        return;
    case InstalmentTypeId:
        if (argument != -1) InstalmentTypeChanged();
        return;
    case PaymentModeId:
        if (argument != -1) GenerateInstalments();
        return;
    case RowListId:
        if (argument != -1) SelectRow(argument);
        return;
    case QVButtonAggiungi::Command:
        if (argument != -1) AddOrChangeRow();
        return;
    case QVButtonRimuovi::Command:
        if (argument != -1) RemoveRow();
        return;
    case QVButtonSalva::Command:
        SaveTerm();
        return;
    case RowPaymentModeId:
    case ConditionsId:
    case RecordOut:
    case RecordIn:
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableCPG::CheckRange(QVNumberField* field, double limit, int first, int second) {
    if (field->GetNumber() <= limit) return;
    const std::string one = Text(first);
    const std::string two = second ? Text(second) : std::string();
    ShowMessage(this, one.c_str(), second ? two.c_str() : nullptr);
    SetCurrentField(field);
    FocusCurrentField();
}

// The base finds, locks and shows the term (its rows are loaded with the other fields); a new
// term's rows come from the generator, whose fields stay as they are.
void QVWTableCPG::CodeExitWithRows(long argument) {
    if (argument == -1) return;
    const std::string code = CodeText();
    if (IsBlankCode(code)) {
        const std::string text = Text(23127);
        ShowMessage(this, text.c_str());
        SetLastCode("");
        FocusCode();
        return;
    }
    if (code == LastCode()) return;
    CodeTableWindow::DoCommand(CodeFieldId, argument);
    if (!IsModifyMode()) {
        EnableGenerator(true);
        GenerateInstalments();
    }
    const QVObjCPG* terms = Terms();
    collection_[0]->SetSelected(CollectionItem(terms->AMOD_INCAS));
    collection_[1]->SetSelected(CollectionItem(terms->VMOD_INCAS));
    country_[0]->SetText(terms->APAESE_PAG);
    country_[1]->SetText(terms->VPAESE_PAG);
}

void QVWTableCPG::EnableGenerator(bool on) {
    for (CView* control : {static_cast<CView*>(paymentType_), static_cast<CView*>(count_),
                           static_cast<CView*>(interval_), static_cast<CView*>(firstDays_),
                           static_cast<CView*>(charges_)}) {
        if (on)
            control->Enable();
        else
            control->Disable();
    }
    if (on && eInvoice_)
        paymentMode_->Enable();
    else if (!on)
        paymentMode_->Disable();
}

void QVWTableCPG::ShowOwnFields() {
    const QVObjCPG* terms = Terms();
    constant_->SetValue(std::strcmp(terms->RATECOSTAN, "S") == 0 ? 1 : 0);
    paymentType_->Disable();
    const int count = LoadInstalments();
    count_->SetNumber(count);
    EnableGenerator(false);
    conditions_->SetSelected(ConditionItem(terms->CONDPAGPA));
    rowsLoaded_ = true;
    ClearEditor();
}

bool QVWTableCPG::StoreOwnFields() {
    QVObjCPG* terms = Terms();
    RecordColumns::Put(terms, "RATECOSTAN", constant_->GetValue() ? "S" : "N");
    for (int g = 0; g < 2; ++g) {
        const int item = collection_[g]->GetSelected();
        if (item > 0 && item < 4) RecordColumns::Put(terms, g == 0 ? "AMOD_INCAS" : "VMOD_INCAS", CollectionCodes[item]);
    }
    RecordColumns::Put(terms, "APAESE_PAG", country_[0]->GetText().c_str());
    RecordColumns::Put(terms, "VPAESE_PAG", country_[1]->GetText().c_str());
    const int condition = conditions_->GetSelected();
    RecordColumns::Put(terms, "CONDPAGPA", ConditionCodes[condition >= 0 && condition < 3 ? condition : 0]);
    return true;
}

void QVWTableCPG::ResetOwnFields() {
    baseDate_->SetSelected(0);
    baseDate_->Enable();
    instalmentType_->SetSelected(0);
    EnableGenerator(true);
    paymentType_->SetSelected(0);
    count_->SetNumber(1);
    interval_->SetNumber(30);
    firstDays_->SetNumber(0);
    charges_->SetNumber(0);
    for (int g = 0; g < 2; ++g) {
        country_[g]->SetText(" ");
        collection_[g]->SetSelected(0);
    }
    conditions_->SetSelected(0);
    paymentMode_->SetSelected(0);
    rowPaymentMode_->SetSelected(0);
    if (!eInvoice_) {
        for (CView* list : {static_cast<CView*>(conditions_), static_cast<CView*>(paymentMode_),
                            static_cast<CView*>(rowPaymentMode_)})
            list->Disable();
    }
    rows_.clear();
    ShowRows();
    ClearEditor();
    rowsLoaded_ = false;
}

void QVWTableCPG::SaveTerm() {
    SetWindowCursor(this, 4);
    if (IsBlankCode(CodeText())) {
        SetWindowCursor(this, 0);
        ShowBlankCodeMessage();
        FocusCode();
        return;
    }
    if (!PercentagesAddUp()) return;
    if (!LookUpAndCheckFields()) return;
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
}

bool QVWTableCPG::PercentagesAddUp() {
    double total = 0;
    for (const Instalment& row : rows_) total += row.percent;
    if (constant_->GetValue() || std::fabs(total - 100) <= 0.005) return true;
    SetWindowCursor(this, 0);
    char middle[256];
    std::snprintf(middle, sizeof middle, Text(23136).c_str(), total);
    const std::string first = Text(23135);
    const std::string last = Text(23137);
    ShowMessage(this, first.c_str(), middle, last.c_str());
    SetCurrentField(rowList_);
    FocusCurrentField();
    return false;
}

void QVWTableCPG::GeneratorChanged(long argument, int id) {
    if (argument == -1) return;
    SetWindowCursor(this, 4);
    if (id == PaymentTypeId && eInvoice_) {
        switch (paymentType_->GetSelected()) {
        case 0: paymentMode_->SetSelected(0); break;
        case 7: paymentMode_->SetSelected(11); break;
        case 10: paymentMode_->SetSelected(4); break;
        case 11: paymentMode_->SetSelected(18); break;
        default: break;
        }
    }
    GenerateInstalments();
    SetWindowCursor(this, 0);
}

void QVWTableCPG::ConstantSwitched() {
    SetWindowCursor(this, 4);
    if (!IsModifyMode())
        GenerateInstalments();
    else
        RecomputeShares();
    ShowRows();
    SetWindowCursor(this, 0);
}

void QVWTableCPG::InstalmentTypeChanged() {
    SetWindowCursor(this, 4);
    if (instalmentType_->GetSelected() > 2) {
        const std::string a = Text(23142), b = Text(23143), c = Text(23144);
        SetWindowCursor(this, 0);
        ShowMessage(this, a.c_str(), b.c_str(), c.c_str());
    }
    if (!rowsLoaded_) GenerateInstalments();
    SetWindowCursor(this, 0);
}

namespace {

// The even share of n instalments (the first carries none with type 2), rounded to the cent.
double EvenShare(int n, int type) { return Rounded(type == 2 && n > 1 ? 100.0 / (n - 1) : 100.0 / n, 2); }

// Row i of n: the share, or the remainder on the last row so that the rows make 100.
double ShareOfRow(int i, int n, int type, double share) {
    if (type == 2 && i == 0) return 0;
    if (i == n - 1) return Rounded(100 - share * (type == 2 ? n - 2 : n - 1), 2);
    return share;
}

}  // namespace

int QVWTableCPG::LoadInstalments() {
    rows_.clear();
    QVObjRPG* stored = Terms()->Rows();
    double firstDays = 0, secondDays = 0;
    if (stored->BrowseRange(StoredCode(CodeText()).c_str(), "", 0)) {
        for (; !stored->IsEOF() && static_cast<int>(rows_.size()) <= MaxRows; stored->Fetch()) {
            Instalment row;
            row.days = Rounded(stored->NGIORNI, 0);
            row.percent = Rounded(stored->PERC, 2);
            row.paymentType = PaymentTypeItem(stored->TIPOPAG);
            // The charges of the currency the window shows, the e-invoice option or not.
            row.charges = Rounded(euroCharges_ ? stored->ESPESE : stored->SPESE, ChargeDecimals());
            row.otherCharges = euroCharges_ ? stored->SPESE : stored->ESPESE;
            row.convert = false;
            row.extraAccount = std::strcmp(stored->ESTRACONTO, "S") == 0;
            const int mode = std::atoi(stored->MODPAGPA) - 1;
            row.paymentMode = mode >= 0 && mode < QVObjCPG::PaymentModes ? mode : 0;
            if (rows_.empty()) {
                firstDays = std::trunc(stored->NGIORNI);
                charges_->SetNumber(row.charges);
            } else if (rows_.size() == 1) {
                secondDays = row.days;
            }
            rows_.push_back(row);
        }
    }
    ShowRows();
    if (rows_.empty()) {
        interval_->SetNumber(0);
        return 0;
    }
    const double interval = rows_.size() > 1 ? secondDays - firstDays : 0;
    interval_->SetNumber(interval > 0 ? interval : 0);
    firstDays_->SetNumber(firstDays);
    return static_cast<int>(rows_.size());
}

void QVWTableCPG::GenerateInstalments() {
    const int n = static_cast<int>(count_->GetNumber());
    const double interval = interval_->GetNumber();
    if (n <= 0 || interval <= 0) {
        edited_ = -1;
        return;
    }
    const int type = instalmentType_->GetSelected();
    const double share = EvenShare(n, type);
    const bool constant = constant_->GetValue() != 0;
    Instalment row;
    row.paymentType = paymentType_->GetSelected() >= 0 ? paymentType_->GetSelected() : 0;
    row.charges = Rounded(charges_->GetNumber(), ChargeDecimals());
    row.paymentMode = paymentMode_->GetSelected() >= 0 ? paymentMode_->GetSelected() : 0;
    rows_.clear();
    for (int i = 0; i < n; ++i) {
        row.days = Rounded(firstDays_->GetNumber() + i * interval, 0);
        row.percent = constant ? 0 : ShareOfRow(i, n, type, share);
        if (type == 2 && i == 0) row.percent = 0;
        rows_.push_back(row);
    }
    ShowRows();
}

// The constant-instalment switch on a loaded term: no shares, or the even shares again over the
// count that was loaded.
void QVWTableCPG::RecomputeShares() {
    if (constant_->GetValue()) {
        for (Instalment& row : rows_) row.percent = 0;
        return;
    }
    const int n = static_cast<int>(count_->GetNumber());
    if (n <= 0) return;
    const int type = instalmentType_->GetSelected();
    const double share = EvenShare(n, type);
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i].percent = ShareOfRow(static_cast<int>(i), n, type, share);
}

std::string QVWTableCPG::RowLine(int index) const {
    const Instalment& row = rows_[static_cast<size_t>(index)];
    char line[256];
    int length = std::snprintf(line, sizeof line, "%3d   %4.0f   %6.2f   %26.26s   %14.*f  %1.1s", index + 1, row.days,
                               row.percent, Terms()->PaymentTypeTextAt(row.paymentType), ChargeDecimals(), row.charges,
                               row.extraAccount ? "S" : "N");
    if (eInvoice_ && length > 0 && length < static_cast<int>(sizeof line))
        std::snprintf(line + length, sizeof line - static_cast<size_t>(length), " %20.20s",
                      paymentMode_->GetItem(row.paymentMode).c_str());
    return line;
}

void QVWTableCPG::ShowRows() {
    std::vector<std::string> lines;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) lines.push_back(RowLine(i));
    rowList_->SetItems(lines);
}

void QVWTableCPG::ClearEditor() {
    rowNumber_->SetText(Text(NoRowMessage));
    rowDays_->SetNumber(0);
    rowPercent_->SetNumber(0);
    rowCharges_->SetNumber(0);
    rowPaymentType_->SetSelected(0);
    rowExtra_->SetValue(0);
    edited_ = -1;
    editedDays_ = 0;
}

QVWTableCPG::Instalment QVWTableCPG::EditorRow() const {
    Instalment row;
    row.days = Rounded(rowDays_->GetNumber(), 0);
    row.percent = Rounded(rowPercent_->GetNumber(), 2);
    const int type = rowPaymentType_->GetSelected();
    row.paymentType = type >= 0 && type < QVObjCPG::PaymentTypes ? type : 0;
    row.charges = Rounded(rowCharges_->GetNumber(), ChargeDecimals());
    row.extraAccount = rowExtra_->GetValue() != 0;
    const int mode = rowPaymentMode_->GetSelected();
    row.paymentMode = mode >= 0 && mode < QVObjCPG::PaymentModes ? mode : 0;
    return row;
}

void QVWTableCPG::SelectRow(long) {
    const int index = rowList_->GetSelection();
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    const Instalment& row = rows_[static_cast<size_t>(index)];
    edited_ = index;
    char number[8];
    std::snprintf(number, sizeof number, "%3d", index + 1);
    rowNumber_->SetText(number);
    rowDays_->SetNumber(row.days);
    rowPercent_->SetNumber(row.percent);
    rowCharges_->SetNumber(row.charges);
    rowPaymentType_->SetSelected(row.paymentType);
    if (eInvoice_) rowPaymentMode_->SetSelected(row.paymentMode);
    rowExtra_->SetValue(row.extraAccount ? 1 : 0);
    if (constant_->GetValue())
        rowPercent_->Disable();
    else
        rowPercent_->Enable();
    editedDays_ = row.days;
    SetCurrentField(rowDays_);
    FocusCurrentField();
}

// Where a row with these days goes: before the first row with more days (the row at skip not
// counted).
int QVWTableCPG::InsertPosition(double days, int skip) const {
    int position = 0;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        if (i == skip) continue;
        if (rows_[static_cast<size_t>(i)].days > days) return position;
        ++position;
    }
    return position;
}

void QVWTableCPG::AddOrChangeRow() {
    const Instalment row = EditorRow();
    const int count = static_cast<int>(rows_.size());
    if (edited_ < 0 && row.days == 0) return;
    if (edited_ < 0 && count >= MaxRows) {
        const std::string text = Text(23133);
        ShowMessage(this, text.c_str());
        SetCurrentField(rowDays_);
        FocusCurrentField();
        return;
    }
    if (edited_ < 0 || row.days != editedDays_) {
        // Two rows never fall on the same day.
        for (int i = 0; i < count; ++i)
            if (i != edited_ && rows_[static_cast<size_t>(i)].days == row.days) return;
    }
    if (edited_ >= 0 && row.days == editedDays_) {
        Instalment& changed = rows_[static_cast<size_t>(edited_)];
        // Unchanged charges keep their other currency as it was (stored, or still to convert).
        const bool sameCharges = changed.charges == row.charges;
        const double otherCharges = changed.otherCharges;
        const bool convert = changed.convert;
        changed = row;
        if (sameCharges) {
            changed.otherCharges = otherCharges;
            changed.convert = convert;
        }
    } else {
        const int position = InsertPosition(row.days, edited_);
        if (edited_ >= 0) rows_.erase(rows_.begin() + edited_);
        rows_.insert(rows_.begin() + position, row);
    }
    ShowRows();
    ClearEditor();
    SetCurrentField(rowDays_);
    FocusCurrentField();
}

void QVWTableCPG::RemoveRow() {
    if (edited_ < 0 || edited_ >= static_cast<int>(rows_.size())) return;
    rows_.erase(rows_.begin() + edited_);
    ShowRows();
    ClearEditor();
    SetCurrentField(rowDays_);
    FocusCurrentField();
}

// All rows of the term are written again, in the transaction of the term's own write.
bool QVWTableCPG::WriteOwnRows() {
    QVObjRPG* stored = Terms()->Rows();
    const std::string code = StoredCode(CodeText());
    if (!stored->DeleteRows(code.c_str())) return false;
    ApplicationState& state = ApplicationState::Current();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Instalment& row = rows_[i];
        stored->ClearRecord();
        char number[8];
        std::snprintf(number, sizeof number, "%3d", static_cast<int>(i));
        RecordColumns::Put(stored, "CODICE", code);
        RecordColumns::Put(stored, "MRIGA3", number);
        stored->NGIORNI = row.days;
        stored->PERC = row.percent;
        RecordColumns::Put(stored, "TIPOPAG", Terms()->PaymentTypeCode(row.paymentType));
        if (!StoreCharges(row)) return false;
        RecordColumns::Put(stored, "ESTRACONTO", row.extraAccount ? "S" : "N");
        RecordColumns::Put(stored, "UTENTE", state.UserCode());
        RecordColumns::Put(stored, "ULT_AGG", state.Today());
        char mode[4];
        std::snprintf(mode, sizeof mode, "%02d", eInvoice_ ? row.paymentMode + 1 : 1);
        RecordColumns::Put(stored, "MODPAGPA", mode);
        if (!stored->Append(false)) return false;
    }
    return true;
}

// The charges of a row into both currencies: the one shown as typed, the other converted when the
// row is new or its charges changed, else as stored. False (with its message) when a conversion
// cannot be made: nothing may be stored then.
bool QVWTableCPG::StoreCharges(const Instalment& row) {
    QVObjRPG* stored = Terms()->Rows();
    if (!dualCurrency_) {
        stored->SPESE = row.charges;
        return true;
    }
    const QVCurrency& currency = ApplicationState::Current().Currency();
    double other = row.otherCharges;
    if (row.convert) {
        if (currency.BaseRate() <= 0) {
            SetWindowCursor(this, 0);
            ShowMessage(this, "", Text(NoConversionMessages[0]).c_str(), Text(NoConversionMessages[1]).c_str());
            return false;
        }
        other = euroCharges_ ? currency.FromBase(row.charges, 0) : currency.ToBase(row.charges, 2);
    }
    stored->SPESE = euroCharges_ ? other : row.charges;
    stored->ESPESE = euroCharges_ ? row.charges : other;
    return true;
}

// The rows of the term shown go with it.
bool QVWTableCPG::DeleteOwnRows() { return Terms()->Rows()->DeleteRows(StoredCode(LastCode()).c_str()); }
