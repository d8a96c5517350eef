// The way from a command to its window: the rights check on every path, the budget of statements
// and windows with its exempt commands, greyed commands whose windows are not built, and the copy
// of the menu bar into the navigator panel.
#include "MenuFactsStub.h"
#include "app/CommandDispatcher.h"
#include "app/CommandRights.h"
#include "app/LauncherRegistry.h"
#include "app/ModuleMenuBar.h"
#include "app/ModuleMenus.h"
#include "app/NavigatorMenuCopy.h"
#include "app/NavigatorPanel.h"
#include "framework/MenuCommandRoute.h"
#include "kit/CMenuBar.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A registry whose every row opens the same test class; the factory records the commands it was
// asked to build for and builds nothing.
struct Recorder {
    std::vector<int> built;
    std::vector<std::string> logged;
    int beeps = 0;
    int refusals = 0;
    int common = 0, company = 0, windows = 0;
};

LauncherRegistry TestRegistry(Recorder& recorder, std::initializer_list<int> commands) {
    LauncherRegistry registry;
    for (int command : commands) {
        LauncherRow row;
        row.command = command;
        row.windowClass = "TestWindow" + std::to_string(command);
        registry.AddRow(row);
        registry.RegisterFactory(row.windowClass, [&recorder, command](const std::vector<LauncherValue>&) {
            recorder.built.push_back(command);
            return nullptr;
        });
    }
    return registry;
}

CommandDispatcher::Hooks TestHooks(Recorder& recorder) {
    CommandDispatcher::Hooks hooks;
    hooks.commonStatements = [&recorder] { return recorder.common; };
    hooks.companyStatements = [&recorder] { return recorder.company; };
    hooks.openWindows = [&recorder] { return recorder.windows; };
    hooks.beep = [&recorder] { ++recorder.beeps; };
    hooks.log = [&recorder](const std::string& text, int code) {
        recorder.logged.push_back(text + " / " + std::to_string(code));
    };
    hooks.tooManyWindows = [&recorder] { ++recorder.refusals; };
    return hooks;
}

TEST(CommandDispatcherTest, TheBudgetRefusesOverItsLimits) {
    struct Case {
        int common, company, windows;
        bool allowed;
    };
    const Case cases[] = {{60, 1441, 0, false}, {60, 1440, 0, true}, {0, 0, 39, true}, {0, 0, 40, false},
                          {1500, 0, 39, true}, {1501, 0, 0, false}};
    for (const Case& c : cases) {
        Recorder recorder;
        LauncherRegistry registry = TestRegistry(recorder, {4004});
        MenuFactsStub facts;
        CommandDispatcher dispatcher(registry, CommandRights::Program(), facts, TestHooks(recorder));
        recorder.common = c.common;
        recorder.company = c.company;
        recorder.windows = c.windows;
        CommandDispatcher::Outcome outcome = dispatcher.Run(4004);
        SCOPED_TRACE(std::to_string(c.common) + "+" + std::to_string(c.company) + " " + std::to_string(c.windows));
        EXPECT_EQ(outcome == CommandDispatcher::Outcome::OverBudget, !c.allowed);
        EXPECT_EQ(recorder.built.size(), c.allowed ? 1u : 0u);
        EXPECT_EQ(recorder.refusals, c.allowed ? 0 : 1);
    }
    Recorder recorder;
    LauncherRegistry registry = TestRegistry(recorder, {4004});
    MenuFactsStub facts;
    CommandDispatcher dispatcher(registry, CommandRights::Program(), facts, TestHooks(recorder));
    recorder.common = 60;
    recorder.company = 1441;
    recorder.windows = 7;
    dispatcher.Run(4004);
    ASSERT_EQ(recorder.logged.size(), 1u);
    EXPECT_EQ(recorder.logged[0],
              "TooManyHandles - ObjectInUse Comuni: 60 Ditta: 1441 - MaxSQLStmt: 1500 - NumWin: 7 - MaxNum: 40 / -1000");
    recorder.windows = 40;
    for (long exempt : {9999, 1003, 2001, 2002, 1002, 1001}) EXPECT_TRUE(dispatcher.WithinBudget(exempt)) << exempt;
    EXPECT_FALSE(dispatcher.WithinBudget(1004));
}

