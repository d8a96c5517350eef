// The chart-of-accounts window (general sub-accounts), opened through its launcher on both
// databases: the sub-account code in its key form, the account's type and classification taken over,
// the checks of every linked code with their messages and focus, customer and supplier sub-accounts
// never loaded or written, the plug-in's veto rolled back, and the deletion refused while movements
// or the posting parameters use the sub-account, else taking its balances of every year with it.
#include "CodeTableFixture.h"

#include "accounting/QVObjCEECLABI.h"
#include "codetables/QVWChartOfAccounts.h"
#include "coretables/QVObjCENTRCOS.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjTACONTI.h"
#include "db/MessageCatalogue.h"
#include "documents/QVObjCONTROPA.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "kit/Bell.h"
#include "support/PluginStandIn.h"
#include "tables/QVObjTABCLABI.h"
#include "tables/QVObjTASALSOT.h"
#include "warehouse/QVObjTIPOSPRC.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int ChartCommand = 5019;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
constexpr int No = 20004;
using W = QVWChartOfAccounts;

std::vector<std::string> hookCalls;
int vetoed = 0;
bool PluginSave(void*, int code) {
    hookCalls.push_back("save " + std::to_string(code));
    return code != vetoed;
}

class ChartOfAccountsWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetFlag(10800, true);
        options.SetNumber(10801, 6);
        options.SetFlag(10029, true);
        ApplicationState::Current().SetYear(2026);
        static const char* const captions[QVObjCENTRCOS::MaxLevels] = {};
        ASSERT_TRUE(QVObjPIACON(Company(), true, 6, "", false).CreateTable(0));
        ASSERT_TRUE(QVObjTACONTI(Company(), Common()).CreateTable(0));
        ASSERT_TRUE(QVObjCENTRCOS(Company(), true, 6, 0, captions).CreateTable(0));
        ASSERT_TRUE(QVObjTASALSOT(Company(), "2026").CreateTable(0));
        ASSERT_TRUE(QVObjCEECLABI(Common(), Company(), false).CreateTable(0));
        CreateTable<QVObjTABCLABI>(Common());
        CreateTable<QVObjTIPOSPRC>(Common());
        Exec(Company(), "CREATE TABLE MOVCO (SOTTOCONTO CHAR(10))");
        ASSERT_TRUE(QVObjCONTROPA(Company()).CreateTable(0));
        for (const char* row : {"('001.010', 'Banche', 'A', 'A', 'S', 'CL1')", "('002.020', 'Costi', 'A', 'C', 'N', '')",
                                "('003.030', 'Clienti', 'C', 'A', 'N', '')"})
            Exec(Company(), std::string("INSERT INTO TACONTI (CODICE, DESCRIZION, TIPOLOGIA, TIPO, MONETA_SN, COD_CLASS) "
                                        "VALUES ") + row);
        for (const char* row : {"('CL1', 'Crediti', 'S')", "('CL2', 'Senza voce', 'S')", "('CL9', 'Chiusa', 'N')"})
            Exec(Common(), std::string("INSERT INTO TABCLABI (CODICE, DESCRIZION, STATO) VALUES ") + row);
        Exec(Common(), "INSERT INTO CEECLABI (CODCLASSIF, CODCLABI, STATO) VALUES ('CEE', 'CL1', 'S')");
        // The table comes with its standard codes 0 to 8.
        Exec(Common(), "UPDATE TIPOSPRC SET STATO='N' WHERE CODICE='2'");
        for (const char* row : {"('C01', 'Sede', 'S')", "('C02', 'Chiuso', 'N')"})
            Exec(Company(), std::string("INSERT INTO CENTRCOS (CODICE, DESCRIZION, STATO) VALUES ") + row);
        hookCalls.clear();
        vetoed = 0;
        ASSERT_TRUE(LoadPluginStandIn(&PluginSave));
    }
    void TearDown() override {
        UnloadPluginStandIn();
        CodeTableTest::TearDown();
    }
    static void Exec(QVDbase* db, const std::string& sql) {
        ASSERT_TRUE(db->ExecuteDirect(sql.c_str())) << sql;
        db->CommitTransaction();
    }
    W* OpenWindow() {
        auto* window = Open<W>(ChartCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    void InsertSubAccount(const char* key, const char* kind = "A", const char* description = "Esistente") {
        Exec(Company(), std::string("INSERT INTO PIACON (GRUPPO, CONTO, GCONTO, SOTTOCONTO, DESCRIZION, TIPOCONTO, TIPO, "
                                    "STATO, TIPO_SP_RC) VALUES ('001', '010', '001.010', '") +
                            key + "', '" + description + "', '" + kind + "', 'A', 'S', '0')");
    }
    std::string Stored(const char* column, const char* key) {
        return QueryText(Company(), std::string("SELECT ") + column + " FROM PIACON WHERE SOTTOCONTO='" + key + "'");
    }
    long Count(QVDbase* db, const std::string& sql) { return static_cast<long>(QueryNumber(db, sql)); }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
    // Whether a box shown since the mark holds the text.
    static bool ShownSince(size_t mark, const std::string& text) {
        const auto& shown = ModalScript::Shown();
        for (size_t i = mark; i < shown.size(); ++i) {
            for (const auto& line : shown[i].texts)
                if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // A new sub-account under 001.010 with a description, ready to be saved.
    static void NewSubAccount(W& window, const std::string& code) {
        EnterCode(window, code);
        window.AccountField()->SetText("001.010");
        window.DoCommand(W::AccountId, 0);
        window.DescriptionField()->SetText("Nuovo");
    }
};

TEST_P(ChartOfAccountsWindow, NewSubAccountTakesTheAccountAndIsFoundAgain) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2109);
    EXPECT_EQ(window->GetHelpTopic(), 2458);
    EXPECT_EQ(window->AccountField()->GetText(), "   .   ");
    EXPECT_EQ(window->SpRcField()->GetText(), "0");
    EnterCode(*window, "42");
    EXPECT_EQ(window->CodeField()->GetText(), "    42") << "the number right-aligned in the code width";
    EXPECT_FALSE(window->IsModifyMode());
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    EXPECT_EQ(window->GetCurrentField(), window->DescriptionField());
    window->AccountField()->SetText("001.010");
    window->DoCommand(W::AccountId, 0);
    EXPECT_EQ(Trimmed(window->AccountDescription()->GetText()), "Banche");
    EXPECT_EQ(Trimmed(window->ClassificationField()->GetText()), "CL1") << "the account's classification";
    EXPECT_TRUE(window->CashBankBox()->IsEnabled());
    EXPECT_EQ(window->CashBankBox()->GetValue(), 1) << "the account's cash/bank flag";
    window->DescriptionField()->SetText("Banca Uno");
    window->SequenceField()->SetNumber(12);
    window->CostCentreField()->SetText("C01");
    window->DoCommand(Save, 0);
    const char* key = "        42";
    EXPECT_EQ(Trimmed(Stored("DESCRIZION", key)), "Banca Uno");
    EXPECT_EQ(Stored("GCONTO", key), "001.010");
    EXPECT_EQ(Stored("GRUPPO", key), "001");
    EXPECT_EQ(Stored("CONTO", key), "010");
    EXPECT_EQ(Stored("TIPOCONTO", key), "A");
    EXPECT_EQ(Stored("TIPO", key), "A");
    EXPECT_EQ(Stored("MONETA_SN", key), "S");
    EXPECT_EQ(Trimmed(Stored("CODCLASSIF", key)), "CL1");
    EXPECT_EQ(Trimmed(Stored("CENTRCO", key)), "C01");
    EXPECT_EQ(Stored("SEQUENZA", key), "    12");
    EXPECT_EQ(Trimmed(Stored("UTENTE", key)), "TESTER");
    EXPECT_EQ(Stored("ULT_AGG", key), "20260115");
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"save 439", "save 67"}));
    EXPECT_EQ(Trimmed(window->CodeField()->GetText()), "") << "the form is reset after the save";

    // Found again: the account cannot be changed, a changed description is written back.
    EnterCode(*window, "42");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_FALSE(window->AccountField()->IsEnabled());
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Banca Uno");
    EXPECT_EQ(window->SequenceField()->GetNumber(), 12);
    window->DescriptionField()->SetText("Banca Due");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("DESCRIZION", key)), "Banca Due");
    EXPECT_EQ(Count(Company(), "SELECT COUNT(*) FROM PIACON"), 1);

    // 0 and blanks are no code.
    for (const char* blank : {"0", "   "}) {
        EnterCode(*window, blank);
        EXPECT_FALSE(window->SaveButton()->IsEnabled()) << blank;
    }
    window->CodeField()->SetText("0");
    const size_t mark = ModalScript::Shown().size();
    window->DoCommand(Save, 0);
    EXPECT_TRUE(ShownSince(mark, Text(20227)));
}

