#pragma once
#include <functional>
#include <string>
#include <vector>

class CompanyParameters;
class QVDbase;

// Loads the parameters of the company being opened from its QVCONFIG rows and its posting
// parameters, switches both connections to what the company asks for and checks the company
// database's release. The messages to show are handed back to the caller, which owns the windows.
class CompanyParameterLoader {
public:
    // What the loader asks outside the database; every answer is "no" until the caller sets it.
    struct Outside {
        // Whether a PDF reader serves the company; the argument is the company's option to use the
        // built-in viewer (10248), which the user's appearance may override.
        std::function<bool(bool builtInViewerOption)> pdfReader;
        // Whether a Skype program is installed.
        std::function<bool()> skypeInstalled;
        // Whether the mail program of the Outlook link can be started (and is stopped again).
        std::function<bool()> outlookStarts;
        // The user's setting slot 557 (its first character 'S' turns option 10159 on).
        std::string setting557;
    };
    enum class Outcome { Opened, Refused };

    CompanyParameterLoader(CompanyParameters& parameters, Outside outside);

    // company and common may be the same connection. Refused: the release of the company database is
    // not the program's (RefusalMessages); the parameters read so far stay, the company is not open.
    Outcome Load(QVDbase& company, QVDbase& common);
    // The three lines of the refusal, and of the warning about an incomplete euro changeover set-up
    // (the opening goes on after it); empty when there is nothing to say.
    const std::vector<unsigned short>& RefusalMessages() const { return refusal_; }
    const std::vector<unsigned short>& WarningMessages() const { return warning_; }

    // One row of QVCONFIG as the loader reads it.
    struct Row {
        long code = 0;
        char state = ' ';
        std::string data;
        long number = 0;
    };

private:
    void ReadRows(std::vector<Row>& rows);
    void ApplyDatabaseSwitch(const Row& row);
    void ApplyRow(const Row& row);
    void ApplyOptionRow(const Row& row);
    void ApplyNumberRow(const Row& row);
    void ApplySettingRow(const Row& row);
    void Finish();
    void ApplyConnections() const;
    void ReadPostingParameters();
    void CheckEuroKit();
    void Refuse();

    CompanyParameters& parameters_;
    Outside outside_;
    QVDbase* company_ = nullptr;
    QVDbase* common_ = nullptr;
    std::vector<unsigned short> refusal_;
    std::vector<unsigned short> warning_;
};
