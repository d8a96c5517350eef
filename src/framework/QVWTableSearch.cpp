#include "QVWTableSearch.h"
#include "Bell.h"
#include "MessageCatalogue.h"
#include "MessageFunctions.h"
#include "QVAppearance.h"
#include "QVButtonAnnulla.h"
#include "QVButtonOk.h"
#include "QVButtonSuccessivi.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVCheckBox.h"
#include "QVDbase.h"
#include "QVGroupFrame.h"
#include "QVImage.h"
#include "QVLabel.h"
#include "QVListBox.h"
#include "QVListButton.h"
#include "QVNumberField.h"
#include "QVObject.h"
#include "QVRadioButton.h"
#include "QVTextField.h"
#include "TextAndAmount.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

short SearchWindowOpen = 0;
QVWTableSearch* OpenSearchWindow = nullptr;
int SearchIdleCounter = 0;
short SearchValueChosen = 0;
short DefaultSearchMode = 0;
short ActiveRowsDefault = 0;
short BrowseLineContinues = 0;

namespace {
constexpr int ActiveRowTables[] = {10017, 10021, 10022, 10027, 10035, 10045, 10056, 10097, 10099, 10111, 10179, 10280};
constexpr int NoSearchModeTable = 10164;
constexpr int SchemaImages[] = {7128, 7129, 7130, 7131, 7132, 7195};
// A row that keeps answering "more lines follow" is cut after this many lines, so that a table
// whose browse line never ends cannot hold the window in an endless loop.
constexpr int MaxLinesPerRow = 100;
// The browse line: list text at 0, the key value 80 characters further.
constexpr int ValueOffset = 80;
constexpr int LineBuffer = 400;

std::string Message(int number) {
    const char* text = GetMessageText(static_cast<unsigned short>(number));
    return text ? text : "";
}

std::string TrimRight(std::string text) {
    const size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}
}  // namespace

