#pragma once
#include "CPoint.h"
#include <string>
#include <vector>

class CView;

// A menu of commands that opens at a point of a view and returns the one chosen (a window's own
// menu, opened by the right mouse button). Under a test's modal script nothing opens: the menu is
// recorded, its item texts in order, and the script's next menu answer is chosen (none when it has
// no answer).
class CPopupMenu {
public:
    struct Item {
        int command = 0;
        std::string text;  // Windows-1252
    };
    // The command of the item chosen, 0 when the menu was closed without a choice.
    static int Choose(CView& view, const CPoint& where, const std::vector<Item>& items);
};
