#pragma once
#include "framework/QVModalWindow.h"

#include <string>

class QVButtonOk;
class QVImage;
class QVLabel;

// The dialog that tells the user that a company's print templates are older than the standard ones
// and, on OK, copies the standard templates over them. A second OK closes it.
class QVWTemplateCopy : public QVModalWindow {
public:
    static constexpr int OkCommand = 20001;
    enum Kind { ReportTemplates = 0, DocumentTemplates = 1 };
    // The picture of colour schema n (0 to 5) is FirstPicture + n.
    static constexpr int FirstPicture = 7305;

    QVWTemplateCopy(CWindow* parent, const std::string& targetFolder, int kind);

    void DoCommand(int id, long argument) override;
    // Copies the templates and shows the result.
    void RunCopy();

    bool IsDone() const { return done_; }
    std::string StatusText() const;
    int PictureId() const;

private:
    bool done_ = false;
    int kind_;
    std::string target_;
    QVImage* picture_ = nullptr;
    QVLabel* status_ = nullptr;
    QVButtonOk* ok_ = nullptr;
};

// Runs the dialog over the task window for a company folder whose templates are out of date.
void OpenTemplateCopy(CWindow* taskWindow, const std::string& targetFolder, int kind);
