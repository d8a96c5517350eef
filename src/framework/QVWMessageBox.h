#pragma once
#include "CFont.h"
#include "QVModalWindow.h"
#include <string>
#include <vector>

// The message box: up to three lines of text, an icon and the button "Ok". ShowMessage builds it.
class QVWMessageBox : public QVModalWindow {
public:
    static constexpr int LineBytes = 63;
    // The lines are drawn from this column and end before the other one.
    static constexpr int TextColumn = 3;
    static constexpr int TextRightColumn = 37;
    // The font of the lines, from the appearance and the font size.
    static CFont TextFont();
    QVWMessageBox(CWindow* parent, const char* text1, const char* text2, const char* text3);
    void DoCommand(int id, long argument) override;
    void Draw(CPainter& painter) override;
    const std::vector<std::string>& Lines() const { return lines_; }
    // The icon of the colour schema (message box or question box).
    static int IconFor(int schema, bool question);

protected:
    // The steps both boxes share: title, lines, beep; then the box's own buttons; then the icon,
    // the frame and the show.
    struct QuestionTag {};
    QVWMessageBox(QuestionTag, CWindow* parent, const char* text1, const char* text2, const char* text3);
    void Finish(bool question, CView* focus);
    void DrawLines(CPainter& painter, bool skipEmpty);
    static std::vector<std::string> FitLines(const std::vector<const char*>& texts);

private:
    std::vector<std::string> lines_;
};
