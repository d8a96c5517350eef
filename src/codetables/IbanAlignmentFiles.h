#pragma once
#include <string>

// The files of the IBAN alignment windows: the folder their file dialogs open in (the user's
// documents, else the company's attachments folder), the full path of a chosen name, and the
// temporary log of a run.
class IbanAlignmentFiles {
public:
    static std::string InitialFolder();
    // The name as the dialog gave it when it is a full path, else joined to the folder with "/".
    static std::string FullPath(const std::string& folder, const std::string& name);
    // A new empty "TMPKM" file in the private temporary folder; empty when none could be made.
    static std::string NewLogName();
};
