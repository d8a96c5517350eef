#pragma once
// What a PDF file holds, read with poppler's tools: the words of each page (pdftotext -bbox), the
// left end of a word on the first page, the size of each page (pdfinfo) and the images it holds
// (pdfimages -list).
#include <cstdio>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace PdfText {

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

inline std::vector<std::vector<std::string>> Words(const std::string& path) {
    const std::string html = Shell("pdftotext -bbox '" + path + "' - 2>/dev/null");
    std::vector<std::vector<std::string>> pages;
    const std::regex item(R"re(<page |<word [^>]*>([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator(); ++it) {
        if ((*it)[0].str().rfind("<page", 0) == 0) pages.emplace_back();
        else if (!pages.empty()) pages.back().push_back((*it)[1].str());
    }
    return pages;
}

// The left end of the word on the first page in points; -1 when absent.
inline double WordLeft(const std::string& path, const std::string& word) {
    const std::string html = Shell("pdftotext -f 1 -l 1 -bbox '" + path + "' - 2>/dev/null");
    std::smatch m;
    const std::regex item("<word xMin=\"([0-9.]+)\"[^>]*>" + word + "</word>");
    return std::regex_search(html, m, item) ? std::stod(m[1]) : -1;
}

// Width and height of each page in points.
inline std::vector<std::pair<int, int>> PageSizes(const std::string& path) {
    const std::string info = Shell("pdfinfo -f 1 -l 999 '" + path + "' 2>/dev/null");
    std::vector<std::pair<int, int>> sizes;
    const std::regex size(R"(Page +[0-9]+ size: +([0-9.]+) x ([0-9.]+))");
    for (auto it = std::sregex_iterator(info.begin(), info.end(), size); it != std::sregex_iterator(); ++it)
        sizes.emplace_back(static_cast<int>(std::stod((*it)[1])), static_cast<int>(std::stod((*it)[2])));
    return sizes;
}

inline bool Has(const std::vector<std::string>& words, const std::string& word) {
    for (const std::string& w : words)
        if (w == word) return true;
    return false;
}

// The pages (from 1) on which an image is drawn, one entry an image, in the order of the file.
inline std::vector<int> ImagePages(const std::string& path) {
    const std::string list = Shell("pdfimages -list '" + path + "' 2>/dev/null");
    std::vector<int> pages;
    const std::regex row(R"((?:^|\n) *([0-9]+) +[0-9]+ +image )");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), row); it != std::sregex_iterator(); ++it)
        pages.push_back(std::stoi((*it)[1]));
    return pages;
}

}  // namespace PdfText
