// The intra-EU section of the settlement print: every purchase by rate on the left (deductible and
// non-deductible of one rate on one line), the deductible ones on the right, then the non-deductible
// ones alone; and the block of codes of intra-EU kind 'S' left out when such rows were met.
#include "vat-settlement/SettlementSectionLayout.h"

#include "SettlementTestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using settlement_test::Code;
using settlement_test::Squeezed;

class SettlementSectionLayoutTest : public ::testing::Test {
protected:
    std::vector<std::string> Lines(const SettlementSpecialRegimes& regimes, int variant) const {
        std::vector<SettlementSectionLayout::Line> lines;
        SettlementSectionLayout(SettlementAmounts(false, false, 2)).IntraEuPurchases(lines, regimes, variant);
        std::vector<std::string> texts;
        for (const auto& line : lines) {
            EXPECT_EQ(line.text.size(), 132u) << line.text;
            texts.push_back(Squeezed(line.text));
        }
        return texts;
    }

    settlement_test::NumberedMessages messages_;
};
}

TEST_F(SettlementSectionLayoutTest, DeductibleAndNonDeductibleAtOneRate) {
    SettlementSpecialRegimes regimes;
    double active = 0;
    regimes.StartIntraEu();
    regimes.AddIntraEu(Code("22", 22, true), 1000.00, 220.00, active);
    regimes.AddIntraEu(Code("22ND", 22, false), 500.00, 110.00, active);
    regimes.FinishIntraEu();
    EXPECT_EQ(Lines(regimes, 0),
              (std::vector<std::string>{"24094 24039", "24040 24040",
                                        "1.500,00 22.00% 330,00 1.000,00 22.00% 220,00",
                                        "-------------- -------------- -------------- --------------",
                                        "1.500,00 330,00 1.000,00 220,00"}));
    EXPECT_EQ(Lines(regimes, 1), (std::vector<std::string>{"24041", "24042", "500,00 22.00% 110,00",
                                                           "-------------- --------------", "500,00 110,00"}));
    // The exact columns: the left block ends 49 characters before the right one begins.
    std::vector<SettlementSectionLayout::Line> lines;
    SettlementSectionLayout(SettlementAmounts(false, false, 2)).IntraEuPurchases(lines, regimes, 0);
    EXPECT_EQ(lines[2].text, " " + std::string("      1.500,00    22.00%           330,00") + std::string(49, ' ') +
                                 "      1.000,00    22.00%           220,00");
}

TEST_F(SettlementSectionLayoutTest, CodesOfKindSAddTheBlockWithoutThem) {
    SettlementSpecialRegimes regimes;
    double active = 0;
    regimes.StartIntraEu();
    regimes.AddIntraEu(Code("22", 22, true), 1000.00, 220.00, active);
    regimes.AddIntraEu(Code("22S", 22, true, 'S'), 300.00, 66.00, active);
    regimes.AddIntraEu(Code("10", 10, true), 100.00, 10.00, active);
    regimes.FinishIntraEu();
    const std::vector<std::string> lines = Lines(regimes, 0);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[2], "100,00 10.00% 10,00 100,00 10.00% 10,00");
    EXPECT_EQ(lines[3], "1.300,00 22.00% 286,00 1.300,00 22.00% 286,00");
    EXPECT_EQ(lines[6], "24095 24078");
    EXPECT_EQ(lines[9], "1.000,00 22.00% 220,00 1.000,00 22.00% 220,00");
    EXPECT_EQ(lines[11], "1.100,00 230,00 1.100,00 230,00");
    EXPECT_TRUE(Lines(regimes, 1).empty());
}
