#include "admin-apps/QVAS400Link.h"

#include <gtest/gtest.h>

TEST(AS400LinkTest, TheLinkStaysInactiveAndStopsAtOnce) {
    QVAS400Link link(nullptr, nullptr);
    EXPECT_FALSE(link.IsActive());
    link.ResetResults();
    EXPECT_STREQ(link.GetParameterText(), "");
    EXPECT_STREQ(link.GetStopMarker(), "");
    EXPECT_STREQ(link.GetResultText(), "");
    EXPECT_STREQ(link.GetCheckAnswer(), "");
    link.Stop();
    EXPECT_FALSE(link.IsActive());
    EXPECT_EQ(link.GetErrorCode(), -1);
}
