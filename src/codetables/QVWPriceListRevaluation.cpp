#include "QVWPriceListRevaluation.h"

#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "articles/QVObjTABRILISRevaluation.h"
#include "coretables/QVObjGRUPMERC.h"
#include "coretables/QVObjGRUPMERCFamily.h"
#include "coretables/QVObjGRUPMERCSubfamily.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVDateField.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTABTELIS.h"
#include "warehouse/QVObjANAMAGA.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

struct GroupShape {
    const char* mask;
    int caption;
};
constexpr GroupShape GroupShapes[3] = {{"XXX", 17301}, {"XXX.XXX", 17302}, {"XXX.XXX.XXX", 17303}};
// The top row and the right column of each mode button.
struct ModeButtonPlace {
    float top;
    float right;
};
// The article types of the list after "all types".
const char* const ArticleTypes[5] = {"", "P", "M", "S", "K"};
// Rows of the new date could not be looked for: nothing is run.
constexpr int NewDateNotChecked[2] = {64720, 64721};
// The run failed: nothing was written.
constexpr int RunFailed[2] = {64722, 64723};

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

QVWPriceListRevaluation::QVWPriceListRevaluation(int articleWidth, bool numericArticles, int depth)
    : RowFormWindow(QVCharRect(0, 1, 79, 24)), articleWidth_(articleWidth > 0 && articleWidth <= 30 ? articleWidth : 30),
      numericArticles_(numericArticles), depth_(depth >= 0 && depth <= 2 ? depth : 3) {
    SetWindowCursor(this, 4);
    ApplicationState& state = ApplicationState::Current();
    euroSwitch_ = EuroPrint;
    currencyDecimals_ = state.CompanyOptions().Flag(10609);
    QVDbase* company = state.CompanyConnection();
    revaluation_ = std::make_unique<QVObjTABRILISRevaluation>(company, state.CommonConnection(), depth_);
    lists_ = std::make_unique<QVObjTABTELIS>(company, "");
    articles_ = std::make_unique<QVObjANAMAGA>(company, state.CommonConnection(), articleWidth_,
                                               numericArticles_ ? "N" : "A", '1', 6);
    if (depth_ == 0) groups_ = std::make_unique<QVObjGRUPMERC>(company, true, 6, "");
    if (depth_ == 1) groups_ = std::make_unique<QVObjGRUPMERCFamily>(company, true, 6, "");
    if (depth_ == 2) groups_ = std::make_unique<QVObjGRUPMERCSubfamily>(company, true, 6, "");
    AddTab(Text(17304));
    AddTab(Text(17305));
    BuildOptionsPage();
    BuildSelectionPage();
    BuildRunButtonRow(19, referenceDate_);
    ResetForm();
    AttachPagePanel(0, referenceDate_);
    AttachPagePanel(1, list_);
    SetTitle(Text(17300));
    SetCurrentField(referenceDate_);
    SetLayoutInProgress(false);
    Show();
    SetWindowCursor(this, 0);
}

QVWPriceListRevaluation::~QVWPriceListRevaluation() = default;

QVTextField* QVWPriceListRevaluation::AddField(int page, float column, float row, float width, const std::string& mask,
                                               int id, int help) {
    auto* field = new QVTextField(this, QVCharPoint(column, row), width, mask);
    AddToPage(page, field);
    if (id != 0) field->SetId(id);
    if (help != 0) field->SetHelpText(Text(help));
    return field;
}

void QVWPriceListRevaluation::AddLabel(int page, float column, float row, int message) {
    AddToPage(page, new QVLabel(this, QVCharPoint(column, row), Text(message)));
}

