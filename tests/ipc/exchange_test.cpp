// The request exchange: lock, drain, send, reply wait, failure marker.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "support/capture.hpp"
#include "support/sim_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using tr104sim::Rule;
using Clock = std::chrono::steady_clock;

// Fixture of the plain cases. Parameterised suites need WithParamInterface as well, so they derive
// from SimFixture themselves and build their contexts by hand.
class Exchange : public tr104test::SimFixture {
protected:
    // The context starts uninitialised, so the construct call has to come before any field is set.
    // Tests that need an odd field, such as a bad nSndQueueId, overwrite it afterwards.
    IoSemMsgPara context(unsigned cmd) {
        IoSemMsgPara ctx;
        tr104MsgConstruct(&ctx);
        ctx.cmd = cmd;
        return ctx;
    }
};

// Reads the lock without taking it: 1 means free, 0 means held. Checking for 1 after an exchange
// shows that the path just taken gave the lock back exactly once, since a double release would
// read 2.
int lockValue() { return semctl(gTr104RcvMsgQueueSemId, 0, GETVAL); }

// The expected 4100 is the size of a whole frame without its message type: 4 bytes of command,
// 2048 of request and 2048 of reply. The reply payload therefore starts at offset 2052, which the
// short reply cases below rely on.
TEST_F(Exchange, WaitingRequestCarriesFrameAndReturnsReply) {
    openClient(1);
    const std::uint32_t answer[2] = {0x11223344u, 7u};
    sim.setRule(0x4070, Rule::reply(answer, sizeof answer));
    IoSemMsgPara ctx = context(0x4070);
    const std::uint32_t req = 0xCAFEu;
    std::memcpy(ctx.aRequest, &req, sizeof req);
    EXPECT_EQ(msgSndAndRcvSem(&ctx, 0), 4100);
    // The received frame replaces the one in the context, so the type changes from the 7 that was
    // sent to the 1 of the reply. The send-only case below still sees 7, because nothing was read
    // there.
    EXPECT_EQ(ctx.cmd_type, 1u);
    EXPECT_EQ(ctx.cmd, 0x4070u);
    std::uint32_t got[2];
    std::memcpy(got, ctx.aReply, sizeof got);
    EXPECT_EQ(got[0], 0x11223344u);
    EXPECT_EQ(got[1], 7u);
    const auto reqs = sim.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].module, 7u);
    EXPECT_EQ(reqs[0].cmd, 0x4070u);
    EXPECT_EQ(reqs[0].record<std::uint32_t>(), 0xCAFEu);
    EXPECT_EQ(lockValue(), 1);
}

TEST_F(Exchange, SendOnlyReturnsAtOnceAndReadsNothing) {
    openClient(1);
    // A reply put on the queue after the send stays there: nothing is read after the send.
    sim.setRule(0x40d6, Rule::reply("x", 1));
    IoSemMsgPara ctx = context(0x40d6);
    EXPECT_EQ(msgSndAndRcvSem(&ctx, 1), 0);
    ASSERT_TRUE(sim.waitForRequests(1, 2s));
    // Gives the simulator's reply time to reach the queue. Without the pause the count below could
    // be taken too early and read 0.
    std::this_thread::sleep_for(50ms);
    msqid_ds ds{};
    ASSERT_EQ(msgctl(gTr104RcvOutMsgQueueId, IPC_STAT, &ds), 0);
    EXPECT_EQ(ds.msg_qnum, 1u);
    EXPECT_EQ(ctx.cmd_type, 7u);
}

