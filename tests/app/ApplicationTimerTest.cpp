// The application timer through an injected clock: the start window, long transactions, the idle
// dialog and the booked phone calls.
#include "app/ApplicationTimer.h"

#include "framework/UserSettings.h"
#include "support/DbTest.h"
#include "support/ScratchFolder.h"

#include <string>
#include <vector>

namespace {

// A local time on 5 January 2026.
std::time_t At(int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 0;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class ApplicationTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUserSettingsFile(folder_.File("KMXGENER.INI").c_str());
        hooks_.clock = [this] { return now_; };
        hooks_.commonConnected = [] { return true; };
        hooks_.placeCall = [this](const std::string& number, const std::string& party) {
            calls_.push_back(party + " " + number);
        };
    }
    void TearDown() override { SetUserSettingsFile(""); }
    void Book(int n, const char* due, const char* party, const char* number) {
        std::string texts[3] = {due, party, number};
        for (int k = 0; k < 3; ++k) WriteUserSetting(300 + 100 * k + n, texts[k].data());
    }

    ScratchFolder folder_;
    ApplicationTimer::Hooks hooks_;
    std::time_t now_ = At(5, 9, 0);
    std::vector<std::string> calls_;
};

TEST_F(ApplicationTimerTest, TheStartWindowHoldsEveryDutyUntilTheCommonDatabaseIsUp) {
    bool connected = false;
    int closed = 0;
    hooks_.commonConnected = [&] { return connected; };
    hooks_.closeStartWindow = [&] { ++closed; };
    Book(10, "05/01/2026 08:00", "Rossi", "0612345");
    ApplicationTimer timer(hooks_);
    timer.SetScheduledCallCount(1);
    timer.SetAutoCloseLimit(3000);
    EXPECT_EQ(timer.CurrentPeriod(), ApplicationTimer::StartPeriod);
    for (int tick = 0; tick < 40; ++tick) timer.Tick(true);
    EXPECT_EQ(timer.IdleCounter(), 0);
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(closed, 0);
    connected = true;
    timer.Tick(true);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(timer.StartWindowShown());
    EXPECT_EQ(timer.CurrentPeriod(), ApplicationTimer::Period);
    EXPECT_EQ(timer.IdleCounter(), 3000);
}

TEST_F(ApplicationTimerTest, TheIdleDialogClosesOnTheTickAfterTheLimitIsReached) {
    struct Case {
        long limit;
        int closedAtTick;  // 0: never
    };
    for (const Case& c : {Case{150000, 51}, Case{0, 0}}) {
        int closedAt = 0;
        int tick = 0;
        hooks_.closeIdleDialog = [&] {
            if (closedAt == 0) closedAt = tick;
            return true;
        };
        ApplicationTimer timer(hooks_);
        timer.SetStartWindowShown(false);
        timer.SetAutoCloseLimit(c.limit);
        for (tick = 1; tick <= 60; ++tick) timer.Tick(true);
        EXPECT_EQ(closedAt, c.closedAtTick) << c.limit;
        if (c.limit == 0) EXPECT_EQ(timer.IdleCounter(), 60 * 3000);
    }
}

TEST_F(ApplicationTimerTest, BookedCallsArePlacedWhenDueOneAMinuteLowerBookingFirst) {
    Book(12, "05/01/2026 09:15", "Bianchi", "0298765");
    Book(11, "05/01/2026 09:15", "Verdi", "0611111");
    Book(20, "04/01/2026 18:30", "Neri", "0553333");
    Book(30, "06/01/2026 08:00", "Gialli", "0114444");
    Book(5, "01/01/2026 08:00", "stampa tenuta", "x");  // not a booking: a kept print's slot
    Book(55, "01/01/2026 08:00", "impostazione", "y");  // nor a user setting
    ASSERT_EQ(ApplicationTimer::CountScheduledCalls(), 4);
    ApplicationTimer timer(hooks_);
    timer.SetStartWindowShown(false);
    timer.SetScheduledCallCount(ApplicationTimer::CountScheduledCalls());
    // Every 20th tick is a check; the clock moves a minute per check.
    auto minute = [&](int hour, int min) {
        now_ = At(5, hour, min);
        for (int tick = 0; tick < 20; ++tick) timer.Tick(true);
    };
    minute(9, 14);
    EXPECT_TRUE(calls_.empty());
    minute(9, 15);
    minute(9, 16);
    minute(9, 17);
    EXPECT_EQ(calls_, (std::vector<std::string>{"Verdi 0611111", "Bianchi 0298765"}));
    minute(18, 29);
    EXPECT_EQ(calls_.size(), 2u);
    minute(18, 30);
    EXPECT_EQ(calls_.back(), "Neri 0553333");
    EXPECT_EQ(timer.ScheduledCallCount(), 1);
    char text[UserSettingSize];
    ReadUserSetting(311, text);
    EXPECT_STREQ(text, "");
    ReadUserSetting(305, text);
    EXPECT_STREQ(text, "01/01/2026 08:00");
}

class ApplicationTimerTransactionTest : public DbTest {};

TEST_P(ApplicationTimerTransactionTest, OnlyATransactionOpenOverAMinuteIsCommittedAndOnlyFromTheMainLoop) {
    std::time_t now = 0;
    ApplicationTimer::Hooks hooks;
    hooks.clock = [&] { return now; };
    hooks.commonConnected = [] { return true; };
    ApplicationTimer timer(hooks);
    timer.SetStartWindowShown(false);
    timer.SetConnections(Db(), Db());
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    std::time_t began = Db()->GetTransactionTime();
    ASSERT_NE(began, -1);
    now = began + 60;
    timer.Tick(true);
    EXPECT_TRUE(Db()->InTransaction());
    now = began + 61;
    timer.Tick(false);  // a tick inside a modal box
    EXPECT_TRUE(Db()->InTransaction());
    timer.Tick(true);
    EXPECT_FALSE(Db()->InTransaction());
    Db()->EnableTransactions(false);
}

}  // namespace

TELVO_DB_TEST_SUITE(ApplicationTimerTransactionTest);
