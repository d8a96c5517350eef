#pragma once
#include "framework/QVWindow.h"

#include <string>
#include <vector>

class QVCheckBox;
class QVListBox;
class QVPrintJob;

// The prints the user kept from the print dialog (twenty entries of the per-user settings file),
// oldest first: Ok or a double click prints one again through the print dialog, widened to 220
// columns on request; Cancella discards it with its file. Either closes the window.
class QVWTextPrintFiles : public QVWindow {
public:
    static constexpr int ListId = 14001;
    static constexpr int DoubleClickId = 14000;
    static constexpr int Entries = 20;
    static constexpr unsigned short FrameworkPrint = 47329;

    QVWTextPrintFiles(QVWindow* parent, QVPrintJob& job);
    ~QVWTextPrintFiles() override;

    void DoCommand(int id, long argument) override;

    QVListBox* List() const { return list_; }
    QVCheckBox* WidenBox() const { return widen_; }
    // The entry shown on each line.
    const std::vector<int>& LineEntries() const { return entries_; }
    // The entries in use, oldest first (equal minutes by entry number).
    static std::vector<int> KeptEntries();

private:
    int SelectedEntry() const;
    void Reprint();
    void Discard();

    QVWindow* parent_;
    QVPrintJob& job_;
    QVListBox* list_ = nullptr;
    QVCheckBox* widen_ = nullptr;
    std::vector<int> entries_;
};
