#pragma once
#include <string>

class QVListButton;

// The cover and layout files of the fax folder offered by the fax and e-mail windows: "Nessun File"
// first, then the files of each image kind in turn ("*.src", "*.tif", "*.pcx", "*.bmp", "*.jpg",
// "*.gif", or "*.src" alone), extensions matched without regard to case, in name order.
class FaxFolderFiles {
public:
    static constexpr const char* NoFile = "Nessun File";

    // Fills the list and selects the preselected file, else "Nessun File"; false (with a beep and
    // an empty list) when the folder cannot be read.
    static bool Fill(QVListButton& list, const std::string& folder, bool srcOnly, const std::string& preselected);
    // Whether a listed file is the preselected one: both names cut at the first blank or ".", the
    // listed one at 8 characters, compared without regard to case.
    static bool IsPreselected(const std::string& item, const std::string& preselected);
    // The selected file, empty when nothing above "Nessun File" is selected.
    static std::string Chosen(const QVListButton& list);
};
