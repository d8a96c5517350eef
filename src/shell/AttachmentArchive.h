#pragma once
#include <string>

// The ZIP archive of a mail's attachments: the list file holds one line of paths separated by ";";
// the archive "<list file>.ZIP" receives each file under its own name. libzip writes the archive
// beside its name and renames it into place when it is complete.
class AttachmentArchive {
public:
    // True when the archive was written with every listed file.
    static bool ZipFiles(const std::string& listFile);
};
