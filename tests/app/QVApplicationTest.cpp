// The program on the demo the set-up makes, driven as a user would: start-up, the sign-in window,
// the company opened with its title and menus, the year changed, the company closed, the exit with
// and without open windows.
#include "app/QVApplication.h"

#include "app/CommandDispatcher.h"
#include "app/LauncherRegistry.h"
#include "app/MainMenuBar.h"
#include "app/StartupValues.h"
#include "app/QVTaskWindow.h"
#include "app/QVWLogin.h"
#include "app/StartupValues.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "framework/QVButtonOk.h"
#include "framework/QVTextField.h"
#include "framework/ReportLink.h"
#include "framework/QVWindow.h"
#include "framework/UserSettings.h"
#include "kit/Bell.h"
#include "kit/Key.h"
#include "kit/ModalScript.h"
#include "kit/TestInput.h"
#include "kit/WindowSnapshot.h"
#include "print/PrintContext.h"
#include "ApplicationFixture.h"
#include "framework/FormFixture.h"
#include "support/GuiTestApplication.h"

#include <sys/resource.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

QVWLogin* OpenLogin() {
    for (QVWindow* window : OpenWindowList) {
        if (window == nullptr) break;
        if (auto* login = dynamic_cast<QVWLogin*>(window)) return login;
    }
    return nullptr;
}

QVButtonOk* OkButton(QVWLogin& login) {
    for (CView* view : login.GetViews())
        if (auto* ok = dynamic_cast<QVButtonOk*>(view)) return ok;
    return nullptr;
}

std::string Slot(int slot) {
    char text[UserSettingSize] = {};
    ReadUserSetting(slot, text);
    return text;
}

class QVApplicationTest : public ApplicationFixture {
protected:
    // QVAPPCON 15001 on the demo's common database: users sign in.
    void UsersSignIn(bool on) {
        QVDbase common(&environment_);
        ASSERT_TRUE(common.Connect(FileConnect(DemoSetup::CommonFile).c_str()));
        std::string sql = std::string("UPDATE QVAPPCON SET STATO='") + (on ? "S" : "N") + "' WHERE CODICE=15001";
        ASSERT_TRUE(common.ExecuteDirect(sql.c_str()));
    }
    const CMenuItem* Item(long tag) const { return application_->MenuBar().FindItem(tag); }
    std::string Title(int message) const { return GetMessageText(static_cast<unsigned short>(message)); }
};

TEST(HandOverCommandTest, TheFirstArgumentNamesTheCommand) {
    const std::pair<const char*, long> cases[] = {
        {"-suonailtelefono", 5555}, {"-arrivadatrasf", 5556}, {"5558", 5558}, {"5555", 0}, {"", 0}, {"-ARRIVADATRASF", 0}};
    for (const auto& [argument, command] : cases) EXPECT_EQ(QVApplication::HandOverCommand(argument), command) << argument;
}

TEST_F(QVApplicationTest, StartUpShowsTheFileAndHelpMenusAndTheSignInWindow) {
    Start();
    ASSERT_NE(OpenLogin(), nullptr);
    const CMenuBar& bar = application_->MenuBar();
    ASSERT_EQ(bar.Menus().size(), 2u);
    EXPECT_EQ(bar.Menus()[0].Tag(), MainMenuBar::FileMenu);
    EXPECT_EQ(bar.Menus()[1].Tag(), MainMenuBar::HelpMenu);
    struct Entry {
        long tag;
        int message;
        bool enabled;
    };
    EXPECT_EQ(Title(379), "&Apri Ditta");
    const Entry entries[] = {{1001, 379, true},  {1002, 380, false}, {2001, 381, true},   {2002, 382, false},
                             {2003, 383, false}, {11000, 384, true}, {9999, 385, true},   {1501, 387, false},
                             {1503, 1564, false}, {1504, 1588, false}, {1505, 2096, false}, {1003, 388, true}};
    for (const Entry& e : entries) {
        ASSERT_NE(Item(e.tag), nullptr) << e.tag;
        EXPECT_EQ(Item(e.tag)->Title(), Title(e.message)) << e.tag;
        EXPECT_EQ(Item(e.tag)->IsEnabled(), e.enabled) << e.tag;
    }
    // A second sign-in window is not opened: a beep.
    application_->DoMenuCommand(1001);
    EXPECT_EQ(Bell::Count(), 1);
}

