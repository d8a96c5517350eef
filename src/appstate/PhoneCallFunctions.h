#pragma once
#include <array>

class QVWindow;

// The program functions that the current phone call opened, shared by the phone-call window, the
// start-up and the application timer: for each entry the window and its action code, in opening
// order. A free entry has no window and code -1; a companion window that the function of the
// entry before it opened carries -998 (the one the user sees) or -999.
class PhoneCallFunctions {
public:
    static constexpr int Capacity = 100;
    static constexpr int FreeCode = -1;
    static constexpr int VisibleCompanion = -998;
    static constexpr int Companion = -999;

    struct Entry {
        QVWindow* window = nullptr;
        int code = FreeCode;
    };

    static PhoneCallFunctions& Current();

    // Every entry free and both switches off.
    void Reset();
    // Every entry free; the switches stay.
    void Clear();
    // The entry at a position from 0 to Capacity - 1; a position outside answers a free entry that
    // is not kept.
    Entry& At(int position);
    // The position of the first entry with this code, -1 when none.
    int Find(int code) const;

    // A phone-call window is open; functions opened by a call are open.
    bool windowOpen = false;
    bool functionsOpen = false;

private:
    std::array<Entry, Capacity> entries_{};
    Entry outside_{};
};
