#pragma once
#include "QVSearchButton.h"

// The standard button "Cerca+" (command 20012): it runs the field search on the field that had the
// focus when it was pressed (the plug-in first, then the search window).
class QVButtonCercaPlus : public QVSearchButton {
public:
    static constexpr int Command = 20012;
    QVButtonCercaPlus(CView* parent, const CRect& rect);

protected:
    void AfterPress(CView* remembered) override;
};