// Two stale replies are queued so that a drain which removes just one message is caught. In the
// waiting case the fresh value must come back instead of 0xDEAD. In the send-only case the
// simulator stays silent, so an empty queue at the end can only come from the drain.
TEST_F(Exchange, StaleRepliesAreDrainedBeforeEveryRequest) {
    for (unsigned ifNeedResponse : {0u, 1u}) {
        SCOPED_TRACE(ifNeedResponse);
        openClient(1);
        const std::uint32_t stale = 0xDEAD;
        ASSERT_TRUE(sim.sendReply(7, 1, 0x4071, &stale, sizeof stale));
        ASSERT_TRUE(sim.sendReply(7, 1, 0x4071, &stale, sizeof stale));
        const std::uint32_t fresh = 0xBEEF;
        sim.setRule(0x4071, ifNeedResponse == 0 ? Rule::reply(&fresh, sizeof fresh) : Rule::silence());
        IoSemMsgPara ctx = context(0x4071);
        // Accepts both kinds of success: 4100 for a request that waits and 0 for one that does
        // not.
        ASSERT_NE(msgSndAndRcvSem(&ctx, ifNeedResponse), -1);
        if (ifNeedResponse == 0) {
            std::uint32_t got;
            std::memcpy(&got, ctx.aReply, sizeof got);
            EXPECT_EQ(got, fresh);
        }
        msqid_ds ds{};
        ASSERT_EQ(msgctl(gTr104RcvOutMsgQueueId, IPC_STAT, &ds), 0);
        EXPECT_EQ(ds.msg_qnum, 0u);
    }
}

// One silent client. The two numbers go together: 252 counts for 1000 ms against 52 for 200 ms is
// 200 counts for 800 ms, or 4 ms a count. A changed wait therefore needs a changed count as well.
struct SilenceCase {
    unsigned moduleName;
    int polls;                        // the count the failure line shows
    std::chrono::milliseconds atLeast;  // the client's reply wait
};

class SilentVoiceProcess : public tr104test::SimFixture, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(SilentVoiceProcess, FailsAfterItsReplyWaitAndFreesTheLock) {
    const SilenceCase c = GetParam();
    openClient(c.moduleName);
    IoSemMsgPara ctx;
    tr104MsgConstruct(&ctx);
    ctx.cmd = 0x4072;
    tr104test::StdoutCapture cap;
    const auto start = Clock::now();
    EXPECT_EQ(msgSndAndRcvSem(&ctx, 0), -1);
    const auto took = Clock::now() - start;
    const std::string out = cap.stop();
    // The failure line shows the command in decimal. For module 7 the text is "cmd_type(7)
    // cmd(16498) nReturnValue=-1, time=252", as 0x4072 is 16498.
    const std::string expected = "cmd_type(" + std::to_string(gCurrentModule) + ") cmd(" + std::to_string(0x4072) +
                                 ") nReturnValue=-1, time=" + std::to_string(c.polls) + "\n";
    // rfind with position 0 can match only at the start, so this is a prefix test. What stands
    // between the comma and the expected text is left unchecked.
    EXPECT_EQ(out.rfind("\n[msgSndAndRcvSem,", 0), 0u) << out;
    EXPECT_NE(out.find(expected), std::string::npos) << out;
    EXPECT_GE(took, c.atLeast);
    // Only a wait that would not end at all is caught here; how close it ends is measured by the benchmark.
    EXPECT_LT(took, 3 * c.atLeast);
    // The context shows the request's own frame and an empty reply payload.
    EXPECT_EQ(ctx.cmd_type, gCurrentModule);
    EXPECT_EQ(ctx.cmd, 0x4072u);
    for (unsigned char b : ctx.aReply) ASSERT_EQ(b, 0);
    EXPECT_EQ(semctl(gTr104RcvMsgQueueSemId, 0, GETVAL), 1);
}

INSTANTIATE_TEST_SUITE_P(Budgets, SilentVoiceProcess,
                         ::testing::Values(SilenceCase{1, 252, 1000ms},  // module 7
                                           SilenceCase{3, 252, 1000ms},  // module 10
                                           SilenceCase{2, 52, 200ms},    // module 9
                                           SilenceCase{5, 52, 200ms}),   // module 13
                         [](const auto& test) { return "ModuleName" + std::to_string(test.param.moduleName); });

// A reply is taken when it comes, however far into the wait that is.
struct LateCase {
    // The delay has to stay below the reply wait of the same client, 1000 ms for 1 and 200 ms for
    // 2, or the case would test a timeout instead.
    unsigned moduleName;
    std::chrono::milliseconds delay;
};

