// Numbers go into SQL text in the C locale even after the program switched to a locale whose
// decimal separator is a comma (the GUI library does so at start-up).
#include "SampleRecord.h"
#include "support/DbTest.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

class LocaleTest : public DbTest {
protected:
    // Compiles an Italian locale into the test's folder and switches the process to it.
    bool SwitchToItalian() {
        std::string folder = WorkFolder() + "/locale";
        std::string command = "localedef -i it_IT -f UTF-8 " + folder + "/it_IT.UTF-8 >/dev/null 2>&1";
        if (std::system(("mkdir -p " + folder + " && " + command).c_str()) != 0) return false;
        setenv("LOCPATH", folder.c_str(), 1);
        return std::setlocale(LC_ALL, "it_IT.UTF-8") != nullptr;
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        DbTest::TearDown();
    }
};

TEST_P(LocaleTest, CommaLocaleDoesNotChangeNumbersInStatements) {
    SampleRecord table(Db());
    ASSERT_TRUE(table.CreateTable(0));
    if (!SwitchToItalian()) GTEST_SKIP() << "no Italian locale can be built here";
    char check[16];
    std::snprintf(check, sizeof check, "%.1f", 1.5);
    ASSERT_STREQ(check, "1,5") << "the locale is in force";
    SampleRecord row(Db());
    row.Set("N1", "numeri", 1234.5, 3);
    ASSERT_TRUE(row.Append(false));
    row.prezzo = -0.25;
    ASSERT_TRUE(row.Select("CODICE='N1'", true));
    EXPECT_DOUBLE_EQ(row.prezzo, 1234.5);
    row.prezzo = 0.125;
    ASSERT_TRUE(row.Update(false));
    ASSERT_TRUE(row.Select("CODICE='N1'", true));
    EXPECT_DOUBLE_EQ(row.prezzo, 0.125);
    char text[32];
    ASSERT_TRUE(GetFieldValue(&row, "PREZZO", text, sizeof text));
    EXPECT_STREQ(text, "0.125");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TELVO_DB_TEST_SUITE(LocaleTest);
