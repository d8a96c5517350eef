#pragma once

class QVDbase;

// The link to the stored procedures of a DB2/400 company database. Company opening creates one
// per open company and stops it at the next opening and at exit. The link is never activated on
// this system: it stays inactive, so document entry and revision compute article data and
// document rows with their own logic. The activation and the procedure calls need a DB2/400
// server and are not part of this build.
class QVAS400Link {
public:
    static constexpr int ParameterSize = 6000;
    static constexpr int ResultSize = 1024;

    QVAS400Link(QVDbase* company, QVDbase* common);
    QVAS400Link(const QVAS400Link&) = delete;
    QVAS400Link& operator=(const QVAS400Link&) = delete;

    bool IsActive() const { return active_; }
    bool IsDebug() const { return debug_; }
    int GetErrorCode() const { return errorCode_; }
    // Empties the parameter text, the stop marker, the result text and the check answer.
    void ResetResults();
    // Returns at once: an inactive link has nothing to stop.
    void Stop() {}

    const char* GetParameterText() const { return parameters_; }
    const char* GetStopMarker() const { return stopMarker_; }
    const char* GetResultText() const { return result_; }
    const char* GetCheckAnswer() const { return checkAnswer_; }

private:
    QVDbase* company_;
    QVDbase* common_;
    bool active_ = false;
    bool debug_ = false;
    int errorCode_ = -1;
    char parameters_[ParameterSize + 1] = "";
    char stopMarker_[5] = "";
    char result_[ResultSize + 1] = "";
    char checkAnswer_[21] = "";
    double releaseLevel_ = 0;
};
