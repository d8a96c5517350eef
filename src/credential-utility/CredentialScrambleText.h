#pragma once
#include <cstddef>
#include <optional>
#include <string>

// The text with which the credential file is scrambled: 100 printable ASCII characters that the
// writer (kmxpwd) and the reader (telvo32's start-up) share. Byte i of the file is byte i of the
// connect text XOR character i modulo 100 of this text, so the same call scrambles and unscrambles.
// The scramble only hides the connect text from a glance: the file's protection is its permissions.
class CredentialScrambleText {
public:
    static constexpr size_t Length = 100;
    // The setting that replaces the default text: key SCRAMBLE of section [CREDENTIAL] of the profile
    // file KMXPWD.INI in the programs' folder, so that kmxpwd and telvo32, installed side by side,
    // read the same value.
    static constexpr const char* SettingFile = "KMXPWD.INI";
    static constexpr const char* SettingSection = "CREDENTIAL";
    static constexpr const char* SettingKey = "SCRAMBLE";

    // The built-in default.
    CredentialScrambleText();

    // A text of exactly 100 printable ASCII characters (0x20 to 0x7E); nothing otherwise.
    static std::optional<CredentialScrambleText> FromText(const std::string& text);
    // The text of the setting in the given profile file when it is there and not empty, else the
    // default; nothing when the setting holds a text that FromText refuses.
    static std::optional<CredentialScrambleText> FromProfile(const std::string& profileFile);
    // FromProfile of KMXPWD.INI in the folder of the running program.
    static std::optional<CredentialScrambleText> FromSetting();

    // Each byte XOR the text's character at the same position, cyclically past the 100th.
    std::string Apply(const std::string& bytes) const;

    const std::string& Text() const { return text_; }

private:
    explicit CredentialScrambleText(std::string text);
    std::string text_;
};
