#pragma once
#include <tinyxml2.h>

// A received PEPPOL order file loaded for reading: the whole document parsed with the namespace
// prefixes of its element names removed, and the order element found (the child "Order" of the
// root element when there is one, else the root element itself).
//
// The file name is program text (Windows-1252). A file that is no regular file (a folder, a pipe),
// is larger than MaxFileBytes, is not well-formed XML, nests deeper than the parser allows or has
// no root element is not loaded. Texts in a wrong encoding are read with '?' in place of each
// malformed character (see FindXmlElementText).
class PeppolOrderDocument {
public:
    // Orders are a few kilobytes; anything far larger is no order and is not read into memory.
    static constexpr long MaxFileBytes = 16L * 1024 * 1024;

    bool Load(const char* fileName);
    // The order element, or null when nothing is loaded.
    tinyxml2::XMLElement* Order() const { return order_; }

private:
    tinyxml2::XMLDocument document_;
    tinyxml2::XMLElement* order_ = nullptr;
};
