#pragma once
#include "QVWFileList.h"

// The fax form of a document print run: no fax number (each document goes to its own customer's),
// two option flags in place of text line 2, and nothing written: Esegui hands the sending record
// back to the run through the caller's buffer and flag.
class QVWFileListMail : public QVWFileList {
public:
    QVWFileListMail(CWindow* parent, const std::string& cover);

    // The time now and the working date; the fax number and line 2 cannot be edited.
    virtual void PresetForm();
    // The caller's record buffer (QVSendInfoRecord::Size bytes) and its confirmed flag, set to 0.
    void SetResultBuffer(char* buffer, char* confirmed);

    void DoCommand(int id, long argument) override;

    QVCheckBox& OptionA() const { return *optionA_; }
    QVCheckBox& OptionB() const { return *optionB_; }

private:
    QVCheckBox* optionA_ = nullptr;
    QVCheckBox* optionB_ = nullptr;
    char* buffer_ = nullptr;
    char* confirmed_ = nullptr;
};
