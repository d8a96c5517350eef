#include "QVButtonC20100.h"
#include "LaunchOptions.h"

QVButtonC20100::QVButtonC20100(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "C", 7185, 7185}, Command) {
    if (!DisplayOptionC) {
        Disable();
    }
}
