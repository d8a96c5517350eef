#include "QVButtonWord.h"

QVButtonWord::QVButtonWord(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Word", 7024, 8024}, Command) {}
