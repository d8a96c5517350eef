// The booked phone calls: the records they take in the per-user settings, the list by date and
// time, the caller's number and description from the customer or the contact person.
#include "Bell.h"
#include "CApplication.h"
#include "ModalScript.h"
#include "ShellWindowFixture.h"
#include "db/MessageCatalogue.h"
#include "framework/QVDateField.h"
#include "framework/QVListBox.h"
#include "framework/QVTextField.h"
#include "framework/UserSettings.h"
#include "partners/QVObjTABRIAZ.h"
#include "shell/QVWScheduledCalls.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

using Window = QVWScheduledCalls;

class ScheduledCallsWindowTest : public ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        if (HasFatalFailure()) return;
        SetUserSettingsFile(scratch_.File("KMXGENER.INI").c_str());
        QVObjCLIFO customers(Db(), "C", false, 10, false);
        ASSERT_TRUE(customers.CreateTable(0));
        customers.ClearRecord();
        std::snprintf(customers.CODICE, sizeof customers.CODICE, "%s", customers.FormatCodeKey("C001"));
        std::snprintf(customers.RAGIONESOC, sizeof customers.RAGIONESOC, "%s",
                      "FRATELLI ROSSI COSTRUZIONI METALLICHE E AFFINI SPA");
        std::snprintf(customers.PTEL, sizeof customers.PTEL, "%s", "030/");
        std::snprintf(customers.TEL, sizeof customers.TEL, "%s", "12 34 56");
        ASSERT_TRUE(customers.Append(false));
        QVObjTABRIAZ contacts(Db(), Db(), false, 10);
        ASSERT_TRUE(contacts.CreateTable(0));
        contacts.ClearRecord();
        std::snprintf(contacts.CODICE, sizeof contacts.CODICE, "%s", "001");
        std::snprintf(contacts.TIPOCF, sizeof contacts.TIPOCF, "%s", "C");
        std::snprintf(contacts.CODCF, sizeof contacts.CODCF, "%s", customers.CODICE);
        std::snprintf(contacts.NOMINATIVO, sizeof contacts.NOMINATIVO, "%s", "BIANCHI MARIO RESPONSABILE ACQUISTI");
        std::snprintf(contacts.PTEL, sizeof contacts.PTEL, "%s", "02");
        std::snprintf(contacts.TEL, sizeof contacts.TEL, "%s", "555-01.02");
        ASSERT_TRUE(contacts.Append(false));
        Window::SetCountChange([this](int change) { count_ += change; });
        window_ = new Window(nullptr, false, 10);
    }
    void TearDown() override {
        Window::SetCountChange(nullptr);
        SetUserSettingsFile("");
        ShellWindowTest::TearDown();
    }
    static std::string Setting(int slot) {
        char text[UserSettingSize] = {};
        ReadUserSetting(slot, text);
        return text;
    }
    static void Write(int slot, const char* value) {
        char text[UserSettingSize] = {};
        std::snprintf(text, sizeof text, "%s", value);
        WriteUserSetting(slot, text);
    }
    void Book(const char* date, const char* time, const char* target, const char* number = "0301") {
        if (date) window_->Date().SetDate(date);
        else window_->Date().Clear();
        window_->Time().SetText(time);
        window_->Description().SetText(target);
        window_->Number().SetText(number);
        window_->ClickButton(Window::BookCallCommand);
    }
    static std::string Now(const char* format) {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, format, &local);
        return text;
    }

    ScratchFolder scratch_;
    Window* window_ = nullptr;
    int count_ = 0;
};

TEST_P(ScheduledCallsWindowTest, ABlankDateAndTimeBookNowAndMidnightTakesTheTimeOfDay) {
    const std::string before = Now("%d/%m/%Y %H:%M");
    Book(nullptr, "", "SUBITO");
    const std::string after = Now("%d/%m/%Y %H:%M");
    const std::string stored = Setting(Window::DateSlot + 10);
    EXPECT_TRUE(stored == before || stored == after) << stored;
    EXPECT_EQ(Setting(Window::TargetSlot + 10), "SUBITO");
    EXPECT_EQ(Setting(Window::NumberSlot + 10), "0301");
    EXPECT_EQ(count_, 1);

    Book("20261224", "00:00", "VIGILIA");
    const std::string time = Setting(Window::DateSlot + 11).substr(11);
    EXPECT_EQ(Setting(Window::DateSlot + 11).substr(0, 11), "24/12/2026 ");
    EXPECT_TRUE(time == before.substr(11) || time == after.substr(11) || time == Now("%H:%M")) << time;
    // The form is new again after a booking.
    EXPECT_EQ(window_->Description().GetText(), std::string(40, ' ').substr(0, window_->Description().GetText().size()));
    EXPECT_EQ(window_->Date().GetDate(), "20261218");
}

