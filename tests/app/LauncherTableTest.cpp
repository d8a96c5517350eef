// The launcher table of every program window: each row reads with known terms, the terms take
// their values from the options, rights and user of the moment, the extra commands follow in order
// when their conditions hold, and the commands without a window open nothing.
#include "app/LauncherRegistry.h"
#include "app/LauncherTable.h"
#include "app/LauncherTableReader.h"
#include "app/LauncherTerms.h"
#include "app/ProgramLauncherTable.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "coretables/QVObjDIRITTI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

class LauncherTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        CompanyParameters::Current().ResetAll();
        state.SetRights(&rights_);
    }
    void TearDown() override {
        ApplicationState::Current().Reset();
        CompanyParameters::Current().ResetAll();
    }
    void Grant(std::initializer_list<int> rights) {
        for (int right : rights) rights_.SetRight(right, true);
    }
    static const LauncherRow& Row(int command) {
        const LauncherRow* row = LauncherRegistry::Program().FindRow(command);
        if (row == nullptr) throw std::runtime_error("no row " + std::to_string(command));
        return *row;
    }
    // The values in one line: switches 0/1, numbers, texts in quotes, "-" for null, "RO".
    static std::string Values(int command, const std::vector<LauncherValue>& parameters = {}) {
        std::string line;
        for (const LauncherValue& value : LauncherRegistry::Arguments(Row(command), parameters)) {
            if (!line.empty()) line += ' ';
            switch (value.kind) {
            case LauncherValue::Kind::Flag: line += value.flag ? "1" : "0"; break;
            case LauncherValue::Kind::Number: line += std::to_string(value.number); break;
            case LauncherValue::Kind::Text: line += "\"" + value.text + "\""; break;
            case LauncherValue::Kind::Rights: line += "RO"; break;
            case LauncherValue::Kind::Null: line += "-"; break;
            }
        }
        return line;
    }
    static std::vector<int> Extras(int command) {
        std::vector<int> commands;
        for (const auto& extra : LauncherRegistry::ExtraCommands(Row(command))) commands.push_back(extra.second);
        return commands;
    }

    QVObjDIRITTI rights_{nullptr};
};

TEST_F(LauncherTableTest, EveryRowReadsWithKnownTerms) {
    std::vector<LauncherRow> rows;
    std::string error;
    ASSERT_TRUE(LauncherTableReader::Read(ProgramLauncherTableText(), rows, error)) << error;
    EXPECT_EQ(rows.size(), 423u);
    EXPECT_EQ(ProgramLauncherRows().size(), rows.size());
    std::set<int> commands;
    for (const LauncherRow& row : rows) {
        EXPECT_TRUE(commands.insert(row.command).second) << "twice: " << row.command;
        for (const std::string& term : row.arguments) EXPECT_TRUE(LauncherTableReader::KnownTerm(term)) << term;
    }
    // The rows the code-table windows correct stand in the program's registry in their place.
    for (const LauncherRow& row : StandardLauncherRows())
        EXPECT_EQ(Row(row.command).windowClass, row.windowClass) << row.command;
    // The warehouses table corrects the lots row of the general table: its own launcher says 1005.
    EXPECT_EQ(Row(1005).windowClass, "QVWTableTABMAGAZ");
    EXPECT_EQ(Row(1005).helpContext, 2003);
    EXPECT_EQ(Row(1005).helpTopic, 2510);
    EXPECT_EQ(Row(3203).behaviour, "previous year");
    EXPECT_EQ(Row(1001).windowClass, "QVWLogin");
    EXPECT_EQ(Row(5135).windowClass, "QVWUserSettings");
}

