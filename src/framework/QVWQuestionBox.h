#pragma once
#include "QVWMessageBox.h"

// The last answer of a question box: 1 "Si", 0 "No" (also when the box closed another way).
extern short QuestionBoxAnswer;

// The question box: up to three lines, an icon and the buttons "Si" and "No". AskConfirmation
// builds it and returns QuestionBoxAnswer.
class QVWQuestionBox : public QVWMessageBox {
public:
    QVWQuestionBox(CWindow* parent, const char* text1, const char* text2, const char* text3);
    void DoCommand(int id, long argument) override;
    void Draw(CPainter& painter) override;
};
