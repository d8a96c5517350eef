#include "QVFixedLabel.h"
#include "LaunchOptions.h"
#include "QVAppearance.h"

QVFixedLabel::QVFixedLabel(CView* parent, const CPoint& origin, const std::string& text) : QVLabel(parent, origin, text) {
    SetFont(CFont(CFont::FixedFamily, Appearance.GetFontStyleCode(), FontSizeSetting));
}
