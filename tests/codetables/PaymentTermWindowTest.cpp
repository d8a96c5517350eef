// The payment terms window, opened through its launcher on both databases: the generator's rows of a
// new term, the term and its rows written together and read back, the row editor keeping the rows in
// day order, the shares that must make 100, and the deletion of a term with its rows.
#include "CodeTableFixture.h"

#include "codetables/QVWTableCPG.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVButtonRimuovi.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListBox.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjRPG.h"

#include <string>

namespace {

constexpr int TermsCommand = 5000;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
using W = QVWTableCPG;

class PaymentTermWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QVObjCPG(Common()).CreateTable(0));
        ASSERT_TRUE(QVObjRPG(Common()).CreateTable(0));
    }
    // Codes are typed as the field keeps them, padded to its four places: leaving the field pads them.
    W* OpenWindow() {
        auto* window = Open<W>(TermsCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    std::string Stored(const std::string& sql) { return QueryText(Common(), sql); }
    std::string RowColumn(const char* column, const char* code, int row) {
        return Stored(std::string("SELECT ") + column + " FROM RPG WHERE CODICE='" + code + "' AND MRIGA3='" +
                      std::string(row < 10 ? "  " : " ") + std::to_string(row) + "'");
    }
    static std::vector<double> Days(const W& window) {
        std::vector<double> days;
        for (const W::Instalment& row : window.Instalments()) days.push_back(row.days);
        return days;
    }
    static std::vector<double> Shares(const W& window) {
        std::vector<double> shares;
        for (const W::Instalment& row : window.Instalments()) shares.push_back(row.percent);
        return shares;
    }
    static void Generate(W& window, int count, int first, int interval, int type) {
        window.InstalmentTypeList()->SetSelected(type);
        window.FirstDaysField()->SetNumber(first);
        window.IntervalField()->SetNumber(interval);
        window.CountField()->SetNumber(count);
        window.DoCommand(W::InstalmentCountId, 0);
    }
};

TEST_P(PaymentTermWindow, GeneratorBuildsTheRowsOfANewTerm) {
    struct Case {
        const char* name;
        int count, first, interval, type;
        bool constant;
        std::vector<double> days;
        std::vector<double> shares;
    };
    const Case cases[] = {
        {"three equal rows, remainder on the last", 3, 30, 30, 0, false, {30, 60, 90}, {33.33, 33.33, 33.34}},
        {"first row carries no share", 3, 0, 30, 2, false, {0, 30, 60}, {0, 50, 50}},
        {"constant instalments have no shares", 2, 60, 30, 0, true, {60, 90}, {0, 0}},
        {"one row takes it all", 1, 30, 30, 1, false, {30}, {100}},
    };
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2025);
    EXPECT_EQ(window->GetHelpTopic(), 2400);
    int term = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->ConstantBox()->SetValue(c.constant ? 1 : 0);
        EnterCode(*window, "G" + std::to_string(++term));
        ASSERT_FALSE(window->IsModifyMode());
        Generate(*window, c.count, c.first, c.interval, c.type);
        EXPECT_EQ(Days(*window), c.days);
        EXPECT_EQ(Shares(*window), c.shares);
        EXPECT_EQ(window->RowList()->GetCount(), c.count);
    }
    // An interval of 0 leaves the rows as they were.
    EnterCode(*window, "H1");
    Generate(*window, 2, 30, 30, 0);
    Generate(*window, 4, 30, 0, 0);
    EXPECT_EQ(window->Instalments().size(), 2u);
}

TEST_P(PaymentTermWindow, TermAndRowsAreSavedTogetherAndLoadedBack) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    window->ConstantBox()->SetValue(0);
    EnterCode(*window, "30  ");
    window->DescriptionField()->SetText("30-60 gg");
    window->BaseDateList()->SetSelected(1);
    window->PaymentTypeList()->SetSelected(11);
    window->ChargesField()->SetNumber(2);
    window->CollectionList(0)->SetSelected(2);
    window->CountryField(1)->SetText("IT");
    Generate(*window, 2, 30, 30, 0);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("SELECT INIZIOCAL FROM CPG WHERE CODICE='30'"), "M");
    EXPECT_EQ(Stored("SELECT RATECOSTAN FROM CPG WHERE CODICE='30'"), "N");
    EXPECT_EQ(Stored("SELECT AMOD_INCAS FROM CPG WHERE CODICE='30'"), "A");
    EXPECT_EQ(Stored("SELECT VPAESE_PAG FROM CPG WHERE CODICE='30'"), "IT");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM RPG WHERE CODICE='30'"), "2");
    EXPECT_EQ(RowColumn("TIPOPAG", "30", 1), "F");
    EXPECT_EQ(std::stod(RowColumn("NGIORNI", "30", 1)), 60);
    EXPECT_EQ(std::stod(RowColumn("PERC", "30", 0)), 50);
    EXPECT_EQ(RowColumn("MODPAGPA", "30", 0), "01") << "the e-invoice option is off";
    EXPECT_TRUE(window->Instalments().empty()) << "the form is reset after the save";

    // Loaded back: the generator shows the first row and the interval, and stays disabled.
    EnterCode(*window, "30  ");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(Days(*window), (std::vector<double>{30, 60}));
    EXPECT_EQ(window->CountField()->GetNumber(), 2);
    EXPECT_EQ(window->IntervalField()->GetNumber(), 30);
    EXPECT_EQ(window->ChargesField()->GetNumber(), 2);
    EXPECT_FALSE(window->CountField()->IsEnabled());
    EXPECT_EQ(window->CollectionList(0)->GetSelected(), 2);
    EXPECT_EQ(Trimmed(window->CountryField(1)->GetText()), "IT");

    // A third row through the editor, then saved: the rows are rewritten, not added to.
    window->RowDaysField()->SetNumber(45);
    window->RowPercentField()->SetNumber(0);
    window->DoCommand(QVButtonAggiungi::Command, 0);
    EXPECT_EQ(Days(*window), (std::vector<double>{30, 45, 60}));
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM RPG WHERE CODICE='30'"), "3");
    EXPECT_EQ(std::stod(RowColumn("NGIORNI", "30", 2)), 60);

    // Deleted with its rows after the yes.
    EnterCode(*window, "30  ");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM CPG WHERE CODICE='30'"), "0");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM RPG WHERE CODICE='30'"), "0");
}

