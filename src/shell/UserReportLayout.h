#pragma once
#include <string>
#include <vector>

// The layout of a user report: the renderer's small list template (orientation, font size, the
// columns with caption, width, alignment and decimals) with the report's title and its one query
// added. It lives in the company's user-report folder as "<report id>.repx":
//
//   <template orient="L" fontSize="8" title="Vendite">
//     <query>SELECT CODICE, IMPORTO FROM VENDITE</query>
//     <body><column name="IMPORTO" caption="Importo" width="12" align="right" decimals="2"/></body>
//   </template>
//
// Texts are UTF-8 in the file and program text (Windows-1252) here.
class UserReportLayout {
public:
    struct Column {
        std::string name;     // the query's column
        std::string caption;
        int width = 0;        // 0: as wide as its values
        char align = '\0';    // 'L', 'R', 'C' or '\0' by the value
        int decimals = -1;    // -1: as the value comes
    };

    // "<folder>/<id>.repx"; empty for an identifier below 1.
    static std::string PathFor(const std::string& folder, long id);

    // False (Error naming the file) when it is missing or malformed.
    bool Read(const std::string& path);
    // Written beside and renamed into place, so a failed save leaves the old layout whole.
    bool Write(const std::string& path) const;
    const std::string& Error() const { return error_; }

    std::string title;
    std::string query;
    char orientation = 'P';
    double fontSize = 0;
    std::vector<Column> columns;

private:
    mutable std::string error_;
};
