#include "PageFormDevice.h"
#include "kit/TextMeasure.h"
#include "print/PrintForm.h"

#include <cmath>
#include <filesystem>

PageFormDevice::PageFormDevice(ReportPage& page, double left, double top) : page_(page), left_(left), top_(top) {}

std::vector<std::string> PageFormDevice::DrawForm(const std::string& path, const std::string& folder, double left,
                                                  double top, double cellWidth, double lineHeight, ReportPage& page) {
    PrintForm form;
    form.LoadFile(path);
    PageFormDevice device(page, left, top);
    form.Draw(device, static_cast<int>(std::lround(cellWidth * PixelsPerPoint)),
              static_cast<int>(std::lround(lineHeight * PixelsPerPoint)), folder);
    return form.Faults();
}

PageFont PageFormDevice::Font() const {
    return PageFont{font_.family == 1, static_cast<double>(font_.points > 0 ? font_.points : 10), font_.bold};
}

int PageFormDevice::CharWidth() const {
    const PageFont font = Font();
    return static_cast<int>(std::lround(TextMeasure::Width("A", font.fixedPitch, font.bold, font.size) * PixelsPerPoint));
}

int PageFormDevice::LineHeight() const {
    const PageFont font = Font();
    return static_cast<int>(std::lround(TextMeasure::LineHeight(font.fixedPitch, font.bold, font.size) * PixelsPerPoint));
}

int PageFormDevice::PageWidth() const { return static_cast<int>(page_.Width() * PixelsPerPoint); }
int PageFormDevice::PageHeight() const { return static_cast<int>(page_.Height() * PixelsPerPoint); }

void PageFormDevice::DrawText(int x, int baseline, const std::string& text) {
    PageText placed;
    placed.font = Font();
    placed.x = X(x);
    placed.y = Y(baseline) - TextMeasure::Ascent(placed.font.fixedPitch, placed.font.bold, placed.font.size);
    placed.text = text;
    page_.items.push_back(std::move(placed));
}

void PageFormDevice::DrawText(int x, int baseline, const std::string& text, PrintColor) { DrawText(x, baseline, text); }

void PageFormDevice::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
    page_.items.push_back(PageLine{X(x1), Y(y1), X(x2), Y(y2), std::max(0.5, penWidth / PixelsPerPoint)});
}

void PageFormDevice::DrawRect(int left, int top, int right, int bottom, PrintColor fill, bool outline, int penWidth) {
    // The display list knows one fill, light grey; a white fill is no fill.
    const bool filled = fill != PrintRgb(0xFF, 0xFF, 0xFF);
    page_.items.push_back(PageRect{X(left), Y(top), (right - left) / PixelsPerPoint, (bottom - top) / PixelsPerPoint,
                                   outline ? std::max(0.5, penWidth / PixelsPerPoint) : 0.0, filled});
}

bool PageFormDevice::DrawImage(const std::string& path, int left, int top, int right, int bottom) {
    if (!std::filesystem::exists(path)) return false;
    page_.items.push_back(PageImage{X(left), Y(top), (right - left) / PixelsPerPoint, (bottom - top) / PixelsPerPoint, path});
    return true;
}
