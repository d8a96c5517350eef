#include "QVDocument.h"

#include "MessageFunctions.h"
#include "QVWindow.h"
#include "framework/FrameBridge.h"
#include "framework/OfficeBridge.h"
#include "framework/ReportLinkEntries.h"

#include <vector>

bool QVDocument::Close(CWindow* over) {
    int framework = FrameLoaded ? FrameCountWindows() : 0;
    int reports = KORMARPTLNKCountWindows();
    if (OpenWindowCount > 0 || framework != 0 || reports != 0) {
        if (AskConfirmation(over, "Ci sono finestre attive.", "Uscire comunque?") != 1) return false;
        if (FrameLoaded) {
            if (framework > 0) FrameCloseAll();
            FrameDisconnect();
        }
        if (reports > 0) KORMARPTLNKCloseAllWindows();
    } else if (FrameLoaded) {
        FrameDisconnect();
    }
    StopPdfViewer();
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
