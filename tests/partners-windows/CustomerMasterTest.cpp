// The customer and supplier master driven through the keyboard on both databases: the pages, a new
// customer saved over several pages, found again, changed and deleted; suppliers, prospects and a
// prospect turned into a customer; a refused write that keeps the form; rows held by another user.
#include "CustomerMasterFixture.h"

#include "ModalScript.h"
#include "admin/BankCodes.h"
#include "WindowSnapshot.h"
#include "platform/Environment.h"

namespace {

constexpr const char* CustomerKey = "         7";

TEST_P(CustomerMasterTest, OpensOnAnEmptyCustomerWithSevenPages) {
    Open();
    EXPECT_EQ(window->GetTabCount(), QVWCustomerMaster::PageCount);
    EXPECT_EQ(window->GetTabCaption(0), Text(5626));
    EXPECT_EQ(Text(35345).rfind(Trimmed(window->GetTabCaption(6)), 0), 0u);
    EXPECT_EQ(window->GetTitle(), Text(5773));
    EXPECT_TRUE(window->Radio("RadCustomer")->GetValue());
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    EXPECT_FALSE(window->DeleteButton()->IsEnabled());
    EXPECT_EQ(window->Field("AccountType")->GetText(), "   .   ");
    EXPECT_TRUE(window->Check("STATO")->GetValue());
    EXPECT_TRUE(window->Check("SOGGIVA_SN")->GetValue());
    EXPECT_FALSE(window->Check("SOLLSCA_SN")->GetValue());
    // The communication flags as a new row holds them.
    EXPECT_TRUE(window->Check("ALLEGAT_SN")->GetValue());
    EXPECT_TRUE(window->Check("SPEXML_SN")->GetValue());
    EXPECT_FALSE(window->Check("TRANSF_SN")->GetValue());
    EXPECT_DOUBLE_EQ(static_cast<QVNumberField*>(window->Control("NUMCOPFATT"))->GetNumber(), 1);
    EXPECT_FALSE(window->Field("AccountType")->IsEnabled()) << "the account type waits for the code";
    // The last page's focus control stands on its own page.
    const auto& last = window->GetPageControls(6);
    EXPECT_NE(std::find(last.begin(), last.end(), window->Control("RAF_SN")), last.end());
}

TEST_P(CustomerMasterTest, SavesANewCustomerTypedOverThePages) {
    Open();
    TypeNewCustomer("7", "Rossi Forniture Srl");
    // The bank page: branch, account, its check character; the IBAN is built from them.
    NextPage();
    Enter("ABICAB", "0306909400");
    Enter("CONTCORR", "1234");
    char bankAccount[16] = "1234";
    NormalizeBankAccount(bankAccount, 13);
    const char cin = ComputeCin("03069", "09400", bankAccount);
    Enter("CIN", std::string(1, cin));
    Enter("CODIBAN", "");
    const std::string iban = Trimmed(window->Field("CODIBAN")->GetText());
    // The invoicing page: the electronic invoice with its recipient and date.
    NextPage();
    ASSERT_TRUE(TestInput::Click(*window->Control("FATTPA_SN")));
    Enter("RecipientCode", "ABC123");
    Enter("DT_AT_FTPA", "01012025");
    EXPECT_EQ(Trimmed(window->Field("COMUNE")->GetText()), "MILANO");
    EXPECT_EQ(Trimmed(window->Field("PROVINCIA")->GetText()), "MI");
    EXPECT_EQ(Trimmed(window->Field("CAP")->GetText()), "20100");
    EXPECT_EQ(Trimmed(window->Field("AccountTypeDesc")->GetText()), "Clienti Italia");
    EXPECT_EQ(window->GetTitle(), Text(5790));
    Save();
    EXPECT_TRUE(window->Field("Code")->GetText().find_first_not_of(' ') == std::string::npos)
        << "the form is reset after the save";
    ASSERT_EQ(Count("CLIFO"), "1") << Boxes();
    EXPECT_EQ(Count("CFVEN"), "1");
    EXPECT_EQ(Count("PIACON"), "1");
    const std::string where = std::string(" WHERE CODICE='") + CustomerKey + "'";
    EXPECT_EQ(Stored("SELECT TIPO FROM CLIFO" + where), "C");
    EXPECT_EQ(Trimmed(Stored("SELECT RAGIONESOC FROM CLIFO" + where)), "Rossi Forniture Srl");
    EXPECT_EQ(Trimmed(Stored("SELECT COMUNE FROM CLIFO" + where)), "MILANO");
    EXPECT_EQ(Trimmed(Stored("SELECT COD_COMUNE FROM CLIFO" + where)), "F205");
    EXPECT_EQ(Trimmed(Stored("SELECT PAIV FROM CLIFO" + where)), "12345678903");
    EXPECT_EQ(Trimmed(Stored("SELECT CODPAG FROM CLIFO" + where)), "BB30");
    EXPECT_EQ(Trimmed(Stored("SELECT NOMEBREVE FROM CLIFO" + where)), "Rossi Forniture");
    EXPECT_EQ(Trimmed(Stored("SELECT UTENTE FROM CLIFO" + where)), "TESTER");
    EXPECT_EQ(Trimmed(Stored("SELECT ULT_AGG FROM CLIFO" + where)), "20260115");
    const std::string commercial = std::string(" WHERE CODCF='") + CustomerKey + "'";
    EXPECT_EQ(Stored("SELECT TIPO FROM CFVEN" + commercial), "C");
    EXPECT_EQ(Trimmed(Stored("SELECT CODLIST FROM CFVEN" + commercial)), "L1");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT SCONTO1 FROM CFVEN" + commercial), 10.5);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT FIDO FROM CFVEN" + commercial), 0);
    EXPECT_EQ(Trimmed(Stored("SELECT DATACREAZ FROM CFVEN" + commercial)), "20260115");
    EXPECT_EQ(Stored("SELECT CODABIPR FROM CFVEN" + commercial), "03069");
    EXPECT_EQ(Stored("SELECT CODCABPR FROM CFVEN" + commercial), "09400");
    EXPECT_EQ(Trimmed(Stored("SELECT CONTCORR FROM CFVEN" + commercial)), "1234");
    EXPECT_EQ(Stored("SELECT CIN FROM CFVEN" + commercial), std::string(1, cin));
    EXPECT_EQ(Trimmed(Stored("SELECT CODIBAN FROM CFVEN" + commercial)), iban);
    EXPECT_EQ(iban.size(), 27u);
    EXPECT_EQ(Stored("SELECT FATTPA_SN FROM CFVEN" + commercial), "S");
    EXPECT_EQ(Trimmed(Stored("SELECT CODDESTPA FROM CFVEN" + commercial)), "ABC123");
    EXPECT_EQ(Stored("SELECT DT_AT_FTPA FROM CFVEN" + commercial), "20250101");
    EXPECT_EQ(Stored("SELECT VALSEC_SN FROM CFVEN" + commercial), "C") << "no document currency chosen";
    EXPECT_EQ(Stored("SELECT INDIRMULTI FROM CFVEN" + commercial), "N");
    EXPECT_EQ(Stored("SELECT CODESENZ FROM CFVEN" + commercial), " 0");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT NUMCOPFATT FROM CFVEN" + commercial), 1);
    // The documents of the new partner are named after the number drawn for it.
    EXPECT_EQ(Stored("SELECT FILE1 FROM CFVEN" + commercial), "00000001");
    const std::string account = std::string(" WHERE SOTTOCONTO='") + CustomerKey + "'";
    EXPECT_EQ(Stored("SELECT GRUPPO FROM PIACON" + account), "040");
    EXPECT_EQ(Stored("SELECT CONTO FROM PIACON" + account), "001");
    EXPECT_EQ(Stored("SELECT TIPOCONTO FROM PIACON" + account), "C");
    EXPECT_EQ(Trimmed(Stored("SELECT DESCRIZION FROM PIACON" + account)), "Rossi Forniture Srl");
    EXPECT_EQ(Trimmed(Stored("SELECT CODCLASSIF FROM PIACON" + account)), "CL01");
    EXPECT_FALSE(window->HoldsLocks());
}