TEST_F(QVApplicationTest, TheAdministratorSignsInChangesTheYearAndClosesTheCompany) {
    {
        QVDbase company(&environment_);
        ASSERT_TRUE(company.Connect(FileConnect(DemoSetup::CompanyFile).c_str()));
        Query::QueryText(&company, "INSERT INTO ESC (CODICE, EURO_SN) VALUES ('2025', 'S')");
    }
    Start();
    // With TELVO_SNAPSHOTS set, the pictures of the documentation are taken here.
    ASSERT_NE(OpenLogin(), nullptr);
    WindowSnapshot::Save(*OpenLogin(), "login-window");
    SignIn("00001", "ADMIN", "sbagliata");
    ASSERT_NE(OpenLogin(), nullptr) << "a wrong password keeps the window open";
    ASSERT_FALSE(ModalScript::Shown().empty());
    EXPECT_TRUE(ModalScript::Shown().back().Shows(Title(1138)));
    EXPECT_FALSE(CompanyParameters::Current().CompanyOpen);

    SignIn("00001", "ADMIN", Password);
    EXPECT_EQ(OpenLogin(), nullptr);
    ASSERT_TRUE(CompanyParameters::Current().CompanyOpen);
    EXPECT_EQ(application_->TaskWindow()->GetTitle(), "telvo [00001 DITTA DIMOSTRATIVA] [ADMIN   ] ");
    const CSubmenu* years = application_->MenuBar().FindMenu(MainMenuBar::YearMenu);
    ASSERT_NE(years, nullptr);
    ASSERT_EQ(years->Items().size(), 2u);
    EXPECT_EQ(years->Items()[0].Title(), "2025");
    EXPECT_FALSE(years->Items()[0].IsChecked());
    EXPECT_TRUE(years->Items()[1].IsChecked());
    std::vector<long> bar;
    for (const CSubmenu& menu : application_->MenuBar().Menus()) bar.push_back(menu.Tag());
    EXPECT_EQ(bar, (std::vector<long>{10000, 20100, 20200, 20700, 20710, 20870, 20300, 20400, 20800, 20850, 20851,
                                      20871, 20875, MainMenuBar::YearMenu, 20500, 10001}))
        << "the module menus and the reports menu, then the year and utilities menus before help";
    EXPECT_FALSE(Item(1001)->IsEnabled());
    EXPECT_TRUE(Item(1002)->IsEnabled());
    WindowSnapshot::Save(*application_->TaskWindow(), "main-window");

    application_->DoMenuCommand(20001);
    EXPECT_EQ(ApplicationState::Current().Year(), 2025);
    EXPECT_TRUE(Item(20001)->IsChecked());
    EXPECT_FALSE(Item(20002)->IsChecked());

    application_->DoMenuCommand(1002);
    EXPECT_FALSE(CompanyParameters::Current().CompanyOpen);
    EXPECT_EQ(application_->MenuBar().FindMenu(MainMenuBar::YearMenu), nullptr);
    EXPECT_EQ(application_->MenuBar().Menus().size(), 2u) << "the module menus go with the company";
    EXPECT_TRUE(Item(1001)->IsEnabled());
    EXPECT_FALSE(Item(1002)->IsEnabled());
    EXPECT_EQ(application_->TaskWindow()->GetTitle(), "telvo");
    EXPECT_EQ(application_->CompanyConnection(), nullptr);
}

