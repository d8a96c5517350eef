#include "PrinterCheck.h"

#include "QtText.h"

#include <QPrinterInfo>

bool PrinterCheck::Exists(const std::string& name) {
    if (name.empty()) return true;
    return !QPrinterInfo::printerInfo(QtText::ToQt(name)).isNull();
}
