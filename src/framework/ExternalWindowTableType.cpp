#include "ExternalWindowTableType.h"

ExternalWindowTableType ExternalWindowTable;

void ExternalWindowTableType::MarkClosed(const CWindow* window) {
    if (!inUse) {
        return;
    }
    for (Slot& slot : slots) {
        if (slot.window == window) {
            slot.state = Closed;
        }
    }
}
