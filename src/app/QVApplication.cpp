#include "QVApplication.h"

#include "ApplicationTimer.h"
#include "CatalogueMessages.h"
#include "CommandDispatcher.h"
#include "CommandRights.h"
#include "CommonDatabaseStart.h"
#include "CompanyOpening.h"
#include "Conference.h"
#include "DesktopPrograms.h"
#include "HandOverFile.h"
#include "HandOverLookup.h"
#include "OnlineServices.h"
#include "InstallationSettings.h"
#include "LauncherBehaviours.h"
#include "LauncherRegistry.h"
#include "MainMenuBar.h"
#include "MenuFacts.h"
#include "ModuleMenuBar.h"
#include "NavigatorMenuCopy.h"
#include "PrinterSettingsFile.h"
#include "QVDocument.h"
#include "QVEmptyWindow.h"
#include "QVStartWindow.h"
#include "QVTaskWindow.h"
#include "QVWLogin.h"
#include "ReportLinkLogin.h"
#include "ShutDown.h"
#include "SignIn.h"
#include "StartupFileMenu.h"
#include "StartupValues.h"

#include "framework/QVTextField.h"

#include "admin-apps/QVAS400Link.h"
#include "admin-apps/QVStPDit.h"

#include "Bell.h"
#include "CApplication.h"
#include "CDesktop.h"
#include "CTimer.h"
#include "EventDispatch.h"
#include "PrinterCheck.h"
#include "MessageFunctions.h"
#include "appstate/ApplicationState.h"
#include "shell/QVWAbout.h"
#include "shell/QVWNotice.h"
#include "appstate/CompanyParameters.h"
#include "appstate/StartupPreferences.h"
#include "coretables/QVObjDIRITTI.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "framework/CustomisationHooks.h"
#include "framework/CustomisationPlugin.h"
#include "framework/FrameBridge.h"
#include "framework/LaunchOptions.h"
#include "framework/ConferenceBridge.h"
#include "framework/LogBridge.h"
#include "framework/ReportLinkEntries.h"
#include "framework/MailBridge.h"
#include "framework/MenuCommandRoute.h"
#include "framework/OfficeBridge.h"
#include "framework/PrintingLibraryBridge.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVWindow.h"
#include "framework/ShellServices.h"
#include "framework/SignatureBridge.h"
#include "framework/QVAppearance.h"
#include "platform/ProcessLauncher.h"
#include "framework/UserSettings.h"
#include "platform/Environment.h"
#include "print/QVPrintJob.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

std::string Setting(int slot) {
    char text[UserSettingSize] = {};
    ReadUserSetting(slot, text);
    return text;
}

// A Skype program on the search path.
bool SkypeInstalled() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty()) continue;
        for (const char* name : {"skype", "skypeforlinux"}) {
            std::error_code ignored;
            if (std::filesystem::exists(std::filesystem::path(folder) / name, ignored)) return true;
        }
    }
    return false;
}

CompanyParameterLoader::Outside OutsideChecks() {
    CompanyParameterLoader::Outside outside;
    // The program's own viewer, when the user's appearance and the company's option choose it,
    // always shows PDF files; else the desktop must have a handler for them.
    outside.pdfReader = [](bool builtInOption) {
        return Appearance.ChoosePdfViewer(builtInOption) || IsPdfReaderAvailable(0) == 1;
    };
    outside.skypeInstalled = SkypeInstalled;
    // There is no Outlook here: the mail link stays off, without a box.
    outside.outlookStarts = [] { return false; };
    outside.setting557 = Setting(557);
    return outside;
}

}  // namespace

QVApplication::QVApplication(QVDbEnvironment& environment, Options options)
    : environment_(environment), options_(std::move(options)), printJob_(std::make_unique<QVPrintJob>()) {
    MakeDispatcher();
}

namespace {

// The statement objects a connection has in use.
int StatementsInUse(const QVDbase* connection) {
    if (connection == nullptr) return 0;
    int count = 0;
    for (int id = QVDbase::FirstObjectId; id < QVDbase::FirstObjectId + QVDbase::StatementSlots; ++id)
        count += connection->GetStatementCount(id);
    return count;
}

}  // namespace

