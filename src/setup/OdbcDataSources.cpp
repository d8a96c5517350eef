#include "OdbcDataSources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::string OdbcDataSources::DefaultFile() {
    const char* named = std::getenv("ODBCINI");
    if (named && *named) return named;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.odbc.ini";
}

OdbcDataSources::State OdbcDataSources::Find(const std::string& name, const std::string& database) const {
    std::ifstream in(file_);
    std::string line;
    bool ours = false;
    bool found = false;
    std::string named;
    while (std::getline(in, line)) {
        std::string text = Trim(line);
        if (!text.empty() && text.front() == '[') {
            ours = Upper(text) == "[" + Upper(name) + "]";
            found = found || ours;
            continue;
        }
        size_t equals = text.find('=');
        if (ours && equals != std::string::npos && Upper(Trim(text.substr(0, equals))) == "DATABASE")
            named = Trim(text.substr(equals + 1));
    }
    if (!found) return State::Absent;
    return named == database ? State::Same : State::Other;
}

bool OdbcDataSources::AddSQLite(const std::string& name, const std::string& description,
                                const std::string& database) const {
    std::string content;
    mode_t mode = 0600;
    struct stat info {};
    if (::stat(file_.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return false;
        mode = info.st_mode & 07777;
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        if (!in.good() && !in.eof()) return false;
        content = all.str();
        if (!content.empty() && content.back() != '\n') content += '\n';
        if (!content.empty()) content += '\n';
    }
    content += "[" + name + "]\nDescription=" + description + "\nDriver=SQLite3\nDatabase=" + database +
               "\nTimeout=5000\n";
    std::string temporary = file_ + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), file_.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}
