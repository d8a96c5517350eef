// The accounts window, opened through its launcher on both databases: the code "GGG.CCC" with
// "  0" parts, the group's type and cash/bank flag for a new account, a changed type or
// classification rewritten in the account's sub-accounts in the same transaction as the account
// (all rolled back when the account's write fails), and an account with sub-accounts kept.
#include "CodeTableFixture.h"

#include "codetables/QVWTableTACONTI.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "QVObjSPMASTRI.h"
#include "QVObjTABCLABI.h"
#include "QVObjTACONTI.h"

#include <string>

namespace {

constexpr int AccountsCommand = 5015;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
constexpr int No = 20004;
using W = QVWTableTACONTI;

class LedgerAccountWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QVObjSPMASTRI(Company(), Common()).CreateTable(0));
        ASSERT_TRUE(QVObjPIACON(Company(), true, 6, "", false).CreateTable(0));
        CreateTable<QVObjTABCLABI>(Common());
        for (const char* row : {"('001', 'Attivo', 'A', 'S', 'S')", "('002', 'Clienti', 'C', 'N', 'S')",
                                "('003', 'Chiuso', 'A', 'N', 'N')"})
            Exec(Company(), std::string("INSERT INTO SPMASTRI (CODICE, DESCRIZION, TIPO, MONETA_SN, STATO) VALUES ") + row);
        for (const char* row : {"('CL1', 'Crediti')", "('CL2', 'Debiti')"})
            Exec(Common(), std::string("INSERT INTO TABCLABI (CODICE, DESCRIZION) VALUES ") + row);
        for (const char* row : {"('001', '010', '001.010', '     10001', 'A', 'A', 'N')",
                                "('001', '010', '001.010', '     10002', 'C', 'A', 'S')",
                                "('001', '011', '001.011', '     10003', 'A', 'A', 'S')"})
            Exec(Company(), std::string("INSERT INTO PIACON (GRUPPO, CONTO, GCONTO, SOTTOCONTO, TIPOCONTO, TIPO, STATO) "
                                        "VALUES ") + row);
    }
    void CreateAccounts() { ASSERT_TRUE(QVObjTACONTI(Company(), Common()).CreateTable(0)); }
    static void Exec(QVDbase* db, const std::string& sql) {
        ASSERT_TRUE(db->ExecuteDirect(sql.c_str())) << sql;
        db->CommitTransaction();
    }
    W* OpenWindow() {
        auto* window = Open<W>(AccountsCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    std::string Stored(const char* column, const char* code = "001.010") {
        return QueryText(Company(), std::string("SELECT ") + column + " FROM TACONTI WHERE CODICE='" + code + "'");
    }
    std::string SubAccount(const char* column, const char* code) {
        return QueryText(Company(), std::string("SELECT ") + column + " FROM PIACON WHERE SOTTOCONTO='" + code + "'");
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
};

TEST_P(LedgerAccountWindow, NewAccountTakesItsGroupAndATypeChangeReachesTheSubAccounts) {
    CreateAccounts();
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2109);
    EXPECT_EQ(window->GetHelpTopic(), 2457);
    EXPECT_EQ(window->CodeField()->GetText(), "   .   ");
    EnterCode(*window, "1.10");
    EXPECT_EQ(window->CodeField()->GetText(), "001.010");
    EXPECT_FALSE(window->IsModifyMode());
    EXPECT_EQ(Trimmed(window->GroupDescription()->GetText()), "Attivo");
    EXPECT_EQ(window->TypeList()->GetSelected(), 0);
    EXPECT_EQ(window->CashBankBox()->GetValue(), 1) << "the group's cash/bank flag";
    window->DescriptionField()->SetText("Banche");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPO"), "A");
    EXPECT_EQ(Stored("MONETA_SN"), "S");
    EXPECT_EQ(Stored("TIPOLOGIA"), "A");

    // The type changed to "P": after the yes every sub-account of 001.010 follows, no other.
    EnterCode(*window, "001.010");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_FALSE(window->TypologyList()->IsEnabled());
    window->TypeList()->SetSelected(1);
    window->DoCommand(W::TypeId, 0);
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(15634)));
    EXPECT_EQ(Stored("TIPO"), "A") << "a no writes nothing";
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPO"), "P");
    EXPECT_EQ(SubAccount("TIPO", "     10001"), "P");
    EXPECT_EQ(SubAccount("TIPO", "     10002"), "P");
    EXPECT_EQ(SubAccount("TIPO", "     10003"), "A");

    // A customer typology needs a classification; its change reaches the customer and supplier
    // sub-accounts only.
    EnterCode(*window, "1.11");
    window->TypologyList()->SetSelected(1);
    window->DoCommand(W::TypologyId, 0);
    EXPECT_EQ(window->OpenItemsBox()->GetValue(), 1);
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(15632)));
    window->ClassificationField()->SetText("CL1");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPOLOGIA", "001.011"), "C");
    EXPECT_EQ(Stored("PART_APERT", "001.011"), "S");
    Exec(Company(), "UPDATE TACONTI SET TIPOLOGIA='C', COD_CLASS='CL1' WHERE CODICE='001.010'");
    EnterCode(*window, "001.010");
    window->ClassificationField()->SetText("CL2");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(15637)));
    EXPECT_EQ(Trimmed(SubAccount("CODCLASSIF", "     10002")), "CL2");
    EXPECT_NE(Trimmed(SubAccount("CODCLASSIF", "     10001")), "CL2");
}