void QVApplication::MakeDispatcher() {
    CommandDispatcher::Hooks hooks;
    hooks.commonStatements = [this] { return StatementsInUse(common_.get()); };
    // On a single database the one connection counts twice.
    hooks.companyStatements = [this] { return StatementsInUse(company_ ? company_.get() : common_.get()); };
    hooks.openWindows = [] { return OpenWindowCount; };
    hooks.outsideGates = [](long command) {
        if (FrameLoaded && !FrameDoMenuCommand(static_cast<int>(command))) return false;
        return HookMenuCommand(static_cast<int>(command));
    };
    hooks.beep = [] { Bell::Ring(); };
    hooks.log = [](const std::string& text, int code) { LogEvent(text.c_str(), code); };
    hooks.tooManyWindows = [this] { ShowTooManyWindows(); };
    hooks.ownCommandAvailable = [this](long command) {
        if (ServiceCommands::Handles(command)) return Services().IsAvailable(command);
        return DesktopPrograms::Handles(command) &&
               DesktopPrograms::IsAvailable(command, CompanyParameters::Current().OfficeSuiteLotus,
                                            InstallationSettings::File());
    };
    dispatcher_ = std::make_unique<CommandDispatcher>(LauncherRegistry::Program(), CommandRights::Program(),
                                                      MenuFacts::Program(), std::move(hooks));
}

void QVApplication::AddModuleMenus() {
    const MenuFacts& facts = MenuFacts::Program();
    auto available = [this](long command) { return dispatcher_->CanRun(command); };
    Services().TellOnlineServices();
    ModuleMenuBar::Add(bar_, facts, available);
    const QVObjDIRITTI* rights = ApplicationState::Current().Rights();
    reports_.Add(bar_, ApplicationState::Current().CompanyConnection(), rights ? rights->PRIV_RPT : "", facts,
                 available);
    if (Appearance.IsNavigatorEnabled() && navigator_.Load()) NavigatorMenuCopy::CopyMenuBarToNavigator(bar_, navigator_);
}

void QVApplication::HandOverCompany() const {
    // The logging library hears the company with the connect texts' passwords masked; the plug-in
    // receives them whole (the opening has told it the year already). Then the report link learns
    // the year.
    const ApplicationState& state = ApplicationState::Current();
    std::string year = state.Year() > 0 ? std::to_string(state.Year()) : std::string();
    HookInit(state.UserCode().c_str(), state.Today().c_str(), state.CompanyCode().c_str(), state.CompanyName().c_str(),
             StartupValues::Current().configurationCode.c_str(), state.Link().companyConnect.c_str(),
             state.Link().commonConnect.c_str(), state.CompanyConnection(), state.CommonConnection());
    KORMARPTLNKExecute(460, year.c_str(), nullptr);
}

void QVApplication::RemoveModuleMenus() {
    ModuleMenuBar::Remove(bar_);
    ReportsMenu::Remove(bar_);
}

ServiceCommands QVApplication::Services() {
    ServiceCommands::Hooks hooks;
    hooks.navigatorMenu = [this] { return Appearance.IsNavigatorEnabled() && navigator_.SetMenuType(); };
    hooks.openPage = [](const std::string& page) { return ProcessLauncher::OpenWithDesktop(page).started; };
    return ServiceCommands(OnlineServices::Current(), InstallationSettings::File(), std::move(hooks));
}

