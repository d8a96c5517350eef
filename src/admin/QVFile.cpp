#include "QVFile.h"

#include "db/ErrorSink.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

namespace {

const char* ModeText(int mode)
{
    static const char* const texts[] = {"", "rb", "r+b", "ab"};
    return texts[mode];
}

} // namespace

QVFile::QVFile(const char* path) : path_(path != nullptr ? path : "")
{
    if (Reopen(Mode::ReadOnly))
        return;
    Create();
}

QVFile::~QVFile()
{
    if (stream_ != nullptr)
        std::fclose(stream_);
}

// A missing file is created by opening it for appending, retried five times a millisecond apart
// (another program may hold it for a moment), and then kept open for reading and writing.
void QVFile::Create()
{
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (std::FILE* created = std::fopen(path_.c_str(), "ab")) {
            std::fclose(created);
            if (Reopen(Mode::ReadWrite))
                return;
        }
        createError_ = errno;
    }
    if (createError_ == 0)
        createError_ = EIO;
    ErrorSink::Post("QVFile: Errore in creazione del file\n" + path_ + "\nErrore " + std::to_string(createError_) +
                    ": " + std::strerror(createError_));
}

bool QVFile::Reopen(Mode mode)
{
    if (stream_ != nullptr)
        std::fclose(stream_);
    stream_ = nullptr;
    mode_ = Mode::Closed;
    if (mode == Mode::Closed)
        return false;
    stream_ = std::fopen(path_.c_str(), ModeText(static_cast<int>(mode)));
    if (stream_ == nullptr)
        return false;
    mode_ = mode;
    lastWasWrite_ = false;
    return true;
}

void QVFile::SwitchTo(bool writing)
{
    if (stream_ != nullptr && writing != lastWasWrite_ && mode_ == Mode::ReadWrite)
        std::fseek(stream_, 0, SEEK_CUR);
    lastWasWrite_ = writing;
}

int QVFile::WriteLine(const char* text)
{
    if (stream_ == nullptr)
        return -1;
    // An existing file opened for reading is written anew from its start: truncate it, so that
    // no tail of the old content stays behind the lines written.
    if (mode_ == Mode::ReadOnly) {
        std::FILE* rewritten = std::fopen(path_.c_str(), "w+b");
        if (rewritten == nullptr)
            return -1;
        std::fclose(stream_);
        stream_ = rewritten;
        mode_ = Mode::ReadWrite;
        lastWasWrite_ = false;
    }
    SwitchTo(true);
    if (text == nullptr)
        text = "";
    size_t length = std::strlen(text);
    long start = std::ftell(stream_);
    auto put = [&]() {
        return std::fwrite(text, 1, length, stream_) == length && std::fputs("\r\n", stream_) >= 0 &&
               std::fflush(stream_) == 0;
    };
    if (put())
        return static_cast<int>(length);
    // One retry: reopen the file and write the line again where it was to begin.
    Mode mode = mode_;
    if (!Reopen(mode == Mode::Append ? Mode::Append : Mode::ReadWrite))
        return -1;
    if (mode != Mode::Append && start >= 0)
        std::fseek(stream_, start, SEEK_SET);
    lastWasWrite_ = true;
    return put() ? static_cast<int>(length) : -1;
}

int QVFile::ReadLine(char* buffer)
{
    if (stream_ == nullptr || buffer == nullptr)
        return -1;
    SwitchTo(false);
    if (std::fgets(buffer, LineSize, stream_) == nullptr) {
        buffer[0] = '\0';
        return -1;
    }
    size_t length = std::strlen(buffer);
    if (length == LineSize - 1 && buffer[length - 1] != '\n')
        SkipLineEndAfterPiece(buffer[length - 1] == '\r');
    if (length > 0 && (buffer[length - 1] == '\n' || buffer[length - 1] == '\r')) {
        buffer[--length] = '\0';
        if (length > 0 && (buffer[length - 1] == '\r' || buffer[length - 1] == '\n'))
            buffer[--length] = '\0';
    }
    return static_cast<int>(length);
}

// A piece that filled the buffer may stop just before its line end, or between CR and LF: the
// line end belongs to this piece, so that the next read does not return a line that is not there.
void QVFile::SkipLineEndAfterPiece(bool endsWithCr)
{
    int next = std::fgetc(stream_);
    if (!endsWithCr && next == '\r') {
        int after = std::fgetc(stream_);
        if (after != '\n' && after != EOF)
            std::ungetc(after, stream_);
        return;
    }
    if (next != '\n' && next != EOF)
        std::ungetc(next, stream_);
}
