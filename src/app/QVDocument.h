#pragma once

class CWindow;

// The application's document, under which every program window opens. Closing it closes them all,
// after the user has agreed to when some are open.
class QVDocument {
public:
    // True when the document may go: no program window was open, or the user answered yes to
    // "Ci sono finestre attive." / "Uscire comunque?" and every window was closed.
    static bool Close(CWindow* over);
    // Closes every program window without asking.
    static void CloseAll();
};
