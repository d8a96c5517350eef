// User rights on both databases: the numbering of the 1,024 rights over the eight flag texts, the
// extra block, the right names from the catalogue, the user lookups and selections.
#include "support/RecordTest.h"
#include "coretables/QVObjDIRITTI.h"
#include "db/QVDbase.h"

#include <cstring>
#include <string>

class UserRightsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjDIRITTI rights(Db());
        ASSERT_TRUE(rights.CreateTable(0));
        Db()->EnableOrderBy(true);
    }

    bool AddUser(const char* user, const char* qvf1 = "N") {
        QVObjDIRITTI row(Db());
        std::snprintf(row.UTENTE, sizeof row.UTENTE, "%s", user);
        std::snprintf(row.QVF1, sizeof row.QVF1, "%s", qvf1);
        row.SetRight(5, true);
        return row.Append(false);
    }

    static std::vector<std::string> Users(QVObjDIRITTI& rights, bool selected) {
        std::vector<std::string> users;
        if (!selected) return users;
        do {
            std::string user = rights.UTENTE;
            users.push_back(user.substr(0, user.find_last_not_of(' ') + 1));
        } while (rights.Fetch());
        return users;
    }
};

TEST_P(UserRightsTest, RightsAreCharactersOfTheEightFlagTexts) {
    QVObjDIRITTI rights(Db());
    std::memset(rights.FLAGS[0], 'N', 128);
    rights.FLAGS[0][127] = 'S';
    std::snprintf(rights.FLAGS[1], sizeof rights.FLAGS[1], "S");
    std::snprintf(rights.FLAGS[2], sizeof rights.FLAGS[2], "%s", "  S");
    std::memset(rights.FLAGS[7], 'S', 128);
    struct Case {
        int right;
        bool granted;
    } cases[] = {{127, true}, {126, false}, {128, true}, {129, false}, {258, true}, {300, false},
                 {1023, true}, {896, true}, {1024, false}, {-1, false}, {6501, false}};
    for (const Case& c : cases) EXPECT_EQ(rights.HasRight(c.right), c.granted) << c.right;
}

TEST_P(UserRightsTest, SetRightFillsShortTextsAndTheExtraBlockIsNeverGranted) {
    QVObjDIRITTI rights(Db());
    rights.SetRight(300, true);
    EXPECT_EQ(std::string(rights.FLAGS[2]), std::string(44, ' ') + "S");
    EXPECT_TRUE(rights.HasRight(300));
    rights.SetRight(300, false);
    EXPECT_FALSE(rights.HasRight(300));
    rights.SetRight(6503, true);
    EXPECT_STREQ(rights.MYFLAGS, "   ");
    rights.SetRight(6629, true);
    rights.SetRight(2000, true);
    EXPECT_STREQ(rights.MYFLAGS, "   ") << "numbers outside both blocks change nothing";
}

TEST_P(UserRightsTest, RightNamesComeFromTheCatalogue) {
    QVObjDIRITTI rights(Db());
    EXPECT_STREQ(rights.GetRightName(0), "Diritto n. 0");
    EXPECT_STREQ(rights.GetRightName(1), "") << "slot 1 names no right";
    EXPECT_STREQ(rights.GetRightName(354), "Diritto n. 354") << "message 43503";
    EXPECT_STREQ(rights.GetRightName(563), "Diritto n. 563");
    EXPECT_EQ(rights.GetRightName(564), nullptr);
    EXPECT_EQ(rights.FindRightByName("Diritto n. 355"), 355);
    EXPECT_EQ(rights.FindRightByName("nessuno"), -1);
}

TEST_P(UserRightsTest, UserRowsAreFoundUpdatedAndSelected) {
    ASSERT_TRUE(AddUser("ROSSI", "S"));
    ASSERT_TRUE(AddUser("BIANCHI", "S"));
    ASSERT_TRUE(AddUser("VERDI"));
    ASSERT_TRUE(AddUser("O'HARA", "S"));
    QVObjDIRITTI rights(Db());
    ASSERT_TRUE(rights.FindByCode("O'HARA"));
    EXPECT_TRUE(rights.HasRight(5));
    EXPECT_FALSE(rights.HasRight(6));
    rights.SetRight(6, true);
    ASSERT_TRUE(rights.Update(false));
    ASSERT_TRUE(rights.FindByCode("ROSSI"));
    EXPECT_FALSE(rights.HasRight(6)) << "the update touched one user";
    ASSERT_TRUE(rights.FindByCode("O'HARA"));
    EXPECT_TRUE(rights.HasRight(6));

    using Users = std::vector<std::string>;
    auto sorted = [](Users users) {
        std::sort(users.begin(), users.end());
        return users;
    };
    EXPECT_EQ(sorted(this->Users(rights, rights.BrowseRange("ROSSI", "", 0))), (Users{"BIANCHI", "O'HARA"}));
    EXPECT_EQ(sorted(this->Users(rights, rights.BrowseRange("R", " ", 1))), (Users{"ROSSI", "VERDI"}))
        << "a blank second text has no upper bound";
    EXPECT_EQ(sorted(this->Users(rights, rights.BrowseRange("B", "RZ", 1))), (Users{"BIANCHI", "O'HARA", "ROSSI"}));
    EXPECT_EQ(this->Users(rights, rights.BrowseRange("VERDI", "", 2)), (Users{"BIANCHI", "O'HARA", "ROSSI"}));
    EXPECT_FALSE(rights.BrowseRange("", "", 3));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(UserRightsTest, NotABrowseSourceAndClearedToItsDefaults) {
    QVObjDIRITTI rights(Db());
    EXPECT_EQ(rights.GetKeyCount(), 0);
    EXPECT_STREQ(rights.GetBrowseTitle(), "");
    EXPECT_STREQ(rights.GetKeyCaption(0), "");
    char buffer[200];
    EXPECT_FALSE(rights.BrowseFrom("", 0));
    EXPECT_FALSE(rights.FormatBrowseLine(buffer, 0));
    EXPECT_EQ(RecordText(rights), "") << "no record text at all";
    std::snprintf(rights.UTENTE, sizeof rights.UTENTE, "X");
    rights.ClearRecord();
    EXPECT_STREQ(rights.UTENTE, "");
    EXPECT_STREQ(rights.PRIV_IA, "0");
    EXPECT_STREQ(rights.QVF1, "N");
    EXPECT_STREQ(rights.PRIV_RPT, "0");
}

TEST_P(UserRightsTest, UniqueIndexRefusesASecondRowOfTheSameUser) {
    UniqueIndexes = true;
    QVObjDIRITTI rights(Db());
    ASSERT_TRUE(rights.RebuildIndexes());
    ASSERT_TRUE(AddUser("ROSSI"));
    EXPECT_FALSE(AddUser("ROSSI"));
    EXPECT_EQ(Errors().size(), 1u);
}

TELVO_DB_TEST_SUITE(UserRightsTest);
