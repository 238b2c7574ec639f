// One get through the library against the floor of a round trip on this
// machine: a blocking send and a blocking receive of the same request frame,
// answered by the same simulated voice process after the same delay. The two
// are interleaved, so that both see the same machine, and compared as ratios.
// A third round trip, interleaved with them, adds to the blocking one the
// system calls every exchange makes around it whatever its wait: taking and
// releasing the request lock and reading the reply queue's status for the
// drain. It is the floor of the get itself, so the report shows how much of
// the get's cost is its wait and how much those steps.
// Also: how long a get waits for a voice process that never answers, and how
// much processor time that wait costs.
#include <benchmark/benchmark.h>
#include <sys/msg.h>
#include <sys/sem.h>

#include <chrono>
#include <cstring>

#include "bench/bench_env.hpp"

namespace {

// A round trip with nothing around it: no lock, no drain, a blocking receive.
bool blockingExchange() {
    VoiceModuleMsg frame = bench::timedGetRequest();
    if (msgsnd(gTr104SndMsgQueueId, &frame, TR104_FRAME_TEXT_SIZE, 0) != 0) return false;
    return msgrcv(gTr104RcvOutMsgQueueId, &frame, TR104_FRAME_TEXT_SIZE, 0, 0) == TR104_FRAME_TEXT_SIZE;
}

// The blocking round trip inside the steps the exchange keeps: the lock taken as the exchange takes
// a free one, the reply queue's status read once (an empty queue), the lock released.
bool lockedBlockingExchange() {
    sembuf take{0, -1, SEM_UNDO | IPC_NOWAIT};
    if (semop(gTr104RcvMsgQueueSemId, &take, 1) != 0) return false;
    msqid_ds ds{};
    const bool ok = msgctl(gTr104RcvOutMsgQueueId, IPC_STAT, &ds) == 0 && ds.msg_qnum == 0 && blockingExchange();
    sembuf give{0, 1, SEM_UNDO};
    return semop(gTr104RcvMsgQueueSemId, &give, 1) == 0 && ok;
}

void BM_GetAgainstBlockingExchange(benchmark::State& state) {
    const long delayUs = state.range(0);
    bench::sim().setReplyDelay(std::chrono::microseconds(delayUs));
    std::vector<long long> blocking, locked, get;
    for (auto* samples : {&blocking, &locked, &get}) samples->reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        long long t0 = bench::nowNs();
        if (!blockingExchange()) state.SkipWithError("blocking exchange failed");
        long long t1 = bench::nowNs();
        if (!lockedBlockingExchange()) state.SkipWithError("blocking exchange under the lock failed");
        long long t2 = bench::nowNs();
        if (bench::timedGet() != 0) state.SkipWithError("get failed");
        long long t3 = bench::nowNs();
        blocking.push_back(t1 - t0);
        locked.push_back(t2 - t1);
        get.push_back(t3 - t2);
        state.SetIterationTime(static_cast<double>(t3 - t2) / 1e9);
    }
    bench::sim().setReplyDelay(std::chrono::microseconds(0));
    bench::LatencyRow row{delayUs,
                          bench::percentile(blocking, 50) / 1e3,
                          bench::percentile(get, 50) / 1e3,
                          bench::percentile(blocking, 99) / 1e3,
                          bench::percentile(get, 99) / 1e3,
                          bench::percentile(locked, 50) / 1e3};
    bench::addLatencyRow(row);
    state.counters["blocking_p50_us"] = row.blockingP50Us;
    state.counters["get_p50_us"] = row.getP50Us;
    state.counters["p50_ratio"] = row.getP50Us / row.blockingP50Us;
    state.counters["blocking_p99_us"] = row.blockingP99Us;
    state.counters["get_p99_us"] = row.getP99Us;
    state.counters["p99_ratio"] = row.getP99Us / row.blockingP99Us;
    state.counters["floor_p50_us"] = row.floorP50Us;
    state.counters["floor_p50_ratio"] = row.floorP50Us / row.blockingP50Us;
}
// Reply delays in microseconds, with enough round trips for a steady 99th percentile.
BENCHMARK(BM_GetAgainstBlockingExchange)->Arg(0)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetAgainstBlockingExchange)->Arg(50)->Iterations(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetAgainstBlockingExchange)->Arg(200)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetAgainstBlockingExchange)->Arg(1000)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetAgainstBlockingExchange)->Arg(5000)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A voice process that never answers: the wait of a client of module number 7 (1 s) or of the others
// (200 ms), and the processor time it costs (at most 20 ms for the second).
void BM_UnansweredGet(benchmark::State& state) {
    const auto module = static_cast<unsigned>(state.range(0));
    const double budgetMs = (module == 7 || module == 10) ? 1000 : 200;
    double wallMs = 0, cpuMs = 0, worstWallMs = 0, worstCpuMs = 0;
    for (auto _ : state) {
        IoSemMsgPara ctx;
        tr104MsgConstruct(&ctx);
        ctx.cmd_type = module;  // the wait follows the module number; the voice process answers nobody
        ctx.cmd = 0x4FFE;       // a command the simulated voice process does not know
        bench::QuietStdout quiet;
        const long long t0 = bench::nowNs(), c0 = bench::threadCpuNs();
        if (msgSndAndRcvSem(&ctx, 0) != -1) state.SkipWithError("an answer came");
        const double wall = static_cast<double>(bench::nowNs() - t0) / 1e6;
        const double cpu = static_cast<double>(bench::threadCpuNs() - c0) / 1e6;
        wallMs += wall;
        cpuMs += cpu;
        worstWallMs = std::max(worstWallMs, wall);
        worstCpuMs = std::max(worstCpuMs, cpu);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["wait_ms"] = wallMs / n;
    state.counters["wait_ratio"] = worstWallMs / budgetMs;  // within 10%: 1.0 to 1.1
    state.counters["cpu_ms"] = cpuMs / n;
    state.counters["worst_cpu_ms"] = worstCpuMs;
}
BENCHMARK(BM_UnansweredGet)->Arg(7)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnansweredGet)->Arg(9)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
