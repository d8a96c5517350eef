#include "QVButtonRegCont.h"

QVButtonRegCont::QVButtonRegCont(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Reg.&Cont.", 7079, 8079}, Command) {}
