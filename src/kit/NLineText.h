#pragma once
#include "CFont.h"
#include "CPainter.h"
#include "CView.h"
#include <string>

// A one-line edit. Every key first goes through KeyFilter, which returns the character to put in
// (1 to 255, or 8 backspace and 127 delete, or a caret key with shift to extend the selection) or 0 for
// nothing; then the key goes on to the window's DoKey. Insert toggles the overwrite mode, in which a
// typed character replaces the one at the caret. Qt's own editing keys, shortcuts, context menu,
// drag and drop, middle-button paste and select-all-on-focus are all off: what the filter lets in is
// the only way text enters by the keyboard.
//
// The frame is the text area; the box drawn round a field (Draw, over the edit) has one pixel more
// on the top, left and right and two more below; BoxRect gives it in Draw's coordinates.
class NLineText : public CView {
public:
    static constexpr long OverwriteAttribute = 0x2000;

    NLineText(CView* parent, const CPoint& origin, float width, long attributes);

    std::string GetText() const;
    virtual void SetText(const std::string& text);
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }
    int GetCaret() const;
    void SetCaret(int position);
    bool HasSelection() const;
    std::string GetSelectedText() const;
    void SetSelection(int start, int end);
    // The selected positions [start, end); both the caret when nothing is selected.
    void GetSelection(int& start, int& end) const;
    bool IsOverwrite() const { return overwrite_; }
    void SetOverwrite(bool on) { overwrite_ = on; }
    void SetColors(KColor background, KColor text);
    KColor GetBackground() const { return background_; }
    KColor GetTextColor() const { return textColor_; }
    void SetFont(const CFont& font);
    // Shows a mark in place of each character (password fields); the text itself is unchanged.
    void SetMasked(bool on);
    bool IsMasked() const;
    void ClearText() { SetText(std::string()); }
    PixelRect BoxRect() const;

    // The character to insert for a key, or 0.
    virtual int KeyFilter(int key, bool shift, bool control);
    void OnKey(int key, bool shift, bool control) override;
    // Caret placement and selection by the mouse (Qt's edit handling, left button only).
    bool IsFocusable() const override { return true; }
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseMove(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;
    void OnDoubleClick(const CPoint& where, int button, bool shift, bool control) override;
    void SetFrame(const CRect& frame) override;

protected:
    // Puts the filtered character into the text.
    void Apply(int character, bool shift);

private:
    int Length() const;
    void Insert(unsigned char c);
    void Remove(int start, int count);
    CFont font_;
    int maxLength_ = 1000;
    bool overwrite_ = false;
    KColor background_ = CPainter::White;
    KColor textColor_ = CPainter::Black;
};
