// The rules of the cycle that every window shares, on the plainest windows: a refused write keeps
// the form and calls no hook, hidden columns of a code not found start from the cleared record,
// stored list codes that match no entry are written back unchanged, the shipping modes' transport
// coding and the customs code's empty text.
#include "CodeTableFixture.h"

#include "Key.h"
#include "TestInput.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "codetables/QVWTableASPEBENI.h"
#include "codetables/QVWTableCODDOGAN.h"
#include "codetables/QVWTableMODSPEDI.h"
#include "tables/QVObjASPEBENI.h"
#include "tables/QVObjCODDOGAN.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjTAGLIE.h"
#include "codetables/QVWTableTAGLIE.h"
#include "codetables/QVWTableTABVALUT.h"
#include "vat/QVObjTABVALUT.h"
#include "codetables/QVWTableTIPOSPRC.h"
#include "codetables/QVWTableSEDIINPS.h"
#include "codetables/QVWTableTATRIB.h"
#include "tables/QVObjSEDIINPS.h"
#include "tables/QVObjTATRIB.h"
#include "warehouse/QVObjTIPOSPRC.h"
#include "codetables/QVWTableTIDOIVA.h"
#include "tables/QVObjTIDOIVA.h"

namespace {

class CodeTableRules : public CodeTableTest {
protected:
    static void Save(CodeTableWindow& window) { window.DoCommand(20009, 0); }
    // The aspect-of-goods window over its stored row BOX, found and shown for change; null when it
    // could not be.
    QVWTableASPEBENI* OpenStoredBox() {
        Common()->CommitTransaction();
        auto* window = Open<QVWTableASPEBENI>(3305);
        if (!window) return nullptr;
        EnterCode(*window, "BOX");
        return window->IsModifyMode() ? window : nullptr;
    }
};

TEST_P(CodeTableRules, ADuplicateWrittenMeanwhileKeepsTheFormAndCommitsNothing) {
    CreateTable<QVObjASPEBENI>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect("CREATE UNIQUE INDEX UASPEBEN ON ASPEBENI (CODICE)"));
    Common()->CommitTransaction();
    auto* window = Open<QVWTableASPEBENI>(3305);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "DUP");
    window->DescriptionField()->SetText("DAL FORM");
    window->SetModified(1);
    // Another workstation writes the same code meanwhile.
    std::unique_ptr<QVDbase> other = IsPostgres() ? OpenConnection() : nullptr;
    QVDbase* writer = other ? other.get() : Common();
    ASSERT_TRUE(writer->ExecuteDirect("INSERT INTO ASPEBENI (CODICE, DESCRIZION, STATO) VALUES ('DUP', 'ALTRO', 'S')"));
    if (!other) Common()->CommitTransaction();
    Errors().clear();
    Save(*window);
    EXPECT_FALSE(Errors().empty()) << "the database layer reports the refusal";
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM ASPEBENI"), 1);
    EXPECT_EQ(Trimmed(QueryText(Common(), "SELECT DESCRIZION FROM ASPEBENI")), "ALTRO");
    EXPECT_EQ(Trimmed(window->CodeField()->GetText()), "DUP") << "the form stays as the user left it";
    EXPECT_EQ(window->DescriptionField()->GetText().substr(0, 8), "DAL FORM");
    EXPECT_FALSE(window->IsModifyMode());
    EXPECT_TRUE(window->IsModified());
    EXPECT_FALSE(Common()->InTransaction()) << "rolled back";
}

TEST_P(CodeTableRules, ATableDroppedUnderTheWindowKeepsTheFormInItsMode) {
    QVObjASPEBENI* rows = CreateTable<QVObjASPEBENI>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO ASPEBENI (CODICE, DESCRIZION, STATO) VALUES ('BOX', 'SCATOLA', 'S')"));
    auto* window = OpenStoredBox();
    ASSERT_NE(window, nullptr);
    window->DescriptionField()->SetText("CAMBIATA");
    window->SetModified(1);
    (void)rows;
    std::unique_ptr<QVDbase> other = IsPostgres() ? nullptr : OpenConnection();
    // On PostgreSQL the row lock holds the table: the window's own session drops it after the
    // lock has ended, which the failed write then must not take for a success.
    Common()->RollbackTransaction();
    ASSERT_TRUE(Common()->ExecuteDirect("DROP TABLE ASPEBENI"));
    Common()->CommitTransaction();
    Errors().clear();
    Save(*window);
    EXPECT_FALSE(Errors().empty());
    EXPECT_TRUE(window->IsModifyMode()) << "the mode stays";
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "CAMBIATA");
    EXPECT_NE(window->GetTitle().find("BOX"), std::string::npos);
    EXPECT_FALSE(Common()->InTransaction());
}