void QVWPriceListRevaluation::BuildOptionsPage() {
    AddLabel(0, 2, 3, 17306);
    AddToPage(0, new QVGroupFrame(this, QVCharRect(1, 4, 75, 14)));
    const ModeButtonPlace rows[4] = {{5, 41}, {6, 42}, {7, 21}, {8, 20}};
    for (int i = 0; i < 4; ++i) {
        auto* mode = new QVRadioButton(this, QVCharRect(2, rows[i].top, rows[i].right, rows[i].top + 1), Text(17307 + i), 0);
        mode->SetId(ModeIds[i]);
        AddToPage(0, mode);
        modes_[static_cast<size_t>(i)] = mode;
    }
    AddLabel(0, 2, 10, 17311);
    referenceDate_ = new QVDateField(this, QVCharPoint(28, 10), 10, true);
    AddToPage(0, referenceDate_);
    referenceDate_->SetId(ReferenceDateId);
    referenceDate_->SetHelpText(Text(17312));
    AddLabel(0, 2, 12, 17313);
    percent_ = new QVNumberField(this, QVCharPoint(28, 12), 7, 7, 2);
    AddToPage(0, percent_);
    percent_->SetId(PercentId);
    percent_->SetHelpText(Text(17314));
    AddLabel(0, 38, 12, 17346);
    newDate_ = new QVDateField(this, QVCharPoint(60, 12), 10, true);
    AddToPage(0, newDate_);
    newDate_->SetId(NewDateId);
    newDate_->SetHelpText(Text(17347));
    AddLabel(0, 50, 4.5f, 17363);
    AddToPage(0, new QVGroupFrame(this, QVCharRect(50, 5.5f, 72, 9.5f)));
    for (int i = 0; i < 3; ++i) {
        const float top = 6 + static_cast<float>(i);
        auto* button = new QVRadioButton(this, QVCharRect(51, top, 68, top + 1), Text(17364 + i), 0);
        button->SetId(RoundingIds[i]);
        AddToPage(0, button);
        rounding_[static_cast<size_t>(i)] = button;
    }
}

void QVWPriceListRevaluation::AddRange(float row, int label, QVTextField*& field, QVTextField*& description, float width,
                                       const std::string& mask, int id, int help, QVObject* search) {
    AddLabel(1, 2, row, label);
    field = AddField(1, 20, row, width, mask, id, 0);
    if (help != 0) field->SetHelpText(Text(help));
    field->SetSearchObject(search);
    AddToPage(1, new QVLookupButton(this, QVCharRect(21 + width, row, 22 + width, row + 1), field, field, 1, 0));
    const float descriptionWidth = depth_ <= 2 && search == groups_.get() ? 35.0f
                                   : articleWidth_ <= 6                  ? 40.0f
                                                                         : static_cast<float>(46 - articleWidth_);
    description = AddField(1, 25 + width, row, descriptionWidth,
                           std::string(static_cast<size_t>(descriptionWidth), 'X'), 0, 0);
    description->Disable();
    const float lookup = search == groups_.get() ? 61 + width : 26 + width + descriptionWidth;
    AddToPage(1, new QVLookupButton(this, QVCharRect(lookup, row, lookup + 1, row + 1), field, description, 0, 0));
}

void QVWPriceListRevaluation::BuildSelectionPage() {
    AddLabel(1, 2, 3, 17315);
    AddToPage(1, new QVGroupFrame(this, QVCharRect(1, 4, 75, 17)));
    AddLabel(1, 2, 5, 17316);
    list_ = AddField(1, 20, 5, 5, "XXXXX", ListId, 17317);
    list_->SetSearchObject(lists_.get());
    AddToPage(1, new QVLookupButton(this, QVCharRect(26, 5, 27, 6), list_, list_, 1, 0));
    listDescription_ = AddField(1, 30, 5, 40, std::string(40, 'X'), 0, 0);
    listDescription_->Disable();
    AddToPage(1, new QVLookupButton(this, QVCharRect(71, 5, 72, 6), list_, listDescription_, 0, 0));
    if (depth_ <= 2) {
        const GroupShape& shape = GroupShapes[depth_];
        const float width = static_cast<float>(std::string(shape.mask).size());
        AddRange(7, 17318, groupFrom_, groupFromDescription_, width, shape.mask, GroupFromId, shape.caption, groups_.get());
        AddRange(9, 17319, groupTo_, groupToDescription_, width, shape.mask, GroupToId, shape.caption, groups_.get());
        groupFrom_->SetText("");
        emptyGroup_ = groupFrom_->GetText();
    }
    const std::string mask(static_cast<size_t>(articleWidth_), numericArticles_ ? '9' : 'X');
    const float width = static_cast<float>(articleWidth_);
    AddRange(11, 17320, articleFrom_, articleFromDescription_, width, mask, ArticleFromId, 17321, articles_.get());
    AddRange(13, 17322, articleTo_, articleToDescription_, width, mask, ArticleToId, 17321, articles_.get());
    AddLabel(1, 2, 15, 17323);
    type_ = new QVListButton(this, QVCharRect(20, 15, 36, 22),
                             {Text(17324), Text(17325), Text(17326), Text(17327), Text(17328)}, 0);
    AddToPage(1, type_);
    if (depth_ == 3) {
        AddLabel(1, 40, 15, 17354);
        roundingAmount_ = new QVAmountField(this, QVCharPoint(53, 15), QVTextField::DefaultAttributes, 14,
                                            euroSwitch_ && currencyDecimals_ ? 2 : 0);
        roundingAmount_->SetHelpText(Text(17355));
        AddToPage(1, roundingAmount_);
    }
}

