#include "UserReportRunList.h"

#include "admin-apps/QVObjQVRPTGR.h"
#include "db/QVDbase.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLinkEntries.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr size_t IdentifierAt = 83;
constexpr size_t IdentifierWidth = 10;
constexpr size_t FlagAt = 94;
constexpr size_t TitleAt = 96;
constexpr size_t TitleWidth = 50;

struct PrintSwitches {
    bool temporaryFile = true;
    bool printerSetup = false;
};
PrintSwitches& Switches()
{
    static PrintSwitches switches;
    return switches;
}

} // namespace

std::vector<std::string> UserReportRunList::Build(QVDbase* company, const std::string& privilege)
{
    QVObjQVRPTGR reports(company);
    return Build(company, privilege, reports.ExactLevel());
}

std::vector<std::string> UserReportRunList::Build(QVDbase* company, const std::string& privilege, bool exactLevel)
{
    std::vector<std::string> rows;
    QVObjQVRPTGR reports(company);
    if (!reports.BrowseFrom(company->LowValue(10), 1))
        return rows;
    while (!reports.IsEOF()) {
        if (QVObjQVRPTGR::LevelVisible(reports.PRIORITA, privilege.c_str(), exactLevel, true) &&
            reports.LayoutExists()) {
            char row[256];
            std::snprintf(row, sizeof row, "%-10.10s %-50.50s %-20.20s %10ld %1.1s %-50.50s", reports.CODICE,
                          reports.DESCRIZION, reports.DES_BREVE, static_cast<long>(reports.REPORTID), reports.MODIF_SN,
                          reports.TITOLO);
            rows.emplace_back(row);
        }
        if (!reports.Fetch())
            break;
    }
    return rows;
}

long UserReportRunList::IdentifierOf(const std::string& row)
{
    std::string text = row.size() > IdentifierAt ? row.substr(IdentifierAt, IdentifierWidth) : std::string();
    size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = value * 10 + (text[at] - '0');
    return value;
}

std::string UserReportRunList::TitleOf(const std::string& row)
{
    std::string title = row.size() > TitleAt ? row.substr(TitleAt, TitleWidth) : std::string();
    title.resize(TitleWidth, ' ');
    return title;
}

bool UserReportRunList::Modifiable(const std::string& row)
{
    return row.size() > FlagAt && row[FlagAt] == 'S';
}

int UserReportRunList::PrintCommand(bool temporaryFile, bool printerSetup)
{
    return temporaryFile ? 400 : printerSetup ? 430 : 420;
}

int UserReportRunList::PrintCommand()
{
    return PrintCommand(Switches().temporaryFile, Switches().printerSetup);
}

void UserReportRunList::SetPrintSwitches(bool temporaryFile, bool printerSetup)
{
    Switches() = {temporaryFile, printerSetup};
}

int UserReportRunList::Run(const std::string& row, int command, void* window)
{
    std::string text = ReportCommandText::Build(IdentifierOf(row), TitleOf(row));
    return KORMARPTLNKExecute(command, text.c_str(), command == 400 ? window : nullptr);
}