TEST_P(ChartOfAccountsWindow, CustomerAndSupplierSubAccountsAreNeverLoadedOrWritten) {
    InsertSubAccount("        77", "C", "Cliente");
    InsertSubAccount("        78", "F", "Fornitore");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* code;
        const char* key;
        int second;
    };
    for (const Case& c : {Case{"77", "        77", 20231}, Case{"78", "        78", 20232}}) {
        SCOPED_TRACE(c.code);
        NewSubAccount(*window, "55");
        EnterCode(*window, c.code);
        EXPECT_TRUE(LastBoxShows(Text(20230)));
        EXPECT_TRUE(LastBoxShows(Text(c.second)));
        EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Nuovo") << "the form keeps what it showed";
        const size_t mark = ModalScript::Shown().size();
        window->DoCommand(Save, 0);
        EXPECT_TRUE(ShownSince(mark, Text(20230))) << "Salva shows the refusal again";
        EXPECT_EQ(Trimmed(Stored("DESCRIZION", c.key)), c.code[1] == '7' ? "Cliente" : "Fornitore");
        EXPECT_EQ(Stored("TIPOCONTO", c.key), c.code[1] == '7' ? "C" : "F");
        EXPECT_EQ(Count(Company(), "SELECT COUNT(*) FROM PIACON"), 2);
    }
    // The refused code never becomes the row that Cancella deletes.
    InsertSubAccount("        60");
    EnterCode(*window, "60");
    ASSERT_TRUE(window->IsModifyMode());
    EnterCode(*window, "77");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("TIPOCONTO", "        77"), "C");
    EXPECT_EQ(Stored("SOTTOCONTO", "        60"), "<no row>") << "the row the look-up found";
}