bool QVApplication::RunOwnCommand(long command) {
    if (ServiceCommands::Handles(command)) {
        // A service that is not here does nothing but beep.
        dispatcher_->RunOwn(command, [this, command] {
            bool done = Services().Run(command);
            if (!done) Bell::Ring();
            return done;
        });
        return true;
    }
    switch (command) {
    case 3203:
    case 5231: {
        // The stock windows of the year before the current one; none before it: a beep.
        int year = ApplicationState::Current().Year();
        std::string previous =
            CommandDispatcher::PreviousYear(bar_.FindMenu(MainMenuBar::YearMenu), year > 0 ? std::to_string(year) : "");
        if (previous.empty()) {
            Bell::Ring();
            return true;
        }
        dispatcher_->Run(command, {LauncherValue::MakeText(previous)});
        return true;
    }
    case 5558:
        dispatcher_->Run(command);
        handOverActive_ = false;
        return true;
    case 11110:
    case 11111:
        // The end of a phone call; after a hand-over the program ends with it.
        LauncherBehaviours::EndCall(command == 11111);
        if (command == 11111 && handOverActive_) DoMenuCommand(MainMenuBar::Exit);
        return true;
    case 5054:
    case 5055:
    case 5056:
    case 5057:
    case 5058:
    case 5125:
    case 5126:
        // The outside programs and services: a beep when they are not there.
        dispatcher_->RunOwn(command, [command] {
            bool started = DesktopPrograms::Start(command, CompanyParameters::Current().OfficeSuiteLotus,
                                                  InstallationSettings::File());
            if (!started) Bell::Ring();
            return started;
        });
        return true;
    case 5560:
    case 5570:
    case 5580:
    case 5590:
    case 5600:
    case 5601:
        dispatcher_->RunOwn(command, [this, command] { return HandOverObject(command); });
        return true;
    default:
        return false;
    }
}

bool QVApplication::HandOverObject(long command) {
    std::string code;
    std::string secondKey;
    std::string folder = StartupValues::Current().temporaryFolder;
    if (!HandOverFile::Read(folder + HandOverFile::Name, code, secondKey)) return false;
    // A code that is not on file opens nothing and says nothing.
    const ApplicationState& state = ApplicationState::Current();
    if (!HandOverLookup::Found(command, code, state.CompanyConnection(), state.CommonConnection(),
                               CompanyParameters::Current()))
        return false;
    // The object is opened by its launcher with its keys, through the key opener that the windows of
    // customers, articles, template entries and documents register once they are built here.
    long target = CommandRights::Target(command);
    return dispatcher_->CanRun(target) &&
           LauncherRegistry::Program().LaunchWithKeys(static_cast<int>(target), code, secondKey) != nullptr;
}

void QVApplication::ShowTooManyWindows() const {
    Bell::Ring();
    // Each text is copied: the catalogue's texts live in a ring that later reads overwrite.
    std::string title = GetMessageText(1201);
    std::string lines[3];
    for (int k = 0; k < 3; ++k) lines[k] = GetMessageText(static_cast<unsigned short>(1202 + k));
    CDesktop::RunModal(new QVWNotice(task_, lines[0].c_str(), lines[1].c_str(), lines[2].c_str(), title.c_str()));
}

void QVApplication::ShowAbout() const {
    Bell::Ring();
    std::string title = "KORMA";
    if (FrameLoaded) title += std::string("    -      [FRAME ") + FrameVersion + "]";
    std::string made = GetMessageText(64600);
    std::string maker = GetMessageText(64601);
    CDesktop::RunModal(
        new QVWAbout(task_, "KORMA TELVO Edition  Rel. 4.53.0", made.c_str(), maker.c_str(), title.c_str()));
}

QVApplication::~QVApplication() {
    ShutDown();
}

