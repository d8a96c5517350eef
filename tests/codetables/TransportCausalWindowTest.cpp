// The transport causals: the codings of the nature of the transaction from 2022 (A and B with its
// digit) and up to 2021, and the two buttons that stay disabled.
#include "CodeTableFixture.h"

#include "codetables/QVWTableCAUTRASP.h"
#include "framework/QVButton.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjCAUTRASP.h"

namespace {

TEST(TransportCausalBDigit, FollowsThePosition) {
    const std::pair<int, const char*> cases[] = {{1, "1"}, {2, "2"}, {5, "3"}, {9, "4"}, {15, "2"}, {16, " "},
                                                 {17, "1"}, {18, "9"}};
    for (const auto& c : cases) EXPECT_EQ(QVWTableCAUTRASP::BDigit(c.first), c.second) << c.first;
}

class TransportCausalWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        CreateTable<QVObjCAUTRASP>(Common());
        window = Open<QVWTableCAUTRASP>(3306);
        ASSERT_NE(window, nullptr);
    }
    void EnterCode(const std::string& code) { CodeTableTest::EnterCode(*window, code); }
    std::string Stored(const char* column) {
        return QueryText(Common(), std::string("SELECT ") + column + " FROM CAUTRASP WHERE CODICE='C'");
    }
    QVWTableCAUTRASP* window = nullptr;
};

struct CodingCase {
    const char* name;
    int item2022, itemB, item2021;
    const char* nattra2022;
    const char* dectranb;
    const char* bnaturatra;
    const char* naturatran;
};

TEST_P(TransportCausalWindow, ListsAreCodedIntoTheColumnsAndBack) {
    const CodingCase cases[] = {
        {"untouched", 0, 15, 0, "1 ", "16", "<null>", "1 "},
        {"not defined", 5, 0, 8, "<null>", "1 ", "1 ", "9 "},
        {"other", 8, 17, 1, "9 ", "18", "9 ", "2 "},
        {"leasing", 2, 16, 3, "3 ", "17", "1 ", "4 "},
    };
    for (const CodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnterCode("C");
        window->List2022()->SetSelected(c.item2022);
        window->ListB()->SetSelected(c.itemB);
        window->ListUpTo2021()->SetSelected(c.item2021);
        window->DoCommand(20009, 0);
        EXPECT_EQ(Stored("NATTRA2022"), c.nattra2022);
        EXPECT_EQ(Stored("DECTRANB"), c.dectranb);
        EXPECT_EQ(Stored("BNATURATRA"), c.bnaturatra);
        EXPECT_EQ(Stored("NATURATRAN"), c.naturatran);
        EXPECT_EQ(window->ListB()->GetSelected(), QVWTableCAUTRASP::DefaultBItem) << "after the reset";
        EnterCode("C");
        EXPECT_EQ(window->List2022()->GetSelected(), c.item2022);
        EXPECT_EQ(window->ListB()->GetSelected(), c.itemB);
        EXPECT_EQ(window->ListUpTo2021()->GetSelected(), c.item2021);
        window->DoCommand(20009, 0);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(TransportCausalWindow, StoredCodesWithoutAnEntryAreWrittenBack) {
    ASSERT_TRUE(Common()->ExecuteDirect(
        "INSERT INTO CAUTRASP (CODICE, DESCRIZION, NATURATRAN, NATTRA2022, BNATURATRA, DECTRANB, STATO) "
        "VALUES ('C', 'X', '12', '3', '7', '40', 'S')"));
    Common()->CommitTransaction();
    EnterCode("C");
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("NATURATRAN"), "12");
    EXPECT_EQ(Stored("NATTRA2022"), "3 ");
    EXPECT_EQ(Stored("DECTRANB"), "40");
    EXPECT_EQ(Stored("BNATURATRA"), "7 ") << "the B digit stays with its position";
}

TEST_P(TransportCausalWindow, ExplodeAndNavigatorStayDisabled) {
    int found = 0;
    for (CView* view : window->GetViews()) {
        if (view->GetId() == 20027 || view->GetId() == 20085) {
            ++found;
            EXPECT_FALSE(view->IsEnabled());
        }
    }
    EXPECT_EQ(found, 2);
    EnterCode("C");
    for (CView* view : window->GetViews()) {
        if (view->GetId() == 20027 || view->GetId() == 20085) {
            EXPECT_FALSE(view->IsEnabled());
        }
    }
    EXPECT_EQ(window->GetTabCount(), 2);
    EXPECT_EQ(window->GetTabCaption(1), "N.Tran.A");
}

}  // namespace

TELVO_DB_TEST_SUITE(TransportCausalWindow);
