#include "QVVatCodeAmounts.h"

#include <gtest/gtest.h>

#include <string>

TEST(QVVatCodeAmounts, HoldsFortyNineEntriesFoundByCode)
{
    QVVatCodeAmounts list;
    for (int i = 0; i < QVVatCodeAmounts::Capacity; ++i)
        ASSERT_EQ(list.Add("V" + std::to_string(i), 100.0 + i, 22.0), i);
    EXPECT_EQ(list.Add("XX", 1, 1), -1);
    EXPECT_EQ(list.GetCount(), 49);
    std::string code;
    double taxable = 0, vat = 0;
    ASSERT_EQ(list.GetEntry(3, code, taxable, vat), 0);
    EXPECT_EQ(code, "V3");
    EXPECT_DOUBLE_EQ(taxable, 103);
    EXPECT_DOUBLE_EQ(vat, 22);
    EXPECT_EQ(list.GetEntry(49, code, taxable, vat), -1);
    EXPECT_EQ(list.GetEntry(-1, code, taxable, vat), -1);
    EXPECT_EQ(list.Find("V10 "), 10);
    EXPECT_EQ(list.Find("ZZ"), -1);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Find("V1"), -1);
}
