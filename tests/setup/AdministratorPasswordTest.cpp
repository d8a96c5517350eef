#include "setup/AdministratorPassword.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

namespace {

TEST(AdministratorPasswordTest, ChecksLengthAndCharacters) {
    const std::pair<std::string, unsigned short> cases[] = {
        {"a", 0},
        {"12345678", 0},
        {"Pass wd", 0},
        {"123456789", AdministratorPassword::TooLongMessage},
        {"", AdministratorPassword::EmptyMessage},
        {"ab\tcd", AdministratorPassword::EmptyMessage},
        {std::string("ab\x7f", 3), AdministratorPassword::EmptyMessage},
    };
    for (const auto& [password, expected] : cases) EXPECT_EQ(AdministratorPassword::Check(password), expected) << password;
}

// The tests run without a terminal on their input: the password comes from the environment only.
TEST(AdministratorPasswordTest, WithoutATerminalTheEnvironmentGivesIt) {
    if (::isatty(STDIN_FILENO)) GTEST_SKIP() << "input is a terminal";
    ::setenv(AdministratorPassword::Variable, "Segreto1", 1);
    EXPECT_EQ(AdministratorPassword::Ask(), "Segreto1");
    ::setenv(AdministratorPassword::Variable, "TroppoLunga", 1);
    EXPECT_EQ(AdministratorPassword::Ask(), std::nullopt);
    ::unsetenv(AdministratorPassword::Variable);
    EXPECT_EQ(AdministratorPassword::Ask(), std::nullopt);
}

}  // namespace
