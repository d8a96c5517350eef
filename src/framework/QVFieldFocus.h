#pragma once
#include <string>

class CView;
class NTextEdit;

// What the input fields and text areas share around the focus: the help text shown in the status
// line when a field gains the focus, the focus change of a click (with the field exit of the field
// being left), and the range of a text selection.
class QVFieldFocus {
public:
    static void ShowHelp(CView& field, const std::string& helpText, int helpTopic);
    // Makes the view the current field after the field exit of the focused one; false when that
    // field refused its value and kept the focus.
    static bool TakeByClick(CView& field);
    // Start and end of the selection (both the caret when nothing is selected).
    static void SelectionRange(const NTextEdit& edit, const std::string& text, int& start, int& end);
};
