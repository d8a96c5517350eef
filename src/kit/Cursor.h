#pragma once

class CView;

// The mouse cursor of a window: 0 the arrow, 1 the text cursor, 4 busy, 5 to 7 the three positions of
// the metronome that swings while a print run sends its lines. The busy and metronome cursors cover
// the whole program until they are set back or the mouse next moves over a window of the program.
class Cursor {
public:
    static constexpr int Arrow = 0;
    static constexpr int Text = 1;
    static constexpr int Busy = 4;
    static constexpr int Metronome0 = 5;  // the arm upright
    static constexpr int Metronome1 = 6;  // leaning left
    static constexpr int Metronome2 = 7;  // leaning right
    static void Set(CView* view, int code);
    // The cursor that the view's window shows now.
    static int Get(const CView* view);
    static void ClearBusy();
    // Draws the three metronome images; until then, and after DestroyMetronome, setting a metronome
    // cursor changes nothing. Destroying them while one is shown gives the arrow back.
    static void LoadMetronome();
    static void DestroyMetronome();
    static bool MetronomeLoaded();
};
