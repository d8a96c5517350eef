#pragma once
#include "CApplication.h"
#include "CFont.h"
#include <string>

class CWindow;

// Width and height in pixels of one character cell of the screen font, measured once at start-up.
extern int CellWidth;
extern int CellHeight;
// The font of labels, fields and windows.
extern CFont ScreenFont;
// The fixed-pitch font of the same cell size, for drop-down lists.
extern CFont ProgramFont;
// The window over which program windows are created (null: the desktop).
extern CWindow* ProgramWindowParent;
// Catalogue texts 3 to 7, loaded at start-up.
extern std::string StandardTexts[5];

// The application class between the kit's application and the program's own: its StartUp measures
// the character cell and sets up the fonts and the standard texts before any window is built.
class QVDisplayApplication : public CApplication {
public:
    using CApplication::CApplication;
    void StartUp() override;
    // The display set-up of StartUp: fonts and cell from the appearance and the font size setting,
    // the error box of the database layer, the catalogue and the standard texts.
    static void SetUpDisplay();
    // The cell of a font, truncated toward zero (also used by tests with other sizes).
    static void MeasureCell(const CFont& font, int& width, int& height);
};