// The whole walk as the user makes it: typed fields left with Tab, OK clicked, menu entries chosen on
// the task window, the exit from the menu and from the window's close box.
TEST_F(QVApplicationTest, KeysAndClicksSignInWalkTheMenusAndExit) {
    {
        QVDbase company(&environment_);
        ASSERT_TRUE(company.Connect(FileConnect(DemoSetup::CompanyFile).c_str()));
        Query::QueryText(&company, "INSERT INTO ESC (CODICE, EURO_SN) VALUES ('2025', 'S')");
    }
    Start();
    QVTaskWindow& task = *application_->TaskWindow();
    QVWLogin* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    login->SetFocusedView(login->Company());
    for (const char* text : {"00001", "ADMIN"}) {
        TestInput::Type(*login, text);
        TestInput::PressKey(*login, Key::Tab);
        CApplication::ProcessEvents();
    }
    EXPECT_EQ(login->GetFocusedView(), login->Password());
    TestInput::Type(*login, Password);
    ASSERT_NE(OkButton(*login), nullptr);
    ASSERT_TRUE(TestInput::Click(*OkButton(*login)));
    CApplication::ProcessEvents();
    ASSERT_EQ(OpenLogin(), nullptr);
    ASSERT_TRUE(CompanyParameters::Current().CompanyOpen);
    EXPECT_EQ(task.GetTitle(), "telvo [00001 DITTA DIMOSTRATIVA] [ADMIN   ] ");

    // The menus as shown: catalogue titles, the entries of later work greyed, the years with the
    // current one checked and its euro label.
    struct Entry {
        long tag;
        int message;
        bool enabled;
    };
    const Entry entries[] = {{1001, 379, false}, {1002, 380, true},   {2001, 381, true},  {2002, 382, false},
                             {11000, 384, true}, {9999, 385, true},   {1501, 387, false}, {1505, 2096, false}};
    for (const Entry& e : entries) {
        EXPECT_EQ(TestInput::MenuItemTitle(task, static_cast<int>(e.tag)), Title(e.message)) << e.tag;
        if (!e.enabled) EXPECT_FALSE(TestInput::ChooseMenuItem(task, static_cast<int>(e.tag))) << e.tag;
    }
    EXPECT_EQ(TestInput::MenuItemTitle(task, 20001), "2025");
    EXPECT_FALSE(TestInput::MenuItemChecked(task, 20001));
    EXPECT_TRUE(TestInput::MenuItemChecked(task, 20002));
    ASSERT_TRUE(TestInput::ChooseMenuItem(task, 20001));
    CApplication::ProcessEvents();
    EXPECT_EQ(ApplicationState::Current().Year(), 2025);
    EXPECT_TRUE(TestInput::MenuItemChecked(task, 20001));
    EXPECT_FALSE(TestInput::MenuItemChecked(task, 20002));
    EXPECT_TRUE(TestInput::ChooseMenuItem(task, 11000));
    CApplication::ProcessEvents();

    // Closed from the file menu: the years go, "Apri Ditta" comes back.
    ASSERT_TRUE(TestInput::ChooseMenuItem(task, 1002));
    CApplication::ProcessEvents();
    EXPECT_FALSE(CompanyParameters::Current().CompanyOpen);
    EXPECT_EQ(TestInput::MenuItemTitle(task, 20001), "");
    EXPECT_FALSE(TestInput::ChooseMenuItem(task, 1002));

    // Opened again: the sign-in window is open, so the exit asks; "No" keeps the program.
    ASSERT_TRUE(TestInput::ChooseMenuItem(task, 1001));
    CApplication::ProcessEvents();
    ASSERT_NE(OpenLogin(), nullptr);
    ModalScript::Answer({ModalAction::Button(20004)});
    ASSERT_TRUE(TestInput::ChooseMenuItem(task, 9999));
    CApplication::ProcessEvents();
    EXPECT_FALSE(application_->Exited());
    EXPECT_TRUE(ModalScript::Shown().back().Shows("Ci sono finestre attive."));
    // The close box is the same exit; "Sì" ends the run.
    ModalScript::Answer({ModalAction::Button(20003)});
    TestInput::PressCloseBox(task);
    CApplication::ProcessEvents();
    EXPECT_TRUE(application_->Exited());
    EXPECT_EQ(OpenLogin(), nullptr);
    EXPECT_EQ(Slot(0), "") << "the company closed by the user is not remembered";
}