class LateReply : public tr104test::SimFixture, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateReply, IsTakenAndReturned) {
    const LateCase c = GetParam();
    openClient(c.moduleName);
    const std::uint32_t answer = 0x600D;
    Rule rule = Rule::reply(&answer, sizeof answer);
    rule.delay = c.delay;
    sim.setRule(0x4075, rule);
    IoSemMsgPara ctx;
    tr104MsgConstruct(&ctx);
    ctx.cmd = 0x4075;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(msgSndAndRcvSem(&ctx, 0), 4100);
    // A late reply is an ordinary success, so no failure line may be printed, however many polls
    // it took.
    EXPECT_EQ(cap.stop(), "");
    EXPECT_EQ(ctx.cmd_type, 1u);
    std::uint32_t got;
    std::memcpy(&got, ctx.aReply, sizeof got);
    EXPECT_EQ(got, answer);
    EXPECT_EQ(lockValue(), 1);
}

// At once; after the first 20 ms (beyond the fifth poll of a fixed schedule); late in each wait, with
// room left for a loaded emulator.
INSTANTIATE_TEST_SUITE_P(Delays, LateReply,
                         ::testing::Values(LateCase{1, 0ms}, LateCase{1, 30ms}, LateCase{1, 750ms},
                                           LateCase{2, 30ms}, LateCase{2, 120ms}),
                         [](const auto& test) {
                             // The delay is part of the name because test names in a suite must be
                             // unique and client 1 appears three times, for example as
                             // ModuleName1After30ms.
                             return "ModuleName" + std::to_string(test.param.moduleName) + "After" +
                                    std::to_string(test.param.delay.count()) + "ms";
                         });

// User plus system time of the calling thread in microseconds. RUSAGE_THREAD leaves out the other
// threads of this process, so the simulator's work is not charged to the wait. Seconds are widened
// before the multiplication to keep the product from overflowing a narrower type: 2 s and 500 us
// give 2000500.
long long threadCpuMicros() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto us = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

// The wait polls, but a second of it must not keep a processor busy.
TEST_F(Exchange, WaitThatRunsOutUsesLittleProcessorTime) {
    openClient(1);
    IoSemMsgPara ctx = context(0x4072);
    tr104test::StdoutCapture cap;
    const long long before = threadCpuMicros();
    EXPECT_EQ(msgSndAndRcvSem(&ctx, 0), -1);
    const long long used = threadCpuMicros() - before;
    cap.stop();
    // 20000 us over a wait of one second is 2 percent of a processor. A loop that spins without
    // sleeping would use close to 1000000.
    EXPECT_LE(used, 20000) << used << " us";
}

// Replies that end before the reply payload carry no reply; bytes a message did not carry read as zero.
TEST_F(Exchange, ShortRepliesFailAndUncarriedBytesReadAsZero) {
    openClient(1);
    std::vector<std::uint8_t> record(2048, 0x5A);
    struct Case {
        std::size_t textSize;
        int result;
    };
    // The border lies at 2052, the offset of the reply payload. A message of 2052 bytes ends just
    // before it and fails, while 2053 carries a single reply byte and succeeds with its own size
    // as the result.
    for (const Case c : {Case{0, -1}, Case{1, -1}, Case{3, -1}, Case{4, -1}, Case{8, -1}, Case{2052, -1},
                         Case{2053, 2053}, Case{2060, 2060}}) {
        SCOPED_TRACE(c.textSize);
        Rule rule = Rule::reply(record.data(), record.size());
        rule.textSize = c.textSize;
        sim.setRule(0x4076, rule);
        IoSemMsgPara ctx = context(0x4076);
        // Three different fills tell the sources apart in a failed comparison: 0x11 is the
        // request, 0xAA is stale reply data and 0x5A is what the message delivered.
        std::memset(ctx.aRequest, 0x11, sizeof ctx.aRequest);
        std::memset(ctx.aReply, 0xAA, sizeof ctx.aReply);  // what an earlier exchange left
        tr104test::StdoutCapture cap;
        const int rc = msgSndAndRcvSem(&ctx, 0);
        const std::string out = cap.stop();
        EXPECT_EQ(rc, c.result);
        EXPECT_EQ(ctx.cmd_type, 1u);
        // The command's bytes that came, the others zero.
        const std::uint32_t sent = 0x4076;
        std::uint32_t cmd = 0;
        // Copies as many command bytes as the message held, in memory order, so the expectation
        // follows the host's byte order. With a size of 1 on a little-endian host only 0x76
        // arrives, and the failure line reads cmd(118) instead of cmd(16502).
        std::memcpy(&cmd, &sent, std::min<std::size_t>(c.textSize, sizeof cmd));
        EXPECT_EQ(ctx.cmd, cmd);
        const std::size_t carried = c.textSize > 2052 ? c.textSize - 2052 : 0;
        for (std::size_t i = 0; i < sizeof ctx.aReply; ++i)
            ASSERT_EQ(ctx.aReply[i], i < carried ? 0x5A : 0) << i;
        // The poll count after "time=" is left open, because it depends on when the short message
        // arrived.
        if (c.result == -1) {
            const std::string line = "cmd_type(1) cmd(" + std::to_string(ctx.cmd) +
                                     ") nReturnValue=" + std::to_string(c.textSize) + ", time=";
            EXPECT_EQ(out.rfind("\n[msgSndAndRcvSem,", 0), 0u) << out;
            EXPECT_NE(out.find(line), std::string::npos) << out;
        } else {
            EXPECT_EQ(out, "");
        }
        EXPECT_EQ(lockValue(), 1);
    }
}

