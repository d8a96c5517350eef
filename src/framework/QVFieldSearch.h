#pragma once
#include <string>

class CWindow;
class QVTextField;

// The field search that the lookup buttons, Ctrl+F in a field and the "Cerca+" button share: the
// request goes first to the customisation (framework library when loaded, else the plug-in) as a
// value-map record; when nobody answers, the program's search window opens on the field's table.
class QVFieldSearch {
public:
    // C_TIPO of the request: 1 when the text sent is the linked field's own, 0 another control's
    // text, -1 a search from "Cerca+".
    static constexpr double OwnText = 1.0;
    static constexpr double OtherText = 0.0;
    static constexpr double PlusSearch = -1.0;

    // Clears SearchValueChosen, offers the request, and writes an answer into the field (then
    // SearchValueChosen is 1 when it is not blank) or runs the search window on the field.
    // initialKey -1 opens the window without searching. The field must have a search object.
    static void Run(CWindow* window, QVTextField* field, const std::string& input, const std::string& tableText,
                    double kind, int initialKey);
};