void QVWPriceListRevaluation::ResetRoundingAmount() {
    if (roundingAmount_ == nullptr) return;
    roundingAmount_->SetCurrencyDecimals(euroSwitch_ && currencyDecimals_ ? 1 : 0, 2);
    roundingAmount_->SetNumber(0);
    roundingAmount_->Disable();
}

void QVWPriceListRevaluation::ResetForm() {
    QVWindow::ResetForm();
    articles_->ClearRecord();
    lists_->ClearRecord();
    revaluation_->ClearRecord();
    if (groups_) groups_->ClearRecord();
    RunButton()->Disable();
    for (size_t i = 0; i < modes_.size(); ++i) modes_[i]->SetValue(i == 2 ? 1 : 0);
    if (!referenceDate_->IsEnabled()) referenceDate_->Enable();
    referenceDate_->SetDate(ApplicationState::Current().Today());
    newDate_->SetDate(ApplicationState::Current().Today());
    percent_->SetNumber(0);
    list_->SetText(lists_->CODICE);
    listDescription_->SetText("");
    if (groupFrom_ != nullptr) {
        for (QVTextField* field : {groupFrom_, groupTo_}) field->SetText(emptyGroup_);
        groupFromDescription_->SetText("");
        groupToDescription_->SetText("");
    }
    for (QVTextField* field : {articleFrom_, articleTo_, articleFromDescription_, articleToDescription_})
        field->SetText("");
    type_->SetSelected(0);
    ResetRoundingAmount();
    for (size_t i = 0; i < rounding_.size(); ++i) rounding_[i]->SetValue(i == 0 ? 1 : 0);
}

void QVWPriceListRevaluation::DoCommand(int id, long argument) {
    switch (id) {
    case ReferenceDateId:
        if (!referenceDate_->Validate()) {
            ShowMessage(this, "", Text(17329).c_str(), "");
            SetCurrentField(referenceDate_);
        }
        RunRule();
        return;
    case GroupFromId:
    case GroupToId:
        RangeCheck(true, id == GroupFromId);
        return;
    case ArticleFromId:
    case ArticleToId:
        RangeCheck(false, id == ArticleFromId);
        return;
    case PercentId:
        RunRule();
        return;
    case ListId:
        ListCheck();
        return;
    case NewDateId:
        if (newDate_->IsBlank()) {
            ShowMessage(this, "", Text(17348).c_str(), "");
            FocusField(newDate_);
        } else if (!newDate_->Validate()) {
            ShowMessage(this, "", Text(17349).c_str(), "");
            FocusField(newDate_);
        }
        RunRule();
        return;
    case RoundingIds[0]:
    case RoundingIds[1]:
    case RoundingIds[2]:
        for (QVRadioButton* button : rounding_) button->SetValue(button->GetId() == id ? 1 : 0);
        return;
    case ModeIds[0]:
    case ModeIds[1]:
    case ModeIds[2]:
    case ModeIds[3]:
        ModeChosen(id - ModeIds[0]);
        return;
    case RunCommand:
        Run();
        return;
    default:
        RowFormWindow::DoCommand(id, argument);
    }
}

void QVWPriceListRevaluation::RunRule() {
    if (percent_->GetNumber() == 0)
        RunButton()->Disable();
    else
        RunButton()->Enable();
}

