// Client processes of kinds 1 to 4 (each its own module number and reply queue)
// calling at once, serialised by the one request lock: requests per second in
// all, against one such client alone in the same run, and the failed calls
// (target: none).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/bench_env.hpp"

namespace {

struct Counts {
    long ok = 0;
    long failed = 0;
};

constexpr long long kCallingNs = 1'000'000'000;

// Forks `clients` processes that call the timed get for a second, all starting together.
Counts runClients(int clients) {
    int results[2], start[2];
    if (pipe(results) != 0 || pipe(start) != 0) return {0, 1};
    std::vector<pid_t> children;
    for (int i = 0; i < clients; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(results[0]);
            close(start[1]);
            // A client of its own kind: its own reply queue, opened afresh.
            gTr104RcvOutMsgQueueId = -1;
            gTr104RcvInMsgQueueId = -1;
            Counts c;
            char go;
            if (tr104VoiceMsgQueuesInit(static_cast<unsigned>(i + 1)) == 0 && read(start[0], &go, 1) == 0) {
                const long long end = bench::nowNs() + kCallingNs;
                while (bench::nowNs() < end) (bench::timedGet() == 0 ? c.ok : c.failed)++;
            } else {
                c.failed = 1;
            }
            (void)!write(results[1], &c, sizeof c);
            _exit(0);
        }
        if (pid > 0) children.push_back(pid);
    }
    close(results[1]);
    close(start[0]);
    close(start[1]);  // all start when the pipe closes
    Counts total;
    Counts one;
    while (read(results[0], &one, sizeof one) == static_cast<ssize_t>(sizeof one)) {
        total.ok += one.ok;
        total.failed += one.failed;
    }
    close(results[0]);
    for (pid_t pid : children) waitpid(pid, nullptr, 0);
    if (static_cast<int>(children.size()) != clients) ++total.failed;
    return total;
}

void BM_FourClientProcessesAtOnce(benchmark::State& state) {
    Counts alone, four;
    {
        bench::QuietStdout quiet;
        for (auto _ : state) {
            const Counts a = runClients(1), b = runClients(4);
            alone.ok += a.ok;
            alone.failed += a.failed;
            four.ok += b.ok;
            four.failed += b.failed;
        }
    }
    const double seconds = static_cast<double>(state.iterations()) * static_cast<double>(kCallingNs) / 1e9;
    state.counters["one_client_per_s"] = static_cast<double>(alone.ok) / seconds;
    state.counters["four_clients_per_s"] = static_cast<double>(four.ok) / seconds;
    state.counters["four_to_one"] = static_cast<double>(four.ok) / static_cast<double>(alone.ok);
    state.counters["failed_calls"] = static_cast<double>(alone.failed + four.failed);
}
BENCHMARK(BM_FourClientProcessesAtOnce)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
