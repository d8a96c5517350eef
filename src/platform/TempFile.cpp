#include "TempFile.h"

#include "Folders.h"
#include "Path.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>
#include <vector>

std::string TempFile::Create(const std::string& folder, const std::string& prefix, const std::string& suffix,
                             int* error) {
    std::string pattern = Path::Join(folder, prefix + "XXXXXX" + suffix);
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        int fd = mkstemps(name.data(), static_cast<int>(suffix.size()));
        if (fd >= 0) {
            close(fd);
            if (error) *error = 0;
            return std::string(name.data());
        }
        int failure = errno;
        if (error) *error = failure;
        if (failure != ENOENT || !Folders::Ensure(folder)) break;
    }
    return std::string();
}
