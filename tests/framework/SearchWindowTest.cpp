// The generic search window on a real chart of accounts of 3,000 rows, on both databases: by code
// and by description with each search mode, batches of 100 with "Successivi", the chosen value
// written back into the field through the lookup button, Ctrl+F and "Cerca+", "Annulla", and the
// lookup mode of "Cerca".
#include "CustomisationPlugin.h"
#include "DynamicLibrary.h"
#include "FormFixture.h"
#include "Key.h"
#include "QVButtonCerca.h"
#include "QVButtonCercaPlus.h"
#include "QVListBox.h"
#include "QVListButton.h"
#include "QVLookupButton.h"
#include "QVNumberField.h"
#include "QVObjValueMap.h"
#include "QVRadioButton.h"
#include "QVTextArea.h"
#include "QVTextField.h"
#include "QVWTableSearch.h"
#include "WindowTestHelpers.h"
#include "TestInput.h"
#include "coretables/QVObjPIACON.h"
#include "support/DbTest.h"
#include <cstdio>
#include <memory>

namespace {
constexpr int Rows = 3000;

// Descriptions in three families, so that each search mode finds a small known set.
std::string Description(int i) {
    static const char* const names[] = {"BIANCHI", "ROSSI", "VERDI ROSSANA"};
    char text[40];
    std::snprintf(text, sizeof text, "%s %04d", names[i % 3], i);
    return text;
}

std::string Code(int i) {
    char text[8];
    std::snprintf(text, sizeof text, "C%05d", i);
    return text;
}

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

QVWTableSearch& Search(CModal& modal) { return dynamic_cast<QVWTableSearch&>(modal); }

class SearchTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        FormTest::StartWindowTest();
        SearchValueChosen = 0;
        DefaultSearchMode = 0;
        accounts = std::make_unique<QVObjPIACON>(Db(), false, 6, "", false);
        ASSERT_TRUE(accounts->CreateTable(0));
        Db()->EnableOrderBy(true);
        Db()->EnableTransactions(true);
        for (int i = 0; i < Rows; ++i) {
            accounts->ClearRecord();
            std::snprintf(accounts->SOTTOCONTO, sizeof accounts->SOTTOCONTO, "%s", Code(i).c_str());
            std::snprintf(accounts->DESCRIZION, sizeof accounts->DESCRIZION, "%s", Description(i).c_str());
            std::snprintf(accounts->GRUPPO, sizeof accounts->GRUPPO, "%03u", static_cast<unsigned>(i / 100) % 1000u);
            ASSERT_TRUE(accounts->Append(false)) << i;
        }
        ASSERT_TRUE(Db()->CommitTransaction());
        Db()->EnableTransactions(false);
        window = new FormWindow;
        field = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXXXXXXX");
        field->SetId(101);
        field->SetSearchObject(accounts.get());
        next = new QVTextField(window, QVCharPoint(2, 4), 10, "XXXXXXXXXX");
        next->SetId(102);
        window->SetLookupMode(true);
        lookup = new QVLookupButton(window, QVCharRect(13, 2, 14, 3), field, field, 1, 0);
        new QVButtonCerca(window, QVCharRect(2, 20, 12, 22));
        new QVButtonCercaPlus(window, QVCharRect(14, 20, 24, 22));
        window->Show();
        window->SetCurrentField(field);
        window->SetFocusedView(field);
    }
    void TearDown() override {
        FormTest::EndWindowTest();
        accounts.reset();
        DbTest::TearDown();
    }

    // Runs a search in the open window: mode, key and value, as the user would choose them.
    static void Run(QVWTableSearch& search, int mode, int key, const std::string& value) {
        search.DoCommand(QVWTableSearch::FirstKeyRadio + key, 0);
        auto* modes = dynamic_cast<QVListButton*>(FindView(search, QVWTableSearch::SearchModeList));
        modes->SetSelected(mode);
        search.GetKeyField(key)->SetText(value);
        search.DoCommand(QVWTableSearch::FirstKeyField + key, 0);
    }

    std::unique_ptr<QVObjPIACON> accounts;
    FormWindow* window = nullptr;
    QVTextField* field = nullptr;
    QVTextField* next = nullptr;
    QVLookupButton* lookup = nullptr;
};

