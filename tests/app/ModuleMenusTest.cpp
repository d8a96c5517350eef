// The module menus built from their descriptions for users and companies of several kinds: which
// entries, separators and nested submenus each gets, in order.
#include "MenuFactsStub.h"
#include "app/MenuBuilder.h"
#include "app/ModuleMenus.h"
#include "db/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The entries of a menu in one line: command tags, "-" for a separator, "tag[...]" for a nested
// submenu, "!" after a disabled command.
std::string Shape(const CSubmenu& menu) {
    std::ostringstream out;
    bool first = true;
    for (const CMenuItem& item : menu.Items()) {
        if (!first) out << ' ';
        first = false;
        if (item.IsSeparator()) {
            out << '-';
        } else if (item.IsSubmenu()) {
            out << item.Tag() << '[' << Shape(*menu.Child(item.Tag())) << ']';
        } else {
            out << item.Tag() << (item.IsEnabled() ? "" : "!");
        }
    }
    return out.str();
}

const MenuDescription& Menu(long tag) {
    for (const MenuDescription& menu : ModuleMenus())
        if (menu.Tag() == tag) return menu;
    throw std::runtime_error("no menu " + std::to_string(tag));
}

CSubmenu Build(long tag, const MenuFacts& facts) {
    return MenuBuilder(facts, nullptr).Build(Menu(tag));
}

MenuFactsStub Everything() {
    MenuFactsStub facts;
    facts.allRights = true;
    for (long code = 10000; code < 10400; ++code) facts.options.insert(code);
    facts.options.insert(90520);
    facts.options.insert(90530);
    facts.numbers[11030] = 3;
    facts.texts[12001] = "20261231";
    facts.applicationOptions.insert(15001);
    return facts;
}

struct Counts {
    int commands = 0, submenus = 0, separators = 0;
};

Counts FirstLevel(const CSubmenu& menu) {
    Counts counts;
    for (const CMenuItem& item : menu.Items()) {
        if (item.IsSeparator())
            ++counts.separators;
        else if (item.IsSubmenu())
            ++counts.submenus;
        else
            ++counts.commands;
    }
    return counts;
}

TEST(ModuleMenusTest, EveryDescriptionReads) {
    for (const char* text : ModuleMenuTexts()) {
        MenuDescription description;
        EXPECT_TRUE(description.Parse(text)) << description.Error();
    }
    ASSERT_EQ(ModuleMenus().size(), 12u);
    std::vector<long> order;
    for (const MenuDescription& menu : ModuleMenus()) order.push_back(menu.Tag());
    EXPECT_EQ(order, (std::vector<long>{20100, 20200, 20700, 20710, 20870, 20300, 20400, 20800, 20850, 20851, 20871,
                                        20500}));
}

TEST(ModuleMenusTest, WithEverythingTheFirstLevelsHoldTheirCounts) {
    MenuFactsStub facts = Everything();
    Counts master = FirstLevel(Build(20200, facts));
    EXPECT_EQ(master.commands, 28);
    EXPECT_EQ(master.submenus, 3);
    EXPECT_EQ(master.separators, 7);
    Counts accounting = FirstLevel(Build(20700, facts));
    EXPECT_EQ(accounting.commands, 25);
    EXPECT_EQ(accounting.submenus, 8);
    EXPECT_EQ(accounting.separators, 13);
}

TEST(ModuleMenusTest, NobodyGetsAnEmptyTopMenuTakenAway) {
    MenuFactsStub nobody;
    for (const MenuDescription& description : ModuleMenus()) {
        CSubmenu menu = MenuBuilder(nobody, nullptr).Build(description);
        EXPECT_EQ(menu.Tag(), description.Tag());
        // Only the entries without a condition, and the always appended submenus.
        if (description.Tag() == 20100) EXPECT_EQ(Shape(menu), "21110[] 22150[] 22100[] 4001");
        else if (description.Tag() == 20700) EXPECT_EQ(Shape(menu), "21132[]");
        else if (description.Tag() == 20300) EXPECT_EQ(Shape(menu), "4004");
        else if (description.Tag() == 20200) EXPECT_EQ(Shape(menu), "");
        else EXPECT_EQ(Shape(menu), "") << description.Tag();
    }
}

struct MenuCase {
    const char* name;
    long menu;
    std::set<int> rights;
    std::set<long> options;
    const char* shape;
};

