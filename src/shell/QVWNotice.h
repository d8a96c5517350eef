#pragma once
#include "QVWLinesBox.h"

// A small box of three lines of text and the button "Ok": the dispatcher explains with it why it
// opens no further window. A line passed as null is left out and leaves its place empty.
class QVWNotice : public QVWLinesBox {
public:
    QVWNotice(CWindow* parent, const char* line1, const char* line2, const char* line3, const char* title);
    void Draw(CPainter& painter) override;
    // Whether the box draws its own grey rounded frame (flat style) instead of a group frame.
    bool DrawsRoundFrame() const { return roundFrame_; }

private:
    bool roundFrame_ = false;
};
