#pragma once
#include <array>

class CWindow;

// The windows opened for outside callers: 400 slots, each a window and its state, and a flag that
// tells that the table is in use. A window that closes marks its slots closed (-2).
class ExternalWindowTableType {
public:
    static constexpr int Slots = 400;
    static constexpr int Closed = -2;
    struct Slot {
        const CWindow* window = nullptr;
        int state = 0;
    };
    bool inUse = false;
    std::array<Slot, Slots> slots{};
    void MarkClosed(const CWindow* window);
};

extern ExternalWindowTableType ExternalWindowTable;
