#include "MessageBoxLines.h"
#include <cstring>

namespace {
// Splits a text into pieces of at most width bytes, breaking after the last blank that fits.
void Wrap(std::string text, size_t width, std::vector<std::string>& out) {
    while (text.size() > width) {
        size_t cut = text.rfind(' ', width);
        if (cut == std::string::npos || cut == 0) {
            cut = width;
        }
        out.push_back(text.substr(0, cut));
        text.erase(0, cut);
        const size_t first = text.find_first_not_of(' ');
        text.erase(0, first == std::string::npos ? text.size() : first);
    }
    if (!text.empty()) {
        out.push_back(text);
    }
}
}  // namespace

std::vector<std::string> MessageBoxLines::Fit(const std::vector<const char*>& texts, int lines, size_t width) {
    std::vector<std::string> result(static_cast<size_t>(lines));
    bool fits = true;
    for (const char* text : texts) {
        if (text && std::strlen(text) > width) {
            fits = false;
        }
    }
    if (fits) {
        for (size_t i = 0; i < texts.size() && i < result.size(); ++i) {
            result[i] = texts[i] ? texts[i] : "";
        }
        return result;
    }
    std::vector<std::string> wrapped;
    for (const char* text : texts) {
        if (text && *text) {
            Wrap(text, width, wrapped);
        }
    }
    for (size_t i = 0; i < wrapped.size() && i < result.size(); ++i) {
        result[i] = wrapped[i];
    }
    return result;
}
