#include "HandOverFile.h"

#include <cstdio>
#include <vector>

namespace {

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

bool HandOverFile::Read(const std::string& path, std::string& code, std::string& secondKey) {
    code.clear();
    secondKey.clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    // Six lines are enough to know the file is not one of ours; a line keeps its first 255
    // characters and the rest of it is skipped.
    for (int c = std::fgetc(file); c != EOF && lines.size() < 6; c = std::fgetc(file)) {
        open = true;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
        } else if (line.size() < LineLimit) {
            line += static_cast<char>(c);
        }
    }
    if (open && lines.size() < 6) lines.push_back(line);
    std::fclose(file);
    std::remove(path.c_str());
    if (lines.size() < 4 || lines.size() > 5) return false;
    code = Trimmed(lines[3]);
    secondKey = Trimmed(lines.back());
    return true;
}
