#include "CCharacterUnits.h"
#include <QFont>
#include <QFontMetrics>

CCharacterUnits::CCharacterUnits(const CFont& font, float scaleH, float scaleV) {
    QFontMetrics metrics(font.ToQt());
    width_ = static_cast<float>(metrics.horizontalAdvance(QLatin1Char('M'))) * scaleH;
    height_ = static_cast<float>(metrics.height()) * scaleV;
}
