#include "FaxFolderFiles.h"

#include "Bell.h"
#include "admin/TextFunctions.h"
#include "framework/QVListButton.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace {
const char* const ImageExtensions[] = {".src", ".tif", ".pcx", ".bmp", ".jpg", ".gif"};

std::string Cased(std::string text, int (*convert)(int)) {
    for (char& c : text) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return text;
}

// The name up to its first blank or ".".
std::string Stem(const std::string& name) { return name.substr(0, name.find_first_of(" .")); }
}

bool FaxFolderFiles::IsPreselected(const std::string& item, const std::string& preselected) {
    return Cased(Stem(item.substr(0, 8)), ::toupper) == Cased(Stem(preselected), ::toupper);
}

std::string FaxFolderFiles::Chosen(const QVListButton& list) {
    return list.Count() > 0 && list.GetSelected() > 0 ? list.GetItem(list.GetSelected()) : "";
}

bool FaxFolderFiles::Fill(QVListButton& list, const std::string& folder, bool srcOnly,
                          const std::string& preselected) {
    list.Clear();
    std::error_code error;
    std::vector<std::filesystem::path> files;
    if (!folder.empty()) {
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            if (it->is_regular_file(error)) files.push_back(it->path().filename());
    }
    if (folder.empty() || error) {
        Bell::Ring();
        return false;
    }
    std::sort(files.begin(), files.end());
    list.AddItem(NoFile);
    const size_t kinds = srcOnly ? 1 : std::size(ImageExtensions);
    for (size_t kind = 0; kind < kinds; ++kind)
        for (const std::filesystem::path& file : files)
            if (Cased(file.extension().string(), ::tolower) == ImageExtensions[kind]) list.AddItem(file.string());
    list.SetSelected(0);
    if (Trimmed(preselected).empty()) return true;
    for (int i = 1; i < list.Count(); ++i) {
        if (IsPreselected(list.GetItem(i), preselected)) {
            list.SetSelected(i);
            break;
        }
    }
    return true;
}
