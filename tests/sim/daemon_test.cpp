// The simulated voice process as a daemon: it answers the library, stops on
// SIGINT and SIGTERM, and removes only the IPC objects it created.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.hpp"
#include "tr104/tr104.h"

namespace {

using namespace std::chrono_literals;

// tr104-voiced, started as this test program was configured.
class Daemon : public tr104test::VoiceDaemon {
public:
    explicit Daemon(const char* protocol, const std::string& replyDelayUs = "0")
        : tr104test::VoiceDaemon(TR104_VOICED_COMMAND, protocol, replyDelayUs) {}
};

TEST(VoiceDaemon, AnswersAndRemovesOnlyWhatItCreated) {
    // The client's own queues exist before the daemon starts; the request queue does not.
    ASSERT_EQ(tr104VoiceMsgQueuesInit(1), 0);
    ASSERT_EQ(msgctl(gTr104SndMsgQueueId, IPC_RMID, nullptr), 0);
    gTr104SndMsgQueueId = -1;
    Daemon daemon("h248");
    ASSERT_TRUE(daemon.ready());
    ASSERT_EQ(tr104VoiceMsgQueuesInit(1), 0);  // opens the daemon's request queue
    ASSERT_EQ(Tr104RefreshCurrProtocolType(), 0);
    EXPECT_EQ(gTr104CurrProtocolType, 2u);
    unsigned value = 0;
    EXPECT_EQ(Tr104ProfileNumber(0, &value), 0);
    EXPECT_EQ(daemon.stop(SIGTERM), 0);
    EXPECT_LT(msgget(30, 0), 0);   // its own request queue is gone
    EXPECT_GE(msgget(36, 0), 0);   // the client's reply queue stays
    EXPECT_GE(msgget(37, 0), 0);
}

TEST(VoiceDaemon, StopsOnInterruptAndKeepsAQueueItFound) {
    const int queue = msgget(30, IPC_CREAT | 0600);
    ASSERT_GE(queue, 0);
    Daemon daemon("sip");
    ASSERT_TRUE(daemon.ready());
    EXPECT_EQ(daemon.stop(SIGINT), 0);
    EXPECT_EQ(msgget(30, 0), queue);
}

// A voice process restarting under a running client removes its queues; the daemon and the client
// both open them again by their keys.
TEST(VoiceDaemon, KeepsAnsweringWhenItsQueuesAreRemoved) {
    Daemon daemon("sip");
    ASSERT_TRUE(daemon.ready());
    ASSERT_EQ(tr104VoiceMsgQueuesInit(1), 0);
    ASSERT_EQ(Tr104RefreshCurrProtocolType(), 0);
    unsigned value = 0;
    ASSERT_EQ(Tr104ProfileNumber(0, &value), 0);
    ASSERT_EQ(msgctl(gTr104SndMsgQueueId, IPC_RMID, nullptr), 0);
    ASSERT_EQ(msgctl(gTr104RcvOutMsgQueueId, IPC_RMID, nullptr), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Tr104ProfileNumber(0, &value), 0) << i;
    EXPECT_EQ(daemon.stop(SIGTERM), 0);
}

// Every answer comes after the delay: within the second of module number 7, after the 200 ms of module
// number 9.
TEST(VoiceDaemon, AnswersAfterTheReplyDelay) {
    Daemon daemon("sip", "400000");
    ASSERT_TRUE(daemon.ready());
    ASSERT_EQ(tr104VoiceMsgQueuesInit(1), 0);
    ASSERT_EQ(Tr104RefreshCurrProtocolType(), 0);
    unsigned value = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Tr104ProfileNumber(0, &value), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 400ms);
    gTr104RcvOutMsgQueueId = -1;
    gTr104RcvInMsgQueueId = -1;
    ASSERT_EQ(tr104VoiceMsgQueuesInit(2), 0);
    EXPECT_EQ(Tr104ProfileNumber(0, &value), -1);
    EXPECT_EQ(daemon.stop(SIGTERM), 0);
}

TEST(VoiceDaemon, RefusesABadReplyDelay) {
    for (const char* bad : {"-1", "x", "60000001"}) {
        tr104test::Child child(tr104test::commandLine(TR104_VOICED_COMMAND, {"--reply-delay-us", bad}), true);
        std::string out, err;
        child.collect(out, err);
        EXPECT_EQ(child.finish(), 2) << bad;
        EXPECT_NE(err.find("--reply-delay-us N"), std::string::npos) << err;
    }
}

}  // namespace

