#include "QVWQuestionLines.h"

#include "MessageCatalogue.h"
#include "MessageFunctions.h"
#include "QVButtonAnnulla.h"
#include "QVButtonNo.h"
#include "QVButtonSi.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVLabel.h"

#include <cstdio>

namespace {
constexpr unsigned short TitleMessage = 4450;
constexpr long QuestionAttributes = 0x812;
}  // namespace

QVWQuestionLines::QVWQuestionLines(CWindow* parent, const char* const texts[LineCount], int* answer)
    : QVModalWindow((SetWindowCursor(parent, 4), parent), QVCharRect(15, 4, 61, 17), GetMessageText(TitleMessage),
                    QuestionAttributes),
      answer_(answer) {
    SetLayoutInProgress(true);
    for (int i = 0; i < LineCount; ++i) {
        char line[LineWidth + 1];
        std::snprintf(line, sizeof line, "%-40.40s", texts && texts[i] ? texts[i] : "");
        lines_[static_cast<size_t>(i)] = line;
        new QVLabel(this, QVCharPoint(3, static_cast<float>(i + 2)), lines_[static_cast<size_t>(i)]);
    }
    if (answer_) *answer_ = 2;
    auto* yes = new QVButtonSi(this, QVCharRect(2, 10, 12, 12));
    new QVButtonNo(this, QVCharRect(18, 10, 28, 12));
    new QVButtonAnnulla(this, QVCharRect(34, 10, 44, 12));
    SetLayoutInProgress(false);
    SetWindowCursor(parent, 0);
    Show();
    SetFocusedView(yes);
}

void QVWQuestionLines::Answer(int value) {
    if (answer_) *answer_ = value;
    Close();
}

void QVWQuestionLines::DoCommand(int id, long argument) {
    switch (id) {
    case 20003: Answer(0); return;
    case 20004: Answer(1); return;
    case 20005: Answer(2); return;
    default: QVModalWindow::DoCommand(id, argument); return;
    }
}
