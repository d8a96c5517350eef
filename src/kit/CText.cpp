#include "CText.h"
#include <QFontMetrics>
#include <QFont>

CText::CText(CView* parent, const CPoint& origin, const std::string& text)
    : CView(parent, CRect(origin.h, origin.v, origin.h + 1, origin.v + 1)), origin_(origin), text_(text) {
    Fit();
}

void CText::SetText(const std::string& text) {
    text_ = text;
    Fit();
    Invalidate();
}

void CText::SetFont(const CFont& font) {
    font_ = font;
    Fit();
    Invalidate();
}

void CText::SetTextColor(KColor color) {
    color_ = color;
    Invalidate();
}

void CText::Fit() {
    QFontMetrics metrics(font_.ToQt());
    const float width = static_cast<float>(std::max(1, font_.TextWidth(text_.c_str())));
    SetFrame(CRect(origin_.h, origin_.v, origin_.h + width, origin_.v + static_cast<float>(metrics.height())));
}

void CText::Draw(CPainter& painter) {
    painter.SetFont(font_);
    painter.SetTextColor(color_);
    painter.DrawText(0, painter.Ascent(), text_);
}
