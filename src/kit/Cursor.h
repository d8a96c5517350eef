#pragma once

class CView;

// The mouse cursor of a window: 0 the arrow, 1 the text cursor, 4 busy. The busy cursor covers the
// whole program until it is set back or the mouse next moves over a window of the program.
class Cursor {
public:
    static constexpr int Arrow = 0;
    static constexpr int Text = 1;
    static constexpr int Busy = 4;
    static void Set(CView* view, int code);
    // The cursor that the view's window shows now.
    static int Get(const CView* view);
    static void ClearBusy();
};
