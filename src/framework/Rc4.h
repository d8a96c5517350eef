#pragma once
#include <cstddef>

// RC4: the standard key scheduling and output stream, applied to the bytes in place (the same call
// enciphers and deciphers).
void Rc4Apply(unsigned char* bytes, size_t size, const unsigned char* key, size_t keySize);
