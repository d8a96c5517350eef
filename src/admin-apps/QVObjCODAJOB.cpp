#include "QVObjCODAJOB.h"
#include "db/TransactionScope.h"

#include "ScheduledSessionRunner.h"

#include "admin/DateFunctions.h"
#include "admin/QVObjQVCONFIG.h"
#include "admin/QVObjRSCHEDUL.h"
#include "admin/QVObjTSCHEDUL.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "framework/FolderServices.h"
#include "framework/ReportLinkEntries.h"
#include "platform/FileLookup.h"
#include "vat/DateUtilities.h"
#include "vat/TextUtilities.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace {

constexpr int PdfCommand = 190;
constexpr long JournalOption = 10250;
constexpr long UniqueNameOption = 10257;
constexpr long UserManagementOption = 15001;
constexpr const char* SchedulerUser = "_SCHEDUL";

std::string Trimmed(const char* text)
{
    std::string value = text ? text : "";
    value.erase(value.find_last_not_of(' ') + 1);
    value.erase(0, value.find_first_not_of(' ') == std::string::npos ? value.size() : value.find_first_not_of(' '));
    return value;
}

bool EndsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Removes the files of the folder whose names end so.
void RemoveEndingIn(const std::string& folder, const std::string& ending)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (dirent* entry = readdir(dir)) {
        std::string path = folder + "/" + entry->d_name;
        if (EndsWith(entry->d_name, ending) && FileLookup::IsFile(path))
            std::remove(path.c_str());
    }
    closedir(dir);
}

} // namespace

QVObjCODAJOB::QVObjCODAJOB(QVDbase* connection, QVDbase* second, char flag, long value, bool owner)
    : QVTableRecord(connection, ObjectId), second_(second), flag_(flag), value_(value), owner_(owner)
{
    SetTableName("CODAJOB", true);
    Column(0, "NUMEROJOB", NUMEROJOB);
    Column(0, "DATAORA", DATAORA);
    Column(0, "SESSIONE", SESSIONE);
    Column(0, "ESITO", ESITO);
    Column(0, "FILE1", FILE1);
    Column(0, "UTENTE", UTENTE);
    Column(0, "STATO", STATO);
    Column(0, "ULT_AGG", ULT_AGG);
    Indexes({{"NCODAJOB", "CREATE INDEX NCODAJOB ON CODAJOB (NUMEROJOB)"},
             {"SCODAJOB", "CREATE INDEX SCODAJOB ON CODAJOB (SESSIONE)"}});
    if (owner_) {
        sessions_ = std::make_unique<QVObjTSCHEDUL>(connection, true);
        parameters_ = std::make_unique<QVObjRSCHEDUL>(connection);
    }
    ClearRecord();
}

QVObjCODAJOB::~QVObjCODAJOB() = default;

void QVObjCODAJOB::LoadSettings()
{
    ApplicationState& state = ApplicationState::Current();
    settings_.journal = state.CompanyOptions().Flag(JournalOption);
    settings_.uniqueNames = state.CompanyOptions().Flag(UniqueNameOption);
    settings_.userManagement = state.ApplicationOptions().Flag(UserManagementOption);
    settings_.outputFolder.clear();
    QVObjQVCONFIG config(GetConnection());
    char code[16];
    std::snprintf(code, sizeof code, "%ld", RunCounter);
    if (config.FindByCode(code) && !config.IsEOF()) {
        std::string folder(config.DESCRIZION, strnlen(config.DESCRIZION, 40));
        settings_.outputFolder = folder.substr(0, folder.find(' '));
    }
}

bool QVObjCODAJOB::NewJobNumber()
{
    NUMEROJOB[0] = '\0';
    if (!sessions_ || sessions_->Counter() == nullptr)
        return false;
    long number = sessions_->Counter()->GetNumber(RunCounter);
    if (number < 1)
        return false;
    std::snprintf(NUMEROJOB, sizeof NUMEROJOB, "%07ld", number);
    return true;
}

bool QVObjCODAJOB::FindByCode(const char* job)
{
    return SelectWhere(SqlCondition("NUMEROJOB='%s'", job ? job : ""), true);
}

