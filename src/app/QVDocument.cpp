#include "QVDocument.h"

#include "MessageFunctions.h"
#include "QVWindow.h"

#include <vector>

bool QVDocument::Close(CWindow* over) {
    if (OpenWindowCount <= 0) return true;
    if (AskConfirmation(over, "Ci sono finestre attive.", "Uscire comunque?") != 1) return false;
    CloseAll();
    return true;
}

void QVDocument::CloseAll() {
    std::vector<QVWindow*> open;
    for (QVWindow* window : OpenWindowList) {
        if (window == nullptr) break;
        open.push_back(window);
    }
    for (QVWindow* window : open) window->Close();
}
