#include "TraceText.h"

#include "PrivateFile.h"

#include <cstdio>
#include <ctime>

char WorkingDate[9] = "";

void WriteTrace(const char* text) {
    FILE* stream = PrivateFile::Open(PrivateFile::PathOf("TRACCIA.TXT"), false);
    if (!stream) return;
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char clock[16];
    std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    std::fprintf(stream, "%s del giorno %s alle ore %s\n", text ? text : "", WorkingDate, clock);
    std::fflush(stream);
    std::fclose(stream);
}