TEST_P(SearchTest, LookupButtonSearchesByCodeAndReturnsTheChosenValue) {
    field->SetText("C01000");
    int shown = -1;
    std::string first;
    bool moreEnabled = false;
    ModalScript::Answer({ModalAction::Do([&](CModal& modal) {
                             QVWTableSearch& search = Search(modal);
                             shown = search.GetResultList()->GetCount();
                             first = search.GetResultValues().front();
                             moreEnabled = FindView(search, QVWTableSearch::NextBatchButton)->IsEnabled();
                         }),
                         ModalAction::KeyPress(Key::Down), ModalAction::KeyPress(Key::Down), ModalAction::KeyPress(Key::Enter)});
    ASSERT_TRUE(TestInput::Click(*lookup));
    EXPECT_EQ(shown, QVWTableSearch::BatchLines);
    EXPECT_EQ(first, "C01000");
    EXPECT_TRUE(moreEnabled);
    EXPECT_EQ(Trimmed(field->GetText()), "C01001");
    EXPECT_EQ(SearchValueChosen, 1);
    EXPECT_EQ(SearchWindowOpen, 0);
    EXPECT_EQ(window->GetFocusedView(), next) << "a chosen value moves on with Enter";
    EXPECT_TRUE(Errors().empty());
}

struct ModeCase {
    const char* name;
    int mode;
    const char* value;
    std::vector<std::string> codes;
};

class SearchModes : public SearchTest {};

TEST_P(SearchModes, EachModeFindsItsRowsByDescription) {
    const ModeCase cases[] = {
        {"FromValue", 0, "VERDI ROSSANA 2990", {"C02990", "C02993", "C02996", "C02999"}},
        {"UpTo", 1, "BIANCHI 0010", {"C00000", "C00003", "C00006", "C00009"}},
        {"BeginsWith", 2, "ROSSI 001", {"C00010", "C00013", "C00016", "C00019"}},
        {"Contains", 3, "ROSSANA 000", {"C00002", "C00005", "C00008"}},
    };
    for (const ModeCase& c : cases) {
        std::vector<std::string> values;
        bool moreEnabled = true;
        ModalScript::Answer({ModalAction::Do([&](CModal& modal) {
                                 QVWTableSearch& search = Search(modal);
                                 Run(search, c.mode, 0, c.value);
                                 values = search.GetResultValues();
                                 moreEnabled = FindView(search, QVWTableSearch::NextBatchButton)->IsEnabled();
                             }),
                             ModalAction::Button(20005)});
        TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
        EXPECT_EQ(values, c.codes) << c.name;
        EXPECT_FALSE(moreEnabled) << c.name;
        EXPECT_EQ(Db()->GetSearchMode(), 0) << c.name << ": the mode is consumed";
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(SearchTest, SuccessiviLoadsTheNextHundredUntilTheEnd) {
    std::vector<int> counts;
    std::vector<bool> enabled;
    ModalScript::Answer({ModalAction::Do([&](CModal& modal) {
                             QVWTableSearch& search = Search(modal);
                             Run(search, 0, 1, Code(Rows - 250));
                             CView* more = FindView(search, QVWTableSearch::NextBatchButton);
                             for (int i = 0; i < 3; ++i) {
                                 counts.push_back(search.GetResultList()->GetCount());
                                 enabled.push_back(more->IsEnabled());
                                 search.DoCommand(QVWTableSearch::NextBatchButton, 0);
                             }
                             EXPECT_EQ(search.GetResultValues().back(), Code(Rows - 1));
                             EXPECT_EQ(search.GetResultList()->GetItemText(249).substr(0, 6), Code(Rows - 1));
                         }),
                         ModalAction::Button(20005)});
    TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
    EXPECT_EQ(counts, (std::vector<int>{100, 200, 250}));
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false}));
}

