#pragma once
#include "RowFormWindow.h"

#include <memory>
#include <string>

class QVObjCFVEN;
class QVObjCLIFOIban;
class QVObjDITTE;
class QVObjPIACON;
class QVRadioButton;

// The bank's answer to an IBAN alignment request: the file is read and checked, its log printed
// (every partner with the bank's answer), and, with the update option and after a question, the
// IBAN and CIN returned are written into the partners' commercial data.
class QVWIbanAlignmentImport : public RowFormWindow {
public:
    static constexpr int WithoutUpdateId = 11001;
    static constexpr int WithUpdateId = 11002;
    static constexpr int RunCommand = 20054;
    static constexpr int CancelCommand = 20005;

    QVWIbanAlignmentImport();
    ~QVWIbanAlignmentImport() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    QVRadioButton* WithoutUpdate() const { return withoutUpdate_; }
    QVRadioButton* WithUpdate() const { return withUpdate_; }
    // True when the file's structure was correct.
    bool ProcessReturnFile();

private:
    void Run();
    void RadioChosen(int id);
    void PrintLog(const std::string& answerPath);

    std::unique_ptr<QVObjPIACON> accounts_;
    std::unique_ptr<QVObjCFVEN> commercialData_;
    std::unique_ptr<QVObjDITTE> company_;
    std::unique_ptr<QVObjCLIFOIban> answer_;
    bool cancelled_ = false;
    QVRadioButton* withoutUpdate_ = nullptr;
    QVRadioButton* withUpdate_ = nullptr;
};
