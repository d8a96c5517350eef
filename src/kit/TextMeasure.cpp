#include "TextMeasure.h"
#include "QtText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <array>
#include <memory>

namespace {

// The faces are measured once at a large size and scaled: the measures of an unhinted outline font
// grow in proportion to its size.
constexpr double Reference = 100.0;

struct Face {
    std::unique_ptr<QFontMetricsF> metrics;
    std::array<double, 256> advance{};
};

Face& FaceOf(bool fixedPitch, bool bold) {
    static std::array<Face, 4> faces;
    Face& face = faces[(fixedPitch ? 2 : 0) + (bold ? 1 : 0)];
    if (!face.metrics) {
        QFont font(fixedPitch ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
        font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
        font.setFixedPitch(fixedPitch);
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setPixelSize(static_cast<int>(Reference));
        face.metrics = std::make_unique<QFontMetricsF>(font);
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const QString one = QtText::ToQt(std::string_view(&c, 1));
            face.advance[byte] = face.metrics->horizontalAdvance(one);
        }
    }
    return face;
}

}  // namespace

double TextMeasure::Width(std::string_view text, bool fixedPitch, bool bold, double points) {
    const Face& face = FaceOf(fixedPitch, bold);
    // Per-character advances: kerning is left out, as the devices draw without it at these sizes.
    double width = 0;
    for (const char c : text) width += face.advance[static_cast<unsigned char>(c)];
    return width * points / Reference;
}

double TextMeasure::LineHeight(bool fixedPitch, bool bold, double points) {
    const QFontMetricsF& metrics = *FaceOf(fixedPitch, bold).metrics;
    return (metrics.leading() + metrics.ascent() + metrics.descent()) * points / Reference;
}

double TextMeasure::Ascent(bool fixedPitch, bool bold, double points) {
    return FaceOf(fixedPitch, bold).metrics->ascent() * points / Reference;
}
