#pragma once
#include <string>

class QVPrintJob;

// The per-user printer settings ("<code>.RCD"): the length N of the printer record (32 bits), setting
// A (16 bits), the printer record (N bytes), settings B and C (16 bits), D (32 bits), E (16 bits)
// and two bytes holding flag F, little-endian. The six settings are the print job's preview, bold,
// italic, font size, options-dialog and printer-dialog switches.
class PrinterSettingsFile {
public:
    // The largest printer record taken from a file.
    static constexpr long MaxRecord = 4096;

    // Takes the values into the job. Without the length, setting A and the whole record nothing is
    // taken (false); the later items take their defaults (B 1, C 0, D 10, E 0, F 0) when the file
    // ends before them.
    static bool Read(const std::string& path, QVPrintJob& job);
    // Writes exactly what Read takes, in a new file beside the old one that replaces it only once
    // complete: a failed write leaves the previous file as it was. False when it could not be written.
    static bool Write(const std::string& path, const QVPrintJob& job);
};
