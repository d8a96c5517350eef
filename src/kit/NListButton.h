#pragma once
#include "CFont.h"
#include "CView.h"
#include <string>
#include <vector>

// A drop-down list: one line shows the chosen item; the list opens with the mouse or Alt+Down. A
// choice by the user sends the list's id to its window (DoCommand(id, 0)); SetSelected does not.
// Tab, Enter, Esc and the Ctrl keys go to the window as for every control.
//
// Control attributes: DisabledAttribute creates the list disabled, InvisibleAttribute hidden; other
// bits are kept (GetAttributes) and change nothing.
class NListButton : public CView {
public:
    static constexpr long DisabledAttribute = 0x1;
    static constexpr long InvisibleAttribute = 0x2;

    NListButton(CView* parent, const CRect& frame, long attributes = 0);
    long GetAttributes() const { return attributes_; }
    void AddItem(const std::string& text);
    void Clear();
    int Count() const;
    std::string GetItem(int index) const;
    // The chosen item, -1 when none.
    int GetSelected() const;
    void SetSelected(int index);
    void SetFont(const CFont& font);
    // The closed field is this many pixels high from the frame's top (the frame's own height is where
    // the open list may reach); 0 = the frame's height.
    void SetFieldHeight(int pixels);
    int GetFieldHeight() const;
    void SetFrame(const CRect& frame) override;
    bool IsFocusable() const override { return true; }
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnKey(int key, bool shift, bool control) override;
    // The list was opened (for tests and for windows that fill it late).
    bool IsOpen() const;
    void Open();
    void CloseList();

private:
    long attributes_ = 0;
    int fieldHeight_ = 0;
};
