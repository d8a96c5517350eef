#include "XmlHandle.h"

XmlHandle XmlHandle::Child(const char* name, int index) const
{
    if (node_ == nullptr || index < 0)
        return XmlHandle(nullptr);
    tinyxml2::XMLElement* child = node_->FirstChildElement(name);
    for (int i = 0; child != nullptr && i < index; ++i)
        child = child->NextSiblingElement(name);
    return XmlHandle(child);
}

const char* XmlHandle::Text() const
{
    tinyxml2::XMLElement* element = ToElement();
    return element != nullptr ? element->GetText() : nullptr;
}

XmlHandle::Range XmlHandle::Children(const char* name) const
{
    return Range{Iterator(node_ != nullptr ? node_->FirstChildElement(name) : nullptr, name)};
}
