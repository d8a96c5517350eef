#include "PeppolOrderDocument.h"

#include "XmlHandle.h"
#include "XmlReading.h"
#include "platform/Cp1252.h"
#include "platform/Path.h"
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>

bool PeppolOrderDocument::Load(const char* fileName)
{
    order_ = nullptr;
    document_.Clear();
    if (fileName == nullptr || *fileName == '\0')
        return false;
    int error = 0;
    int fd = RegularFile::Open(Path::Native(Cp1252::ToUtf8(fileName)), O_RDONLY, error);
    if (fd < 0)
        return false;
    std::string bytes;
    int readError = RegularFile::ReadAll(fd, bytes, static_cast<size_t>(MaxFileBytes) + 1);
    ::close(fd);
    if (readError != 0 || bytes.size() > static_cast<size_t>(MaxFileBytes))
        return false;
    if (document_.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        document_.Clear();
        return false;
    }
    tinyxml2::XMLElement* root = document_.RootElement();
    if (root == nullptr)
        return false;
    StripXmlNamespaces(root);
    tinyxml2::XMLElement* order = XmlHandle(root).FirstChild("Order").ToElement();
    order_ = order != nullptr ? order : root;
    return true;
}
