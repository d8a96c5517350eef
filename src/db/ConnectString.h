#pragma once
#include <string>

// Connect strings as they may appear in logs and traces: the value of every password entry
// (PWD= or Password=, any case) is replaced by nine asterisks.
class ConnectString {
public:
    // The whole text with every password masked.
    static std::string Masked(const std::string& connect);
    // The short form of the base log level: up to and including the first password key, nine
    // asterisks and ";" when the text ends in ";", else "*"; without a password key the first
    // twelve characters followed by "...".
    static std::string Brief(const std::string& connect);
    // True when the text has an entry of the key (its name compared without regard to case).
    static bool HasKey(const std::string& connect, const char* key);
    // The value of the first entry of the key (braces kept); empty when there is none.
    static std::string Value(const std::string& connect, const char* key);
    // The text with one more entry "key=value;" at its end.
    static std::string WithEntry(const std::string& connect, const char* key, const char* value);

private:
    // Position just after the "=" of the first entry whose key is one of the keys (each written with
    // its "="), at or after from; npos when none.
    static size_t FindKeyValue(const std::string& connect, size_t from, const char* const* keys, size_t count);
    // Position just after the "=" of the first password key at or after from; npos when none.
    static size_t FindPasswordValue(const std::string& connect, size_t from);
    // Position of the end of the value that begins at start (the ";" that ends it, or the end).
    static size_t ValueEnd(const std::string& connect, size_t start);
};