namespace {

struct Ran {
    int rc;
    std::string out;
    std::string err;
};

// Runs tr104-voiced with the arguments to its end.
Ran voiced(std::initializer_list<std::string> args) {
    tr104test::Child child(tr104test::commandLine(TR104_VOICED_COMMAND, args), true);
    Ran ran{-1, "", ""};
    child.collect(ran.out, ran.err);
    ran.rc = child.finish();
    return ran;
}

TEST(VoiceDaemonCommandLine, HelpVersionAndAProtocolItDoesNotServe) {
    const struct {
        std::initializer_list<std::string> args;
        int rc;
        const char* out;  // contained in standard output
        const char* err;  // contained in standard error
    } cases[] = {
        {{"--help"}, 0, "usage: tr104-voiced", ""},
        {{"--protocol", "sip", "-h"}, 0, "usage: tr104-voiced", ""},
        {{"--version"}, 0, "tr104-voiced 1.0.0\n", ""},
        {{"--protocol", "mgcp"}, 2, "", "tr104-voiced: it serves SIP or H.248, not 'mgcp'"},
        {{"--protocol", ""}, 2, "", "not ''"},
        {{"--frob"}, 2, "", "usage: tr104-voiced"},
    };
    for (const auto& c : cases) {
        const Ran ran = voiced(c.args);
        EXPECT_EQ(ran.rc, c.rc) << *c.args.begin();
        EXPECT_NE(ran.out.find(c.out), std::string::npos) << ran.out;
        EXPECT_NE(ran.err.find(c.err), std::string::npos) << ran.err;
    }
    EXPECT_LT(msgget(30, 0), 0);  // none of them opened the request queue
}

TEST(VoiceDaemonCommandLine, ASecondVoiceProcessDoesNotStart) {
    {
        Daemon first("sip");
        ASSERT_TRUE(first.ready());
        const Ran second = voiced({"--protocol", "h248"});
        EXPECT_EQ(second.rc, 1);
        EXPECT_EQ(second.err, "tr104-voiced: another voice process already serves the request queue; not started\n");
        EXPECT_EQ(second.out.find("answering as"), std::string::npos);
        // The first still answers as what it is.
        ASSERT_EQ(tr104VoiceMsgQueuesInit(1), 0);
        ASSERT_EQ(Tr104RefreshCurrProtocolType(), 0);
        EXPECT_EQ(gTr104CurrProtocolType, 4u);
        EXPECT_EQ(first.stop(SIGTERM), 0);
    }
    // Once it is gone, and even after one that was killed, another starts.
    for (int signal : {SIGKILL, SIGTERM}) {
        Daemon next("h248");
        EXPECT_TRUE(next.ready()) << signal;
        next.stop(signal);
    }
}

// A voice process that is not a tr104-voiced takes no serving lock; that it reads the request queue
// is what keeps the daemon from starting beside it.
TEST(VoiceDaemonCommandLine, DoesNotStartBesideAProcessReadingTheRequestQueue) {
    const int queue = msgget(30, IPC_CREAT | 0600);
    ASSERT_GE(queue, 0);
    int done[2];
    ASSERT_EQ(pipe(done), 0);
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        close(done[1]);
        VoiceModuleMsg request;
        char end;
        const bool got = msgrcv(queue, &request, TR104_FRAME_TEXT_SIZE, 0, 0) >= 0;
        _exit(got && read(done[0], &end, 1) == 0 ? 0 : 1);
    }
    close(done[0]);
    VoiceModuleMsg request{};
    request.cmd_type = 7;
    ASSERT_EQ(msgsnd(queue, &request, TR104_FRAME_TEXT_SIZE, 0), 0);
    for (int i = 0; i < 200; ++i) {  // until the reader has taken it
        msqid_ds ds{};
        ASSERT_EQ(msgctl(queue, IPC_STAT, &ds), 0);
        if (ds.msg_lrpid == reader) break;
        std::this_thread::sleep_for(10ms);
    }
    const Ran beside = voiced({"--protocol", "sip"});
    EXPECT_EQ(beside.rc, 1);
    EXPECT_EQ(beside.err, "tr104-voiced: process " + std::to_string(reader) +
                              ", which received from the request queue last, is still running: another voice "
                              "process serves it; not started\n");
    close(done[1]);
    int status = 0;
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Once that process has ended, the daemon starts.
    Daemon after("sip");
    EXPECT_TRUE(after.ready());
    EXPECT_EQ(after.stop(SIGTERM), 0);
}

}  // namespace
