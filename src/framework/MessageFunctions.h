#pragma once

class CView;

// The message box over the window of a view, with up to three lines (a null line stays empty);
// returns when the user has closed it.
void ShowMessage(CView* view, const char* text1, const char* text2 = nullptr, const char* text3 = nullptr);
// The yes/no question over the window of a view: 1 for "Si", 0 for "No".
short AskConfirmation(CView* view, const char* text1, const char* text2 = nullptr, const char* text3 = nullptr);
// The mouse cursor of the view's window: 4 busy, 0 the arrow.
void SetWindowCursor(CView* view, int cursor);
// Keeps the help file's name for the help requests of the program.
void OpenHelpFile(const char* name);
// The help file's name given at start-up.
const char* HelpFileName();
