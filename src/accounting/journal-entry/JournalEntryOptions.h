#pragma once

// The seventeen option bytes an opener hands to the journal entry window, in their fixed order;
// the window reads some of them and hands all of them on, unchanged, to the windows it opens.
struct JournalEntryOptions {
    unsigned char optionByte17 = 0;  // also steers the destination of due dates
    unsigned char agentsEnabled = 0;
    unsigned char areaManagersEnabled = 0;
    unsigned char costCentresEnabled = 0;
    unsigned char wordPadEnabled = 0;
    unsigned char paintEnabled = 0;
    unsigned char wordEnabled = 0;
    unsigned char spreadsheetEnabled = 0;
    unsigned char scanEnabled = 0;
    unsigned char viewerEnabled = 0;
    unsigned char soundEnabled = 0;
    unsigned char phoneEnabled = 0;
    unsigned char optionByte29 = 0;
    unsigned char optionByte30 = 0;
    unsigned char internetEnabled = 0;
    unsigned char optionByte32 = 0;
    unsigned char optionByte33 = 0;
};
