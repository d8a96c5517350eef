#include "QVButtonWordPad.h"

QVButtonWordPad::QVButtonWordPad(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "WordPad", 7029, 8029}, Command) {}
