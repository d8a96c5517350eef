#pragma once
#include <string_view>

// Measures of printed text in points (1/72 inch), from the faces the print devices draw with:
// Liberation Mono for fixed pitch, Liberation Sans else. Texts are Windows-1252 bytes. Needs the
// application object (the fonts come from the GUI toolkit).
class TextMeasure {
public:
    static double Width(std::string_view text, bool fixedPitch, bool bold, double points);
    // Leading + ascent + descent.
    static double LineHeight(bool fixedPitch, bool bold, double points);
    // From the top of the line to the baseline.
    static double Ascent(bool fixedPitch, bool bold, double points);
};
