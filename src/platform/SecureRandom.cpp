#include "SecureRandom.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

bool SecureRandom::Fill(void* buffer, size_t size) {
    unsigned char* p = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < size) {
        ssize_t n = getrandom(p + done, size - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::memset(buffer, 0, size);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

unsigned SecureRandom::Below(unsigned bound) {
    if (bound == 0) return 0;
    unsigned limit = ~0u - (~0u % bound);  // values at or above it would favour the low numbers
    unsigned value = 0;
    do {
        if (!Fill(&value, sizeof value)) return 0;
    } while (value >= limit);
    return value % bound;
}