TEST_P(CustomerMasterTest, FindsChangesAndDeletesAStoredCustomer) {
    Open();
    TypeNewCustomer("7", "Rossi Forniture Srl");
    Save();
    ASSERT_EQ(Count("CLIFO"), "1");
    Enter("Code", "7");
    ASSERT_TRUE(window->IsRecordLoaded());
    EXPECT_EQ(Trimmed(window->Field("RAGIONESOC")->GetText()), "Rossi Forniture Srl");
    EXPECT_EQ(Trimmed(window->Field("AccountType")->GetText()), "040.001");
    EXPECT_EQ(Trimmed(window->Field("COMUNE")->GetText()), "MILANO");
    EXPECT_DOUBLE_EQ(static_cast<QVNumberField*>(window->Control("SCONTO1"))->GetNumber(), 10.5);
    EXPECT_TRUE(window->DeleteButton()->IsEnabled());
    EXPECT_FALSE(window->Radio("RadSupplier")->IsEnabled());
    EXPECT_TRUE(window->HoldsLocks());
    Enter("RAGIONESOC", "Rossi Forniture Spa");
    window->SetFocusedView(window->Control("SCONTO1"));
    Enter("SCONTO1", "12");
    Save();
    EXPECT_EQ(Count("CLIFO"), "1");
    EXPECT_EQ(Count("PIACON"), "1");
    EXPECT_EQ(Count("CFVEN"), "1");
    EXPECT_FALSE(window->IsRecordLoaded()) << Boxes();
    EXPECT_EQ(Trimmed(Stored(std::string("SELECT RAGIONESOC FROM CLIFO WHERE CODICE='") + CustomerKey + "'")),
              "Rossi Forniture Spa");
    EXPECT_DOUBLE_EQ(QueryNumber(std::string("SELECT SCONTO1 FROM CFVEN WHERE CODCF='") + CustomerKey + "'"), 12);
    EXPECT_EQ(Trimmed(Stored(std::string("SELECT DATACREAZ FROM CFVEN WHERE CODCF='") + CustomerKey + "'")),
              "20260115");
    EXPECT_EQ(Trimmed(Stored(std::string("SELECT COD_COMUNE FROM CLIFO WHERE CODICE='") + CustomerKey + "'")), "F205");

    ASSERT_TRUE(Db()->ExecuteDirect(
        "INSERT INTO TASALSOT (ESERCIZIO, CODSOTT) VALUES ('2026', '         7')"));
    Db()->CommitTransaction();
    Enter("Code", "7");
    ASSERT_TRUE(window->IsRecordLoaded());
    Yes();
    DeleteKey();
    EXPECT_EQ(Count("CLIFO"), "0");
    EXPECT_EQ(Count("CFVEN"), "0");
    EXPECT_EQ(Count("PIACON"), "0");
    EXPECT_EQ(Count("TASALSOT"), "0");
    EXPECT_FALSE(window->IsRecordLoaded());
}

