#pragma once
#include <string>

class QVDbase;
class QVObjQVRPTGR;

// What the report generator stores in a user report's row and how it asks the report component
// for the layout: identifiers drawn from counter 90000 of the common options, the texts formatted
// as the table keeps them, the title rule, who may change a report, saving, designing and
// deleting. The generator window drives it; the viewer and the date come from the application.
class UserReportStore {
public:
    static constexpr long IdentifierCounter = 90000;
    // Outcomes besides Saved.
    enum Result { Saved = 0, NoCode, BadTitle, NoIdentifier, NotAllowed, WriteFailed, NotFound };

    // What the form holds, as typed.
    struct Form {
        std::string code;
        std::string title;
        std::string description;
        std::string shortDescription;
        std::string accelerator;
        std::string priority;  // administrator mode: the priority field (blank: the viewer's)
        bool active = true;
        bool check = false;    // administrator: "Modificabile"; user: "Nega Modifiche"
    };

    // The report rows on the company connection, the counter on the common one.
    UserReportStore(QVDbase* company, QVDbase* common);
    ~UserReportStore();
    UserReportStore(const UserReportStore&) = delete;
    UserReportStore& operator=(const UserReportStore&) = delete;

    // The viewer: administrator mode, report privilege digit, user code, the launch date, and
    // whether reports belong to their users (application option 15001).
    void SetViewer(bool administrator, const std::string& privilege, const std::string& user,
                   const std::string& launchDate, bool ownership);

    // A new identifier from counter 90000 in its own transaction on the common connection; below 1
    // when none could be drawn.
    long DrawIdentifier();
    // The title as stored ("%50.50s") holds none of & ( ) , / : ; [ ] { }.
    static bool TitleAccepted(const std::string& title);
    // "%<width>.<width>s" of the text: right-aligned, cut to its first width characters.
    static std::string Stored(const std::string& text, int width);

    // The row of the code, read and locked; false when there is none.
    bool Load(const std::string& code);
    bool Loaded() const { return loaded_; }
    // Whether the viewer may save, design and delete the loaded row.
    bool MayChange() const;
    QVObjQVRPTGR& Record() { return *record_; }

    // Saves the form: the loaded row is updated, a new one inserted under the reserved identifier
    // (drawn now when none is reserved). The reserved identifier is used up by a save.
    Result Save(const Form& form);
    // Asks the designer for the code's layout (410, or 411 in administrator mode); a new code
    // reserves an identifier first, kept for the next save. The designer's answer 0 saves at once.
    Result Design(const Form& form, int& answer);
    // Deletes the layout (500) and the row; in user mode without a user-report folder only the
    // layout. layoutDeleted tells the link's answer.
    Result Delete(bool userReportFolderBlank, bool& layoutDeleted);
    long Reserved() const { return reserved_; }
    void Reset();

private:
    bool Write(const Form& form, long identifier);

    QVDbase* company_;
    QVDbase* common_;
    QVObjQVRPTGR* record_;
    bool administrator_ = false;
    std::string privilege_ = "0";
    std::string user_;
    std::string date_;
    bool ownership_ = false;
    bool loaded_ = false;
    long reserved_ = 0;
};
