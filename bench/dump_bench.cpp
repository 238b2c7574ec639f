// A dump of every readable parameter through the library, as tr104ctl's dump
// reads them (its table, every instance, SIP active, no slow gets), against the simulated
// voice process answering at once and after 200 us.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_env.hpp"
#include "tools/tr104ctl/table.hpp"

namespace {

// One pass over the table; the number of parameters read, and of reads that failed.
void dumpOnce(long& read, long& failed) {
    for (const auto& family : tr104ctl::families())
        for (const tr104ctl::Row& row : family) {
            // Left out as tr104ctl's dump leaves them out: the other protocol's, and the gets that wait
            // for an event for tens of seconds.
            if (!row.readable() || (row.traits & (tr104ctl::kH248Only | tr104ctl::kSlow)) != 0) continue;
            for (const tr104ctl::Locate& locate : tr104ctl::instancesOf(row)) {
                alignas(8) unsigned char value[tr104ctl::kMaxTextSize] = {};
                if (tr104ctl::call(row, 0, value, locate) == 0) ++read;
                else ++failed;
            }
        }
}

void BM_DumpEveryReadableParameter(benchmark::State& state) {
    bench::sim().setReplyDelay(std::chrono::microseconds(state.range(0)));
    long read = 0, failed = 0;
    {
        bench::QuietStdout quiet;
        for (auto _ : state) dumpOnce(read, failed);
    }
    bench::sim().setReplyDelay(std::chrono::microseconds(0));
    const auto passes = static_cast<double>(state.iterations());
    state.SetItemsProcessed(read);
    state.counters["parameters"] = static_cast<double>(read) / passes;
    state.counters["failed_reads"] = static_cast<double>(failed) / passes;
}
BENCHMARK(BM_DumpEveryReadableParameter)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DumpEveryReadableParameter)->Arg(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
