#pragma once
#include <array>
#include <optional>
#include <string>

// The reversible form of the cloud-account password that the mobile print service shares: the
// text cut into chunks of 8 characters, each character shifted by the signed offset of its
// position, each byte written as two upper-case hexadecimal digits. The offsets are a key shared
// with the outside service, so they are a setting (key SCRAMBLE of section [MOBILE] of the
// profile file KMXMOB.INI beside the programs) with a built-in default.
class MobilePasswordScramble {
public:
    using Offsets = std::array<int, 8>;
    static constexpr const char* SettingFile = "KMXMOB.INI";
    static constexpr const char* SettingSection = "MOBILE";
    static constexpr const char* SettingKey = "SCRAMBLE";

    // The built-in offsets.
    MobilePasswordScramble();
    explicit MobilePasswordScramble(const Offsets& offsets) : offsets_(offsets) {}

    // Eight whole numbers from -127 to 127 separated by commas; nothing otherwise.
    static std::optional<MobilePasswordScramble> FromText(const std::string& text);
    // The setting in the given profile file when it is there and not empty, else the built-in
    // offsets; nothing when the setting holds a text that FromText refuses.
    static std::optional<MobilePasswordScramble> FromProfile(const std::string& profileFile);
    // FromProfile of the setting file in the folder of the running program.
    static std::optional<MobilePasswordScramble> FromSetting();

    // The 16 hexadecimal digits of a chunk (the text blank-padded or cut to 8 characters).
    std::string ScrambleChunk(const std::string& chunk) const;
    // The text of 16 digits read back pair by pair ('0'-'9', 'A'-'F'; any other character counts
    // as 0), up to the first zero byte.
    std::string UnscrambleChunk(const std::string& digits) const;

    const Offsets& GetOffsets() const { return offsets_; }

private:
    Offsets offsets_;
};
