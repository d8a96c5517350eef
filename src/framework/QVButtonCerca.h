#pragma once
#include "QVButton.h"

// The standard button "Cerca" (command 20010): it remembers the field that had the focus when it was
// pressed, so that the search runs on that field.
class QVButtonCerca : public QVButton {
public:
    static constexpr int Command = 20010;
    QVButtonCerca(CView* parent, const CRect& rect);
    void PressByKey(CView* focused) override;
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;
    // The view that held the focus when the button was pressed (the field to search on).
    CView* GetRememberedField() const { return remembered_; }

private:
    CView* remembered_ = nullptr;
};