TEST_P(ChartOfAccountsWindow, LinkedCodesAreCheckedWithTheirMessagesAndFocus) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* name;
        std::function<void(W&)> change;
        int message;
        std::function<CView*(W&)> focus;
        // A classification without an item of the EC scheme is asked about first.
        bool asked = false;
    };
    const Case cases[] = {
        {"unknown account", [](W& w) { w.AccountField()->SetText("009.009"); }, 20219,
         [](W& w) -> CView* { return w.AccountField(); }},
        {"unknown classification", [](W& w) { w.ClassificationField()->SetText("ZZ"); }, 20225,
         [](W& w) -> CView* { return w.ClassificationField(); }, true},
        {"inactive classification", [](W& w) { w.ClassificationField()->SetText("CL9"); }, 20223,
         [](W& w) -> CView* { return w.ClassificationField(); }, true},
        {"unknown cost centre", [](W& w) { w.CostCentreField()->SetText("C77"); }, 20241,
         [](W& w) -> CView* { return w.CostCentreField(); }},
        {"inactive cost centre", [](W& w) { w.CostCentreField()->SetText("C02"); }, 20242,
         [](W& w) -> CView* { return w.CostCentreField(); }},
        {"unknown TIPO_SP_RC", [](W& w) { w.SpRcField()->SetText("X"); }, 20252,
         [](W& w) -> CView* { return w.SpRcField(); }},
        {"inactive TIPO_SP_RC", [](W& w) { w.SpRcField()->SetText("2"); }, 20253,
         [](W& w) -> CView* { return w.SpRcField(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewSubAccount(*window, "55");
        c.change(*window);
        const size_t mark = ModalScript::Shown().size();
        if (c.asked) ModalScript::Answer({ModalAction::Button(Yes)});
        window->DoCommand(Save, 0);
        EXPECT_TRUE(ShownSince(mark, Text(c.message)));
        EXPECT_TRUE(LastBoxShows(Text(20228))) << "the check pass fails";
        EXPECT_EQ(window->GetCurrentField(), c.focus(*window));
        EXPECT_EQ(Stored("SOTTOCONTO", "        55"), "<no row>");
        ModalScript::Answer({ModalAction::Button(Yes)});
        window->DoCommand(20007, 0);
    }
    // A blank description only takes the focus.
    NewSubAccount(*window, "55");
    window->DescriptionField()->SetText("");
    window->DoCommand(Save, 0);
    EXPECT_EQ(window->GetCurrentField(), window->DescriptionField());
    EXPECT_EQ(Stored("SOTTOCONTO", "        55"), "<no row>");
}

TEST_P(ChartOfAccountsWindow, QuestionsOfTheSaveAndTheAccountsType) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // A classification without an item of the EC scheme: no keeps the form, yes saves.
    NewSubAccount(*window, "56");
    window->ClassificationField()->SetText("CL2");
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows("Classificazione non associata"));
    EXPECT_EQ(window->GetCurrentField(), window->ClassificationField());
    EXPECT_EQ(Stored("SOTTOCONTO", "        56"), "<no row>");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("CODCLASSIF", "        56")), "CL2");

    // The purchase-VAT flag on an account that is not a cost account asks first.
    NewSubAccount(*window, "57");
    window->PurchaseVatBox()->SetValue(1);
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(20257)));
    EXPECT_EQ(window->GetCurrentField(), window->PurchaseVatBox());
    EXPECT_EQ(Stored("SOTTOCONTO", "        57"), "<no row>");

    // A cost account (type C): the cash/bank box is disabled and "N" is written.
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(20007, 0);
    EnterCode(*window, "58");
    window->AccountField()->SetText("002.020");
    window->DoCommand(W::AccountId, 0);
    EXPECT_FALSE(window->CashBankBox()->IsEnabled());
    window->DescriptionField()->SetText("Costo");
    window->PurchaseVatBox()->SetValue(1);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPO", "        58"), "C");
    EXPECT_EQ(Stored("MONETA_SN", "        58"), "N");
    EXPECT_EQ(Stored("CIVAACQ_SN", "        58"), "S");

    // A customer account is a warning only.
    NewSubAccount(*window, "59");
    window->AccountField()->SetText("003.030");
    window->DoCommand(W::AccountId, 0);
    EXPECT_TRUE(LastBoxShows(Text(20217)));
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("GCONTO", "        59"), "003.030");
}