void QVWPriceListRevaluation::ModeChosen(int index) {
    QVRadioButton* pressed = modes_[static_cast<size_t>(index)];
    if (!pressed->GetValue()) {
        pressed->SetValue(1);
        FocusField(index == 3 ? static_cast<CView*>(percent_) : referenceDate_);
        return;
    }
    for (QVRadioButton* mode : modes_)
        if (mode != pressed && mode->GetValue()) mode->SetValue(0);
    if (index < 3) {
        if (!referenceDate_->IsEnabled()) referenceDate_->Enable();
        referenceDate_->SetDate(ApplicationState::Current().Today());
        FocusField(referenceDate_);
    } else {
        referenceDate_->SetDate("");
        if (referenceDate_->IsEnabled()) referenceDate_->Disable();
        FocusField(percent_);
    }
}

bool QVWPriceListRevaluation::ListInBaseCurrency() const {
    const std::string currency = Trimmed(lists_->VALUTA);
    return !currency.empty() && currency == Trimmed(QVCurrency::Application().BaseCode());
}

void QVWPriceListRevaluation::ListCheck() {
    if (IsBlank(list_->GetText().c_str())) {
        listDescription_->SetText(Text(17334));
        lists_->ClearRecord();
        ResetRoundingAmount();
        return;
    }
    SetWindowCursor(this, 4);
    const bool found = lists_->FindByCode(list_->GetText().c_str());
    if (!found || lists_->STATO[0] != 'S') {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(found ? 17336 : 17335).c_str(), "");
        listDescription_->SetText("");
        SetCurrentField(list_);
        return;
    }
    listDescription_->SetText(lists_->DESCRIZION);
    if (roundingAmount_ != nullptr) {
        if (euroSwitch_ && ListInBaseCurrency()) {
            roundingAmount_->SetCurrencyDecimals(1, 2);
            roundingAmount_->Enable();
        } else if (IsBlank(lists_->VALUTA)) {
            roundingAmount_->SetCurrencyDecimals(0, 2);
            roundingAmount_->Enable();
        } else {
            roundingAmount_->Disable();
        }
    }
    SetWindowCursor(this, 0);
}

bool QVWPriceListRevaluation::IsRangeInverted(QVTextField* from, QVTextField* to) const {
    const std::string high = to->GetText();
    if (IsBlank(high.c_str()) || high == emptyGroup_) return false;
    return from->GetText() > high;
}

void QVWPriceListRevaluation::RangeCheck(bool groups, bool from) {
    QVTextField* low = groups ? groupFrom_ : articleFrom_;
    QVTextField* high = groups ? groupTo_ : articleTo_;
    if (low == nullptr) return;
    SetWindowCursor(this, 4);
    if (IsRangeInverted(low, high)) {
        SetWindowCursor(this, 0);
        const int first = groups ? 17330 : 17332;
        ShowMessage(this, "", Text(first).c_str(), Text(first + 1).c_str());
        SetCurrentField(from ? low : high);
        return;
    }
    QVTextField* field = from ? low : high;
    if (groups)
        ShowGroupDescription(field, from ? groupFromDescription_ : groupToDescription_);
    else
        ShowArticleDescription(field, from ? articleFromDescription_ : articleToDescription_);
    SetWindowCursor(this, 0);
}

std::string QVWPriceListRevaluation::GroupKey(const std::string& text) const {
    auto part = [&](size_t at) { return text.size() > at ? text.substr(at, 3) : std::string(); };
    std::string key = part(0);
    if (depth_ >= 1) key += part(4);
    if (depth_ >= 2) key += part(8);
    return key;
}

void QVWPriceListRevaluation::ShowGroupDescription(QVTextField* code, QVTextField* description) {
    if (code->GetText() == emptyGroup_) {
        description->SetText("");
        return;
    }
    const std::string key = GroupKey(code->GetText());
    description->SetText(groups_->FindByCode(key.c_str()) ? std::string(groups_->DESCRIZION) : Text(17345));
}

std::string QVWPriceListRevaluation::ArticleKey(const std::string& text) const {
    char key[64];
    if (numericArticles_)
        std::snprintf(key, sizeof key, "%30.0f", std::strtod(text.c_str(), nullptr));
    else
        std::snprintf(key, sizeof key, "%-30.30s", text.c_str());
    return key;
}