std::vector<MenuCase> Cases() {
    return {
        // Master data: the count reset before the descriptions by language.
        {"option 10019 off: one group up to 5241", 20200, {120, 124}, {10020}, "3001 3005 -"},
        {"10019 on, no rights of 21134: one group still", 20200, {120, 124}, {10019, 10020}, "3001 3005 -"},
        {"10019 on, only 3001 before 21134: no separator", 20200, {120}, {10019}, "3001"},
        {"10019 on with 21134: its separator stands", 20200, {120, 262, 124}, {10019, 10020},
         "3001 21134[5121] - 3005 -"},
        {"the uncounted print alone leaves no 21117", 20200, {}, {}, ""},
        {"21117 with one print: 4002 comes with it", 20200, {342}, {}, "21117[4002 5207 -]"},
        {"3507 needs a number above zero", 20200, {395, 400}, {}, "21129[3502] -"},
        {"separator of 21129 by the rights of 3516", 20200, {395, 411}, {}, "21129[3502 - 3516] -"},
        {"3516 alone, no separator before it", 20200, {412}, {}, "21129[3516] -"},
        // Accounting.
        {"21132 stands empty and is followed directly", 20700, {429}, {}, "21132[] 5260 -"},
        {"keeps the count: two separators side by side", 20700, {191}, {}, "5042 - - 21132[]"},
        {"21114: first group and 5183", 20700, {141, 328}, {}, "21114[5037 - - 5183] - 21132[]"},
        {"5318 is counted nowhere", 20700, {525}, {}, "21132[] 5318"},
        {"5266 and 5267 need application option 15001", 20700, {471, 472, 469}, {}, "21132[] 5268"},
        {"5312 needs option 90530", 20700, {519}, {}, "21132[]"},
        {"5312 with option 90530", 20700, {519}, {90530}, "5312 - 21132[]"},
        {"5357 is created disabled", 20700, {560}, {}, "21132[] 5357! -"},
        {"21121: its separator by the rights after it", 20700, {385, 374}, {},
         "21132[21121[5246 - 5238]] -"},
        {"5289 by the cash-basis end date", 20700, {497}, {}, "21132[]"},
        // Tables menu.
        {"single goods-group form", 20100, {41}, {10005}, "21110[] 22150[] 22100[1008 -] 4001"},
        {"nested form with 10006", 20100, {41, 42}, {10005, 10006},
         "21110[] 22150[] 22100[22110[1008 1009] -] 4001"},
        {"nested form, right 42 only", 20100, {42}, {10005, 10006}, "21110[] 22150[] 22100[22110[1009] -] 4001"},
        {"no goods groups without 10005", 20100, {41, 42}, {10006}, "21110[] 22150[] 22100[] 4001"},
        {"right 55: the separator before 4001", 20100, {55}, {},
         "21110[] 22150[1021 -] 22100[1021] - 4001"},
        {"right 278 alone ends 22150 with a separator", 20100, {278}, {}, "21110[] 22150[5139 -] 22100[] 4001"},
        {"the tax offices with their own separator", 20100, {0, 9}, {}, "21110[1022 - 21111[1029] -] 22150[] 22100[] 4001"},
        // Documents menu.
        {"right 173 only", 20400, {173}, {}, "4500 -"},
        {"rights 174 and 255", 20400, {174, 255}, {}, "4501 - 5115 -"},
        {"90520 off: no batch entries", 20400, {507, 508, 512}, {10340}, ""},
        {"90520 on, 10340 off: 5300 alone", 20400, {507, 508}, {90520}, "5300 -"},
        {"Intrastat and agents' rights, 10022 and 10023 off", 20400, {220, 175, 255}, {},
         "21119[5084] 5115 -"},
        {"10022 on without the agents' rights", 20400, {220}, {10022}, "21119[5084]"},
        {"agents with 10022", 20400, {175, 180}, {10022}, "21123[5038 - 5040] -"},
        {"10238 off: no 5278 and 5279", 20400, {481, 482}, {}, ""},
        {"10238 on", 20400, {481}, {10238}, "5278"},
        // Warehouse menu.
        {"10085 off, 10128 on: serial numbers only", 20300, {332, 383}, {10128}, "4004 - 21125[5242]"},
        {"physical inventory with its separator", 20300, {336, 153}, {}, "21120[5200] - 3103 - 4004"},
        // Withholding, commercial actions, production.
        {"right 284 only", 20710, {284}, {}, "5145 5337 -"},
        {"rights 288 and 510", 20710, {288, 510}, {}, "5149 21138[5304] -"},
        {"rights 406 and 415", 20851, {406, 415}, {}, "21130[3513 3515]"},
        {"no subcontracting rights", 20800, {238}, {}, "5101"},
    };
}

TEST(ModuleMenusTest, UsersAndCompaniesGetTheirEntries) {
    for (const MenuCase& c : Cases()) {
        MenuFactsStub facts;
        facts.rights = c.rights;
        facts.options = c.options;
        EXPECT_EQ(Shape(Build(c.menu, facts)), c.shape) << c.name;
    }
}

