#include "HandOffFolder.h"

#include "Folders.h"
#include "Path.h"

#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string HandOffFolder::Root() {
    std::string base = Folders::Private();
    return base.empty() ? std::string() : Path::Join(base, "handoff");
}

std::string HandOffFolder::Create() {
    PurgeOnce();
    std::string root = Root();
    if (root.empty() || !Folders::EnsurePrivate(root)) return std::string();
    std::string templ = Path::Join(root, "h") + std::to_string(getpid()) + "-XXXXXX";
    if (!mkdtemp(templ.data())) return std::string();
    return templ;
}

int HandOffFolder::Purge(int minimumAgeSeconds) {
    std::string root = Root();
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return 0;
    time_t now = time(nullptr);
    int removed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
        struct stat st;
        if (lstat(entry.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) continue;
        if (now - st.st_mtime < minimumAgeSeconds) continue;
        std::error_code ignored;
        if (fs::remove_all(entry.path(), ignored) != static_cast<std::uintmax_t>(-1)) ++removed;
    }
    return removed;
}

void HandOffFolder::PurgeOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    Purge();
}

std::string HandOffFolder::SafeFileName(const std::string& name) {
    std::string native = Path::Native(name);
    size_t slash = native.find_last_of('/');
    std::string last = slash == std::string::npos ? native : native.substr(slash + 1);
    std::string clean;
    for (char c : last) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean += c;
    }
    size_t end = clean.find_last_not_of(' ');
    clean.resize(end == std::string::npos ? 0 : end + 1);
    if (clean.empty() || clean == "." || clean == "..") return "allegato";
    return clean;
}
