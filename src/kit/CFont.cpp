#include "CFont.h"
#include "QtText.h"
#include <QFont>
#include <QFontMetrics>
#include <QString>

QFont CFont::ToQt() const {
    // Liberation Mono has the metrics of the Courier New that the layouts were drawn for, Liberation
    // Sans those of Arial.
    QFont font(IsFixed() ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(IsFixed() ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(IsFixed());
    font.setPointSize(points_ > 0 ? points_ : 10);
    font.setBold(IsBold());
    font.setItalic(IsItalic());
    return font;
}

int CFont::TextWidth(const char* text) const {
    return QFontMetrics(ToQt()).horizontalAdvance(QtText::ToQt(text ? text : ""));
}

int CFont::LineHeight() const { return QFontMetrics(ToQt()).lineSpacing(); }
