#pragma once
#include <string>

// The parameter block of the e-invoice service: "<PARAM>", then one element a value (opening tag,
// value, closing tag, nothing between them), then "</PARAM>". The five markup characters of a
// value are written as entities, so that a path or a name cannot change the block's structure.
class ZubParameterBlock {
public:
    // The value as it stands.
    ZubParameterBlock& Add(const char* tag, const char* value);
    // The value left-aligned in exactly width characters (padded with blanks or cut).
    ZubParameterBlock& AddFixed(const char* tag, const char* value, int width);
    // A file path, its trailing blanks cut.
    ZubParameterBlock& AddPath(const char* tag, const char* path);

    std::string Text() const { return "<PARAM>" + elements_ + "</PARAM>"; }

    static std::string EscapeMarkup(const std::string& value);

private:
    std::string elements_;
};
