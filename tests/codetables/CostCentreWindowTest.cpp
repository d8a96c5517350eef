// The cost-centres window, opened through its launcher on both databases: classification rows from
// the company's levels (none or six), the customer or supplier page, the allocation level, and a
// centre that movements carry kept from deletion.
#include "CodeTableFixture.h"

#include "codetables/QVWTableCENTRCOS.h"
#include "coretables/QVObjCENTRCOS.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTACLCCOS.h"
#include "vat/QVObjCLIFO.h"

#include <string>

namespace {

constexpr int CentresCommand = 5007;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
using W = QVWTableCENTRCOS;

class CostCentreWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        SetLevels(6);
        const char* captions[6] = {};
        ASSERT_TRUE(QVObjCENTRCOS(Company(), true, 6, 6, captions).CreateTable(0));
        ASSERT_TRUE(QVObjTACLCCOS(Company(), "0").CreateTable(0));
        ASSERT_TRUE(QVObjCLIFO(Company(), "F", true, 6, false).CreateTable(0));
        Exec("CREATE TABLE MOVCO (NUMERO CHAR(7), CCOSTO CHAR(6))");
        for (const char* row : {"('A01', 'Produzione', '0', 'S')", "('A02', 'Chiusa', '0', 'N')", "('F01', 'Sede', '5', 'S')"})
            Exec(std::string("INSERT INTO TACLCCOS (CODICE, DESCRIZION, TIPOTAB, STATO) VALUES ") + row);
        for (const char* row : {"('F', '       400', 'Fornitore Neri')", "('C', '       500', 'Cliente Rossi')"})
            Exec(std::string("INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ") + row);
    }
    void SetLevels(int count) {
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetFlag(10800, true);
        options.SetNumber(10801, 6);
        options.SetNumber(10850, count);
        for (int i = 0; i < 6; ++i) options.SetText(10851 + i, "Livello di classificazione " + std::to_string(i + 1));
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    W* OpenWindow() {
        auto* window = Open<W>(CentresCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    std::string Stored(const char* column, const char* code = "CC1") {
        return QueryText(Company(), std::string("SELECT ") + column + " FROM CENTRCOS WHERE CODICE='" + code + "'");
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
};

TEST_P(CostCentreWindow, KeyboardCycleWithSixLevels) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2108);
    EXPECT_EQ(window->GetHelpTopic(), 2485);
    ASSERT_EQ(window->LevelCount(), 6);
    EnterCode(*window, "CC1");
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(5357));
    window->DescriptionField()->SetText("Reparto");
    window->LevelField(0)->SetText("A01");
    window->DoCommand(W::FirstLevelId, 0);
    EXPECT_EQ(Trimmed(window->LevelDescription(0)->GetText()), "Produzione");
    window->LevelField(5)->SetText("F01");
    window->KindRadio(true)->SetValue(1);
    window->DoCommand(W::SuppliersId, 0);
    window->PartyField()->SetText("400");
    window->DoCommand(W::PartyId, 0);
    EXPECT_EQ(Trimmed(window->PartyNameField()->GetText()), "Fornitore Neri");
    window->AllocationBox()->SetValue(1);
    window->DoCommand(W::AllocationId, 0);
    window->AllocationLevels()->SetSelected(7);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("CLASSIFIC1"), "A01");
    EXPECT_EQ(Stored("CLASSIFIC6"), "F01");
    EXPECT_EQ(Stored("C_F"), "F");
    EXPECT_EQ(Stored("CLI_FOR"), "       400");
    EXPECT_EQ(Stored("RIPARTIB"), "S");
    EXPECT_EQ(Stored("LIV_RIP"), "7");

    // Found again; the allocation switched off stores a blank level whatever the list shows.
    EnterCode(*window, "CC1");
    ASSERT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->KindRadio(true)->GetValue(), 1);
    EXPECT_EQ(Trimmed(window->PartyNameField()->GetText()), "Fornitore Neri");
    EXPECT_EQ(window->AllocationLevels()->GetSelected(), 7);
    window->AllocationBox()->SetValue(0);
    window->DoCommand(W::AllocationId, 0);
    window->AllocationLevels()->SetSelected(3);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("RIPARTIB"), "N");
    EXPECT_TRUE(Stored("LIV_RIP") == "<null>" || Trimmed(Stored("LIV_RIP")).empty());

    // Switching to customers empties the supplier; choosing customers again keeps the customer.
    EnterCode(*window, "CC1");
    window->KindRadio(false)->SetValue(1);
    window->DoCommand(W::CustomersId, 0);
    EXPECT_EQ(window->PartyField()->GetText(), "     0") << "the empty numeric code";
    EXPECT_EQ(Trimmed(window->PartyNameField()->GetText()), "");
    window->PartyField()->SetText("500");
    window->DoCommand(W::PartyId, 0);
    window->DoCommand(W::CustomersId, 0);
    EXPECT_EQ(Trimmed(window->PartyNameField()->GetText()), "Cliente Rossi");

    // A movement carries the centre: not deleted; without it the centre goes.
    Exec("INSERT INTO MOVCO (NUMERO, CCOSTO) VALUES ('1', 'CC1')");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_TRUE(LastBoxShows(Text(5361)));
    EXPECT_EQ(Stored("CODICE"), "CC1   ");
    Exec("DELETE FROM MOVCO");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Stored("CODICE"), "<no row>");
}

TEST_P(CostCentreWindow, NoLevelsNoRows) {
    SetLevels(0);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LevelCount(), 0);
    EnterCode(*window, "CC1");
    window->DoCommand(Save, 0);
    EXPECT_EQ(Stored("C_F"), "C");
    EXPECT_EQ(Stored("RIPARTIB"), "N");
}

TEST_P(CostCentreWindow, ClassificationAndPartyRefusals) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* level0;
        const char* party;
        int message;  // shown on leaving the field (0: none)
    };
    const Case cases[] = {{"A02", "", 5373}, {"ZZZ", "", 0}, {"A01", "999", 5358}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level0);
        EnterCode(*window, "CC1");
        window->PartyField()->SetText(c.party);
        window->LevelField(0)->SetText(c.level0);
        window->DoCommand(W::FirstLevelId, 0);
        window->DoCommand(W::PartyId, 0);
        if (c.message != 0) {
            EXPECT_TRUE(LastBoxShows(Text(c.message)));
        }
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(Text(5360)));
        EXPECT_EQ(Stored("CODICE"), "<no row>");
        window->SetModified(0);
        window->DoCommand(20007, 0);
    }
}

}  // namespace

TELVO_DB_TEST_SUITE(CostCentreWindow);