TEST_P(CustomerMasterTest, APartnerWithoutADocumentNameOnlyBeeps) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', '         5', 'Vecchio')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CFVEN (TIPO, CODCF) VALUES ('C', '         5')"));
    Db()->CommitTransaction();
    CustomerMasterSettings settings = Settings();
    settings.wordButtonOn = true;
    Open(settings);
    EXPECT_TRUE(window->Control("BtnWord")->IsEnabled());
    EXPECT_FALSE(window->Control("BtnExcel")->IsEnabled());
    Enter("Code", "5");
    ASSERT_TRUE(window->IsRecordLoaded());
    const int before = Bell::Count();
    window->DoCommand(20015, 0);
    EXPECT_EQ(Bell::Count(), before + 1);
}

// A stored customer found through the search window by its name (Ctrl+F in the name, the first line
// chosen): loaded and locked as by its code.
TEST_P(CustomerMasterTest, FoundThroughTheSearchWindow) {
    Open();
    TypeNewCustomer("7", "Rossi Forniture Srl");
    Save();
    ASSERT_EQ(Count("CLIFO"), "1");
    window->SetFocusedView(window->Control("RAGIONESOC"));
    TestInput::Type(*window, "Rossi");
    ModalScript::Answer({ModalAction::KeyPress(Key::Down), ModalAction::KeyPress(Key::Enter)});
    const size_t shownBefore = ModalScript::Shown().size();
    TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
    EXPECT_EQ(ModalScript::Shown().size(), shownBefore + 1) << "the search window";
    EXPECT_TRUE(window->IsRecordLoaded()) << Boxes();
    EXPECT_EQ(window->Field("Code")->GetText(), "     7");
    EXPECT_TRUE(window->HoldsLocks());
}

TEST_P(CustomerMasterTest, DeletionAnsweredNoKeepsEverything) {
    Open();
    TypeNewCustomer("7", "Rossi");
    Save();
    Enter("Code", "7");
    No();
    DeleteKey();
    EXPECT_EQ(Count("CLIFO"), "1");
    EXPECT_TRUE(window->IsRecordLoaded());
}

