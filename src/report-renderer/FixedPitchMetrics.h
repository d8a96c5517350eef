#pragma once
#include "TextMetrics.h"

// Every character 0.6 of the font size wide, lines 1.2 of it high: the metrics of a fixed-pitch
// font, used where no real measurement is at hand (tests, the layout of character grids).
class FixedPitchMetrics : public TextMetrics {
public:
    double Width(std::string_view text, const PageFont& font) const override { return 0.6 * font.size * text.size(); }
    double LineHeight(const PageFont& font) const override { return 1.2 * font.size; }
};
