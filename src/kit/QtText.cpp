#include "QtText.h"
#include "Cp1252.h"
#include <QString>

QString QtText::ToQt(std::string_view text) {
    std::u16string wide = Cp1252::ToUtf16(text);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::string QtText::FromQt(const QString& text) {
    std::u16string_view wide(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
    return Cp1252::FromUtf16(wide);
}