TEST_P(SearchTest, AnnullaLeavesTheFieldAndTheChosenFlag) {
    field->SetText("C00005");
    ModalScript::Answer({ModalAction::KeyPress(Key::Down), ModalAction::Button(20005)});
    TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
    EXPECT_EQ(Trimmed(field->GetText()), "C00005");
    EXPECT_EQ(SearchValueChosen, 0);
    EXPECT_EQ(window->GetFocusedView(), field);
    EXPECT_EQ(ModalScript::Shown().size(), 1u);
}

TEST_P(SearchTest, AnEmptyValueSearchesFromTheStartAndKeepsTheEntryField) {
    CView* focused = nullptr;
    std::string first;
    ModalScript::Answer({ModalAction::Do([&](CModal& modal) {
                             QVWTableSearch& search = Search(modal);
                             Run(search, 0, 1, "");
                             focused = search.GetFocusedView();
                             first = search.GetResultValues().empty() ? "" : search.GetResultValues().front();
                             EXPECT_EQ(focused, search.GetKeyField(1));
                         }),
                         ModalAction::Button(20005)});
    TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
    EXPECT_EQ(first, Code(0));
}

TEST_P(SearchTest, CercaPlusOpensOnKeyZeroWithoutSearchingAndPicksByDoubleClick) {
    int linesAtOpen = -1;
    ModalScript::Answer({ModalAction::Do([&](CModal& modal) {
                             QVWTableSearch& search = Search(modal);
                             linesAtOpen = search.GetResultList()->GetCount();
                             EXPECT_EQ(search.GetCurrentKey(), 0);
                             Run(search, 2, 0, "ROSSI 2");
                             search.GetResultList()->SetSelection(1);
                             search.DoCommand(QVWTableSearch::ResultPick, 0);
                         })});
    window->SetFocusedView(field);
    ASSERT_TRUE(window->ClickButton(QVButtonCercaPlus::Command));
    EXPECT_EQ(linesAtOpen, 0);
    EXPECT_EQ(Trimmed(field->GetText()), "C02005") << "the second line of ROSSI 2002, ROSSI 2005, ...";
    EXPECT_EQ(SearchValueChosen, 1);
}

// A customisation plug-in that answers every field search with a fixed value and keeps what it was sent.
struct PluginAnswer {
    static inline std::string answer;
    static inline std::string input;
    static inline std::string table;
    static inline double kind = 99;
    static inline int code = 0;
    static bool Save(void* object, int objectCode) {
        auto* request = static_cast<QVObjValueMap*>(object);
        input = Trimmed(request->C_INPUT);
        table = request->C_TABELLA;
        kind = request->C_TIPO;
        code = objectCode;
        QVObjValueMap::Put(request->C_OUTPUT, answer);
        return false;  // answered
    }
    static void Install(const std::string& value) {
        answer = value;
        SaveHookPlugin::Install(&Save);
    }
    static void Remove() { SaveHookPlugin::Remove(); }
};

struct AnswerCase {
    const char* name;
    bool plus;          // "Cerca+" instead of the lookup button
    const char* answer;
    const char* input;  // C_INPUT, C_TABELLA and C_TIPO the plug-in receives
    const char* table;
    double kind;
    int chosen;         // SearchValueChosen afterwards
    bool movesOn;       // Enter sent: the focus goes to the next field
};

class PluginAnswers : public SearchTest {
protected:
    void TearDown() override {
        PluginAnswer::Remove();
        SearchTest::TearDown();
    }
};

// The plug-in sees the request first; its answer replaces the field's text and no search window opens.
TEST_P(PluginAnswers, TheAnswerIsWrittenWithoutASearchWindow) {
    for (const AnswerCase& c : {AnswerCase{"Lookup", false, "C02000", "AB", "001", 1.0, 1, true},
                                AnswerCase{"LookupBlankAnswer", false, "", "AB", "001", 1.0, 0, false},
                                AnswerCase{"CercaPlus", true, "C00007", "", "", -1.0, 1, true}}) {
        PluginAnswer::Install(c.answer);
        PluginAnswer::kind = 99;
        field->SetText("AB");
        window->SetCurrentField(field);
        window->SetFocusedView(field);
        if (c.plus) {
            ASSERT_TRUE(window->ClickButton(QVButtonCercaPlus::Command));
        } else {
            ASSERT_TRUE(TestInput::Click(*lookup));
        }
        EXPECT_TRUE(ModalScript::Shown().empty()) << c.name;
        EXPECT_EQ(PluginAnswer::input, c.input) << c.name;
        EXPECT_EQ(PluginAnswer::table, c.table) << c.name;
        EXPECT_EQ(PluginAnswer::kind, c.kind) << c.name;
        EXPECT_EQ(PluginAnswer::code, accounts->GetObjectId()) << c.name;
        EXPECT_EQ(Trimmed(field->GetText()), c.answer) << c.name << ": a blank answer still replaces the text";
        EXPECT_EQ(SearchValueChosen, c.chosen) << c.name;
        EXPECT_EQ(window->GetFocusedView(), c.movesOn ? static_cast<CView*>(next) : field) << c.name;
        PluginAnswer::Remove();
    }
}

