#include "admin/QVObjQVAPPCON.h"
#include "shell/ReportRegistry.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

bool PathExists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

TEST(ReportRegistryNames, CounterValuesToLayoutNames)
{
    struct Case {
        long value;
        bool named;
        const char* name;
    };
    const Case cases[] = {
        {7, true, "00000007"},          {0, true, "00000000"},         {99999999, true, "99999999"},
        {100000000, true, "A0000000"},  {123456789, true, "C3456789"}, {359999999, true, "Z9999999"},
        {360000000, false, ""},         {-1, false, ""},
    };
    for (const Case& c : cases) {
        std::string name = "x";
        EXPECT_EQ(ReportRegistry::NameOf(c.value, name), c.named) << c.value;
        EXPECT_EQ(name, c.name) << c.value;
    }
}

class ReportRegistryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjQVAPPCON options(Db());
        ASSERT_TRUE(options.CreateTable(0));
        folder_ = WorkFolder() + "/QVREPORT";
        mkdir(folder_.c_str(), 0700);
        ReportRegistry::SetFolder(folder_);
    }
    void TearDown() override
    {
        ReportRegistry::SetFolder("");
        DbTest::TearDown();
    }
    std::string folder_;
};

TEST_P(ReportRegistryTest, NewLayoutsFromTheEmptyOneAndTheirDeletion)
{
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE QVAPPCON SET NDATA=7 WHERE CODICE=90000"));
    unsigned short message = 0;
    std::string name = ReportRegistry::NewFileName(Db(), message);
    EXPECT_EQ(name, "00000007");
    EXPECT_EQ(QueryNumber("SELECT NDATA FROM QVAPPCON WHERE CODICE=90000"), 8);
    // without the empty layout nothing is made
    EXPECT_FALSE(ReportRegistry::EmptyLayoutExists());
    EXPECT_FALSE(ReportRegistry::CreateLayout(name));
    EXPECT_FALSE(ReportRegistry::LayoutExists(name));
    std::ofstream(folder_ + "/void.frf") << "<template/>";
    ASSERT_TRUE(ReportRegistry::CreateLayout(name));
    EXPECT_TRUE(ReportRegistry::LayoutExists(name + "  "));
    EXPECT_FALSE(ReportRegistry::CreateLayout(name));  // never over an existing layout
    std::ofstream(ReportRegistry::CompanionPath(name)) << "cfg";
    EXPECT_TRUE(ReportRegistry::DeleteLayout(name));
    EXPECT_FALSE(PathExists(ReportRegistry::LayoutPath(name)));
    EXPECT_FALSE(PathExists(ReportRegistry::CompanionPath(name)));
    EXPECT_TRUE(ReportRegistry::EmptyLayoutExists());
    // a name that would reach outside the folder is no layout
    EXPECT_FALSE(ReportRegistry::CreateLayout("../x"));
    EXPECT_FALSE(ReportRegistry::DeleteLayout("../void"));
    EXPECT_TRUE(ReportRegistry::EmptyLayoutExists());
}

TEST_P(ReportRegistryTest, CounterWithoutANameFormIsRefused)
{
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE QVAPPCON SET NDATA=360000001 WHERE CODICE=90000"));
    unsigned short message = 0;
    EXPECT_EQ(ReportRegistry::NewFileName(Db(), message), "");
    EXPECT_EQ(message, ReportRegistry::NameOutOfRange);
    EXPECT_EQ(QueryNumber("SELECT NDATA FROM QVAPPCON WHERE CODICE=90000"), 360000001);
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM QVAPPCON WHERE CODICE=90000"));
    EXPECT_EQ(ReportRegistry::NewFileName(Db(), message), "");
    Errors().clear();
}

TELVO_DB_TEST_SUITE(ReportRegistryTest);

} // namespace
