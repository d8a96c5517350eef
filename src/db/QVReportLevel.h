#pragma once
#include "QVReportPart.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The state of one report of a dataset while it is filled: its part files and where their rows
// stand. Owned and driven by QVReportDataset.

// One parameter of a report, with its own copy of the value.
struct QVReportParameter {
    std::string name;
    long id = 0;
    int kind = 0;  // 0 text, 1 double, 2 long, 3 date (YYYYMMDD)
    std::string text;
    double number = 0;
    long integer = 0;
};

// Which table of the data part is open.
enum class QVReportTable { None, Corpo, Piede };

// One detail table: its part and the master row its rows hang on.
struct QVReportDetailTable {
    static constexpr long NoMaster = -1;
    QVReportPart part;
    bool begun = false;       // TABLE opening tag written to the part
    bool rowClosed = false;   // the current row was dropped by a rollback
    bool provisional = false; // checkpoint waits for the first row of another master
    bool masterIsBody = true; // hangs on the body, else on the detail table before
    long master = NoMaster;   // master row of the rows being written
    long mastersBegin = 0;    // part position where the rows of that master began
    long checkpointPosition = 0;
    long checkpointMaster = NoMaster;
    int checkpointCount = 0;
};

struct QVReportLevel {
    static constexpr int MaxDetails = 6;
    static constexpr int MaxParameters = 16;

    int number = 0;
    QVReportPart schema;
    QVReportPart data;
    // Schema part.
    bool schemaOpened = false;
    bool corpoDeclared = false;
    bool piedeDeclared = false;
    // Data part.
    QVReportTable openTable = QVReportTable::None;
    bool corpoOpened = false;
    bool rowClosed = false;
    long rowBeginning = 0;
    std::array<std::unique_ptr<QVReportDetailTable>, MaxDetails> details;
    int detailCount = 0;
    std::string dataMember;  // escaped; empty: "Corpo"
    std::vector<QVReportParameter> parameters;
    // Checkpoint of the body rows.
    long checkpointPosition = 0;
    int checkpointRow = 0;
    bool checkpointPending = false;
    bool checkpointTaken = false;
    // The data part's state when the checkpoint was taken before the first row.
    QVReportTable checkpointTable = QVReportTable::None;
    bool checkpointRowClosed = false;
};
