#include "QVLabel.h"
#include "LaunchOptions.h"
#include "QVAppearance.h"

QVLabel::QVLabel(CView* parent, const CPoint& origin, const std::string& text) : CText(parent, origin, text) {
    SetId(LabelId);
    SetFont(CFont(Appearance.GetFontFamilyCode(), Appearance.GetFontStyleCode(),
                  FontSizeSetting - (Appearance.IsFixed() ? 0 : 1)));
}

void QVLabel::SetText(const std::string& text) {
    const PixelRect old = GetPixelFrame();
    CText::SetText(text);
    if (GetParent()) {
        GetParent()->Invalidate(old);
    }
}
