#include "WidenPrintFile.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr size_t NarrowWidth = 132;
constexpr size_t WideWidth = 220;

} // namespace

int WidenPrintFile(const char* source, const char* target)
{
    File in(std::fopen(source != nullptr ? source : "", "rb"), &std::fclose);
    if (!in)
        return 1;
    File out(std::fopen(target != nullptr ? target : "", "wb"), &std::fclose);
    if (!out)
        return 2;
    char record[WideWidth + 1];
    size_t read = 0;
    do {
        std::memset(record, ' ', WideWidth);
        read = std::fread(record, 1, NarrowWidth, in.get());
        int separator = read == NarrowWidth ? std::fgetc(in.get()) : EOF;
        record[WideWidth] = separator == EOF ? '\0' : static_cast<char>(separator);
        if (std::fwrite(record, 1, WideWidth + 1, out.get()) != WideWidth + 1)
            return 3;
    } while (read > 0);
    return std::fflush(out.get()) == 0 ? 0 : 3;
}
