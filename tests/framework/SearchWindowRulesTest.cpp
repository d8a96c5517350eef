// The search window's batches, active-rows box and search-mode list, driven as the user drives
// them, on both databases: the four-line customer search, a cancelled row shown again once the box
// is off, the key that lists every row, and the table whose mode list starts disabled.
#include "FormFixture.h"
#include "Key.h"
#include "QVCheckBox.h"
#include "QVListBox.h"
#include "QVListButton.h"
#include "QVLookupButton.h"
#include "QVRadioButton.h"
#include "QVTextField.h"
#include "QVWTableSearch.h"
#include "RecordSettings.h"
#include "WindowTestHelpers.h"
#include "TestInput.h"
#include "db/SqlCondition.h"
#include "support/DbTest.h"
#include "support/TestRecord.h"
#include "vat/QVObjCLIFO.h"
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {
QVWTableSearch& Search(CModal& modal) { return dynamic_cast<QVWTableSearch&>(modal); }

QVListButton* Modes(CWindow& window) { return dynamic_cast<QVListButton*>(FindView(window, QVWTableSearch::SearchModeList)); }
QVCheckBox* ActiveRows(CWindow& window) { return dynamic_cast<QVCheckBox*>(FindView(window, QVWTableSearch::ActiveRowsBox)); }

// Types the value into the key's entry field and leaves it, as the user does.
void SearchFor(QVWTableSearch& search, int key, const std::string& value) {
    search.GetKeyField(key)->SetText(value);
    search.DoCommand(QVWTableSearch::FirstKeyField + key, 0);
}

std::vector<std::string> Trimmed(std::vector<std::string> values) {
    for (std::string& v : values) {
        v.erase(v.find_last_not_of(' ') + 1);
    }
    return values;
}

// A window with one field linked to the table; Ctrl+F in it opens the search window on key 0.
class SearchWindowRules : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        FormTest::StartWindowTest();
        DefaultSearchMode = 0;
        ActiveRowsDefault = 0;
        Db()->EnableOrderBy(true);
        window = new FormWindow;
        field = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXXXXXXX");
        field->SetId(101);
        window->SetLookupMode(true);
        new QVLookupButton(window, QVCharRect(13, 2, 14, 3), field, field, 0, 0);  // opens on key 0
        window->Show();
    }
    void TearDown() override {
        FormTest::EndWindowTest();
        FourLinePartnerSearch = false;
        DbTest::TearDown();
    }
    void OpenOn(QVObject* table, const std::function<void(QVWTableSearch&)>& steps) {
        field->SetSearchObject(table);
        window->SetCurrentField(field);
        window->SetFocusedView(field);
        ModalScript::Answer({ModalAction::Do([&](CModal& modal) { steps(Search(modal)); }), ModalAction::Button(20005)});
        TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
        ASSERT_EQ(ModalScript::Shown().size(), 1u);
    }

    FormWindow* window = nullptr;
    QVTextField* field = nullptr;
};

// Customers whose browse refuses a value it cannot read ("NO...") before it selects anything, as
// a table does for a code it cannot convert: what the window set for that search stays unused.
class Customers : public QVObjCLIFO {
public:
    explicit Customers(QVDbase* db) : QVObjCLIFO(db, "C", false, 6, false) {}
    bool BrowseFrom(const char* value, int key) override {
        return value && std::strncmp(value, "NO", 2) == 0 ? false : QVObjCLIFO::BrowseFrom(value, key);
    }
};

class CustomerSearch : public SearchWindowRules {
protected:
    void SetUp() override {
        SearchWindowRules::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        customers = std::make_unique<Customers>(Db());
        ASSERT_TRUE(customers->CreateTable(0));
    }
    void TearDown() override {
        customers.reset();
        SearchWindowRules::TearDown();
    }
    void Add(int number, const char* state = "S") {
        Customers row(Db());
        row.ClearRecord();
        char code[11];
        std::snprintf(code, sizeof code, "C%03d", number);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", row.FormatCodeKey(code));
        std::snprintf(row.RAGIONESOC, sizeof row.RAGIONESOC, "Cliente %03d", number);
        std::snprintf(row.INDIR1, sizeof row.INDIR1, "Via Roma %d", number);
        std::snprintf(row.INDIR2, sizeof row.INDIR2, "Scala B");
        std::snprintf(row.CAP, sizeof row.CAP, "20100");
        std::snprintf(row.PROVINCIA, sizeof row.PROVINCIA, "MI");
        std::snprintf(row.COMUNE, sizeof row.COMUNE, "Milano");
        std::snprintf(row.STATO, sizeof row.STATO, "%s", state);
        ASSERT_TRUE(row.Append(false)) << number;
    }
    std::unique_ptr<Customers> customers;
};

TEST_P(CustomerSearch, FourLineRowsLoadAHundredLinesABatch) {
    FourLinePartnerSearch = true;
    for (int i = 0; i < 60; ++i) {
        Add(i);
    }
    std::vector<int> counts;
    std::vector<bool> more;
    OpenOn(customers.get(), [&](QVWTableSearch& search) {
        search.DoCommand(QVWTableSearch::FirstKeyRadio + 1, 0);
        SearchFor(search, 1, "C");
        CView* next = FindView(search, QVWTableSearch::NextBatchButton);
        for (int i = 0; i < 3; ++i) {
            counts.push_back(search.GetResultList()->GetCount());
            more.push_back(next->IsEnabled());
            TestInput::Click(*next);
        }
        EXPECT_EQ(Trimmed({search.GetResultValues()[0], search.GetResultValues()[3], search.GetResultValues()[100],
                           search.GetResultValues().back()}),
                  (std::vector<std::string>{"C000", "C000", "C025", "C059"}));
    });
    EXPECT_EQ(counts, (std::vector<int>{100, 200, 240}));
    EXPECT_EQ(more, (std::vector<bool>{true, true, false}));
}

