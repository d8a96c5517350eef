#include "QVNoteEditor.h"
#include "QVFieldFocus.h"
#include "Clipboard.h"
#include <vector>

namespace {
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line.push_back(text[i]);
        }
    }
    lines.push_back(line);
    return lines;
}
}  // namespace

int QVNoteEditor::KeyFilter(int key, bool shift, bool control) {
    if (control && key == 11) {
        if (HasSelection()) {
            Clipboard::SetText(GetSelectedText());
        }
        return 0;
    }
    if (control && key == 8) {
        Paste(Clipboard::GetText());
        return 0;
    }
    return NTextEdit::KeyFilter(key, shift, control);
}

void QVNoteEditor::Paste(const std::string& clip) {
    if (clip.empty()) {
        return;
    }
    const std::string text = GetText();
    int start = 0;
    int end = 0;
    QVFieldFocus::SelectionRange(*this, text, start, end);
    // The current line: its text before the caret (or selection) and after it.
    const size_t lineStart = text.rfind('\n', start == 0 ? std::string::npos : static_cast<size_t>(start - 1));
    const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    const size_t lineEnd = text.find('\n', static_cast<size_t>(end));
    const size_t to = lineEnd == std::string::npos ? text.size() : lineEnd;
    const std::string before = text.substr(from, static_cast<size_t>(start) - from);
    const std::string after = text.substr(static_cast<size_t>(end), to - static_cast<size_t>(end));
    const std::vector<std::string> pasted = Lines(clip);
    std::string middle = before + pasted.front();
    const bool multiLineSelection = HasSelection() && GetSelectedText().find('\n') != std::string::npos;
    if (!multiLineSelection) {
        middle += after;
    }
    for (size_t i = 1; i < pasted.size(); ++i) {
        middle += "\n" + pasted[i];
    }
    if (multiLineSelection && !after.empty()) {
        middle += "\n" + after;
    }
    SetText(text.substr(0, from) + middle + text.substr(to));
    SetCaret(static_cast<int>(from + before.size() + pasted.front().size()));
}