TEST_P(PaymentTermWindow, RowEditorKeepsDayOrderAndRefusesDuplicates) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    window->ConstantBox()->SetValue(0);
    EnterCode(*window, "ED");
    Generate(*window, 3, 30, 30, 0);
    auto add = [&](double days) {
        window->RowDaysField()->SetNumber(days);
        window->DoCommand(QVButtonAggiungi::Command, 0);
    };
    auto edit = [&](int row) {
        window->RowList()->SetSelection(row);
        window->DoCommand(W::RowListId, row);
    };
    add(75);
    EXPECT_EQ(Days(*window), (std::vector<double>{30, 60, 75, 90}));
    add(60);
    EXPECT_EQ(Days(*window), (std::vector<double>{30, 60, 75, 90})) << "a day already used is refused";
    add(0);
    EXPECT_EQ(window->Instalments().size(), 4u) << "no row on day 0";
    // Changing the days of a row moves it; the same days change it in place.
    edit(0);
    EXPECT_EQ(window->EditedRow(), 0);
    window->RowDaysField()->SetNumber(80);
    window->DoCommand(QVButtonAggiungi::Command, 0);
    EXPECT_EQ(Days(*window), (std::vector<double>{60, 75, 80, 90}));
    EXPECT_EQ(window->EditedRow(), -1);
    edit(1);
    window->RowDaysField()->SetNumber(90);
    window->DoCommand(QVButtonAggiungi::Command, 0);
    EXPECT_EQ(window->EditedRow(), 1) << "moving onto a used day keeps the row in the editor";
    window->RowDaysField()->SetNumber(75);
    window->RowPercentField()->SetNumber(10);
    window->DoCommand(QVButtonAggiungi::Command, 0);
    EXPECT_EQ(window->Instalments()[1].percent, 10);
    edit(3);
    window->DoCommand(QVButtonRimuovi::Command, 0);
    EXPECT_EQ(Days(*window), (std::vector<double>{60, 75, 80}));
    EXPECT_EQ(window->RowList()->GetCount(), 3);

    // Shares that do not make 100 stop the save with nothing written.
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM CPG WHERE CODICE='ED'"), "0");
    EXPECT_EQ(window->GetCurrentField(), window->RowList());
    // Constant instalments need no shares.
    window->ConstantBox()->SetValue(1);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM RPG WHERE CODICE='ED'"), "3") << "the check pass rebuilds no rows";
}

TEST_P(PaymentTermWindow, EInvoicePaymentModeFollowsThePaymentType) {
    W* plain = OpenWindow();
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->PaymentModeList()->IsEnabled()) << "the e-invoice lists wait for the option";
    ApplicationState::Current().CompanyOptions().SetFlag(90520, true);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    window->ConstantBox()->SetValue(0);
    EnterCode(*window, "FE  ");
    EXPECT_TRUE(window->PaymentModeList()->IsEnabled());
    const struct {
        int type;
        int mode;
    } cases[] = {{7, 11}, {10, 4}, {11, 18}, {3, 18}, {0, 0}};
    for (const auto& c : cases) {
        window->PaymentTypeList()->SetSelected(c.type);
        window->DoCommand(W::PaymentTypeId, c.type);
        EXPECT_EQ(window->PaymentModeList()->GetSelected(), c.mode) << c.type;
    }
    window->PaymentTypeList()->SetSelected(7);
    window->DoCommand(W::PaymentTypeId, 7);
    window->ConditionsList()->SetSelected(2);
    window->DoCommand(Save, 0);
    EXPECT_EQ(RowColumn("MODPAGPA", "FE", 0), "12");
    EXPECT_EQ(RowColumn("TIPOPAG", "FE", 0), "7");
    EXPECT_EQ(Stored("SELECT CONDPAGPA FROM CPG WHERE CODICE='FE'"), "03");
}

}  // namespace

TELVO_DB_TEST_SUITE(PaymentTermWindow);
