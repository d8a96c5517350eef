#include "UserReportComponent.h"

#include "UserReportLayout.h"
#include "UserReportQuery.h"

#include "appstate/ApplicationState.h"
#include "db/QVReportDataset.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLink.h"
#include "platform/FileLookup.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <vector>

namespace {

constexpr int TextKind = 0;
constexpr int DoubleKind = 1;
constexpr unsigned short LayoutMissing = 47308;
constexpr unsigned short DatasetNotWritten = 47309;

int Answer(int command, const char* text, void* window)
{
    return UserReportComponent::Instance().Execute(command, text ? text : "", window);
}

// A dataset column name: the renderer captions a column by what follows its last point.
std::string ColumnName(std::string name)
{
    for (char& c : name)
        if (c == '.')
            c = ' ';
    return name.empty() ? std::string("_") : name;
}

} // namespace

UserReportComponent& UserReportComponent::Instance()
{
    static UserReportComponent component;
    return component;
}

void UserReportComponent::Install()
{
    ReportLink::InstallUserReports(&Answer);
}

void UserReportComponent::Uninstall()
{
    ReportLink::InstallUserReports(nullptr);
}

QVDbase* UserReportComponent::Connection() const
{
    return connection_ ? connection_ : ApplicationState::Current().CompanyConnection();
}

bool UserReportComponent::LayoutExists(long id) const
{
    return FileLookup::IsFile(UserReportLayout::PathFor(folder_, id));
}

bool UserReportComponent::DeleteLayout(long id) const
{
    return LayoutExists(id) && std::remove(UserReportLayout::PathFor(folder_, id).c_str()) == 0;
}

int UserReportComponent::Execute(int command, const std::string& text, void* window)
{
    lastMessage_ = 0;
    long id = 0;
    std::string title;
    if (!ReportCommandText::Parse(text, id, title) || id < 1)
        return command == 490 || command == 500 ? 0 : Failed;
    switch (command) {
    case 490:
        return LayoutExists(id) ? 1 : 0;
    case 500:
        return DeleteLayout(id) ? 1 : 0;
    case 410:
    case 411:
        if (!designer_)
            return Failed;
        return designer_(id, title, command == 411, UserReportLayout::PathFor(folder_, id));
    case 400:
    case 420:
    case 430:
        return Print(command, id, title, window);
    default:
        return Failed;
    }
}

bool UserReportComponent::WriteDataset(const UserReportLayout& layout, const std::string& title,
                                       std::string& datasetFile) const
{
    UserReportQuery query;
    QVReportDataset dataset;
    dataset.SetFillMode(false, 0);
    dataset.SetTitle(title.c_str());
    dataset.SetLandscape(layout.orientation == 'L');
    // The layout's columns in its order, each from the query column of its name; all of them when
    // the layout names none.
    std::vector<int> chosen;
    std::vector<std::string> names;
    bool declared = false;
    auto declare = [&] {
        const auto& columns = query.Columns();
        auto add = [&](size_t index, const std::string& caption, int decimals) {
            const UserReportQuery::Column& c = columns[index];
            std::string name = ColumnName(caption);
            dataset.AddColumn(name.c_str(), c.numeric ? DoubleKind : TextKind,
                              c.numeric ? (decimals >= 0 ? decimals : c.decimals) : c.size);
            chosen.push_back(static_cast<int>(index));
            names.push_back(name);
        };
        if (layout.columns.empty()) {
            for (size_t i = 0; i < columns.size(); ++i)
                add(i, columns[i].name, -1);
        }
        for (const UserReportLayout::Column& wanted : layout.columns)
            for (size_t i = 0; i < columns.size(); ++i)
                if (strcasecmp(columns[i].name.c_str(), wanted.name.c_str()) == 0) {
                    add(i, wanted.caption.empty() ? wanted.name : wanted.caption, wanted.decimals);
                    break;
                }
        declared = true;
    };
    bool ran = query.Run(Connection(), layout.query, 0, [&](const std::vector<std::string>& values) {
        if (!declared)
            declare();
        dataset.NewRow(0);
        for (size_t k = 0; k < chosen.size(); ++k) {
            const std::string& value = values[static_cast<size_t>(chosen[k])];
            if (query.Columns()[static_cast<size_t>(chosen[k])].numeric)
                dataset.SetDouble(names[k].c_str(), std::atof(value.c_str()));
            else
                dataset.SetString(names[k].c_str(), value.c_str());
        }
        return true;
    });
    if (!ran) {
        lastMessage_ = query.ErrorMessage();
        return false;
    }
    if (!declared)
        declare();
    if (!dataset.WriteFile()) {
        lastMessage_ = DatasetNotWritten;
        return false;
    }
    datasetFile = dataset.GetFileName();
    return true;
}

int UserReportComponent::Print(int command, long id, const std::string& title, void* window)
{
    return PrintLayout(command, UserReportLayout::PathFor(folder_, id), title, window);
}

int UserReportComponent::DesignLayout(const std::string& path)
{
    return designer_ ? designer_(0, std::string(), false, path) : Failed;
}

int UserReportComponent::ShowLayout(const std::string& path, void* window)
{
    return PrintLayout(400, path, std::string(), window);
}

int UserReportComponent::PrintLayout(int command, const std::string& path, const std::string& title, void* window)
{
    lastMessage_ = 0;
    UserReportLayout layout;
    if (!layout.Read(path)) {
        lastMessage_ = LayoutMissing;
        return Failed;
    }
    std::string dataset;
    if (!WriteDataset(layout, title.empty() ? layout.title : title, dataset))
        return Failed;
    int renderCommand = command == 400 ? PreviewCommand : command == 430 ? PrintDialogCommand : PrintCommand;
    int answer = ReportLink::Run(renderCommand, dataset.c_str(), window);
    return answer == 0 || answer == Cancelled ? answer : Failed;
}
