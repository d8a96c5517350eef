#include "UserSettings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

constexpr long kTagOffset = 16;
constexpr char kTag[] = "Init Versione 1.00";  // 18 characters and the zero: 19 bytes
constexpr int kOldSlotSize = 128;

std::string settingsFile;

bool HasTag(std::FILE* file) {
    char head[32] = {};
    if (std::fseek(file, kTagOffset, SEEK_SET) != 0) return false;
    size_t n = std::fread(head, 1, sizeof head, file);
    return n >= sizeof kTag && std::memcmp(head, kTag, sizeof kTag) == 0;
}

bool WriteAt(std::FILE* file, long offset, const void* bytes, size_t size) {
    return std::fseek(file, offset, SEEK_SET) == 0 && std::fwrite(bytes, 1, size, file) == size;
}

// Writes the old file's slots into a new file of the current layout beside it; only when the new
// file is complete does it take the old one's place (one rename), so a failure at any step leaves
// the old file as it was.
bool Convert(std::FILE* old) {
    std::string newName = settingsFile;
    newName.back() = 'M';
    std::FILE* fresh = std::fopen(newName.c_str(), "wb");
    if (!fresh) return false;
    bool ok = true;
    static char slot[UserSettingSize];
    for (int n = 0; n < UserSettingSlots && ok; ++n) {
        std::memset(slot, 0, sizeof slot);
        if (std::fseek(old, static_cast<long>(n) * kOldSlotSize, SEEK_SET) == 0) {
            std::clearerr(old);
            size_t got = std::fread(slot, 1, kOldSlotSize, old);
            (void)got;  // a short old file reads as empty slots
        }
        ok = std::fwrite(slot, 1, sizeof slot, fresh) == sizeof slot;
    }
    ok = ok && WriteAt(fresh, kTagOffset, kTag, sizeof kTag);
    ok = (std::fflush(fresh) == 0) && ok;
    ok = (fsync(fileno(fresh)) == 0) && ok;
    ok = (std::fclose(fresh) == 0) && ok;
    if (ok) ok = std::rename(newName.c_str(), settingsFile.c_str()) == 0;
    if (!ok) std::remove(newName.c_str());
    return ok;
}

// Opens the file in the mode and brings an old layout to the current one. Null when it cannot;
// *missing then tells whether the file does not exist at all (and may be created).
std::FILE* OpenCurrent(const char* mode, bool* missing = nullptr) {
    std::FILE* file = std::fopen(settingsFile.c_str(), mode);
    if (missing) *missing = !file && errno == ENOENT;
    if (!file || HasTag(file)) return file;
    bool converted = Convert(file);
    std::fclose(file);
    return converted ? std::fopen(settingsFile.c_str(), mode) : nullptr;
}

std::FILE* Create() {
    std::FILE* file = std::fopen(settingsFile.c_str(), "w+b");
    if (!file) return nullptr;
    static char empty[UserSettingSize];
    bool ok = true;
    for (int n = 0; n < UserSettingSlots && ok; ++n) ok = std::fwrite(empty, 1, sizeof empty, file) == sizeof empty;
    ok = ok && WriteAt(file, kTagOffset, kTag, sizeof kTag);
    if (!ok) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

}  // namespace

void SetUserSettingsFile(const char* path) {
    settingsFile = path ? path : "";
}

const char* GetUserSettingsFile() {
    return settingsFile.c_str();
}

void ReadUserSetting(int slot, char* out) {
    if (!out) return;
    out[0] = '\0';
    if (settingsFile.empty() || slot < 0 || slot >= UserSettingSlots) return;
    std::FILE* file = OpenCurrent("rb");
    if (!file) return;
    char buffer[UserSettingSize] = {};
    size_t n = 0;
    if (std::fseek(file, static_cast<long>(slot) * UserSettingSize, SEEK_SET) == 0) {
        n = std::fread(buffer, 1, sizeof buffer - 1, file);
    }
    std::fclose(file);
    buffer[n] = '\0';
    std::strcpy(out, buffer);
}

void WriteUserSetting(int slot, char* text) {
    if (!text || settingsFile.empty() || slot < 0 || slot >= UserSettingSlots) return;
    size_t limit = slot == 0 ? 15 : UserSettingSize - 1;
    if (std::strlen(text) > limit) text[limit] = '\0';
    bool missing = false;
    std::FILE* file = OpenCurrent("r+b", &missing);
    if (!file && missing) file = Create();
    if (!file) return;
    WriteAt(file, static_cast<long>(slot) * UserSettingSize, text, std::strlen(text) + 1);
    std::fclose(file);
}
