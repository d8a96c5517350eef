#pragma once
#include "CredentialIcon.h"
#include "QVModalWindow.h"
#include <string>
#include <vector>

// The message box of kmxpwd: a caption, the error or information mark, the text (a line break in it
// starts a new line; long lines are wrapped at blanks) and one "OK" button. Show returns when the
// user has closed it.
class CredentialMessageBox : public QVModalWindow {
public:
    enum class Kind { Error, Information };
    static constexpr int MaxLines = 12;
    static constexpr size_t LineBytes = 72;

    CredentialMessageBox(CWindow* owner, Kind kind, const std::string& caption, const std::string& text);
    static void Show(CWindow* owner, Kind kind, const std::string& caption, const std::string& text);

    void DoCommand(int id, long argument) override;
    const std::vector<std::string>& Lines() const { return lines_; }
    // The text split at its line breaks and wrapped to LineBytes.
    static std::vector<std::string> Layout(const std::string& text);

private:
    std::vector<std::string> lines_;
};
