#pragma once
#include "framework/QVWindow.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QVButton;
class QVCheckBox;
class QVColumnList;
class QVDateField;
class QVListButton;
class QVObjNOTE;
class QVObjTABNOTE;
class QVTextField;

// The standard notes with their electronic-invoice reference data: lines of up to 40 characters
// under a five-character code and a language, each with a type of datum, a reference number and a
// reference date. The lines are edited in the list only; Save replaces every line of the code and
// language at once, numbered from 0 in list order, all or nothing.
class QVWNotes : public QVWindow {
public:
    static constexpr int CodeId = 1, DataTypeId = 10, ReferenceNumberId = 20, ReferenceDateId = 30;
    static constexpr int ListId = 15002, ListDoubleClickId = 15001, LanguageId = 15007;
    static constexpr int AddId = 20021, RemoveId = 20022;
    static constexpr int RowWidth = 90;
    static constexpr unsigned short SaveFailed = 65300, DeleteFailed = 65301;

    // width: the note line width (at most 50).
    explicit QVWNotes(long width);
    ~QVWNotes() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    // A list row from the fields.
    std::string BuildRowText() const;
    void FillFieldsFromRow(const std::string& row);
    // False, after telling why, while articles name the code as their standard note.
    bool CanDeleteNote(const char* code);
    // The reference number as the electronic invoice takes it (at least two decimals); false when
    // the text is no such number. A blank text is left as it stands.
    static bool NormalizeReferenceNumber(const std::string& text, std::string& normalized);

    QVTextField* CodeField() const { return code_; }
    QVTextField* NoteField() const { return note_; }
    QVTextField* DataTypeField() const { return dataType_; }
    QVTextField* ReferenceNumberField() const { return referenceNumber_; }
    QVDateField* ReferenceDateField() const { return referenceDate_; }
    QVListButton* LanguageList() const { return languages_; }
    QVColumnList* Rows() const { return rows_; }
    QVCheckBox* ActiveBox() const { return active_; }
    QVButton* SaveButton() const { return salva_; }
    QVButton* DeleteButton() const { return cancella_; }
    bool IsLoaded() const { return loaded_; }

private:
    void FillLanguages();
    std::string GetLanguageCode(int entry) const;
    std::string SelectedLanguage() const;
    void SelectLanguage(const char* code);
    void LoadNote();
    void CodeLeft(long argument);
    void LanguageChosen(long argument);
    void FollowCode();
    void CheckReferenceNumber();
    void CheckReferenceDate();
    void ListClicked();
    void ListDoubleClicked();
    void AddRow();
    void RemoveRow();
    void ClearLineFields();
    bool CodeMissing();
    bool UsedByDocuments(const std::string& code);
    bool ChangedLinesConfirmed(const std::string& code);
    void Save();
    bool WriteRows(const std::string& code);
    void Delete();
    bool LeaveUnsaved(CView* focus);

    long width_;
    std::string title_;
    std::unique_ptr<QVObjTABNOTE> notes_;
    std::unique_ptr<QVObjNOTE> documentNotes_;
    std::vector<std::pair<std::string, int>> remembered_;
    bool loaded_ = false;
    bool editing_ = false;
    int picked_ = -1;
    int current_ = -1;
    int lastSelected_ = -1;
    QVColumnList* rows_ = nullptr;
    QVTextField* code_ = nullptr;
    QVTextField* note_ = nullptr;
    QVListButton* languages_ = nullptr;
    QVTextField* dataType_ = nullptr;
    QVTextField* referenceNumber_ = nullptr;
    QVDateField* referenceDate_ = nullptr;
    QVCheckBox* active_ = nullptr;
    QVButton* salva_ = nullptr;
    QVButton* cancella_ = nullptr;
    QVButton* nuovo_ = nullptr;
    QVButton* fine_ = nullptr;
};
