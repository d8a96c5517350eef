#include "AttachmentArchive.h"

#include <zip.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
std::vector<std::string> ListedFiles(const std::string& listFile) {
    std::ifstream in(listFile, std::ios::binary);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    std::vector<std::string> files;
    std::stringstream paths(line);
    std::string path;
    while (std::getline(paths, path, ';'))
        if (!path.empty()) files.push_back(path);
    return files;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}

bool AttachmentArchive::ZipFiles(const std::string& listFile) {
    const std::vector<std::string> files = ListedFiles(listFile);
    if (files.empty()) return false;
    const std::string archivePath = listFile + ".ZIP";
    int error = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    bool ok = true;
    for (const std::string& file : files) {
        zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
        if (!source || zip_file_add(archive, BaseName(file).c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            if (source) zip_source_free(source);
            ok = false;
            break;
        }
    }
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) == 0) return true;
    zip_discard(archive);
    std::remove(archivePath.c_str());
    return false;
}
