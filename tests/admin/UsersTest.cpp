#include "admin/MobilePasswordScramble.h"
#include "admin/QVObjQVAPPCON.h"
#include "admin/QVObjUTENTI.h"
#include "db/MessageCatalogue.h"
#include "support/DbTest.h"
#include "support/ScratchFolder.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class UsersTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjUTENTI users(Db());
        ASSERT_TRUE(users.CreateTable(0));
    }

    void TearDown() override
    {
        QVObjQVAPPCON::SetUniqueIndex(false);
        QVObjUTENTI::SetUpperCaseConversion(false);
        DbTest::TearDown();
    }

    // Saves a user with a password, as the users window does.
    void SaveUser(const char* code, const char* name, const char* password)
    {
        QVObjUTENTI user(Db());
        std::snprintf(user.CODICE, sizeof user.CODICE, "%s", code);
        std::snprintf(user.DESCRIZION, sizeof user.DESCRIZION, "%s", name);
        std::snprintf(user.password, sizeof user.password, "%s", password);
        user.EncodePassword();
        ASSERT_TRUE(user.Append(false));
    }

    static std::string Legacy(const char* password)
    {
        return MobilePasswordScramble().ScrambleChunk(password);
    }
};

TEST_P(UsersTest, PasswordsAreStoredOneWayAndVerified)
{
    SaveUser("ROSSI", "Mario Rossi", "Segreto1");
    SaveUser("BIANCHI", "Anna Bianchi", "Segreto1");
    QVObjUTENTI user(Db());
    ASSERT_TRUE(user.FindByCode("ROSSI"));
    std::string stored = user.KMXPWD;
    ASSERT_EQ(stored.size(), 16u);
    EXPECT_EQ(stored.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_NE(stored, Legacy("Segreto1"));
    EXPECT_TRUE(user.VerifyPassword("Segreto1"));
    EXPECT_FALSE(user.PasswordUpgraded());
    EXPECT_FALSE(user.VerifyPassword("segreto1"));
    EXPECT_FALSE(user.VerifyPassword(""));
    // only the first 8 characters count
    EXPECT_TRUE(user.VerifyPassword("Segreto1 and more"));
    QVObjUTENTI other(Db());
    ASSERT_TRUE(other.FindByCode("BIANCHI"));
    EXPECT_STRNE(other.KMXPWD, user.KMXPWD);
    EXPECT_TRUE(other.VerifyPassword("Segreto1"));
    // the same password of the same user derives to the same value
    std::snprintf(user.password, sizeof user.password, "Segreto1");
    user.EncodePassword();
    EXPECT_EQ(std::string(user.KMXPWD), stored);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(UsersTest, EmptyPasswordIsEightBlanks)
{
    SaveUser("VERDI", "Luca Verdi", "");
    QVObjUTENTI user(Db());
    ASSERT_TRUE(user.FindByCode("VERDI"));
    EXPECT_TRUE(user.VerifyPassword(""));
    EXPECT_TRUE(user.VerifyPassword("        "));
    EXPECT_FALSE(user.VerifyPassword("x"));
}

// A row written in the older reversible form admits its user once more and is moved to the
// one-way form.
TEST_P(UsersTest, OlderReversibleFormIsUpgraded)
{
    QVObjUTENTI user(Db());
    std::snprintf(user.CODICE, sizeof user.CODICE, "NERI");
    std::snprintf(user.KMXPWD, sizeof user.KMXPWD, "%s", Legacy("Vecchia9").c_str());
    ASSERT_TRUE(user.Append(false));
    QVObjUTENTI signIn(Db());
    ASSERT_TRUE(signIn.FindByCode("NERI"));
    EXPECT_FALSE(signIn.VerifyPassword("Vecchia8"));
    EXPECT_FALSE(signIn.PasswordUpgraded());
    ASSERT_TRUE(signIn.VerifyPassword("Vecchia9"));
    EXPECT_TRUE(signIn.PasswordUpgraded());
    EXPECT_NE(std::string(signIn.KMXPWD), Legacy("Vecchia9"));
    ASSERT_TRUE(signIn.Update(false));
    QVObjUTENTI again(Db());
    ASSERT_TRUE(again.FindByCode("NERI"));
    EXPECT_TRUE(again.VerifyPassword("Vecchia9"));
    EXPECT_FALSE(again.PasswordUpgraded());
}

TEST_P(UsersTest, CloudPasswordIsStoredInFourChunks)
{
    QVObjUTENTI user(Db());
    ASSERT_TRUE(user.EncodeMobilePassword("Cloud-2024"));
    MobilePasswordScramble scramble;
    std::string expected = scramble.ScrambleChunk("Cloud-20") + scramble.ScrambleChunk("24      ") +
                           scramble.ScrambleChunk("        ") + scramble.ScrambleChunk("        ");
    EXPECT_EQ(std::string(user.MOBPWD), expected);
    EXPECT_EQ(user.DecodeMobilePassword(), std::string("Cloud-2024") + std::string(22, ' '));
    std::string longest(32, 'z');
    ASSERT_TRUE(user.EncodeMobilePassword((longest + "cut").c_str()));
    EXPECT_EQ(user.DecodeMobilePassword(), longest);
    user.MOBPWD[0] = '\0';
    EXPECT_EQ(user.DecodeMobilePassword(), std::string(32, ' '));
}

TEST(MobilePasswordScrambleTest, OffsetsComeFromTheSetting)
{
    ScratchFolder folder;
    std::string profile = folder.Write("KMXMOB.INI", "[MOBILE]\nSCRAMBLE=1,2,3,4,5,6,7,-8\n");
    auto scramble = MobilePasswordScramble::FromProfile(profile);
    ASSERT_TRUE(scramble);
    EXPECT_EQ(scramble->ScrambleChunk("AAAAAAAI"), "4243444546474841");
    EXPECT_EQ(scramble->UnscrambleChunk("4243444546474841"), "AAAAAAAI");
    // any other character counts as 0, and a zero byte ends the text
    EXPECT_EQ(scramble->UnscrambleChunk("42xx444546474841"), "A");
    auto missing = MobilePasswordScramble::FromProfile(folder.File("none.ini"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->GetOffsets(), MobilePasswordScramble().GetOffsets());
    for (const char* bad : {"1,2,3", "1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7,x", "1,2,3,4,5,6,7,200", "1,,3,4,5,6,7,8"}) {
        folder.Write("BAD.INI", std::string("[MOBILE]\nSCRAMBLE=") + bad + "\n");
        EXPECT_FALSE(MobilePasswordScramble::FromProfile(folder.File("BAD.INI"))) << bad;
    }
}

TEST_P(UsersTest, HistoryKeepsTheLastFivePasswords)
{
    QVObjUTENTI user(Db());
    std::snprintf(user.CODICE, sizeof user.CODICE, "ROSSI");
    std::vector<std::string> values;
    for (const char* password : {"Primo1!a", "Second2!", "Terzo3!a", "Quarto4!", "Quinto5!", "Sesto6!a"}) {
        std::snprintf(user.password, sizeof user.password, "%s", password);
        user.EncodePassword();
        values.push_back(user.KMXPWD);
        EXPECT_FALSE(user.IsInHistory()) << password;
        user.AddToHistory();
        EXPECT_TRUE(user.IsInHistory()) << password;
    }
    // the sixth drops the oldest and goes last
    EXPECT_EQ(std::string(user.KMXPWD1), values[1]);
    EXPECT_EQ(std::string(user.KMXPWD4), values[4]);
    EXPECT_EQ(std::string(user.KMXPWD5), values[5]);
    std::snprintf(user.password, sizeof user.password, "Primo1!a");
    user.EncodePassword();
    EXPECT_FALSE(user.IsInHistory());
    std::snprintf(user.password, sizeof user.password, "Terzo3!a");
    user.EncodePassword();
    EXPECT_TRUE(user.IsInHistory());
}

TEST_P(UsersTest, HistoryFillsTheFirstEmptyColumn)
{
    QVObjUTENTI user(Db());
    std::snprintf(user.KMXPWD2, sizeof user.KMXPWD2, "AAAAAAAAAAAAAAAA");
    std::snprintf(user.KMXPWD, sizeof user.KMXPWD, "BBBBBBBBBBBBBBBB");
    user.AddToHistory();
    EXPECT_STREQ(user.KMXPWD1, "BBBBBBBBBBBBBBBB");
    std::snprintf(user.KMXPWD, sizeof user.KMXPWD, "CCCCCCCCCCCCCCCC");
    user.AddToHistory();
    EXPECT_STREQ(user.KMXPWD3, "CCCCCCCCCCCCCCCC");
}

// An older reversible history entry still holds its password and takes part in the rule.
TEST_P(UsersTest, OlderHistoryEntryCounts)
{
    QVObjUTENTI user(Db());
    std::snprintf(user.CODICE, sizeof user.CODICE, "ROSSI");
    std::snprintf(user.KMXPWD3, sizeof user.KMXPWD3, "%s", Legacy("Vecchia9").c_str());
    std::snprintf(user.password, sizeof user.password, "Vecchia9");
    user.EncodePassword();
    EXPECT_TRUE(user.IsInHistory());
    std::snprintf(user.password, sizeof user.password, "Nuova1!x");
    user.EncodePassword();
    EXPECT_FALSE(user.IsInHistory());
}

struct RuleCase {
    const char* userCode;
    const char* candidate;
    bool upperCase;
    int expected;
};

TEST_P(UsersTest, PasswordRules)
{
    const RuleCase cases[] = {
        {"", "Abcdef1!", false, 0},         {"", "abcdef1!", false, 8},
        {"", "Abcdefg1", false, 8},         {"", "ABCDEFG!", false, 8},
        {"", "Ab1!x", false, 3},            {"", "Ab1! xyz", false, 3},
        {"", "ABCDEF1@", true, 0},          {"", "ABCDEF1@", false, 8},
        {"", "Abc1$xyzQQ", false, 0},       {"", "abc1$xyzQQ", true, 8},
        // only the first 8 characters are looked at
        {"", "Abcdefgh1!", false, 8},
        {"Rossi1!a", "Rossi1!a", false, 4}, {"rossi", "rossi", false, 8},
        {"", "", false, 8},                 {"", "Ab\xE8" "def1!", false, 0},
        {"", "\xC8\xE8" "cdef1!", false, 8},
        {"", "Abcde(1)", false, 0},         {"", "Abcde;1x", false, 0},
    };
    for (const RuleCase& c : cases) {
        QVObjUTENTI user(Db());
        std::snprintf(user.CODICE, sizeof user.CODICE, "%s", c.userCode);
        QVObjUTENTI::SetUpperCaseConversion(c.upperCase);
        EXPECT_EQ(user.CheckPasswordRules(c.candidate), c.expected) << c.candidate;
    }
}

TEST_P(UsersTest, PasswordExpiry)
{
    struct Case {
        double months;
        const char* saved;
        const char* today;
        bool expired;
    };
    const Case cases[] = {{0, "20240101", "20990101", false}, {3, "20240131", "20240430", false},
                          {3, "20240131", "20240501", true},  {1, "20240131", "20240229", false},
                          {1, "20240131", "20240301", true},  {12, "20240229", "20250228", false},
                          {12, "20240229", "20250301", true}, {2.9, "20240115", "20240316", true}};
    QVObjUTENTI user(Db());
    for (const Case& c : cases) {
        user.NUMMESI = c.months;
        std::snprintf(user.ULT_AGG, sizeof user.ULT_AGG, "%s", c.saved);
        EXPECT_EQ(user.IsPasswordExpired(c.today), c.expired) << c.saved << " + " << c.months << " on " << c.today;
    }
}

TEST_P(UsersTest, BrowseAndAdministrator)
{
    OpenMessageCatalogue();
    SaveUser("ROSSI", "Mario Rossi", "x");
    SaveUser("BIANCHI", "Anna Bianchi", "x");
    SaveUser("O'HARA", "Scarlett", "x");
    QVObjUTENTI users(Db());
    EXPECT_EQ(users.GetKeyCount(), 1);
    EXPECT_STREQ(users.GetBrowseTitle(), "Utenti");
    EXPECT_STREQ(users.GetKeyCaption(0), "Codice utente");
    EXPECT_STREQ(users.GetKeyMask(0), "XXXXXXXX");
    ASSERT_TRUE(users.SelectAll());
    std::vector<std::string> codes{users.CODICE};
    while (users.Fetch())
        codes.push_back(users.CODICE);
    EXPECT_EQ(codes, (std::vector<std::string>{"BIANCHI ", "O'HARA  ", "ROSSI   "}));
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(users.BrowseFrom("C", 0));
    char line[400] = {};
    ASSERT_TRUE(users.FormatBrowseLine(line, 0));
    EXPECT_EQ(std::string(line), "O'HARA   Scarlett                                ");
    EXPECT_STREQ(line + 80, "O'HARA  ");
    ASSERT_TRUE(users.BrowseRange("A", "C", 0));
    EXPECT_STREQ(users.CODICE, "BIANCHI ");
    EXPECT_FALSE(users.Fetch());

    EXPECT_FALSE(users.SetAdministrator("   "));
    EXPECT_TRUE(users.SetAdministrator("O'HARA"));
    ASSERT_TRUE(users.FindByCode("O'HARA"));
    EXPECT_STREQ(users.AMMINIS_SN, "S");
    ASSERT_TRUE(users.FindByCode("ROSSI"));
    EXPECT_STREQ(users.AMMINIS_SN, "N");
    EXPECT_STREQ(users.STATO, "S");
    EXPECT_TRUE(Errors().empty());
    CloseMessageCatalogue();
}

TEST_P(UsersTest, ClearedRecordAndOlderPasswordColumn)
{
    QVObjUTENTI user(Db());
    std::snprintf(user.DESCRIZION, sizeof user.DESCRIZION, "x");
    user.NUMMESI = 3;
    std::snprintf(user.password, sizeof user.password, "abc");
    user.ClearRecord();
    EXPECT_STREQ(user.DESCRIZION, "");
    EXPECT_EQ(user.NUMMESI, 0);
    EXPECT_STREQ(user.STATO, "S");
    EXPECT_STREQ(user.AMMINIS_SN, "N");
    EXPECT_STREQ(user.V2P_SN, "N");
    EXPECT_STREQ(user.password, "");
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE UTENTI"));
    QVObjUTENTI older(Db(), true);
    ASSERT_TRUE(older.CreateTable(0));
    EXPECT_EQ(QueryText("SELECT COUNT(PASSWORD) FROM UTENTI"), "0");
}

TEST_P(UsersTest, UniqueIndexFollowsTheCommonSwitch)
{
    SaveUser("ROSSI", "Mario Rossi", "x");
    QVObjQVAPPCON::SetUniqueIndex(true);
    QVObjUTENTI users(Db());
    ASSERT_TRUE(users.RebuildIndexes());
    std::snprintf(users.CODICE, sizeof users.CODICE, "ROSSI");
    EXPECT_FALSE(users.Append(false));
    Errors().clear();
    QVObjQVAPPCON::SetUniqueIndex(false);
    ASSERT_TRUE(users.RebuildIndexes());
    EXPECT_TRUE(users.Append(false));
}

TELVO_DB_TEST_SUITE(UsersTest);

} // namespace