bool QVApplication::StartUp() {
    StartupPreferences& preferences = StartupPreferences::Current();
    preferences.Reset();
    preferences.TakeWindowSetting(Setting(590));
    SetFileHandleCount(OpenFileLimit);
    if (options_.startWindow) startWindow_ = new QVStartWindow(SignIn::ProductTitle);
    common_ = std::make_unique<QVDbase>(&environment_);
    CommonDatabaseStart start;
    if (start.Run(*common_, options_.folder) != CommonDatabaseStart::Outcome::Connected) {
        messages_ = start.Messages();
        return false;
    }
    SignatureBridge::Load();  // the signature device is optional: its absence is silent
    preferences.appValue16000 =
        StartupPreferences::WindowVariant(ApplicationState::Current().ApplicationOptions(), Setting(556));
    ApplicationState::Current().TakeToday();
    std::snprintf(Today, sizeof Today, "%s", ApplicationState::Current().Today().c_str());
    if (!options_.printerFile.empty()) ReadPrinterSettings();
    SetMailSettings(InstallationSettings::ReadMail(InstallationSettings::File()));
    opening_ = std::make_unique<CompanyOpening>(OutsideChecks());

    ApplicationTimer::Hooks hooks;
    hooks.commonConnected = [this] { return common_ && common_->IsConnected(); };
    hooks.closeStartWindow = [this] {
        if (startWindow_) startWindow_->Close();
        startWindow_ = nullptr;
        if (startTimer_) startTimer_->Stop();
        if (options_.timer) {
            tickTimer_ = std::make_unique<CTimer>(ApplicationTimer::Period,
                                                  [this] { DoTimer(!EventDispatch::InNestedLoop()); });
            tickTimer_->Start();
        }
    };
    hooks.beep = [] { Bell::Ring(); };
    timer_ = std::make_unique<ApplicationTimer>(hooks);
    timer_->SetConnections(nullptr, common_.get());
    timer_->SetScheduledCallCount(ApplicationTimer::CountScheduledCalls());
    timer_->SetStartWindowShown(startWindow_ != nullptr);
    timer_->SetAutoCloseLimit(ApplicationTimer::ReadAutoCloseLimit());

    task_ = new QVTaskWindow(*this, SignIn::ProductTitle);
    // Program windows open over the task window, not over the window that happens to be first.
    ProgramWindowParent = task_;
    SetMenuCommandRoute([this](int command) { DoMenuCommand(command); });
    bar_ = MainMenuBar::Initial(Setting(7).rfind('1', 0) == 0);
    bar_.Enable(MainMenuBar::About, true);
    bar_.Enable(MainMenuBar::HelpContents, Services().IsAvailable(MainMenuBar::HelpContents));
    StartupFileMenu::AddPreferences(bar_, Appearance.IsNavigatorEnabled());
    Conference::Current().Start(bar_, Conference::Settings::FromSlots(Setting(550), Setting(551), Setting(552), Setting(553)));
    InstallBar();
    // The customisation plug-in and the report link start once the menus stand.
    HookLaunch();
    KORMARPTLNKStart(1);
    task_->Show();
    if (options_.timer) {
        startTimer_ = std::make_unique<CTimer>(ApplicationTimer::StartPeriod,
                                               [this] { DoTimer(!EventDispatch::InNestedLoop()); });
        startTimer_->Start();
    }
    if (SignIn::UsersSignIn()) {
        DoMenuCommand(MainMenuBar::OpenCompany);
        HandOverSignIn();
    } else {
        OpenLastCompany();
    }
    return true;
}

// A program that hands its company over (and its user) fills the sign-in window as the user would:
// the company typed and its field left, then the user and OK. A password the user needs is then
// asked as usual.
void QVApplication::HandOverSignIn() {
    const StartupValues& values = StartupValues::Current();
    QVWLogin* login = QVWLogin::OpenWindow();
    if (!values.handOver || !login) return;
    login->Company()->SetText(values.companyCode);
    login->DoCommand(QVWLogin::CompanyField, QVWLogin::HandOverEvent);
    if (values.handOverUser.find_first_not_of(' ') == std::string::npos || QVWLogin::OpenWindow() != login) return;
    login->User()->SetText(values.handOverUser);
    login->DoCommand(QVWLogin::UserField, QVWLogin::HandOverEvent);
    if (QVWLogin::OpenWindow() == login) login->DoCommand(20001, QVWLogin::HandOverEvent);
}

// The printer settings kept from the last run; a printer that the desktop no longer offers gives way
// to the system's default printer (the printing library checks its own printers).
void QVApplication::ReadPrinterSettings() {
    if (!PrinterSettingsFile::Read(options_.printerFile, *printJob_) || IsPrintingLibraryLoaded()) return;
    if (!PrinterCheck::Exists(printJob_->printRecord.printer)) printJob_->printRecord = PrintRecord();
}

void QVApplication::InstallBar() {
    if (task_) task_->InstallMenuBar(bar_);
}

