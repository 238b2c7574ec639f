// Faults from outside: a client process killed while it holds the request lock
// and waits for a reply, and the late reply to its request reaching the next
// client of the same kind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "support/capture.hpp"
#include "support/records.hpp"
#include "support/sim_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using tr104sim::Rule;

constexpr unsigned kAskedCmd = 0x4070;  // the maximum sessions per line: a plain word get
constexpr unsigned kOtherCmd = 0x4071;

class Faults : public tr104test::SimFixture {
protected:
    // A client of kind 1 in a child process that asks and waits (the voice process stays silent)
    // and is killed while it holds the request lock.
    void killClientWhileItWaits() {
        sim.setRule(kAskedCmd, Rule::silence());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (tr104VoiceMsgQueuesInit(1) != 0) _exit(2);
            unsigned value = 0;
            (void)Tr104MaxSessionsPerLineSip(0, &value);
            _exit(0);
        }
        ASSERT_TRUE(sim.waitForRequests(1, 2s));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        sim.clearRule(kAskedCmd);
        sim.clearRequests();
    }
};

TEST_F(Faults, TheNextClientGetsTheLockOfAKilledOne) {
    killClientWhileItWaits();
    openClient(1, tr104test::kSip);
    unsigned reply = 3, value = 0;
    sim.setRule(kAskedCmd, Rule::replyWith(reply));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Tr104MaxSessionsPerLine(0, &value), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(value, 3u);
}

TEST_F(Faults, ALateReplyOfAnotherCommandAfterTheDrainIsRefused) {
    killClientWhileItWaits();
    openClient(1, tr104test::kSip);
    // The dead client's reply comes late: after this client's drain, before its own reply.
    unsigned late = 9, own = 3;
    sim.setResponder([this, late, own](const tr104sim::Request& request, tr104sim::Reply& reply) {
        if (request.cmd != kOtherCmd) return false;
        sim.sendReply(7, 1, kAskedCmd, &late, sizeof late);
        reply.set(own);
        return true;
    });
    unsigned value = 77;
    tr104test::StdoutCapture out;
    EXPECT_EQ(Tr104MaxSessionsAllLinesSip(0, &value), -1);
    const std::string text = out.stop();
    EXPECT_EQ(value, 77u);
    EXPECT_NE(text.find("err, cmd_type=1, nCmdId=0x4071, cmd=0x4070"), std::string::npos) << text;
}

TEST_F(Faults, AStaleReplyLeftBeforeTheRequestIsDrained) {
    openClient(1, tr104test::kSip);
    unsigned stale = 9, own = 3, value = 0;
    ASSERT_TRUE(sim.sendReply(7, 1, kAskedCmd, &stale, sizeof stale));
    sim.setRule(kAskedCmd, Rule::replyWith(own));
    ASSERT_EQ(Tr104MaxSessionsPerLineSip(0, &value), 0);
    EXPECT_EQ(value, 3u);
}

}  // namespace
