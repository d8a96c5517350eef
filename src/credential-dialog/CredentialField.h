#pragma once
#include "NLineText.h"

// A field of the credential dialog: takes every printable Windows-1252 character exactly as typed
// or pasted (nothing trimmed, padded, turned to capitals or replaced), at most CredentialForm's
// 64 characters, and can show marks in place of its characters (the password fields). A click
// gives it the focus; Ctrl+V pastes the first line of the clipboard as far as the limit allows.
class CredentialField : public NLineText {
public:
    CredentialField(CView* parent, const CPoint& origin, float widthInCells, bool masked);

    int KeyFilter(int key, bool shift, bool control) override;
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    // A thin grey border round the text.
    void Draw(CPainter& painter) override;

private:
    // A character typed now would go in (the field is not full, or it replaces one).
    bool TakesCharacter() const;
    void Paste();
};
