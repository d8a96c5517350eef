#include "KitTextMetrics.h"
#include "kit/TextMeasure.h"

double KitTextMetrics::Width(std::string_view text, const PageFont& font) const {
    return TextMeasure::Width(text, font.fixedPitch, font.bold, font.size);
}

double KitTextMetrics::LineHeight(const PageFont& font) const {
    return TextMeasure::LineHeight(font.fixedPitch, font.bold, font.size);
}