// A chart of accounts whose browse finds nothing before it selects (as a table does for a value it
// cannot read): the search mode chosen in the window is never consumed.
class NoSelectAccounts : public QVObjPIACON {
public:
    using QVObjPIACON::QVObjPIACON;
    bool BrowseFrom(const char*, int) override { return false; }
};

TEST_P(SearchTest, AModeTheTableDidNotUseLeavesNeitherTheModeNorTheOrderBySwitch) {
    NoSelectAccounts empty(Db(), false, 6, "", false);
    field->SetSearchObject(&empty);
    Db()->EnableOrderBy(false);
    ModalScript::Answer({ModalAction::Do([&](CModal& modal) { Run(Search(modal), 2, 1, "ROSSI"); }), ModalAction::Button(20005)});
    window->SetFocusedView(field);
    ASSERT_TRUE(window->ClickButton(QVButtonCercaPlus::Command));
    EXPECT_EQ(Db()->GetSearchMode(), 0);
    EXPECT_FALSE(Db()->OrderByEnabled()) << "the switch the mode forced on is put back";
    field->SetSearchObject(accounts.get());
}

TEST_P(SearchTest, CercaPlusWithoutASearchableFieldOnlyBeeps) {
    window->SetFocusedView(next);
    ASSERT_TRUE(window->ClickButton(QVButtonCercaPlus::Command));
    EXPECT_EQ(Bell::Count(), 1);
    EXPECT_TRUE(ModalScript::Shown().empty());
}

TEST_P(SearchTest, CercaHidesTheLookupButtonsAndDisablesTheTargetsOfTargetButtons) {
    auto* description = new QVTextField(window, QVCharPoint(2, 6), 20, std::string(20, 'X'));
    description->SetId(103);
    auto* described = new QVLookupButton(window, QVCharRect(23, 6, 24, 7), field, description, 0, 1);
    ASSERT_TRUE(lookup->IsVisible());
    ASSERT_TRUE(description->IsEnabled());
    window->SetFocusedView(next);
    ASSERT_TRUE(window->ClickButton(QVButtonCerca::Command));
    EXPECT_FALSE(window->GetLookupMode());
    EXPECT_FALSE(lookup->IsVisible());
    EXPECT_FALSE(described->IsVisible());
    EXPECT_FALSE(description->IsEnabled()) << "the target of a 29997 button";
    EXPECT_TRUE(field->IsEnabled()) << "the target of a 29998 button is never touched";
    EXPECT_EQ(window->GetFocusedView(), next) << "the focus goes back";
    ASSERT_TRUE(window->ClickButton(QVButtonCerca::Command));
    EXPECT_TRUE(lookup->IsVisible());
    EXPECT_TRUE(description->IsEnabled());
    // Ctrl+F in a field that no lookup button serves does nothing.
    window->SetFocusedView(next);
    TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
    EXPECT_TRUE(ModalScript::Shown().empty());
}

TEST_P(SearchTest, ADescriptionKeyOffersTheUsersDefaultMode) {
    DefaultSearchMode = 2;
    bool enabledOnText = false;
    int modeOnText = -1;
    ModalScript::Answer({ModalAction::Do([&](CModal& modal) {
                             auto* modes = dynamic_cast<QVListButton*>(FindView(modal, QVWTableSearch::SearchModeList));
                             enabledOnText = modes->IsEnabled();
                             modeOnText = modes->GetSelected();
                         }),
                         ModalAction::Button(20005)});
    window->SetFocusedView(field);
    ASSERT_TRUE(window->ClickButton(QVButtonCercaPlus::Command));
    EXPECT_TRUE(enabledOnText);
    EXPECT_EQ(modeOnText, 2);
}

