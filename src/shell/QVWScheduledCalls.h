#pragma once
#include "framework/QVWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QVButton;
class QVDateField;
class QVListBox;
class QVObjTABRIAZ;
class QVRadioButton;
class QVTextField;

// The user's booked phone calls: whom to call, which number and when. Each booking lives in three
// records of the per-user settings (date and time, target, number) until the user cancels it or
// the application timer places the call; the window lists them by date and time.
class QVWScheduledCalls : public QVWindow {
public:
    static constexpr int CustomersId = 15001;
    static constexpr int SuppliersId = 15002;
    static constexpr int PartyCodeId = 2;
    static constexpr int ContactCodeId = 1;
    static constexpr int DateId = 100;
    static constexpr int TimeId = 101;
    static constexpr int ListId = 14001;
    static constexpr int DoubleClickId = 14000;
    static constexpr int CancelCallCommand = 20022;
    static constexpr int BookCallCommand = 20021;
    static constexpr int NewCommand = 20007;
    static constexpr int EndCommand = 20006;
    // The three records of booking n.
    static constexpr int DateSlot = 300;
    static constexpr int TargetSlot = 400;
    static constexpr int NumberSlot = 500;
    static constexpr int LastBooking = 90;
    // A booking takes only the n whose three records nothing else keeps: records 300-309 are also
    // the last field of kept prints 10-19, and 550-557 and 590 are user settings.
    static bool IsBookingSlot(int n);

    // Told of every booking (+1) and cancellation (-1): the application keeps the count of booked
    // calls for its timer.
    using CountChange = std::function<void(int change)>;
    static void SetCountChange(CountChange change);

    QVWScheduledCalls(CWindow* parent, bool numericCodes, int codeWidth);
    ~QVWScheduledCalls() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;
    void LoadCallList();

    QVListBox& List() const { return *list_; }
    // The booking shown on a list row, -1 for none.
    int SlotOfRow(int row) const;
    QVTextField& PartyCode() const { return *partyCode_; }
    QVTextField& PartyName() const { return *partyName_; }
    QVTextField& ContactCode() const { return *contactCode_; }
    QVTextField& ContactName() const { return *contactName_; }
    QVTextField& Description() const { return *description_; }
    QVDateField& Date() const { return *date_; }
    QVTextField& Time() const { return *time_; }
    QVTextField& Number() const { return *number_; }

private:
    QVTextField* AddField(float column, float row, float width, const std::string& mask, int id, int help);
    void AddLabel(float column, float row, int message);
    void ChooseKind(int id);
    void PartyCodeExit(long argument);
    void ContactCodeExit();
    void TimeExit();
    void BookCall();
    void CancelCall();
    std::string DateText() const;
    void Focus(CView* field);

    std::unique_ptr<QVObjTABRIAZ> contacts_;
    QVRadioButton* customers_ = nullptr;
    QVRadioButton* suppliers_ = nullptr;
    QVTextField* partyCode_ = nullptr;
    QVTextField* partyName_ = nullptr;
    QVTextField* contactCode_ = nullptr;
    QVTextField* contactName_ = nullptr;
    QVTextField* description_ = nullptr;
    QVDateField* date_ = nullptr;
    QVTextField* time_ = nullptr;
    QVTextField* number_ = nullptr;
    QVListBox* list_ = nullptr;
    std::vector<int> rowSlots_;
};