QVWTableSearch::QVWTableSearch(CWindow* parent, QVTextField* owner, int initialKey, const std::string& initialText)
    : QVModalWindow(parent, QVCharRect(5, 2, 75, 32), "", 0x812), owner_(owner), table_(owner ? owner->GetSearchObject() : nullptr),
      initialKey_(initialKey) {
    OpenSearchWindow = this;
    SearchIdleCounter = 0;
    if (table_) {
        SetTitle(table_->GetBrowseTitle() ? table_->GetBrowseTitle() : "");
    }
    SearchWindowOpen = 1;
    keyCount_ = table_ ? std::clamp(table_->GetKeyCount(), 0, MaxKeys) : 0;
    const bool accounts = table_ && table_->GetObjectId() == AccountsObjectId;
    new QVGroupFrame(this, QVCharRect(2, 3, 20, static_cast<float>(keyCount_ + 5)));
    const int schema = Appearance.GetColorSchema();
    new QVImage(this, QVCharRect(2, 1, 9, 3), SchemaImages[schema >= 0 && schema <= 5 ? schema : 0]);
    if (HasActiveRowsBox()) {
        const CRect box = accounts ? QVCharRect(32, 4, 60, 5) : QVCharRect(21.5f, 5.5f, 50, 6.5f);
        activeRows_ = new QVCheckBox(this, box, Message(35), ActiveRowsDefault ? 1 : 0);
        activeRows_->SetId(ActiveRowsBox);
    }
    for (int k = 0; k < keyCount_; ++k) {
        const char* caption = table_->GetKeyCaption(k);
        radios_[static_cast<size_t>(k)] = new QVRadioButton(this, QVCharRect(3, static_cast<float>(k + 4), 19, static_cast<float>(k + 5)),
                                                             caption ? caption : "", 0);
        radios_[static_cast<size_t>(k)]->SetId(FirstKeyRadio + k);
    }
    new QVLabel(this, QVCharPoint(45, 0.5f), Message(28));
    modes_ = new QVListButton(this, QVCharRect(45, 2, 68, 8), {Message(29), Message(30), Message(31), Message(32)}, 0);
    modes_->SetId(SearchModeList);
    modes_->Disable();
    if (accounts) {
        new QVLabel(this, QVCharPoint(21.5f, 2.5f), Message(37));
        accountFilter_ = new QVTextField(this, QVCharPoint(22, 4), 7, "999.999");
        accountFilter_->SetId(AccountFilterField);
    }
    BuildKeys(keyCount_, accounts);
    list_ = new QVListBox(this, QVCharRect(2, static_cast<float>(keyCount_ + 6), 68, 27), {}, false);
    list_->SetId(ResultList);
    list_->SetDoubleClickCommand(ResultPick);
    currentKey_ = initialKey >= 0 && initialKey < keyCount_ ? initialKey : 0;
    if (initialKey_ >= keyCount_) {
        initialKey_ = -1;
    }
    if (QVTextField* field = GetKeyField(currentKey_)) {
        if (initialKey_ >= 0) {
            // A text longer than the key (a text area's whole first line) is cut to the key's width.
            field->SetText(initialText.substr(0, field->GetMask().size()));
        }
        radios_[static_cast<size_t>(currentKey_)]->SetValue(1);
        field->Show();
    }
    if (table_ && table_->GetObjectId() != NoSearchModeTable && IsTextKey(currentKey_)) {
        modes_->SetSelected(DefaultSearchMode >= 0 && DefaultSearchMode <= 3 ? DefaultSearchMode : 0);
        modes_->Enable();
    }
    const float top = Appearance.IsFlat() ? 27.4f : 27;
    new QVButtonOk(this, QVCharRect(2, top, 12, top + 2));
    nextButton_ = new QVButtonSuccessivi(this, QVCharRect(30, top, 40, top + 2));
    new QVButtonAnnulla(this, QVCharRect(58, top, 68, top + 2));
    SetLayoutInProgress(false);
    Show();
    FocusOn(GetKeyField(currentKey_));
    if (initialKey_ >= 0) {
        DoCommand(FirstKeyField + initialKey_, 0);
    }
}

QVWTableSearch::~QVWTableSearch() {
    if (OpenSearchWindow == this) {
        OpenSearchWindow = nullptr;
        SearchWindowOpen = 0;
    }
}

void QVWTableSearch::BuildKeys(int keyCount, bool accounts) {
    const float row = accounts ? 6 : 4;
    for (int k = 0; k < keyCount; ++k) {
        const char* maskText = table_->GetKeyMask(k);
        const std::string mask = maskText ? maskText : "";
        const int length = std::max(1, static_cast<int>(mask.size()));
        QVTextField* field = nullptr;
        if (!mask.empty() && mask[0] == '#') {
            field = new QVNumberField(this, QVCharPoint(22, row), static_cast<float>(length), length, 0);
        } else {
            field = new QVTextField(this, QVCharPoint(22, row), static_cast<float>(length), mask);
        }
        field->SetId(FirstKeyField + k);
        field->Hide();
        fields_[static_cast<size_t>(k)] = field;
    }
}

QVTextField* QVWTableSearch::GetKeyField(int key) const {
    return key >= 0 && key < keyCount_ ? fields_[static_cast<size_t>(key)] : nullptr;
}

bool QVWTableSearch::IsTextKey(int key) const {
    const char* mask = key >= 0 && key < keyCount_ ? table_->GetKeyMask(key) : nullptr;
    return mask && mask[0] == 'X';
}

bool QVWTableSearch::HasActiveRowsBox() const {
    return table_ && std::find(std::begin(ActiveRowTables), std::end(ActiveRowTables), table_->GetObjectId()) != std::end(ActiveRowTables);
}

void QVWTableSearch::FocusOn(CView* view) {
    if (!view) {
        return;
    }
    SetCurrentField(view);
    SetFocusedView(view);
}

