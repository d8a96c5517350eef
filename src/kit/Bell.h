#pragma once

// The display's beep. Tests read how often it rang.
class Bell {
public:
    static void Ring();
    static int Count();
    static void ResetCount();
};
