#include "MobilePasswordScramble.h"

#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Path.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr MobilePasswordScramble::Offsets DefaultOffsets = {7, -3, 11, -5, 2, -9, 13, -1};

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

} // namespace

MobilePasswordScramble::MobilePasswordScramble() : offsets_(DefaultOffsets) {}

std::optional<MobilePasswordScramble> MobilePasswordScramble::FromText(const std::string& text)
{
    Offsets offsets{};
    std::stringstream parts(text);
    std::string part;
    size_t count = 0;
    while (std::getline(parts, part, ',')) {
        char* end = nullptr;
        long value = std::strtol(part.c_str(), &end, 10);
        while (end != nullptr && *end == ' ')
            ++end;
        if (count >= offsets.size() || part.find_first_not_of(' ') == std::string::npos || *end != '\0' ||
            value < -127 || value > 127)
            return std::nullopt;
        offsets[count++] = static_cast<int>(value);
    }
    if (count != offsets.size())
        return std::nullopt;
    return MobilePasswordScramble(offsets);
}

std::optional<MobilePasswordScramble> MobilePasswordScramble::FromProfile(const std::string& profileFile)
{
    std::string text = IniFile::Read(profileFile, SettingSection, SettingKey);
    if (text.empty())
        return MobilePasswordScramble();
    return FromText(text);
}

std::optional<MobilePasswordScramble> MobilePasswordScramble::FromSetting()
{
    return FromProfile(Path::Join(Folders::Program(), SettingFile));
}

std::string MobilePasswordScramble::ScrambleChunk(const std::string& chunk) const
{
    static const char digits[] = "0123456789ABCDEF";
    std::string padded = chunk.substr(0, 8);
    padded.resize(8, ' ');
    std::string out;
    for (size_t i = 0; i < 8; ++i) {
        unsigned char byte = static_cast<unsigned char>(static_cast<unsigned char>(padded[i]) + offsets_[i]);
        out += digits[byte >> 4];
        out += digits[byte & 0x0F];
    }
    return out;
}

std::string MobilePasswordScramble::UnscrambleChunk(const std::string& digits) const
{
    std::string text;
    for (size_t i = 0; i < 8; ++i) {
        char high = 2 * i < digits.size() ? digits[2 * i] : '0';
        char low = 2 * i + 1 < digits.size() ? digits[2 * i + 1] : '0';
        int byte = HexValue(high) * 16 + HexValue(low);
        if (byte == 0)
            break;
        text += static_cast<char>(static_cast<unsigned char>(byte - offsets_[i]));
    }
    return text;
}
