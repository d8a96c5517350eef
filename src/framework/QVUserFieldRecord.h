#pragma once

// The record that the customisation hooks receive for the user fields of a window (object code
// -1000): the event, the key of the record shown, the search flag of "Cerca+", and every field's
// value as text and, for numbers, as a double. Dates are YYYYMMDD, numbers "%f".
struct QVUserFieldRecord {
    static constexpr int MaxFields = 60;
    static constexpr int TextSize = 101;
    static constexpr int KeySize = 128;
    // Field index 0 to 59 (a field exit or a search), -1 shown, -2 saved, -3 deleted, -4 reset.
    int EventCode = 0;
    char Key[KeySize] = "";
    // Set to 1 while a "Cerca+" search on a user field is offered.
    unsigned char SearchFlag = 0;
    char Text[MaxFields][TextSize] = {};
    double Number[MaxFields] = {};
};
