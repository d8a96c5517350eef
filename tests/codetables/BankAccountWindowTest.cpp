// The bank accounts window, opened through its launcher on both databases: the ledger account and
// the bank code checked on leaving their fields and again by Salva, the CIN and IBAN verified or
// composed, the bounds of the rates and value days, and the amounts kept in one or two currencies.
#include "CodeTableFixture.h"

#include "WindowSnapshot.h"
#include "platform/Environment.h"

#include "admin/QVCurrency.h"
#include "codetables/QVWTableBANCHE.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjABICAB.h"

#include <cstdio>
#include <string>

namespace {

constexpr int BanksCommand = 5036;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
constexpr int No = 20004;

class BankAccountWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        savedCurrency_ = QVCurrency::Application();
        savedEuroPrint_ = EuroPrint;
        savedEuroCompany_ = EuroCompany;
        EuroPrint = false;
        EuroCompany = false;
        QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetFlag(10800, true);
        options.SetNumber(10801, 6);
        ASSERT_TRUE(QVObjPIACON(Company(), true, 6, "", false).CreateTable(0));
        ASSERT_TRUE(QVObjBANCHE(Company(), Common(), true, 6, true).CreateTable(0));
        CreateTable<QVObjABICAB>(Common());
        AddAccount("200", "Banca Intesa c/c", "S");
        AddAccount("210", "Banco BPM c/c", "S");
        AddAccount("300", "Cassa chiusa", "N");
        Exec(Common(), "INSERT INTO ABICAB (ABI, CAB, CODICE, DESCRIZION, STATO) VALUES "
                       "('03069', '09606', '0306909606', 'INTESA MILANO', 'S')");
        Exec(Common(), "INSERT INTO ABICAB (ABI, CAB, CODICE, DESCRIZION, STATO) VALUES "
                       "('01234', '56789', '0123456789', 'BANCA PROVA', 'S')");
        Exec(Common(), "INSERT INTO ABICAB (ABI, CAB, CODICE, DESCRIZION, STATO) VALUES "
                       "('05034', '11701', '0503411701', 'BANCO CHIUSO', 'N')");
    }
    void TearDown() override {
        QVCurrency::Application() = savedCurrency_;
        EuroPrint = savedEuroPrint_;
        EuroCompany = savedEuroCompany_;
        CodeTableTest::TearDown();
    }
    static void Exec(QVDbase* db, const std::string& sql) {
        ASSERT_TRUE(db->ExecuteDirect(sql.c_str())) << sql;
        db->CommitTransaction();
    }
    void AddAccount(const char* number, const char* description, const char* status) {
        QVObjPIACON row(Company(), true, 6, "", false);
        std::snprintf(row.GRUPPO, sizeof row.GRUPPO, "001");
        std::snprintf(row.CONTO, sizeof row.CONTO, "002");
        std::snprintf(row.GCONTO, sizeof row.GCONTO, "001.002");
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", row.AccountKey(number));
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.TIPOCONTO, sizeof row.TIPOCONTO, "A");
        std::snprintf(row.TIPO, sizeof row.TIPO, "A");
        std::snprintf(row.STATO, sizeof row.STATO, "%s", status);
        ASSERT_TRUE(row.Append(false));
        Company()->CommitTransaction();
    }
    // A stored bank account on ledger account 210 with its amounts in both currencies.
    void AddBank() {
        Exec(Company(), "INSERT INTO BANCHE (SOTTOCONTO, TIPO_CC, NUMERO_CC, CODBANCA, FIDO, EFIDO, SPESEEFFET, "
                        "ESPESEEFFE, LIMMAXSCOP, ELIMMAXSCO, STATO, IBIR_MD_SN, DTVLBON_SN) VALUES ('       210', '2', "
                        "'4455', '03069.09606', 5000000, 2582.28, 2000, 1.03, 1000000, 516.46, 'S', 'S', 'N')");
    }
    QVWTableBANCHE* OpenWindow() {
        auto* window = Open<QVWTableBANCHE>(BanksCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    static void EnterBankCode(QVWTableBANCHE& window, const std::string& code) {
        window.BankCodeField()->SetText(code);
        window.DoCommand(QVWTableBANCHE::BankCodeId, 0);
    }
    std::string Stored(const char* column, const char* account = "       200") {
        return QueryText(Company(), std::string("SELECT ") + column + " FROM BANCHE WHERE SOTTOCONTO='" + account + "'");
    }
    double Number(const char* column, const char* account = "       210") {
        return QueryNumber(Company(), std::string("SELECT ") + column + " FROM BANCHE WHERE SOTTOCONTO='" + account + "'");
    }
    double Rows() { return QueryNumber(Company(), "SELECT COUNT(*) FROM BANCHE"); }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

    QVCurrency savedCurrency_;
    bool savedEuroPrint_ = false;
    bool savedEuroCompany_ = false;
};

TEST_P(BankAccountWindow, KeyboardCycleOfABankAccount) {
    const LauncherRow* row = Registry().FindRow(BanksCommand);
    ASSERT_NE(row, nullptr);
    ApplicationState::Current().SetNewBankIbHeader(true);
    QVWTableBANCHE* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2112);
    EXPECT_EQ(window->GetHelpTopic(), 2670);
    EXPECT_EQ(window->BankCodeField()->GetText(), "     .     ");
    EXPECT_EQ(window->IbHeaderBox()->GetValue(), 1) << "the company's default";
    EXPECT_FALSE(window->SaveButton()->IsEnabled());

    // An active account without a bank row: a new row under the account's description.
    EnterCode(*window, "200");
    EXPECT_EQ(window->CodeField()->GetText(), "   200");
    EXPECT_FALSE(window->IsModifyMode());
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Banca Intesa c/c");
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(15303));
    EXPECT_FALSE(window->DeleteButton()->IsEnabled());
    EnterBankCode(*window, " 3069. 9606");
    EXPECT_EQ(window->BankCodeField()->GetText(), "03069.09606");
    EXPECT_EQ(Trimmed(window->BankDescriptionField()->GetText()), "INTESA MILANO");
    window->AccountTypeList()->SetSelected(1);
    window->AccountNumberField()->SetText("998877");
    window->BicField()->SetText("BCITITMM");
    window->ValueDaysField(1)->SetNumber(3);
    window->AmountField(0)->SetNumber(50);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Stored("CODBANCA"), "03069.09606");
    EXPECT_EQ(Stored("TIPO_CC"), "1");
    EXPECT_EQ(Trimmed(Stored("NUMERO_CC")), "998877");
    EXPECT_EQ(Stored("IBIR_MD_SN"), "S");
    EXPECT_EQ(Stored("DTVLBON_SN"), "N");
    EXPECT_EQ(Stored("STATO"), "S");
    EXPECT_EQ(Trimmed(Stored("UTENTE")), "TESTER");
    EXPECT_EQ(QueryNumber(Company(), "SELECT GG_RIBA FROM BANCHE"), 3);
    EXPECT_EQ(QueryNumber(Company(), "SELECT FIDO FROM BANCHE"), 50000) << "shown in thousands";
    EXPECT_FALSE(window->SaveButton()->IsEnabled()) << "reset after the save";

    // Found again, changed and saved.
    EnterCode(*window, "200");
    EXPECT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + "   200");
    EXPECT_EQ(window->AccountTypeList()->GetSelected(), 1);
    EXPECT_EQ(Trimmed(window->BankDescriptionField()->GetText()), "INTESA MILANO");
    EXPECT_DOUBLE_EQ(window->AmountField(0)->GetNumber(), 50);
    window->IbHeaderBox()->SetValue(0);
    window->AccountNumberField()->SetText("111");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("NUMERO_CC")), "111");
    EXPECT_EQ(Stored("IBIR_MD_SN"), "N");
    EXPECT_EQ(Rows(), 1);

    // A no keeps the row; a yes deletes it.
    EnterCode(*window, "200");
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Rows(), 1);
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(window->IsModifyMode());
}

