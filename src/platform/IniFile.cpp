#include "IniFile.h"

#include "Cp1252.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string Trim(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && Cp1252::IsSpace(static_cast<unsigned char>(text[a]))) ++a;
    while (b > a && Cp1252::IsSpace(static_cast<unsigned char>(text[b - 1]))) --b;
    return text.substr(a, b - a);
}

bool ReadLines(const std::string& file, std::vector<std::string>& lines) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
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

}  // namespace

std::string IniFile::Read(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& fallback) {
    std::vector<std::string> lines;
    if (!ReadLines(file, lines)) return fallback;
    bool inside = false;
    for (const std::string& line : lines) {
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

bool IniFile::Write(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) {
    std::vector<std::string> lines;
    ReadLines(file, lines);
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
    std::string temp = file + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const std::string& line : lines) out << line << '\n';
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    // The rewritten file keeps the permissions of the one it replaces (a setting may be private).
    struct stat old {};
    if (stat(file.c_str(), &old) == 0 && chmod(temp.c_str(), old.st_mode & 07777) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
