// Cost of the request path: a get answered by the simulated voice process, a
// send-only set, and a parameter answered without an exchange. Also reports
// the process's peak resident memory. Runs in a private IPC namespace.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "tr104/tr104.h"
#include "tr104sim/simulator.hpp"
#include "tr104sim/store.hpp"

namespace {

tr104sim::Simulator* gSim = nullptr;

void peakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kB"] = static_cast<double>(usage.ru_maxrss);
}

void BM_GetRoundTrip(benchmark::State& state) {
    unsigned value = 0;
    for (auto _ : state) {
        if (Tr104MaxSessionsPerLine(0, &value) != 0) state.SkipWithError("get failed");
        benchmark::DoNotOptimize(value);
    }
    peakMemory(state);
}
BENCHMARK(BM_GetRoundTrip)->UseRealTime();

void BM_SendOnly(benchmark::State& state) {
    for (auto _ : state) {
        if (Tr104VoiceCfgSave() != 0) state.SkipWithError("send failed");
    }
    peakMemory(state);
}
BENCHMARK(BM_SendOnly)->UseRealTime();

void BM_ConstantAnswer(benchmark::State& state) {
    unsigned value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tr104MaxLineCount(0, &value));
    }
}
BENCHMARK(BM_ConstantAnswer);

}  // namespace

int main(int argc, char** argv) {
    const int flags = geteuid() == 0 ? CLONE_NEWIPC : (CLONE_NEWUSER | CLONE_NEWIPC);
    if (unshare(flags) != 0) {
        std::perror("unshare");
        return 1;
    }
    tr104sim::Simulator sim;
    tr104sim::Store store(tr104sim::Protocol::Sip);
    tr104sim::installAll(store);
    sim.setResponder(store.responder());
    sim.setRecording(false);
    if (!sim.start() || tr104VoiceMsgQueuesInit(1) != 0) return 1;
    gTr104CurrProtocolType = TR104_PROTOCOL_SIP;
    gSim = &sim;
    // Tr104VoiceCfgSave prints a line per call; keep the report readable.
    std::fflush(stdout);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sim.stop();
    return 0;
}