TEST_P(BankAccountWindow, RefusedLedgerAccountStaysRefusedBySalva) {
    AddBank();
    struct Case {
        const char* account;
        int message;
        bool focused;
    };
    const Case cases[] = {{"999", 15304, false}, {"300", 15302, true}, {"", 15299, true}, {"0", 15299, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        QVWTableBANCHE* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        // A stored row shown first: the refused account must not be written over it.
        EnterCode(*window, "210");
        ASSERT_TRUE(window->IsModifyMode());
        EnterCode(*window, c.account);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(window->GetCurrentField(), window->CodeField());
        if (c.message != 15299) {
            EXPECT_FALSE(window->IsModifyMode()) << "no bank row: a new row";
        }
        // Leaving the field again looks nothing up; Salva refuses it again and writes nothing.
        const size_t shown = ModalScript::Shown().size();
        window->DoCommand(CodeTableWindow::CodeFieldId, 0);
        if (c.message != 15299) {
            EXPECT_EQ(ModalScript::Shown().size(), shown);
        }
        window->SaveButton()->Enable();
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(window->GetCurrentField(), window->CodeField());
        EXPECT_EQ(Rows(), 1);
        EXPECT_EQ(Stored("NUMERO_CC", "       210").substr(0, 4), "4455");
        window->SetModified(0);
        window->DoCommand(20006, 0);
    }
}

TEST_P(BankAccountWindow, BankCodeChecks) {
    struct Case {
        const char* typed;
        int message;  // 0: accepted
        const char* shown;
    };
    const Case cases[] = {{"     .     ", 15296, "     .     "},
                          {"03069.     ", 15296, "03069.     "},
                          {"99999.99999", 15298, "99999.99999"},
                          {"05034.11701", 15297, "05034.11701"},
                          {" 3069. 9606", 0, "03069.09606"}};
    QVWTableBANCHE* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EnterCode(*window, "200");
        const size_t shown = ModalScript::Shown().size();
        EnterBankCode(*window, c.typed);
        EXPECT_EQ(window->BankCodeField()->GetText(), c.shown);
        if (c.message == 0) {
            EXPECT_EQ(ModalScript::Shown().size(), shown);
            EXPECT_TRUE(window->SaveButton()->IsEnabled());
            continue;
        }
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(window->GetCurrentField(), window->BankCodeField());
        // Salva stops at the same check, with nothing written.
        window->SaveButton()->Enable();
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(Rows(), 0);
    }
}

