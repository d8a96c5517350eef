#include "QVButtonToExcel.h"
#include "LaunchOptions.h"

QVButtonToExcel::QVButtonToExcel(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, ">Excel", 7040, 8040}, Command) {
    if (LotusSuiteSwitch || StarSuiteSwitch) {
        Disable();
    }
}
