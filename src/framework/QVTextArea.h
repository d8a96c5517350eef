#pragma once
#include "NTextEdit.h"
#include <string>

class QVObject;

// The multi-line text field of notes and descriptions, sized in character cells. Its text is one
// paragraph that wraps at the column width: line n is the n-th run of `columns` characters. It
// holds at most columns x rows characters (the capacity); on leaving, the text is filled with
// blanks to the capacity, and no text can be typed past the end of the last row.
class QVTextArea : public NTextEdit {
public:
    static constexpr int ClassId = 20046;

    // The origin in pixels (usually from QVCharPoint); columns and rows in character cells.
    QVTextArea(CView* parent, const CPoint& origin, float columns, float rows, long attributes = 0);

    int GetCapacity() const { return static_cast<int>(columns_ * rows_); }
    int GetColumns() const { return static_cast<int>(columns_); }
    int GetRows() const { return static_cast<int>(rows_); }
    void SetHelpText(const std::string& text) { helpText_ = text.substr(0, 127); }
    const std::string& GetHelpText() const { return helpText_; }
    void SetHelpTopic(int topic) { helpTopic_ = topic; }
    char GetTypeLetter() const { return 'T'; }
    // The table a search from this area runs on (its own descriptor).
    void SetSearchObject(QVObject* object) { searchObject_ = object; }
    QVObject* GetSearchObject() const { return searchObject_; }

    // A non-empty text unchanged; an empty text becomes capacity blanks.
    void SetText(const std::string& text);
    // Line n padded with blanks or cut to the column width; empty past the last line.
    std::string GetLine(int n) const;
    int GetLineCount() const;

    int KeyFilter(int key, bool shift, bool control) override;
    void OnKey(int key, bool shift, bool control) override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseUp(const CPoint& where, int button, bool shift, bool control) override;
    // Inside the area the pointer becomes the text cursor.
    void OnMouseMove(const CPoint& where, int button, bool shift, bool control) override;
    void Enable() override;
    void Disable() override;
    // The box round the text: grey above and left; below and right grey in the flat appearance, else white.
    void Draw(CPainter& painter) override;
    // Both redraw the window under the area and a half row below it, where the box was.
    void Show() override;
    void Hide() override;

private:
    enum class Look { Normal, Focused, Disabled };
    void UseLook(Look look);
    void Paste();
    // Keeps the first `rows` lines of a text (the capacity).
    std::string WithinRows(const std::string& text) const;
    int Typed(int key) const;
    void InvalidateSurroundings();

    std::string helpText_;
    int helpTopic_ = 0;
    float columns_;
    float rows_;
    QVObject* searchObject_ = nullptr;
};
