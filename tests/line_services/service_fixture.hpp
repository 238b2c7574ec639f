// What the line service and profile setting tests share: zeroed records,
// a byte-exact record comparison that names the first differing offset, and a
// fixture with the client opened under SIP (or, for the Unreachable fixtures,
// as a client kind without a reply queue, whose exchanges cannot run).
#pragma once

#include <gtest/gtest.h>

#include <sys/msg.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "support/capture.hpp"
#include "support/records.hpp"
#include "support/sim_fixture.hpp"

namespace tr104test {

class ServiceFixture : public SimFixture {
protected:
    // Kind 6 opens no reply queue: every exchange fails before anything is sent.
    static constexpr unsigned kUnreachableKind = 6;

    void SetUp() override {
        SimFixture::SetUp();
        // State an earlier test of this process may have left.
        gTr104CfgDebug = 0;
        if (clientKind() == kUnreachableKind) {
            savedOut_ = gTr104RcvOutMsgQueueId;
            savedIn_ = gTr104RcvInMsgQueueId;
            gTr104RcvOutMsgQueueId = -1;
            gTr104RcvInMsgQueueId = -1;
            restoreQueues_ = true;
        }
        openClient(clientKind(), kSip);
    }
    void TearDown() override {
        // A set goes out without waiting: let this test's simulator take what was sent, so that the
        // next test of this process does not find it in the request queue.
        for (auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < std::chrono::seconds(2);
             std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            msqid_ds ds{};
            if (msgctl(sim.requestQueueId(), IPC_STAT, &ds) != 0 || ds.msg_qnum == 0) break;
        }
        if (restoreQueues_) {
            gTr104RcvOutMsgQueueId = savedOut_;
            gTr104RcvInMsgQueueId = savedIn_;
        }
        gTr104CfgDebug = 0;
        SimFixture::TearDown();
    }
    virtual unsigned clientKind() const { return 1; }

    unsigned* line(unsigned n) {
        loc_[2] = n;
        return loc_;
    }
    // The requests sent so far, after waiting for n of them.
    std::vector<tr104sim::Request> sent(std::size_t n) {
        using namespace std::chrono_literals;
        EXPECT_TRUE(sim.waitForRequests(n, 2s));
        return sim.requests();
    }
    // The one request sent so far, checked for its command.
    tr104sim::Request onlyRequest(unsigned cmd) {
        const auto reqs = sent(1);
        EXPECT_EQ(reqs.size(), 1u);
        if (reqs.empty()) return {};
        EXPECT_EQ(reqs[0].cmd, cmd);
        return reqs[0];
    }
    // What a call returned and printed, with debugging on. Nothing is asserted while the output is
    // captured: a failure message would be captured with it.
    struct Printed {
        int rc;
        std::string out;
    };
    template <class Call>
    static Printed printed(Call&& call) {
        gTr104CfgDebug = 1;
        StdoutCapture cap;
        const int rc = call();
        return {rc, cap.stop()};
    }
    void expectNothingSent() {
        using namespace std::chrono_literals;
        EXPECT_TRUE(sim.settle());
        EXPECT_EQ(sim.requestCount(), 0u);
    }

private:
    unsigned loc_[4] = {1, 1, 1, 1};
    bool restoreQueues_ = false;
    int savedOut_ = -1;
    int savedIn_ = -1;
};

}  // namespace tr104test
