#include "CredentialScrambleText.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

TEST(CredentialScrambleTextTest, AcceptsOnlyHundredPrintableAsciiCharacters) {
    struct Case { std::string text; bool accepted; };
    const Case cases[] = {
        {std::string(50, '~') + std::string(50, ' '), true},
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
    const std::string other = ";=" + std::string(98, 'k');
    const std::string defaultText = CredentialScrambleText().Text();
    struct Case { std::optional<std::string> profile; std::optional<std::string> text; };
    const Case cases[] = {
        {std::nullopt, defaultText},
        {"[OTHER]\nSCRAMBLE=x\n", defaultText},
        {"[CREDENTIAL]\nSCRAMBLE=\n", defaultText},
        {"[CREDENTIAL]\r\n scramble = " + other + "\r\n", other},
        {"[CREDENTIAL]\nSCRAMBLE=too short\n", std::nullopt},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        std::string profile = folder.File(CredentialScrambleText::SettingFile);
        if (c.profile) folder.Write(CredentialScrambleText::SettingFile, *c.profile);
        std::optional<CredentialScrambleText> scramble = CredentialScrambleText::FromProfile(profile);
        ASSERT_EQ(scramble.has_value(), c.text.has_value()) << c.profile.value_or("(no file)");
        if (scramble) {
            EXPECT_EQ(scramble->Text(), *c.text);
        }
    }
}

TEST(CredentialScrambleTextTest, DefaultIsAValidText) {
    EXPECT_TRUE(CredentialScrambleText::FromText(CredentialScrambleText().Text()).has_value());
}
