// The agents window, opened through its launcher on both databases: the supplier and area-manager
// checks, the question for a supplier another agent has, the settlement-rules page, the phone
// button, and an area manager that is not deleted while agents report to it, whatever the form's
// box shows.
#include "CodeTableFixture.h"

#include "codetables/QVWTableAGENTI.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "kit/Bell.h"
#include "platform/ProcessLauncher.h"
#include "tables/QVObjAGENTI.h"
#include "vat/QVObjCLIFO.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int AgentsCommand = 3302;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
constexpr int No = 20004;
using W = QVWTableAGENTI;

class AgentWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetFlag(91056, true);
        options.SetFlag(10800, true);
        options.SetNumber(10801, 6);
        ASSERT_TRUE(QVObjCLIFO(Company(), "F", true, 6, false).CreateTable(0));
        ASSERT_TRUE(QVObjAGENTI(Company(), true, 6).CreateTable(0));
        for (const char* row : {"('F', '       100', 'Rossi Agenzie', '02', '1234-567; rm x', 'S')",
                                "('C', '       200', 'Cliente Bianchi', '', '', 'S')",
                                "('P', '       300', 'Potenziale Verdi', '', '', 'S')",
                                "('F', '       400', 'Capo Area Neri', '', '', 'S')"})
            Exec(std::string("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC, PTEL, TEL, STATO) VALUES ") + row);
        for (const char* row : {"('B1', '       400', 'S', 'S', '')", "('B2', '       400', 'S', 'N', '')",
                                "('B3', '       400', 'N', 'S', 'B1')"})
            Exec(std::string("INSERT INTO AGENTI (CODICE, CODFORNITO, CAP_ZON_SN, STATO, CODCAPOZON) VALUES ") + row);
    }
    void TearDown() override {
        ApplicationState::Current().SetCommissionSettlement(false);
        ProcessLauncher::SetDesktopOpener("xdg-open");
        CodeTableTest::TearDown();
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    W* OpenWindow() {
        auto* window = Open<W>(AgentsCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    static void Enter(W& window, QVTextField* field, int id, const std::string& text) {
        field->SetText(text);
        window.DoCommand(id, 0);
    }
    std::string Stored(const char* column, const char* code = "A1") {
        return QueryText(Company(), std::string("SELECT ") + column + " FROM AGENTI WHERE CODICE='" + code + "'");
    }
    double Rows() { return QueryNumber(Company(), "SELECT COUNT(*) FROM AGENTI"); }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
};

TEST_P(AgentWindow, KeyboardCycleOfAnAgentAndItsPhone) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2100);
    EXPECT_EQ(window->GetHelpTopic(), 2595);
    ASSERT_NE(window->PhoneButton(), nullptr) << "telephony switch on";
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(2430));

    EnterCode(*window, "A1");
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(2413));
    EXPECT_FALSE(window->SaveButton()->IsEnabled()) << "no supplier checked yet";
    Enter(*window, window->SupplierField(), W::SupplierId, "100");
    EXPECT_EQ(window->SupplierField()->GetText(), "   100");
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Rossi Agenzie");
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    Enter(*window, window->AreaManagerField(), W::AreaManagerId, "B1");
    EXPECT_EQ(Trimmed(window->AreaManagerNameField()->GetText()), "Capo Area Neri");
    window->CommissionField()->SetNumber(5.5);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("CODFORNITO"), "       100");
    EXPECT_EQ(Trimmed(Stored("CODCAPOZON")), "B1");
    EXPECT_EQ(Stored("CAP_ZON_SN"), "N");
    EXPECT_DOUBLE_EQ(QueryNumber(Company(), "SELECT PERCPROVVI FROM AGENTI WHERE CODICE='A1'"), 5.5);

    // Found again, changed into an area manager.
    EnterCode(*window, "A1");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + "A1");
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Rossi Agenzie");
    EXPECT_EQ(Trimmed(window->AreaManagerField()->GetText()), "B1");
    window->AreaManagerBox()->SetValue(1);
    window->DoCommand(W::AreaManagerBoxId, 0);
    EXPECT_FALSE(window->AreaManagerField()->IsEnabled());

    // The phone button dials only the digits of prefix and number.
    const std::string script = WorkFolder() + "/opener.sh";
    const std::string called = WorkFolder() + "/called.txt";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > " << called << "\n";
    ASSERT_EQ(std::system(("chmod +x " + script).c_str()), 0);
    ProcessLauncher::SetDesktopOpener(script);
    window->DoCommand(20024, 0);
    std::stringstream dialled;
    dialled << std::ifstream(called).rdbuf();
    EXPECT_EQ(dialled.str(), "tel:021234567");

    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("CAP_ZON_SN"), "S");
    EXPECT_TRUE(Stored("CODCAPOZON") == "<null>" || Trimmed(Stored("CODCAPOZON")).empty());

    // A supplier without a telephone number: the button only beeps.
    EnterCode(*window, "B1");
    const int rung = Bell::Count();
    window->DoCommand(20024, 0);
    EXPECT_EQ(Bell::Count(), rung + 1);

    // Deleted after the yes.
    EnterCode(*window, "A1");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("CODICE"), "<no row>");
}

