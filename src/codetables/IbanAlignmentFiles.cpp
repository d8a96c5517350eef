#include "IbanAlignmentFiles.h"

#include "appstate/CompanyParameters.h"
#include "framework/FolderServices.h"

std::string IbanAlignmentFiles::InitialFolder() {
    char folder[1024];
    if (GetDocumentsFolder(folder, sizeof folder)) return folder;
    return CompanyParameters::Current().OfficeFilesFolder;
}

std::string IbanAlignmentFiles::FullPath(const std::string& folder, const std::string& name) {
    if (name.empty() || name.front() == '/' || folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string IbanAlignmentFiles::NewLogName() {
    char path[1024];
    if (CreateTempFileNameIn(nullptr, "TMPKM", path, sizeof path) != 0) return "";
    return path;
}
