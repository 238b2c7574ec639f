// What the line service and profile setting tests share: zeroed records,
// a byte-exact record comparison that names the first differing offset, and a
// fixture with the client opened under SIP.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "support/records.hpp"
#include "support/sim_fixture.hpp"

namespace tr104test {

class ServiceFixture : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        openClient(1, kSip);
    }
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
    void expectNothingSent() {
        using namespace std::chrono_literals;
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(sim.requestCount(), 0u);
    }

private:
    unsigned loc_[4] = {1, 1, 1, 1};
};

}  // namespace tr104test
