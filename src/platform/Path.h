#pragma once
#include <string>

// Path text. The suite writes paths with '\' in many places; here the separator is '/'.
class Path {
public:
    static constexpr char Separator = '/';
    // Joins two parts with exactly one separator between them; an empty part is left out.
    static std::string Join(const std::string& left, const std::string& right);
    // Turns every '\' into '/'.
    static std::string Native(std::string path);
};
