#include "DevicePageSink.h"
#include "kit/PrintDevice.h"
#include "kit/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace {

PrintFont DeviceFont(const PageFont& font, int points) {
    PrintFont device;
    device.family = font.fixedPitch ? 1 : 2;
    device.bold = font.bold;
    device.points = points;
    return device;
}

}  // namespace

DevicePageSink::DevicePageSink(PrintDevice& device) : device_(device) {}

int DevicePageSink::Px(double points, double scale) const { return static_cast<int>(std::lround(points * scale)); }

void DevicePageSink::Page(const ReportPage& page) {
    if (failed_) return;
    device_.SetLandscape(page.landscape);
    if (!device_.OpenPage()) {
        failed_ = true;
        return;
    }
    ++pages_;
    if (fontScale_ <= 0) {
        // Pixels of a font point on this device, from the width of a fixed-pitch character.
        device_.SetFont(DeviceFont(PageFont{true, 10, false}, 10));
        const double measured = TextMeasure::Width("A", true, false, 10);
        fontScale_ = measured > 0 && device_.CharWidth() > 0 ? device_.CharWidth() / measured : 1;
    }
    const double scale = std::min(device_.PageWidth() / page.Width(), device_.PageHeight() / page.Height());
    for (const PageItem& item : page.items) std::visit([&](const auto& shape) { Draw(shape, scale); }, item);
    device_.ClosePage();
}

void DevicePageSink::Draw(const PageText& text, double scale) {
    if (text.text.empty()) return;
    // The point size that keeps the text as wide on the device as the layout measured it.
    const double wanted = text.font.size * scale / fontScale_;
    const int points = std::max(1, static_cast<int>(std::lround(wanted)));
    device_.SetFont(DeviceFont(text.font, points));
    const double width = TextMeasure::Width(text.text, text.font.fixedPitch, text.font.bold, points) * fontScale_;
    double x = text.x * scale;
    if (text.align == TextAlign::Right) x += text.width * scale - width;
    else if (text.align == TextAlign::Center) x += (text.width * scale - width) / 2;
    const double baseline = text.y * scale + TextMeasure::Ascent(text.font.fixedPitch, text.font.bold, points) * fontScale_;
    device_.DrawText(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(baseline)), text.text);
}

void DevicePageSink::Draw(const PageLine& line, double scale) {
    device_.DrawLine(Px(line.x1, scale), Px(line.y1, scale), Px(line.x2, scale), Px(line.y2, scale),
                     Px(line.thickness, scale));
}

void DevicePageSink::Draw(const PageRect& rect, double scale) {
    const int left = Px(rect.x, scale), top = Px(rect.y, scale);
    const int right = Px(rect.x + rect.width, scale), bottom = Px(rect.y + rect.height, scale);
    const int pen = Px(rect.thickness, scale);
    if (rect.filled) {
        device_.DrawRect(left, top, right, bottom, PrintRgb(0xE0, 0xE0, 0xE0), rect.thickness > 0, pen);
        return;
    }
    if (rect.thickness <= 0) return;
    // Only the outline, so that what lies under the rectangle stays visible.
    device_.DrawLine(left, top, right, top, pen);
    device_.DrawLine(right, top, right, bottom, pen);
    device_.DrawLine(right, bottom, left, bottom, pen);
    device_.DrawLine(left, bottom, left, top, pen);
}

void DevicePageSink::Draw(const PageImage& image, double scale) {
    device_.DrawImage(image.path, Px(image.x, scale), Px(image.y, scale), Px(image.x + image.width, scale),
                      Px(image.y + image.height, scale));
}

bool DevicePageSink::Finish() {
    const bool finished = device_.Finish();
    return finished && !failed_;
}

std::string DevicePageSink::Error() const { return device_.Error(); }