// One byte fewer or more than thirteen must pass as ordinary data. With 12 the zero comes too
// early, at index 12; with 14 there is still 0xFF at index 13, where the marker needs its zero.
// Both return the full 4100.
TEST_F(Exchange, FailureMarkerIsThirteenFFBytesAndAZero) {
    openClient(1);
    struct Case {
        int ffBytes;
        int result;
    };
    for (const Case c : {Case{12, 4100}, Case{13, -1}, Case{14, 4100}}) {
        SCOPED_TRACE(c.ffBytes);
        std::uint8_t rec[32] = {};
        std::memset(rec, 0xFF, static_cast<size_t>(c.ffBytes));
        // The index skips one byte, so the zero right after the run stays in place. The largest
        // case writes index 15, well inside the 32 bytes.
        rec[c.ffBytes + 1] = 0x55;  // bytes after the zero are not looked at
        sim.setRule(0x4073, Rule::reply(rec, sizeof rec));
        IoSemMsgPara ctx = context(0x4073);
        tr104test::StdoutCapture cap;
        const int rc = msgSndAndRcvSem(&ctx, 0);
        const std::string out = cap.stop();
        EXPECT_EQ(rc, c.result);
        EXPECT_EQ(out, "");  // the marker fails silently
        EXPECT_EQ(lockValue(), 1);
    }
}

// Both calls are refused with their own message, and the request count at the end shows that
// neither reached the voice process.
TEST_F(Exchange, BadArguments) {
    openClient(1);
    {
        tr104test::StdoutCapture cap;
        EXPECT_EQ(msgSndAndRcvSem(nullptr, 0), -1);
        EXPECT_EQ(cap.stop(), "\n msgSndAndRcvSem - pIoSemMsgPara is null\n");
    }
    {
        IoSemMsgPara ctx = context(1);
        tr104test::StdoutCapture cap;
        EXPECT_EQ(msgSndAndRcvSem(&ctx, 2), -1);
        EXPECT_EQ(cap.stop(), "\n msgSndAndRcvSem - ifNeedResponse [2] is error\n");
    }
    EXPECT_EQ(sim.requestCount(), 0u);
}

// The drain comes before the send, so a client without a reply queue fails in both modes, even in
// the one that would never read a reply. The lock must be free again afterwards.
TEST_F(Exchange, ClientWithoutReplyQueueFailsAtTheDrain) {
    openClient(6);
    for (unsigned ifNeedResponse : {0u, 1u}) {
        IoSemMsgPara ctx = context(0x40d6);
        tr104test::StdoutCapture cap;
        EXPECT_EQ(msgSndAndRcvSem(&ctx, ifNeedResponse), -1);
        EXPECT_EQ(cap.stop(), "\rget message queue configuration failed.\n\n msgSndAndRcvSem - clearMsgQueue fail\n");
    }
    EXPECT_EQ(lockValue(), 1);
    // Time for a wrongly sent request to show up; without it a count of 0 would prove little.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(sim.requestCount(), 0u);
}

