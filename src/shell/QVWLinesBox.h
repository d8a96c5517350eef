#pragma once
#include "QVModalWindow.h"

#include <optional>
#include <string>

// What the about box and the notice box share: three lines of text, each possibly absent (kept as
// the box's own copies), and the button "Ok" (20001) that closes the box.
class QVWLinesBox : public QVModalWindow {
public:
    void DoCommand(int id, long argument) override;
    const std::optional<std::string>& Line(int index) const { return lines_[index]; }

protected:
    QVWLinesBox(CWindow* parent, const CRect& rect, const char* line1, const char* line2, const char* line3,
                const char* title);
    // Draws each present line at x, the first at y and the next ones 20 pixels lower.
    void DrawLines(CPainter& painter, int x, int y) const;

private:
    std::optional<std::string> lines_[3];
};