TEST_P(AgentWindow, SupplierAndAreaManagerChecks) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "A1");
    struct Case {
        int id;
        const char* typed;
        int message;  // 0: accepted
    };
    const Case cases[] = {{W::SupplierId, "", 2418},       {W::SupplierId, "999", 2417}, {W::SupplierId, "300", 2432},
                          {W::SupplierId, "200", 0},       {W::AreaManagerId, "A1", 2419}, {W::AreaManagerId, "ZZ", 2426},
                          {W::AreaManagerId, "B2", 2425},  {W::AreaManagerId, "B3", 2423}, {W::AreaManagerId, "B1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.id));
        QVTextField* field = c.id == W::SupplierId ? window->SupplierField() : window->AreaManagerField();
        const size_t shown = ModalScript::Shown().size();
        window->SetCurrentField(nullptr);
        Enter(*window, field, c.id, c.typed);
        if (c.message == 0) {
            EXPECT_EQ(ModalScript::Shown().size(), shown);
            EXPECT_TRUE(window->EntryValid());
            continue;
        }
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(window->GetCurrentField(), field);
        EXPECT_FALSE(window->EntryValid());
        // Salva's check pass stops at the same check (a blank supplier is first asked about, as
        // a supplier another agent may have).
        if (std::string(c.typed).empty()) ModalScript::Answer({ModalAction::Button(Yes)});
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(Stored("CODICE"), "<no row>");
        Enter(*window, window->SupplierField(), W::SupplierId, "200");
        window->AreaManagerField()->SetText("");
    }
}

TEST_P(AgentWindow, SupplierOfAnotherAgentAsksFirst) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "A1");
    Enter(*window, window->SupplierField(), W::SupplierId, "400");
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(2414)));
    EXPECT_EQ(Rows(), 3);
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("CODFORNITO"), "       400");
}

TEST_P(AgentWindow, AreaManagerWithAgentsIsKeptWhateverTheBoxShows) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "B1");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->AreaManagerBox()->GetValue(), 1);
    for (short box : {1, 0}) {
        SCOPED_TRACE(box);
        window->AreaManagerBox()->SetValue(box);
        ModalScript::Answer({ModalAction::Button(Yes)});
        window->DoCommand(Delete, 0);
        EXPECT_TRUE(LastBoxShows(Text(2428)));
        EXPECT_EQ(Stored("CODICE", "B1").substr(0, 2), "B1");
    }
    Exec("DELETE FROM AGENTI WHERE CODICE='B3'");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("CODICE", "B1"), "<no row>");
    EXPECT_EQ(Rows(), 1);
}

TEST_P(AgentWindow, SettlementRules) {
    ApplicationState::Current().SetCommissionSettlement(true);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->RuleList(false)->IsEnabled());
    EnterCode(*window, "A1");
    Enter(*window, window->SupplierField(), W::SupplierId, "100");
    window->MaturationRadio(true)->SetValue(1);
    window->DoCommand(W::MaturationYesId, 0);
    EXPECT_EQ(window->MaturationRadio(false)->GetValue(), 0);
    EXPECT_EQ(window->RuleList(true)->GetSelected(), 3);
    window->RuleList(false)->SetSelected(1);
    window->DoCommand(W::UnpaidRuleId, 0);
    EXPECT_TRUE(window->RulePercent(false)->IsEnabled());
    // An enabled percentage of 0 is refused; 0.01 is accepted.
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(2448)));
    EXPECT_EQ(window->GetCurrentField(), window->RulePercent(false));
    EXPECT_EQ(Stored("CODICE"), "<no row>");
    window->RulePercent(false)->SetNumber(0.01);
    window->RuleList(true)->SetSelected(4);
    window->DoCommand(W::PaidRuleId, 0);
    window->RulePercent(true)->SetNumber(40);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("MATURAT_SN"), "S");
    EXPECT_EQ(Stored("NOPAGLIQPR"), "1");
    EXPECT_EQ(Stored("SIPAGLIQPR"), "4");
    EXPECT_DOUBLE_EQ(QueryNumber(Company(), "SELECT NOPAGPERAC FROM AGENTI WHERE CODICE='A1'"), 0.01);
    // Shown again as stored; the maturation "N" disables the rules again.
    EnterCode(*window, "A1");
    EXPECT_EQ(window->MaturationRadio(true)->GetValue(), 1);
    EXPECT_EQ(window->RuleList(true)->GetSelected(), 4);
    EXPECT_DOUBLE_EQ(window->RulePercent(true)->GetNumber(), 40);
    window->MaturationRadio(false)->SetValue(1);
    window->DoCommand(W::MaturationNoId, 0);
    EXPECT_FALSE(window->RuleList(true)->IsEnabled());
    EXPECT_EQ(window->RulePercent(true)->GetNumber(), 0);
}

}  // namespace

TELVO_DB_TEST_SUITE(AgentWindow);
