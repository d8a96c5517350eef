#pragma once
#include "NTextEdit.h"
#include <string>

// A multi-line note editor with its own copy (Ctrl+K) and paste (Ctrl+H): a pasted text of several
// lines splits the current line, its first line joining the text before the caret and the text
// after the caret staying on that line.
class QVNoteEditor : public NTextEdit {
public:
    using NTextEdit::NTextEdit;
    int KeyFilter(int key, bool shift, bool control) override;
    void Paste(const std::string& clip);
};
