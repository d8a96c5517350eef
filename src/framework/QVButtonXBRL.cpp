#include "QVButtonXBRL.h"

QVButtonXBRL::QVButtonXBRL(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "XBRL", 7214, 8214}, Command) {}
