#include "QVButtonMail.h"

QVButtonMail::QVButtonMail(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Mail", 7088, 8088}, Command) {}