bool QVObjCODAJOB::BrowseRange(const char* key, const char* to, int n)
{
    const char* text = key ? key : "";
    size_t length = std::strlen(text);
    SqlCondition condition("SESSIONE='%-7.7s'", text);
    const char* from = "";
    switch (n) {
    case 20:
        condition.Add(" AND STATO='%-1.1s'", length > 7 ? text + 7 : "");
        from = length > 8 ? text + 8 : "";
        break;
    case 30:
        from = length > 7 ? text + 7 : "";
        break;
    case 40:
        return SelectWhere(condition, false);
    default:
        return false;
    }
    condition.AddIfGiven(" AND DATAORA>='%s'", from);
    condition.AddIfGiven(" AND DATAORA<='%s'", to ? to : "");
    condition.AddText(" ORDER BY DATAORA DESC");
    return SelectWhere(condition, false);
}

bool QVObjCODAJOB::FormatPrintLine(char* buffer, int)
{
    if (buffer != nullptr)
        buffer[0] = '\0';
    return true;
}

// ---------------------------------------------------------------- next run

int QVObjCODAJOB::ComputeNextRun(const char* session, char* moment, QVObjTSCHEDUL* sessions)
{
    std::string reference = moment ? moment : "";
    if (moment != nullptr)
        moment[0] = '\0';
    if (sessions == nullptr)
        return 0;
    if (!IsBlank(session) && (!sessions->FindByCode(session) || sessions->IsEOF()))
        return 0;
    const QVObjTSCHEDUL& s = *sessions;
    char date[16];
    char time[8];
    if (IsBlank(std::string(s.DATAORA, strnlen(s.DATAORA, 8)).c_str())) {
        std::snprintf(date, sizeof date, "%-8.8s", s.DATAINIZIO);
        std::snprintf(time, sizeof time, "%-5.5s", s.ORAINIZIO);
    } else {
        std::snprintf(date, sizeof date, "%-8.8s", s.DATAORA);
        std::snprintf(time, sizeof time, "%-5.5s", strnlen(s.DATAORA, 13) > 8 ? s.DATAORA + 8 : "");
    }
    const int n = static_cast<int>(s.NSCHEDULA);
    const int period = std::atoi(s.PERIODO);
    const int firstHour = std::atoi(s.ORAINIESC);
    const int lastHour = std::atoi(s.ORAFIN);
    const bool anyDayExcluded = std::strncmp(s.GIORNI, "0000000", 7) != 0;
    char candidate[16] = "";
    for (int rejected = 0;;) {
        int hour = std::atoi(std::string(time, 2).c_str());
        int minute = std::atoi(time + 3);
        bool reject = false;
        bool weekdayTest = false;
        switch (period) {
        case 0:
            return NoFurtherRun;
        case 1: {
            int hours = hour + n;
            int days = hours / 24;
            hour = hours % 24;
            std::snprintf(time, sizeof time, "%02i:%02i", hour, minute);
            if (days > 0)
                AddDaysOrMonthsToDate(date, days);
            if (firstHour != 0 && lastHour != 0 && (hour < firstHour || hour > lastHour))
                reject = true;
            else
                weekdayTest = true;
            break;
        }
        case 2:
            if (n > 0)
                AddDaysOrMonthsToDate(date, 1);
            weekdayTest = true;
            break;
        case 3:
            AddDaysOrMonthsToDate(date, 7);
            break;
        case 4:
            AddMonthsToDate(date, 1);
            break;
        default:
            break;
        }
        if (weekdayTest && anyDayExcluded) {
            int w = GetWeekday(date);
            if (w >= 0 && w <= 6 && s.GIORNI[w] == '1')
                reject = true;
        }
        if (!reject) {
            std::snprintf(candidate, sizeof candidate, "%-8.8s%-5.5s", date, time);
            reject = std::strcmp(reference.c_str(), candidate) > 0;
        }
        if (!reject)
            break;
        if (++rejected > MaxRejectedSteps)
            return NoMomentAccepted;
    }
    if (!IsBlank(s.DATAFINE) && std::strncmp(date, s.DATAFINE, 8) > 0)
        return NoFurtherRun;
    std::memcpy(moment, candidate, 14);
    return 0;
}

// ---------------------------------------------------------------- runs

int QVObjCODAJOB::ExecuteSession(const char* session, int outputKind)
{
    datasetFile_.clear();
    if (IsBlank(session))
        return -7;
    if (runner_ == nullptr)
        return -3;
    return runner_->ExecuteSession(session, outputKind, datasetFile_);
}