TEST_P(ChartOfAccountsWindow, TheVetoOfThePlugInRollsTheSaveBack) {
    InsertSubAccount("        61");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    vetoed = 439;
    EnterCode(*window, "61");
    ASSERT_TRUE(window->IsModifyMode());
    window->DescriptionField()->SetText("Cambiato");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("DESCRIZION", "        61")), "Esistente");
    EXPECT_FALSE(Company()->InTransaction()) << "the refused save leaves no transaction open";
    EXPECT_TRUE(window->IsModifyMode()) << "the form is kept";
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Cambiato");
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"save 439"}));
    vetoed = 0;
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("DESCRIZION", "        61")), "Cambiato");
}

TEST_P(ChartOfAccountsWindow, ANewCodeWrittenMeanwhileIsUpdated) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    NewSubAccount(*window, "62");
    InsertSubAccount("        62");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Count(Company(), "SELECT COUNT(*) FROM PIACON WHERE SOTTOCONTO='        62'"), 1);
    EXPECT_EQ(Trimmed(Stored("DESCRIZION", "        62")), "Nuovo");
}

TEST_P(ChartOfAccountsWindow, DeletionIsRefusedWhileTheSubAccountIsUsed) {
    for (const char* key : {"        42", "        43", "        44", "       440"}) InsertSubAccount(key);
    Exec(Company(), "INSERT INTO MOVCO (SOTTOCONTO) VALUES ('        42')");
    Exec(Company(), "UPDATE CONTROPA SET STRIBA='        43'");
    for (const char* year : {"2024", "2025", "2026"}) {
        for (const char* key : {"        44", "       440"})
            Exec(Company(), std::string("INSERT INTO TASALSOT (ESERCIZIO, CODSOTT, DARE, AVERE) VALUES ('") + year + "', '" +
                                key + "', 1, 0)");
    }
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* code;
        int message;
    };
    for (const Case& c : {Case{"42", 20233}, Case{"43", 20236}}) {
        SCOPED_TRACE(c.code);
        EnterCode(*window, c.code);
        ModalScript::Answer({ModalAction::Button(Yes)});
        window->DoCommand(Delete, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(Count(Company(), std::string("SELECT COUNT(*) FROM PIACON WHERE SOTTOCONTO='        ") + c.code + "'"), 1);
        EXPECT_FALSE(window->IsModifyMode()) << "a refused deletion resets the form";
        EXPECT_EQ(Trimmed(window->CodeField()->GetText()), "");
    }
    // No to the question keeps the form.
    EnterCode(*window, "44");
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(window->IsModifyMode());
    // Yes: the sub-account and its balances of every year go, those of 440 stay.
    hookCalls.clear();
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("SOTTOCONTO", "        44"), "<no row>");
    EXPECT_EQ(Count(Company(), "SELECT COUNT(*) FROM TASALSOT WHERE CODSOTT='        44'"), 0);
    EXPECT_EQ(Count(Company(), "SELECT COUNT(*) FROM TASALSOT WHERE CODSOTT='       440'"), 3);
    EXPECT_EQ(Count(Company(), "SELECT COUNT(*) FROM PIACON"), 3);
    // Cancella on a new code only beeps.
    EnterCode(*window, "99");
    const int rung = Bell::Count();
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Bell::Count(), rung + 1);
}

