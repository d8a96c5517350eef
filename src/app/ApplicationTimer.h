#pragma once
#include <ctime>
#include <functional>
#include <string>

class QVDbase;

// The duties of the application's timer, one call of Tick per tick of the kit's timer: the start
// window goes once the common database is connected, transactions open for over a minute are
// committed, an idle dialog is closed after the configured idle time and a booked phone call is
// placed when it falls due. Every tick counts as 3,000 ms whatever the real period.
class ApplicationTimer {
public:
    static constexpr int StartPeriod = 10000;
    static constexpr int Period = 3000;
    static constexpr int LongTransactionSeconds = 60;
    static constexpr int CallCheckPeriod = 60000;

    // What the timer acts on; a hook left empty does nothing (and a missing clock is the system's).
    struct Hooks {
        std::function<std::time_t()> clock;
        std::function<bool()> commonConnected;
        // Closes the start window and puts a timer of Period in place of the start timer.
        std::function<void()> closeStartWindow;
        // Sends the idle dialog its close command (20005 with -9999); false when no dialog is open.
        std::function<bool()> closeIdleDialog;
        std::function<void()> beep;
        std::function<void(const std::string& number, const std::string& party)> placeCall;
    };

    explicit ApplicationTimer(Hooks hooks);

    // The connections whose long transactions are committed, the company's first (the same one
    // twice with a single database).
    void SetConnections(QVDbase* company, QVDbase* common);
    void SetStartWindowShown(bool shown) { startWindowShown_ = shown; }
    bool StartWindowShown() const { return startWindowShown_; }
    void SetAutoCloseLimit(long milliseconds) { autoCloseLimit_ = milliseconds; }
    // The framework resets the counter whenever the idle dialog opens or gets a command.
    void ResetIdleCounter() { idleCounter_ = 0; }
    long IdleCounter() const { return idleCounter_; }
    void SetScheduledCallCount(int count) { scheduledCallCount_ = count; }
    int ScheduledCallCount() const { return scheduledCallCount_; }
    // The current period of the kit's timer.
    int CurrentPeriod() const { return startWindowShown_ ? StartPeriod : Period; }

    // One tick. mainLoop: the tick arrived in the main event loop, not inside a modal box or an
    // event pump of a routine, which may be in the middle of its own transaction: only such ticks
    // commit long transactions.
    void Tick(bool mainLoop);

    // The idle limit of the installation's setting AUTOCLOSE: '1' 150,000 ms, '2' 330,000, '3' or a
    // higher character 500,000, anything else off (0).
    static long AutoCloseLimitOf(const std::string& setting);
    // The setting read from the common settings file (GLOBAL, AUTOCLOSE) of the common data folder.
    static long ReadAutoCloseLimit();

    // The booked calls of the per-user settings: the bookings the contact persons window writes.
    static int CountScheduledCalls();
    // Whether booking n is one of those (n 10-49 and 58-89; the other slots of the three ranges
    // belong to the kept prints and to user settings).
    static bool IsBookingSlot(int n);

private:
    std::time_t Now() const;
    void CommitLongTransactions();
    void CloseIdleDialog();
    void PlaceDueCall();

    Hooks hooks_;
    QVDbase* company_ = nullptr;
    QVDbase* common_ = nullptr;
    bool startWindowShown_ = true;
    long idleCounter_ = 0;
    long autoCloseLimit_ = 0;
    int scheduledCallCount_ = 0;
    long scheduledCallClock_ = 0;
};
