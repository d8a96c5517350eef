// The tax office windows: numeric codes stored right-aligned ("  7"), office 0 by window, the
// registry offices' text code, and the municipality looked up with state "  0".
#include "CodeTableFixture.h"

#include "codetables/QVWTableUFFCONC.h"
#include "codetables/QVWTableUFFIVA.h"
#include "codetables/QVWTableUFFREG.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjUFFCONC.h"
#include "tables/QVObjUFFIVA.h"
#include "tables/QVObjUFFREG.h"

namespace {

class TaxOfficeWindows : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        CreateTable<QVObjCOMUNI>(Common());
        Exec("INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, ATTIVO) VALUES ('  0', 'H501', 'ROMA', 'RM', '00100', 'S')");
        Exec("INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, ATTIVO) VALUES ('  7', 'H502', 'ESTERO', 'EE', '99999', 'S')");
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Common()->ExecuteDirect(sql.c_str())) << sql;
        Common()->CommitTransaction();
    }
    static void EnterNumber(CodeTableWindow& window, double code) {
        window.CodeNumberField()->SetNumber(code);
        window.DoCommand(CodeTableWindow::CodeFieldId, 0);
    }
};

TEST_P(TaxOfficeWindows, NumericCodesAreStoredRightAlignedAndDeletedExactly) {
    CreateTable<QVObjUFFCONC>(Common());
    Exec("INSERT INTO UFFCONC (CODICE, DESCRIZION, STATO) VALUES (' 17', 'DICIASSETTE', 'S')");
    Exec("INSERT INTO UFFCONC (CODICE, DESCRIZION, STATO) VALUES ('7', 'SETTE A SINISTRA', 'S')");
    auto* window = Open<QVWTableUFFCONC>(1029);
    ASSERT_NE(window, nullptr);
    EnterNumber(*window, 7);
    EXPECT_FALSE(window->IsModifyMode());
    window->DescriptionField()->SetText("SETTE");
    window->MunicipalityField()->SetText("H501");
    window->DoCommand(TaxOfficeWindow::MunicipalityFieldId, 0);
    EXPECT_EQ(Trimmed(window->MunicipalityNameField()->GetText()), "ROMA");
    EXPECT_EQ(Trimmed(window->PostcodeField()->GetText()), "00100");
    window->DoCommand(20009, 0);
    EXPECT_EQ(Trimmed(QueryText(Common(), "SELECT DESCRIZION FROM UFFCONC WHERE CODICE='  7'")), "SETTE");
    EXPECT_EQ(QueryText(Common(), "SELECT COMUNE FROM UFFCONC WHERE CODICE='  7'"), "H501");
    EnterNumber(*window, 7);
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + "  7");
    EXPECT_EQ(Trimmed(window->MunicipalityNameField()->GetText()), "ROMA") << "filled on display";
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM UFFCONC"), 2) << "' 17' and '7' stay";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(TaxOfficeWindows, OfficeZeroDependsOnTheWindow) {
    CreateTable<QVObjUFFCONC>(Common());
    CreateTable<QVObjUFFIVA>(Common());
    auto* collection = Open<QVWTableUFFCONC>(1029);
    ASSERT_NE(collection, nullptr);
    EnterNumber(*collection, 5);
    EXPECT_TRUE(collection->SaveButton()->IsEnabled());
    EnterNumber(*collection, 0);
    EXPECT_FALSE(collection->SaveButton()->IsEnabled()) << "no look-up, Salva off";
    EXPECT_EQ(collection->LastCode(), "  5");
    collection->Close();
    auto* vat = Open<QVWTableUFFIVA>(1031);
    ASSERT_NE(vat, nullptr);
    EnterNumber(*vat, 0);
    EXPECT_EQ(vat->LastCode(), "  0") << "looked up like any code";
    EXPECT_TRUE(vat->SaveButton()->IsEnabled());
    vat->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(12569)));
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM UFFIVA"), 0);
}

TEST_P(TaxOfficeWindows, RegistryCodesAreTextsAndMunicipalitiesItalian) {
    CreateTable<QVObjUFFREG>(Common());
    auto* window = Open<QVWTableUFFREG>(1032);
    ASSERT_NE(window, nullptr);
    window->CodeField()->SetText("R7");
    window->DoCommand(CodeTableWindow::CodeFieldId, 0);
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    window->CodeField()->SetText("");
    window->DoCommand(CodeTableWindow::CodeFieldId, 0);
    EXPECT_TRUE(window->SaveButton()->IsEnabled()) << "a blank code changes nothing";
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(12669)));
    struct Case {
        const char* code;
        int message;
        const char* name;
        const char* postcode;
    };
    const Case cases[] = {{"H501", 0, "ROMA", "00100"}, {"H502", 12667, "", ""}, {"", 0, "", ""}};
    for (const Case& c : cases) {
        window->MunicipalityNameField()->SetText("X");
        window->MunicipalityField()->SetText(c.code);
        window->PostcodeField()->SetText(c.message == 0 && *c.code ? "" : "11111");
        window->DoCommand(TaxOfficeWindow::MunicipalityFieldId, 0);
        if (c.message) {
            EXPECT_TRUE(LastBoxShows(GetMessageText(static_cast<unsigned short>(c.message)))) << c.code;
        }
        EXPECT_EQ(Trimmed(window->MunicipalityNameField()->GetText()), c.name) << c.code;
        EXPECT_EQ(Trimmed(window->PostcodeField()->GetText()), c.postcode) << c.code;
    }
}

}  // namespace

TELVO_DB_TEST_SUITE(TaxOfficeWindows);
