// The launcher terms read from the application state: options, application options, rights,
// numbers and texts, and the conditions built of them.
#include "app/LauncherTerms.h"
#include "appstate/ApplicationState.h"

#include <gtest/gtest.h>

namespace {

class LauncherTermsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationState& state = ApplicationState::Current();
        state.Reset();
        state.CompanyOptions().SetFlag(10000, true);
        state.CompanyOptions().SetNumber(10550, 12.9);
        state.CompanyOptions().SetNumber(10501, 1e30);
        state.CompanyOptions().SetText(10502, "Scaffale   ");
        state.ApplicationOptions().SetFlag(50000, true);
        state.SetOfficeSwitch(ApplicationState::OfficeProgram::Paint, true);
        state.SetOfficeSwitch(ApplicationState::OfficeProgram::Scanner, true);
    }
    void TearDown() override { ApplicationState::Current().Reset(); }
};

struct TermCase {
    const char* term;
    LauncherValue::Kind kind;
    bool flag;
    long number;
    const char* text;
};

TEST_F(LauncherTermsTest, TermsReadTheirValues) {
    using K = LauncherValue::Kind;
    const TermCase cases[] = {
        {"flag:10000", K::Flag, true, 0, ""},     {"flag:10001", K::Flag, false, 0, ""},
        {"appflag:50000", K::Flag, true, 0, ""},  {"appflag:10000", K::Flag, false, 0, ""},
        {"number:10550", K::Number, false, 12, ""}, {"number:10501", K::Number, false, 0, ""},
        {"number:10999", K::Number, false, 0, ""}, {"text:10502", K::Text, false, 0, "Scaffale"},
        {"10", K::Number, false, 10, ""},          {" 0 ", K::Number, false, 0, ""},
        {"right:17", K::Flag, false, 0, ""},       {"null", K::Null, false, 0, ""},
        {"flag:", K::Null, false, 0, ""},          {"flag:1x", K::Null, false, 0, ""},
        {"option:1", K::Null, false, 0, ""},       {"", K::Null, false, 0, ""},
        {"office:paint", K::Number, false, 1, ""}, {"office:scanner", K::Number, false, 1, ""},
        {"office:wordpad", K::Number, false, 0, ""}, {"office:sounds", K::Number, false, 0, ""},
        {"office:Paint", K::Null, false, 0, ""},   {"office:", K::Null, false, 0, ""},
    };
    for (const TermCase& c : cases) {
        LauncherValue value = LauncherTerms::Evaluate(c.term);
        EXPECT_EQ(value.kind, c.kind) << c.term;
        EXPECT_EQ(value.flag, c.flag) << c.term;
        EXPECT_EQ(value.number, c.number) << c.term;
        EXPECT_EQ(value.text, c.text) << c.term;
    }
}

TEST_F(LauncherTermsTest, ConditionsHoldWhenEveryTermIsOn) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"flag:10000", true},
        {"flag:10000 & appflag:50000", true},
        {"flag:10000 & flag:10001", false},
        {"flag:10000 &", false},
        {"null", false},
        {"number:10550", true},
        {"number:10999", false},
        {"right:17", false},
        {"office:scanner & flag:10000", true},
        {"office:word", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LauncherTerms::Holds(c.first), c.second) << c.first;
}

}  // namespace
