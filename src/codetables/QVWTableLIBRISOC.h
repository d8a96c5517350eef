#pragma once
#include "CodeTableWindow.h"

#include <array>
#include <string>

class QVButton;

// The company books: a two-digit code stored "%2.0f", the description and the book's office
// documents. The documents of a book share one file stem, drawn once from the documents counter on
// the first Salva or office button of a new book; the seven office buttons open them (made from
// their templates when missing) and show which exist.
class QVWTableLIBRISOC : public CodeTableWindow {
public:
    // The office buttons in the order of the switches: WordPad, Paint, Word, Excel, Scan, Viewer,
    // Suoni.
    enum Office { WordPad, Paint, Word, Excel, Scan, Viewer, Sounds, OfficeCount };
    using Switches = std::array<bool, OfficeCount>;

    explicit QVWTableLIBRISOC(const Switches& switches);

    void DoCommand(int id, long argument) override;

    QVButton* OfficeButton(Office office) const { return buttons_[office]; }
    // The document file stem of the book shown (empty while none is drawn).
    const std::string& Stem() const { return stem_; }

protected:
    void AddOwnControls() override;
    bool StoreOwnFields() override;
    void ResetOwnFields() override;

private:
    // Draws the stem when the book has none; false (with the message) when no number came.
    bool DrawStem();
    void OpenDocument(int command);
    void UpdateIndicators();

    Switches switches_;
    std::array<QVButton*, OfficeCount> buttons_{};
    std::string stem_;
};
