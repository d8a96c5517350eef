#pragma once
#include "framework/QVWindow.h"

class CWindow;
class QVCheckBox;
class QVListButton;
class QVPrintJob;

// How text prints are produced: the print job's print dialog, temporary-file and printer set-up
// switches, the font switches and size, the one-shot graphical option and, where the company
// offers both, text prints or graphical reports until the company is opened again. Ok stores the
// boxes into the job and closes; the mode change is refused while other windows are open.
class QVWTextPrints : public QVWindow {
public:
    static constexpr int TextPrintsId = 10001;
    static constexpr int OkId = 20001;
    static constexpr int OneShotRight = 473;
    static constexpr unsigned short OtherWindows1 = 47327;
    static constexpr unsigned short OtherWindows2 = 47328;
    static constexpr const char* TextMark = "Stampe Testo";

    // The company's and the program's switches the window reads (set at company opening).
    struct Switches {
        bool graphicalAvailable = false;  // the company offers graphical prints
        bool choiceOffered = false;       // and the choice between them and text prints
        bool oneShotOffered = false;      // the one-shot graphical option
        bool rightsInForce = false;       // user rights are checked
        char companyCompanion = 0;        // the company's second graphical switch
        char companion = 0;               // the program's companion byte of graphical prints
    };
    static Switches& ProgramSwitches();

    // frame: the main frame window whose title shows the text-print mode (null: none).
    QVWTextPrints(QVPrintJob& job, CWindow* frame);
    ~QVWTextPrints() override;

    void DoCommand(int id, long argument) override;

    QVCheckBox* TextPrintsBox() const { return textPrints_; }
    QVCheckBox* OneShotBox() const { return oneShot_; }
    QVCheckBox* DialogBox() const { return dialog_; }
    QVCheckBox* TemporaryBox() const { return temporary_; }
    QVCheckBox* SetupBox() const { return setup_; }
    QVListButton* SizeList() const { return size_; }

    // The list item of a font size (any other size: item 2, size 10) and back.
    static int SizeItem(long size);
    static long SizeOfItem(int item);
    // The frame title with the text-print mark put in before its first "]", or taken out.
    static std::string MarkedTitle(const std::string& title);
    static std::string UnmarkedTitle(const std::string& title);

private:
    bool OtherWindowsOpen() const;
    void ApplyOneShotRule();
    void RefuseModeChange(short previous);
    bool SwitchMode();

    QVPrintJob& job_;
    CWindow* frame_;
    QVCheckBox* dialog_ = nullptr;
    QVCheckBox* temporary_ = nullptr;
    QVCheckBox* setup_ = nullptr;
    QVCheckBox* textPrints_ = nullptr;
    QVCheckBox* oneShot_ = nullptr;
    QVCheckBox* firstFont_ = nullptr;
    QVCheckBox* secondFont_ = nullptr;
    QVListButton* size_ = nullptr;
};