TEST_P(BankAccountWindow, CinAndIbanAreVerifiedOrComposed) {
    QVWTableBANCHE* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "200");
    EnterBankCode(*window, "01234.56789");
    window->AccountNumberField()->SetText("123456");

    // A CIN that differs from the computed F is offered the correction: no keeps, yes replaces.
    window->CinField()->SetText("A");
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(QVWTableBANCHE::CinId, 0);
    EXPECT_TRUE(LastBoxShows("F"));
    EXPECT_EQ(window->CinField()->GetText(), "A");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(QVWTableBANCHE::CinId, 0);
    EXPECT_EQ(window->CinField()->GetText(), "F");

    // A blank IBAN is composed from CIN, ABI, CAB and account.
    window->IbanField()->SetText("");
    window->DoCommand(QVWTableBANCHE::IbanId, 0);
    EXPECT_EQ(window->IbanField()->GetText(), "IT23F0123456789000000123456");

    struct Case {
        const char* entered;
        bool asked;
        int answer;
        const char* kept;
    };
    const Case cases[] = {{"IT00F0123456789000000123456", false, 0, "IT00F0123456789000000123456"},
                          {"IT24F0123456789000000123456", true, No, "IT24F0123456789000000123456"},
                          {"IT24F0123456789000000123456", true, Yes, "IT23F0123456789000000123456"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        window->IbanField()->SetText(c.entered);
        const size_t shown = ModalScript::Shown().size();
        if (c.asked) ModalScript::Answer({ModalAction::Button(c.answer)});
        window->DoCommand(QVWTableBANCHE::IbanId, 0);
        EXPECT_EQ(ModalScript::Shown().size(), shown + (c.asked ? 1 : 0));
        if (c.asked) {
            EXPECT_TRUE(LastBoxShows("Checkdigit IBAN immesso  : IT24"));
            EXPECT_TRUE(LastBoxShows("Checkdigit IBAN calcolato: IT23"));
        }
        EXPECT_EQ(window->IbanField()->GetText(), c.kept);
    }

    // No CIN, or an account of more than 12 characters: nothing is composed.
    for (const auto& [cin, account] : {std::pair{"", "123456"}, std::pair{"F", "1234567890123"}}) {
        window->CinField()->SetText(cin);
        window->AccountNumberField()->SetText(account);
        window->IbanField()->SetText("");
        window->DoCommand(QVWTableBANCHE::IbanId, 0);
        EXPECT_EQ(Trimmed(window->IbanField()->GetText()), "");
    }
}

TEST_P(BankAccountWindow, RateAndValueDayBounds) {
    QVWTableBANCHE* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        int id;
        double value;
        int message;  // 0: accepted
    };
    const Case cases[] = {{QVWTableBANCHE::CommissionRateId, 100, 0},
                          {QVWTableBANCHE::CommissionRateId, 100.001, 15305},
                          {QVWTableBANCHE::OverdraftRateId, 100.001, 15305},
                          {QVWTableBANCHE::OverdraftRateId, -5, 0},
                          {QVWTableBANCHE::FirstValueDaysId, 0, 0},
                          {QVWTableBANCHE::FirstValueDaysId, -1, 15319},
                          {QVWTableBANCHE::FirstValueDaysId + 5, -1, 15319}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
        EnterCode(*window, "200");
        EnterBankCode(*window, "03069.09606");
        bool days = c.id >= QVWTableBANCHE::FirstValueDaysId;
        QVNumberField* field = days ? window->ValueDaysField(c.id - QVWTableBANCHE::FirstValueDaysId) : window->RateField(c.id);
        field->SetNumber(c.value);
        window->DoCommand(Save, 0);
        if (c.message == 0) {
            EXPECT_EQ(Rows(), 1);
            Exec(Company(), "DELETE FROM BANCHE");
            continue;
        }
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(window->GetCurrentField(), field);
        EXPECT_EQ(Rows(), 0);
        field->SetNumber(0);
        window->DoCommand(Save, 0);
        EXPECT_EQ(Rows(), 1) << "the corrected form saves";
        Exec(Company(), "DELETE FROM BANCHE");
    }
}

