#include "QVWScheduledCalls.h"

#include "Bell.h"
#include "admin/TextFunctions.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonRimuovi.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVDateField.h"
#include "framework/QVLabel.h"
#include "framework/QVListBox.h"
#include "framework/QVLookupButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "framework/UserSettings.h"
#include "partners/QVObjTABRIAZ.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
constexpr long WindowAttributes = 147;
constexpr int BusyCursor = 4;
constexpr int NormalCursor = 0;
constexpr long NoContactLookup = -1;
constexpr long ContactAfterParty = -999;
constexpr size_t SortKeyWidth = 13;
constexpr size_t TargetWidth = 40;

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

QVWScheduledCalls::CountChange& CountChangeSlot() {
    static QVWScheduledCalls::CountChange change;
    return change;
}

void ChangeCount(int change) {
    if (CountChangeSlot()) CountChangeSlot()(change);
}

std::string Setting(int slot) {
    char text[UserSettingSize] = {};
    ReadUserSetting(slot, text);
    return text;
}

void WriteSetting(int slot, const std::string& value) {
    char text[UserSettingSize] = {};
    std::snprintf(text, sizeof text, "%s", value.c_str());
    WriteUserSetting(slot, text);
}

// The digits of a prefix and a number, every other character dropped.
std::string Digits(const char* prefix, const char* number) {
    std::string digits;
    for (const char* part : {prefix, number})
        for (const char* c = part; *c; ++c)
            if (*c >= '0' && *c <= '9') digits += *c;
    return digits;
}

bool IsBlankText(const std::string& text) { return Trimmed(text).empty(); }

// Hours and minutes of a time field "HH:MM"; blanks read as 0.
void ReadTime(const std::string& text, int& hours, int& minutes) {
    hours = std::atoi(text.substr(0, 2).c_str());
    minutes = text.size() > 3 ? std::atoi(text.substr(3, 2).c_str()) : 0;
}
}

bool QVWScheduledCalls::IsBookingSlot(int n) { return (n >= 10 && n <= 49) || (n >= 58 && n <= 89); }

void QVWScheduledCalls::SetCountChange(CountChange change) { CountChangeSlot() = std::move(change); }

QVWScheduledCalls::QVWScheduledCalls(CWindow* /*parent: the main window, under which it opens*/, bool numericCodes,
                                     int codeWidth)
    : QVWindow(QVCharRect(0, 2, 79, 23), Text(22700), WindowAttributes, ProgramWindowType, ProgramMenuBar) {
    const ApplicationState& state = ApplicationState::Current();
    const int width = codeWidth >= 1 && codeWidth <= QVObjCLIFO::KeyWidth ? codeWidth : QVObjCLIFO::KeyWidth;
    contacts_ = std::make_unique<QVObjTABRIAZ>(state.CompanyConnection(), state.CommonConnection(), numericCodes, width);
    const float w = static_cast<float>(width);
    const std::string fifty(50, 'X');
    AddTab(Text(22701));
    customers_ = new QVRadioButton(this, QVCharRect(1, 2, 7, 3), Text(22702), 1);
    customers_->SetId(CustomersId);
    AddToPage(0, customers_);
    suppliers_ = new QVRadioButton(this, QVCharRect(1, 3, 7, 4), Text(22703), 0);
    suppliers_->SetId(SuppliersId);
    AddToPage(0, suppliers_);
    QVObjCLIFO& parties = contacts_->Parties();
    partyCode_ = AddField(9, 3, w, parties.GetKeyMask(1), PartyCodeId, 22704);
    partyCode_->SetSearchObject(&parties);
    AddToPage(0, new QVLookupButton(this, QVCharRect(w + 10, 3, w + 11, 4), partyCode_, partyCode_, 1, 0));
    partyName_ = AddField(24, 3, 50, fifty, 0, 0);
    partyName_->Disable();
    AddToPage(0, new QVLookupButton(this, QVCharRect(75, 3, 76, 4), partyCode_, partyName_, 0, 1));
    AddLabel(1, 5, 22705);
    contactCode_ = AddField(9, 5, 3, "XXX", ContactCodeId, 22706);
    contactCode_->SetSearchObject(contacts_.get());
    AddToPage(0, new QVLookupButton(this, QVCharRect(13, 5, 14, 6), contactCode_, contactCode_, 1, 0));
    contactName_ = AddField(24, 5, 50, fifty, 0, 0);
    contactName_->Disable();
    AddToPage(0, new QVLookupButton(this, QVCharRect(75, 5, 76, 6), contactCode_, contactName_, 0, 0));
    AddLabel(1, 7, 22707);
    description_ = AddField(15, 7, 40, std::string(TargetWidth, 'X'), 0, 22708);
    AddLabel(1, 9, 22709);
    date_ = new QVDateField(this, QVCharPoint(15, 9), 10, true);
    date_->SetId(DateId);
    date_->SetHelpText(Text(22710));
    AddToPage(0, date_);
    AddLabel(27, 9, 22711);
    time_ = AddField(32, 9, 5, "99:99", TimeId, 22712);
    AddLabel(39, 9, 22713);
    number_ = AddField(47, 9, 30, std::string(30, '9'), 0, 22714);

    list_ = new QVListBox(this, QVCharRect(2, 11, 76, 16), {}, false);
    list_->SetId(ListId);
    list_->SetDoubleClickCommand(DoubleClickId);
    new QVButtonRimuovi(this, QVCharRect(1, 17, 11, 19));
    new QVButtonAggiungi(this, QVCharRect(12, 17, 22, 19));
    new QVButtonNuovo(this, QVCharRect(23, 17, 33, 19));
    new QVButtonCercaPlus(this, QVCharRect(34, 17, 44, 19));
    new QVButtonCerca(this, QVCharRect(45, 17, 55, 19));
    new QVButtonGuida(this, QVCharRect(56, 17, 66, 19));
    new QVButtonFine(this, QVCharRect(67, 17, 77, 19));

    LoadCallList();
    ResetForm();
    Show();
    AttachPagePanel(0, description_);
    SetWindowCursor(this, NormalCursor);
}

