#pragma once
#include "framework/QVWindow.h"

#include <string>

class QVColumnList;

// The versions of the program files and libraries of the program's folder, to read or to copy to
// the clipboard with one button.
class QVWVersionInfo : public QVWindow {
public:
    static constexpr int CopiaTuttoCommand = 20056;
    static constexpr int FineCommand = 20006;
    static constexpr size_t RowWidth = 57;

    explicit QVWVersionInfo(CWindow* parent);

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    QVColumnList& List() const { return *list_; }
    // The folder whose modules are listed: the program's folder unless set (tests).
    static void SetModuleFolder(const std::string& folder);

private:
    void LoadRows();
    void CopyAll();

    std::string title_;
    QVColumnList* list_ = nullptr;
};
