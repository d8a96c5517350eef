#pragma once
#include "TextMetrics.h"

// The measures of the faces the print devices draw with (Liberation Sans for proportional text,
// Liberation Mono for grids and documents). Needs the application object.
class KitTextMetrics : public TextMetrics {
public:
    double Width(std::string_view text, const PageFont& font) const override;
    double LineHeight(const PageFont& font) const override;
};
