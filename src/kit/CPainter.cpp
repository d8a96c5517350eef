#include "CPainter.h"
#include "CImage.h"
#include "QtText.h"
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>

namespace {
bool recording = false;
std::vector<std::string> recorded;

QColor ToColor(KColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
QRect ToQRect(const PixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }
// Qt strokes a rectangle one pen width larger than the rectangle: the outline of the pixels left to
// right and top to bottom is the rectangle of that size, so that the right and bottom edges fall on
// the pixels named and not one beyond (outside a view they would be lost).
QRect ToOutline(const PixelRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
}  // namespace

CPainter::CPainter(QPainter& painter) : painter_(painter) {}

void CPainter::SetPen(KColor color, int width) {
    QPen pen(ToColor(color));
    pen.setWidth(width);
    painter_.setPen(pen);
}

void CPainter::SetNoPen() { painter_.setPen(Qt::NoPen); }

void CPainter::SetBrush(KColor color) { painter_.setBrush(ToColor(color)); }

void CPainter::SetNoBrush() { painter_.setBrush(Qt::NoBrush); }

void CPainter::SetFont(const CFont& font) { painter_.setFont(font.ToQt()); }

void CPainter::SetTextColor(KColor color) { textColor_ = color; }

void CPainter::DrawLine(int x1, int y1, int x2, int y2) { painter_.drawLine(x1, y1, x2, y2); }

void CPainter::DrawRect(const PixelRect& rect) { painter_.drawRect(ToOutline(rect)); }

void CPainter::DrawRoundRect(const PixelRect& rect, int radiusH, int radiusV) {
    painter_.drawRoundedRect(ToOutline(rect), radiusH, radiusV);
}

void CPainter::DrawOval(const PixelRect& rect) { painter_.drawEllipse(ToOutline(rect)); }

void CPainter::FillRect(const PixelRect& rect, KColor color) { painter_.fillRect(ToQRect(rect), ToColor(color)); }

void CPainter::DrawText(int x, int baseline, const std::string& text) {
    if (recording && !text.empty()) {
        recorded.push_back(text);
    }
    QPen saved = painter_.pen();
    painter_.setPen(ToColor(textColor_));
    painter_.drawText(x, baseline, QtText::ToQt(text));
    painter_.setPen(saved);
}

int CPainter::TextWidth(const std::string& text) const {
    return painter_.fontMetrics().horizontalAdvance(QtText::ToQt(text));
}

int CPainter::Ascent() const { return painter_.fontMetrics().ascent(); }

void CPainter::DrawImage(const CImage& image, int x, int y, const PixelRect* clip) {
    if (clip) {
        painter_.save();
        painter_.setClipRect(ToQRect(*clip));
        painter_.drawImage(x, y, image.ToQt());
        painter_.restore();
    } else {
        painter_.drawImage(x, y, image.ToQt());
    }
}

void CPainter::DrawImage(const CImage& image, const PixelRect& target) {
    painter_.drawImage(QRect(target.left, target.top, target.Width(), target.Height()), image.ToQt());
}

void CPainter::StartRecording() {
    recording = true;
    recorded.clear();
}

std::vector<std::string> CPainter::StopRecording() {
    recording = false;
    return std::move(recorded);
}
