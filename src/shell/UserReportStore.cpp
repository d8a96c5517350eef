#include "UserReportStore.h"

#include "admin-apps/QVObjQVRPTGR.h"
#include "admin/QVObjQVAPPCON.h"
#include "db/QVDbase.h"
#include "db/TransactionScope.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLinkEntries.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int DesignCommand = 410;
constexpr int AdministratorDesignCommand = 411;
constexpr int DeleteLayoutCommand = 500;

template <size_t N>
void Put(char (&buffer)[N], const std::string& text)
{
    std::snprintf(buffer, N, "%s", text.c_str());
}

std::string Trim(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

UserReportStore::UserReportStore(QVDbase* company, QVDbase* common)
    : company_(company), common_(common), record_(new QVObjQVRPTGR(company))
{
}

UserReportStore::~UserReportStore()
{
    delete record_;
}

void UserReportStore::SetViewer(bool administrator, const std::string& privilege, const std::string& user,
                                const std::string& launchDate, bool ownership)
{
    administrator_ = administrator;
    privilege_ = privilege.empty() ? "0" : privilege.substr(0, 1);
    user_ = user;
    date_ = launchDate;
    ownership_ = ownership;
    record_->SetUserLevel(privilege_.c_str());
    record_->SetShowAll(administrator);
}

std::string UserReportStore::Stored(const std::string& text, int width)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%*.*s", width, width, text.c_str());
    return buffer;
}

bool UserReportStore::TitleAccepted(const std::string& title)
{
    return Stored(title, 50).find_first_of("&(),/:;[]{}") == std::string::npos;
}

long UserReportStore::DrawIdentifier()
{
    QVObjQVAPPCON counter(common_);
    TransactionScope scope(common_);
    long number = counter.GetNumber(IdentifierCounter);
    if (number < 1) {
        scope.Rollback();
        return -1;
    }
    return scope.Commit() ? number : -1;
}

void UserReportStore::Reset()
{
    if (record_->IsLocked())
        record_->Unlock();
    loaded_ = false;
    reserved_ = 0;
    record_->ClearRecord();
}

bool UserReportStore::Load(const std::string& code)
{
    loaded_ = record_->FindByCode(code.c_str()) && !record_->IsEOF();
    if (loaded_)
        record_->Lock();
    return loaded_;
}

bool UserReportStore::MayChange() const
{
    if (administrator_ || !loaded_)
        return true;
    if (record_->MODIF_SN[0] == 'N')
        return false;
    return !ownership_ || Trim(record_->UTENTE) == Trim(user_);
}

bool UserReportStore::Write(const Form& form, long identifier)
{
    QVObjQVRPTGR& r = *record_;
    if (!loaded_)
        Put(r.OWNER, user_);
    Put(r.CODICE, form.code);
    Put(r.DESCRIZION, Stored(form.description, 50));
    Put(r.TITOLO, Stored(form.title, 50));
    Put(r.DES_BREVE, Stored(form.shortDescription, 20));
    Put(r.STATO, form.active ? "S" : "N");
    Put(r.UTENTE, user_);
    Put(r.ULT_AGG, date_);
    Put(r.CAR_ACCEL, form.accelerator.substr(0, 1));
    std::string priority = privilege_;
    if (administrator_ && !Trim(form.priority).empty())
        priority = form.priority;
    Put(r.PRIORITA, priority.substr(0, 1));
    if (administrator_) {
        Put(r.MODIF_SN, form.check ? "S" : "N");
        Put(r.NEGAMOD_SN, "N");
    } else {
        Put(r.NEGAMOD_SN, form.check ? "S" : "N");
        Put(r.MODIF_SN, "S");
    }
    r.REPORTID = static_cast<int32_t>(identifier);
    TransactionScope scope(company_);
    bool written = loaded_ ? r.Update(false) : r.Append(false);
    if (!written) {
        scope.Rollback();
        return false;
    }
    if (loaded_)
        r.Unlock();
    return scope.Commit();
}

UserReportStore::Result UserReportStore::Save(const Form& form)
{
    if (Trim(form.code).empty())
        return NoCode;
    if (!TitleAccepted(form.title))
        return BadTitle;
    if (Trim(record_->CODICE) != Trim(form.code) || !loaded_)
        Load(form.code);
    if (!MayChange())
        return NotAllowed;
    long identifier = loaded_ ? record_->REPORTID : reserved_;
    if (!loaded_ && identifier < 1)
        identifier = DrawIdentifier();
    if (identifier < 1)
        return NoIdentifier;
    reserved_ = 0;
    if (!Write(form, identifier)) {
        if (!loaded_)
            reserved_ = identifier;  // nothing was stored: the next save keeps the identifier
        return WriteFailed;
    }
    Reset();
    return Saved;
}

UserReportStore::Result UserReportStore::Design(const Form& form, int& answer)
{
    answer = 0;
    if (Trim(form.code).empty())
        return NoCode;
    long identifier = 0;
    if (Load(form.code)) {
        if (!MayChange())
            return NotAllowed;
        identifier = record_->REPORTID;
    } else {
        identifier = reserved_ > 0 ? reserved_ : DrawIdentifier();
        if (identifier < 1)
            return NoIdentifier;
        reserved_ = identifier;
    }
    std::string text = ReportCommandText::Build(identifier, form.title);
    answer = KORMARPTLNKExecute(administrator_ ? AdministratorDesignCommand : DesignCommand, text.c_str(), nullptr);
    if (answer == 0)
        return Save(form);
    return Saved;
}

UserReportStore::Result UserReportStore::Delete(bool userReportFolderBlank, bool& layoutDeleted)
{
    layoutDeleted = false;
    if (!loaded_)
        return NotFound;
    if (!MayChange())
        return NotAllowed;
    std::string text = ReportCommandText::Build(record_->REPORTID, Trim(record_->TITOLO));
    if (!administrator_ && userReportFolderBlank) {
        layoutDeleted = KORMARPTLNKExecute(DeleteLayoutCommand, text.c_str(), nullptr) != 0;
        Reset();
        return Saved;
    }
    TransactionScope scope(company_);
    layoutDeleted = KORMARPTLNKExecute(DeleteLayoutCommand, text.c_str(), nullptr) != 0;
    if (!record_->Delete(false)) {
        scope.Rollback();
        return WriteFailed;
    }
    if (!scope.Commit())
        return WriteFailed;
    Reset();
    return Saved;
}
