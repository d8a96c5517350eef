// The classification windows: one list entry per configured level, the same code kept apart by
// level, a change of level looking the shown code up again, the level kept by the reset, and a
// company without levels working on level "0".
#include "CodeTableFixture.h"

#include "db/MessageCatalogue.h"

#include "codetables/QVWTableTACLCCOS.h"
#include "codetables/QVWTableTACLCLFO.h"
#include "framework/QVButton.h"
#include "framework/QVListButton.h"
#include "tables/QVObjTACLCCOS.h"
#include "tables/QVObjTACLCLFO.h"

namespace {

class ClassificationWindows : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetNumber(11000, 3);
        options.SetText(11001, "Canale");
        options.SetText(11002, "Zona");
        options.SetText(11003, "Settore");
        options.SetText(11004, "Non usato");
        tables_.push_back(std::make_unique<QVObjTACLCLFO>(Company(), "0"));
        ASSERT_TRUE(tables_.back()->CreateTable(0));
    }
    std::string Stored(const char* code, const char* level) {
        return QueryText(Company(), std::string("SELECT DESCRIZION FROM TACLCLFO WHERE CODICE='") + code + "' AND TIPOTAB='" +
                                        level + "'");
    }
};

TEST_P(ClassificationWindows, TheListPrintNamesEachRowsLevel) {
    auto* window = Open<QVWTableTACLCLFO>(5139);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "A1");
    window->DescriptionField()->SetText("PRIMO LIVELLO");
    window->DoCommand(20009, 0);
    auto* record = static_cast<ClassificationRecord*>(window->Record());
    ASSERT_TRUE(record->FindByCode("A1"));
    char line[512] = "";
    record->FormatPrintLine(line, 0);
    EXPECT_NE(std::string(line).find("Canale"), std::string::npos) << line;
    EXPECT_EQ(std::string(line).find(GetMessageText(13901)), std::string::npos) << line;
}

TEST_P(ClassificationWindows, TheSameCodeIsKeptApartByLevel) {
    auto* window = Open<QVWTableTACLCLFO>(5139);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->LevelList()->Count(), 3);
    EXPECT_EQ(window->LevelList()->GetItem(1), "Zona");
    EnterCode(*window, "A1");
    window->DescriptionField()->SetText("PRIMO LIVELLO");
    window->DoCommand(20009, 0);
    window->LevelList()->SetSelected(1);
    window->DoCommand(ClassificationWindow::LevelListId, 0);
    EXPECT_EQ(window->LevelList()->GetSelected(), 1) << "the reset keeps the level";
    EnterCode(*window, "A1");
    EXPECT_FALSE(window->IsModifyMode()) << "A1 is not on the second level";
    window->DescriptionField()->SetText("SECONDO LIVELLO");
    window->DoCommand(20009, 0);
    EXPECT_EQ(Trimmed(Stored("A1", "0")), "PRIMO LIVELLO");
    EXPECT_EQ(Trimmed(Stored("A1", "1")), "SECONDO LIVELLO");
    // A change of level looks the shown code up there.
    EnterCode(*window, "A1");
    ASSERT_TRUE(window->IsModifyMode());
    window->LevelList()->SetSelected(0);
    window->DoCommand(ClassificationWindow::LevelListId, 0);
    EXPECT_TRUE(window->IsModifyMode());
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "PRIMO LIVELLO");
    window->LevelList()->SetSelected(2);
    window->DoCommand(ClassificationWindow::LevelListId, 0);
    EXPECT_FALSE(window->IsModifyMode());
    // The deletion takes the row of its level only.
    window->LevelList()->SetSelected(1);
    window->DoCommand(ClassificationWindow::LevelListId, 0);
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(Stored("A1", "1"), "<no row>");
    EXPECT_EQ(Trimmed(Stored("A1", "0")), "PRIMO LIVELLO");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ClassificationWindows, WithoutLevelsTheWindowWorksOnLevelZero) {
    ApplicationState::Current().CompanyOptions().SetNumber(11000, 0);
    auto* window = Open<QVWTableTACLCLFO>(5139);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LevelList()->Count(), 0);
    EXPECT_EQ(window->Level(), "0");
    EnterCode(*window, "B2");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryText(Company(), "SELECT TIPOTAB FROM TACLCLFO WHERE CODICE='B2'"), "0");
}

TEST_P(ClassificationWindows, CostClassificationsOfferAtMostSixTypes) {
    tables_.push_back(std::make_unique<QVObjTACLCCOS>(Company(), "0"));
    ASSERT_TRUE(tables_.back()->CreateTable(0));
    ConfigOptions& options = ApplicationState::Current().CompanyOptions();
    options.SetNumber(10850, 9);
    for (long code = 10851; code <= 10856; ++code) options.SetText(code, "Tipo " + std::to_string(code - 10850));
    auto* window = Open<QVWTableTACLCCOS>(5006);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LevelList()->Count(), 6);
    window->LevelList()->SetSelected(5);
    window->DoCommand(ClassificationWindow::LevelListId, 0);
    EnterCode(*window, "C9");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryText(Company(), "SELECT TIPOTAB FROM TACLCCOS WHERE CODICE='C9'"), "5");
    window->CodeField()->SetText("");
    window->SaveButton()->Enable();
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM TACLCCOS"), 1) << "never a row under a blank code";
}

}  // namespace

TELVO_DB_TEST_SUITE(ClassificationWindows);
