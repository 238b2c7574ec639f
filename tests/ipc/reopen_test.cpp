// A voice process that restarts removes its queues and may remove the request
// lock: a running client opens them again by their keys and carries on.
#include <gtest/gtest.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "support/capture.hpp"
#include "support/sim_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using tr104sim::Rule;

constexpr unsigned kCmd = 0x4077;

class Reopen : public tr104test::SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        openClient(1);
        sim.setResponder([](const tr104sim::Request& req, tr104sim::Reply& reply) {
            reply.set(req.record<std::uint32_t>() + 1);
            return true;
        });
    }
    // A get that sends n and expects n + 1 back.
    static bool get(std::uint32_t n) {
        IoSemMsgPara ctx;
        tr104MsgConstruct(&ctx);
        ctx.cmd = kCmd;
        std::memcpy(ctx.aRequest, &n, sizeof n);
        if (msgSndAndRcvSem(&ctx, 0) != 4100) return false;
        std::uint32_t got;
        std::memcpy(&got, ctx.aReply, sizeof got);
        return ctx.cmd_type == 1 && ctx.cmd == kCmd && got == n + 1;
    }
    static int liveLock() { return semget(36, 1, 0); }
    // The process's ids name the objects that have the keys now, and the lock is free.
    static void expectCurrentIds() {
        EXPECT_EQ(gTr104RcvMsgQueueSemId, liveLock());
        EXPECT_EQ(gTr104SndMsgQueueId, msgget(30, 0));
        EXPECT_EQ(gTr104RcvOutMsgQueueId, msgget(36, 0));
        EXPECT_EQ(semctl(liveLock(), 0, GETVAL), 1);
    }
};

enum Removed : unsigned { kRequestQueue = 1, kReplyQueue = 2, kLock = 4 };

void remove(unsigned what) {
    if (what & kRequestQueue) {
        ASSERT_EQ(msgctl(gTr104SndMsgQueueId, IPC_RMID, nullptr), 0);
    }
    if (what & kReplyQueue) {
        ASSERT_EQ(msgctl(gTr104RcvOutMsgQueueId, IPC_RMID, nullptr), 0);
    }
    if (what & kLock) {
        ASSERT_EQ(semctl(gTr104RcvMsgQueueSemId, 0, IPC_RMID), 0);
    }
}

class ReopenAfter : public Reopen, public ::testing::WithParamInterface<unsigned> {};

