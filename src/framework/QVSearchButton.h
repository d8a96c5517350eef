#pragma once
#include "QVButton.h"

// A button that searches on a field ("Cerca", "Cerca+"): it remembers the view that had the focus
// when it was pressed, by the mouse or by its Ctrl shortcut, until the press is over.
class QVSearchButton : public QVButton {
public:
    explicit QVSearchButton(const QVButtonDescription& description, int command);
    void PressByKey(CView* focused) override;
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;
    // The view that held the focus when the button was pressed (the field to search on).
    CView* GetRememberedField() const { return remembered_; }

protected:
    // What the button does once its command went to the window, with the remembered view.
    virtual void AfterPress(CView*) {}

private:
    CView* remembered_ = nullptr;
};