TEST_P(CustomerMasterTest, SavesASupplierAndAProspect) {
    Open();
    Click("RadSupplier");
    EXPECT_EQ(window->GetTitle(), Text(5777));
    Enter("Code", "8");
    Enter("RAGIONESOC", "Bianchi Trasporti");
    Enter("AccountType", "060001");
    NextPage();
    NextPage();
    NextPage();
    NextPage();
    NextPage();
    EXPECT_TRUE(window->Check("PERCIP_SN")->IsEnabled());
    Click("PERCIP_SN");
    Yes();
    Save();
    ASSERT_EQ(Stored("SELECT TIPO FROM CLIFO WHERE CODICE='         8'"), "F") << Boxes();
    EXPECT_TRUE(window->Radio("RadSupplier")->GetValue()) << "the form stays on the kind it showed";
    EXPECT_EQ(window->GetTitle(), Text(5777));
    EXPECT_EQ(Stored("SELECT TIPOCONTO FROM PIACON WHERE SOTTOCONTO='         8'"), "F");
    EXPECT_EQ(Stored("SELECT PERCIP_SN FROM CFVEN WHERE CODCF='         8'"), "S");

    Click("RadOther");
    EXPECT_FALSE(window->Field("AccountType")->IsEnabled());
    Enter("Code", "9");
    Enter("RAGIONESOC", "Verdi Potenziale");
    Yes();
    Save();
    EXPECT_EQ(Stored("SELECT TIPO FROM CLIFO WHERE CODICE='         9'"), "P");
    EXPECT_EQ(Stored("SELECT TIPO FROM CFVEN WHERE CODCF='         9'"), "P");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM PIACON WHERE SOTTOCONTO='         9'"), "0");
}

TEST_P(CustomerMasterTest, AProspectTurnedIntoACustomerGetsItsSubAccount) {
    Open();
    Click("RadOther");
    Enter("Code", "9");
    Enter("RAGIONESOC", "Verdi Potenziale");
    Yes();
    Save();
    ASSERT_EQ(Stored("SELECT TIPO FROM CLIFO WHERE CODICE='         9'"), "P");
    Enter("Code", "9");
    ASSERT_TRUE(window->IsRecordLoaded());
    EXPECT_TRUE(window->Radio("RadCustomer")->IsEnabled());
    Yes();
    Click("RadCustomer");
    EXPECT_TRUE(window->Radio("RadCustomer")->GetValue());
    EXPECT_FALSE(window->Field("Code")->IsEnabled());
    Enter("AccountType", "040001");
    Yes();
    Save();
    EXPECT_EQ(Stored("SELECT TIPO FROM CLIFO WHERE CODICE='         9'"), "C") << Boxes();
    EXPECT_EQ(Stored("SELECT TIPO FROM CFVEN WHERE CODCF='         9'"), "C");
    EXPECT_EQ(Stored("SELECT GRUPPO FROM PIACON WHERE SOTTOCONTO='         9'"), "040");
    EXPECT_EQ(Count("CLIFO"), "1");
}

TEST_P(CustomerMasterTest, ANewCustomerAfterAStoredOneStartsWithNoCreditLine) {
    Open();
    TypeNewCustomer("7", "Rossi");
    Enter("FIDO", "5000");
    Save();
    ASSERT_DOUBLE_EQ(QueryNumber("SELECT FIDO FROM CFVEN WHERE CODCF='         7'"), 5000);
    Enter("Code", "7");
    ASSERT_TRUE(window->IsRecordLoaded());
    Enter("Code", "10");
    EXPECT_FALSE(window->IsRecordLoaded());
    Enter("RAGIONESOC", "Nuovo");
    Enter("AccountType", "040001");
    Save();
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT FIDO FROM CFVEN WHERE CODCF='        10'"), 0);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT IMPPLAFOND FROM CFVEN WHERE CODCF='        10'"), 0);
}