TEST_P(CodeTableRules, ANewCodeOverAShownRowTakesTheClearedHiddenColumns) {
    CreateTable<QVObjMODSPEDI>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect(
        "INSERT INTO MODSPEDI (CODICE, DESCRIZION, TRASPORTO, TIPOCAMION, STATO) VALUES ('AAA', 'STRADA', '3', '4', 'S')"));
    Common()->CommitTransaction();
    auto* window = Open<QVWTableMODSPEDI>(3304);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "AAA");
    EnterCode(*window, "BBB");
    EXPECT_FALSE(window->IsModifyMode());
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "STRADA") << "the shown fields keep what they show";
    Save(*window);
    EXPECT_EQ(Trimmed(QueryText(Common(), "SELECT DESCRIZION FROM MODSPEDI WHERE CODICE='BBB'")), "STRADA");
    EXPECT_EQ(QueryText(Common(), "SELECT TRASPORTO FROM MODSPEDI WHERE CODICE='BBB'"), "3 ");
    // Without the CO2 option the truck type is hidden: the new row has the cleared value, not "4".
    EXPECT_EQ(QueryText(Common(), "SELECT TIPOCAMION FROM MODSPEDI WHERE CODICE='BBB'"), "<null>");
    EXPECT_TRUE(Errors().empty());
}

struct TransportCase {
    const char* stored;
    int item;
    const char* saved;
};

TEST_P(CodeTableRules, TransportCodesShowTheirEntryAndAreSavedBack) {
    CreateTable<QVObjMODSPEDI>(Common());
    const TransportCase cases[] = {
        {"1", 0, "1 "}, {"5", 4, "5 "}, {"6", 4, "5 "}, {"7", 5, "7 "}, {"9", 7, "9 "},
        // No entry: the list keeps its entry and the stored code is written back unchanged.
        {"", 0, "<null>"}, {"X", 0, "X "}, {"0", 0, "0 "},
    };
    auto* window = Open<QVWTableMODSPEDI>(3304);
    ASSERT_NE(window, nullptr);
    for (const TransportCase& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string value = *c.stored ? std::string("'") + c.stored + "'" : "NULL";
        ASSERT_TRUE(Common()->ExecuteDirect(("INSERT INTO MODSPEDI (CODICE, DESCRIZION, TRASPORTO, STATO) VALUES ('T', 'X', " +
                                             value + ", 'S')").c_str()));
        Common()->CommitTransaction();
        EnterCode(*window, "T");
        ASSERT_TRUE(window->IsModifyMode());
        EXPECT_EQ(window->TransportList()->GetSelected(), c.item);
        Save(*window);
        EXPECT_EQ(QueryText(Common(), "SELECT TRASPORTO FROM MODSPEDI WHERE CODICE='T'"), c.saved);
        ASSERT_TRUE(Common()->ExecuteDirect("DELETE FROM MODSPEDI"));
        Common()->CommitTransaction();
    }
    // A stored code without entry, then an entry chosen by the user: the chosen one is saved.
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO MODSPEDI (CODICE, DESCRIZION, TRASPORTO, STATO) VALUES ('T', 'X', 'Z', 'S')"));
    Common()->CommitTransaction();
    EnterCode(*window, "T");
    window->TransportList()->SetSelected(6);
    Save(*window);
    EXPECT_EQ(QueryText(Common(), "SELECT TRASPORTO FROM MODSPEDI WHERE CODICE='T'"), "8 ");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CodeTableRules, TruckTypesOnlyWithTheCo2Option) {
    CreateTable<QVObjMODSPEDI>(Common());
    auto* plain = Open<QVWTableMODSPEDI>(3304);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->TruckList(), nullptr);
    plain->DoCommand(20006, 0);
    ApplicationState::Current().CompanyOptions().SetFlag(QVWTableMODSPEDI::Co2Option, true);
    auto* window = Open<QVWTableMODSPEDI>(3304);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->TruckList(), nullptr);
    EnterCode(*window, "K");
    window->TruckList()->SetSelected(3);
    Save(*window);
    EXPECT_EQ(QueryText(Common(), "SELECT TIPOCAMION FROM MODSPEDI WHERE CODICE='K'"), "3");
    ASSERT_TRUE(Common()->ExecuteDirect("UPDATE MODSPEDI SET TIPOCAMION='7' WHERE CODICE='K'"));
    Common()->CommitTransaction();
    EnterCode(*window, "K");
    Save(*window);
    EXPECT_EQ(QueryText(Common(), "SELECT TIPOCAMION FROM MODSPEDI WHERE CODICE='K'"), "7") << "no entry: kept";
}

