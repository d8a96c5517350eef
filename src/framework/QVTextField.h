#pragma once
#include "NLineText.h"
#include "QVInputMask.h"
#include <string>

class QVObject;

// The one-line input field of every window: an edit that takes an input mask, shows its help text
// in the status line while it has the focus, colours itself when focused, reports its field exit to
// the window on a click elsewhere, and marks the form modified on every accepted change.
class QVTextField : public NLineText {
public:
    static constexpr long DefaultAttributes = 0x2080;
    static constexpr int ClassId = 20047;

    QVTextField(CView* parent, const CPoint& origin, float widthInCells, const std::string& mask,
                long attributes = DefaultAttributes, float limit = 1000.0f, int limitCount = 1000, bool concealed = false);

    void SetMask(const std::string& mask);
    const std::string& GetMask() const { return mask_.Text(); }
    const QVInputMask& Mask() const { return mask_; }
    // Empties the field: blanks at the codes and literals in place when the mask has literals.
    short Clear();
    void SetText(const std::string& text) override;
    void SetHelpText(const std::string& text) { helpText_ = text.substr(0, 127); }
    const std::string& GetHelpText() const { return helpText_; }
    void SetHelpTopic(int topic) { helpTopic_ = topic; }
    void SetSearchObject(QVObject* object) { searchObject_ = object; }
    QVObject* GetSearchObject() const { return searchObject_; }
    char GetTypeLetter() const { return typeLetter_; }
    bool IsConcealed() const { return concealed_; }
    void SetKeptHidden(bool on) { keptHidden_ = on; }

    int KeyFilter(int key, bool shift, bool control) override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;
    void Draw(CPainter& painter) override;
    void Show() override;
    void Hide() override;
    void Enable() override;
    void Disable() override;

protected:
    enum class Look { Normal, Focused, Disabled };
    void UseLook(Look look);
    void SetTypeLetter(char letter) { typeLetter_ = letter; }
    void MarkModified();
    // The field exit of the field being left and the focus change of a click; false when the click
    // is dropped (the field being left kept the focus).
    bool TakeFocusByClick();
    void Paste();
    void CopySelection();
    // The base steps of the focus change (help text, caret, colours), for derived fields.
    void TextFocusGained();
    void TextFocusLost();

private:
    int MoveRight(int caret) const;
    int MoveLeft(int caret) const;
    int TypeIntoLiteralMask(unsigned char c);
    void PlacePasted(const std::string& source, std::string& text, int& position, bool stopOnRefusal, int& taken,
                     bool& refused) const;
    void RemoveWithLiterals(bool backspace);
    unsigned char Normalised(unsigned char c, int position) const;
    QVInputMask mask_;
    std::string helpText_;
    QVObject* searchObject_ = nullptr;
    int helpTopic_ = 0;
    bool concealed_;
    char typeLetter_ = 'T';
    bool keptHidden_ = false;
};
