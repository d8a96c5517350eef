#pragma once
#include <string>

// The printer settings that outlive a run: printer name (empty: the system's default printer),
// paper, orientation and margins. Kept as a text of our own in the per-user printer settings.
struct PrintRecord {
    std::string printer;
    std::string paper = "A4";
    char orientation = 'P';  // 'P' portrait, 'L' landscape
    double marginLeft = 10.0;  // millimetres
    double marginTop = 10.0;
    double marginRight = 10.0;
    double marginBottom = 10.0;

    // "printer=<name>;paper=A4;orientation=P;margins=10,10,10,10"
    std::string ToText() const;
    // Reads a text of ToText; unknown or malformed parts keep their defaults. False when the text
    // held nothing usable.
    bool FromText(const std::string& text);

    // The printer set-up dialog over the record: true when the user confirmed it. Under a test's
    // modal script the dialog is recorded and counts as cancelled.
    bool RunSetupDialog();
};