QVWScheduledCalls::~QVWScheduledCalls() = default;

QVTextField* QVWScheduledCalls::AddField(float column, float row, float width, const std::string& mask, int id,
                                         int help) {
    auto* field = new QVTextField(this, QVCharPoint(column, row), width, mask);
    if (id != 0) field->SetId(id);
    if (help != 0) field->SetHelpText(Text(help));
    AddToPage(0, field);
    return field;
}

void QVWScheduledCalls::AddLabel(float column, float row, int message) {
    AddToPage(0, new QVLabel(this, QVCharPoint(column, row), Text(message)));
}

void QVWScheduledCalls::ResetForm() {
    QVWindow::ResetForm();
    description_->Clear();
    date_->SetDate(ApplicationState::Current().Today());
    for (QVTextField* field : {time_, number_, partyCode_, partyName_, contactCode_, contactName_}) field->Clear();
}

int QVWScheduledCalls::SlotOfRow(int row) const {
    return row >= 0 && row < static_cast<int>(rowSlots_.size()) ? rowSlots_[row] : -1;
}

void QVWScheduledCalls::LoadCallList() {
    struct Entry {
        std::string key;
        int slot;
    };
    std::vector<Entry> entries;
    for (int n = 0; n <= LastBooking; ++n) {
        if (!IsBookingSlot(n)) continue;
        const std::string date = Setting(DateSlot + n);
        if (date.empty()) continue;
        const std::string padded = date + std::string(16, ' ');
        char key[SortKeyWidth + 1];
        std::snprintf(key, sizeof key, "%4.4s%2.2s%2.2s%5.5s", padded.c_str() + 6, padded.c_str() + 3,
                      padded.c_str(), padded.c_str() + 11);
        entries.push_back({key, n});
    }
    // Equal dates and times keep their slot order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<std::string> rows;
    rowSlots_.clear();
    for (const Entry& entry : entries) {
        char date[32];
        std::snprintf(date, sizeof date, "%16.16s ", Setting(DateSlot + entry.slot).c_str());
        std::string target = Setting(TargetSlot + entry.slot);
        if (target.size() < 41) target.resize(41, ' ');
        rows.push_back(date + target + Setting(NumberSlot + entry.slot));
        rowSlots_.push_back(entry.slot);
    }
    list_->SetItems(rows);
}

void QVWScheduledCalls::Focus(CView* field) {
    SetCurrentField(field);
    FocusCurrentField();
}

void QVWScheduledCalls::DoCommand(int id, long argument) {
    switch (id) {
    case CustomersId:
    case SuppliersId: ChooseKind(id); return;
    case PartyCodeId: PartyCodeExit(argument); return;
    case ContactCodeId: ContactCodeExit(); return;
    case DateId:
        if (!date_->Validate()) {
            Bell::Ring();
            SetCurrentField(date_);
        }
        return;
    case TimeId: TimeExit(); return;
    case BookCallCommand: BookCall(); return;
    case CancelCallCommand: CancelCall(); return;
    case NewCommand:
        ResetForm();
        Focus(description_);
        return;
    case EndCommand: Close(); return;
    case DoubleClickId: return;
    default: QVWindow::DoCommand(id, argument);
    }
}

void QVWScheduledCalls::ChooseKind(int id) {
    const bool customers = id == CustomersId;
    const bool changed = customers ? suppliers_->GetValue() != 0 : customers_->GetValue() != 0;
    char kind[2] = {customers ? 'C' : 'F', '\0'};
    std::snprintf(contacts_->thePartyType, sizeof contacts_->thePartyType, "%s", kind);
    contacts_->Parties().SetType(kind);
    if (changed) {
        contacts_->thePartyCode[0] = '\0';
        char empty[2] = "";
        partyCode_->SetText(contacts_->Parties().FormatCode(empty));
        partyName_->SetText("");
    }
    customers_->SetValue(customers ? 1 : 0);
    suppliers_->SetValue(customers ? 0 : 1);
    Focus(partyCode_);
}