void QVApplication::OpenLastCompany() {
    // A program that hands a company over names it; else the company used last.
    const StartupValues& values = StartupValues::Current();
    std::string code = values.handOver ? values.companyCode : Setting(0);
    if (code.empty()) return;
    std::string year = Setting(3);
    if (!year.empty()) ApplicationState::Current().SetYear(std::atoi(year.c_str()));
    std::unique_ptr<QVDbase> company = NewConnection();
    SignIn signIn(*common_);
    if (signIn.FindCompany(code).empty()) {
        // The company used last is no longer among the companies: said once, then none is open.
        const char* format = GetMessageText(138);
        char first[300];
        std::snprintf(first, sizeof first, format ? format : "%s", code.c_str());
        const char* second = GetMessageText(139);
        ShowMessage(task_, first, second ? second : "");
        return;
    }
    if (signIn.Confirm(code, "", "", *company, *opening_) == SignIn::Result::SignedIn) {
        if (signIn.OnCommonConnection()) company.reset();  // unused: the company is on the common one
        CompanyOpened(std::move(company), signIn.Title());
    } else {
        Say(signIn.Messages());
    }
}

void QVApplication::Say(const std::vector<unsigned short>& messages) const {
    CatalogueMessages::Show(task_, messages);
}

std::unique_ptr<QVDbase> QVApplication::NewConnection() {
    return std::make_unique<QVDbase>(&environment_);
}

void QVApplication::CompanyOpened(std::unique_ptr<QVDbase> company, const std::string& title) {
    RemoveModuleMenus();
    MainMenuBar::RemoveCompany(bar_, opening_->UserMenuCount());
    ReleaseCompanyObjects();
    company_ = std::move(company);
    companyClosed_ = false;
    timer_->SetConnections(company_.get(), common_.get());
    MainMenuBar::AddCompany(bar_, *opening_);
    AddModuleMenus();
    HandOverCompany();
    InstallBar();
    PlaceAnchorWindow();
    CreateCompanyObjects();
    ReportLinkLogin::SendLogin();
    if (task_) task_->SetTitle(title);
    Say(opening_->Warnings());
    for (const std::string& warning : opening_->UserMenuWarnings()) ShowMessage(task_, warning.c_str());
    const StartupValues& values = StartupValues::Current();
    handOverActive_ = values.handOver;
    if (values.handOver)
        if (long command = HandOverCommand(values.firstArgument)) DoMenuCommand(command);
}

// The company's statement objects: the DB2/400 procedure link and the prepared movement inserts.
void QVApplication::CreateCompanyObjects() {
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    as400Link_ = std::make_unique<QVAS400Link>(company, common_.get());
    statements_ = std::make_unique<QVStPDit>(company);
}

void QVApplication::ReleaseCompanyObjects() {
    if (as400Link_) as400Link_->Stop();
    as400Link_.reset();
    if (statements_) statements_->ReleaseStatements();
    statements_.reset();
}

void QVApplication::PlaceAnchorWindow() {
    CloseAnchorWindow();
    anchor_ = new QVEmptyWindow(task_);
}

void QVApplication::CloseAnchorWindow() {
    if (anchor_) anchor_->Close();
    anchor_ = nullptr;
}

long QVApplication::HandOverCommand(const std::string& firstArgument) {
    if (firstArgument == "-suonailtelefono") return 5555;
    if (firstArgument == "-arrivadatrasf") return 5556;
    if (firstArgument == "5558") return 5558;
    return 0;
}

void QVApplication::ClearCompany() {
    if (!CompanyParameters::Current().CompanyOpen) return;
    int userMenus = opening_->UserMenuCount();
    opening_->Close();
    ReleaseCompanyObjects();
    ApplicationState::Current().SetCompanyConnection(nullptr);
    timer_->SetConnections(nullptr, common_.get());
    company_.reset();
    companyClosed_ = true;
    RemoveModuleMenus();
    MainMenuBar::RemoveCompany(bar_, userMenus);
    InstallBar();
    if (task_) task_->SetTitle(SignIn::ProductTitle);
}

void QVApplication::ChooseYear(long command) {
    if (!opening_->ChooseYear(command)) return;
    ReportLinkLogin::SendYear(std::to_string(ApplicationState::Current().Year()));
    MainMenuBar::CheckYear(bar_, command);
    InstallBar();
}

