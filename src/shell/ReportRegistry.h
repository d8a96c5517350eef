#pragma once
#include <string>

class QVDbase;

// The layout files of the registered reports (table QVREPORT): each lives in the registry's report
// folder "QVREPORT" below the common data folder as "<FILE1>.frf" with a companion "<FILE1>.cfg",
// and a new one is made from the empty layout "void.frf" of that folder. Layouts share the format
// of the user reports, so one designer serves both.
class ReportRegistry {
public:
    // Messages of the failures: the empty layout is missing (three lines), no name could be drawn.
    enum Message : unsigned short {
        TemplateMissing1 = 47108,
        TemplateMissing2 = 47109,
        TemplateMissing3 = 47110,
        NameOutOfRange = 47310,
    };
    // The largest counter value that has a name form (Z9999999).
    static constexpr long LastNamedValue = 359999999;

    // The report folder, without a final '/'.
    static std::string Folder();
    static void SetFolder(const std::string& folder);

    // The eight-character name of a counter value: "%08ld" below 100,000,000, else a letter for
    // the value's first two of ten digits ('A' 10 to 'Z' 35) and its last seven digits. False for a
    // negative value or one from 360,000,000.
    static bool NameOf(long value, std::string& name);
    // A new layout name from counter 90000 of the common options, drawn in its own transaction.
    // Empty, with the message number in message, when none could be drawn or it has no name form.
    static std::string NewFileName(QVDbase* common, unsigned short& message);

    static std::string LayoutPath(const std::string& fileName);
    static std::string CompanionPath(const std::string& fileName);
    static std::string EmptyLayoutPath();
    static bool EmptyLayoutExists();
    // Makes the layout file from the empty layout; false (and no file) when it cannot.
    static bool CreateLayout(const std::string& fileName);
    // Removes the layout file and its companion; true when no layout file is left.
    static bool DeleteLayout(const std::string& fileName);
    static bool LayoutExists(const std::string& fileName);
};