// A second lock holder in another process: the exchange gives up after the lock wait.
void holdLockInChild(pid_t* child, int* ready) {
    // The pipe tells the parent when the lock is really held, since the child writes its byte only
    // after semop succeeds. The caller takes over the child and the read end, and has to kill,
    // reap and close them.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    *child = fork();
    ASSERT_GE(*child, 0);
    if (*child == 0) {
        // SEM_UNDO makes the kernel reverse the decrement when the child dies, so killing it is
        // enough to release the lock.
        sembuf take{0, -1, SEM_UNDO};
        if (semop(gTr104RcvMsgQueueSemId, &take, 1) != 0) _exit(1);
        (void)!write(fds[1], "x", 1);
        pause();
        _exit(0);
    }
    // With the parent's write end closed, a child that exits before writing leads to end of file.
    // The read then returns 0 and the assertion fails instead of hanging.
    close(fds[1]);
    *ready = fds[0];
    char c;
    ASSERT_EQ(read(fds[0], &c, 1), 1);
}

TEST_F(Exchange, LockHeldElsewhereForFiveSecondsFailsWithDecrSem) {
    openClient(1);
    pid_t child;
    int ready;
    holdLockInChild(&child, &ready);
    IoSemMsgPara ctx = context(0x4070);
    tr104test::StdoutCapture cap;
    const auto start = Clock::now();
    EXPECT_EQ(msgSndAndRcvSem(&ctx, 0), -1);
    const auto took = Clock::now() - start;
    const std::string out = cap.stop();
    EXPECT_GE(took, 4900ms);
    // The text of the system error after the colon is not compared, only what precedes it.
    EXPECT_EQ(out.rfind("\r\n semtimedop wait for 5s.\r\n perror:\n: ", 0), 0u) << out;
    EXPECT_NE(out.find("\n msgSndAndRcvSem - decrSem fail\n"), std::string::npos);
    EXPECT_EQ(sim.requestCount(), 0u);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready);
}

TEST_F(Exchange, LockHolderKilledGivesTheLockBack) {
    openClient(1);
    pid_t child;
    int ready;
    holdLockInChild(&child, &ready);
    EXPECT_EQ(lockValue(), 0);
    kill(child, SIGKILL);
    // Reaping comes before the check because the kernel applies the semaphore undo while the
    // process exits. Once waitpid returns, the value has been restored.
    waitpid(child, nullptr, 0);
    close(ready);
    EXPECT_EQ(lockValue(), 1);
    const std::uint32_t v = 3;
    sim.setRule(0x4070, Rule::reply(&v, sizeof v));
    IoSemMsgPara ctx = context(0x4070);
    EXPECT_EQ(msgSndAndRcvSem(&ctx, 0), 4100);
}

TEST_F(Exchange, ConcurrentThreadsAreSerialised) {
    openClient(1);
    // While the voice process handles a request the lock is held and no other request is queued.
    std::atomic<int> handled{0}, overlapped{0};
    const int lock = gTr104RcvMsgQueueSemId;
    // Runs while the simulator handles a request, which has already left the queue by then. Any
    // message still counted there belongs to a second caller that got past the lock. The 5 ms
    // sleep widens the window in which such an overlap would show.
    sim.setResponder([&](const tr104sim::Request& req, tr104sim::Reply& reply) {
        msqid_ds ds{};
        msgctl(msgget(30, 0), IPC_STAT, &ds);
        if (semctl(lock, 0, GETVAL) != 0 || ds.msg_qnum != 0) ++overlapped;
        std::this_thread::sleep_for(5ms);
        ++handled;
        reply.set(req.record<std::uint32_t>());  // each caller gets its own word back
        return true;
    });
    std::vector<std::thread> threads;
    std::atomic<int> good{0};
    for (std::uint32_t i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            IoSemMsgPara ctx;
            tr104MsgConstruct(&ctx);
            ctx.cmd = 0x4074;
            std::memcpy(ctx.aRequest, &i, sizeof i);
            // A value that no thread sends, as they use 0 to 3, so a failed exchange cannot be
            // counted as good.
            std::uint32_t got = ~0u;
            if (msgSndAndRcvSem(&ctx, 0) == 4100) std::memcpy(&got, ctx.aReply, sizeof got);
            if (got == i) ++good;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(good, 4);
    EXPECT_EQ(handled, 4);
    EXPECT_EQ(overlapped, 0);
}

// Only the send queue id is spoiled, so the lock and the drain still work and the failure comes
// from the send itself.
TEST_F(Exchange, FailedSendSaysSoAndFreesTheLock) {
    openClient(1);
    IoSemMsgPara ctx = context(0x4070);
    ctx.nSndQueueId = -1;
    tr104test::StdoutCapture cap;
    const int rc = msgSndAndRcvSem(&ctx, 0);
    const std::string out = cap.stop();
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, "\n msgSndAndRcvSem - msg send  fail\n");
    EXPECT_EQ(lockValue(), 1);
}

