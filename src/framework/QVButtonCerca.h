#pragma once
#include "QVSearchButton.h"

// The standard button "Cerca" (command 20010): it switches the window's lookup mode on and off (the
// lookup buttons appear or disappear) and gives the focus back to the field that had it.
class QVButtonCerca : public QVSearchButton {
public:
    static constexpr int Command = 20010;
    QVButtonCerca(CView* parent, const CRect& rect);

protected:
    void AfterPress(CView* remembered) override;
};
