#include "HeldPrints.h"

#include "KeptPrint.h"
#include "PrintWindowMessages.h"
#include "framework/FolderServices.h"
#include "framework/MessageFunctions.h"
#include "framework/UserSettings.h"
#include "platform/Folders.h"
#include "platform/Path.h"
#include "platform/PrintfFormat.h"
#include "platform/TempFile.h"
#include "print/PrintContext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int DateSlot = 10;
constexpr int SlotStep = 20;

std::string Setting(int slot) {
    char text[UserSettingSize] = "";
    ReadUserSetting(slot, text);
    return text;
}

void Store(int slot, const std::string& text) {
    char buffer[UserSettingSize];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    WriteUserSetting(slot, buffer);
}

std::string DateTime(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &local);
    return text;
}

std::string CompanyAndYear() {
    const PrintContext& context = PrintState();
    return PrintfFormat::Format("[%5.5s:%4.4s]", context.companyCode.c_str(), context.year.c_str());
}

bool Full(CView* parent) {
    ShowMessage(parent, PrintWindowMessages::Text(PrintWindowMessages::HoldFull).c_str(),
                PrintWindowMessages::Text(PrintWindowMessages::HoldFullHint).c_str());
    return false;
}

}  // namespace

int HeldPrints::FirstFree() {
    for (int i = 0; i < Positions; ++i)
        if (Setting(DateSlot + i).empty()) return i;
    return -1;
}

std::string HeldPrints::Folder() {
    char userData[4096];
    if (!GetUserDataFolder(userData, sizeof userData)) return std::string();
    const std::string folder = Path::Join(userData, "StampeBloccate");
    return Folders::EnsurePrivate(folder) ? folder : std::string();
}

std::array<std::string, 14> HeldPrints::Describe(const KeptPrint& print, std::time_t now) {
    std::string kind = "0";
    if (print.companyHeadingOn && print.registerLayout)
        kind = "2" + PrintfFormat::Format(" %-40.40s", print.registerText.c_str()) +
               PrintfFormat::Format("%4.4s", print.pagePrefix.c_str()) +
               PrintfFormat::Format("%8f", print.registerStartPage);
    else if (!print.companyHeadingOn && print.registerLayout)
        kind = "1";
    const std::string carry = print.carryLineOn ? PrintfFormat::Format(" %-70.70s", print.carryLine.c_str())
                                                : PrintfFormat::Format("%70.70s", " ");
    return {DateTime(now),
            CompanyAndYear(),
            PrintfFormat::Format("%ld", print.records),
            print.title,
            print.heading1,
            print.heading2,
            print.heading3,
            print.headingsOn ? "1" : "0",
            print.fixedLayout ? "1" : "0",
            kind,
            print.formName,
            PrintfFormat::Format("%2d", static_cast<int>(print.fontSizeOverride)),
            PrintfFormat::Format("%2d", static_cast<int>(print.copies)),
            carry};
}

bool HeldPrints::MoveIntoFolder(std::string& path) {
    const std::string folder = Folder();
    int error = 0;
    const std::string target = folder.empty() ? std::string() : TempFile::Create(folder, "PRN", ".PRN", &error);
    if (target.empty()) {
        errno = error ? error : ENOENT;
        return false;
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        // Another file system: copied over the new private file, then the spool file goes.
        if (errno != EXDEV || !CopyDiskFile(path.c_str(), target.c_str(), true)) {
            error = errno;
            std::remove(target.c_str());
            errno = error;
            return false;
        }
        std::remove(path.c_str());
    }
    path = target;
    return true;
}

bool HeldPrints::Hold(CView* parent, KeptPrint& print) {
    const int i = FirstFree();
    if (i < 0) return Full(parent);
    std::string path = print.spoolPath;
    if (!MoveIntoFolder(path)) {
        ShowMessage(parent, PrintWindowMessages::Format(PrintWindowMessages::HoldFailed, print.spoolPath,
                                                        std::strerror(errno)).c_str());
        return false;
    }
    print.spoolPath = path;
    const std::array<std::string, 14> texts = Describe(print, std::time(nullptr));
    // Every slot but the date first: the position is taken only once it is whole.
    static constexpr int Slots[14] = {10, 30, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250, 270, 290};
    Store(50 + i, path);
    for (int n = 1; n < 14; ++n) Store(Slots[n] + i, texts[n]);
    Store(Slots[0] + i, texts[0]);
    return true;
}

bool HeldPrints::HoldPrint(const char* file, const char* title) {
    const int i = FirstFree();
    if (i < 0) return Full(nullptr);
    Store(30 + i, CompanyAndYear());
    Store(50 + i, file ? file : "");
    Store(90 + i, title ? title : "");
    Store(DateSlot + i, DateTime(std::time(nullptr)));
    return true;
}
