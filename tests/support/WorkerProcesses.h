#pragma once
// Several workstations drawing numbers at once: the test program runs itself again, once per
// worker, with only one (disabled) worker test selected and the worker's settings in environment
// variables of a prefix (PREFIX_CONNECT, _OUTPUT, _DRAWS, _TRANSACTIONS).
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QVDbEnvironment;
class QVDbase;

struct NumberWorker {
    std::string connect;
    std::string output;
    int draws = 0;
    bool transactions = false;
};

// Starts one worker per settings, waits for all and answers whether each one exited with 0.
bool RunWorkers(const std::string& test, const std::string& prefix, const std::vector<NumberWorker>& workers);
// The whole numbers the workers wrote, one per line, in worker order.
std::vector<long> ReadNumbers(const std::vector<NumberWorker>& workers);

// Inside a worker: its settings (false when they are missing) and its connection.
bool ReadNumberWorker(const std::string& prefix, NumberWorker& worker);
std::unique_ptr<QVDbase> ConnectWorker(QVDbEnvironment& environment, const NumberWorker& worker);
// Draws the worker's numbers and writes each one down, committing after each draw; a failed draw
// (a busy database) is rolled back and tried again. Returns the failures, at most 100.
int DrawNumbers(QVDbase& db, const NumberWorker& worker, const std::function<long()>& draw);
