#pragma once
#include "QVToggleButton.h"

// A check box drawn by the program with its own two images; disabled, a light-grey grid covers the
// image.
class QVImageCheckBox : public QVToggleButton {
public:
    QVImageCheckBox(CView* parent, const CRect& frame, const std::string& caption, long attributes = 0);
    void SetFocusMark(bool on) { focusMark_ = on; }
    bool GetFocusMark() const { return focusMark_; }
    void Draw(CPainter& painter) override;

private:
    bool focusMark_ = false;
};
