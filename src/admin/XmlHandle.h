#pragma once
#include <tinyxml2.h>

// The few steps through a parsed XML tree that the readers of received files take: the n-th
// child element of a name, reached through a handle that may be empty (every step from an empty
// handle gives an empty handle), and the children of a name in a range-for:
//
//   XmlHandle body = XmlHandle(&document).Child("FatturaElettronica", 0).Child("Body", 0);
//   for (tinyxml2::XMLElement* line : body.Child("DatiBeniServizi", 0).Children("DettaglioLinee"))
//       ...
class XmlHandle {
public:
    explicit XmlHandle(tinyxml2::XMLNode* node) : node_(node) {}

    // The index-th child element (from 0) named name; any name when name is null.
    XmlHandle Child(const char* name, int index) const;
    XmlHandle FirstChild(const char* name) const { return Child(name, 0); }

    tinyxml2::XMLNode* ToNode() const { return node_; }
    tinyxml2::XMLElement* ToElement() const { return node_ != nullptr ? node_->ToElement() : nullptr; }
    // The element's text, or null when there is no element or no text.
    const char* Text() const;

    // The child elements named name (every child element when name is null), in order.
    class Iterator {
    public:
        Iterator(tinyxml2::XMLElement* element, const char* name) : element_(element), name_(name) {}
        tinyxml2::XMLElement* operator*() const { return element_; }
        Iterator& operator++()
        {
            element_ = element_->NextSiblingElement(name_);
            return *this;
        }
        bool operator!=(const Iterator& other) const { return element_ != other.element_; }

    private:
        tinyxml2::XMLElement* element_;
        const char* name_;
    };
    struct Range {
        Iterator first;
        Iterator begin() const { return first; }
        Iterator end() const { return Iterator(nullptr, nullptr); }
    };
    Range Children(const char* name) const;

private:
    tinyxml2::XMLNode* node_;
};
