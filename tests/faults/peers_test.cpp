// Faults of the peers: the voice process killed while a client waits for its
// reply, and IPC objects under the fixed keys that another local user could
// have made (open to everyone, or owned by someone else). Such objects are
// refused; tests/ipc/openers_test.cpp covers the request queue and the lock
// open to everyone and an inbound queue of another owner, these the rest.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <cstdio>
#include <string>
#include <thread>

#include "support/capture.hpp"
#include "support/secrets.hpp"
#include "tr104/tr104.h"
#include "tr104sim/simulator.hpp"
#include "tr104sim/store.hpp"

namespace {

using namespace std::chrono_literals;

constexpr unsigned kAskedCmd = 0x4070;  // the maximum sessions per line: a plain word get

// A voice process in a child: it takes the first request, tells the parent and never answers.
pid_t voiceProcessThatTakesAndHangs(int& taken) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        tr104sim::Simulator sim;
        sim.setResponder([fd = fds[1]](const tr104sim::Request&, tr104sim::Reply&) {
            (void)!write(fd, "t", 1);
            for (;;) pause();
            return false;
        });
        if (!sim.start()) _exit(2);
        for (;;) pause();
    }
    close(fds[1]);
    taken = fds[0];
    return pid;
}

TEST(VoiceProcessKilled, DuringTheExchangeTheGetFailsWithinItsWaitAndTheNextWorksWithANewOne) {
    ASSERT_EQ(tr104VoiceMsgQueuesInit(1), 0);  // kind 1: a reply wait of a second
    __atomic_store_n(&gTr104CurrProtocolType, TR104_PROTOCOL_SIP, __ATOMIC_RELAXED);
    int taken = -1;
    const pid_t voice = voiceProcessThatTakesAndHangs(taken);
    ASSERT_GT(voice, 0);

    std::thread killer([&] {
        char c;
        if (read(taken, &c, 1) == 1) kill(voice, SIGKILL);
    });
    unsigned value = 77;
    const auto start = std::chrono::steady_clock::now();
    tr104test::StdoutCapture out;
    EXPECT_EQ(Tr104MaxSessionsPerLineSip(0, &value), -1);
    const auto waited = std::chrono::steady_clock::now() - start;
    out.stop();
    killer.join();
    close(taken);
    int status = 0;
    ASSERT_EQ(waitpid(voice, &status, 0), voice);
    EXPECT_TRUE(WIFSIGNALED(status));  // it died during the exchange, not before
    EXPECT_EQ(value, 77u);
    EXPECT_GE(waited, 900ms);
    EXPECT_LT(waited, 3s);

    // A voice process is back: the next call works.
    tr104sim::Simulator sim;
    const unsigned answer = 4;
    sim.setRule(kAskedCmd, tr104sim::Rule::replyWith(answer));
    ASSERT_TRUE(sim.start());
    EXPECT_EQ(Tr104MaxSessionsPerLineSip(0, &value), 0);
    EXPECT_EQ(value, 4u);
    sim.stop();
}

// ------------------------------------------------------------ hostile objects

enum class Object { Lock, Queue };
enum class Hostility { OpenToAll, ForeignOwner };

struct HostileCase {
    const char* name;
    Object object;
    key_t key;
    Hostility hostility;
    const char* line;  // what the library prints
};

// Creates the object as the nobody user (in a child); false when this process cannot act as another user.
bool createAsAnotherUser(const HostileCase& c, bool& created) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(3);
        const int id = c.object == Object::Lock ? semget(c.key, 1, IPC_CREAT | 0600) : msgget(c.key, IPC_CREAT | 0600);
        _exit(id >= 0 ? 0 : 4);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 3) return false;
    created = WEXITSTATUS(status) == 0;
    return true;
}

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileObject : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileObject, IsRefusedWithTheTrustCheckLine) {
    const HostileCase& c = GetParam();
    if (c.hostility == Hostility::OpenToAll) {
        const int id = c.object == Object::Lock ? semget(c.key, 1, IPC_CREAT | 0666) : msgget(c.key, IPC_CREAT | 0666);
        ASSERT_GE(id, 0);
    } else {
        if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
        bool created = false;
        if (!createAsAnotherUser(c, created)) GTEST_SKIP() << "cannot change user here";
        ASSERT_TRUE(created);
    }
    tr104test::StdoutCapture cap;
    EXPECT_EQ(tr104VoiceMsgQueuesInit(1), -1);
    const std::string out = cap.stop();
    EXPECT_NE(out.find(c.line), std::string::npos) << out;
}

// Kind 1: request queue 30, lock and reply queue 36, inbound queue 37.
INSTANTIATE_TEST_SUITE_P(
    Objects, HostileObject,
    ::testing::Values(
        HostileCase{"ReplyQueueOpenToAll", Object::Queue, 36, Hostility::OpenToAll,
                    "message queue with key 36 is not trusted"},
        HostileCase{"InboundQueueOpenToAll", Object::Queue, 37, Hostility::OpenToAll,
                    "message queue with key 37 is not trusted"},
        HostileCase{"LockOfAnotherOwner", Object::Lock, 36, Hostility::ForeignOwner,
                    "request lock with key 36 is not trusted (owner 65534"},
        HostileCase{"RequestQueueOfAnotherOwner", Object::Queue, 30, Hostility::ForeignOwner,
                    "message queue with key 30 is not trusted (owner 65534"},
        HostileCase{"ReplyQueueOfAnotherOwner", Object::Queue, 36, Hostility::ForeignOwner,
                    "message queue with key 36 is not trusted (owner 65534"}),
    [](const ::testing::TestParamInfo<HostileCase>& p) { return std::string(p.param.name); });

// ------------------------------------------------------------ the secret scan

void printAPassword(const char* password) {
    tr104test::StdoutCapture out;
    std::printf("\n[m:7,p:4][Tr104LineAuthPassword,1] password [%s]\n", password);
    out.stop();
}

// The scan that keeps passwords out of every test's output finds a password in captured output.
TEST(SecretScan, TheMarkerInCapturedOutputFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(printAPassword(TR104TEST_SECRET_MARKER "-1"), "secret marker");
    // The simulated voice process's own passwords, which a get reads without any test setting one.
    EXPECT_NONFATAL_FAILURE(printAPassword(tr104sim::kStartPasswords[1]), "starting password");
    tr104test::StdoutCapture clean;
    std::printf("password [********]\n");
    EXPECT_EQ(clean.stop(), "password [********]\n");
}

}  // namespace
