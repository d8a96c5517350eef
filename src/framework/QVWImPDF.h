#pragma once
#include "QVModalWindow.h"
#include <string>

class QVButtonPDF;
class QVLabel;
class QVTextField;

// The import dialog of the PDF button: a file name typed or chosen with the browse button,
// "Importa" (the file must exist), "Cancella" (remove the current file) and "Annulla". The results
// go into the button that opened it.
class QVWImPDF : public QVModalWindow {
public:
    static constexpr int NameField = 1;
    QVWImPDF(CWindow* owner, QVButtonPDF& button);
    void DoCommand(int id, long argument) override;
    // In single mode (index < 0) the record key when its file exists; in collect mode the entry's
    // path when that file exists; else "NESSUNO".
    void ShowCurrentFile(int index, const std::string& key);
    bool Browse();
    void ClearFileName();
    bool TakeFileName(std::string& destination);
    const std::string& GetCurrentFileText() const { return current_; }

private:
    QVButtonPDF& button_;
    QVTextField* name_ = nullptr;
    QVLabel* currentLabel_ = nullptr;
    std::string current_;
};
