#include "QVButtonRicalcola.h"

QVButtonRicalcola::QVButtonRicalcola(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Ricalcola", 7081, 8081}, Command) {}
