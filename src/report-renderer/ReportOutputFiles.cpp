#include "ReportOutputFiles.h"

#include "platform/RegularFile.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr size_t InfLimit = 16 * 1024 * 1024;
}

std::string ReportOutputFiles::DocumentPdfName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    if (path.size() - name < 4) return path + ".pdf";
    return path.substr(0, path.size() - 4) + ".pdf";
}

std::string ReportOutputFiles::DatasetPdfName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t point = path.rfind('.');
    if (point == std::string::npos || (slash != std::string::npos && point < slash)) return path + ".PDF";
    return path.substr(0, point + 1) + "PDF";
}

bool ReportOutputFiles::PlaceInf(const std::string& origin, const std::string& destination, std::string& error) {
    int cause = 0;
    const int fd = RegularFile::Open(origin, O_RDONLY, cause);
    if (fd < 0) {
        error = origin + ": " + std::strerror(cause);
        return false;
    }
    std::string bytes;
    cause = RegularFile::ReadAll(fd, bytes, InfLimit);
    close(fd);
    if (cause == 0) cause = RegularFile::Replace(destination, bytes, 0644);
    if (cause != 0) {
        error = destination + ": " + std::strerror(cause);
        return false;
    }
    return true;
}
