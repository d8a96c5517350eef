#include "TempFileName.h"

#include "Folders.h"
#include "Path.h"
#include "TempFile.h"

#include <cstring>
#include <string>
#include <unistd.h>

int CreateTempFileName(const char* prefix, char* out, size_t size) {
    std::string base = Folders::Private();
    std::string folder = Path::Join(base.empty() ? std::string(".") : base, "$korma.tmp");
    std::string letters = std::string(prefix ? prefix : "").substr(0, 2) + "0";
    std::string path = TempFile::Create(folder, letters, ".TMP");
    if (path.empty() || !out || path.size() + 1 > size) {
        if (!path.empty()) unlink(path.c_str());
        return 0;
    }
    std::memcpy(out, path.c_str(), path.size() + 1);
    return 1;
}
