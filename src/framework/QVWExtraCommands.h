#pragma once
#include "QVModalWindow.h"

#include <string>
#include <vector>

class QVListBox;

// The list of a program window's extra commands. The one chosen (Ok or a double click on a line)
// closes the list and goes to the application's menu dispatch as if chosen from the menu; Ok
// without a chosen line does nothing.
class QVWExtraCommands : public QVModalWindow {
public:
    static constexpr int MaxCommands = 100;

    QVWExtraCommands(CWindow* parent, CWindow* owner);
    // Appends a line and its command (up to 100).
    void AddCommand(const std::string& text, int command);
    void DoCommand(int id, long argument) override;
    QVListBox* List() const { return list_; }
    const std::vector<int>& Commands() const { return commands_; }

private:
    void RunSelected();

    QVListBox* list_;
    std::vector<int> commands_;
    CWindow* owner_;
};