// The utilities menu: its groups by rights, the program's switches and the office suite.
TEST(ModuleMenusTest, TheUtilitiesMenuFollowsItsSwitches) {
    const std::set<std::string> links = {"LinkWrite", "LinkWord", "LinkSpreadsheet", "LinkPaint", "LinkSoundRecorder"};
    struct UtilitiesCase {
        const char* name;
        bool allRights;
        bool userLogin;
        std::set<std::string> switches;
        const char* shape;
    };
    std::set<std::string> everything = links;
    for (const char* name : {"AssistedTelephony", "HomePage", "Mail", "CrmBridge", "Messaging", "KbSearch", "ELearning"})
        everything.insert(name);
    std::set<std::string> open = links;
    open.insert("Open");
    std::set<std::string> lotus = links;
    lotus.insert("Lotus");
    std::set<std::string> messagingOnly = {"Messaging", "Mail"};
    const UtilitiesCase cases[] = {
        {"without sign-in, everything on", true, false, everything,
         "5204 5210 5311 5273 5287 - 5233 5234 - 6501 6502 - 6503 6504 - 5053 - 5058 5054 5055 5057 5056 - 5125 - "
         "5126 - 5185 - 5186 5187 5188"},
        {"sign-in, no rights", false, true, {}, "5252 -"},
        {"another suite: no word processor and no spreadsheet", true, false, open, "5204 5210 5311 5273 5287 - 5233 5234 - 5058 5057 5056"},
        {"the Lotus suite", true, false, lotus, "5204 5210 5311 5273 5287 - 5233 5234 - 5058 5054 5055 5057 5056"},
        {"messaging without the home page", false, true, messagingOnly, "5252 - 5126"},
    };
    for (const UtilitiesCase& c : cases) {
        MenuFactsStub facts;
        facts.allRights = c.allRights;
        facts.switches = c.switches;
        if (c.userLogin) facts.applicationOptions.insert(15001);
        EXPECT_EQ(Shape(Build(20500, facts)), c.shape) << c.name;
    }
    MenuFactsStub facts;
    facts.allRights = true;
    facts.switches = lotus;
    CSubmenu menu = Build(20500, facts);
    EXPECT_EQ(menu.Find(5054)->Key(), 'w');
    EXPECT_EQ(menu.Find(5055)->Key(), '1');
    facts.switches = links;
    EXPECT_EQ(Build(20500, facts).Find(5054)->Key(), 'o');
}

// The electronic-invoice menu: its entries of newer module releases by the module's version.
TEST(ModuleMenusTest, TheInvoiceMenuFollowsTheModulesVersion) {
    struct ZubCase {
        long version;
        std::set<int> rights;
        std::set<long> options;
        const char* shape;
    };
    const ZubCase cases[] = {
        {0, {534, 550, 538, 562, 539}, {}, "5331 - 5336"},
        {10014, {534, 550, 538}, {}, "5331 - 5349 - 5336"},
        {10100, {562, 539}, {}, "5360 5347 -"},
        {0, {535}, {}, "5332 5333 -"},
        {0, {535}, {10340}, "5332 -"},
        {0, {}, {}, ""},
    };
    for (const ZubCase& c : cases) {
        MenuFactsStub facts;
        facts.zubVersion = c.version;
        facts.rights = c.rights;
        facts.options = c.options;
        EXPECT_EQ(Shape(Build(20871, facts)), c.shape) << c.version;
    }
}

TEST(ModuleMenusTest, CommandsThatCannotRunAreGreyedInTheirPlace) {
    MenuFactsStub facts;
    facts.rights = {0, 2, 3, 9};
    MenuBuilder builder(facts, [](long command) { return command != 5023; });
    EXPECT_EQ(Shape(builder.Build(Menu(20100))), "21110[1022 5023! 1034 - 21111[1029] -] 22150[] 22100[] 4001");
}

TEST(ModuleMenusTest, TwoMessageLabelsFollowTheOption) {
    OpenMessageCatalogue();
    const MenuEntry* batch = nullptr;
    for (const MenuEntry& entry : Menu(20400).Entries())
        if (entry.tag == 5300) batch = &entry;
    ASSERT_NE(batch, nullptr);
    MenuFactsStub off;
    MenuFactsStub on;
    on.options = {10340};
    std::string first = GetMessageText(64167);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(MenuBuilder(off, nullptr).TitleOf(*batch), first + GetMessageText(64164));
    EXPECT_EQ(MenuBuilder(on, nullptr).TitleOf(*batch), first + GetMessageText(64165));
    CloseMessageCatalogue();
}

TEST(ModuleMenusTest, MalformedDescriptionsAreRefused) {
    const char* bad[] = {
        "",
        "@20200 270:",
        "@20200 270 'n': 271:5022 R116",
        "@20200 270 'n': 271:5022 '/' R11x6",
        "@20200 270 'n': 271:5022 '/' R116 *unknown mark*",
        "@20200 270 'n': — (R1",
        "@20200 270 'n': 271:5022 '/' (R1|R2",
        "@20200 270 'n': x:5022 '/' R1",
        "@20200 270 'n': 271:5022 '/' Q5",
    };
    for (const char* text : bad) {
        MenuDescription description;
        EXPECT_FALSE(description.Parse(text)) << text;
    }
}

}  // namespace