TEST_P(CodeTableRules, TheCustomsCodesEmptyTextCountsAsBlankOnSave) {
    CreateTable<QVObjCODDOGAN>(Common());
    auto* window = Open<QVWTableCODDOGAN>(1020);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CodeField()->GetText(), QVWTableCODDOGAN::EmptyCode);
    window->DoCommand(CodeTableWindow::CodeFieldId, 0);
    EXPECT_TRUE(window->SaveButton()->IsEnabled()) << "the empty text is not blank when the field is left";
    Save(*window);
    EXPECT_TRUE(LastBoxShows(GetMessageText(5488)));
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM CODDOGAN"), 0);
    EnterCode(*window, "0101.21.00");
    window->SupplementaryUnitBox()->SetValue(1);
    Save(*window);
    EXPECT_EQ(QueryText(Common(), "SELECT UNISUPP_SN FROM CODDOGAN WHERE CHIAVE='0101.21.00'"), "S");
    EXPECT_EQ(window->CodeField()->GetText(), QVWTableCODDOGAN::EmptyCode) << "after the reset";
}

TEST_P(CodeTableRules, ACodeWithAQuoteIsFoundChangedAndDeletedExactly) {
    CreateTable<QVObjASPEBENI>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO ASPEBENI (CODICE, DESCRIZION, STATO) VALUES ('A''B', 'APICE', 'S')"));
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO ASPEBENI (CODICE, DESCRIZION, STATO) VALUES ('A', 'ALTRO', 'S')"));
    Common()->CommitTransaction();
    auto* window = Open<QVWTableASPEBENI>(3305);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "A'B");
    ASSERT_TRUE(window->IsModifyMode());
    window->DescriptionField()->SetText("CAMBIATA");
    Save(*window);
    EXPECT_EQ(Trimmed(QueryText(Common(), "SELECT DESCRIZION FROM ASPEBENI WHERE CODICE='A''B'")), "CAMBIATA");
    EnterCode(*window, "A'B");
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM ASPEBENI"), 1);
    EXPECT_EQ(Trimmed(QueryText(Common(), "SELECT DESCRIZION FROM ASPEBENI WHERE CODICE='A'")), "ALTRO");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CodeTableRules, SizeTablesHaveOneFieldPerSizeUpToTwenty) {
    CreateTable<QVObjTAGLIE>(Company());
    const std::pair<double, int> counts[] = {{12, 12}, {10, 10}, {12.7, 12}, {25, 20}, {-3, 0}};
    for (const auto& count : counts) {
        ApplicationState::Current().CompanyOptions().SetNumber(10550, count.first);
        auto* window = Open<QVWTableTAGLIE>(1012);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->SizeCount(), count.second) << count.first;
        window->Close();
    }
    ApplicationState::Current().CompanyOptions().SetNumber(10550, 12);
    auto* window = Open<QVWTableTAGLIE>(1012);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->SizeCount(), 12);
    EXPECT_EQ(window->SizeField(9)->GetFrame().top, window->SizeField(0)->GetFrame().top);
    EXPECT_GT(window->SizeField(10)->GetFrame().top, window->SizeField(9)->GetFrame().top);
    EXPECT_EQ(window->SizeField(10)->GetFrame().left, window->SizeField(0)->GetFrame().left);
    EnterCode(*window, "EU");
    window->SizeField(0)->SetText("AB");
    window->SizeField(1)->SetText("XXL");
    window->SizeField(11)->SetText("4XLL");
    Save(*window);
    EXPECT_EQ(QueryText(Company(), "SELECT TAGLIA01 FROM TAGLIE WHERE CODTAGLIA='EU'"), "  AB");
    EXPECT_EQ(QueryText(Company(), "SELECT TAGLIA02 FROM TAGLIE WHERE CODTAGLIA='EU'"), " XXL");
    EXPECT_EQ(QueryText(Company(), "SELECT TAGLIA12 FROM TAGLIE WHERE CODTAGLIA='EU'"), "4XLL");
    EXPECT_EQ(QueryText(Company(), "SELECT TAGLIA13 FROM TAGLIE WHERE CODTAGLIA='EU'"), "<null>");
    EXPECT_EQ(window->SizeField(0)->GetText().find_first_not_of(' '), std::string::npos) << "emptied by the reset";
    EnterCode(*window, "EU");
    EXPECT_EQ(window->SizeField(0)->GetText(), "  AB");
    EXPECT_EQ(QVWTableTAGLIE::StoredSize("AB   X"), "  AB");
}

