#pragma once
#include "CView.h"
#include <string>

class QVColumnList;

// The header line of a column list: one row above the list, on the window's background, scrolled
// sideways with the list's rows.
class QVColumnListHeader : public CView {
public:
    QVColumnListHeader(CView* parent, const CRect& frame, const QVColumnList& list);
    void Draw(CPainter& painter) override;

private:
    const QVColumnList& list_;
};