void QVWTableSearch::DoCommand(int id, long argument) {
    SearchIdleCounter = 0;
    if (id == SearchModeList) {
        FocusOn(GetKeyField(currentKey_));
    } else if (id >= FirstKeyRadio && id < FirstKeyRadio + keyCount_) {
        ChooseKey(id - FirstKeyRadio);
    } else if (id == ActiveRowsBox && activeRows_) {
        ApplyActiveRowsRule(false);
        FocusOn(GetKeyField(currentKey_));
        DoCommand(FirstKeyField + currentKey_, ActiveRowsBox);
    } else if (id == AccountFilterField && accountFilter_) {
        DoCommand(FirstKeyField + currentKey_, AccountFilterField);
    } else if (id >= FirstKeyField && id < FirstKeyField + keyCount_) {
        Search(id - FirstKeyField);
    } else if (id == ResultPick || id == 20001) {
        Pick();
    } else if (id == 20005) {
        Finish();
    } else if (id == NextBatchButton) {
        NextBatch();
    } else {
        QVModalWindow::DoCommand(id, argument);
    }
}

void QVWTableSearch::IdleTick(int elapsed, int limit) {
    if (!OpenSearchWindow) {
        return;
    }
    SearchIdleCounter += elapsed;
    if (limit > 0 && SearchIdleCounter >= limit) {
        SearchIdleCounter = 0;
        OpenSearchWindow->DoCommand(20005, -9999);
    }
}

void QVWTableSearch::ChooseKey(int key) {
    QVRadioButton* radio = radios_[static_cast<size_t>(key)];
    if (key == currentKey_) {
        radio->SetValue(1);
        return;
    }
    GetKeyField(currentKey_)->Hide();
    QVTextField* field = GetKeyField(key);
    field->Show();
    FocusOn(field);
    radios_[static_cast<size_t>(currentKey_)]->SetValue(0);
    radio->SetValue(1);
    currentKey_ = key;
    if (IsTextKey(key)) {
        modes_->Enable();
    } else {
        modes_->SetSelected(0);
        modes_->Disable();
    }
    ApplyActiveRowsRule(false);
}

void QVWTableSearch::ApplyActiveRowsRule(bool searching) {
    if (!activeRows_) {
        return;
    }
    if (table_->GetObjectId() == 10027 && currentKey_ == 2) {
        // This key lists every row: no filter, and the box cannot be switched on.
        activeRows_->SetValue(0);
        activeRows_->Disable();
        table_->ClearActiveRowFilter();
        return;
    }
    if (!activeRows_->IsEnabled()) {
        activeRows_->Enable();
    }
    if (!searching) {
        return;
    }
    if (activeRows_->GetValue()) {
        table_->SetActiveRowFilter(0);
    } else {
        table_->ClearActiveRowFilter();
    }
}

std::string QVWTableSearch::SearchValue(int key, bool& empty) const {
    const char* maskText = table_->GetKeyMask(key);
    const std::string mask = maskText ? maskText : "";
    std::string value;
    if (!mask.empty() && mask[0] == '#') {
        const double number = static_cast<QVNumberField*>(GetKeyField(key))->GetNumber();
        char text[64];
        std::snprintf(text, sizeof text, "%*.0f", std::min(static_cast<int>(mask.size()), 40), number);
        value = text;
        empty = number == 0;
    } else {
        value = GetKeyField(key)->GetText();
    }
    value = TrimRight(value);
    if (value.empty()) {
        value = " ";
    }
    if (mask.empty() || mask[0] != '#') {
        empty = IsBlank(value.c_str());
    }
    return value;
}

