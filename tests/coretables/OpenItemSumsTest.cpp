// The residuals of an open item on both databases: debit less credit of the account's rows with one
// reference in the three amounts, the rows that do not count, and the answer by flags and option.
#include "accounting/QVObjMOVCO.h"
#include "coretables/QVObjMOVCOItemSums.h"
#include "db/CompanyModeSettings.h"
#include "db/QVDbase.h"
#include "support/RecordTest.h"

#include <cstdio>
#include <string>

class OpenItemSumsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjMOVCO movco(Db(), "2024", "20240105", "ANNA", false, false);
        ASSERT_TRUE(movco.CreateTable(0));
        OpenItemOffset = true;
    }
    void TearDown() override {
        OpenItemOffset = false;
        RecordTest::TearDown();
    }

    // One row of the open item; flag names a Y/N column set to 'S' (the row then does not count).
    bool Row(const char* sign, double national, double euro, double currency, const char* flag = nullptr,
             const char* account = "C001", const char* reference = "R000001") {
        static int number = 0;
        std::string values = std::string("'") + std::to_string(++number) + "','" + account + "','" + reference + "','" + sign +
                             "'," + std::to_string(national) + "," + std::to_string(euro) + "," +
                             std::to_string(currency);
        std::string flags[4] = {"'N'", "'N'", "'N'", "'N'"};
        const char* names[4] = {"SIMULAZ_SN", "SOLOANA_SN", "TEMPORA_SN", "SOSPESO_SN"};
        for (int i = 0; i < 4; ++i)
            if (flag && std::string(flag) == names[i]) flags[i] = "'S'";
        return Db()->ExecuteDirect(("INSERT INTO MOVCO (NUMERO,SOTTOCONTO,NUMRIFSALD,SEGNO,IMPORTO,EIMPORTO,IMPVALUTA,"
                                    "SIMULAZ_SN,SOLOANA_SN,TEMPORA_SN,SOSPESO_SN) VALUES (" +
                                    values + "," + flags[0] + "," + flags[1] + "," + flags[2] + "," + flags[3] + ")")
                                       .c_str());
    }
};

TEST_P(OpenItemSumsTest, AnswersByResidualsFlagsAndOption) {
    struct Case {
        const char* what;
        double national, euro, currency;  // credit row against a debit of 100, 100, 0
        bool both, single;
        char option;
        int answer;
    } cases[] = {
        {"both within 0.004", 99.996, 99.996, 0, false, false, 'X', 0},
        {"national 0.01, flags clear", 99.99, 100, 0, false, false, '\0', 0},
        {"national 0.01, flags clear, option", 99.99, 100, 0, false, false, 'X', 1},
        {"euro 0.01, flags clear", 100, 99.99, 0, false, false, '\0', 2},
        {"both 0.01, flags clear", 99.99, 99.99, 0, false, false, 'X', 0},
        {"both 0.01, both flag", 99.99, 99.99, 0, true, false, '\0', 3},
        {"both 0.01, single flag", 99.99, 99.99, 0, false, true, '\0', 0},
        {"national 0.01, single flag", 99.99, 100, 0, false, true, '\0', 1},
        {"euro 0.01, both flag", 100, 99.99, 0, true, false, '\0', 2},
        {"currency 0.0001, both flag", 99.99, 99.99, -0.0001, true, false, '\0', 0},
        {"currency 0.0001, single flag", 99.99, 100, -0.0001, false, true, '\0', 0},
        {"currency 0.0001, flags clear", 100, 99.99, -0.0001, false, false, '\0', 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM MOVCO"));
        ASSERT_TRUE(Row("D", 100, 100, 0));
        ASSERT_TRUE(Row("A", c.national, c.euro, c.currency));
        QVObjMOVCOItemSums sums(Db());
        sums.SetSumOption(c.option);
        EXPECT_EQ(sums.ComputeResidual("C001", "R000001", c.both, c.single), c.answer) << c.what;
        EXPECT_NEAR(sums.NationalResidual(), 100 - c.national, 1e-9) << c.what;
        EXPECT_NEAR(sums.EuroResidual(), 100 - c.euro, 1e-9) << c.what;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(OpenItemSumsTest, OnlyTheOpenItemsCountedRowsCount) {
    ASSERT_TRUE(Row("D", 50, 50, 0));
    ASSERT_TRUE(Row("D", 50, 50, 0));
    ASSERT_TRUE(Row("A", 100, 100, 0));
    for (const char* flag : {"SIMULAZ_SN", "SOLOANA_SN", "TEMPORA_SN", "SOSPESO_SN"}) ASSERT_TRUE(Row("A", 7, 7, 0, flag));
    ASSERT_TRUE(Row("A", 7, 7, 0, nullptr, "C002"));
    ASSERT_TRUE(Row("A", 7, 7, 0, nullptr, "C001", "R000002"));
    QVObjMOVCOItemSums sums(Db());
    EXPECT_EQ(sums.ComputeResidual("C001", "R000001", true, false), 0);
    EXPECT_NEAR(sums.NationalResidual(), 0, 1e-9);
    EXPECT_EQ(sums.ComputeResidual("C001", "R000002", true, false), 3) << "a credit alone";
    EXPECT_NEAR(sums.EuroResidual(), -7, 1e-9);
    OpenItemOffset = false;
    EXPECT_EQ(sums.ComputeResidual("C001", "R000002", true, false), 0);
    EXPECT_EQ(sums.EuroResidual(), 0);
    OpenItemOffset = true;
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVCO"));
    EXPECT_EQ(sums.ComputeResidual("C001", "R000002", true, false), 0) << "a failed selection";
    EXPECT_EQ(sums.EuroResidual(), 0);
}

TELVO_DB_TEST_SUITE(OpenItemSumsTest);
