#include "PrinterSettingsFile.h"

#include "platform/RegularFile.h"
#include "print/QVPrintJob.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace {

// Reads little-endian values from the bytes in order; a value past the end is not taken.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    bool Take(int width, long& value) {
        if (at_ + static_cast<size_t>(width) > bytes_.size()) return false;
        uint32_t result = 0;
        for (int k = 0; k < width; ++k)
            result |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[at_ + static_cast<size_t>(k)])) << (8 * k);
        at_ += static_cast<size_t>(width);
        value = width == 2 ? static_cast<int16_t>(result) : static_cast<int32_t>(result);
        return true;
    }
    bool Text(long length, std::string& text) {
        if (length < 0 || at_ + static_cast<size_t>(length) > bytes_.size()) return false;
        text = bytes_.substr(at_, static_cast<size_t>(length));
        at_ += static_cast<size_t>(length);
        return true;
    }

private:
    const std::string& bytes_;
    size_t at_ = 0;
};

void Put(std::string& bytes, int width, long value) {
    uint32_t bits = static_cast<uint32_t>(value);
    for (int k = 0; k < width; ++k) bytes += static_cast<char>((bits >> (8 * k)) & 0xFF);
}

}  // namespace

bool PrinterSettingsFile::Read(const std::string& path, QVPrintJob& job) {
    int error = 0;
    int fd = RegularFile::Open(path, O_RDONLY, error);
    if (fd < 0) return false;
    std::string bytes;
    int failed = RegularFile::ReadAll(fd, bytes, 64 * 1024);
    close(fd);
    if (failed != 0) return false;
    Reader reader(bytes);
    long length = 0;
    long a = 0;
    std::string record;
    if (!reader.Take(4, length) || length < 0 || length > MaxRecord || !reader.Take(2, a) || !reader.Text(length, record))
        return false;
    long b = 1, c = 0, d = 10, e = 0, f = 0;
    if (reader.Take(2, b) && reader.Take(2, c) && reader.Take(4, d) && reader.Take(2, e)) reader.Take(1, f);
    job.printRecord = PrintRecord();
    job.printRecord.FromText(record);
    job.preview = static_cast<short>(a);
    job.bold = static_cast<short>(b);
    job.italic = static_cast<short>(c);
    job.defaultFontSize = d;
    job.optionsDialog = static_cast<short>(e);
    job.printerDialog = static_cast<char>(f);
    return true;
}

bool PrinterSettingsFile::Write(const std::string& path, const QVPrintJob& job) {
    std::string record = job.printRecord.ToText();
    std::string bytes;
    Put(bytes, 4, static_cast<long>(record.size()));
    Put(bytes, 2, job.preview);
    bytes += record;
    Put(bytes, 2, job.bold);
    Put(bytes, 2, job.italic);
    Put(bytes, 4, job.defaultFontSize);
    Put(bytes, 2, job.optionsDialog);
    Put(bytes, 1, static_cast<unsigned char>(job.printerDialog));
    Put(bytes, 1, 0);
    return RegularFile::Replace(path, bytes, 0600) == 0;
}
