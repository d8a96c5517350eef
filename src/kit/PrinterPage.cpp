#include "PrinterPage.h"
#include <QPageSize>
#include <QPrinterInfo>

bool PrinterPage::DefaultPhysicalSize(int& width, int& height) {
    width = 0;
    height = 0;
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        return false;
    }
    const QPageSize page = printer.defaultPageSize();
    if (!page.isValid()) {
        return false;
    }
    const QSize points = page.sizePoints();
    if (points.width() <= 0 || points.height() <= 0) {
        return false;
    }
    width = points.width();
    height = points.height();
    return true;
}