TEST_F(QVApplicationTest, ExitAsksWhileWindowsAreOpenAndRemembersTheCompany) {
    Start();
    SignIn("00001", "ADMIN", Password);
    ASSERT_TRUE(CompanyParameters::Current().CompanyOpen);
    application_->DoMenuCommand(20001);  // the demo's only year, checked again
    application_->DoMenuCommand(1001);   // the sign-in window is a program window: one is open
    ASSERT_NE(OpenLogin(), nullptr);

    ModalScript::Answer({ModalAction::Button(20004)});
    application_->DoMenuCommand(9999);
    EXPECT_FALSE(application_->Exited());
    EXPECT_NE(OpenLogin(), nullptr);
    EXPECT_TRUE(ModalScript::Shown().back().Shows("Ci sono finestre attive."));
    EXPECT_TRUE(ModalScript::Shown().back().Shows("Uscire comunque?"));

    ModalScript::Answer({ModalAction::Button(20003)});
    application_->DoMenuCommand(9999);
    CApplication::ProcessEvents();
    EXPECT_TRUE(application_->Exited());
    EXPECT_EQ(OpenLogin(), nullptr);
    EXPECT_EQ(Slot(0), "00001");
    EXPECT_EQ(Slot(1), "DITTA DIMOSTRATIVA");
    EXPECT_EQ(Slot(3), "2026");
}

TEST_F(QVApplicationTest, ExitWithoutWindowsAsksNothingAndAStartThatFailedForgetsNothing) {
    std::string kept = "00001";
    WriteUserSetting(0, kept.data());
    Start();
    QVWLogin* login = OpenLogin();
    ASSERT_NE(login, nullptr);
    login->DoCommand(20005, 0);  // Annulla
    CApplication::ProcessEvents();
    ASSERT_EQ(OpenLogin(), nullptr);
    size_t boxes = ModalScript::Shown().size();
    application_->DoMenuCommand(9999);
    EXPECT_TRUE(application_->Exited());
    EXPECT_EQ(ModalScript::Shown().size(), boxes);
    EXPECT_EQ(Slot(0), "00001") << "no company was opened in this run";
}

int reportWindowsClosed = 0;
int NoReportWindows() { return 0; }
int CloseReportWindows() { return ++reportWindowsClosed, 0; }

TEST_F(QVApplicationTest, TheEndOfTheRunStopsTheReportLink) {
    ReportLink::Entries entries;
    entries.countWindows = &NoReportWindows;
    entries.closeAllWindows = &CloseReportWindows;
    ReportLink::Install(entries);
    Start();
    ASSERT_NE(OpenLogin(), nullptr);
    OpenLogin()->DoCommand(20005, 0);  // Annulla
    CApplication::ProcessEvents();
    application_->DoMenuCommand(9999);
    EXPECT_TRUE(application_->Exited());
    EXPECT_EQ(reportWindowsClosed, 1) << "the link's stop closes its windows once";
    ReportLink::Install(ReportLink::Entries{});
}

TEST_F(QVApplicationTest, WithoutSignInStartUpOpensTheCompanyUsedLastOrSaysOnceItIsGone) {
    UsersSignIn(false);
    struct Case {
        const char* code;
        bool open;
        size_t boxes;
    };
    for (const Case& c : {Case{"00009", false, 1}, Case{"00001", true, 0}, Case{"", false, 0}}) {
        SCOPED_TRACE(c.code);
        std::string code = c.code;
        WriteUserSetting(0, code.data());
        size_t before = ModalScript::Shown().size();
        Start();
        EXPECT_EQ(OpenLogin(), nullptr);
        EXPECT_EQ(CompanyParameters::Current().CompanyOpen, c.open);
        ASSERT_EQ(ModalScript::Shown().size() - before, c.boxes);
        if (c.boxes) EXPECT_TRUE(ModalScript::Shown().back().Shows("Ditta 00009 non trovata nell'anagrafica delle ditte."));
        if (c.open) EXPECT_EQ(ApplicationState::Current().UserCode(), "KORMA   ");
        application_.reset();
        CompanyParameters::Current().ResetAll();
    }
}

