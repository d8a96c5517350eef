// The launchers that do more than build their window: the variants chosen by an option, the single
// cash-flow window, the phone call built in its own colour schema and ended by the dispatcher.
#include "app/LauncherBehaviours.h"
#include "app/LauncherRegistry.h"
#include "app/ProgramLauncherTable.h"
#include "appstate/ApplicationState.h"
#include "framework/FormFixture.h"
#include "framework/QVAppearance.h"
#include "framework/QVWindow.h"
#include "kit/CApplication.h"
#include "framework/QVCharRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingWindow : public QVWindow {
public:
    RecordingWindow() : QVWindow(QVCharRect(0, 0, 40, 10), "Prova", 0, ProgramWindowType, ProgramMenuBar) {
        schema = Appearance.GetColorSchema();
        SetLayoutInProgress(false);
        // A program window shows itself at the end of its construction.
        Show();
    }
    void DoCommand(int id, long argument) override {
        commands.emplace_back(id, argument);
        QVWindow::DoCommand(id, argument);
    }
    int schema = -1;
    std::vector<std::pair<int, long>> commands;
};

class LauncherBehavioursTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ApplicationState::Current().Reset();
        registry_ = std::make_unique<LauncherRegistry>(ProgramLauncherRows());
    }
    void TearDown() override {
        for (QVWindow* window : windows_)
            if (LauncherBehaviours::OpenWindowOf(5268) == window || LauncherBehaviours::OpenWindowOf(5555) == window)
                window->Close();
        CApplication::ProcessEvents();
        ApplicationState::Current().Reset();
        FormTest::TearDown();
    }
    // Registers a class whose factory records its arguments and builds a recording window.
    void Record(const std::string& windowClass) {
        registry_->RegisterFactory(windowClass, [this, windowClass](const std::vector<LauncherValue>& values) {
            std::string line = windowClass;
            for (const LauncherValue& value : values) {
                line += ' ';
                if (value.kind == LauncherValue::Kind::Text) line += "\"" + value.text + "\"";
                else if (value.kind == LauncherValue::Kind::Flag) line += value.flag ? "1" : "0";
                else line += std::to_string(value.number);
            }
            built_.push_back(line);
            auto* window = new RecordingWindow;
            windows_.push_back(window);
            return window;
        });
    }

    std::unique_ptr<LauncherRegistry> registry_;
    std::vector<std::string> built_;
    std::vector<QVWindow*> windows_;
};

TEST_F(LauncherBehavioursTest, VariantsFollowTheirOptions) {
    ConfigOptions& options = ApplicationState::Current().CompanyOptions();
    for (const char* windowClass : {"QVWStandardNotes", "QVWNotes", "QVWCustomerContacts", "QVWStockGroupValues"})
        Record(windowClass);
    registry_->Launch(5090);
    options.SetFlag(10358, true);
    registry_->Launch(5090);
    registry_->Launch(5093);
    options.SetFlag(10222, true);
    registry_->Launch(5093);
    options.SetNumber(10600, 15);
    options.SetFlag(10005, true);
    registry_->Launch(3205);
    options.SetFlag(10003, true);
    registry_->Launch(3205);
    EXPECT_EQ(built_, (std::vector<std::string>{
                          "QVWStandardNotes 40", "QVWNotes 40", "QVWCustomerContacts 0 0 1", "QVWCustomerContacts 1 0 0 1",
                          "QVWStockGroupValues \" \" 15 0 0", "QVWStockGroupValues 15 0 1 0"}));
    for (QVWindow* window : windows_) window->Close();
    CApplication::ProcessEvents();
}

TEST_F(LauncherBehavioursTest, TheCashFlowWindowIsOpenedOnce) {
    Record("QVWCashFlow");
    CWindow::SetNextWindowIcon(0);
    QVWindow* first = registry_->Launch(5268);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CWindow::NextWindowIcon(), 2114) << "the row's icon";
    EXPECT_EQ(registry_->Launch(5268), nullptr) << "the open one comes to the front";
    EXPECT_EQ(built_.size(), 1u);
    first->Close();
    CApplication::ProcessEvents();
    EXPECT_NE(registry_->Launch(5268), nullptr);
    EXPECT_EQ(built_.size(), 2u);
}

