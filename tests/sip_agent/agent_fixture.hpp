// What the SIP user agent tests share: records as bytes, requests compared
// from an offset, replies with every byte set (so that a read of the wrong
// bytes shows), and the fixture's checks of a get and a set that fail.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "line_services/service_fixture.hpp"

namespace tr104test {

template <class Rec>
std::vector<std::uint8_t> bytesOf(const Rec& rec) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&rec);
    return {p, p + sizeof rec};
}

// The first n bytes of a request's payload.
inline std::vector<std::uint8_t> head(const tr104sim::Request& req, std::size_t n) {
    return {req.payload.begin(), req.payload.begin() + static_cast<long>(n)};
}

// Whether a request's payload is zero from an offset on.
inline bool zeroFrom(const tr104sim::Request& req, std::size_t from) {
    return std::all_of(req.payload.begin() + static_cast<long>(from), req.payload.end(),
                       [](std::uint8_t b) { return b == 0; });
}

template <class Rec>
Rec filled() {
    Rec r;
    std::memset(&r, 0x77, sizeof r);
    return r;
}

class AgentFixture : public ServiceFixture {
protected:
    // A get answered with the failure marker: -1 and the get's line, the caller's bytes as they were,
    // and the one request sent.
    template <class Get>
    void expectFailedGet(const char* name, unsigned cmd, const char* text, Get get) {
        SCOPED_TRACE(name);
        sim.clearRequests();
        sim.setRule(cmd, tr104sim::Rule::failureMarker());
        std::vector<unsigned char> value(300, 0x5A);
        const auto p = printed([&] { return get(value.data()); });
        sim.clearRule(cmd);
        EXPECT_EQ(p.rc, -1);
        EXPECT_NE(p.out.find(std::string("] ") + text), std::string::npos) << p.out;
        EXPECT_EQ(std::count(value.begin(), value.end(), 0x5A), static_cast<long>(value.size()));
        onlyRequest(cmd);
    }
    // A set that could not be sent: -1 and its line (none: no send line at all).
    template <class Set>
    void expectFailedSet(const char* name, const char* text, Set set) {
        SCOPED_TRACE(name);
        const auto p = printed(set);
        EXPECT_EQ(p.rc, -1);
        if (text != nullptr)
            EXPECT_NE(p.out.find(std::string("] ") + text), std::string::npos) << p.out;
        else
            EXPECT_EQ(p.out.find("snd failed"), std::string::npos) << p.out;
    }
};

}  // namespace tr104test
