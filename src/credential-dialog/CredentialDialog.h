#pragma once
#include "CredentialForm.h"
#include "CredentialScrambleText.h"
#include "QVModalWindow.h"
#include <array>
#include <string>

class CredentialField;

// The dialog of kmxpwd: the data-source name, the user, the password and its repetition (both
// masked), "OK" and "Annulla". OK runs CredentialForm's checks in their order and shows the first
// failure in an error box, leaving the dialog open with what was typed; once they pass it writes the
// credential file, confirms in an information box and closes. Annulla, Esc and the close box close
// it without writing. A right click on the dialog opens its menu, whose one item shows the About box.
class CredentialDialog : public QVModalWindow {
public:
    static constexpr int FirstFieldId = 1000;  // the fields are 1000 to 1003, in CredentialForm's order
    static constexpr int OkCommand = 20001;
    static constexpr int CancelCommand = 20005;
    // The menu command that shows the About box (its lowest four bits are free for the system's use).
    static constexpr int AboutCommand = 16;

    // A dialog that writes the file at path (CredentialFile::FileName: the current folder).
    CredentialDialog(std::string path, CredentialScrambleText scramble);

    void DoCommand(int id, long argument) override;
    void DoKey(int key, bool shift, bool control) override;
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    // A command of the dialog's menu: AboutCommand (whatever its lowest four bits) shows the About box.
    void DoMenuCommand(int command) override;

    CredentialField& Field(CredentialForm::Field field) const { return *fields_[field]; }

private:
    void AddField(CredentialForm::Field field, unsigned short label, float row, bool masked);
    void Confirm();
    void ShowError(const std::string& text);
    std::string path_;
    CredentialScrambleText scramble_;
    std::array<CredentialField*, CredentialForm::FieldCount> fields_{};
};