void QVWTableSearch::Search(int key) {
    if (!table_) {
        return;
    }
    bool empty = false;
    std::string value = SearchValue(key, empty);
    SetWindowCursor(this, 4);
    const int mode = modes_->GetSelected();
    QVDbase* connection = table_->GetConnection();
    const bool orderBy = connection && connection->OrderByEnabled();
    if (mode > 0 && connection) {
        connection->SetSearchMode(mode);
    }
    ApplyActiveRowsRule(true);
    int keyNumber = key;
    if (accountFilter_) {
        const std::string filter = accountFilter_->GetText();
        if (filter != "   .   " && !IsBlank(filter.c_str())) {
            char padded[8];
            std::snprintf(padded, sizeof padded, "%-7.7s", filter.c_str());
            value += padded;
            keyNumber = key + 1000;
        }
    }
    searchKey_ = keyNumber;
    table_->StreamNextSelection();
    const bool found = table_->BrowseFrom(value.c_str(), keyNumber);
    if (connection && connection->GetSearchMode() != 0) {
        // The table did not select: the one-shot mode must not reach an unrelated selection, nor
        // the order-by switch that the mode forced on stay on.
        connection->SetSearchMode(0);
        connection->EnableOrderBy(orderBy);
    }
    values_.clear();
    if (!found) {
        Bell::Ring();
        list_->Clear();
        loadedCount_ = 0;
        nextButton_->Disable();
        SetWindowCursor(this, 0);
        return;
    }
    const std::vector<std::string> lines = ReadBatch();
    loadedCount_ = static_cast<int>(lines.size());
    list_->SetItems(lines);
    if (table_->IsEOF()) {
        nextButton_->Disable();
    } else {
        nextButton_->Enable();
    }
    SetWindowCursor(this, 0);
    FocusOn(empty ? static_cast<CView*>(GetKeyField(key)) : static_cast<CView*>(list_));
}

std::vector<std::string> QVWTableSearch::ReadBatch() {
    std::vector<std::string> lines;
    char buffer[LineBuffer];
    auto add = [&]() {
        buffer[ValueOffset - 1] = '\0';
        buffer[LineBuffer - 1] = '\0';
        lines.emplace_back(buffer);
        values_.emplace_back(buffer + ValueOffset);
    };
    // The limit counts lines and is tested between rows: a batch ends after the row that reaches it.
    while (!table_->IsEOF() && static_cast<int>(lines.size()) < BatchLines) {
        std::memset(buffer, 0, sizeof buffer);
        BrowseLineContinues = 0;
        int continued = 0;
        while (!table_->FormatBrowseLine(buffer, searchKey_) && continued < MaxLinesPerRow) {
            if (!IsBlank(std::string(buffer, strnlen(buffer, ValueOffset - 1)).c_str()) || BrowseLineContinues) {
                add();
            }
            ++continued;
            std::memset(buffer, 0, sizeof buffer);
            BrowseLineContinues = 0;
        }
        if (continued < MaxLinesPerRow) {
            add();
        }
        table_->Fetch();
    }
    return lines;
}

void QVWTableSearch::NextBatch() {
    if (!table_ || table_->IsEOF()) {
        return;
    }
    const std::vector<std::string> lines = ReadBatch();
    for (size_t i = 0; i < lines.size(); ++i) {
        list_->InsertItem(lines[i], loadedCount_ + static_cast<int>(i));
    }
    if (table_->IsEOF()) {
        nextButton_->Disable();
    } else {
        nextButton_->Enable();
    }
    loadedCount_ += static_cast<int>(lines.size());
    SetWindowCursor(this, 0);
    FocusOn(list_);
}

void QVWTableSearch::Pick() {
    const int selected = list_->GetSelection();
    if (selected < 0 || selected >= static_cast<int>(values_.size())) {
        return;
    }
    if (owner_) {
        owner_->SetText(values_[static_cast<size_t>(selected)]);
    }
    SearchValueChosen = 1;
    Finish();
}

void QVWTableSearch::Finish() {
    if (table_) table_->CloseStreamedSelection();
    if (table_ && table_->GetConnection() && table_->GetConnection()->IsOneStatement()) {
        table_->CloseStatement();
    }
    SearchWindowOpen = 0;
    OpenSearchWindow = nullptr;
    Close();
}
