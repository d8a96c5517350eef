#pragma once
#include "QVModalWindow.h"
#include <array>
#include <string>
#include <vector>

class QVCheckBox;
class QVListBox;
class QVListButton;
class QVObject;
class QVRadioButton;
class QVTextField;
class QVButton;

class QVWTableSearch;
// 1 while a search window is open (a field's search key then opens no second one).
extern short SearchWindowOpen;
// The open search window, null when none.
extern QVWTableSearch* OpenSearchWindow;
// Milliseconds since the open search window's last event.
extern int SearchIdleCounter;
// Set to 1 when the user picks a line (and by a plug-in's non-blank answer to a field search).
extern short SearchValueChosen;
// The user's preferred search mode, 0 to 3.
extern short DefaultSearchMode;
// Company option: the active-rows check box starts switched on.
extern short ActiveRowsDefault;
// Set by a table while it formats a browse line whose continuation must be listed even when blank.
extern short BrowseLineContinues;

// The one search dialog of the program. A field linked to a table object opens it: the user picks a
// browse key, types the beginning of a value (with a search mode on text keys), gets about 100
// lines of matching rows at a time, and picks one; its key value is written into the field. Everything
// particular to a table comes from the table object's browse operations.
class QVWTableSearch : public QVModalWindow {
public:
    static constexpr int MaxKeys = 10;
    static constexpr int BatchLines = 100;
    static constexpr int ActiveRowsBox = 11000;
    static constexpr int AccountFilterField = 11010;
    static constexpr int FirstKeyRadio = 12000;
    static constexpr int FirstKeyField = 13000;
    static constexpr int ResultList = 14001;
    static constexpr int ResultPick = 14000;
    static constexpr int SearchModeList = 16000;
    static constexpr int NextBatchButton = 20200;
    static constexpr int AccountsObjectId = 10111;

    // Initial key -1 opens on key 0 without searching; another key shows the initial text in its
    // entry field and searches at once. The owner field holds the table object.
    QVWTableSearch(CWindow* parent, QVTextField* owner, int initialKey, const std::string& initialText);
    ~QVWTableSearch() override;
    void DoCommand(int id, long argument) override;

    // The application's timer: adds the elapsed time and closes the open window (as "Annulla")
    // when it has been idle for the limit (milliseconds; 0 = never).
    static void IdleTick(int elapsed, int limit);

    int GetCurrentKey() const { return currentKey_; }
    int GetLoadedCount() const { return loadedCount_; }
    QVListBox* GetResultList() const { return list_; }
    QVTextField* GetKeyField(int key) const;
    const std::vector<std::string>& GetResultValues() const { return values_; }

private:
    void BuildKeys(int keyCount, bool accounts);
    void ChooseKey(int key);
    void ApplyActiveRowsRule(bool searching);
    bool HasActiveRowsBox() const;
    std::string SearchValue(int key, bool& empty) const;
    void Search(int key);
    std::vector<std::string> ReadBatch();
    void NextBatch();
    void Pick();
    void Finish();
    void FocusOn(CView* view);
    bool IsTextKey(int key) const;

    QVTextField* owner_;
    QVObject* table_;
    int keyCount_ = 0;
    int loadedCount_ = 0;
    int searchKey_ = 0;
    int currentKey_ = 0;
    int initialKey_ = -1;
    std::array<QVRadioButton*, MaxKeys> radios_{};
    std::array<QVTextField*, MaxKeys> fields_{};
    QVListBox* list_ = nullptr;
    QVCheckBox* activeRows_ = nullptr;
    QVButton* nextButton_ = nullptr;
    QVListButton* modes_ = nullptr;
    QVTextField* accountFilter_ = nullptr;
    std::vector<std::string> values_;
};
