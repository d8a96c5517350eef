#include "CredentialScrambleText.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets the scramble setting for one test and puts back what was there.
class ScrambleSetting {
public:
    explicit ScrambleSetting(const char* value) {
        const char* old = std::getenv(CredentialScrambleText::SettingName);
        if (old) old_ = old;
        if (value) setenv(CredentialScrambleText::SettingName, value, 1);
        else unsetenv(CredentialScrambleText::SettingName);
    }
    ~ScrambleSetting() {
        if (old_) setenv(CredentialScrambleText::SettingName, old_->c_str(), 1);
        else unsetenv(CredentialScrambleText::SettingName);
    }

private:
    std::optional<std::string> old_;
};

const std::string Printable100 = std::string(50, '~') + std::string(50, ' ');

}  // namespace

TEST(CredentialScrambleTextTest, AcceptsOnlyHundredPrintableAsciiCharacters) {
    struct Case { std::string text; bool accepted; };
    const Case cases[] = {
        {Printable100, true},
        {std::string(99, 'a'), false},
        {std::string(101, 'a'), false},
        {std::string(), false},
        {std::string(99, 'a') + '\t', false},
        {std::string(99, 'a') + '\x7F', false},
        {std::string(99, 'a') + '\xE8', false},
        {std::string(99, 'a') + '\0', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CredentialScrambleText::FromText(c.text).has_value(), c.accepted) << '"' << c.text << '"';
}

TEST(CredentialScrambleTextTest, SettingReplacesTheDefault) {
    const std::string other(100, 'k');
    struct Case { const char* setting; std::optional<std::string> text; };
    const Case cases[] = {
        {nullptr, CredentialScrambleText().Text()},
        {"", CredentialScrambleText().Text()},
        {other.c_str(), other},
        {"too short", std::nullopt},
    };
    for (const Case& c : cases) {
        ScrambleSetting setting(c.setting);
        std::optional<CredentialScrambleText> scramble = CredentialScrambleText::FromSetting();
        ASSERT_EQ(scramble.has_value(), c.text.has_value()) << (c.setting ? c.setting : "(unset)");
        if (scramble) {
            EXPECT_EQ(scramble->Text(), *c.text);
        }
    }
}

TEST(CredentialScrambleTextTest, DefaultIsAValidText) {
    EXPECT_TRUE(CredentialScrambleText::FromText(CredentialScrambleText().Text()).has_value());
}