// Nobody reads the request queue and it is full: the send gives up after the client's reply wait and
// frees the lock, and a client waiting for the lock meanwhile gets it.
struct FullQueueCase {
    unsigned moduleName;
    std::chrono::milliseconds wait;
};

// Not based on SimFixture, since a running simulator would read the request queue and it would
// never stay full.
class FullRequestQueue : public ::testing::TestWithParam<FullQueueCase> {};

TEST_P(FullRequestQueue, SendGivesUpAfterTheReplyWaitAndTheNextClientGetsTheLock) {
    const FullQueueCase c = GetParam();
    ASSERT_EQ(tr104VoiceMsgQueuesInit(c.moduleName), 0);
    VoiceModuleMsg filler;
    std::memset(&filler, 0, sizeof filler);
    // System V refuses a message whose type is not positive, so the zeroed record needs a type
    // before it can be queued.
    filler.cmd_type = 7;
    int queued = 0;
    while (msgsnd(gTr104SndMsgQueueId, &filler, 4100, IPC_NOWAIT) == 0) ++queued;
    // EAGAIN confirms that the loop ended because the queue was full and not through some other
    // error.
    ASSERT_EQ(errno, EAGAIN);
    ASSERT_GT(queued, 0);

    // The other client: the same kind in a process of its own, started while this one sends.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        close(fds[0]);
        (void)!write(fds[1], "x", 1);
        usleep(50000);  // let the first client take the lock
        IoSemMsgPara ctx;
        tr104MsgConstruct(&ctx);
        ctx.cmd = 0x40d6;
        tr104test::StdoutCapture cap;
        // This call waits for the lock until the parent's send gives up, then spends its own send
        // wait. The exact output matters: a failed lock wait would also return -1, but with the
        // decrSem message. The result travels in the exit status, as a failed expectation in the
        // child would not reach the parent's test run.
        const int rc = msgSndAndRcvSem(&ctx, 1);
        const std::string out = cap.stop();
        // It got the lock, and its own send gave up too.
        _exit(rc == -1 && out == "\n msgSndAndRcvSem - msg send  fail\n" ? 0 : 1);
    }
    close(fds[1]);
    char ready;
    ASSERT_EQ(read(fds[0], &ready, 1), 1);
    close(fds[0]);

    IoSemMsgPara ctx;
    tr104MsgConstruct(&ctx);
    ctx.cmd = 0x40d6;
    tr104test::StdoutCapture cap;
    const auto start = Clock::now();
    const int rc = msgSndAndRcvSem(&ctx, 1);
    const auto took = Clock::now() - start;
    const std::string out = cap.stop();
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(out, "\n msgSndAndRcvSem - msg send  fail\n");
    EXPECT_GE(took, c.wait);
    // The bound covers the parent's own exchange only; the child's wait comes on top and is
    // collected by waitpid below.
    EXPECT_LT(took, 3 * c.wait);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(lockValue(), 1);
}

INSTANTIATE_TEST_SUITE_P(Waits, FullRequestQueue,
                         ::testing::Values(FullQueueCase{1, 1000ms}, FullQueueCase{2, 200ms}),
                         [](const auto& test) { return "ModuleName" + std::to_string(test.param.moduleName); });

// Does nothing on purpose. Having a handler keeps SIGALRM from ending the process and lets it
// interrupt the blocked semaphore call with EINTR.
void onAlarm(int) {}

