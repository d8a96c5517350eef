#pragma once

class CWindow;

// The application's document, under which every program window opens. Closing it closes them all,
// after the user has agreed to when some are open, in the program or in the outside libraries (the
// framework library's and the report link's windows; the navigator panel has none here).
class QVDocument {
public:
    // True when the document may go: nothing was open, or the user answered yes to "Ci sono
    // finestre attive." / "Uscire comunque?" and every window was closed. A no closes nothing. The
    // framework library is disconnected and the PDF viewer stopped whenever the document goes.
    static bool Close(CWindow* over);
    // Closes every program window without asking.
    static void CloseAll();
};
