#pragma once
#include "ReportPage.h"

#include <string_view>

// How wide a text is drawn and how high its line is, in points. The layout asks nothing else of
// the fonts, so the output side can plug in its real measurement.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual double Width(std::string_view text, const PageFont& font) const = 0;
    virtual double LineHeight(const PageFont& font) const = 0;
};