TEST_P(CustomerSearch, TheBoxOffShowsCancelledRowsAgain) {
    Add(1);
    Add(2, "N");
    Add(3);
    std::vector<std::vector<std::string>> shown;
    OpenOn(customers.get(), [&](QVWTableSearch& search) {
        search.DoCommand(QVWTableSearch::FirstKeyRadio + 1, 0);
        QVCheckBox* box = ActiveRows(search);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->GetValue(), 0);
        SearchFor(search, 1, "C");
        shown.push_back(Trimmed(search.GetResultValues()));
        search.GetKeyField(1)->SetText("NO");
        TestInput::Click(*box);  // on: searches "NO" again, which the table refuses
        ASSERT_EQ(box->GetValue(), 1);
        ASSERT_TRUE(customers->IsActiveRowFilterSet()) << "left by the refused search";
        TestInput::Click(*box);  // off
        ASSERT_EQ(box->GetValue(), 0);
        SearchFor(search, 1, "C");
        shown.push_back(Trimmed(search.GetResultValues()));
        TestInput::Click(*box);  // on: the cancelled row goes
        shown.push_back(Trimmed(search.GetResultValues()));
    });
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{
                         {"C001", "C002", "C003"}, {"C001", "C002", "C003"}, {"C001", "C003"}}));
}

// A table of three keys (description, code, code again) under a given object id.
class KeyedRecord : public TestRecord {
public:
    KeyedRecord(QVDbase* db, int objectId) : TestRecord(db, objectId) {
        SetTableName("TESTSRCH", true);
        SetField(0, "CODICE", DbCType::Char, CODICE, sizeof CODICE);
        SetField(0, "DESCRIZION", DbCType::Char, DESCRIZION, sizeof DESCRIZION);
        SetField(0, "STATO", DbCType::Char, STATO, sizeof STATO);
    }
    int GetKeyCount() override { return 3; }
    const char* GetKeyCaption(int key) override { return key == 0 ? "Descrizione" : "Codice"; }
    const char* GetKeyMask(int key) override { return key == 0 ? "XXXXXXXXXX" : key == 1 ? "99999" : "XXXXX"; }
    bool BrowseFrom(const char* value, int key) override {
        if (value && std::strncmp(value, "NO", 2) == 0) {
            return false;
        }
        const char* column = key == 0 ? "DESCRIZION" : "CODICE";
        return Select(SqlCondition("%s>='%s' ORDER BY CODICE", column, value ? value : "").Text(), false);
    }
    bool FormatBrowseLine(char* buffer, int) override {
        std::snprintf(buffer, 80, "%s %s", CODICE, DESCRIZION);
        std::snprintf(buffer + 80, 80, "%s", CODICE);
        return true;
    }
    void Add(const char* code, const char* state) {
        std::snprintf(CODICE, sizeof CODICE, "%s", code);
        std::snprintf(DESCRIZION, sizeof DESCRIZION, "Voce %s", code);
        std::snprintf(STATO, sizeof STATO, "%s", state);
        ASSERT_TRUE(Append(false)) << code;
    }
    char CODICE[6] = "";
    char DESCRIZION[21] = "";
    char STATO[2] = "";
};

class KeyedSearch : public SearchWindowRules {};

// Table 10027 lists every row on key 2: the box goes off and disabled there, and a filter left
// from an earlier search of another key is dropped.
TEST_P(KeyedSearch, TheKeyThatListsEveryRowDropsTheFilter) {
    KeyedRecord table(Db(), 10027);
    ASSERT_TRUE(table.CreateTable(0));
    table.Add("A1", "S");
    table.Add("A2", "N");
    std::vector<std::string> shown;
    bool boxEnabled = true;
    short boxValue = 1;
    OpenOn(&table, [&](QVWTableSearch& search) {
        QVCheckBox* box = ActiveRows(search);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(search.GetCurrentKey(), 0);
        search.GetKeyField(0)->SetText("NO");
        TestInput::Click(*box);  // on, and a search the table refuses
        ASSERT_EQ(box->GetValue(), 1);
        ASSERT_TRUE(table.IsActiveRowFilterSet()) << "left by the refused search";
        TestInput::Click(*dynamic_cast<QVRadioButton*>(FindView(search, QVWTableSearch::FirstKeyRadio + 2)));
        ASSERT_EQ(search.GetCurrentKey(), 2);
        boxEnabled = box->IsEnabled();
        boxValue = box->GetValue();
        SearchFor(search, 2, "A");
        shown = Trimmed(search.GetResultValues());
    });
    EXPECT_FALSE(boxEnabled);
    EXPECT_EQ(boxValue, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"A1", "A2"}));
}

// Table 10164 opens with its search-mode list disabled; a later change to a text key enables it.
TEST_P(KeyedSearch, TheModeListOfTable10164IsDisabledOnlyWhenTheWindowOpens) {
    KeyedRecord table(Db(), 10164);
    ASSERT_TRUE(table.CreateTable(0));
    DefaultSearchMode = 2;
    std::vector<bool> enabled;
    OpenOn(&table, [&](QVWTableSearch& search) {
        enabled.push_back(Modes(search)->IsEnabled());
        search.DoCommand(QVWTableSearch::FirstKeyRadio + 1, 0);
        enabled.push_back(Modes(search)->IsEnabled());
        search.DoCommand(QVWTableSearch::FirstKeyRadio + 2, 0);
        enabled.push_back(Modes(search)->IsEnabled());
    });
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true}));
}

TELVO_DB_TEST_SUITE(CustomerSearch);
TELVO_DB_TEST_SUITE(KeyedSearch);
}  // namespace