void QVWPriceListRevaluation::ShowArticleDescription(QVTextField* code, QVTextField* description) {
    if (IsBlank(code->GetText().c_str())) {
        description->SetText("");
        return;
    }
    if (numericArticles_) {
        char shown[64];
        std::snprintf(shown, sizeof shown, "%*.0f", articleWidth_, std::strtod(code->GetText().c_str(), nullptr));
        code->SetText(shown);
    }
    const std::string key = ArticleKey(code->GetText());
    description->SetText(articles_->FindByCode(key.c_str()) ? std::string(articles_->DESCRIZION) : Text(17345));
}

void QVWPriceListRevaluation::Run() {
    if (newDate_->IsBlank()) {
        ShowMessage(this, "", Text(17350).c_str(), "");
        FocusField(newDate_);
        return;
    }
    const bool allLists = IsBlank(list_->GetText().c_str());
    const bool agreed = allLists ? AskConfirmation(this, Text(17337).c_str(), Text(17338).c_str(), Text(17339).c_str())
                                 : AskConfirmation(this, "", Text(17340).c_str(), "");
    if (!agreed) {
        FocusField(allLists ? static_cast<CView*>(list_) : modes_[0]);
        SetWindowCursor(this, 0);
        return;
    }
    SetWindowCursor(this, 4);
    QVObjTABRILISRevaluation::Selection s;
    if (!allLists) {
        // The code as the table keeps it, padded to its five characters.
        char code[8];
        std::snprintf(code, sizeof code, "%-5.5s", list_->GetText().c_str());
        s.list = code;
    }
    s.articleType = ArticleTypes[type_->GetSelected() >= 0 && type_->GetSelected() < 5 ? type_->GetSelected() : 0];
    if (groupFrom_ != nullptr) {
        if (groupFrom_->GetText() != emptyGroup_) s.groupFrom = GroupKey(groupFrom_->GetText());
        if (groupTo_->GetText() != emptyGroup_) s.groupTo = GroupKey(groupTo_->GetText());
    }
    auto article = [&](QVTextField* field) {
        if (IsBlank(field->GetText().c_str())) return std::string();
        char key[64];
        std::snprintf(key, sizeof key, numericArticles_ ? "%30s" : "%-30s", field->GetText().c_str());
        return std::string(key);
    };
    s.articleFrom = article(articleFrom_);
    s.articleTo = article(articleTo_);
    s.referenceDate = referenceDate_->IsBlank() ? std::string() : referenceDate_->GetDate();
    s.newDate = newDate_->GetDate();
    s.percent = percent_->GetNumber();
    for (size_t i = 0; i < modes_.size(); ++i)
        if (modes_[i]->GetValue()) s.mode = static_cast<int>(i) + 1;
    if (roundingAmount_ != nullptr) {
        if (euroSwitch_ && ListInBaseCurrency())
            revaluation_->EuroRoundingStep = roundingAmount_->GetNumber();
        else if (IsBlank(lists_->VALUTA))
            revaluation_->RoundingStep = roundingAmount_->GetNumber();
    }
    for (size_t i = 0; i < rounding_.size(); ++i)
        if (rounding_[i]->GetValue()) revaluation_->RoundingMode = static_cast<QVObjTABRILISRevaluation::Rounding>(i);
    const ConfigOptions& options = ApplicationState::Current().CompanyOptions();
    const double baseDecimals = options.Number(10609);
    revaluation_->BasePriceDecimals = baseDecimals > 0 ? static_cast<int>(baseDecimals) : 2;
    revaluation_->OtherPriceDecimals = static_cast<int>(options.Number(10602));
    const int existing = revaluation_->ExistsAtDate(s);
    if (existing != 0) {
        SetWindowCursor(this, 0);
        if (existing > 0)
            ShowMessage(this, Text(17351).c_str(), Text(17352).c_str(), Text(17353).c_str());
        else
            ShowMessage(this, "", Text(NewDateNotChecked[0]).c_str(), Text(NewDateNotChecked[1]).c_str());
        FocusField(newDate_);
        return;
    }
    const int result = revaluation_->Revalue(s);
    SetWindowCursor(this, 0);
    if (result > 0) {
        ShowMessage(this, "", Text(17341).c_str(), Text(17342).c_str());
        ResetForm();
    } else {
        const int* lines = result == 0 ? nullptr : RunFailed;
        ShowMessage(this, "", Text(lines ? lines[0] : 17343).c_str(), Text(lines ? lines[1] : 17344).c_str());
    }
    FocusField(referenceDate_);
}
