// The benchmark program: a private IPC namespace, the simulated voice process
// on a thread of its own, the library started as a client, then the
// benchmarks, then a summary of the latency ratios against their targets.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "bench/bench_env.hpp"
#include "tr104sim/store.hpp"

namespace bench {
namespace {

// Points at the simulator local to main, which sets it before starting the simulator; sim()
// dereferences it unchecked, so nothing may call sim() earlier.
tr104sim::Simulator* gSim = nullptr;
// Filled once by captureTimedRequest before any benchmark runs, then only read: the blocking
// exchange copies it for each send.
VoiceModuleMsg gTimedRequest;
std::vector<LatencyRow> gRows;

}  // namespace

tr104sim::Simulator& sim() { return *gSim; }

int timedGet() noexcept {
    unsigned value = 0;
    const int rc = Tr104ProfileNumber(0, &value);
    benchmark::DoNotOptimize(value);
    return rc;
}

const VoiceModuleMsg& timedGetRequest() { return gTimedRequest; }

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// Counts only the calling thread's processor time, so the simulated voice process's thread adds
// nothing to it.
long long threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// Picks the nearest rank without interpolating: for 5000 samples and p = 99, 0.99 * 4999 + 0.5 =
// 4949.51 gives index 4949 of the sorted samples. With 4 samples the median is index 2, the upper
// of the middle two. No samples give 0.
double percentile(std::vector<long long>& samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<std::size_t>(p / 100.0 * static_cast<double>(samples.size() - 1) + 0.5);
    return static_cast<double>(samples[std::min(at, samples.size() - 1)]);
}

QuietStdout::QuietStdout() {
    // Text already buffered belongs to the report, and would go to /dev/null if it were flushed
    // after the switch.
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
}

QuietStdout::~QuietStdout() {
    // What was printed while quiet may still sit in the buffer; it must drain into /dev/null
    // before the old descriptor comes back.
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
}

// Keeps one row per delay: a benchmark run again with the same delay replaces its earlier figures
// in place.
void addLatencyRow(const LatencyRow& row) {
    for (auto& r : gRows)
        if (r.delayUs == row.delayUs) {
            r = row;
            return;
        }
    gRows.push_back(row);
}
const std::vector<LatencyRow>& latencyRows() { return gRows; }

namespace {

// Records the request of the timed get once, and checks that it makes exactly one exchange.
bool captureTimedRequest() {
    sim().setRecording(true);
    sim().clearRequests();
    const int rc = timedGet();
    const auto requests = sim().requests();
    sim().setRecording(false);
    // The blocking exchange it is compared with makes one round trip, so a get with more or none
    // would make the ratios meaningless.
    if (rc != 0 || requests.size() != 1) {
        std::fprintf(stderr, "the timed get made %zu exchanges (result %d), not one\n", requests.size(), rc);
        return false;
    }
    std::memset(&gTimedRequest, 0, sizeof gTimedRequest);
    gTimedRequest.cmd_type = requests[0].module;
    gTimedRequest.cmd = requests[0].cmd;
    std::memcpy(gTimedRequest.aRequest, requests[0].payload.data(), sizeof gTimedRequest.aRequest);
    return true;
}

void printSummary() {
    // Empty when a filter on the command line left the latency benchmarks out.
    if (latencyRows().empty()) return;
    std::printf("\nGet latency against the blocking exchange of this run (targets: p50 <= 1.2x, p99 <= 1.5x)\n");
    std::printf("%10s %12s %10s %7s %12s %10s %7s  %-4s %10s %7s\n", "delay", "blocking p50", "get p50", "ratio",
                "blocking p99", "get p99", "ratio", "met", "floor p50", "ratio");
    for (const auto& r : latencyRows()) {
        // Both limits must hold: medians of 10 and 11.5 us give 1.15, which passes, but 99th
        // percentiles of 20 and 32 us give 1.60, so the row says NO.
        const double r50 = r.getP50Us / r.blockingP50Us, r99 = r.getP99Us / r.blockingP99Us;
        std::printf("%8ldus %10.1fus %8.1fus %7.2f %10.1fus %8.1fus %7.2f  %-4s %8.1fus %7.2f\n", r.delayUs,
                    r.blockingP50Us, r.getP50Us, r50, r.blockingP99Us, r.getP99Us, r99,
                    (r50 <= 1.2 && r99 <= 1.5) ? "yes" : "NO", r.floorP50Us, r.floorP50Us / r.blockingP50Us);
    }
    std::printf("(floor: the blocking exchange with the system calls every exchange makes around it, the request\n"
                " lock's take and release and the drain's status read; where polling gains nothing over a blocking\n"
                " receive, as on one processor, the get's p50 ratio cannot go below the floor's)\n");
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Without root, a new user namespace supplies the privilege that a new IPC namespace needs.
    // Linux refuses one to a process with several threads, so this comes before the simulator
    // starts.
    const int flags = geteuid() == 0 ? CLONE_NEWIPC : (CLONE_NEWUSER | CLONE_NEWIPC);
    if (unshare(flags) != 0) {
        std::perror("unshare");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    tr104sim::Simulator sim;
    tr104sim::Store store(tr104sim::Protocol::Sip);
    tr104sim::installAll(store);
    sim.setResponder(store.responder());
    sim.setRecording(false);
    bench::gSim = &sim;
    if (!sim.start()) return 1;
    {
        // Kind 5: no inbound thread, so nothing but the benchmarks reads or prints.
        bench::QuietStdout quiet;
        __atomic_store_n(&gTr104CurrProtocolType, TR104_PROTOCOL_SIP, __ATOMIC_RELAXED);
        if (Tr104VoiceCfgInit(5) != 0) return 1;
    }
    // Needs the simulator running and the client's queues open, and must precede the benchmarks
    // that send the captured frame.
    if (!bench::captureTimedRequest()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printSummary();
    sim.stop();
    return 0;
}
