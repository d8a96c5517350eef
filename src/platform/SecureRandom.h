#pragma once
#include <cstddef>

// Random bytes from the operating system's generator, for keys and one-time values.
class SecureRandom {
public:
    // Fills the buffer; false when the generator could not deliver (the buffer is then zeroed).
    static bool Fill(void* buffer, size_t size);
    // A number from 0 to bound - 1 without bias (0 when bound is 0).
    static unsigned Below(unsigned bound);
};
