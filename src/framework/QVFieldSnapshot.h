#pragma once
#include <string>

class QVForm;

// The field snapshot of a program window: the values of its input fields, toggles and list
// selections, page by page, in a small text file, restored later into a window of the same layout.
// The header carries the window's control count and the program version: a file of another layout
// or version is deleted instead of applied. A restored value raises the event (control id, -888).
class QVFieldSnapshot {
public:
    static constexpr const char* Version = "4.53.0.0";
    static constexpr char ValueEnd = '\xA2';
    static constexpr char LineEnd = '\xA5';

    static bool Save(QVForm& form, const std::string& path);
    // True when the file was valid and applied.
    static bool Load(QVForm& form, const std::string& path);
    // The sum over the pages of their registered controls (a full page of 150 counts 0).
    static int ControlCount(const QVForm& form);

private:
    static std::string PageLine(const QVForm& form, int page);
    static void ApplyLine(QVForm& form, int page, const std::string& line);
};
