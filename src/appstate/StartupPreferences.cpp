#include "StartupPreferences.h"

#include "ConfigOptions.h"

#include <cerrno>
#include <cstdlib>

namespace {

constexpr long WindowVariantRow = 16000;

bool CharacterIsOne(const std::string& text, size_t index) { return text.size() > index && text[index] == '1'; }

}  // namespace

StartupPreferences& StartupPreferences::Current() {
    static StartupPreferences preferences;
    return preferences;
}

void StartupPreferences::TakeWindowSetting(const std::string& slot590) {
    preferredWindow = CharacterIsOne(slot590, 0);
    struct Size {
        int width;
        int height;
    };
    constexpr Size sizes[] = {{0, 0}, {776, 480}, {1000, 660}};
    for (size_t i = 0; i < 3; ++i) {
        if (!CharacterIsOne(slot590, i + 1)) continue;
        preferredWidth = sizes[i].width;
        preferredHeight = sizes[i].height;
    }
}

int StartupPreferences::WindowVariant(const ConfigOptions& application, const std::string& slot556) {
    if (!application.Has(WindowVariantRow)) return 0;
    const double row = application.Number(WindowVariantRow);
    int variant = row >= 0 && row <= 3 ? static_cast<int>(row) : 0;
    errno = 0;
    char* end = nullptr;
    const long chosen = std::strtol(slot556.c_str(), &end, 10);
    if (end != slot556.c_str() && errno == 0 && chosen >= 1 && chosen <= 4) variant = static_cast<int>(chosen) - 1;
    return variant;
}
