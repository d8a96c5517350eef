#pragma once
#include <string>

// Unique temporary files, made with mkstemp so that no other process can take the name between
// its choice and its creation.
class TempFile {
public:
    // Creates a new empty file "<prefix>XXXXXX<suffix>" in the folder (created when missing) and
    // returns its path; empty on failure, with the system error in *error when given.
    static std::string Create(const std::string& folder, const std::string& prefix, const std::string& suffix,
                              int* error = nullptr);
};