TEST_P(LedgerAccountWindow, GroupAndCodeRefusals) {
    CreateAccounts();
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* code;
        int message;
    };
    const Case cases[] = {{"3.1", 15625}, {"9.1", 15628}, {"", 15628}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EnterCode(*window, c.code);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(window->CodeField()->GetText(), "   .   ") << "the form is reset";
    }
    EnterCode(*window, "1.");
    EXPECT_EQ(window->CodeField()->GetText(), "001.  0");
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(15631)));
    EnterCode(*window, "2.5");
    EXPECT_EQ(window->TypeList()->GetSelected(), 2) << "the group's type C";
    EXPECT_FALSE(window->CashBankBox()->IsEnabled());
    window->ClassificationField()->SetText("ZZZ");
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(15629)));
    EXPECT_EQ(Stored("CODICE", "002.005"), "<no row>");
}

TEST_P(LedgerAccountWindow, AccountWithSubAccountsIsKept) {
    CreateAccounts();
    Exec(Company(), "INSERT INTO TACONTI (CODICE, DESCRIZION, TIPOLOGIA, TIPO, STATO) VALUES ('001.010', 'Banche', 'A', 'A', 'S')");
    Exec(Company(), "INSERT INTO TACONTI (CODICE, DESCRIZION, TIPOLOGIA, TIPO, STATO) VALUES ('001.012', 'Vuoto', 'A', 'A', 'S')");
    Exec(Company(), "UPDATE PIACON SET STATO='N' WHERE GCONTO='001.010'");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "1.10");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(LastBoxShows(Text(15640)));
    EXPECT_EQ(Stored("CODICE"), "001.010");
    EnterCode(*window, "1.12");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("CODICE", "001.012"), "<no row>");
}

TEST_P(LedgerAccountWindow, FailedAccountWriteRollsBackTheSubAccounts) {
    // An accounts table that refuses a description beginning with "FAIL".
    Exec(Company(), "CREATE TABLE TACONTI (CODICE CHAR(7), DESCRIZION CHAR(40) CHECK (DESCRIZION NOT LIKE 'FAIL%'), "
                    "TIPOLOGIA CHAR(1), TIPO CHAR(1), COD_CLASS CHAR(10), SGN_ATTESO CHAR(1), COMPENSAZ CHAR(1), "
                    "PART_APERT CHAR(1), VALUTA CHAR(1), MONETA_SN CHAR(1), STATO CHAR(1), UTENTE CHAR(8), "
                    "ULT_AGG CHAR(8))");
    Exec(Company(), "INSERT INTO TACONTI (CODICE, DESCRIZION, TIPOLOGIA, TIPO, STATO) VALUES ('001.010', 'Banche', 'A', 'A', 'S')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "1.10");
    ASSERT_TRUE(window->IsModifyMode());
    window->TypeList()->SetSelected(3);
    window->DoCommand(W::TypeId, 0);
    window->DescriptionField()->SetText("FAIL");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("TIPO"), "A");
    EXPECT_EQ(SubAccount("TIPO", "     10001"), "A") << "the sub-accounts are rolled back with the account";
    EXPECT_EQ(SubAccount("TIPO", "     10002"), "A");
    EXPECT_TRUE(window->IsModifyMode()) << "the form is kept";
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "FAIL");
    EXPECT_FALSE(Company()->InTransaction());
}

}  // namespace

TELVO_DB_TEST_SUITE(LedgerAccountWindow);