TEST_P(SearchTest, IdleTimeClosesTheWindowAsAnnulla) {
    bool closed = false;
    ModalScript::Answer({ModalAction::Do([&](CModal&) {
        QVWTableSearch::IdleTick(500, 1000);
        EXPECT_NE(OpenSearchWindow, nullptr);
        QVWTableSearch::IdleTick(500, 1000);
        closed = OpenSearchWindow == nullptr;
    })});
    TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
    EXPECT_TRUE(closed);
    EXPECT_EQ(SearchValueChosen, 0);
}

TEST_P(SearchTest, CtrlFInATextAreaSearchesItsFirstLine) {
    auto* area = new QVTextArea(window, QVCharPoint(2, 8), 20, 3);
    area->SetId(104);
    new QVLookupButton(window, QVCharRect(23, 8, 24, 9), field, area, 1, 0);
    area->SetText("C00100   segue una nota sulla seconda riga");
    window->SetCurrentField(area);
    window->SetFocusedView(area);
    std::string first;
    ModalScript::Answer({ModalAction::Do([&](CModal& modal) {
                             QVWTableSearch& search = Search(modal);
                             first = search.GetResultValues().empty() ? "" : search.GetResultValues().front();
                         }),
                         ModalAction::KeyPress(Key::Down), ModalAction::KeyPress(Key::Enter)});
    TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
    EXPECT_EQ(first, "C00100");
    EXPECT_EQ(Trimmed(field->GetText()), "C00100") << "the value goes to the linked field";
}

TEST_P(SearchTest, TwoKeysLayOutTheWindowAndANumericKeyHasNoSearchModes) {
    QVObjPIACON numeric(Db(), true, 6, "", false);
    auto* code = new QVTextField(window, QVCharPoint(2, 10), 10, "XXXXXXXXXX");
    code->SetId(105);
    code->SetSearchObject(&numeric);
    ModalScript::Answer({ModalAction::Do([&](CModal& modal) {
                             QVWTableSearch& search = Search(modal);
                             auto* radio1 = dynamic_cast<QVRadioButton*>(FindView(search, QVWTableSearch::FirstKeyRadio + 1));
                             ASSERT_NE(radio1, nullptr);
                             EXPECT_FLOAT_EQ(radio1->GetFrame().top, 5.0f * CellHeight);
                             EXPECT_EQ(FindView(search, QVWTableSearch::FirstKeyRadio + 2), nullptr);
                             EXPECT_FLOAT_EQ(search.GetResultList()->GetFrame().top, 8.0f * CellHeight - 3);
                             EXPECT_NE(dynamic_cast<QVNumberField*>(search.GetKeyField(1)), nullptr);
                             auto* modes = dynamic_cast<QVListButton*>(FindView(search, QVWTableSearch::SearchModeList));
                             EXPECT_TRUE(modes->IsEnabled()) << "key 0, a description";
                             modes->SetSelected(3);
                             search.DoCommand(QVWTableSearch::FirstKeyRadio + 1, 0);
                             EXPECT_FALSE(modes->IsEnabled());
                             EXPECT_EQ(modes->GetSelected(), 0);
                             EXPECT_FALSE(search.GetKeyField(0)->IsVisible());
                             EXPECT_TRUE(search.GetKeyField(1)->IsVisible());
                         }),
                         ModalAction::Button(20005)});
    window->SetFocusedView(code);
    ASSERT_TRUE(window->ClickButton(QVButtonCercaPlus::Command));
    EXPECT_EQ(ModalScript::Shown().size(), 1u);
}

TELVO_DB_TEST_SUITE(SearchTest);
TELVO_DB_TEST_SUITE(SearchModes);
TELVO_DB_TEST_SUITE(PluginAnswers);
}  // namespace
