#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// One temporary part file of a report dataset (schema, data or detail rows). Texts are appended at
// the write position, which the owner may move back to drop what followed; closing a data part
// writes the end-of-data byte there, so that the bytes after it never reach the dataset file.
// A part that could not be made skips every write.
class QVReportPart {
public:
    static constexpr char EndOfData = 0x1A;

    QVReportPart() = default;
    ~QVReportPart();
    QVReportPart(const QVReportPart&) = delete;
    QVReportPart& operator=(const QVReportPart&) = delete;

    // A new temporary file with the two-letter prefix, open for writing (and reading back).
    bool Create(const char* prefix);
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Path() const { return path_; }

    void Write(std::string_view text);
    long Position() const { return position_; }
    // Moves the write position back; later writes overwrite what stood there.
    void SeekTo(long position);
    // Closes the part; with endOfData the end-of-data byte is written first.
    void Close(bool endOfData);
    // Appends the part, up to its end-of-data byte or its end, to the stream, in blocks of 512
    // bytes; a part that cannot be read adds nothing.
    void CopyTo(std::FILE* out) const;
    // Closes and deletes the file.
    void Remove();

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    long position_ = 0;
};
