#pragma once
#include "UserReportStore.h"

#include "framework/QVWindow.h"

#include <memory>
#include <string>

class QVButton;
class QVCheckBox;
class QVTextField;

// The report generator: one QVRPTGR row per user report (code, title, descriptions, accelerator,
// privilege, modifiability, status) and, through the report link, its layout (design, print,
// delete). In user mode the privilege is the user's own; in administrator mode the priority field
// sets it and every report is listed.
class QVWReportGenerator : public QVWindow {
public:
    enum FieldId { CodeId = 1, DescriptionId = 2, TitleId = 3 };
    enum Message : unsigned short {
        EnterCode = 47313,
        EnterTitle = 47314,
        EnterDescription = 47315,
        BadTitle1 = 47316,
        BadTitle2 = 47317,
        NoIdentifier = 47318,
        NotOwner1 = 47319,
        NotOwner2 = 47320,
        PrintProblem = 47321,
        DesignProblem = 47322,
        NoCounter1 = 47323,
        NoCounter2 = 47324,
        Deleted = 47325,
        NotDeleted = 47326,
    };
    // The argument of the save that follows a design.
    static constexpr long AfterDesign = -998;

    QVWReportGenerator(const std::string& privilege, bool administrator);
    ~QVWReportGenerator() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    QVTextField* CodeField() const { return code_; }
    QVTextField* TitleField() const { return title_; }
    QVTextField* DescriptionField() const { return description_; }
    QVTextField* ShortField() const { return short_; }
    QVTextField* AcceleratorField() const { return accelerator_; }
    QVCheckBox* ModifiableBox() const { return modifiable_; }
    QVCheckBox* StatusBox() const { return status_; }
    UserReportStore& Store() { return *store_; }

private:
    void Build();
    QVTextField* AddField(float column, float row, float width, int id, const char* help);
    void Enable(QVButton* button, bool on);
    void LeaveCode(long argument);
    bool LeaveTitle(long argument);
    void Save(long argument);
    void Design();
    void Delete();
    void Print();
    UserReportStore::Form FormValues() const;
    // A refusal: the message, Salva and Cancella off, the focus on the field.
    void Refuse(QVTextField* field, unsigned short message1, unsigned short message2 = 0);

    std::unique_ptr<UserReportStore> store_;
    std::string titleText_ = "Generatore report:   ";
    std::string privilege_;
    bool administrator_;
    bool ownership_;
    std::string lastCode_;
    QVTextField* code_ = nullptr;
    QVTextField* title_ = nullptr;
    QVTextField* description_ = nullptr;
    QVTextField* short_ = nullptr;
    QVTextField* accelerator_ = nullptr;
    QVTextField* priority_ = nullptr;
    QVCheckBox* modifiable_ = nullptr;
    QVCheckBox* status_ = nullptr;
    QVButton* disegna_ = nullptr;
    QVButton* salva_ = nullptr;
    QVButton* cancella_ = nullptr;
    QVButton* stampa_ = nullptr;
};
