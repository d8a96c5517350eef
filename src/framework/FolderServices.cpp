#include "FolderServices.h"

#include "Cp1252.h"
#include "FileLookup.h"
#include "Folders.h"
#include "MessageCatalogue.h"
#include "Path.h"
#include "PrintfFormat.h"
#include "ServiceMessages.h"
#include "TempFile.h"
#include "TextFunctions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

enum Message : unsigned short {
    ErrorCaption = 54120,          // "KORMA - Errore"
    FolderCheckFailed = 54121,     // "Errore controllando l'esistenza della cartella!\nErrore %d: %s"
    FolderCreateFailed = 54122,    // "Errore in creazione della cartella!\nErrore %d: %s"
    NoTemplates = 54123,           // "Errore in fase di ricerca dei modelli standard di stampa!\n..."
    TemplateCopyFailed = 54124,    // "...copia del file del modello di stampa!\nErrore: %d,  file: %s."
    TemplateListFailed = 54125,    // "Errore in fase di copia dei modelli di stampa!\nErrore: %d."
    SettingsCopyFailed = 54126     // "Errore in fase di copia del file!\nErrore: %d,  file: %s."
};

bool portable = false;

bool CopyOut(const std::string& text, char* buffer, size_t size) {
    if (!buffer || text.size() + 1 > size) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

std::string Trimmed(const char* path) {
    std::string copy = path ? path : "";
    std::vector<char> buffer(copy.begin(), copy.end());
    buffer.push_back('\0');
    TrimRight(buffer.data());
    return Path::Native(buffer.data());
}

void ShowError(const std::string& text) {
    ServiceMessages::Show(GetMessageText(ErrorCaption), text);
}

bool StartsWithNoCase(const std::string& text, const char* start) {
    size_t n = std::strlen(start);
    return text.size() >= n && Cp1252::CompareNoCase(text.substr(0, n), start) == 0;
}

bool EndsWithNoCase(const std::string& text, const char* end) {
    size_t n = std::strlen(end);
    return text.size() >= n && Cp1252::CompareNoCase(text.substr(text.size() - n), end) == 0;
}

}  // namespace

void SetPortableLayout(bool on) {
    portable = on;
    Folders::SetCommonData(on ? "./commonappdata" : "");
}

bool IsPortableLayout() {
    return portable;
}

bool GetUserDataFolder(char* buffer, size_t size) {
    std::string folder;
    if (portable) {
        folder = "./appdata/kmx/";
    } else {
        std::string base = Folders::UserData();
        if (base.empty()) return false;
        folder = Path::Join(base, "kormaplus") + "/";
        if (!Folders::Ensure(folder.substr(0, folder.size() - 1))) return false;
    }
    return CopyOut(folder, buffer, size);
}

bool GetDocumentsFolder(char* buffer, size_t size) {
    std::string folder = portable ? std::string("./appdata/doc/") : Folders::Documents();
    return !folder.empty() && CopyOut(folder, buffer, size);
}

bool GetCommonDataFolder(char* buffer, size_t size) {
    std::string folder = Folders::CommonData();
    return !folder.empty() && CopyOut(folder, buffer, size);
}

int CreateTempFileNameIn(const char* folder, const char* prefix, char* out, size_t size) {
    std::string where;
    if (folder) {
        where = Path::Native(folder);
    } else {
        std::string base = Folders::Private();
        where = Path::Join(base.empty() ? std::string(".") : base, "$qvk.tmp");
    }
    int error = 0;
    std::string path = TempFile::Create(where, std::string(prefix ? prefix : "").substr(0, 3), ".TMP", &error);
    if (path.empty()) return error ? error : EINVAL;
    if (!CopyOut(path, out, size)) {
        unlink(path.c_str());
        return ENAMETOOLONG;
    }
    return 0;
}

bool CopyDiskFile(const char* source, const char* destination, bool overwrite) {
    if (!source || !destination) return false;
    std::string to = Path::Native(destination);
    if (!overwrite && FileLookup::Exists(to)) {
        errno = EEXIST;
        return false;
    }
    int in = open(Path::Native(source).c_str(), O_RDONLY);
    if (in < 0) return false;
    std::string temp = to + ".part";
    int out = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = out >= 0;
    char block[65536];
    while (ok) {
        ssize_t n = read(in, block, sizeof block);
        if (n == 0) break;
        ok = n > 0 && write(out, block, static_cast<size_t>(n)) == n;
    }
    // On the disk before it takes the name: a copy whose source is deleted next must not be lost
    // to a crash.
    if (ok && fsync(out) != 0) ok = false;
    int error = errno;
    close(in);
    if (out >= 0 && close(out) != 0) ok = false;
    if (ok && !overwrite && FileLookup::Exists(to)) ok = false;
    if (ok && rename(temp.c_str(), to.c_str()) != 0) ok = false;
    if (!ok) {
        unlink(temp.c_str());
        errno = error ? error : EIO;
    }
    return ok;
}

bool CheckFolderExists(const char* path, bool report) {
    std::string folder = Trimmed(path);
    struct stat st {};
    bool exists = stat(folder.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return true;
    // A path that exists but is no folder: errno still holds whatever an earlier call left.
    int error = exists ? ENOTDIR : errno;
    if (report) {
        ShowError(PrintfFormat::Format(GetMessageText(FolderCheckFailed), error, ServiceMessages::SystemErrorText(error)));
    }
    return false;
}

bool EnsureFolder(const char* path, bool report) {
    std::string folder = Trimmed(path);
    if (FileLookup::IsFolder(folder)) return true;
    if (mkdir(folder.c_str(), 0755) == 0 || (errno == EEXIST && FileLookup::IsFolder(folder))) return true;
    int error = errno;
    if (report) {
        ShowError(PrintfFormat::Format(GetMessageText(FolderCreateFailed), error, ServiceMessages::SystemErrorText(error)));
    }
    return false;
}

bool CopyStandardReportTemplates(const char* destination, const char* subFolder) {
    std::string to = Trimmed(destination);
    std::string source = Path::Join(Path::Join(Folders::CommonData(), "VantexKORMA"), Path::Native(subFolder ? subFolder : ""));
    DIR* dir = opendir(source.c_str());
    if (!dir) {
        ShowError(GetMessageText(NoTemplates));
        return false;
    }
    std::vector<std::string> templates;
    errno = 0;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (EndsWithNoCase(name, ".repx")) templates.push_back(name);
    }
    int listError = errno;
    closedir(dir);
    if (listError != 0) {
        ShowError(PrintfFormat::Format(GetMessageText(TemplateListFailed), listError));
        return false;
    }
    if (templates.empty()) {
        ShowError(GetMessageText(NoTemplates));
        return false;
    }
    std::sort(templates.begin(), templates.end());
    for (const std::string& name : templates) {
        if (StartsWithNoCase(name, "Tipo_")) continue;
        if (!CopyDiskFile(Path::Join(source, name).c_str(), Path::Join(to, name).c_str(), true)) {
            ShowError(PrintfFormat::Format(GetMessageText(TemplateCopyFailed), errno, name));
            return false;
        }
    }
    std::string settings = FileLookup::Find(source, "repx.ini");
    if (settings.empty()) settings = Path::Join(source, "repx.ini");
    if (!CopyDiskFile(settings.c_str(), Path::Join(to, "repx.ini").c_str(), true)) {
        ShowError(PrintfFormat::Format(GetMessageText(SettingsCopyFailed), errno, settings));
        return false;
    }
    return true;
}
