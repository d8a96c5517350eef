#pragma once
#include <functional>
#include <string>

class QVDbase;
class UserReportLayout;

// The suite's own user-report component behind the report link: it answers the user-report
// commands on layouts kept in the company's user-report folder. 490 tells whether a layout exists,
// 500 deletes it, 410 and 411 open the designer (user and administrator mode), and 400, 420 and 430
// print: the layout's query is run read-only on the company connection, its rows are written as a
// report dataset and the renderer shows it (400), prints it (420) or prints it after the printer
// dialog (430).
class UserReportComponent {
public:
    // Answers besides 0.
    static constexpr int Cancelled = -3;
    static constexpr int Failed = 1;
    // The renderer's list commands the prints hand their dataset to.
    static constexpr int PreviewCommand = 100;
    static constexpr int PrintCommand = 150;
    static constexpr int PrintDialogCommand = 160;

    // The designer window: 0 when the layout was saved, Cancelled when the user gave up.
    using Designer = std::function<int(long id, const std::string& title, bool administrator, const std::string& path)>;

    static UserReportComponent& Instance();
    // Puts the component behind the report link's user-report commands.
    static void Install();
    static void Uninstall();

    void SetFolder(const std::string& folder) { folder_ = folder; }
    const std::string& Folder() const { return folder_; }
    // The connection the queries run on; null: the application's company connection.
    void SetConnection(QVDbase* connection) { connection_ = connection; }
    void SetDesigner(Designer designer) { designer_ = std::move(designer); }

    // A command with its command text; the answer the callers rely on.
    int Execute(int command, const std::string& text, void* window);

    // Opens the designer on the layout of this file (the report registry's Esplodi).
    int DesignLayout(const std::string& path);
    // Previews the layout of this file (the report registry's Esegui); 0 when done.
    int ShowLayout(const std::string& path, void* window);
    bool LayoutExists(long id) const;
    bool DeleteLayout(long id) const;
    // Runs the layout's query into a new dataset file; false with the message number kept.
    bool WriteDataset(const UserReportLayout& layout, const std::string& title, std::string& datasetFile) const;
    // The message of the last failure (0: none) and the driver's text with it.
    unsigned short LastMessage() const { return lastMessage_; }

private:
    int Print(int command, long id, const std::string& title, void* window);
    int PrintLayout(int command, const std::string& path, const std::string& title, void* window);
    QVDbase* Connection() const;

    std::string folder_;
    QVDbase* connection_ = nullptr;
    Designer designer_;
    mutable unsigned short lastMessage_ = 0;
};
