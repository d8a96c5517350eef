#pragma once

// The conversion tables of the published check-character rules of the Italian bank coordinates
// (CIN) and of the personal fiscal code: a letter and the digit of the same rank share a value
// ('A' and '0', 'B' and '1', ...). Characters outside A-Z and 0-9 give -1.
class CheckCharacterTables {
public:
    static int OddValue(char c);
    static int EvenValue(char c);
};
