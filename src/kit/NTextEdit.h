#pragma once
#include "CFont.h"
#include "CPainter.h"
#include "CView.h"
#include <string>

// A multi-line edit. As in the one-line edit every key first goes through KeyFilter, which returns
// the character to put in (Enter puts a line end) or 0, and then goes on to the window's DoKey. Qt's
// own editing keys, shortcuts, context menu and drag and drop are off. Lines end with '\n'.
// Draw paints over the edge of the edit (the frame round the text), in the view's pixels.
class NTextEdit : public CView {
public:
    NTextEdit(CView* parent, const CRect& frame);
    std::string GetText() const;
    void SetText(const std::string& text);
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }
    int GetCaret() const;
    void SetCaret(int position);
    bool HasSelection() const;
    std::string GetSelectedText() const;
    void SetSelection(int start, int end);
    void SetColors(KColor background, KColor text);
    void SetFont(const CFont& font);
    void SetReadOnly(bool on);
    bool IsFocusable() const override { return true; }

    virtual int KeyFilter(int key, bool shift, bool control);
    void OnKey(int key, bool shift, bool control) override;
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseMove(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;

protected:
    void Apply(int character, bool shift);

private:
    int maxLength_ = 32000;
    bool readOnly_ = false;
};