TEST_P(ReopenAfter, RemovalTheNextCallsWork) {
    ASSERT_TRUE(get(1));
    const int oldLock = gTr104RcvMsgQueueSemId, oldRequest = gTr104SndMsgQueueId, oldReply = gTr104RcvOutMsgQueueId;
    remove(GetParam());
    tr104test::StdoutCapture cap;
    EXPECT_TRUE(get(2));
    EXPECT_TRUE(get(3));
    EXPECT_EQ(cap.stop(), "");
    expectCurrentIds();
    EXPECT_EQ(gTr104RcvMsgQueueSemId != oldLock, (GetParam() & kLock) != 0);
    EXPECT_EQ(gTr104SndMsgQueueId != oldRequest, (GetParam() & kRequestQueue) != 0);
    EXPECT_EQ(gTr104RcvOutMsgQueueId != oldReply, (GetParam() & kReplyQueue) != 0);
    // A send-only request goes through as well.
    IoSemMsgPara ctx;
    tr104MsgConstruct(&ctx);
    ctx.cmd = 0x40d6;
    EXPECT_EQ(msgSndAndRcvSem(&ctx, 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Objects, ReopenAfter,
                         ::testing::Values(kRequestQueue, kReplyQueue, kLock, kRequestQueue | kReplyQueue | kLock),
                         [](const auto& test) {
                             switch (test.param) {
                                 case kRequestQueue: return std::string("RequestQueue");
                                 case kReplyQueue: return std::string("ReplyQueue");
                                 case kLock: return std::string("Lock");
                                 default: return std::string("All");
                             }
                         });

// The reply queue goes while a request waits for its answer: the answer comes on the new queue.
TEST_F(Reopen, ReplyQueueRemovedDuringTheWait) {
    std::atomic<bool> removed{false};
    sim.setResponder([&](const tr104sim::Request& req, tr104sim::Reply& reply) {
        removed = msgctl(msgget(36, 0), IPC_RMID, nullptr) == 0;
        std::this_thread::sleep_for(20ms);
        reply.set(req.record<std::uint32_t>() + 1);
        return true;
    });
    EXPECT_TRUE(get(7));
    EXPECT_TRUE(removed);
    expectCurrentIds();
}

// Threads that find the objects gone at the same time reopen them once between them and stay
// serialised by the one new lock.
TEST_F(Reopen, ConcurrentThreadsAgreeOnTheNewObjects) {
    remove(kRequestQueue | kReplyQueue | kLock);
    std::atomic<int> overlapped{0};
    sim.setResponder([&](const tr104sim::Request& req, tr104sim::Reply& reply) {
        msqid_ds ds{};
        msgctl(msgget(30, 0), IPC_STAT, &ds);
        if (semctl(liveLock(), 0, GETVAL) != 0 || ds.msg_qnum != 0) ++overlapped;
        std::this_thread::sleep_for(2ms);
        reply.set(req.record<std::uint32_t>() + 1);
        return true;
    });
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (std::uint32_t i = 0; i < 6; ++i)
        threads.emplace_back([&, i] {
            if (get(10 * i)) ++good;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(good, 6);
    EXPECT_EQ(overlapped, 0);
    expectCurrentIds();
}

// Only the client that creates the lock again sets it free: one that opens it while the creator holds
// it waits its turn.
TEST_F(Reopen, LockCreatedAgainByAnotherClientIsNotReset) {
    // The other client, of kind 3 (a reply wait of about 1 s, so a loaded emulator keeps the slow
    // answer inside it), opens everything before the lock goes.
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    Rule slow = Rule::reply("x", 1);
    slow.delay = 150ms;  // well within the reply wait of kind 3
    sim.setRule(0x4078, slow);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        gTr104RcvOutMsgQueueId = -1;
        gTr104RcvInMsgQueueId = -1;
        char go;
        const bool opened = tr104VoiceMsgQueuesInit(3) == 0;
        (void)!write(fromChild[1], "r", 1);
        if (!opened || read(toChild[0], &go, 1) != 1) _exit(2);
        IoSemMsgPara ctx;
        tr104MsgConstruct(&ctx);
        ctx.cmd = 0x4078;
        _exit(msgSndAndRcvSem(&ctx, 0) == 4100 ? 0 : 1);
    }
    char ready;
    ASSERT_EQ(read(fromChild[0], &ready, 1), 1);
    remove(kLock);
    ASSERT_EQ(write(toChild[1], "g", 1), 1);
    // The other client has created the lock again and holds it while its request is answered.
    ASSERT_TRUE(sim.waitForRequests(1, 2s));
    ASSERT_TRUE(get(20));
    const auto requests = sim.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].cmd, 0x4078u);
    EXPECT_EQ(requests[1].cmd, kCmd);
    EXPECT_GE(requests[1].at - requests[0].at, 150ms);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    expectCurrentIds();
}

// An object the process never had is not made up: a client of a kind without a reply queue still fails.
TEST(ReopenNothing, ClientWithoutReplyQueueStillFailsAtTheDrain) {
    ASSERT_EQ(tr104VoiceMsgQueuesInit(6), 0);
    IoSemMsgPara ctx;
    tr104MsgConstruct(&ctx);
    ctx.cmd = 0x40d6;
    tr104test::StdoutCapture cap;
    EXPECT_EQ(msgSndAndRcvSem(&ctx, 1), -1);
    EXPECT_EQ(cap.stop(), "\rget message queue configuration failed.\n\n msgSndAndRcvSem - clearMsgQueue fail\n");
    EXPECT_EQ(gTr104RcvOutMsgQueueId, -1);
}

}  // namespace