TEST_P(ScheduledCallsWindowTest, TheListRunsByDateAndTimeAndEqualTimesInSlotOrder) {
    Book("20270115", "09:30", "SECONDA");
    Book("20261220", "16:45", "PRIMA");
    Book("20270115", "09:30", "TERZA");
    ASSERT_EQ(window_->List().GetCount(), 3);
    char row[128];
    std::snprintf(row, sizeof row, "%-17s%-41s%s", "20/12/2026 16:45", "PRIMA", "0301");
    EXPECT_EQ(window_->List().GetItemText(0), row);
    EXPECT_EQ(window_->List().GetItemText(1).substr(17, 7), "SECONDA");
    EXPECT_EQ(window_->List().GetItemText(2).substr(17, 5), "TERZA");
    EXPECT_EQ(window_->SlotOfRow(0), 11);
    EXPECT_EQ(window_->SlotOfRow(1), 10);
    EXPECT_EQ(window_->SlotOfRow(2), 12);

    window_->List().SetSelection(1);
    window_->ClickButton(Window::CancelCallCommand);
    EXPECT_EQ(Setting(Window::DateSlot + 10), "");
    EXPECT_EQ(Setting(Window::TargetSlot + 10), "");
    EXPECT_EQ(Setting(Window::NumberSlot + 10), "");
    EXPECT_EQ(window_->List().GetCount(), 2);
    EXPECT_EQ(count_, 2);
    // Without a selected booking the button only beeps.
    const int rings = Bell::Count();
    window_->List().ClearSelection();
    window_->ClickButton(Window::CancelCallCommand);
    EXPECT_EQ(Bell::Count(), rings + 1);
    EXPECT_EQ(count_, 2);
}

TEST_P(ScheduledCallsWindowTest, BookingsLeaveKeptPrintsAndUserSettingsAloneAndStopAtTheLastFreeSlot) {
    Write(305, "CAMPO DELLA STAMPA 15");
    for (int slot = 550; slot <= 557; ++slot) Write(slot, "S");
    Write(590, "1001");
    for (int i = 0; i < 72; ++i) Book("20270101", "10:00", "CHIAMATA");
    EXPECT_EQ(count_, 72);
    EXPECT_EQ(window_->List().GetCount(), 72);
    EXPECT_TRUE(ModalScript::Shown().empty());
    Book("20270101", "10:00", "UNA DI TROPPO");
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_TRUE(ModalScript::Shown().back().Shows(GetMessageText(22719)));
    EXPECT_TRUE(ModalScript::Shown().back().Shows(GetMessageText(22720)));
    EXPECT_EQ(count_, 72);
    EXPECT_EQ(Setting(305), "CAMPO DELLA STAMPA 15");
    for (int slot = 550; slot <= 557; ++slot) EXPECT_EQ(Setting(slot), "S") << slot;
    EXPECT_EQ(Setting(590), "1001");
    for (int n : {0, 9, 50, 57, 90}) EXPECT_EQ(Setting(Window::TargetSlot + n), "") << n;
}

TEST_P(ScheduledCallsWindowTest, TheCustomerAndTheContactGiveTheDigitsOfTheirNumbers) {
    window_->PartyCode().SetText("C001");
    window_->DoCommand(Window::PartyCodeId, -666);
    EXPECT_EQ(window_->PartyName().GetText().substr(0, 14), "FRATELLI ROSSI");
    EXPECT_EQ(window_->Number().GetText().substr(0, 9), "030123456");
    EXPECT_EQ(window_->Description().GetText(), "FRATELLI ROSSI COSTRUZIONI METALLICHE E");

    window_->ContactCode().SetText("001");
    window_->DoCommand(Window::ContactCodeId, -666);
    EXPECT_EQ(window_->ContactName().GetText().substr(0, 13), "BIANCHI MARIO");
    EXPECT_EQ(window_->Number().GetText().substr(0, 9), "025550102");
    EXPECT_EQ(window_->Description().GetText(), "FRATELLI ROSSI COSTR/BIANCHI MARIO RESPO");
}

TEST_P(ScheduledCallsWindowTest, RefusalsShowTheirMessages) {
    struct Case {
        const char* what;
        int field;
        const char* text;
        int message;
    };
    const Case cases[] = {
        {"unknown customer", Window::PartyCodeId, "C999", 22715},
        {"hour above 24", Window::TimeId, "25:00", 22717},
        {"minutes above 59", Window::TimeId, "10:60", 22717},
    };
    for (const Case& c : cases) {
        QVTextField& field = c.field == Window::TimeId ? window_->Time() : window_->PartyCode();
        field.SetText(c.text);
        const size_t shown = ModalScript::Shown().size();
        window_->DoCommand(c.field, -666);
        ASSERT_EQ(ModalScript::Shown().size(), shown + 1) << c.what;
        EXPECT_TRUE(ModalScript::Shown().back().Shows(GetMessageText(static_cast<unsigned short>(c.message)))) << c.what;
    }
    window_->Time().SetText("24:00");
    const size_t shown = ModalScript::Shown().size();
    window_->DoCommand(Window::TimeId, -666);
    EXPECT_EQ(ModalScript::Shown().size(), shown) << "24 is an hour";

    Book("20270101", "10:00", "SENZA NUMERO", "");
    EXPECT_TRUE(ModalScript::Shown().back().Shows(GetMessageText(22718)));
    EXPECT_EQ(count_, 0);
}

TELVO_DB_TEST_SUITE(ScheduledCallsWindowTest);
