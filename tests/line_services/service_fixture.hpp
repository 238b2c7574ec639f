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

#include "support/sim_fixture.hpp"

namespace tr104test {

inline constexpr unsigned kSip = 4;
inline constexpr unsigned kH248 = 2;

template <class Rec>
Rec zero() {
    Rec r;
    std::memset(&r, 0, sizeof r);
    return r;
}

template <class Rec>
::testing::AssertionResult sameRecord(const Rec& actual, const Rec& expected) {
    const auto* a = reinterpret_cast<const unsigned char*>(&actual);
    const auto* e = reinterpret_cast<const unsigned char*>(&expected);
    for (std::size_t i = 0; i < sizeof(Rec); ++i)
        if (a[i] != e[i]) {
            char text[96];
            std::snprintf(text, sizeof text, "first difference at offset %zu: 0x%02x, expected 0x%02x", i, a[i], e[i]);
            return ::testing::AssertionFailure() << text;
        }
    return ::testing::AssertionSuccess();
}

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
