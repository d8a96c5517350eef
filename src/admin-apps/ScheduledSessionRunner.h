#pragma once
#include <string>

// Runs the print of one scheduled session from its saved parameters, as the scheduled functions
// do (each in its own subsystem). The scheduler reaches them only through this interface.
class ScheduledSessionRunner {
public:
    virtual ~ScheduledSessionRunner() = default;
    // 0 when the print ran, with the name of the report dataset file it wrote in datasetFile (empty
    // when it wrote none); otherwise the negative code of the failure (-1 no financial year, -3 the
    // selection failed, -6 wrong number of saved parameters, -7 blank session).
    virtual int ExecuteSession(const char* session, int outputKind, std::string& datasetFile) = 0;
};
