#pragma once
#include <cstdio>
#include <string>

// A text file read and written line by line. The file is opened when the object is built and
// closed when it is destroyed. A missing file is created empty. Lines end with CR LF on disk;
// ReadLine accepts CR LF or LF.
//
// An existing file is first open for reading. The first WriteLine on it starts the file again:
// the file then holds exactly the lines written, never a tail of its old content.
class QVFile {
public:
    // Buffer size that ReadLine fills: lines come back in pieces of at most LineSize - 1 bytes.
    static constexpr int LineSize = 2048;

    explicit QVFile(const char* path);
    virtual ~QVFile();
    QVFile(const QVFile&) = delete;
    QVFile& operator=(const QVFile&) = delete;

    // Writes the text and a line end. -1 when no file is open or the write failed; otherwise the
    // number of characters of the text written.
    int WriteLine(const char* text);
    // Reads the next line (at most LineSize - 1 bytes of it) into a buffer of LineSize bytes,
    // without its line end. -1 when no file is open or at the end of the file; else the length.
    int ReadLine(char* buffer);

    bool IsOpen() const { return stream_ != nullptr; }
    const std::string& Path() const { return path_; }
    // The system error of the failed creation (0 when the file opened). The failure is also
    // shown once in the error box, with the path and the system's text.
    int CreateError() const { return createError_; }

protected:
    enum class Mode { Closed, ReadOnly, ReadWrite, Append };
    // Opens the path in the given mode, closing the stream held before; false when it fails.
    bool Reopen(Mode mode);
    // The C library needs a seek between a read and a write on the same stream.
    void SwitchTo(bool writing);

    std::FILE* stream_ = nullptr;
    std::string path_;
    Mode mode_ = Mode::Closed;
    bool lastWasWrite_ = false;

private:
    void Create();
    void SkipLineEndAfterPiece(bool endsWithCr);
    int createError_ = 0;
};