TEST_F(LauncherTableTest, BadRowsAreRefusedWithTheirLine) {
    const char* bad[] = {
        "x | QVWA | 1 | 2 |  | ",
        "1 | QVWA | icon | 2 |  | ",
        "1 | QVWA | 1 | 2 | C10 ZZ | ",
        "1 | QVWA | 1 | 2 | \"open | ",
        "1 | QVWA | 1 | 2 |  | 246 1004",
        "1 | QVWA | 1 | 2 |  | 246→1004 when R37",
        "1 | QVWA | 1 | 2 |  | 246→1004 if R37 and (C1",
        "1 | QVWA | 1 | 2 |  |  | behaviour",
        "1 | QVWA | 1 | 2",
    };
    for (const char* line : bad) {
        std::vector<LauncherRow> rows;
        std::string error;
        EXPECT_FALSE(LauncherTableReader::Read(std::string("5 | QVWB | 1 | 2 | A | \n") + line, rows, error)) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

TEST_F(LauncherTableTest, ArgumentsTakeTheirValuesFromTheMoment) {
    ApplicationState& state = ApplicationState::Current();
    ConfigOptions& options = state.CompanyOptions();
    options.SetFlag(10005, true);
    options.SetFlag(10006, true);
    options.SetFlag(10800, true);
    options.SetNumber(10801, 8);
    options.SetFlag(10604, true);
    options.SetText(10910, "T");
    options.SetNumber(10600, 15);
    options.SetFlag(10009, true);
    options.SetNumber(10550, 12);
    options.SetNumber(10501, 2);
    options.SetText(10502, "Scaffale");
    options.SetFlag(10022, true);
    options.SetFlag(91056, true);
    CompanyParameters::Current().AutoPartnerCodeValue = 1234.9;
    state.SetUserCode("MARIO");
    state.SetYear(2026);
    state.Binding().homePage = true;
    state.Binding().mail = false;
    std::strcpy(rights_.PRIV_RPT, "3");
    Grant({205});
    struct Case {
        int command;
        const char* values;
    };
    const Case cases[] = {
        // G: goods groups with families.
        {1008, "1 8 \"A\""},
        {3008, "15 1 1"},
        // N12, M1, M2 and the runs A, O and CF in the customers' master.
        {5022, "0 0 1 8 0 0 0 0 1 0 0 0 0 0 0 0 0 1234 1 0 0 \"\" \"\" \"\" \"\" 1 0"},
        // K and the article key's length.
        {3002, "\"N\" 15 0 0"},
        // Q with the interim period by quarter.
        {5354, "0 1 8 \"T\""},
        // RIGHTS, the user's report privilege.
        {5270, "\"3\" 0"},
        // H8 without a company connection: an empty text.
        {5266, "\"\" 0 0 1 \"\" \"\" \"\""},
        // U and Y.
        {1019, "\"2026\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Values(c.command), c.values) << c.command;
    // WD, the set of the warehouse and document windows, with its runs L, O and A inside.
    std::string wd = Values(3204);
    EXPECT_EQ(wd.rfind("15 1 1 12 2 \"Scaffale\" \"\" \"\" \"\" \"\" 1 0 0 0 0 0 0 0 ", 0), 0u) << wd;
    EXPECT_EQ(LauncherRegistry::Arguments(Row(3204), {}).size(), 50u);
    // The previous year and the launcher's own parameter.
    EXPECT_EQ(Values(3203, {LauncherTerms::Evaluate("\"2025\"")}), "\"2025\" \"2026\"");
    EXPECT_EQ(Values(3203), "- \"2026\"");
}

TEST_F(LauncherTableTest, ExtraCommandsFollowInOrderWhenTheirConditionsHold) {
    ConfigOptions& options = ApplicationState::Current().CompanyOptions();
    EXPECT_TRUE(Extras(1005).empty());
    Grant({37});
    EXPECT_TRUE(Extras(1005).empty()) << "right 37 without option 10000";
    options.SetFlag(10000, true);
    EXPECT_EQ(Extras(1005), (std::vector<int>{1004}));
    // The goods groups: 1009 needs right 42 and families, 1010 right 43 and sub-families.
    Grant({42});
    EXPECT_TRUE(Extras(1008).empty());
    options.SetFlag(10006, true);
    options.SetFlag(10007, true);
    EXPECT_EQ(Extras(1008), (std::vector<int>{1009}));
    Grant({43});
    EXPECT_EQ(Extras(1008), (std::vector<int>{1009, 1010}));
    EXPECT_EQ(Extras(1009), (std::vector<int>{1008, 1010}));
    EXPECT_EQ(Extras(1010), (std::vector<int>{1009, 1008}));
    // 3508: the customer card, with an "or" of rights.
    std::vector<int> card = Extras(3508);
    EXPECT_EQ(std::count(card.begin(), card.end(), 5022), 0);
    Grant({419});
    card = Extras(3508);
    EXPECT_EQ(std::count(card.begin(), card.end(), 5022), 1);
    // A fixed text as caption.
    bool fixed = false;
    for (const LauncherRow& row : ProgramLauncherRows())
        for (const LauncherExtraCommand& extra : row.extraCommands)
            if (extra.message == 0) fixed = fixed || extra.text == "Invii Destinatari Aziendali";
    EXPECT_TRUE(fixed);
}

TEST_F(LauncherTableTest, CommandsWithoutAWindowOpenNothing) {
    LauncherRegistry registry(ProgramLauncherRows());
    registry.RegisterFactory("", [](const std::vector<LauncherValue>&) -> QVWindow* {
        ADD_FAILURE() << "a window built for a command without one";
        return nullptr;
    });
    for (int command : {1023, 1026, 1002, 11110, 11111}) {
        EXPECT_EQ(Row(command).windowClass, "") << command;
        EXPECT_FALSE(registry.IsBuilt(command)) << command;
        EXPECT_EQ(registry.Launch(command), nullptr) << command;
    }
    EXPECT_EQ(Row(1023).behaviour, "no action");
    EXPECT_EQ(Row(1026).behaviour, "no action");
}

}  // namespace
