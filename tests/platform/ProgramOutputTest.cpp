#include "ProgramOutput.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(ProgramOutputTest, CollectsTheOutputAndTheExitCode) {
    ProgramOutput::Result r = ProgramOutput::Run({"sh", "-c", "printf 'a b\\n'; printf x >&2; exit 3"}, 5000);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.output, "a b\n");
    r = ProgramOutput::Run({"sh", "-c", "head -c 100000 /dev/zero"}, 5000, 10);
    EXPECT_EQ(r.output.size(), 10u);
    EXPECT_EQ(r.exitCode, 0);
    r = ProgramOutput::Run({"/no/such/program"}, 1000);
    EXPECT_FALSE(r.started);
}

TEST(ProgramOutputTest, AProgramThatHangsIsStoppedAtTheEndOfTheWait) {
    auto start = std::chrono::steady_clock::now();
    ProgramOutput::Result r = ProgramOutput::Run({"sh", "-c", "echo half; exec sleep 30"}, 300);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.output, "half\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}