TEST_P(CodeTableRules, ACurrencyTypedOverAShownOneDoesNotTakeItsHiddenCodes) {
    CreateTable<QVObjTABVALUT>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect(
        "INSERT INTO TABVALUT (CODICE, DESCRIZION, STATO, CODICEISO, CODNUM) VALUES ('USD', 'DOLLARO', 'S', 'USD', 840)"));
    Common()->CommitTransaction();
    auto* window = Open<QVWTableTABVALUT>(5001);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "USD");
    window->DescriptionField()->SetText("DOLLARO USA");
    Save(*window);
    EXPECT_EQ(QueryText(Common(), "SELECT CODICEISO FROM TABVALUT WHERE CODICE='USD'"), "USD") << "kept as read";
    EXPECT_EQ(QueryNumber(Common(), "SELECT CODNUM FROM TABVALUT WHERE CODICE='USD'"), 840);
    EnterCode(*window, "USD");
    EnterCode(*window, "CAD");
    Save(*window);
    EXPECT_EQ(Trimmed(QueryText(Common(), "SELECT DESCRIZION FROM TABVALUT WHERE CODICE='CAD'")), "DOLLARO USA");
    EXPECT_EQ(QueryText(Common(), "SELECT CODICEISO FROM TABVALUT WHERE CODICE='CAD'"), "<null>");
    EXPECT_EQ(QueryNumber(Common(), "SELECT CODNUM FROM TABVALUT WHERE CODICE='CAD'"), 0);
}

