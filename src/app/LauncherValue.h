#pragma once
#include <string>
#include <utility>

// The value of one launcher term: a switch, a whole number, a text, the user's rights record, or
// nothing (a null argument).
struct LauncherValue {
    enum class Kind { Null, Flag, Number, Text, Rights };
    Kind kind = Kind::Null;
    bool flag = false;
    long number = 0;
    std::string text;

    bool IsNull() const { return kind == Kind::Null; }

    static LauncherValue MakeFlag(bool on) {
        LauncherValue value;
        value.kind = Kind::Flag;
        value.flag = on;
        return value;
    }
    static LauncherValue MakeNumber(long number) {
        LauncherValue value;
        value.kind = Kind::Number;
        value.number = number;
        return value;
    }
    static LauncherValue MakeText(std::string text) {
        LauncherValue value;
        value.kind = Kind::Text;
        value.text = std::move(text);
        return value;
    }
};