// Commands reached along every path: the user without the right never gets the window, the user
// with it does. The goods groups 1008 ask right 41 in the menu whatever their extra commands ask.
TEST(CommandDispatcherTest, RightsHoldOnEveryPath) {
    struct Case {
        long command;
        int built;     // the window the command opens
        int right;     // a right that lets it through; -1: none needed
    };
    const Case cases[] = {
        {5022, 5022, 116}, {1008, 1008, 41},  {3516, 3516, 413}, {5274, 5274, 477},
        {5560, 5560, 116}, {5570, 5570, 120}, {5590, 5590, 173}, {4004, 4004, -1},
        {4001, 4001, -1},  {1503, 1503, -1},
        // The outside programs by the rights behind their link switches; the navigators' hand-over.
        {5058, 5058, 183}, {5054, 5054, 184}, {5600, 5600, 339}, {5601, 5601, 345},
    };
    enum class Path { Menu, ExtraCommand, PlugIn, HandOver };
    for (Path path : {Path::Menu, Path::ExtraCommand, Path::PlugIn, Path::HandOver}) {
        for (const Case& c : cases) {
            for (bool held : {false, true}) {
                Recorder recorder;
                LauncherRegistry registry = TestRegistry(recorder, {c.built});
                MenuFactsStub facts;
                // Rights of other entries and every option do not help.
                facts.rights = {42, 117, 121};
                for (long code = 10000; code < 10400; ++code) facts.options.insert(code);
                if (held && c.right >= 0) facts.rights.insert(c.right);
                CommandDispatcher dispatcher(registry, CommandRights::Program(), facts, TestHooks(recorder));
                switch (path) {
                case Path::Menu:
                case Path::PlugIn:
                case Path::HandOver:
                    dispatcher.Run(c.command);
                    break;
                case Path::ExtraCommand:
                    SetMenuCommandRoute([&dispatcher](int command) { dispatcher.Run(command); });
                    EXPECT_TRUE(RouteMenuCommand(static_cast<int>(c.command)));
                    SetMenuCommandRoute(nullptr);
                    break;
                }
                bool expected = held || c.right < 0;
                SCOPED_TRACE(std::to_string(c.command) + (held ? " held" : " not held"));
                EXPECT_EQ(recorder.built.size(), expected ? 1u : 0u);
                EXPECT_EQ(recorder.beeps, expected ? 0 : 1);
                if (!expected) {
                    ASSERT_EQ(recorder.logged.size(), 1u);
                    EXPECT_EQ(recorder.logged[0], "CommandNotAllowed - Command: " + std::to_string(c.command) + " / -1001");
                }
            }
        }
    }
    EXPECT_FALSE(RouteMenuCommand(4004));
}

TEST(CommandDispatcherTest, AHandOverCommandTakesTheRightsOfItsWindow) {
    EXPECT_EQ(CommandRights::Target(5560), 5022);
    EXPECT_EQ(CommandRights::Target(5570), 3001);
    EXPECT_EQ(CommandRights::Target(5580), 5046);
    EXPECT_EQ(CommandRights::Target(5590), 4500);
    EXPECT_EQ(CommandRights::Target(5600), 5204);
    EXPECT_EQ(CommandRights::Target(5601), 5210);
    EXPECT_EQ(CommandRights::Target(5022), 5022);
    MenuFactsStub facts;
    facts.rights = {194};
    EXPECT_TRUE(CommandRights::Program().Allowed(5580, facts));
    EXPECT_FALSE(CommandRights::Program().Allowed(5590, facts));
}

TEST(CommandDispatcherTest, ACommandWithoutItsWindowBeepsAndOpensNothing) {
    Recorder recorder;
    LauncherRegistry registry = TestRegistry(recorder, {});
    MenuFactsStub facts;
    facts.allRights = true;
    CommandDispatcher dispatcher(registry, CommandRights::Program(), facts, TestHooks(recorder));
    EXPECT_EQ(dispatcher.Run(5022), CommandDispatcher::Outcome::NotBuilt);
    EXPECT_EQ(recorder.beeps, 1);
    EXPECT_TRUE(recorder.logged.empty());
}

TEST(CommandDispatcherTest, OutsideGatesStopACommand) {
    Recorder recorder;
    LauncherRegistry registry = TestRegistry(recorder, {4004});
    MenuFactsStub facts;
    CommandDispatcher::Hooks hooks = TestHooks(recorder);
    hooks.outsideGates = [](long) { return false; };
    CommandDispatcher dispatcher(registry, CommandRights::Program(), facts, hooks);
    EXPECT_EQ(dispatcher.Run(4004), CommandDispatcher::Outcome::Stopped);
    EXPECT_TRUE(recorder.built.empty());
    EXPECT_EQ(recorder.beeps, 0);
}