bool QVObjCODAJOB::UpdateSession(const char* statement)
{
    QVDbase* connection = GetConnection();
    bool own = !connection->InTransaction();
    if (own)
        connection->BeginTransaction();
    bool done = connection->ExecuteDirect(statement);
    if (own) {
        if (done)
            done = connection->CommitTransaction();
        else
            connection->RollbackTransaction();
    }
    return done;
}

std::string QVObjCODAJOB::TargetName(const std::string& tail) const
{
    std::string description = Trimmed(sessions_->DESCRIZION);
    if (description.empty())
        description = Trimmed(GetMessageText(static_cast<unsigned short>(std::atoi(sessions_->CODICEPGM))));
    // The name is a file name: blanks, separators and a leading point become '_'.
    for (size_t i = 0; i < description.size(); ++i) {
        char& c = description[i];
        if (c == ' ' || c == '/' || c == '\\' || (i == 0 && c == '.'))
            c = '_';
    }
    std::string name = description + "_" + Trimmed(sessions_->SESSIONE);
    if (settings_.uniqueNames)
        name += "_" + tail;
    else
        name += ".PDF";
    return name;
}

std::string QVObjCODAJOB::TargetFolder() const
{
    std::string folder = settings_.outputFolder;
    if (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    if (settings_.userManagement && !IsBlank(sessions_->UTENTE)) {
        std::string owner;
        for (const char* p = sessions_->UTENTE; *p; ++p)
            if (*p != ' ')
                owner += *p;
        // An owner code is a folder name, never a path.
        for (char& c : owner)
            if (c == '/' || c == '\\')
                c = '_';
        if (owner == "." || owner == "..")
            owner = "_";
        folder += "/" + owner;
    }
    return folder;
}

int QVObjCODAJOB::KeepPdf()
{
    FILE1[0] = '\0';
    std::string dataset = datasetFile_.substr(0, 255);
    if (IsBlank(dataset.c_str()))
        return NoDataset;
    if (KORMARPTLNKExecute(PdfCommand, dataset.c_str(), nullptr) != 0)
        return PdfNotRendered;
    if (dataset.size() < 3)
        return PdfNotKept;
    std::string pdf = dataset.substr(0, dataset.size() - 3) + "PDF";
    if (!FileLookup::IsFile(pdf))
        return PdfNotKept;
    size_t dollar = pdf.rfind('$');
    if (dollar == std::string::npos)
        return PdfNotKept;
    std::string tail = pdf.substr(dollar);
    size_t point = tail.find('.');
    if (settings_.uniqueNames && point == std::string::npos)
        return PdfNotKept;
    std::string folder = TargetFolder();
    if (folder.empty() || !EnsureFolder(folder.c_str(), false))
        return PdfNotKept;
    std::string target = folder + "/" + TargetName(tail);
    // The copy is written beside the target and renamed into place; the PDF goes only once it is there.
    if (!CopyDiskFile(pdf.c_str(), target.c_str(), true) || !FileLookup::IsFile(target))
        return PdfNotKept;
    std::remove(pdf.c_str());
    if (settings_.uniqueNames)
        std::snprintf(FILE1, sizeof FILE1, "%.*s", static_cast<int>(point < 8 ? point : 8), tail.c_str());
    return 0;
}

bool QVObjCODAJOB::ClaimSession(const char* session)
{
    QVDbase* connection = GetConnection();
    TransactionScope scope(connection);
    SqlCondition claim("UPDATE TSCHEDUL SET STATO='%s',DAPGM='%s'", "A", "S");
    claim.Add(" WHERE SESSIONE='%s' AND STATO='%s'", session, "S");
    if (!connection->ExecuteDirect(claim) || connection->GetDirectRowCount() != 1) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}

void QVObjCODAJOB::RunSession(const std::string& now)
{
    QVObjTSCHEDUL& session = *sessions_;
    NUMEROJOB[0] = DATAORA[0] = SESSIONE[0] = STATO[0] = ULT_AGG[0] = FILE1[0] = '\0';
    ESITO = 0;
    std::strcpy(UTENTE, SchedulerUser);
    std::string sessionCode = Trimmed(session.SESSIONE);
    // The session is claimed only while it still waits: a run on another machine or by another user
    // that claimed it first keeps it, and this run leaves it alone.
    if (!ClaimSession(session.SESSIONE))
        return;
    std::strcpy(session.STATO, "A");
    std::strcpy(session.DAPGM, "S");
    int result = ExecuteSession(session.SESSIONE, std::atoi(session.TIPOSTAMP));
    std::snprintf(DATAORA, sizeof DATAORA, "%s", now.c_str());
    std::snprintf(SESSIONE, sizeof SESSIONE, "%s", session.SESSIONE);
    std::snprintf(ULT_AGG, sizeof ULT_AGG, "%-8.8s", now.c_str());
    ESITO = result;
    std::strcpy(STATO, "N");
    std::strcpy(session.STATO, "S");
    if (result == 0) {
        int kept = KeepPdf();
        if (kept != 0) {
            result = kept == NoDataset ? PdfNotRendered : kept;
            ESITO = kept;
        }
    }
    if (result == 0) {
        char moment[16];
        std::snprintf(moment, sizeof moment, "%s", now.c_str());
        int next = ComputeNextRun("", moment, &session);
        if (next == 0) {
            std::snprintf(session.ULT_AGG, sizeof session.ULT_AGG, "%-8.8s", now.c_str());
            std::snprintf(session.DATAORA, sizeof session.DATAORA, "%s", moment);
        } else if (next == NoFurtherRun) {
            std::snprintf(session.ULT_AGG, sizeof session.ULT_AGG, "%-8.8s", now.c_str());
            std::strcpy(session.STATO, "T");
        } else {
            result = next;
        }
    }
    if (result != 0 && std::strcmp(session.STATO, "T") != 0) {
        std::strcpy(STATO, "U");
        std::strcpy(session.STATO, "U");
    }
    ++sessionsRun_;
    if (result != 0)
        ++sessionsFailed_;
    SqlCondition update("UPDATE TSCHEDUL SET DATAORA='%s'", session.DATAORA);
    update.Add(",STATO='%s' WHERE SESSIONE='%s'", session.STATO, session.SESSIONE);
    UpdateSession(update);
    if (settings_.journal)
        WriteJournal();
}

void QVObjCODAJOB::WriteJournal()
{
    QVDbase* connection = GetConnection();
    bool own = !connection->InTransaction();
    if (own)
        connection->BeginTransaction();
    bool done = NewJobNumber() && Append(false);
    if (own) {
        if (done)
            connection->CommitTransaction();
        else
            connection->RollbackTransaction();
    }
}

bool QVObjCODAJOB::RunDueSessions(char* now)
{
    if (!sessions_ || now == nullptr)
        return false;
    const std::string kept = now;
    sessionsRun_ = sessionsFailed_ = 0;
    sessions_->ClearRecord();
    // No session due is no failure: only a statement that failed is.
    if (!sessions_->BrowseRange(now, "", QVObjTSCHEDUL::DueSessionsKey))
        return sessions_->GetErrorCode() == QVObject::ErrNone;
    // The due sessions are read first: each run writes through the session object's statement.
    std::vector<std::string> due;
    while (!sessions_->IsEOF()) {
        due.emplace_back(sessions_->SESSIONE);
        if (!sessions_->Fetch())
            break;
    }
    for (const std::string& code : due) {
        if (!sessions_->FindByCode(code.c_str()) || sessions_->IsEOF() || sessions_->STATO[0] != 'S')
            continue;
        RunSession(kept);
    }
    std::snprintf(now, kept.size() + 1, "%s", kept.c_str());
    return true;
}

int QVObjCODAJOB::DeleteJobs(const char* session, bool withFiles)
{
    if (IsBlank(session))
        return 0;
    if (withFiles && BrowseRange(session, "", 40)) {
        std::vector<std::string> endings;
        while (!IsEOF()) {
            std::string file = Trimmed(FILE1);
            if (!file.empty())
                endings.push_back("_" + Trimmed(SESSIONE) + "_" + file + ".PDF");
            if (!Fetch())
                break;
        }
        // A run keeps its PDF in the output folder or in its owner's folder below it.
        std::string folder = settings_.outputFolder;
        std::vector<std::string> folders{folder};
        if (DIR* dir = opendir(folder.c_str())) {
            while (dirent* entry = readdir(dir)) {
                std::string name = entry->d_name;
                if (name != "." && name != ".." && FileLookup::IsFolder(folder + "/" + name))
                    folders.push_back(folder + "/" + name);
            }
            closedir(dir);
        }
        for (const std::string& ending : endings)
            for (const std::string& where : folders)
                RemoveEndingIn(where, ending);
    }
    return ExecuteBuilt(SqlCondition("DELETE FROM CODAJOB WHERE SESSIONE='%-7.7s'", session)) ? 1 : 0;
}
