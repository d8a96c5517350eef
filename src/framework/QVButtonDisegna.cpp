#include "QVButtonDisegna.h"
#include "LaunchOptions.h"

QVButtonDisegna::QVButtonDisegna(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Disegna", 7208, 8208}, Command) {}

void QVButtonDisegna::Enable() {
    if (GraphicalReports) {
        QVButton::Enable();
    }
}
