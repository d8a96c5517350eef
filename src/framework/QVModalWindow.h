#pragma once
#include "CModal.h"
#include "QVForm.h"
#include <string>

// The base of every dialog: the look and the field bookkeeping of program windows on a modal
// window, with the dialogs' own keyboard (Ctrl shortcuts press the standard buttons, Esc presses
// Fine, Annulla or No, Enter, Tab and the cursor keys move between fields). Dialogs are not counted
// among the open windows and show no status line.
class QVModalWindow : public CModal, public QVForm {
public:
    QVModalWindow(CWindow* parent, const CRect& rect, const std::string& title, long attributes);
    ~QVModalWindow() override;

    // Presses the first enabled, visible control with the id; false when there is none.
    bool ClickButton(int id);
    void DoKey(int key, bool shift, bool control) override;
    void OnMouseMove(const CPoint& where, int button, bool shift, bool control) override;

private:
    void MoveForward(int key, bool control);
    void MoveBackward();
    void MoveFocusTo(CView* target);
};
