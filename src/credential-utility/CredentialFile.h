#pragma once
#include "CredentialScrambleText.h"

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>

// The credential file: the ODBC connect text with which telvo32 reaches its common database, stored
// scrambled with CredentialScrambleText and nothing else (no header, no line end, no zero byte).
// kmxpwd writes it, telvo32's start-up reads it; both go through this class.
class CredentialFile {
public:
    // The file's name, relative: the file lies in the current folder of the process.
    static constexpr const char* FileName = "KMXPWD.PWD";
    // The connect text used when there is no credential file.
    static constexpr const char* DefaultConnectText = "DSN=KORMAPLUS";
    // The reader takes at most this many bytes of the file; the writer refuses a longer text.
    static constexpr size_t ReadLimit = 511;

    // Why a file could not be written or read: the cause code (an errno value) and the system's
    // description of it, which names the file (at most 511 bytes).
    struct Failure {
        int code = 0;
        std::string description;
    };

    // Replaces the file at path whole with the scrambled connect text. The bytes go to a new file
    // beside it (mode 0600), which is flushed to disk and then renamed over path, so a failure
    // leaves any older file exactly as it was. Nothing on success.
    static std::optional<Failure> Write(const std::string& path, const std::string& connectText,
                                        const CredentialScrambleText& scramble);

    // The cause code of a file that is read but does not unscramble into a connect text: it is
    // damaged or was written under another scramble text.
    static constexpr int Damaged = EILSEQ;
    // Catalogue number of the description of such a file (a format: the file's name, %s).
    static constexpr unsigned short DamagedMessage = 59400;

    // The connect text of the file at path: its first 511 bytes unscrambled, up to the first zero
    // byte of the result (the text goes to the driver as a C string). DefaultConnectText when there
    // is no file at path. Nothing, with failure filled when given, when the file exists but cannot
    // be read: the caller decides whether to connect elsewhere. Only a regular file is read (a pipe
    // or a device at the name is refused without being read, EINVAL), and only a text that
    // IsConnectText accepts is handed on (else Damaged).
    static std::optional<std::string> Read(const std::string& path, const CredentialScrambleText& scramble,
                                           Failure* failure = nullptr);

    // True for a text of the form a driver takes: "key=value" pairs separated by ';' (a last ';'
    // optional), the first key DSN, DRIVER or FILEDSN in any case, keys not blank, a value in
    // braces when it holds a ';', and every character a printable one of the code page.
    static bool IsConnectText(const std::string& text);

private:
    static bool IsPrintable(unsigned char c);
    static bool NextPair(const std::string& text, size_t& at, std::string& key);
    static Failure Describe(const std::string& path, int code);
};
