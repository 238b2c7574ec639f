// The voice WAN tests: the library started under SIP with the simulated voice
// process, addresses built with inet_pton (network order on every host), and
// helpers for requests, debug lines and refused sends.
#pragma once

#include <algorithm>
#include <climits>
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/capture.hpp"
#include "support/records.hpp"
#include "support/sim_fixture.hpp"
#include "tr069_agent.h"
#include "tr104/params/network/records.hpp"
#include "v2lin.h"

namespace nettest {

using namespace std::chrono_literals;
using tr104sim::Rule;

inline unsigned addr(const char* dotted) {
    in_addr a{};
    EXPECT_EQ(inet_pton(AF_INET, dotted, &a), 1) << dotted;
    return a.s_addr;
}

// Every request of one command is refused as the kernel refuses a message, while this lives.
class RefusedSends {
public:
    explicit RefusedSends(unsigned cmd);
    ~RefusedSends();
    RefusedSends(const RefusedSends&) = delete;
    RefusedSends& operator=(const RefusedSends&) = delete;
    int refused() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class NetworkFixture : public tr104test::StartedFixture {
protected:
    void SetUp() override {
        StartedFixture::SetUp();
        if (HasFatalFailure()) return;
        setDebug(0);
        gTr104CfgParamTimeout = 5000;
        for (unsigned slot : {0u, 6u, 7u}) resetTr104CfgParamInfo(slot);
    }
    void TearDown() override {
        setDebug(0);
        StartedFixture::TearDown();
    }
    static void setDebug(unsigned on) { __atomic_store_n(&gTr104CfgDebug, on, __ATOMIC_RELAXED); }

    // All requests, after waiting for `total` of them (and a moment for any more).
    std::vector<tr104sim::Request> sent(std::size_t total) {
        EXPECT_TRUE(sim.waitForRequests(total, 2s));
        EXPECT_TRUE(sim.settle());
        EXPECT_EQ(sim.requestCount(), total);
        return sim.requests();
    }
    static bool slotEmpty(unsigned slot) {
        return getTr104CfgParamInfoCfgFlag(slot) == 0 && gTr104CfgParamInfo[slot].started == 0 &&
               v2linWdIsArmed(watchdog(slot)) == 0;
    }
    // Runs a slot's timer now.
    static void fire(unsigned slot) { ASSERT_EQ(v2linWdFireNow(watchdog(slot)), 0); }
};

// The debug line of a function: its prefix and its text.
inline bool hasLine(const std::string& out, const std::string& fn, const std::string& text) {
    for (std::size_t at = out.find("[" + fn + ","); at != std::string::npos; at = out.find("[" + fn + ",", at + 1)) {
        const std::size_t close = out.find("] ", at);
        if (close != std::string::npos && out.compare(close + 2, text.size(), text) == 0) return true;
    }
    return false;
}

}  // namespace nettest