TEST_F(QVApplicationTest, StartUpRaisesTheOpenFileLimitAndNeverLowersIt) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < 400) GTEST_SKIP() << "hard limit too low";
    UsersSignIn(false);
    struct Case {
        rlim_t before;
        rlim_t after;
    };
    for (const Case& c : {Case{100, QVApplication::OpenFileLimit}, Case{400, 400}}) {
        SCOPED_TRACE(c.before);
        rlimit limit = saved;
        limit.rlim_cur = c.before;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
        Start();
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
        EXPECT_EQ(limit.rlim_cur, c.after);
        application_.reset();
        CompanyParameters::Current().ResetAll();
    }
    setrlimit(RLIMIT_NOFILE, &saved);
}

// Another program hands its company (and user) over: with sign-in the window is filled and
// confirmed as the user would, a password still being asked; without it the company opens at once.
TEST_F(QVApplicationTest, AHandedOverCompanyFillsTheSignInOrOpensAtOnce) {
    struct Case {
        const char* name;
        bool signIn;
        const char* user;
        const char* companyField;
        const char* userField;
        bool wrongPasswordSaid;
        bool open;
    };
    const Case cases[] = {
        {"sign-in, company and user", true, "ADMIN", "00001", "ADMIN   ", true, false},
        {"sign-in, company only", true, "", "00001", "", false, false},
        {"no sign-in", false, "", nullptr, nullptr, false, true},
    };
    std::string remembered = "00009";
    WriteUserSetting(0, remembered.data());
    StartupValues& values = StartupValues::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsersSignIn(c.signIn);
        values.handOver = true;
        values.companyCode = "00001";
        values.handOverUser = c.user;
        size_t before = ModalScript::Shown().size();
        Start();
        QVWLogin* login = OpenLogin();
        if (c.companyField) {
            ASSERT_NE(login, nullptr);
            EXPECT_EQ(login->Company()->GetText(), c.companyField);
            EXPECT_EQ(login->User()->GetText(), c.userField);
        } else {
            EXPECT_EQ(login, nullptr);
        }
        bool said = ModalScript::Shown().size() > before && ModalScript::Shown().back().Shows(Title(1138));
        EXPECT_EQ(said, c.wrongPasswordSaid);
        EXPECT_EQ(CompanyParameters::Current().CompanyOpen, c.open);
        if (login) login->Close();
        application_.reset();
        CompanyParameters::Current().ResetAll();
    }
    values = StartupValues();
}

TEST_F(QVApplicationTest, AMissingCommonDatabaseStopsTheStartAndMakesNoFile) {
    fs::remove(Folder().File(DemoSetup::CommonFile));
    application_ = std::make_unique<QVApplication>(environment_, QVApplication::Options{Folder().Path(), Folder().File("KMXGENER.RCD"), false, false, false});
    EXPECT_FALSE(application_->StartUp());
    EXPECT_EQ(application_->Messages(), (std::vector<unsigned short>{132, 133}));
    EXPECT_FALSE(fs::exists(Folder().File(DemoSetup::CommonFile)));
}

// Every entry of the bar the administrator of the demo gets carries its catalogue title, and a
// command is enabled exactly when it can run here: its window is built, its program or service is
// there (5357 waits for the e-invoice add-on).
void WalkMenu(const CSubmenu& menu, const CommandDispatcher& dispatcher, int& commands) {
    for (const CMenuItem& item : menu.Items()) {
        if (item.IsSeparator()) continue;
        EXPECT_FALSE(item.Title().empty()) << item.Tag();
        if (item.IsSubmenu()) {
            ASSERT_NE(menu.Child(item.Tag()), nullptr);
            WalkMenu(*menu.Child(item.Tag()), dispatcher, commands);
            continue;
        }
        ++commands;
        if (item.Tag() >= 20000 && item.Tag() < 20100) continue;
        bool built = dispatcher.CanRun(item.Tag());
        if (item.Tag() > 1000 && item.Tag() < 20000 && menu.Tag() > 20000)
            EXPECT_EQ(item.IsEnabled(), built && item.Tag() != 5357) << item.Tag();
    }
}

