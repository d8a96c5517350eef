// The ledger masters: the three-digit code, the type list and the cash/bank box that only types A
// and P carry, and the deletion refused while the master has accounts or they cannot be counted.
#include "CodeTableFixture.h"

#include "codetables/QVWTableSPMASTRI.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "coretables/QVObjSPMASTRI.h"
#include "coretables/QVObjTACONTI.h"

namespace {

TEST(LedgerMasterCode, IsThreeDigitsOrTheZeroCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "007"}, {"7  ", "007"}, {" 12", "012"}, {"110", "110"}, {"0", "  0"}, {"", "  0"}, {"ab", "  0"}, {"1a", "001"},
    };
    for (const auto& c : cases) EXPECT_EQ(QVWTableSPMASTRI::NormalisedCode(c.first), c.second) << c.first;
}

class LedgerMasterWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        CreateTable<QVObjSPMASTRI>(Company());
        window = Open<QVWTableSPMASTRI>(5009);
        ASSERT_NE(window, nullptr);
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    void EnterCode(const std::string& code) { CodeTableTest::EnterCode(*window, code); }
    std::string Stored(const char* column, const char* code) {
        return QueryText(Company(), std::string("SELECT ") + column + " FROM SPMASTRI WHERE CODICE='" + code + "'");
    }
    QVWTableSPMASTRI* window = nullptr;
};

TEST_P(LedgerMasterWindow, CodesAreNormalisedAndZeroIsNoCode) {
    EnterCode("0");
    EXPECT_EQ(window->CodeField()->GetText(), "  0");
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    EnterCode("7");
    EXPECT_EQ(window->CodeField()->GetText(), "007");
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("TIPO", "007"), "N");
    EXPECT_EQ(Stored("MONETA_SN", "007"), "N");
    EnterCode("7");
    EXPECT_TRUE(window->IsModifyMode());
    EnterCode("ab");
    EXPECT_EQ(window->CodeField()->GetText(), "  0");
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    window->SaveButton()->Enable();
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(16063)));
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM SPMASTRI"), 1);
}

TEST_P(LedgerMasterWindow, OnlyTypesAAndPCarryTheCashBankFlag) {
    Exec("INSERT INTO SPMASTRI (CODICE, DESCRIZION, TIPO, MONETA_SN, STATO) VALUES ('100', 'CASSA', 'A', 'S', 'S')");
    Exec("INSERT INTO SPMASTRI (CODICE, DESCRIZION, TIPO, MONETA_SN, STATO) VALUES ('300', 'COSTI', 'C', 'S', 'S')");
    Exec("INSERT INTO SPMASTRI (CODICE, DESCRIZION, TIPO, MONETA_SN, STATO) VALUES ('900', 'STRANO', 'Z', 'N', 'S')");
    EnterCode("100");
    EXPECT_EQ(window->TypeList()->GetSelected(), 1);
    EXPECT_TRUE(window->CashBankBox()->IsEnabled());
    EXPECT_EQ(window->CashBankBox()->GetValue(), 1);
    window->TypeList()->SetSelected(4);
    window->DoCommand(QVWTableSPMASTRI::TypeListId, 0);
    EXPECT_FALSE(window->CashBankBox()->IsEnabled());
    EXPECT_EQ(window->CashBankBox()->GetValue(), 0);
    window->TypeList()->SetSelected(2);
    window->DoCommand(QVWTableSPMASTRI::TypeListId, 0);
    EXPECT_TRUE(window->CashBankBox()->IsEnabled());
    EXPECT_EQ(window->CashBankBox()->GetValue(), 0);
    window->CashBankBox()->SetValue(1);
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("TIPO", "100"), "P");
    EXPECT_EQ(Stored("MONETA_SN", "100"), "S");
    EnterCode("300");
    EXPECT_EQ(window->TypeList()->GetSelected(), 3);
    EXPECT_FALSE(window->CashBankBox()->IsEnabled());
    EXPECT_EQ(window->CashBankBox()->GetValue(), 0);
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("MONETA_SN", "300"), "N");
    EnterCode("900");
    EXPECT_EQ(window->TypeList()->GetSelected(), 0);
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("TIPO", "900"), "N") << "an unknown type is saved as N";
}

TEST_P(LedgerMasterWindow, AMasterWithAccountsOrWithoutAnAnswerIsKept) {
    Exec("INSERT INTO SPMASTRI (CODICE, DESCRIZION, TIPO, STATO) VALUES ('110', 'CLIENTI', 'A', 'S')");
    auto tryDelete = [&] {
        EnterCode("110");
        ModalScript::Answer({ModalAction::Button(20003)});
        window->DoCommand(20008, 0);
    };
    // The accounts cannot be counted: the master stays.
    tryDelete();
    EXPECT_TRUE(LastBoxShows(GetMessageText(16064)));
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM SPMASTRI"), 1);
    Errors().clear();
    CreateTable<QVObjTACONTI>(Company());
    Exec("INSERT INTO TACONTI (CODICE, DESCRIZION, STATO) VALUES ('110.005', 'CLIENTE', 'S')");
    Exec("INSERT INTO TACONTI (CODICE, DESCRIZION, STATO) VALUES ('111.000', 'ALTRO', 'S')");
    tryDelete();
    EXPECT_TRUE(LastBoxShows(GetMessageText(16066)));
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM SPMASTRI"), 1);
    EXPECT_TRUE(window->IsModifyMode());
    Exec("DELETE FROM TACONTI WHERE CODICE='110.005'");
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM SPMASTRI"), 0);
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM TACONTI"), 1);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace

TELVO_DB_TEST_SUITE(LedgerMasterWindow);