TEST_P(ChartOfAccountsWindow, ReferencesThatCannotBeReadRefuseTheDeletion) {
    InsertSubAccount("        45");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Without posting parameters the movements decide.
    Exec(Company(), "DELETE FROM CONTROPA");
    EnterCode(*window, "45");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("SOTTOCONTO", "        45"), "<no row>");

    InsertSubAccount("        46");
    Exec(Company(), "DROP TABLE MOVCO");
    EnterCode(*window, "46");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(LastBoxShows(Text(20233))) << "a count that fails counts as a use";
    EXPECT_EQ(Stored("SOTTOCONTO", "        46"), "        46");

    Exec(Company(), "CREATE TABLE MOVCO (SOTTOCONTO CHAR(10))");
    Exec(Company(), "DROP TABLE CONTROPA");
    EnterCode(*window, "46");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(LastBoxShows(Text(20236))) << "posting parameters that cannot be read keep the sub-account";
    EXPECT_EQ(Stored("SOTTOCONTO", "        46"), "        46");
}

TEST_P(ChartOfAccountsWindow, AFailedBalanceDeletionKeepsTheSubAccount) {
    InsertSubAccount("        47");
    // Balances that can be read but not deleted.
    Exec(Company(), "INSERT INTO TASALSOT (ESERCIZIO, CODSOTT, DARE) VALUES ('2025', '        47', 5)");
    Exec(Company(), "ALTER TABLE TASALSOT RENAME TO TASALDATA");
    Exec(Company(), "CREATE VIEW TASALSOT AS SELECT DISTINCT * FROM TASALDATA");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "47");
    hookCalls.clear();
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("SOTTOCONTO", "        47"), "        47") << "rolled back with its balances";
    EXPECT_EQ(Count(Company(), "SELECT COUNT(*) FROM TASALDATA"), 1);
    EXPECT_TRUE(window->IsModifyMode()) << "the form is kept";
    EXPECT_FALSE(Company()->InTransaction());
    EXPECT_TRUE(hookCalls.empty());
}

}  // namespace

TELVO_DB_TEST_SUITE(ChartOfAccountsWindow);