TEST_F(QVApplicationTest, TheWholeBarOfTheDemoAsAdministrator) {
    Start();
    SignIn("00001", "ADMIN", Password);
    ASSERT_TRUE(CompanyParameters::Current().CompanyOpen);
    int commands = 0;
    for (const CSubmenu& menu : application_->MenuBar().Menus()) {
        EXPECT_FALSE(menu.Head().Title().empty()) << menu.Tag();
        WalkMenu(menu, application_->Dispatcher(), commands);
    }
    EXPECT_GT(commands, 300);
    // With TELVO_SNAPSHOTS set, the bar is saved with the master-data menu open.
    WindowSnapshot::SaveWithMenuOpen(*application_->TaskWindow(), 2, "main-window-menus");
    // A greyed command reached another way: a beep and no window.
    int windows = OpenWindowCount;
    Bell::ResetCount();
    application_->DoMenuCommand(5022);
    EXPECT_EQ(Bell::Count(), LauncherRegistry::Program().IsBuilt(5022) ? 0 : 1);
    if (!LauncherRegistry::Program().IsBuilt(5022)) EXPECT_EQ(OpenWindowCount, windows);
    // The about box, opened from the help menu and closed by the space bar on its Ok.
    ModalScript::Answer({ModalAction::KeyPress(Key::Space)});
    application_->DoMenuCommand(MainMenuBar::About);
    ASSERT_FALSE(ModalScript::Shown().empty());
    EXPECT_EQ(ModalScript::Shown().back().title, "KORMA");
    EXPECT_TRUE(ModalScript::Shown().back().Shows("KORMA TELVO Edition  Rel. 4.53.0"));
    EXPECT_FALSE(ModalScript::Shown().back().leftOpen);
}

TEST_F(QVApplicationTest, TheStockWindowsOfThePreviousYearTakeItOrBeep) {
    {
        QVDbase company(&environment_);
        ASSERT_TRUE(company.Connect(FileConnect(DemoSetup::CompanyFile).c_str()));
        Query::QueryText(&company, "INSERT INTO ESC (CODICE, EURO_SN) VALUES ('2025', 'S')");
    }
    std::vector<std::string> opened;
    LauncherRegistry::Program().RegisterFactory("QVWStockYearBalances", [&opened](const std::vector<LauncherValue>& values) {
        opened.push_back(values.at(0).text + "/" + values.at(1).text);
        return nullptr;
    });
    Start();
    SignIn("00001", "ADMIN", Password);
    ASSERT_TRUE(CompanyParameters::Current().CompanyOpen);
    const int current = ApplicationState::Current().Year();
    Bell::ResetCount();
    application_->DoMenuCommand(3203);
    EXPECT_EQ(opened, (std::vector<std::string>{"2025/" + std::to_string(current)}));
    EXPECT_EQ(Bell::Count(), 0);
    application_->DoMenuCommand(20001);
    ASSERT_EQ(ApplicationState::Current().Year(), 2025);
    application_->DoMenuCommand(3203);
    EXPECT_EQ(opened.size(), 1u) << "no year before the oldest";
    EXPECT_EQ(Bell::Count(), 1);
    LauncherRegistry::Program().RemoveFactory("QVWStockYearBalances");
}

TEST_F(QVApplicationTest, TheEndOfACallEndsTheProgramOnlyAfterAHandOver) {
    for (bool handOver : {false, true}) {
        StartupValues::Current().handOver = handOver;
        Start();
        SignIn("00001", "ADMIN", Password);
        ASSERT_TRUE(CompanyParameters::Current().CompanyOpen);
        application_->DoMenuCommand(11110);
        EXPECT_FALSE(application_->Exited());
        application_->DoMenuCommand(11111);
        EXPECT_EQ(application_->Exited(), handOver);
        application_.reset();
        StartupValues::Current().handOver = false;
    }
    // After the staff contacts the hand-over is over.
    StartupValues::Current().handOver = true;
    Start();
    SignIn("00001", "ADMIN", Password);
    StartupValues::Current().handOver = false;
    application_->DoMenuCommand(5558);
    application_->DoMenuCommand(11111);
    EXPECT_FALSE(application_->Exited());
}

}  // namespace

