#include "QVWQuestionBox.h"
#include "QVButtonNo.h"
#include "QVButtonSi.h"
#include "QVCharRect.h"

short QuestionBoxAnswer = 0;

QVWQuestionBox::QVWQuestionBox(CWindow* parent, const char* text1, const char* text2, const char* text3)
    : QVWMessageBox(QuestionTag{}, parent, text1, text2, text3) {
    QuestionBoxAnswer = 0;
    auto* yes = new QVButtonSi(this, QVCharRect(2, 9, 12, 11));
    new QVButtonNo(this, QVCharRect(28, 9, 38, 11));
    Finish(true, yes);
}

void QVWQuestionBox::DoCommand(int id, long argument) {
    if (id == 20003 || id == 20004) {
        QuestionBoxAnswer = id == 20003 ? 1 : 0;
        Close();
        return;
    }
    QVModalWindow::DoCommand(id, argument);
}

void QVWQuestionBox::Draw(CPainter& painter) { DrawLines(painter, true); }
