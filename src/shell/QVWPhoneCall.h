#pragma once
#include "framework/QVWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QVColumnList;
class QVObjCFGTELEF;
class QVObjCLIFO;
class QVObjMOVCOCreditLimit;
class QVTextField;

// The window of an incoming or transferred phone call. The telephony integration names the caller
// in an exchange file of the private temporary folder; the window shows the customer, lists the
// program functions configured for phone calls (opening the automatic ones at once), opens the
// others on request, and when the call ends closes everything it opened and, for a transfer, writes
// the transfer file that the colleague's program reads.
class QVWPhoneCall : public QVWindow {
public:
    static constexpr int ListId = 15020;
    static constexpr int OkCommand = 20001;
    static constexpr int AnnullaCommand = 20005;
    static constexpr long TransferArgument = -777;
    static constexpr long HangUpArgument = -666;
    enum Mode { Incoming = 0, Transferred = 1 };
    // The files of the telephony integration, in the private temporary folder.
    static constexpr const char* IncomingFile = "KMX5555.TMP";
    static constexpr const char* TransferredFile = "KMX5556.TMP";
    static constexpr const char* TransferTargetFile = "KMX11111.TMP";
    // The list row: the function's description cut to 30 and padded to 50, then its code.
    static constexpr int CodeColumn = 50;

    // How the functions are opened: a menu command of the dispatcher, the account cards built
    // over the parent window. Unset, nothing opens.
    using CommandOpener = std::function<QVWindow*(int command)>;
    using AccountCardsOpener = std::function<QVWindow*(CWindow* parent, const std::string& accountCode)>;
    static void SetCommandOpener(CommandOpener opener);
    static void SetAccountCardsOpener(AccountCardsOpener opener);

    QVWPhoneCall(CWindow* parent, int mode);
    ~QVWPhoneCall() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    // Opens the function with this action code for the caller, or brings it to the front when it is
    // open already.
    void OpenFunction(int code);
    // Closes the functions opened; with transfer, writes the transfer file first.
    void EndCall(bool transfer);

    // Whether the window stayed open after its construction (a window that closed itself at once
    // may be gone already: callers read PhoneCallFunctions::windowOpen instead).
    bool IsKept() const { return kept_; }
    QVColumnList& List() const { return *list_; }
    std::string CustomerCode() const;
    std::string CustomerName() const;
    // Whether a row of the list was marked as an automatic function.
    bool IsRowAutomatic(int row) const;
    // A name read from an exchange file may only name a file of its folder.
    static bool IsPlainFileName(const std::string& name);

private:
    bool ReadCaller(std::string& number, std::string& transferPath);
    bool FindCustomer(const std::string& code);
    void ShowCaller(const std::string& number);
    bool ListFunctions();
    void AddFunction(const char* description, int code, bool automatic);
    void OpenTransferredFunctions(bool userLogin);
    QVWindow* Launch(int code, QVWindow*& companion);
    void PlaceWindow(QVWindow* window, int code, int step);
    bool WriteTransfer(const std::vector<std::string>& lines, const std::string& folder,
                       const std::string& name) const;
    std::string ExchangePath(const char* name) const;
    char CallerKind() const;

    int mode_;
    CWindow* parent_;
    int count_ = 0;
    bool kept_ = false;
    std::string title_;
    // A transferred call: the transfer file and its lines.
    std::string transferPath_;
    std::vector<std::string> transferLines_;
    std::unique_ptr<QVObjCLIFO> customers_;
    std::unique_ptr<QVObjCFGTELEF> configuration_;
    std::unique_ptr<QVObjMOVCOCreditLimit> credit_;
    QVTextField* code_ = nullptr;
    QVTextField* name_ = nullptr;
    QVColumnList* list_ = nullptr;
};
