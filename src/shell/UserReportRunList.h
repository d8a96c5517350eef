#pragma once
#include <string>
#include <vector>

class QVDbase;

// The reports a user may run, as the report run window lists them: every QVRPTGR row in code order
// whose level passes for the viewer (run-list rule of the exact-level switch) and whose layout the
// report component holds. Each row is one text "%-10.10s %-50.50s %-20.20s %10ld %1.1s %-50.50s" of
// code, description, short description, identifier, modifiability flag and title, so the window
// reads the chosen report back from fixed positions.
class UserReportRunList {
public:
    static constexpr const char* Header =
        "Codice---- Descrizione--------------------------------------- Desc. Breve--------- ";
    static constexpr int DesignCommand = 410;

    // The rows for a viewer of this privilege; the exact-level switch as the table object reads it.
    static std::vector<std::string> Build(QVDbase* company, const std::string& privilege);
    static std::vector<std::string> Build(QVDbase* company, const std::string& privilege, bool exactLevel);

    // The identifier (positions 83-92) and the title (96-145, all 50 characters) of a row.
    static long IdentifierOf(const std::string& row);
    static std::string TitleOf(const std::string& row);
    // Whether the row's report may be designed (position 94 is "S").
    static bool Modifiable(const std::string& row);

    // The print command of both report windows: 400 with the print job's temporary-file switch,
    // else 430 with its printer set-up switch, else 420.
    static int PrintCommand(bool temporaryFile, bool printerSetup);
    // The same with the switches the text-print settings left for the program's prints.
    static int PrintCommand();
    static void SetPrintSwitches(bool temporaryFile, bool printerSetup);
    // Sends the print (or, with design, the design) command of a row to the report link.
    static int Run(const std::string& row, int command, void* window);
};
