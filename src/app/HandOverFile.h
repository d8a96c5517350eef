#pragma once
#include <string>

// The exchange file of the object hand-over, "KMX5560.TMP" in the temporary folder: four or five
// lines, the fourth the code of the object to open, the last the second key (the fourth again when
// there are four). Every line is read cut to 255 characters, however long it is; the file is
// deleted once read.
class HandOverFile {
public:
    static constexpr const char* Name = "KMX5560.TMP";
    static constexpr size_t LineLimit = 255;

    // False when the file is missing or has fewer than four or more than five lines; the code and
    // second key come without their surrounding blanks.
    static bool Read(const std::string& path, std::string& code, std::string& secondKey);
};
