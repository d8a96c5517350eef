#pragma once
#include <string>
#include <vector>

// The layout of one list report as a user may keep it beside the program: a small XML file of our
// own named "<layout id>.repx" in the company's report templates folder.
//
//   <template orient="L" fontSize="8">
//     <body>
//       <column name="CALCOLATO.Dare" caption="Dare" width="14" align="right" decimals="2"
//               blankWhenZero="yes"/>
//     </body>
//     <detail table="Dettaglio0"> <column .../> </detail>
//     <footer> <column .../> </footer>
//   </template>
//
// Widths are in characters; texts are UTF-8 in the file and program text here. A column the
// dataset lacks prints blank.
struct TemplateColumn {
    std::string name;
    std::string caption;
    int width = 0;         // 0: as wide as its values
    char align = '\0';     // 'L', 'R', 'C', or '\0' by the column's type
    int decimals = -1;     // -1: the dataset's
    bool blankWhenZero = false;
};

class ReportTemplate {
public:
    // Reads a template; false (Error naming the file) when it is missing or malformed.
    bool Read(const std::string& path);
    // The template of a layout id in a folder ("<id>.repx", whatever the case of the name);
    // false when there is none or it cannot be read (see Error).
    bool ReadFor(const std::string& folder, int layoutId);
    const std::string& Error() const { return error_; }

    char orientation = '\0';  // 'L', 'P', or '\0': the dataset's
    double fontSize = 0;      // 0: the default
    std::vector<TemplateColumn> body;
    struct Detail {
        std::string table;
        std::vector<TemplateColumn> columns;
    };
    std::vector<Detail> details;
    std::vector<TemplateColumn> footer;

    const std::vector<TemplateColumn>* DetailColumns(const std::string& table) const;

private:
    std::string error_;
};
