#pragma once
#include "QVModalWindow.h"

#include <optional>
#include <string>

// A small box of three lines of text and the button "Ok": the dispatcher explains with it why it
// opens no further window. A line passed as null is left out and leaves its place empty.
class QVWNotice : public QVModalWindow {
public:
    QVWNotice(CWindow* parent, const char* line1, const char* line2, const char* line3, const char* title);
    void DoCommand(int id, long argument) override;
    void Draw(CPainter& painter) override;
    const std::optional<std::string>& Line(int index) const { return lines_[index]; }
    // Whether the box draws its own grey rounded frame (flat style) instead of a group frame.
    bool DrawsRoundFrame() const { return roundFrame_; }

private:
    std::optional<std::string> lines_[3];
    bool roundFrame_ = false;
};
