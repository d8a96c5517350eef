#pragma once
#include <string>

// The line pieces of the movement prints: a printf piece as a text, and a catalogue text used as
// a format with up to four text arguments (a text takes only the arguments its format names).
namespace PrintText {
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Catalogue(unsigned short number, const char* a, const char* b = nullptr, const char* c = nullptr,
                      const char* d = nullptr);
}  // namespace PrintText
