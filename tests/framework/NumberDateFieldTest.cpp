#include "Clipboard.h"
#include "DesktopLocale.h"
#include "FormFixture.h"
#include "Key.h"
#include "QVDateField.h"
#include "QVNumberField.h"
#include "TestInput.h"
#include <cstring>
#include <ctime>

namespace {
struct NumberCase {
    int width;
    int decimals;
    bool italian;
    double value;
    const char* shown;    // unfocused
    const char* focused;  // plain form once focused
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.value << (c.italian ? " it" : " int"); }

class NumberFieldForms : public FormTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberFieldForms, ShownFormattedAndPlainWhenFocused) {
    const NumberCase& c = GetParam();
    ItalianNumberFormat = c.italian;
    auto* window = new FormWindow;
    auto* field = new QVNumberField(window, QVCharPoint(2, 2), 12, c.width, c.decimals);
    auto* other = new QVTextField(window, QVCharPoint(2, 4), 5, "XXX");
    window->SetFocusedView(other);
    field->SetNumber(c.value);
    EXPECT_EQ(field->GetText(), c.shown);
    EXPECT_NEAR(field->GetNumber(), c.value, 0.006);
    window->SetFocusedView(field);
    EXPECT_EQ(field->GetText(), c.focused);
    window->SetFocusedView(other);
    EXPECT_EQ(field->GetText(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NumberFieldForms,
    ::testing::Values(NumberCase{14, 2, true, 1234567.891, "  1.234.567,89", "1234567.89"},
                      NumberCase{14, 2, false, 1234567.891, "  1,234,567.89", "1234567.89"},
                      // Without room for the separators the amount is shown without them.
                      NumberCase{10, 2, true, 1234567.891, "1234567,89", "1234567.89"},
                      NumberCase{12, 2, true, -1234.5, "   -1.234,50", "-1234.50"},
                      NumberCase{12, 2, false, -1234.5, "   -1,234.50", "-1234.50"},
                      NumberCase{6, 0, true, 1234, " 1.234", "1234"},
                      NumberCase{8, 3, false, 0.0004, "   0.000", "0.000"}));

TEST_F(FormTest, TypingReplacesTheValueAndCommaIsThePoint) {
    ItalianNumberFormat = true;
    auto* window = new FormWindow;
    auto* field = new QVNumberField(window, QVCharPoint(2, 2), 12, 10, 2);
    auto* other = new QVTextField(window, QVCharPoint(2, 4), 5, "XXX");
    field->SetNumber(1234);
    window->SetFocusedView(field);
    EXPECT_EQ(field->GetText(), "1234.00");
    TestInput::Type(*window, "5,25");
    EXPECT_EQ(field->GetText(), "5.25");
    window->SetFocusedView(other);
    EXPECT_EQ(field->GetText(), "      5,25");
    EXPECT_DOUBLE_EQ(field->GetNumber(), 5.25);
}

TEST_F(FormTest, NumberFieldRefusesASecondPointOrSign) {
    auto* window = new FormWindow;
    auto* field = new QVNumberField(window, QVCharPoint(2, 2), 12, 10, 2);
    window->SetFocusedView(field);
    TestInput::Type(*window, "-1.5.-");
    EXPECT_EQ(field->GetText(), "-1.5");
    EXPECT_EQ(Bell::Count(), 2);
}

TEST_F(FormTest, WholeNumberFieldRefusesThePoint) {
    auto* window = new FormWindow;
    auto* field = new QVNumberField(window, QVCharPoint(2, 2), 6, 5, 0);
    window->SetFocusedView(field);
    TestInput::Type(*window, "12.3");
    EXPECT_EQ(field->GetText(), "123");
    EXPECT_EQ(Bell::Count(), 1);
    EXPECT_EQ(field->Limit(), 100000.0);
}

struct RangeCase {
    const char* typed;
    bool refused;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.typed; }

class NumberFieldRange : public FormTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(NumberFieldRange, TooLargeKeepsTheFocusOnTab) {
    auto* window = new FormWindow;
    auto* field = new QVNumberField(window, QVCharPoint(2, 2), 12, 10, 2);
    field->SetId(10);
    auto* next = new QVTextField(window, QVCharPoint(2, 4), 5, "XXX");
    next->SetId(11);
    window->SetFocusedView(field);
    TestInput::Type(*window, GetParam().typed);
    TestInput::PressKey(*window, Key::Tab);
    EXPECT_TRUE(window->Saw(10, 0)) << "the field exit was sent";
    EXPECT_EQ(field->HasFocus(), GetParam().refused);
    EXPECT_EQ(next->HasFocus(), !GetParam().refused);
    EXPECT_EQ(Bell::Count(), GetParam().refused ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, NumberFieldRange,
                         ::testing::Values(RangeCase{"10000000", false}, RangeCase{"10000000.1", true},
                                           RangeCase{"10000001", true}, RangeCase{"-99999999", false}));

struct DateCase {
    bool fourDigits;
    const char* typed;
    short valid;
    const char* shownAfter;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.typed; }

class DateFieldValidate : public FormTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateFieldValidate, Table) {
    const DateCase& c = GetParam();
    std::strcpy(Today, "20261217");
    auto* window = new FormWindow;
    auto* field = new QVDateField(window, QVCharPoint(2, 2), 11, c.fourDigits);
    field->SetText(c.typed);
    EXPECT_EQ(field->Validate(), c.valid);
    EXPECT_EQ(field->GetText(), c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateFieldValidate,
    ::testing::Values(DateCase{true, "15/03/24  ", 1, "15/03/2024"}, DateCase{true, "15/03/61  ", 1, "15/03/1961"},
                      DateCase{true, "15/03/60  ", 1, "15/03/2060"}, DateCase{true, "15/03/    ", 1, "15/03/2026"},
                      DateCase{true, "15/03/0000", 1, "15/03/2000"}, DateCase{true, "29/02/2023", 0, "29/02/2023"},
                      DateCase{true, "29/02/2024", 1, "29/02/2024"}, DateCase{true, "29/02/1900", 0, "29/02/1900"},
                      DateCase{true, "29/02/2000", 1, "29/02/2000"}, DateCase{true, "31/04/2024", 0, "31/04/2024"},
                      DateCase{true, "31/12/2100", 1, "31/12/2100"}, DateCase{true, "01/01/2101", 0, "01/01/2101"},
                      DateCase{true, "31/12/1899", 0, "31/12/1899"}, DateCase{true, "00/03/2024", 0, "00/03/2024"},
                      DateCase{true, "15/13/2024", 0, "15/13/2024"}, DateCase{true, "  /  /    ", 1, "  /  /    "},
                      DateCase{true, "5 /03/2024", 0, "5 /03/2024"}, DateCase{false, "15/03/05", 1, "15/03/05"},
                      DateCase{false, "29/02/00", 1, "29/02/00"}, DateCase{false, "29/02/01", 0, "29/02/01"},
                      DateCase{false, "15/03/  ", 0, "15/03/  "}));

struct StoredCase {
    bool fourDigits;
    const char* shown;
    const char* stored;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.shown; }

class DateFieldStored : public FormTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(DateFieldStored, TwoDigitYearsInASlidingWindow) {
    const StoredCase& c = GetParam();
    auto* window = new FormWindow;
    auto* field = new QVDateField(window, QVCharPoint(2, 2), 11, c.fourDigits);
    field->SetText(c.shown);
    EXPECT_EQ(field->GetDate(), c.stored);
    field->SetDate(c.stored);
    EXPECT_EQ(field->GetText(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Years, DateFieldStored,
                         ::testing::Values(StoredCase{false, "15/03/05", "20050315"}, StoredCase{false, "15/03/49", "20490315"},
                                           StoredCase{false, "15/03/50", "19500315"}, StoredCase{false, "15/03/99", "19990315"},
                                           StoredCase{true, "15/03/2024", "20240315"}));

TEST_F(FormTest, DateLettersGiveTodayTomorrowAndYesterday) {
    auto* window = new FormWindow;
    auto* field = new QVDateField(window, QVCharPoint(2, 2), 11, true);
    window->SetFocusedView(field);
    char expected[16];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(expected, sizeof expected, "%d/%m/%Y", &local);
    TestInput::PressKey(*window, 'o');
    EXPECT_EQ(field->GetText(), expected);
    const std::time_t tomorrow = now + 86400;
    localtime_r(&tomorrow, &local);
    std::strftime(expected, sizeof expected, "%d/%m/%Y", &local);
    TestInput::PressKey(*window, 'D');
    EXPECT_EQ(field->GetText(), expected);
    EXPECT_EQ(window->IsModified(), 1);
}

TEST_F(FormTest, DateFieldTypingSkipsTheSlashes) {
    auto* window = new FormWindow;
    auto* field = new QVDateField(window, QVCharPoint(2, 2), 11, true);
    window->SetFocusedView(field);
    TestInput::Type(*window, "17122026");
    EXPECT_EQ(field->GetText(), "17/12/2026");
    EXPECT_EQ(field->GetDate(), "20261217");
}
}  // namespace

namespace {
TEST_F(FormTest, NumberPasteSkipsTheDesktopThousandsSeparators) {
    auto* window = new FormWindow;
    auto* field = new QVNumberField(window, QVCharPoint(2, 2), 12, 10, 2);
    window->SetFocusedView(field);
    const char decimal = DesktopLocale::DecimalSeparator();
    const char thousands = DesktopLocale::ThousandsSeparator();
    std::string clip = std::string("1") + (thousands ? std::string(1, thousands) : "") + "234" + decimal + "50";
    Clipboard::SetText(clip);
    TestInput::PressKey(*window, 8, false, true);
    EXPECT_EQ(field->GetText(), "1234.50");
    TestInput::PressKey(*window, 11, false, true);
    EXPECT_EQ(Clipboard::GetText(), std::string("1234") + decimal + "50");
}
}  // namespace
