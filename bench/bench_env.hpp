// What the benchmarks share: the simulated voice process of this run, the get
// they time, and helpers for timing and for silencing the library's lines.
#pragma once

#include <cstdint>
#include <vector>

#include "tr104/tr104.h"
#include "tr104sim/simulator.hpp"

namespace bench {

// The simulated voice process, answering from its store under SIP, in this process.
tr104sim::Simulator& sim();

// The get that the latency benchmarks time: one parameter function, one exchange.
int timedGet() noexcept;
// The request frame that get sends, as the voice process received it once, for the blocking exchange.
const VoiceModuleMsg& timedGetRequest();

long long nowNs();
long long threadCpuNs();

// p-th percentile (0 to 100) of the samples; sorts them.
double percentile(std::vector<long long>& samples, double p);

// While one lives, the library's standard output goes nowhere (the report stays readable).
class QuietStdout {
public:
    QuietStdout();
    ~QuietStdout();
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_;
};

// Rows for the summary printed after the run.
struct LatencyRow {
    long delayUs;
    double blockingP50Us, getP50Us, blockingP99Us, getP99Us;
    double floorP50Us;  // the blocking round trip inside the lock and the drain's status read
};
void addLatencyRow(const LatencyRow& row);
const std::vector<LatencyRow>& latencyRows();

}  // namespace bench
