#pragma once
#include <array>
#include <ctime>
#include <string>

class CView;
struct KeptPrint;

// The 20 held prints of the user's settings file. Position i (0 to 19) is free while slot 10 + i is
// empty; a held print has its date and time there, its company and year in 30 + i, its spool file
// in 50 + i, its records in 70 + i, title, headings, switches, form, font size, copies and carry
// line in 90 + i to 290 + i (every twentieth slot).
class HeldPrints {
public:
    static constexpr int Positions = 20;

    // The first free position, or -1.
    static int FirstFree();
    // Holds the print in the first free position: the spool file moves into the user's private
    // held-prints folder, whose path the position records. False, with messages 13 and 14, when
    // all 20 are taken, or with the reason when the file could not be moved; nothing is written then.
    static bool Hold(CView* parent, KeptPrint& print);
    // The framework library's call-back: holds its print file and title (slots 50 + i and 90 + i).
    static bool HoldPrint(const char* file, const char* title);
    // The folder of the held spool files (created private when missing); empty when there is none.
    static std::string Folder();

    // The fourteen texts that describe a kept print, as the held-print slots and the archive's
    // information file hold them: date and time, company and year, records, title, headings 1 to 3,
    // headings on, fixed layout, heading kind, form, font size override, copies, carry line.
    static std::array<std::string, 14> Describe(const KeptPrint& print, std::time_t now);

private:
    static bool MoveIntoFolder(std::string& path);
};
