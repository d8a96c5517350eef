#pragma once
#include <string>

// What the report link is told of the open company: at every opening the connect texts of the two
// databases and the financial year (action 440), at every change of year the year (action 460).
class ReportLinkLogin {
public:
    static constexpr int LoginAction = 440;
    static constexpr int YearAction = 460;

    // The XML text of action 440; a connect text holding "]]>" is split so that it stays inside
    // its character data.
    static std::string Text(const std::string& commonConnect, const std::string& companyConnect,
                            const std::string& year);
    // Action 440 with the application state's connect texts and year.
    static int SendLogin();
    static int SendYear(const std::string& year);
};