// A write the database refuses (a trigger on CFVEN) leaves no row of the partner and the form as
// typed; once the trigger is gone the same save writes.
TEST_P(CustomerMasterTest, ARefusedWriteSavesNothingAndKeepsTheForm) {
    if (IsPostgres()) {
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE FUNCTION refuse_cfven() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                        "'rifiutato'; END; $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(Db()->ExecuteDirect(
            "CREATE TRIGGER refuse BEFORE INSERT OR UPDATE OR DELETE ON CFVEN FOR EACH ROW EXECUTE FUNCTION refuse_cfven()"));
    } else {
        ASSERT_TRUE(Db()->ExecuteDirect(
            "CREATE TRIGGER refuse BEFORE INSERT ON CFVEN BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
    }
    Db()->CommitTransaction();
    Open();
    TypeNewCustomer("7", "Rossi Forniture Srl");
    Save();
    EXPECT_EQ(Count("CLIFO"), "0");
    EXPECT_EQ(Count("PIACON"), "0");
    EXPECT_EQ(Count("CFVEN"), "0");
    EXPECT_TRUE(Shown(Text(64651)));
    EXPECT_EQ(Trimmed(window->Field("RAGIONESOC")->GetText()), "Rossi Forniture Srl");
    EXPECT_EQ(Trimmed(window->Field("CODLIST")->GetText()), "L1");
    EXPECT_EQ(window->Field("Code")->GetText(), "     7");
    ASSERT_TRUE(Db()->ExecuteDirect(IsPostgres() ? "DROP TRIGGER refuse ON CFVEN" : "DROP TRIGGER refuse"));
    Db()->CommitTransaction();
    Save();
    EXPECT_EQ(Count("CLIFO"), "1");
    EXPECT_EQ(Count("CFVEN"), "1");
    EXPECT_EQ(Count("PIACON"), "1");
}

TEST_P(CustomerMasterTest, ARefusedDeletionDeletesNothing) {
    Open();
    TypeNewCustomer("7", "Rossi");
    Save();
    if (IsPostgres()) {
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE FUNCTION refuse_cfven() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                        "'rifiutato'; END; $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(
            Db()->ExecuteDirect("CREATE TRIGGER refuse BEFORE DELETE ON CFVEN FOR EACH ROW EXECUTE FUNCTION refuse_cfven()"));
    } else {
        ASSERT_TRUE(Db()->ExecuteDirect(
            "CREATE TRIGGER refuse BEFORE DELETE ON CFVEN BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
    }
    Db()->CommitTransaction();
    Enter("Code", "7");
    ASSERT_TRUE(window->IsRecordLoaded());
    Yes();
    DeleteKey();
    EXPECT_EQ(Count("CLIFO"), "1");
    EXPECT_EQ(Count("PIACON"), "1");
    EXPECT_EQ(Count("CFVEN"), "1");
    EXPECT_TRUE(Shown(Text(64658)));
    EXPECT_TRUE(window->IsRecordLoaded());
    ASSERT_TRUE(Db()->ExecuteDirect(IsPostgres() ? "DROP TRIGGER refuse ON CFVEN" : "DROP TRIGGER refuse"));
    Db()->CommitTransaction();
    Yes();
    DeleteKey();
    EXPECT_EQ(Count("CLIFO"), "0");
}

TEST_P(CustomerMasterTest, APartnerHeldByAnotherUserIsNotLoaded) {
    if (!IsPostgres()) GTEST_SKIP() << "SQLite has no row locks: its write lock serialises the writers";
    Open();
    TypeNewCustomer("7", "Rossi");
    Save();
    std::unique_ptr<QVDbase> other = OpenConnection();
    other->EnableTransactions(true);
    ASSERT_TRUE(other->BeginTransaction());
    ASSERT_TRUE(other->ExecuteDirect("SELECT * FROM CLIFO WHERE CODICE='         7' FOR UPDATE"));
    Enter("Code", "7");
    EXPECT_FALSE(window->IsRecordLoaded());
    EXPECT_TRUE(Shown(Text(64650)));
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    other->RollbackTransaction();
    Enter("Code", "7");
    ASSERT_TRUE(window->IsRecordLoaded());
    // While the customer is on screen, another connection cannot change it.
    ASSERT_TRUE(other->ExecuteDirect("SET lock_timeout = '1s'"));
    ASSERT_TRUE(other->BeginTransaction());
    EXPECT_FALSE(other->ExecuteDirect("UPDATE CLIFO SET RAGIONESOC='X' WHERE CODICE='         7'"));
    other->RollbackTransaction();
    TestInput::PressKey(*window, Key::Ctrl('u'), false, true);
    EXPECT_FALSE(window->HoldsLocks());
    ASSERT_TRUE(other->BeginTransaction());
    EXPECT_TRUE(other->ExecuteDirect("UPDATE CLIFO SET RAGIONESOC='X' WHERE CODICE='         7'"));
    other->CommitTransaction();
}

TELVO_DB_TEST_SUITE(CustomerMasterTest);

}  // namespace

namespace {

// The first page with a customer shown and its commercial page, saved as PNG where TELVO_SNAPSHOTS
// names a folder (under Xvfb for the docs).
TEST_P(CustomerMasterTest, SnapshotsOfAStoredCustomer) {
    if (IsPostgres()) GTEST_SKIP() << "the picture does not depend on the database";
    Open();
    TypeNewCustomer("7", "Rossi Forniture Srl");
    Save();
    Enter("Code", "7");
    ASSERT_TRUE(window->IsRecordLoaded());
    if (!Environment::IsSet("TELVO_SNAPSHOTS")) GTEST_SKIP() << "no snapshot folder named";
    EXPECT_TRUE(WindowSnapshot::Save(*window, "customer-master"));
    NextPage();
    EXPECT_TRUE(WindowSnapshot::Save(*window, "customer-master-commercial"));
}

}  // namespace
