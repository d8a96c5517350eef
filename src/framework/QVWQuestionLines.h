#pragma once
#include "QVModalWindow.h"

#include <array>
#include <string>

// A question of up to six lines of 40 characters answered "Si", "No" or "Annulla". The caller reads
// its answer after the window has closed: 0 Si, 1 No, 2 Annulla or closed any other way.
class QVWQuestionLines : public QVModalWindow {
public:
    static constexpr int LineCount = 6;
    static constexpr int LineWidth = 40;

    // The texts (null counts as empty) are cut to 40 characters and padded with blanks.
    QVWQuestionLines(CWindow* parent, const char* const texts[LineCount], int* answer);
    void DoCommand(int id, long argument) override;
    const std::array<std::string, LineCount>& Lines() const { return lines_; }

private:
    void Answer(int value);

    std::array<std::string, LineCount> lines_;
    int* answer_;
};
