#include "ReportsMenu.h"

#include "MenuFacts.h"

#include "admin-apps/QVObjQVRPTGR.h"
#include "db/MessageCatalogue.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLinkEntries.h"
#include "kit/CMenuBar.h"

#include <string>

namespace {

constexpr int TitleMessage = 1786;

std::string Message(int number) {
    const char* text = GetMessageText(static_cast<unsigned short>(number));
    return text ? text : "";
}

bool Blank(const char* text) {
    for (; *text != '\0'; ++text)
        if (*text != ' ') return false;
    return true;
}

std::string TrimmedRight(const char* text) {
    std::string value = text;
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

}  // namespace

CSubmenu ReportsMenu::Build(QVDbase* company, const char* privilege, const MenuFacts& facts,
                            const Available& available) {
    ids_.fill(0);
    CSubmenu menu(Message(TitleMessage), Tag, 'R');
    int reports = 0;
    if (company != nullptr) {
        QVObjQVRPTGR table(company);
        if (table.BrowseRange(privilege ? privilege : "", " ", 3)) {
            for (; !table.IsEOF() && reports < MaxReports; table.Fetch()) {
                if (Blank(table.DES_BREVE) || Blank(table.CAR_ACCEL) || !table.LayoutExists()) continue;
                ids_[static_cast<size_t>(reports)] = table.REPORTID;
                menu.Append(CMenuItem(TrimmedRight(table.DES_BREVE), FirstCommand + reports,
                                      static_cast<unsigned char>(table.CAR_ACCEL[0])));
                ++reports;
            }
        }
    }
    if (reports > 0) menu.Append(CMenuItem::MakeSeparator());
    auto flags = [&available](long command) { return !available || available(command) ? CMenuItem::Enabled : 0u; };
    if (facts.HasRight(371)) menu.Append(CMenuItem(Message(1428), 5270, 'G', flags(5270)));
    if (facts.HasRight(372)) menu.Append(CMenuItem(Message(1429), 5271, 'u', flags(5271)));
    return menu;
}

bool ReportsMenu::Add(CMenuBar& bar, QVDbase* company, const char* privilege, const MenuFacts& facts,
                      const Available& available) {
    CSubmenu menu = Build(company, privilege, facts, available);
    if (menu.Items().empty()) return false;
    bar.InsertBefore(bar.FindMenu(YearMenu) != nullptr ? YearMenu : 10001, menu);
    return true;
}

void ReportsMenu::Remove(CMenuBar& bar) {
    bar.Remove(Tag);
}

long ReportsMenu::ReportId(long command) const {
    if (command < FirstCommand || command >= FirstCommand + Slots) return 0;
    return ids_[static_cast<size_t>(command - FirstCommand)];
}

bool ReportsMenu::Run(long command, QVDbase* company, void* window) const {
    long id = ReportId(command);
    if (id == 0 || company == nullptr) return false;
    QVObjQVRPTGR table(company);
    if (!table.SelectByReportId(id)) return false;
    std::string text = ReportCommandText::Build(id, TrimmedRight(table.DESCRIZION));
    KORMARPTLNKExecute(RunCommand, text.c_str(), window);
    return true;
}
