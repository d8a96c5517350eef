// The posting accounts by counter-entry type and goods group, opened through their launcher on both
// databases: the key looked up once both parts are accepted, the group field at depths 0 to 2 stored
// without its points, the two accounts checked in the chart of accounts, and no window at all for a
// company without goods groups.
#include "CodeTableFixture.h"

#include "codetables/QVWTableTABCONT.h"
#include "coretables/QVObjGRUPMERC.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTABCONT.h"
#include "tables/QVObjTIPCONTR.h"

#include <cstdio>
#include <string>

namespace {

constexpr int PostingsCommand = 5020;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Yes = 20003;
using W = QVWTableTABCONT;

class PostingAccountWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ApplicationState::Current().CompanyOptions().SetFlag(10800, true);
        ApplicationState::Current().CompanyOptions().SetNumber(10801, 6);
        ASSERT_TRUE(QVObjTABCONT(Company()).CreateTable(0));
        ASSERT_TRUE(QVObjTIPCONTR(Company()).CreateTable(0));
        ASSERT_TRUE(QVObjGRUPMERC(Company(), true, 6, "A").CreateTable(0));
        ASSERT_TRUE(QVObjPIACON(Company(), true, 6, "", false).CreateTable(0));
        for (const char* row : {"('ITA', 'Italia', 'S')", "('OLD', 'Vecchio', 'N')"})
            Exec(std::string("INSERT INTO TIPCONTR (CODICE, DESCRIZION, STATO) VALUES ") + row);
        for (const char* row : {"('001', NULL, NULL, 'Ferramenta', 'S')", "('001', '002', NULL, 'Viti', 'S')",
                                "('001', '002', '003', 'Viti inox', 'S')", "('009', NULL, NULL, 'Chiuso', 'N')"})
            Exec(std::string("INSERT INTO GRUPMERC (CODGRU, CODFAM, CODSFAM, DESCRIZION, STATO) VALUES ") + row);
        for (const char* row : {"('     70001', 'Ricavi merci', 'S')", "('     60001', 'Costi merci', 'S')",
                                "('     60009', 'Costi chiusi', 'N')"})
            Exec(std::string("INSERT INTO PIACON (SOTTOCONTO, DESCRIZION, STATO) VALUES ") + row);
    }
    void TearDown() override {
        ApplicationState::Current().SetGoodsGroupDepth(3);
        CodeTableTest::TearDown();
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    std::string Stored(const char* column, const char* group) {
        return QueryText(Company(), std::string("SELECT ") + column + " FROM TABCONT WHERE TIPOCONTP='ITA' AND GRUPPMERC='" +
                                        group + "'");
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
};

TEST_P(PostingAccountWindow, KeyOfTypeAndGroupAtEachDepth) {
    struct Case {
        int depth;
        const char* group;
        const char* stored;
    };
    const Case cases[] = {{0, "001", "001"}, {1, "001.002", "001002"}, {2, "001.002.003", "001002003"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        ApplicationState::Current().SetGoodsGroupDepth(c.depth);
        auto* window = Open<W>(PostingsCommand);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ApplicationState::Current().HelpContext(), 2107);
        EXPECT_EQ(window->GetHelpTopic(), 2585);
        EXPECT_FALSE(window->AccountField(false)->IsEnabled()) << "accounts wait for a key";
        // The group first, then the type: the key is looked up when the second part is accepted.
        window->GroupField()->SetText(c.group);
        window->DoCommand(W::GroupId, 0);
        EXPECT_FALSE(window->AccountField(false)->IsEnabled());
        EnterCode(*window, "ITA");
        EXPECT_TRUE(window->AccountField(false)->IsEnabled());
        EXPECT_FALSE(window->IsModifyMode());
        EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(10732));
        window->AccountField(false)->SetText("70001");
        window->AccountField(true)->SetText("60001");
        window->DoCommand(Save, 0);
        EXPECT_EQ(Stored("SOTRICAV", c.stored), "     70001");
        EXPECT_EQ(Stored("SOTCOSTO", c.stored), "     60001");

        // Found again, changed, deleted.
        EnterCode(*window, "ITA");
        window->GroupField()->SetText(c.group);
        window->DoCommand(W::GroupId, 0);
        ASSERT_TRUE(window->IsModifyMode());
        EXPECT_EQ(window->GetTitle(), window->BaseTitle() + " ITA - " + c.group);
        EXPECT_EQ(Trimmed(window->AccountDescription(false)->GetText()), "Ricavi merci");
        window->AccountField(true)->SetText("70001");
        window->DoCommand(Save, 0);
        EXPECT_EQ(Stored("SOTCOSTO", c.stored), "     70001");
        EnterCode(*window, "ITA");
        window->GroupField()->SetText(c.group);
        window->DoCommand(W::GroupId, 0);
        ModalScript::Answer({ModalAction::Button(Yes)});
        window->DoCommand(Delete, 0);
        EXPECT_EQ(Stored("SOTCOSTO", c.stored), "<no row>");
        window->DoCommand(20006, 0);
    }
}

TEST_P(PostingAccountWindow, RefusalsOnSave) {
    ApplicationState::Current().SetGoodsGroupDepth(0);
    auto* window = Open<W>(PostingsCommand);
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* type;
        const char* group;
        const char* revenue;
        const char* cost;
        int message;
    };
    const Case cases[] = {{"", "001", "70001", "60001", 10733},   {"ITA", "", "70001", "60001", 10736},
                          {"OLD", "001", "70001", "60001", 10714}, {"XXX", "001", "70001", "60001", 10715},
                          {"ITA", "009", "70001", "60001", 10723}, {"ITA", "001", "99999", "60001", 10727},
                          {"ITA", "001", "70001", "60009", 10728}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        window->CodeField()->SetText(c.type);
        window->GroupField()->SetText(c.group);
        window->AccountField(false)->SetText(c.revenue);
        window->AccountField(true)->SetText(c.cost);
        window->AccountField(false)->Enable();
        window->AccountField(true)->Enable();
        window->DoCommand(Save, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(QueryNumber(Company(), "SELECT COUNT(*) FROM TABCONT"), 0);
    }
}

TEST_P(PostingAccountWindow, NoWindowWithoutGoodsGroups) {
    ApplicationState::Current().SetGoodsGroupDepth(3);
    EXPECT_EQ(Registry().Launch(PostingsCommand), nullptr);
}

}  // namespace

TELVO_DB_TEST_SUITE(PostingAccountWindow);
