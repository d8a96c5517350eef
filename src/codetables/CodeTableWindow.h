#pragma once
#include "CodeTableDeclaration.h"
#include "FieldBinding.h"

#include "db/RowVersionGuard.h"
#include "framework/QVWindow.h"

#include <memory>
#include <string>
#include <vector>

class QVButton;
class QVCheckBox;
class QVDbase;
class QVListButton;
class QVLookupButton;
class QVNumberField;
class QVObject;
class QVTextField;

// The window of one code table: the user types a code and leaves the field; the window finds the
// row, locks it and shows it, or begins a new row under that code. Salva writes it, Cancella
// deletes it, Nuovo clears the form, Fine closes the window. A window declares its record, its
// texts, its places, its further controls bound to columns and the switches of its cycle; it writes
// only its own field events, checks and extra save steps (see README.md).
//
// Every write and the commit are tested: a refused one rolls the transaction back, keeps the form,
// its mode and its lock as the user left them, calls no hook, and leaves the database layer's own
// message as the report. A code that is not found gives the columns the form does not show the
// cleared record's values, while the fields shown keep what they show.
class CodeTableWindow : public QVWindow {
public:
    static constexpr int CodeFieldId = 1;
    static constexpr int RecordOut = 20100;
    static constexpr int RecordIn = 20101;
    // The argument of a look-up that Salva asks for itself.
    static constexpr long SaveLookUp = -999;

    ~CodeTableWindow() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    QVObject* Record() const { return record_.get(); }
    QVTextField* CodeField() const { return codeField_; }
    // The code field of a numeric code, else null.
    QVNumberField* CodeNumberField() const { return codeNumber_; }
    QVTextField* DescriptionField() const { return descriptionField_; }
    QVCheckBox* StatusBox() const { return statusBox_; }
    bool IsModifyMode() const { return modify_; }
    const std::string& LastCode() const { return lastCode_; }
    const std::string& BaseTitle() const { return baseTitle_; }
    const CodeTableDeclaration& Declaration() const { return declaration_; }
    QVButton* SaveButton() const { return save_; }
    QVButton* DeleteButton() const { return delete_; }

protected:
    // The record object is created by the window on the connection that holds its table.
    CodeTableWindow(const CodeTableDeclaration& declaration, QVObject* record);
    // Builds the controls in the cycle's order, runs the reset and shows the window; the derived
    // constructor calls it last.
    void Construct();

    // The window's own controls before the code field (a key part typed first).
    virtual void AddLeadingControls() {}
    // The window's own labels, fields and lists, between the description and the status box.
    virtual void AddOwnControls() {}
    // The window's own buttons between Cancella and Cerca+ (their count moves the later ones).
    virtual int AddOwnButtons(float /*column*/, float /*row*/) { return 0; }
    // A code that counts as blank (the blank text by default).
    virtual bool IsBlankCode(const std::string& code) const;
    // The code field's text as the record stores it.
    virtual std::string CodeText() const;
    // The key the record finds a code by (the code itself by default).
    virtual std::string RecordKey(const std::string& code) const { return code; }
    // The record's row into the form's own fields (after the description and the bindings).
    virtual void ShowOwnFields() {}
    // The form's own fields into the record, after the bound ones; false stops the save with
    // nothing written (the check has shown its message and set the current field).
    virtual bool StoreOwnFields() { return true; }
    // Extra steps of the reset, after the bindings have been reset.
    virtual void ResetOwnFields() {}
    // Rows the window keeps in other tables, written or deleted in the transaction of the row's
    // own write or deletion, after it; false rolls everything back.
    virtual bool WriteOwnRows() { return true; }
    virtual bool DeleteOwnRows() { return true; }
    // Whether the code may be deleted; the declared reference check by default, with its messages.
    virtual bool CanDelete(const std::string& code);
    // The connection of the reference count.
    QVDbase* ReferenceConnection() const;

    // Helpers for the window's own controls: on page 0 and, for fields, with an id.
    void Place(CView* control, int page = 0);
    QVTextField* AddField(CellPoint at, float width, const std::string& mask, int id = 0, int page = 0);
    void AddLabel(CellPoint at, const std::string& text, int page = 0);
    void AddLabel(CellPoint at, int message, int page = 0);
    QVListButton* AddList(CellBox box, const std::vector<std::string>& items, int id = 0, int page = 0);
    QVCheckBox* AddCheck(CellBox box, const std::string& caption, short value, int id = 0, int page = 0);
    void Bind(FieldBinding binding) { bindings_.push_back(std::move(binding)); }
    FieldBinding* FindBinding(const char* column);

    void SetLastCode(const std::string& code) { lastCode_ = code; }

    // The cycle's steps, for windows that run them in their own order.
    void CodeExit(long argument);
    void Save();
    void Delete();
    void ShowFoundRow();
    void ShowNotFound();
    // The row the record has just found becomes the shown row, to be updated by the save, while
    // the form keeps what the user typed (a new code that another user has written meanwhile).
    void AdoptFoundRow();
    void SetTitleSuffix(const std::string& suffix);
    void FocusCode();
    // The message of a blank code, on the declared line.
    void ShowBlankCodeMessage();
    // Salva's own first steps for a window that runs its checks itself: a changed code looked up
    // again, then the check pass; false (normal cursor) when a check stopped the save.
    bool LookUpAndCheckFields();
    // The form into the record and the write in one transaction; false (rolled back, form and mode
    // kept) when it failed or a check of the window stopped it.
    bool WriteRow();

private:
    void BuildHead();
    void BuildButtons();
    void ShowRecordInForm();
    bool CheckFields();
    bool BlankTest();
    void LookUpChangedCode();
    void NewRecord();
    void Finish();
    void StartTransaction();
    bool RefindShownRow();
    void AbandonWrite();
    bool HasUserFields() const { return declaration_.userLayout != nullptr; }

    CodeTableDeclaration declaration_;
    std::unique_ptr<QVObject> record_;
    std::string baseTitle_;
    std::string lastCode_;
    // The row as the last look-up showed it, for the checked write of its save.
    RowVersionGuard shownImage_;
    bool modify_ = false;
    bool ownsTransaction_ = false;
    QVTextField* codeField_ = nullptr;
    QVNumberField* codeNumber_ = nullptr;
    QVTextField* descriptionField_ = nullptr;
    QVLookupButton* codeLookup_ = nullptr;
    QVLookupButton* descriptionLookup_ = nullptr;
    QVCheckBox* statusBox_ = nullptr;
    QVButton* save_ = nullptr;
    QVButton* new_ = nullptr;
    QVButton* delete_ = nullptr;
    QVButton* fine_ = nullptr;
    std::vector<FieldBinding> bindings_;
};