// An unregistered window's command is greyed with the menu's shape unchanged; registering its
// factory enables it at the next opening.
TEST(CommandDispatcherTest, RegisteringAWindowEnablesItsCommandAtTheNextOpening) {
    Recorder recorder;
    LauncherRegistry registry = TestRegistry(recorder, {});
    MenuFactsStub facts;
    facts.allRights = true;
    auto available = [&registry](long command) { return registry.IsBuilt(static_cast<int>(command)); };
    CMenuBar bar;
    bar.Append(CSubmenu("File", 10000));
    bar.Append(CSubmenu("Esercizi", 20000));
    bar.Append(CSubmenu("Help", 10001));
    ModuleMenuBar::Add(bar, facts, available);
    std::vector<long> order;
    for (const CSubmenu& menu : bar.Menus()) order.push_back(menu.Tag());
    EXPECT_EQ(order, (std::vector<long>{10000, 20100, 20200, 20700, 20710, 20870, 20300, 20400, 20800, 20850, 20851,
                                        20871, 20000, 20500, 10001}));
    EXPECT_FALSE(bar.FindMenu(20871)->Head().IsEnabled()) << "the module of the report link has not started";
    EXPECT_FALSE(bar.FindItem(5357)->IsEnabled());
    ASSERT_NE(bar.FindItem(5022), nullptr);
    EXPECT_FALSE(bar.FindItem(5022)->IsEnabled());
    size_t entries = bar.FindMenu(20200)->Items().size();

    LauncherRow row;
    row.command = 5022;
    row.windowClass = "QVWCustomerMaster";
    registry.AddRow(row);
    registry.RegisterFactory("QVWCustomerMaster", [](const std::vector<LauncherValue>&) { return nullptr; });
    ModuleMenuBar::Remove(bar);
    EXPECT_EQ(bar.FindMenu(20871), nullptr);
    EXPECT_EQ(bar.Menus().size(), 3u) << "the utilities menu goes too";
    facts.zubVersion = 10100;
    facts.switches = {"Zub"};
    ModuleMenuBar::Add(bar, facts, available);
    EXPECT_TRUE(bar.FindItem(5022)->IsEnabled());
    EXPECT_TRUE(bar.FindMenu(20871)->Head().IsEnabled());
    EXPECT_TRUE(bar.FindItem(5357)->IsEnabled()) << "enabled from release 1.1.0 of the module";
    EXPECT_EQ(bar.FindMenu(20200)->Items().size(), entries);
}

struct NavigatorRecord {
    int level;
    std::string title, label;
    int key, tag;
    std::string flags;
};

std::vector<NavigatorRecord>& Records() {
    static std::vector<NavigatorRecord> records;
    return records;
}

int RecordMenuItem(int level, const char* title, const char* label, int key, int tag, const char* flags) {
    Records().push_back({level, title, label, key, tag, flags});
    return 1;
}

TEST(CommandDispatcherTest, TheNavigatorReceivesTheBarDepthFirst) {
    Records().clear();
    NavigatorPanel absent;
    CMenuBar bar;
    bar.Append(CSubmenu("File", 10000));
    CSubmenu custom(std::string(70, 'x'), 20999, 'x');
    custom.Append(CMenuItem("Uno", 5022, 'U'));
    custom.Append(CMenuItem::MakeSeparator());
    CSubmenu nested("Dentro", 21117, 'D');
    nested.Append(CMenuItem("Due", 4002, 'c', 0));
    custom.AppendSubmenu(nested);
    bar.Append(custom);
    bar.Append(CSubmenu("Esercizi", 20000));
    bar.Append(CSubmenu("Help", 10001));
    // Without the library the copy runs through and hands nothing over.
    NavigatorMenuCopy::CopyMenuBarToNavigator(bar, absent);
    EXPECT_TRUE(Records().empty());

    DynamicLibrary::RegisterStandIn("KMXNAV", {{"KMXNavSetMenuItem", reinterpret_cast<void*>(&RecordMenuItem)}});
    NavigatorPanel panel;
    ASSERT_TRUE(panel.Load());
    NavigatorMenuCopy::CopyMenuBarToNavigator(bar, panel);
    DynamicLibrary::RemoveStandIn("KMXNAV");
    ASSERT_EQ(Records().size(), 5u);
    const NavigatorRecord& top = Records()[0];
    EXPECT_EQ(top.level, 0);
    EXPECT_EQ(top.title, std::string(64, 'x'));
    EXPECT_EQ(top.label, std::string(64, 'x'));
    EXPECT_EQ(top.tag, 20999);
    EXPECT_EQ(top.flags, "0001");
    EXPECT_EQ(Records()[1].level, 1);
    EXPECT_EQ(Records()[1].tag, 5022);
    EXPECT_EQ(Records()[1].flags, "0001");
    const NavigatorRecord& separator = Records()[2];
    EXPECT_EQ(separator.title, std::string(40, '-'));
    EXPECT_EQ(separator.label, "");
    EXPECT_EQ(separator.key, ' ');
    EXPECT_EQ(separator.tag, 0);
    EXPECT_EQ(separator.flags, "1000");
    EXPECT_EQ(Records()[3].level, 1);
    EXPECT_EQ(Records()[3].title, "Dentro");
    EXPECT_EQ(Records()[3].flags, "0001");
    EXPECT_EQ(Records()[4].level, 2);
    EXPECT_EQ(Records()[4].tag, 4002);
    EXPECT_EQ(Records()[4].flags, "0000");
}

}  // namespace
