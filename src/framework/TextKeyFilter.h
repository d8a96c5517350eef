#pragma once
#include <functional>

class CView;

// The first steps of the key filter that the one-line and the multi-line text controls share.
class TextKeyFilter {
public:
    // The quote becomes a back quote and, on a MySQL company database, a backslash typed without
    // control a slash; F6 without shift asks for the target's lookup; with control, key 11 copies
    // and key 8 pastes, and every control key 1 to 20 is used up; the window's own keys stay with
    // the window; a negative key is read as its byte; control characters other than backspace are
    // dropped. Returns the key to go on with, or 0 when it is used up.
    static int Leading(int key, bool shift, bool control, CView* target, const std::function<void()>& copy,
                       const std::function<void()>& paste);
    // Tab, Enter, Escape, Up, Down, BackTab, PreviousPage and NextPage: the window moves with them.
    static bool IsWindowKey(int key);
};
