#include "RecordingPrintDevice.h"
#include <cstdio>

namespace {
std::string Hex(PrintColor color) {
    char text[8];
    std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(color & 0xFFFFFF));
    return text;
}
std::string Pair(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
}  // namespace

void RecordingPrintDevice::RefusePage(int page, const std::string& reason) {
    refused_ = page;
    refuseReason_ = reason;
}

void RecordingPrintDevice::SetPageSize(int width, int height) {
    width_ = width;
    height_ = height;
}

bool RecordingPrintDevice::OpenPage() {
    if (refused_ > 0 && opened_ + 1 == refused_) {
        error_ = refuseReason_;
        Add("refused " + std::to_string(opened_ + 1));
        return false;
    }
    ++opened_;
    Add("open " + std::to_string(opened_));
    return true;
}

void RecordingPrintDevice::ClosePage() { Add("close " + std::to_string(opened_)); }

bool RecordingPrintDevice::Finish() {
    finished_ = true;
    Add("finish");
    return true;
}

void RecordingPrintDevice::SetFont(const PrintFont& font) {
    font_ = font;
    if (font_.points <= 0) font_.points = 10;
    Add("font " + std::to_string(font.family) + (font.bold ? " b1" : " b0") + (font.italic ? " i1 " : " i0 ") +
        std::to_string(font.points));
}

void RecordingPrintDevice::DrawText(int x, int baseline, const std::string& text) {
    Add("text " + Pair(x, baseline) + " [" + text + "]");
}

void RecordingPrintDevice::DrawText(int x, int baseline, const std::string& text, PrintColor background) {
    Add("text " + Pair(x, baseline) + " [" + text + "] bg " + Hex(background));
}

void RecordingPrintDevice::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
    Add("line " + Pair(x1, y1) + "-" + Pair(x2, y2) + " w" + std::to_string(penWidth));
}

void RecordingPrintDevice::DrawRect(int left, int top, int right, int bottom, PrintColor fill, bool outline,
                                    int penWidth) {
    Add("rect " + Pair(left, top) + "-" + Pair(right, bottom) + " fill " + Hex(fill) +
        (outline ? " outline w" + std::to_string(penWidth) : std::string(" nooutline")));
}

bool RecordingPrintDevice::DrawImage(const std::string& path, int left, int top, int right, int bottom) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    Add("image " + Pair(left, top) + "-" + Pair(right, bottom) + " " + path);
    return true;
}

std::vector<std::vector<std::string>> RecordingPrintDevice::PageTexts() const {
    std::vector<std::vector<std::string>> pages;
    for (const std::string& op : *operations_) {
        if (op.rfind("open ", 0) == 0) pages.emplace_back();
        else if (op.rfind("text ", 0) == 0 && !pages.empty()) pages.back().push_back(op.substr(5));
    }
    return pages;
}
