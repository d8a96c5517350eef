#pragma once
#include <string>

class CView;
class NLineText;
class QVTextArea;

// One interface over a single-line field or a multi-line text area, so that the same window code
// drives whichever its layout uses. An unbound adapter does nothing and answers empty.
class QVFieldAdapter {
public:
    static constexpr int LineControl = 0;
    static constexpr int TextArea = 1;
    // Kind 0 a single-line control, kind 1 a text area, any other kind unbinds.
    void Bind(CView* control, int kind);
    // A text area receives the text as one line of 120 characters.
    void SetText(const std::string& text);
    std::string GetText() const;
    // Line n of a text area (1000: its whole text); a line control's text.
    std::string GetTextLine(int n) const;
    void Enable();
    void Disable();
    bool IsEnabled() const;
    void SetMask(const std::string& mask);
    CView* GetControl() const;
    void NotifyFocusGained();

private:
    NLineText* line_ = nullptr;
    QVTextArea* area_ = nullptr;
    int kind_ = -1;
};
