#pragma once
#include "framework/QVButtonMappa.h"

// The map button of the windows that keep an address's coordinates: pressed with the first mouse
// button it runs the window's map action, pressed with another one it asks for the coordinates
// dialog. Either press fires the command; the window reads which button it was. The release that
// follows a double click fires nothing.
class QVButtonMappaGeo : public QVButtonMappa {
public:
    QVButtonMappaGeo(CView* parent, const CRect& rect);

    bool PressedWithOtherButton() const { return otherButton_; }
    bool PressedWithFirstButton() const { return firstButton_; }

    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;
    void OnDoubleClick(const CPoint& where, int button, bool shift, bool control) override;

private:
    bool otherButton_ = false;
    bool firstButton_ = false;
    bool doubleClick_ = false;
};
