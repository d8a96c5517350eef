#pragma once
#include "QVButton.h"

class QVTextArea;
class QVForm;
class QVTextField;

// The small "..." button after a code field: visible only while its window is in lookup mode, it
// runs the field search on its linked field (the plug-in first, then the search window) and, when a
// value was chosen, moves on from the field with Enter.
class QVLookupButton : public QVButton {
public:
    static constexpr int TargetCommand = 29997;
    static constexpr int PlainCommand = 29998;

    // The rectangle is the one-cell rectangle after the field; the text target is the control whose
    // text goes with the request (it may be the linked field itself).
    QVLookupButton(CView* parent, const CRect& rect, QVTextField* linked, QVTextField* target, int initialKey, short targetFlag);
    QVLookupButton(CView* parent, const CRect& rect, QVTextField* linked, QVTextArea* target, int initialKey, short targetFlag);

    QVTextField* GetLinkedField() const { return linked_; }
    CView* GetTextTarget() const;
    int GetInitialKey() const { return initialKey_; }

    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint&, int, bool, bool) override {}
    // The request and the focus moves of a press, from the request on (Ctrl+F in the field starts here).
    void RunRequest();

    // "Cerca" flips the window's lookup mode: the lookup buttons of the current page are shown or
    // hidden, and the targets of 29997 buttons on every page are enabled or disabled.
    static void SwitchLookupMode(QVForm& form);
    // A field enabled or disabled in lookup mode: its lookup buttons on the current page are shown or
    // hidden, and the text targets of its 29997 buttons on every page enabled or disabled with it.
    static void FollowField(QVTextField* field, bool enabled);
    // Ctrl+F in a field or text area: the request of the first lookup button of the current page
    // whose text target is the view; nothing while a search window is open or when there is none,
    // a beep when the button's field has no table.
    static void RequestFor(CView* target);
    // The first lookup button of the current page whose text target is the view, or null.
    static QVLookupButton* ForTarget(QVForm& form, const CView* target);

private:
    QVLookupButton(CView* parent, const CRect& rect, QVTextField* linked, int initialKey, short targetFlag);
    std::string TargetText() const;
    void Place(short targetFlag);
    QVTextField* linked_;
    QVTextField* fieldTarget_ = nullptr;
    QVTextArea* areaTarget_ = nullptr;
    int initialKey_;
};
