#include "ApplicationTimer.h"

#include "db/QVDbase.h"
#include "framework/UserSettings.h"
#include "InstallationSettings.h"
#include "platform/IniFile.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int DueSlot = 300;
constexpr int PartySlot = 400;
constexpr int NumberSlot = 500;
constexpr int LastBooking = 90;

std::string Setting(int slot) {
    char text[UserSettingSize] = {};
    ReadUserSetting(slot, text);
    return text;
}

void ClearSetting(int slot) {
    char empty[1] = {0};
    WriteUserSetting(slot, empty);
}

// "DD/MM/YYYY HH:MM": the date as YYYYMMDD and the time as a number of minutes; false when the
// text is too short to hold them.
bool ReadDue(const std::string& text, std::string& date, int& minutes) {
    if (text.size() < 16) return false;
    date = text.substr(6, 4) + text.substr(3, 2) + text.substr(0, 2);
    minutes = std::atoi(text.substr(11, 2).c_str()) * 60 + std::atoi(text.substr(14, 2).c_str());
    return true;
}

}  // namespace

ApplicationTimer::ApplicationTimer(Hooks hooks) : hooks_(std::move(hooks)) {}

void ApplicationTimer::SetConnections(QVDbase* company, QVDbase* common) {
    company_ = company;
    common_ = common;
}

std::time_t ApplicationTimer::Now() const {
    return hooks_.clock ? hooks_.clock() : std::time(nullptr);
}

long ApplicationTimer::AutoCloseLimitOf(const std::string& setting) {
    if (setting.empty()) return 0;
    unsigned char first = static_cast<unsigned char>(setting[0]);
    if (first == '1') return 150000;
    if (first == '2') return 330000;
    return first >= '3' ? 500000 : 0;
}

long ApplicationTimer::ReadAutoCloseLimit() {
    std::string file = InstallationSettings::File();
    return AutoCloseLimitOf(IniFile::Read(file, "GLOBAL", "AUTOCLOSE", "0").substr(0, 32));
}

bool ApplicationTimer::IsBookingSlot(int n) {
    return (n >= 10 && n <= 49) || (n >= 58 && n <= 89);
}

int ApplicationTimer::CountScheduledCalls() {
    int count = 0;
    for (int n = 0; n <= LastBooking; ++n)
        if (IsBookingSlot(n) && !Setting(DueSlot + n).empty()) ++count;
    return count;
}

void ApplicationTimer::Tick(bool mainLoop) {
    if (startWindowShown_) {
        if (!(hooks_.commonConnected && hooks_.commonConnected())) return;
        startWindowShown_ = false;
        if (hooks_.closeStartWindow) hooks_.closeStartWindow();
    }
    scheduledCallClock_ += Period;
    if (mainLoop) CommitLongTransactions();
    CloseIdleDialog();
    if (scheduledCallCount_ > 0 && scheduledCallClock_ >= CallCheckPeriod) {
        scheduledCallClock_ = 0;
        PlaceDueCall();
    }
}

void ApplicationTimer::CommitLongTransactions() {
    std::time_t now = Now();
    for (QVDbase* connection : {company_, common_}) {
        if (connection == nullptr || !connection->IsConnected() || !connection->InTransaction()) continue;
        std::time_t began = connection->GetTransactionTime();
        if (began != -1 && now - began > LongTransactionSeconds) connection->CommitTransaction();
    }
}

void ApplicationTimer::CloseIdleDialog() {
    if (autoCloseLimit_ > 0 && autoCloseLimit_ <= idleCounter_) {
        idleCounter_ = 0;
        if (hooks_.closeIdleDialog) hooks_.closeIdleDialog();
    }
    idleCounter_ += Period;
}

void ApplicationTimer::PlaceDueCall() {
    std::time_t now = Now();
    std::tm local{};
    localtime_r(&now, &local);
    char today[16];
    std::strftime(today, sizeof today, "%Y%m%d", &local);
    int minutesNow = local.tm_hour * 60 + local.tm_min;
    for (int n = 0; n <= LastBooking; ++n) {
        if (!IsBookingSlot(n)) continue;
        std::string date;
        int minutes = 0;
        if (!ReadDue(Setting(DueSlot + n), date, minutes)) continue;
        if (date > today || minutesNow < minutes) continue;
        if (hooks_.beep) hooks_.beep();
        std::string party = Setting(PartySlot + n);
        std::string number = Setting(NumberSlot + n);
        if (hooks_.placeCall) hooks_.placeCall(number, party);
        for (int slot : {DueSlot + n, PartySlot + n, NumberSlot + n}) ClearSetting(slot);
        --scheduledCallCount_;
        return;
    }
}
