#include "DesktopLocale.h"
#include "QtText.h"
#include <QLocale>

namespace {
char FirstByte(const QString& text) {
    const std::string bytes = QtText::FromQt(text);
    return bytes.empty() ? 0 : bytes[0];
}
}  // namespace

char DesktopLocale::DecimalSeparator() {
    const char c = FirstByte(QLocale::system().decimalPoint());
    return c ? c : '.';
}

char DesktopLocale::ThousandsSeparator() {
    // A non-breaking space (French, Swiss) is taken as a blank.
    const char c = FirstByte(QLocale::system().groupSeparator());
    return static_cast<unsigned char>(c) == 0xA0 ? ' ' : c;
}
