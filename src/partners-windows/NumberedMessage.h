#pragma once

class CView;

// The message box of up to three catalogue messages given by number; a number 0 leaves its line
// empty.
void ShowNumberedMessage(CView* view, int first, int second = 0, int third = 0);