TEST_F(LauncherBehavioursTest, ThePhoneCallIsBuiltInItsSchemaAndEndedByTheDispatcher) {
    Record("QVWPhoneCall");
    Appearance.SetColorSchema(2);
    auto* call = dynamic_cast<RecordingWindow*>(registry_->Launch(5555));
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->schema, LauncherBehaviours::CallSchema);
    EXPECT_EQ(Appearance.GetColorSchema(), 2);
    EXPECT_EQ(built_.back(), "QVWPhoneCall 0");
    LauncherBehaviours::EndCall(true);
    ASSERT_FALSE(call->commands.empty());
    EXPECT_EQ(call->commands.back(), (std::pair<int, long>{20005, -777}));
    call->Close();
    CApplication::ProcessEvents();
    // With no call open, nothing is sent.
    LauncherBehaviours::EndCall(false);
    auto* second = dynamic_cast<RecordingWindow*>(registry_->Launch(5556));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(built_.back(), "QVWPhoneCall 1");
    LauncherBehaviours::EndCall(false);
    EXPECT_EQ(second->commands.back(), (std::pair<int, long>{20005, -666}));
}

// The hand-over opens a window on its keys: hidden, given the keys by the window's own opener, shown
// again; a blank key (or one of two missing) opens it as from the menu.
TEST_F(LauncherBehavioursTest, KeyLaunchersOpenTheirWindowOnTheKeys) {
    Record("QVWCustomerMaster");
    Record("QVWDocEntry");
    std::vector<std::string> opened;
    for (const char* windowClass : {"QVWCustomerMaster", "QVWDocEntry"})
        registry_->RegisterKeyOpener(windowClass, [&opened](QVWindow& window, const std::string& key1,
                                                            const std::string& key2) {
            opened.push_back(key1 + "|" + key2 + (window.IsVisible() ? " shown" : " hidden"));
        });
    struct Case {
        int command;
        const char* key1;
        const char* key2;
        const char* opened;
    };
    const Case cases[] = {
        {5022, "C00012", "C00012", "C00012|C00012 hidden"},
        {5022, "   ", "   ", ""},
        {4500, "C00012", "BOL", "C00012|BOL hidden"},
        {4500, "C00012", "", ""},
    };
    for (const Case& c : cases) {
        opened.clear();
        QVWindow* window = registry_->LaunchWithKeys(c.command, c.key1, c.key2);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(opened.empty() ? std::string() : opened[0], c.opened) << c.command << " " << c.key1;
        EXPECT_TRUE(window->IsVisible()) << "shown again";
    }
    for (QVWindow* window : windows_) window->Close();
    CApplication::ProcessEvents();
}

}  // namespace


// The CRM customer window that finds nothing to show is closed by its launcher at once, without its
// extra commands; a usable one stays open.
TEST_F(LauncherBehavioursTest, AnUnusableCrmCustomerWindowIsClosedAtOnce) {
    Record("QVWCrmCustomer");
    bool usable = false;
    LauncherBehaviours::SetUsableCheck(LauncherBehaviours::CrmCustomerCommand,
                                       [&usable](QVWindow&) { return usable; });
    int before = OpenWindowCount;
    EXPECT_EQ(registry_->Launch(3508), nullptr);
    CApplication::ProcessEvents();
    EXPECT_EQ(built_.size(), 1u) << "the window was built";
    EXPECT_EQ(OpenWindowCount, before) << "and closed at once";
    usable = true;
    QVWindow* window = registry_->Launch(3508);
    ASSERT_NE(window, nullptr);
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindowCount, before + 1);
    window->Close();
    CApplication::ProcessEvents();
    LauncherBehaviours::SetUsableCheck(LauncherBehaviours::CrmCustomerCommand, nullptr);
}
