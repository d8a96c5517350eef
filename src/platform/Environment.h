#pragma once
#include <string>

// Environment variables of the process.
class Environment {
public:
    // The value of a variable, or the default when it is not set.
    static std::string Get(const char* name, const std::string& fallback = std::string());
    static bool IsSet(const char* name);
};
