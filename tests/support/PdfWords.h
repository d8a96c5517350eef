#pragma once
// The words of a PDF file as pdftotext -bbox finds them, its page count (pdfinfo), and the lines of
// a page put back from its words at their columns and lines.
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

struct PdfWord {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

inline std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
        pclose(pipe);
    }
    return out;
}

// The words of each page, in the order pdftotext finds them.
inline std::vector<std::vector<PdfWord>> PdfWords(const std::string& path) {
    const std::string html = Shell("pdftotext -bbox '" + path + "' - 2>/dev/null");
    std::vector<std::vector<PdfWord>> pages;
    const std::regex item(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[0].str().rfind("<page", 0) == 0) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty()) continue;
        std::string text = m[5].str();
        for (const auto& [entity, c] : std::map<std::string, std::string>{{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}}) {
            for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, entity.size(), c);
        }
        pages.back().push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), text});
    }
    return pages;
}

inline int PdfPages(const std::string& path) {
    const std::string info = Shell("pdfinfo '" + path + "' 2>/dev/null");
    std::smatch m;
    return std::regex_search(info, m, std::regex(R"(Pages:\s+([0-9]+))")) ? std::stoi(m[1]) : -1;
}

// The lines of a page put back from its words: each word at its column and line, found from its
// position with the device's measures (in points here).
inline std::vector<std::string> Rebuild(const std::vector<PdfWord>& words, double left, double top, double charWidth,
                                 double lineHeight) {
    std::vector<std::string> lines;
    for (const PdfWord& word : words) {
        const double column = (word.xMin - left) / charWidth;
        const double baselineLine = (word.yMax - top) / lineHeight;  // the baseline sits just above yMax
        const int line = static_cast<int>(std::floor(baselineLine)) - 1;
        const int col = static_cast<int>(std::lround(column));
        EXPECT_NEAR(column, col, 0.15) << word.text;
        if (line < 0 || col < 0) continue;
        if (lines.size() <= static_cast<size_t>(line)) lines.resize(line + 1);
        std::string& text = lines[line];
        const std::string bytes = Cp1252::FromUtf8(word.text);
        if (text.size() < static_cast<size_t>(col)) text.resize(col, ' ');
        text.replace(col, bytes.size(), bytes);
    }
    return lines;
}