TEST_P(CodeTableRules, DocumentTypesKeepUnknownPurchaseTypesAndTakeClearedHiddenFlags) {
    CreateTable<QVObjTIDOIVA>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO TIDOIVA (CODICE, DESCRIZ, ALLEG_IVA, BOL_DOG, STATO, CORRSPESO, TIPOACQ) "
                                        "VALUES ('B1', 'BENI', 'N', 'S', 'S', 'S', '1')"));
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO TIDOIVA (CODICE, DESCRIZ, STATO, CORRSPESO, TIPOACQ) "
                                        "VALUES ('X9', 'STRANO', 'S', 'S', '7')"));
    Common()->CommitTransaction();
    auto* window = Open<QVWTableTIDOIVA>(5011);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "B1");
    EXPECT_EQ(window->PurchaseTypeList()->GetSelected(), 1);
    EXPECT_EQ(window->FlagBox("ALLEG_IVA")->GetValue(), 0);
    EXPECT_EQ(window->FlagBox("BOL_DOG")->GetValue(), 1);
    // A new code typed over the shown row: the shown flags and list stay, CORRSPESO is the cleared "N".
    EnterCode(*window, "B2");
    Save(*window);
    EXPECT_EQ(QueryText(Common(), "SELECT BOL_DOG FROM TIDOIVA WHERE CODICE='B2'"), "S");
    EXPECT_EQ(QueryText(Common(), "SELECT TIPOACQ FROM TIDOIVA WHERE CODICE='B2'"), "1");
    EXPECT_EQ(QueryText(Common(), "SELECT CORRSPESO FROM TIDOIVA WHERE CODICE='B2'"), "N");
    // A purchase type without entry, shown after row B1: saved back unchanged, not as B1's "1".
    EnterCode(*window, "B1");
    EnterCode(*window, "X9");
    EXPECT_TRUE(window->IsModifyMode());
    Save(*window);
    EXPECT_EQ(QueryText(Common(), "SELECT TIPOACQ FROM TIDOIVA WHERE CODICE='X9'"), "7");
    EXPECT_EQ(QueryText(Common(), "SELECT CORRSPESO FROM TIDOIVA WHERE CODICE='X9'"), "S") << "kept as read";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CodeTableRules, ASearchAfterTheRowWasFoundDoesNotLoseItsUpdate) {
    CreateTable<QVObjTABVALUT>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect(
        "INSERT INTO TABVALUT (CODICE, DESCRIZION, STATO, CODICEISO, CODNUM) VALUES ('USD', 'DOLLARO', 'S', 'USD', 840)"));
    ASSERT_TRUE(Common()->ExecuteDirect(
        "INSERT INTO TABVALUT (CODICE, DESCRIZION, STATO, CODICEISO, CODNUM) VALUES ('ZAR', 'RAND', 'S', 'ZAR', 710)"));
    Common()->CommitTransaction();
    auto* window = Open<QVWTableTABVALUT>(5001);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "USD");
    ASSERT_TRUE(window->IsModifyMode());
    // The search lists both rows through the window's own record and the same code is chosen.
    window->SetFocusedView(window->CodeField());
    ModalScript::Answer({ModalAction::KeyPress(Key::Down), ModalAction::KeyPress(Key::Enter)});
    TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
    ASSERT_EQ(Trimmed(window->CodeField()->GetText()), "USD");
    window->DescriptionField()->SetText("DOLLARO USA");
    Save(*window);
    EXPECT_EQ(Trimmed(QueryText(Common(), "SELECT DESCRIZION FROM TABVALUT WHERE CODICE='USD'")), "DOLLARO USA");
    EXPECT_EQ(QueryText(Common(), "SELECT CODICEISO FROM TABVALUT WHERE CODICE='USD'"), "USD");
    EXPECT_EQ(QueryNumber(Common(), "SELECT CODNUM FROM TABVALUT WHERE CODICE='USD'"), 840);
    EXPECT_EQ(Trimmed(QueryText(Common(), "SELECT DESCRIZION FROM TABVALUT WHERE CODICE='ZAR'")), "RAND");
    EXPECT_FALSE(window->IsModifyMode()) << "saved and reset";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CodeTableRules, ARowDeletedMeanwhileIsNeitherWrittenNorDeleted) {
    CreateTable<QVObjASPEBENI>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO ASPEBENI (CODICE, DESCRIZION, STATO) VALUES ('BOX', 'SCATOLA', 'S')"));
    auto* window = OpenStoredBox();
    ASSERT_NE(window, nullptr);
    window->DescriptionField()->SetText("CAMBIATA");
    window->SetModified(1);
    // The lock ends and the row goes meanwhile.
    Common()->RollbackTransaction();
    ASSERT_TRUE(Common()->ExecuteDirect("DELETE FROM ASPEBENI"));
    Common()->CommitTransaction();
    Save(*window);
    EXPECT_TRUE(LastBoxShows(GetMessageText(19990)));
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM ASPEBENI"), 0) << "not written again as a new row";
    EXPECT_TRUE(window->IsModifyMode());
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "CAMBIATA");
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(19990)));
}

// Another user changes the shown row after the window's lock has ended (the commit timer ends it):
// the save is refused with the checked write's message and the form keeps what was typed, also
// when a search on the window's record came in between and the row had to be found again.
TEST_P(CodeTableRules, ARowChangedByAnotherUserMeanwhileIsNotOverwritten) {
    CreateTable<QVObjASPEBENI>(Common());
    for (bool searchFirst : {false, true}) {
        SCOPED_TRACE(searchFirst ? "after a search" : "plain");
        ASSERT_TRUE(Common()->ExecuteDirect("DELETE FROM ASPEBENI"));
        ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO ASPEBENI (CODICE, DESCRIZION, STATO) VALUES ('BOX', 'SCATOLA', 'S')"));
        ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO ASPEBENI (CODICE, DESCRIZION, STATO) VALUES ('ZZZ', 'ALTRO', 'S')"));
        auto* window = OpenStoredBox();
        ASSERT_NE(window, nullptr);
        if (searchFirst) {
            window->SetFocusedView(window->CodeField());
            ModalScript::Answer({ModalAction::KeyPress(Key::Down), ModalAction::KeyPress(Key::Enter)});
            TestInput::PressKey(*window, Key::Ctrl('f'), false, true);
            ASSERT_EQ(Trimmed(window->CodeField()->GetText()), "BOX");
        }
        window->DescriptionField()->SetText("MIA");
        window->SetModified(1);
        Common()->RollbackTransaction();
        std::unique_ptr<QVDbase> other = IsPostgres() ? OpenConnection() : nullptr;
        QVDbase* writer = other ? other.get() : Common();
        ASSERT_TRUE(writer->ExecuteDirect("UPDATE ASPEBENI SET DESCRIZION='ALTRUI' WHERE CODICE='BOX'"));
        writer->CommitTransaction();
        Errors().clear();
        Save(*window);
        EXPECT_EQ(Trimmed(QueryText(Common(), "SELECT DESCRIZION FROM ASPEBENI WHERE CODICE='BOX'")), "ALTRUI")
            << "the other user's change stays";
        bool told = false;
        for (const std::string& text : Errors()) told = told || text.find("modificato da un altro utente") != std::string::npos;
        EXPECT_TRUE(told) << (Errors().empty() ? std::string("no message") : Errors().front());
        EXPECT_TRUE(window->IsModifyMode());
        EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "MIA") << "the form keeps what was typed";
        EXPECT_FALSE(Common()->InTransaction());
        window->Close();
    }
}

