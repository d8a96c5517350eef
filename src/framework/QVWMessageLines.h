#pragma once
#include "QVModalWindow.h"
#include <string>
#include <vector>

// A message of up to ten lines with an "Ok" button, sized to its lines.
class QVWMessageLines : public QVModalWindow {
public:
    QVWMessageLines(CWindow* owner, const char* const lines[10], float left, float top, float right, float bottom,
                    const std::string& title);
    void DoCommand(int id, long argument) override;
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// Shows up to ten lines (given from the first slot on, null after the last) and returns when the user
// has closed the box. With a caption the box carries it as its title and shows the first six lines.
void ShowMessageLines(CWindow* window, const char* caption, const char* const lines[10]);
