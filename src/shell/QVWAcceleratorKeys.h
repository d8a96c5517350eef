#pragma once
#include "framework/QVWindow.h"

class QVListBox;

// The help window that lists the program's keyboard shortcuts, one catalogue line per key, in a
// fixed order. It changes nothing.
class QVWAcceleratorKeys : public QVWindow {
public:
    static constexpr int OkCommand = 20001;
    static constexpr int LineCount = 29;
    // The catalogue messages of the lines, top to bottom.
    static const int LineMessages[LineCount];

    explicit QVWAcceleratorKeys(CWindow* parent);

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    const QVListBox& Lines() const { return *lines_; }

private:
    std::string title_;
    QVListBox* lines_ = nullptr;
};
