// The cost-centre allocation keys window, opened through its launcher on both databases: lines by
// account added, replaced and removed, totals of 100 per account within 0.0001, the limit of 999
// lines, a save that replaces the key's rows in one transaction (a failure half-way leaves the old
// rows and the form), and a deletion that takes only the key's own rows.
#include "CodeTableFixture.h"

#include "codetables/QVWTableRIPARTCC.h"
#include "coretables/QVObjCENTRCOS.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjRIPARTCC.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListBox.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int KeysCommand = 5008;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Add = 20021;
constexpr int Remove = 20022;
constexpr int Yes = 20003;
using W = QVWTableRIPARTCC;

class AllocationKeyWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ApplicationState::Current().CompanyOptions().SetFlag(10800, true);
        ApplicationState::Current().CompanyOptions().SetNumber(10801, 6);
        const char* captions[6] = {};
        ASSERT_TRUE(QVObjCENTRCOS(Company(), true, 6, 0, captions).CreateTable(0));
        ASSERT_TRUE(QVObjPIACON(Company(), true, 6, "", false).CreateTable(0));
        for (const char* row : {"('SRC', 'Servizi', 'S')", "('SRC2', 'Servizi bis', 'S')", "('T1', 'Reparto uno', 'N')",
                                "('T2', 'Reparto due', 'N')", "('T3', 'Reparto tre', 'N')", "('NO', 'Fisso', 'N')"})
            Exec(std::string("INSERT INTO CENTRCOS (CODICE, DESCRIZION, RIPARTIB) VALUES ") + row);
        AddAccount("600", "Costi generali", "C");
        AddAccount("700", "Ricavi", "R");
        AddAccount("100", "Cassa", "A");
    }
    void CreateKeys() { ASSERT_TRUE(QVObjRIPARTCC(Company(), true, 6).CreateTable(0)); }
    void AddAccount(const char* number, const char* description, const char* type) {
        QVObjPIACON row(Company(), true, 6, "", false);
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", row.AccountKey(number));
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.TIPO, sizeof row.TIPO, "%s", type);
        std::snprintf(row.STATO, sizeof row.STATO, "S");
        ASSERT_TRUE(row.Append(false));
        Company()->CommitTransaction();
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    W* OpenWindow() {
        auto* window = Open<W>(KeysCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    static void Line(W& window, const char* account, const char* target, double percent) {
        if (account) {
            window.AccountField()->SetText(account);
            window.DoCommand(W::AccountId, 0);
        }
        window.TargetField()->SetText(target);
        window.DoCommand(W::TargetId, 0);
        window.PercentField()->SetNumber(percent);
        window.DoCommand(Add, 0);
    }
    double Rows(const char* source = "SRC") {
        return QueryNumber(Company(), std::string("SELECT COUNT(*) FROM RIPARTCC WHERE COD_CC='") + source + "'");
    }
    double Sum(const char* source = "SRC") {
        return QueryNumber(Company(), std::string("SELECT SUM(PERC_RIP) FROM RIPARTCC WHERE COD_CC='") + source + "'");
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
};

TEST_P(AllocationKeyWindow, KeyboardCycleOfAKey) {
    CreateKeys();
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2108);
    EXPECT_EQ(window->GetHelpTopic(), 2490);
    EnterCode(*window, "SRC");
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(19661));
    Line(*window, "600", "T1", 40);
    Line(*window, "600", "T2", 60);
    ASSERT_EQ(window->Lines().size(), 2u);
    EXPECT_EQ(window->Lines()[0].Text(),
              "       600 Costi generali    T1     Reparto uno       40.00");
    EXPECT_FALSE(window->ByAccountBox()->IsEnabled()) << "the mode is fixed once a line exists";
    window->DoCommand(Save, 0);
    EXPECT_EQ(Rows(), 2);
    EXPECT_DOUBLE_EQ(Sum(), 100);

    // Loaded again: a line replaced by Aggiungi, another removed; the total of 60 is refused.
    EnterCode(*window, "SRC");
    ASSERT_EQ(window->Lines().size(), 2u);
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + "SRC");
    window->LineList()->SetSelection(1);
    window->DoCommand(W::LinesId, 0);
    EXPECT_EQ(window->TargetField()->GetText(), "T2    ");
    window->PercentField()->SetNumber(50);
    window->DoCommand(Add, 0);
    ASSERT_EQ(window->Lines().size(), 2u) << "the same account and target replace the line";
    EXPECT_DOUBLE_EQ(window->Lines()[1].percent, 50);
    window->LineList()->SetSelection(0);
    window->DoCommand(Remove, 0);
    ASSERT_EQ(window->Lines().size(), 1u);
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows("50.00"));
    EXPECT_TRUE(LastBoxShows(Text(19679)));
    EXPECT_DOUBLE_EQ(Sum(), 100) << "nothing saved";

    // The deletion takes the key's rows only.
    Exec("INSERT INTO RIPARTCC (COD_CC, COD_CCTARG, PERC_RIP) VALUES ('SRC2', 'T1', 100)");
    EnterCode(*window, "SRC");
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Rows("SRC2"), 1);
}

