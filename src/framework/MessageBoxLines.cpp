#include "MessageBoxLines.h"
#include "CFont.h"
#include <cstring>

namespace {
class LineRoom {
public:
    LineRoom(size_t bytes, const CFont* font, int pixels) : bytes_(bytes), font_(font), pixels_(pixels) {}
    bool Fits(const std::string& text) const {
        return text.size() <= bytes_ && (!font_ || font_->TextWidth(text.c_str()) <= pixels_);
    }
    // The length of the longest beginning of the text that fits (at least one byte).
    size_t LongestFit(const std::string& text) const {
        size_t length = std::min(text.size(), bytes_);
        while (length > 1 && !Fits(text.substr(0, length))) {
            --length;
        }
        return std::max<size_t>(length, 1);
    }

private:
    size_t bytes_;
    const CFont* font_;
    int pixels_;
};

// Splits a text into pieces that fit, breaking after the last blank that fits.
void Wrap(std::string text, const LineRoom& room, std::vector<std::string>& out) {
    while (!room.Fits(text)) {
        const size_t fit = room.LongestFit(text);
        size_t cut = text.rfind(' ', fit);
        if (cut == std::string::npos || cut == 0) {
            cut = fit;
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

std::vector<std::string> MessageBoxLines::Fit(const std::vector<const char*>& texts, int lines, size_t width,
                                              const CFont* font, int pixels) {
    const LineRoom room(width, font, pixels);
    std::vector<std::string> result(static_cast<size_t>(lines));
    bool fits = true;
    for (const char* text : texts) {
        if (text && !room.Fits(text)) {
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
            Wrap(text, room, wrapped);
        }
    }
    for (size_t i = 0; i < wrapped.size() && i < result.size(); ++i) {
        result[i] = wrapped[i];
    }
    return result;
}