void QVApplication::DoMenuCommand(long command) {
    if (command > MainMenuBar::YearMenu && command < MainMenuBar::YearMenu + 100) {
        ChooseYear(command);
        return;
    }
    if (ConferenceCommand(command)) return;
    switch (command) {
    case MainMenuBar::OpenCompany:
        if (QVWLogin::IsOpen())
            Bell::Ring();
        else
            new QVWLogin(*this, SignIn::UsersSignIn());
        return;
    case MainMenuBar::CloseCompany:
        LauncherBehaviours::EndCall(false);
        ClearCompany();
        return;
    case MainMenuBar::PrinterSetup:
        printJob_->PageSetup();
        return;
    case MainMenuBar::Exit:
        Exit();
        return;
    case MainMenuBar::ArrangeIcons:
        return;
    case MainMenuBar::About:
        dispatcher_->RunOwn(command, [this] {
            ShowAbout();
            return true;
        });
        return;
    default:
        if (command >= ReportsMenu::FirstCommand && command < ReportsMenu::FirstCommand + ReportsMenu::Slots) {
            dispatcher_->RunOwn(command, [this, command] {
                return reports_.Run(command, ApplicationState::Current().CompanyConnection(), nullptr);
            });
            return;
        }
        if (RunOwnCommand(command)) return;
        // Every other command opens a program window through its launcher, once the rights, the
        // outside gates and the budget let it through; one whose window is not built here beeps.
        dispatcher_->Run(command);
        return;
    }
}

// The file menu's conference entries: call the peer again, hang up, share the main window or stop.
bool QVApplication::ConferenceCommand(long command) {
    Conference& conference = Conference::Current();
    switch (command) {
    case Conference::CallCommand:
        if (conference.Enabled()) conference.Call();
        return true;
    case Conference::HangUpCommand:
        if (conference.Enabled()) conference.HangUp();
        return true;
    case Conference::ShareCommand:
        if (!conference.Enabled()) return true;
        conference.ToggleSharing(bar_, QVWindow::NativeTaskWindow());
        InstallBar();
        return true;
    default:
        return false;
    }
}

void QVApplication::DoTimer(bool mainLoop) {
    if (timer_) timer_->Tick(mainLoop);
}

void QVApplication::Exit() {
    if (!QVDocument::Close(task_)) return;
    exited_ = true;
    // Windows closed while an event is handled (the close box, a menu entry) go when it is over; the
    // connections their records use are freed only after them.
    EventDispatch::AfterEvent([this] {
        ShutDown();
        if (options_.quitOnExit)
            if (CApplication* application = CApplication::Instance()) application->Quit(0);
    });
}

// The libraries loaded by name, each only when it was loaded: the framework library, the signature
// library and the printing library.
void QVApplication::StopOutsideLibraries() {
    FrameExit();
    SignatureBridge::Unload();
    UnloadPrintingLibrary();
}

void QVApplication::ShutDown() {
    if (shutDown_ || !common_) return;
    shutDown_ = true;
    SetMenuCommandRoute(nullptr);
    // The windows still open go first: they use the connections.
    QVDocument::CloseAll();
    startTimer_.reset();
    tickTimer_.reset();
    ::ShutDown::LogAccess(common_.get());
    StopOutsideLibraries();
    const ApplicationState& state = ApplicationState::Current();
    ::ShutDown::Run run;
    run.companyOpen = CompanyParameters::Current().CompanyOpen;
    run.companyClosed = companyClosed_;
    run.companyCode = state.CompanyCode();
    run.companyName = state.CompanyName();
    run.year = state.Year() > 0 ? std::to_string(state.Year()) : std::string();
    ::ShutDown::RememberCompany(run);
    if (opening_) opening_->Close();
    ReleaseCompanyObjects();
    ApplicationState::Current().SetCompanyConnection(nullptr);
    ApplicationState::Current().SetCommonConnection(nullptr);
    if (timer_) timer_->SetConnections(nullptr, nullptr);
    company_.reset();
    common_.reset();
    if (!options_.printerFile.empty()) PrinterSettingsFile::Write(options_.printerFile, *printJob_);
    if (startWindow_) startWindow_->Close();
    startWindow_ = nullptr;
    CloseAnchorWindow();
    HookStop();
    KORMARPTLNKStop();
    if (Conference::Current().Enabled()) ConferenceBridge::Unload();
    ProgramWindowParent = nullptr;
    if (task_) task_->Dispose();
    task_ = nullptr;
}
