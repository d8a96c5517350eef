#pragma once
#include "db/RowVersionGuard.h"
#include "framework/QVWindow.h"

#include <functional>
#include <string>

class QVButton;
class QVObject;

// The steps that the windows keeping rows of their own form (not the code-table frame's) share:
// the standard texts, Fine and Nuovo with the question before unsaved changes are dropped, the
// shown row read again before it is written or deleted, and the checked write and deletion of a
// row in one transaction that a failure rolls back whole, keeping the row's lock.
class RowFormWindow : public QVWindow {
public:
    static constexpr int RecordOut = 20100;
    static constexpr int RecordIn = 20101;

    // The standard buttons (Fine, Nuovo, Salva, Cancella) and the record stream events 20100 and
    // 20101; every other event goes to QVWindow.
    void DoCommand(int id, long argument) override;

    QVButton* SaveButton() const { return save_; }
    QVButton* DeleteButton() const { return delete_; }
    QVButton* NewButton() const { return new_; }
    // Esegui, in the place of Salva (null when the row has Salva).
    QVButton* RunButton() const { return run_; }

protected:
    RowFormWindow(const CRect& rect);

    // The row of the seven standard buttons from column 1 on (Salva and Cancella disabled, Cerca+
    // and Cerca too without searches); Nuovo focuses the first field after its reset.
    void BuildButtonRow(float top, CView* first, bool searches = true);
    // The same row with Esegui in the place of Salva, for the windows that run a job.
    void BuildRunButtonRow(float top, CView* first);
    QVButton* FineButton() const { return fine_; }
    virtual void SaveRow() {}
    virtual void DeleteRow() {}
    // The record the stream events write and read (null: none), and whether it holds a shown row.
    virtual QVObject* StreamRecord() const { return nullptr; }
    virtual bool HoldsShownRow() const { return false; }

    // Catalogue messages 3 to 7 as loaded at start-up, else from the catalogue.
    static std::string StandardText(int number);
    static std::string Text(int number);

    // Whether the form may be left: not modified, or the user agreed to drop the changes; otherwise
    // the button becomes the current field.
    bool MayDropChanges(CView* button);
    // Fine: closes the window when it may be left.
    void CloseUnlessKept(CView* fine);
    // Nuovo: resets the form and focuses the field when it may be left.
    void ResetUnlessKept(CView* nuovo, CView* first);
    void FocusField(CView* field);

    // The row the user was shown, found again by its key before it is written or deleted (a search
    // through the window's own record leaves the record on other rows); reported when it is gone.
    void KeepShownRow(QVObject* record, const std::string& key);
    bool RefindShownRow(QVObject* record);
    // The record written (updated and unlocked, or appended) and the further rows, in one
    // transaction; false, rolled back and the row locked again as it was, when anything failed (the
    // database layer has shown its message).
    bool WriteInTransaction(QVObject* record, bool update, const std::function<bool()>& further = nullptr);
    // The same for a deletion: the row, then the further rows.
    bool DeleteInTransaction(QVObject* record, const std::function<bool()>& further = nullptr);
    // Any work on the record's connection in one transaction, committed when it succeeded, else
    // rolled back (and the record's row locked again when relock is set).
    bool RunInTransaction(QVObject* record, const std::function<bool()>& work, bool relock);
    // The end of a save or deletion: when it was done the record goes to the customisation hook
    // (save or delete, 0: none), the form is reset and the first field focused; the normal cursor.
    void Conclude(bool done, QVObject* record, int hookCode, bool deletion);
    // The form stored into the shown row read again (update) or into the cleared record (a new
    // row), then written in one transaction.
    bool SaveForm(QVObject* record, bool update, const std::function<void()>& store);

private:
    void BuildButtons(float top, CView* first, bool searches, bool run);

    QVButton* run_ = nullptr;
    QVButton* save_ = nullptr;
    QVButton* new_ = nullptr;
    QVButton* delete_ = nullptr;
    QVButton* fine_ = nullptr;
    CView* first_ = nullptr;
    std::string shownKey_;
    RowVersionGuard shownImage_;
};
