#include "CredentialScrambleText.h"

#include "Folders.h"
#include "IniFile.h"
#include "Path.h"

namespace {
// Default of the setting. Changing it makes every existing credential file unreadable.
const char DefaultText[] =
    ":/v>w-wGbKMMTj3WMri<H<>Jx%N~dOY%K<62B-TPLurLBozP%wnUdWnGn3r1i41!q^t&8^*b[V34Q8+pU.p8IA4v5&[4Ro~x,uZm";
static_assert(sizeof(DefaultText) - 1 == CredentialScrambleText::Length);

bool IsPrintableAscii(char c) {
    return c >= 0x20 && c <= 0x7E;
}
}  // namespace

CredentialScrambleText::CredentialScrambleText() : text_(DefaultText) {}

CredentialScrambleText::CredentialScrambleText(std::string text) : text_(std::move(text)) {}

std::optional<CredentialScrambleText> CredentialScrambleText::FromText(const std::string& text) {
    if (text.size() != Length) return std::nullopt;
    for (char c : text)
        if (!IsPrintableAscii(c)) return std::nullopt;
    return CredentialScrambleText(text);
}

std::optional<CredentialScrambleText> CredentialScrambleText::FromProfile(const std::string& profileFile) {
    std::string value = IniFile::Read(profileFile, SettingSection, SettingKey);
    if (value.empty()) return CredentialScrambleText();
    return FromText(value);
}

std::optional<CredentialScrambleText> CredentialScrambleText::FromSetting() {
    return FromProfile(Path::Join(Folders::Program(), SettingFile));
}

std::string CredentialScrambleText::Apply(const std::string& bytes) const {
    std::string out(bytes);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ text_[i % Length]);
    return out;
}
