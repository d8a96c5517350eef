#include "ReportFolders.h"

#include "platform/Folders.h"
#include "platform/IniFile.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* VersionFile = "repx.ini";
constexpr size_t MaxFolderLength = 1023;
constexpr size_t MaxVersionLength = 31;

std::string WithSeparator(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string CutTrailingBlanks(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

bool DefaultFolder(const char* kind, bool cutBlanks, char* buffer, size_t size)
{
    std::string common = Folders::CommonData();
    if (cutBlanks)
        common = CutTrailingBlanks(common);
    if (common.empty())
        return CopyFolderText("", buffer, size);
    return CopyFolderText(WithSeparator(common) + "VantexKORMA/" + kind + "/", buffer, size);
}

std::string ReadVersion(const std::string& folder, const char* section)
{
    std::string version = IniFile::Read(WithSeparator(folder) + VersionFile, section, "VERSION");
    if (version.size() > MaxVersionLength)
        version.resize(MaxVersionLength);
    return version;
}

bool IsVersionCurrent(const char* folder, const char* section, bool (*installedFolder)(char*, size_t))
{
    char installed[MaxFolderLength + 1];
    if (!installedFolder(installed, sizeof installed))
        return true;
    std::string installedVersion = ReadVersion(installed, section);
    if (installedVersion.empty())
        return true;
    std::string own = CutTrailingBlanks(folder ? folder : "");
    if (own.size() > MaxFolderLength)
        return true;
    std::string ownVersion = ReadVersion(own, section);
    if (ownVersion.empty())
        return false;
    return std::atol(ownVersion.c_str()) >= std::atol(installedVersion.c_str());
}

} // namespace

bool CopyFolderText(const std::string& text, char* buffer, size_t size)
{
    if (buffer == nullptr || size == 0)
        return false;
    if (text.size() >= size) {
        buffer[0] = '\0';
        return false;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

std::string ColumnPathText(const char* column, bool slashes)
{
    std::string text = CutTrailingBlanks(column ? column : "");
    if (slashes)
        for (size_t i = 0; i < text.size() && i < 128; ++i)
            if (text[i] == '\\')
                text[i] = '/';
    return text;
}

std::string CompanyFolderText(const char* column, bool slashes)
{
    std::string text = ColumnPathText(column, slashes);
    return text.empty() ? text : WithSeparator(text);
}

bool DefaultReportsFolder(char* buffer, size_t size)
{
    return DefaultFolder("Reports", false, buffer, size);
}

bool DefaultDocumsFolder(char* buffer, size_t size)
{
    return DefaultFolder("Docums", true, buffer, size);
}

bool DefaultUserReportsFolder(char* buffer, size_t size)
{
    return DefaultFolder("UsrRpt", false, buffer, size);
}

bool IsReportsVersionCurrent(const char* folder)
{
    return IsVersionCurrent(folder, "REPORTS", DefaultReportsFolder);
}

bool IsDocumsVersionCurrent(const char* folder)
{
    return IsVersionCurrent(folder, "DOCUMS", DefaultDocumsFolder);
}