TEST_P(BankAccountWindow, AmountsInOneOrTwoCurrencies) {
    AddBank();
    struct Case {
        bool dual;
        bool euro;
        double creditShown;
        double chargeShown;
        // After the charge is changed to 10: the national and the euro column.
        double national;
        double euro10;
    };
    const Case cases[] = {{true, true, 2582.28, 1.03, 19363, 10},
                          {true, false, 5000, 2000, 10, 0.01},
                          {false, false, 5000, 2000, 10, 1.03},
                          {false, true, 5000, 2000, 10, 1.03}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dual ? "dual" : "single") + (c.euro ? " euro" : " national"));
        Exec(Company(), "UPDATE BANCHE SET FIDO=5000000, EFIDO=2582.28, SPESEEFFET=2000, ESPESEEFFE=1.03, "
                        "LIMMAXSCOP=1000000, ELIMMAXSCO=516.46");
        EuroPrint = c.dual;
        EuroCompany = c.euro;
        QVWTableBANCHE* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->EuroView(), c.dual && c.euro);
        EnterCode(*window, "210");
        ASSERT_TRUE(window->IsModifyMode());
        EXPECT_DOUBLE_EQ(window->AmountField(0)->GetNumber(), c.creditShown);
        EXPECT_DOUBLE_EQ(window->AmountField(2)->GetNumber(), c.chargeShown);
        // Untouched amounts keep both stored columns.
        window->DoCommand(Save, 0);
        EXPECT_DOUBLE_EQ(Number("FIDO"), 5000000);
        EXPECT_DOUBLE_EQ(Number("EFIDO"), 2582.28);
        EXPECT_DOUBLE_EQ(Number("LIMMAXSCOP"), 1000000);
        EXPECT_DOUBLE_EQ(Number("ESPESEEFFE"), 1.03);
        // A changed charge is converted only with two currencies.
        EnterCode(*window, "210");
        window->AmountField(2)->SetNumber(10);
        window->DoCommand(Save, 0);
        EXPECT_DOUBLE_EQ(Number("SPESEEFFET"), c.national);
        EXPECT_DOUBLE_EQ(Number("ESPESEEFFE"), c.euro10);
        window->DoCommand(20006, 0);
    }
}

TEST_P(BankAccountWindow, ConversionWithoutBaseRateWritesNothing) {
    AddBank();
    EuroPrint = true;
    EuroCompany = true;
    QVCurrency::Application() = QVCurrency();
    QVWTableBANCHE* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "210");
    window->AmountField(2)->SetNumber(10);
    window->AccountNumberField()->SetText("CHANGED");
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(15330)));
    EXPECT_TRUE(window->IsModifyMode()) << "the form is kept";
    EXPECT_EQ(window->AccountNumberField()->GetText().substr(0, 7), "CHANGED");
    EXPECT_DOUBLE_EQ(Number("ESPESEEFFE"), 1.03);
    EXPECT_DOUBLE_EQ(Number("SPESEEFFET"), 2000);
    EXPECT_EQ(Stored("NUMERO_CC", "       210").substr(0, 4), "4455");
    // Untouched amounts need no conversion: the same row saves.
    window->AmountField(2)->SetNumber(1.03);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Trimmed(Stored("NUMERO_CC", "       210")), "CHANGED");
}

TEST_P(BankAccountWindow, StoredBranchMissingIsReportedWhenShown) {
    AddBank();
    Exec(Common(), "UPDATE ABICAB SET STATO='N' WHERE ABI='03069'");
    QVWTableBANCHE* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "210");
    EXPECT_TRUE(window->IsModifyMode()) << "the row is still shown";
    EXPECT_TRUE(LastBoxShows(Text(15300)));
    EXPECT_EQ(Trimmed(window->BankDescriptionField()->GetText()), "");
    EXPECT_EQ(window->GetCurrentField(), window->BankCodeField());
}

// The window with a stored account shown, saved as PNG where TELVO_SNAPSHOTS names a folder (under
// Xvfb for the docs).
TEST_P(BankAccountWindow, SnapshotWithAnAccountShown) {
    if (IsPostgres()) GTEST_SKIP() << "the picture does not depend on the database";
    AddBank();
    QVWTableBANCHE* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "210");
    ASSERT_TRUE(window->IsModifyMode());
    if (!Environment::IsSet("TELVO_SNAPSHOTS")) GTEST_SKIP() << "no snapshot folder named";
    EXPECT_TRUE(WindowSnapshot::Save(*window, "code-table-banks"));
}

}  // namespace

TELVO_DB_TEST_SUITE(BankAccountWindow);