TEST_P(CodeTableRules, TypologiesKeepTheOlderCycle) {
    CreateTable<QVObjTIPOSPRC>(Common());
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO TIPOSPRC (CODICE, DESCRIZION, STATO) VALUES ('Z', 'ZETA', 'S')"));
    Common()->CommitTransaction();
    const double rows = QueryNumber(Common(), "SELECT COUNT(*) FROM TIPOSPRC");
    auto* window = Open<QVWTableTIPOSPRC>(5253);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    EXPECT_TRUE(window->DeleteButton()->IsEnabled());
    window->DescriptionField()->SetText("RESTA");
    window->CodeField()->SetText("");
    window->DoCommand(QVWTableTIPOSPRC::TypologyCodeId, 0);
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "") << "a blank code empties the description";
    window->CodeField()->SetText("Z");
    window->DoCommand(QVWTableTIPOSPRC::TypologyCodeId, -1);
    EXPECT_TRUE(window->IsModifyMode()) << "looked up whatever the argument";
    // Salva writes the row of the last look-up under the code typed since, without a new look-up.
    window->CodeField()->SetText("W");
    window->DescriptionField()->SetText("DOPPIA VU");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM TIPOSPRC"), rows);
    EXPECT_EQ(Trimmed(QueryText(Common(), "SELECT DESCRIZION FROM TIPOSPRC WHERE CODICE='W'")), "DOPPIA VU");
    EXPECT_EQ(QueryText(Common(), "SELECT STATO FROM TIPOSPRC WHERE CODICE='Z'"), "<no row>");
    EXPECT_TRUE(window->SaveButton()->IsEnabled()) << "after the reset too";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CodeTableRules, TaxPaymentCodesKeepTheirAccountsAndRefuseABlankCodeSilently) {
    CreateTable<QVObjTATRIB>(Company());
    ASSERT_TRUE(Company()->ExecuteDirect("INSERT INTO TATRIB (CODTRIB, DESCRTRIB, CONTROPART, GIROCONTO, DESMOV, STATO) "
                                         "VALUES ('1040', 'RITENUTE', '2501', '2502', 'VERSAMENTO', 'S')"));
    Company()->CommitTransaction();
    auto* window = Open<QVWTableTATRIB>(5143);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "1040");
    ASSERT_TRUE(window->IsModifyMode());
    window->DescriptionField()->SetText("RITENUTE LAVORO");
    Save(*window);
    EXPECT_EQ(Trimmed(QueryText(Company(), "SELECT DESCRTRIB FROM TATRIB")), "RITENUTE LAVORO");
    EXPECT_EQ(Trimmed(QueryText(Company(), "SELECT CONTROPART FROM TATRIB")), "2501");
    EXPECT_EQ(Trimmed(QueryText(Company(), "SELECT DESMOV FROM TATRIB")), "VERSAMENTO");
    size_t boxes = ModalScript::Shown().size();
    EnterCode(*window, "1041");
    window->CodeField()->SetText("");
    Save(*window);
    EXPECT_EQ(ModalScript::Shown().size(), boxes);
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM TATRIB"), 1);
}

TEST_P(CodeTableRules, ABlankSocialSecurityOfficeOnlyEmptiesTheDescription) {
    CreateTable<QVObjSEDIINPS>(Common());
    auto* window = Open<QVWTableSEDIINPS>(5142);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "12345");
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    window->DescriptionField()->SetText("ROMA");
    EnterCode(*window, "");
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "");
    EXPECT_TRUE(window->SaveButton()->IsEnabled()) << "Salva as it was";
    Save(*window);
    EXPECT_TRUE(LastBoxShows(GetMessageText(30885)));
    EXPECT_TRUE(window->SaveButton()->IsEnabled()) << "the buttons are left as they are";
}

}  // namespace

TELVO_DB_TEST_SUITE(CodeTableRules);
