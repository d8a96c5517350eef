#pragma once
// One timed run of a benchmark over a large table: its wall time, the peak resident size of the
// process during it (reset before the run) and the rows or lines it produced, reported as the
// iteration's manual time with the counters "peak_MB", "items" and "us_per_row".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

struct MeasuredRun {
    double seconds = 0;
    double peakMegabytes = 0;
    long rows = 0;

    static long PeakKilobytes() {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
        return 0;
    }

    static void ResetPeak() {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
    }

    static MeasuredRun Of(const std::function<long()>& work) {
        ResetPeak();
        MeasuredRun run;
        auto start = std::chrono::steady_clock::now();
        run.rows = work();
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.peakMegabytes = static_cast<double>(PeakKilobytes()) / 1024.0;
        return run;
    }

    // Fewer rows than expected fail the benchmark.
    void Report(benchmark::State& state, long expected) const {
        if (rows < expected) {
            state.SkipWithError(("got " + std::to_string(rows) + " rows or lines").c_str());
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["peak_MB"] = peakMegabytes;
        state.counters["items"] = static_cast<double>(rows);
        state.counters["us_per_row"] = seconds * 1e6 / static_cast<double>(expected);
    }
};
