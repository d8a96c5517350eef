#include "IniFile.h"

#include "Cp1252.h"
#include "RegularFile.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string Trim(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && Cp1252::IsSpace(static_cast<unsigned char>(text[a]))) ++a;
    while (b > a && Cp1252::IsSpace(static_cast<unsigned char>(text[b - 1]))) --b;
    return text.substr(a, b - a);
}

std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The section's name when the line is a section header.
bool SectionOf(const std::string& line, std::string& name) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

// The key of a "key=value" line (not a comment).
bool KeyOf(const std::string& line, std::string& key, std::string& value) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') return false;
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
    return true;
}

bool Same(const std::string& a, const std::string& b) { return Cp1252::CompareNoCase(Trim(a), Trim(b)) == 0; }

// The file's text with the key set.
std::string Rewritten(std::vector<std::string> lines, const std::string& section, const std::string& key,
                      const std::string& value) {
    const std::string entry = Trim(key) + "=" + value;
    bool inside = false, found = false;
    size_t insertAt = lines.size();  // after the last non-blank line of the section
    bool sectionSeen = false;
    for (size_t i = 0; i < lines.size() && !found; ++i) {
        std::string name, k, v;
        if (SectionOf(lines[i], name)) {
            if (inside) break;
            inside = Same(name, section);
            if (inside) { sectionSeen = true; insertAt = i + 1; }
        } else if (inside) {
            if (KeyOf(lines[i], k, v) && Same(k, key)) {
                lines[i] = entry;
                found = true;
            } else if (!Trim(lines[i]).empty()) {
                insertAt = i + 1;
            }
        }
    }
    if (!found) {
        if (sectionSeen) {
            lines.insert(lines.begin() + static_cast<long>(insertAt), entry);
        } else {
            lines.push_back("[" + section + "]");
            lines.push_back(entry);
        }
    }
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

using Clock = std::chrono::steady_clock;

// Takes the advisory lock of the open file, waiting until the deadline; 0 or the cause.
int WaitForTurn(int fd, Clock::time_point deadline) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int cause = errno;
        if (cause == EINTR) continue;
        if (cause != EWOULDBLOCK || Clock::now() >= deadline) return cause;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}

// Opens the file (created empty when missing, never through a link to nothing) and waits for this
// writer's turn. The file may have been replaced or removed by the writer before: then the turn is
// taken again on the file that now bears the name. -1 with error set on failure.
int OpenLocked(const std::string& file, struct stat& st, int& error) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(IniFile::LockWait);
    for (;;) {
        int fd = RegularFile::Open(file, 0, error, &st);
        if (fd < 0 && error == ENOENT) {
            fd = RegularFile::Open(file, O_CREAT | O_EXCL, error, &st);
            struct stat link {};
            if (fd < 0 && error == EEXIST && ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
                error = ENOENT;  // a link to nothing: no file is created at its target
                return -1;
            }
            if (fd < 0 && error == EEXIST) continue;  // another writer created it first
        }
        if (fd < 0) return -1;
        error = WaitForTurn(fd, deadline);
        struct stat now {};
        if (error == 0 && ::stat(file.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino)
            return fd;
        ::close(fd);
        if (error != 0) return -1;
        if (Clock::now() >= deadline) {
            error = EWOULDBLOCK;
            return -1;
        }
    }
}

bool Fail(const std::string& file, int code, IniFile::Failure* failure) {
    if (failure) *failure = IniFile::Failure{code, file + ": " + std::generic_category().message(code)};
    return false;
}

}  // namespace

std::string IniFile::Read(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& fallback) {
    int error = 0;
    int fd = RegularFile::Open(file, 0, error);
    if (fd < 0) return fallback;
    std::string content;
    error = RegularFile::ReadAll(fd, content);
    ::close(fd);
    if (error != 0) return fallback;
    bool inside = false;
    for (const std::string& line : SplitLines(content)) {
        std::string name, k, v;
        if (SectionOf(line, name)) {
            inside = Same(name, section);
        } else if (inside && KeyOf(line, k, v) && Same(k, key)) {
            if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\''))) {
                v = v.substr(1, v.size() - 2);
            }
            return v;
        }
    }
    return fallback;
}

bool IniFile::Acceptable(const std::string& section, const std::string& key, const std::string& value) {
    const std::string lineEnds("\r\n\0", 3);
    for (const std::string* text : {&section, &key, &value})
        if (text->find_first_of(lineEnds) != std::string::npos) return false;
    if (section.find(']') != std::string::npos) return false;
    const std::string name = Trim(key);
    return !name.empty() && name.find('=') == std::string::npos &&
           std::string("[;#").find(name[0]) == std::string::npos;
}

bool IniFile::Write(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value, Failure* failure) {
    if (!Acceptable(section, key, value)) return Fail(file, EINVAL, failure);
    int error = 0;
    struct stat old {};
    int fd = OpenLocked(file, old, error);
    if (fd < 0) return Fail(file, error, failure);
    std::string content;
    error = RegularFile::ReadAll(fd, content);
    if (error == 0) error = RegularFile::Replace(file, Rewritten(SplitLines(content), section, key, value), old.st_mode & 07777);
    ::close(fd);  // ends this writer's turn, after the new file is in place
    return error == 0 || Fail(file, error, failure);
}
