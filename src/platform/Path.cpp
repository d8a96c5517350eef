#include "Path.h"

#include <algorithm>

std::string Path::Join(const std::string& left, const std::string& right) {
    std::string a = Native(left);
    std::string b = Native(right);
    if (a.empty()) return b;
    if (b.empty()) return a;
    while (a.size() > 1 && a.back() == Separator) a.pop_back();
    size_t start = b.find_first_not_of(Separator);
    if (start == std::string::npos) return a;
    if (a.back() != Separator) a.push_back(Separator);
    return a + b.substr(start);
}

std::string Path::Native(std::string path) {
    std::replace(path.begin(), path.end(), '\\', Separator);
    return path;
}