// System V calls are not restarted after a signal handler; the lock wait goes on for what is left.
TEST_F(Exchange, SignalDoesNotCutTheLockWaitShort) {
    // Has to stand before any exchange in this process, or the shorter wait is not picked up.
    setenv("TR104_LOCK_WAIT_MS", "600", 1);  // read once, at this process's first exchange
    openClient(1);
    pid_t child;
    int ready;
    holdLockInChild(&child, &ready);
    struct sigaction sa {};
    sa.sa_handler = onAlarm;  // no SA_RESTART
    sigaction(SIGALRM, &sa, nullptr);
    // A single alarm after 100 ms, in the middle of the 600 ms wait. If the interruption ended the
    // wait, the call would return after about 100 ms and miss the 550 ms bound below.
    ualarm(100000, 0);
    IoSemMsgPara ctx = context(0x4070);
    tr104test::StdoutCapture cap;
    const auto start = Clock::now();
    const int rc = msgSndAndRcvSem(&ctx, 0);
    const auto took = Clock::now() - start;
    const std::string out = cap.stop();
    EXPECT_EQ(rc, -1);
    EXPECT_GE(took, 550ms);
    EXPECT_NE(out.find("\n msgSndAndRcvSem - decrSem fail\n"), std::string::npos);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready);
}

TEST_F(Exchange, SaveSendsCommand99WithoutWaiting) {
    openClient(1);
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104VoiceCfgSave(), 0);
    EXPECT_EQ(cap.stop(), "\n=====Tr104VoiceCfgSave()=====\n");
    // The save returns before the voice process has read the request, so the test must wait for
    // its arrival before looking at it.
    ASSERT_TRUE(sim.waitForRequests(1, 2s));
    const auto req = sim.requests().at(0);
    EXPECT_EQ(req.cmd, 99u);
    for (auto b : req.payload) ASSERT_EQ(b, 0);
}

TEST_F(Exchange, SaveFailureIsReported) {
    openClient(6);  // no reply queue: the exchange cannot run
    gTr104CfgDebug = 1;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104VoiceCfgSave(), -1);
    // Searched for instead of compared whole, because the failing drain prints its own lines into
    // the same capture.
    EXPECT_NE(cap.stop().find("] SAVE_VOICE_CFG msg snd failed.\n"), std::string::npos);
}

TEST_F(Exchange, SendTr104MsgCopiesTheBufferAndRefusesOversizedLengths) {
    openClient(1);
    std::uint8_t rec[76];
    // The bytes run from 1 to 76, none of them zero. The zero expected right after them therefore
    // marks where the copy stopped.
    for (size_t i = 0; i < sizeof rec; ++i) rec[i] = static_cast<std::uint8_t>(i + 1);
    EXPECT_EQ(sendtr104Msg(0x4017, rec, sizeof rec), 0);
    ASSERT_TRUE(sim.waitForRequests(1, 2s));
    const auto req = sim.requests().at(0);
    EXPECT_EQ(req.cmd, 0x4017u);
    EXPECT_EQ(std::memcmp(req.payload.data(), rec, sizeof rec), 0);
    EXPECT_EQ(req.payload[sizeof rec], 0);

    // Larger than both lengths tried, so the refusal of 2049 is about the 2048 byte request
    // payload and not about the caller's buffer. The final count of 2 is the first record plus the
    // 2048 byte one.
    std::vector<std::uint8_t> big(4096, 0x41);
    EXPECT_EQ(sendtr104Msg(0x401a, big.data(), 2049), -1);
    EXPECT_EQ(sendtr104Msg(0x401a, big.data(), 2048), 0);
    ASSERT_TRUE(sim.waitForRequests(2, 2s));
    EXPECT_EQ(sim.requestCount(), 2u);
}

// Runs without a client, so the module number shown after "m:" is set by hand. The returned length
// covers the prefix with its leading newline as well as the formatted text.
TEST(DebugPrint, PrefixAndFormat) {
    gCurrentModule = 9;
    tr104test::StdoutCapture cap;
    const int n = Tr104DebugPrint("Tr104Foo", 42, "value[%d] %s\n", 5, "x");
    const std::string out = cap.stop();
    EXPECT_EQ(out, "\n[m:9,p:0][Tr104Foo,42] value[5] x\n");
    EXPECT_EQ(n, static_cast<int>(out.size()));
}

}  // namespace
