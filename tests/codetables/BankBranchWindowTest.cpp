// The bank branches window: the code normalised before the look-up, the data fields enabled only
// after one, the bank's name defaulted from the description and the municipality taken from COMUNI.
#include "CodeTableFixture.h"

#include "codetables/QVWTableABICAB.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjABICAB.h"
#include "tables/QVObjCOMUNI.h"

namespace {

TEST(BankBranchCode, IsNormalisedToFiveDigitsEach) {
    const std::pair<const char*, const char*> cases[] = {
        {"3069 .9606 ", "03069.09606"}, {"03069.09606", "03069.09606"}, {"    1.    2", "00001.00002"},
        {"12345.", "12345.00000"},      {"1e9  .-1   ", "00000.00000"}, {"ABCDE.FGHIJ", "00000.00000"},
    };
    for (const auto& c : cases) EXPECT_EQ(QVWTableABICAB::NormalisedCode(c.first), c.second) << c.first;
}

class BankBranchWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        CreateTable<QVObjABICAB>(Common());
        CreateTable<QVObjCOMUNI>(Common());
        Exec("INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, ATTIVO) VALUES ('  0', 'F205', 'MILANO', 'MI', '20100', 'S')");
        Exec("INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, ATTIVO) VALUES ('  0', 'Z999', 'CHIUSO', 'XX', '00000', 'N')");
        Exec("INSERT INTO COMUNI (STATO, COM, DENCOM, PROVCOM, CAPCOM, ATTIVO) VALUES ('  7', 'F206', 'ESTERO', 'EE', '99999', 'S')");
        window = Open<QVWTableABICAB>(1022);
        ASSERT_NE(window, nullptr);
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Common()->ExecuteDirect(sql.c_str())) << sql;
        Common()->CommitTransaction();
    }
    void EnterCode(const std::string& code) { CodeTableTest::EnterCode(*window, code); }
    QVWTableABICAB* window = nullptr;
};

TEST_P(BankBranchWindow, DataFieldsOpenOnlyAfterALookUpAndAnEmptyCodeResets) {
    EXPECT_EQ(window->CodeField()->GetText(), QVObjABICAB::EmptyCode);
    EXPECT_FALSE(window->DescriptionField()->IsEnabled());
    EXPECT_FALSE(window->BankNameField()->IsEnabled());
    EnterCode("3069 .9606 ");
    EXPECT_EQ(window->CodeField()->GetText(), "03069.09606");
    EXPECT_TRUE(window->DescriptionField()->IsEnabled());
    EXPECT_TRUE(window->MunicipalityField()->IsEnabled());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + GetMessageText(2221));
    window->DescriptionField()->SetText("BANCA DI PROVA SPORTELLO DI MILANO CENTRO");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryText(Common(), "SELECT ABI FROM ABICAB"), "03069");
    EXPECT_EQ(QueryText(Common(), "SELECT CAB FROM ABICAB"), "09606");
    EXPECT_EQ(QueryText(Common(), "SELECT CODICE FROM ABICAB"), "03069.09606");
    EXPECT_EQ(QueryText(Common(), "SELECT DESCRBANCA FROM ABICAB"), "BANCA DI PROVA SPORTELLO") << "the first 24 characters";
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + GetMessageText(2225));
    EnterCode("03069.09606");
    EXPECT_TRUE(window->IsModifyMode());
    EnterCode(QVObjABICAB::EmptyCode);
    EXPECT_FALSE(window->IsModifyMode());
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "");
    EXPECT_FALSE(window->DescriptionField()->IsEnabled());
    EXPECT_TRUE(Errors().empty());
}

TEST_P(BankBranchWindow, AStoredBranchWithoutItsNamesTakesThemOnDisplay) {
    Exec("INSERT INTO ABICAB (ABI, CAB, CODICE, DESCRIZION, COMUNE, STATO) "
         "VALUES ('01005', '01600', '01005.01600', 'SPORTELLO CON UN NOME MOLTO LUNGO', 'F205', 'S')");
    EnterCode("1005 .1600 ");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->BankNameField()->GetText().substr(0, 24), "SPORTELLO CON UN NOME MO");
    EXPECT_EQ(Trimmed(window->MunicipalityNameField()->GetText()), "MILANO");
    EXPECT_EQ(Trimmed(window->ProvinceField()->GetText()), "MI");
    EXPECT_EQ(Trimmed(window->PostcodeField()->GetText()), "20100");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryText(Common(), "SELECT DESCOMUNE FROM ABICAB").substr(0, 6), "MILANO");
    EXPECT_EQ(QueryText(Common(), "SELECT DESCRBANCA FROM ABICAB"), "SPORTELLO CON UN NOME MO");
}

TEST_P(BankBranchWindow, MunicipalitiesAreItalianAndActive) {
    EnterCode("1.1");
    struct Case {
        const char* code;
        int message;
        const char* name;
    };
    const Case cases[] = {{"F205", 0, "MILANO"}, {"Z999", 2223, ""}, {"F206", 2222, ""}, {"Q000", 2222, ""}};
    for (const Case& c : cases) {
        window->MunicipalityNameField()->SetText("");
        size_t boxes = ModalScript::Shown().size();
        window->MunicipalityField()->SetText(c.code);
        window->DoCommand(QVWTableABICAB::MunicipalityFieldId, 0);
        if (c.message) {
            EXPECT_TRUE(LastBoxShows(GetMessageText(static_cast<unsigned short>(c.message)))) << c.code;
            EXPECT_EQ(window->GetCurrentField(), window->MunicipalityField()) << c.code;
        } else {
            EXPECT_EQ(ModalScript::Shown().size(), boxes) << c.code;
        }
        EXPECT_EQ(Trimmed(window->MunicipalityNameField()->GetText()), c.name) << c.code;
    }
}

}  // namespace

TELVO_DB_TEST_SUITE(BankBranchWindow);
