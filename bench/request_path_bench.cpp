// The other costs of the request path: a send-only set (Tr104VoiceCfgSave), a
// parameter answered without an exchange, and the process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/bench_env.hpp"

namespace {

void peakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kB"] = static_cast<double>(usage.ru_maxrss);
}

void BM_SendOnly(benchmark::State& state) {
    bench::QuietStdout quiet;  // Tr104VoiceCfgSave prints a line per call
    for (auto _ : state) {
        if (Tr104VoiceCfgSave() != 0) state.SkipWithError("send failed");
    }
    peakMemory(state);
}
BENCHMARK(BM_SendOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_ConstantAnswer(benchmark::State& state) {
    unsigned value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tr104MaxLineCount(0, &value));
    }
}
BENCHMARK(BM_ConstantAnswer);

}  // namespace
