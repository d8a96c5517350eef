#pragma once
#include "ServiceCommands.h"
#include "LoginHost.h"
#include "NavigatorPanel.h"
#include "ReportsMenu.h"

#include "kit/CMenuBar.h"

#include <memory>
#include <string>
#include <vector>

class ApplicationTimer;
class CommandDispatcher;
class CTimer;
class QVAS400Link;
class QVDbEnvironment;
class QVEmptyWindow;
class QVPrintJob;
class QVStPDit;
class QVStartWindow;
class QVTaskWindow;

// The application object: it starts on the common database, shows the task window with its menu
// bar, opens a company through the sign-in window (or the company used last when users do not sign
// in), dispatches the commands of the file, financial-year and help menus, drives the timer and
// ends the run.
class QVApplication : public LoginHost {
public:
    struct Options {
        std::string folder;          // the start folder, where the credential file lies
        std::string printerFile;     // the per-user printer settings; empty: none
        bool startWindow = true;     // tests go without it
        bool timer = true;           // tests tick the timer's duties themselves
        bool quitOnExit = true;      // the exit command ends the kit's event loop (not in tests)
    };

    // The open files the program asks for at start; a higher limit of the system stays.
    static constexpr int OpenFileLimit = 150;

    QVApplication(QVDbEnvironment& environment, Options options);
    ~QVApplication() override;

    // Connects the common database and shows the task window. False, with the messages to show, when
    // the program cannot go on.
    bool StartUp();
    const std::vector<unsigned short>& Messages() const { return messages_; }

    void DoMenuCommand(long command);
    // One tick of the timer (mainLoop: not inside a modal box or an event pump).
    void DoTimer(bool mainLoop);
    // The end of the run once the task window goes: access log, remembered company, connections.
    void ShutDown();
    // The user closed the company (its connection goes, the menus go back to the start).
    void ClearCompany();
    // The command a program started by another one gives itself once the company is open: 5555 for
    // "-suonailtelefono", 5556 for "-arrivadatrasf", 5558 for "5558"; 0 for any other first argument.
    static long HandOverCommand(const std::string& firstArgument);
    // Whether the exit command was given and agreed to.
    bool Exited() const { return exited_; }

    // The way from a command to its program window (rights, outside gates, budget, launcher).
    const CommandDispatcher& Dispatcher() const { return *dispatcher_; }
    const ReportsMenu& Reports() const { return reports_; }

    QVTaskWindow* TaskWindow() const { return task_; }
    const CMenuBar& MenuBar() const { return bar_; }
    QVDbase* CompanyConnection() const { return company_.get(); }
    const QVEmptyWindow* AnchorWindow() const { return anchor_; }
    // The open company's prepared movement inserts (null without a company).
    const QVStPDit* CompanyStatements() const { return statements_.get(); }

    // LoginHost.
    QVDbase& Common() override { return *common_; }
    std::unique_ptr<QVDbase> NewConnection() override;
    CompanyOpening& Opening() override { return *opening_; }
    void CompanyOpened(std::unique_ptr<QVDbase> company, const std::string& title) override;
    void LoginClosed() override {}

private:
    void InstallBar();
    void ReadPrinterSettings();
    void OpenLastCompany();
    void ChooseYear(long command);
    bool ConferenceCommand(long command);
    void Exit();
    // The anchor window of the open company, made anew at every opening.
    void PlaceAnchorWindow();
    void StopOutsideLibraries();
    void HandOverSignIn();
    void CloseAnchorWindow();
    void CreateCompanyObjects();
    void ReleaseCompanyObjects();
    // The messages in a box over the task window, one line each.
    void Say(const std::vector<unsigned short>& messages) const;
    void MakeDispatcher();
    // The commands the dispatcher carries out itself; false for any other.
    bool RunOwnCommand(long command);
    // The commands that reach the navigator, the help pages and the outside services.
    ServiceCommands Services();
    // Opens the object named in the hand-over exchange file; false when nothing opened.
    bool HandOverObject(long command);
    // The module menus, the reports menu and their copy in the navigator panel.
    void AddModuleMenus();
    void RemoveModuleMenus();
    // Tells the outside libraries which company, user and year are now in use.
    void HandOverCompany() const;
    // The refusal of the budget check: a beep and the box of the too-many-windows messages.
    void ShowTooManyWindows() const;
    // The about box of command 1003, modal.
    void ShowAbout() const;

    QVDbEnvironment& environment_;
    Options options_;
    std::unique_ptr<QVDbase> common_;
    std::unique_ptr<QVDbase> company_;
    std::unique_ptr<QVPrintJob> printJob_;
    std::unique_ptr<CompanyOpening> opening_;
    std::unique_ptr<ApplicationTimer> timer_;
    std::unique_ptr<CommandDispatcher> dispatcher_;
    ReportsMenu reports_;
    NavigatorPanel navigator_;
    std::unique_ptr<CTimer> startTimer_;
    std::unique_ptr<CTimer> tickTimer_;
    QVStartWindow* startWindow_ = nullptr;
    QVEmptyWindow* anchor_ = nullptr;
    std::unique_ptr<QVAS400Link> as400Link_;
    std::unique_ptr<QVStPDit> statements_;
    QVTaskWindow* task_ = nullptr;
    CMenuBar bar_;
    std::vector<unsigned short> messages_;
    bool companyClosed_ = false;
    bool exited_ = false;
    bool handOverActive_ = false;
    bool shutDown_ = false;
};
