#include "ReportRegistry.h"

#include "admin/QVObjQVAPPCON.h"
#include "db/TransactionScope.h"
#include "framework/FolderServices.h"
#include "platform/FileLookup.h"
#include "platform/Folders.h"

#include <cstdio>

namespace {

constexpr long IdentifierCounter = 90000;

std::string& FolderSetting()
{
    static std::string folder;
    return folder;
}

// A layout name is a file name of the folder, never a path.
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

std::string Trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

std::string ReportRegistry::Folder()
{
    if (!FolderSetting().empty())
        return FolderSetting();
    std::string common = Folders::CommonData();
    if (!common.empty() && common.back() == '/')
        common.pop_back();
    return common + "/QVREPORT";
}

void ReportRegistry::SetFolder(const std::string& folder)
{
    FolderSetting() = folder;
}

bool ReportRegistry::NameOf(long value, std::string& name)
{
    name.clear();
    if (value < 0 || value > LastNamedValue)
        return false;
    char text[16];
    if (value < 100000000) {
        std::snprintf(text, sizeof text, "%08ld", value);
    } else {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%010ld", value);
        std::snprintf(text, sizeof text, "%c%7.7s", static_cast<char>('A' + value / 10000000 - 10), digits + 3);
    }
    name = text;
    return true;
}

std::string ReportRegistry::NewFileName(QVDbase* common, unsigned short& message)
{
    message = 0;
    QVObjQVAPPCON counter(common);
    TransactionScope scope(common);
    long value = counter.GetNumber(IdentifierCounter);
    std::string name;
    if (value < 0) {
        scope.Rollback();
        return name;
    }
    if (!NameOf(value, name)) {
        message = NameOutOfRange;
        scope.Rollback();
        return name;
    }
    if (!scope.Commit())
        name.clear();
    return name;
}

std::string ReportRegistry::LayoutPath(const std::string& fileName)
{
    return Folder() + "/" + Trimmed(fileName) + ".frf";
}

std::string ReportRegistry::CompanionPath(const std::string& fileName)
{
    return Folder() + "/" + Trimmed(fileName) + ".cfg";
}

std::string ReportRegistry::EmptyLayoutPath()
{
    return Folder() + "/void.frf";
}

bool ReportRegistry::EmptyLayoutExists()
{
    return FileLookup::IsFile(EmptyLayoutPath());
}

bool ReportRegistry::LayoutExists(const std::string& fileName)
{
    return IsPlainName(Trimmed(fileName)) && FileLookup::IsFile(LayoutPath(fileName));
}

bool ReportRegistry::CreateLayout(const std::string& fileName)
{
    if (!IsPlainName(Trimmed(fileName)) || !EmptyLayoutExists())
        return false;
    return CopyDiskFile(EmptyLayoutPath().c_str(), LayoutPath(fileName).c_str(), false);
}

bool ReportRegistry::DeleteLayout(const std::string& fileName)
{
    if (!IsPlainName(Trimmed(fileName)))
        return false;
    std::remove(CompanionPath(fileName).c_str());
    std::remove(LayoutPath(fileName).c_str());
    return !FileLookup::IsFile(LayoutPath(fileName));
}
