#pragma once
#include "CFont.h"
#include "CPainter.h"
#include "CView.h"
#include <string>

// A static text at an origin; its frame follows the text and the font.
class CText : public CView {
public:
    CText(CView* parent, const CPoint& origin, const std::string& text);
    virtual void SetText(const std::string& text);
    std::string GetText() const { return text_; }
    void SetFont(const CFont& font);
    const CFont& GetFont() const { return font_; }
    void SetTextColor(KColor color);
    void Draw(CPainter& painter) override;

private:
    void Fit();
    CPoint origin_;
    std::string text_;
    CFont font_;
    KColor color_ = CPainter::Black;
};