void QVWScheduledCalls::PartyCodeExit(long argument) {
    SetWindowCursor(this, BusyCursor);
    QVObjCLIFO& parties = contacts_->Parties();
    const std::string typed = partyCode_->GetText();
    std::vector<char> shown(typed.begin(), typed.end());
    shown.push_back('\0');
    if (parties.IsCodeEmpty(typed.c_str())) {
        partyName_->SetText("");
        partyCode_->SetText(parties.FormatCode(shown.data()));
        contacts_->thePartyCode[0] = '\0';
        SetWindowCursor(this, NormalCursor);
        return;
    }
    partyCode_->SetText(parties.FormatCode(shown.data()));
    if (!parties.FindByCode(parties.FormatCodeKey(typed.c_str()))) {
        SetWindowCursor(this, NormalCursor);
        ShowMessage(this, Text(22715).c_str(), Text(22716).c_str());
        partyName_->SetText("");
        contacts_->thePartyCode[0] = '\0';
        SetCurrentField(partyCode_);
        return;
    }
    std::snprintf(contacts_->thePartyCode, sizeof contacts_->thePartyCode, "%s", parties.CODICE);
    partyName_->SetText(TrimmedRight(parties.RAGIONESOC));
    number_->SetText(Digits(parties.PTEL, parties.TEL));
    description_->SetText(TrimmedRight(std::string(parties.RAGIONESOC).substr(0, TargetWidth)));
    if (!IsBlankText(contactCode_->GetText()) && argument != NoContactLookup)
        DoCommand(ContactCodeId, ContactAfterParty);
    SetWindowCursor(this, NormalCursor);
}

void QVWScheduledCalls::ContactCodeExit() {
    if (IsBlankText(partyCode_->GetText()) || contacts_->thePartyCode[0] == '\0') {
        contactName_->SetText("");
        return;
    }
    const std::string code = contactCode_->GetText();
    if (IsBlankText(code)) return;
    if (!contacts_->FindByCode(code.c_str())) return;
    contactName_->SetText(TrimmedRight(contacts_->NOMINATIVO));
    number_->SetText(Digits(contacts_->PTEL, contacts_->TEL));
    char target[TargetWidth + 1];
    std::snprintf(target, sizeof target, "%20.20s/%19.19s", contacts_->Parties().RAGIONESOC, contacts_->NOMINATIVO);
    description_->SetText(target);
}

void QVWScheduledCalls::TimeExit() {
    int hours = 0;
    int minutes = 0;
    ReadTime(time_->GetText(), hours, minutes);
    if (hours > 24 || minutes > 59) {
        ShowMessage(this, Text(22717).c_str());
        SetCurrentField(time_);
    }
}

// The booking's date and time: now for a blank date, the current time for 00:00.
std::string QVWScheduledCalls::DateText() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    if (date_->IsBlank()) std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &local);
    else std::snprintf(text, sizeof text, "%10.10s ", date_->GetText().c_str());
    int hours = 0;
    int minutes = 0;
    ReadTime(time_->GetText(), hours, minutes);
    if (hours == 0 && minutes == 0) std::strftime(text + 11, sizeof text - 11, "%H:%M", &local);
    else std::snprintf(text + 11, sizeof text - 11, "%5.5s", time_->GetText().c_str());
    return text;
}

void QVWScheduledCalls::BookCall() {
    if (IsBlankText(number_->GetText())) {
        ShowMessage(this, Text(22718).c_str());
        Focus(number_);
        return;
    }
    int free = -1;
    for (int n = 0; n <= LastBooking && free < 0; ++n)
        if (IsBookingSlot(n) && Setting(DateSlot + n).empty()) free = n;
    if (free < 0) {
        ShowMessage(this, Text(22719).c_str(), Text(22720).c_str());
        return;
    }
    WriteSetting(DateSlot + free, DateText());
    WriteSetting(TargetSlot + free, description_->GetText());
    WriteSetting(NumberSlot + free, Trimmed(number_->GetText()));
    ChangeCount(+1);
    LoadCallList();
    ResetForm();
    Focus(description_);
}

void QVWScheduledCalls::CancelCall() {
    const int slot = SlotOfRow(list_->GetSelection());
    if (slot < 0) {
        Bell::Ring();
        return;
    }
    for (int record : {DateSlot, TargetSlot, NumberSlot}) WriteSetting(record + slot, "");
    ChangeCount(-1);
    LoadCallList();
    ResetForm();
    Focus(description_);
}
