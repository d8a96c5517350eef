#include "QVReportPart.h"

#include "platform/TempFileName.h"

#include <cstring>
#include <unistd.h>

QVReportPart::~QVReportPart() { Remove(); }

bool QVReportPart::Create(const char* prefix) {
    Remove();
    char name[1024];
    if (!CreateTempFileName(prefix, name, sizeof name)) return false;
    path_ = name;
    file_ = std::fopen(name, "w+b");
    position_ = 0;
    return file_ != nullptr;
}

void QVReportPart::Write(std::string_view text) {
    if (!file_ || text.empty()) return;
    position_ += static_cast<long>(std::fwrite(text.data(), 1, text.size(), file_));
}

void QVReportPart::SeekTo(long position) {
    if (file_ && std::fseek(file_, position, SEEK_SET) == 0) position_ = position;
}

void QVReportPart::Close(bool endOfData) {
    if (!file_) return;
    if (endOfData) std::fputc(EndOfData, file_);
    std::fclose(file_);
    file_ = nullptr;
}

void QVReportPart::CopyTo(std::FILE* out) const {
    if (path_.empty() || !out) return;
    std::FILE* in = std::fopen(path_.c_str(), "rb");
    if (!in) return;
    char block[512];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, in)) > 0) {
        const void* end = std::memchr(block, EndOfData, n);
        size_t keep = end ? static_cast<size_t>(static_cast<const char*>(end) - block) : n;
        std::fwrite(block, 1, keep, out);
        if (end) break;
    }
    std::fclose(in);
}

void QVReportPart::Remove() {
    Close(false);
    if (!path_.empty()) unlink(path_.c_str());
    path_.clear();
    position_ = 0;
}