TEST_P(AllocationKeyWindow, TotalsPerAccount) {
    CreateKeys();
    struct Case {
        std::vector<double> percents;
        bool saved;
    };
    const Case cases[] = {{{33.33, 33.33, 33.34}, true}, {{33.33, 33.33, 33.33}, false}, {{100}, true}, {{}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percents.size());
        Exec("DELETE FROM RIPARTCC");
        W* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        EnterCode(*window, "SRC");
        const char* targets[3] = {"T1", "T2", "T3"};
        for (size_t i = 0; i < c.percents.size(); ++i) Line(*window, "700", targets[i], c.percents[i]);
        window->DoCommand(Save, 0);
        EXPECT_EQ(Rows(), c.saved ? static_cast<double>(c.percents.size()) : 0);
        if (!c.saved) {
            EXPECT_TRUE(LastBoxShows(Text(19679)));
            if (!c.percents.empty()) {
                EXPECT_TRUE(LastBoxShows("99.99"));
            }
        }
        window->SetModified(0);
        window->DoCommand(20006, 0);
    }
}

TEST_P(AllocationKeyWindow, LineRefusals) {
    CreateKeys();
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "NO");
    EXPECT_TRUE(LastBoxShows(Text(19662)));
    EXPECT_FALSE(window->PercentField()->IsEnabled());
    EnterCode(*window, "SRC");
    struct Case {
        const char* account;
        const char* target;
        double percent;
        int message;
    };
    const Case cases[] = {{"100", "T1", 10, 19673}, {"999", "T1", 10, 19671}, {"600", "SRC2", 10, 19665},
                          {"600", "ZZ", 10, 19667},  {"600", "T1", 0, 19675},   {"", "T1", 10, 19677}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + c.target);
        Line(*window, c.account, c.target, c.percent);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_TRUE(window->Lines().empty());
    }
}

TEST_P(AllocationKeyWindow, FailedWriteLeavesTheKeyAndTheForm) {
    // A key table that refuses a percentage of 50 or more: the second line's insert fails.
    Exec("CREATE TABLE RIPARTCC (COD_CC CHAR(6), COD_CCTARG CHAR(6), SOTTOCONTO CHAR(10), "
         "PERC_RIP DOUBLE PRECISION CHECK (PERC_RIP < 50), UTENTE CHAR(8), ULT_AGG CHAR(8))");
    Exec("INSERT INTO RIPARTCC (COD_CC, COD_CCTARG, SOTTOCONTO, PERC_RIP) VALUES ('SRC', 'T1', '       600', 25)");
    Exec("INSERT INTO RIPARTCC (COD_CC, COD_CCTARG, SOTTOCONTO, PERC_RIP) VALUES ('SRC', 'T2', '       600', 25)");
    Exec("INSERT INTO RIPARTCC (COD_CC, COD_CCTARG, SOTTOCONTO, PERC_RIP) VALUES ('SRC', 'T3', '       600', 40)");
    Exec("INSERT INTO RIPARTCC (COD_CC, COD_CCTARG, SOTTOCONTO, PERC_RIP) VALUES ('SRC', 'NO', '       600', 10)");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "SRC");
    ASSERT_EQ(window->Lines().size(), 4u);
    window->LineList()->SetSelection(3);
    window->DoCommand(Remove, 0);
    window->LineList()->SetSelection(2);
    window->DoCommand(Remove, 0);
    window->LineList()->SetSelection(1);
    window->DoCommand(W::LinesId, 0);
    window->PercentField()->SetNumber(75);
    window->DoCommand(Add, 0);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Rows(), 4) << "the old rows stay";
    EXPECT_DOUBLE_EQ(Sum(), 100);
    ASSERT_EQ(window->Lines().size(), 2u) << "the form keeps the lines";
    EXPECT_DOUBLE_EQ(window->Lines()[1].percent, 75);
    EXPECT_EQ(Trimmed(window->CodeField()->GetText()), "SRC");
}

TEST_P(AllocationKeyWindow, AtMost999Lines) {
    CreateKeys();
    Company()->BeginTransaction();
    for (int i = 0; i < 999; ++i) {
        char sql[160];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO RIPARTCC (COD_CC, COD_CCTARG, SOTTOCONTO, PERC_RIP) VALUES ('SRC', 'X%04d', '       600', 0.1)", i);
        ASSERT_TRUE(Company()->ExecuteDirect(sql));
    }
    Company()->CommitTransaction();
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "SRC");
    ASSERT_EQ(window->Lines().size(), 999u);
    Line(*window, "600", "T1", 1);
    EXPECT_TRUE(LastBoxShows(Text(19684)));
    EXPECT_EQ(window->Lines().size(), 999u);
}

}  // namespace

TELVO_DB_TEST_SUITE(AllocationKeyWindow);
