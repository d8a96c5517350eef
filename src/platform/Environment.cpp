#include "Environment.h"

#include <cstdlib>

std::string Environment::Get(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : fallback;
}

bool Environment::IsSet(const char* name) {
    return std::getenv(name) != nullptr;
}
