#pragma once
#include <string>

// The value of one launcher term: a switch, a whole number, a text, the user's rights record, or
// nothing (a null argument).
struct LauncherValue {
    enum class Kind { Null, Flag, Number, Text, Rights };
    Kind kind = Kind::Null;
    bool flag = false;
    long number = 0;
    std::string text;

    bool IsNull() const { return kind == Kind::Null; }
};
