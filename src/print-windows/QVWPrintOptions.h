#pragma once
#include "framework/QVModalWindow.h"

class QVNumberField;
class QVPrintJob;
class QVRadioButton;

// The pages and the number of copies of a print to the printer. OK writes the job's first page,
// last page (0 and QVPrintJob::AllPages for all pages) and copies, and closes; a range whose first
// page lies after its last is refused with a message and the dialog stays.
class QVWPrintOptions : public QVModalWindow {
public:
    QVWPrintOptions(CWindow* parent, QVPrintJob& job);
    void DoCommand(int id, long argument) override;

    QVNumberField* FromPage() const { return fromPage_; }
    QVNumberField* ToPage() const { return toPage_; }
    QVNumberField* Copies() const { return copies_; }

    // Opens the dialog over the parent and waits for it to close.
    static void Run(CWindow* parent, QVPrintJob& job);

private:
    void ChooseAllPages();
    void ChooseRange();
    void Confirm();

    QVPrintJob& job_;
    QVRadioButton* allPages_ = nullptr;
    QVRadioButton* range_ = nullptr;
    QVNumberField* fromPage_ = nullptr;
    QVNumberField* toPage_ = nullptr;
    QVNumberField* copies_ = nullptr;
};
