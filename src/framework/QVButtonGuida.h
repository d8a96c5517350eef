#pragma once
#include "QVButton.h"

// The standard button "Guida" (command 20011): pressed, it sends its command without the field exit
// of the field being left and without becoming the current field, so that help opens on a field
// whose value is not valid yet.
class QVButtonGuida : public QVButton {
public:
    static constexpr int Command = 20011;
    QVButtonGuida(CView* parent, const CRect& rect);
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;
};
