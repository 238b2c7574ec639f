// What the statistics tests share: replies built as arrays of host-order
// words (word i at offset 4 x i), a responder that answers each line with its
// own record or with the failure marker, and the client opened under SIP.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "line_services/service_fixture.hpp"
#include "tr104/ipc/wire.hpp"
#include "tr104sim/stats.hpp"

namespace tr104test {

// A record of N words; word(offset) names a word by its byte offset.
template <std::size_t N>
struct Words {
    std::array<std::uint32_t, N> w{};
    std::uint32_t& at(std::size_t offset) { return w[offset / 4]; }
    std::uint32_t at(std::size_t offset) const { return w[offset / 4]; }
};

// Every word different: word i holds 0x0101 * (i + 1) + base, so a read of the wrong word shows.
template <std::size_t N>
Words<N> distinctWords(std::uint32_t base = 0) {
    Words<N> r;
    for (std::size_t i = 0; i < N; ++i) r.w[i] = 0x0101u * static_cast<std::uint32_t>(i + 1) + base;
    return r;
}

inline void putFailureMarker(tr104sim::Reply& reply) {
    std::memset(reply.payload.data(), 0xFF, tr104::wire::kFailureMarkerLength);
    reply.payload[tr104::wire::kFailureMarkerLength] = 0;
    reply.send = true;
}

class StatsFixture : public ServiceFixture {
protected:
    // Answers cmd for each line with its own record (the line read as the word at lineOffset of the
    // request), and with the failure marker for a line that has none.
    template <std::size_t N>
    void answerPerLine(std::uint32_t cmd, std::map<std::uint32_t, Words<N>> byLine, std::size_t lineOffset = 0) {
        auto records = std::make_shared<std::map<std::uint32_t, Words<N>>>(std::move(byLine));
        sim.setResponder([cmd, records, lineOffset](const tr104sim::Request& req, tr104sim::Reply& reply) {
            if (req.cmd != cmd) return false;
            std::uint32_t line;
            std::memcpy(&line, req.payload.data() + lineOffset, sizeof line);
            const auto it = records->find(line);
            if (it == records->end()) {
                putFailureMarker(reply);
                return true;
            }
            std::memcpy(reply.payload.data(), it->second.w.data(), sizeof it->second.w);
            reply.send = true;
            return true;
        });
    }

    // The words of a request's record.
    template <std::size_t N>
    static Words<N> requestWords(const tr104sim::Request& req) {
        Words<N> r;
        std::memcpy(r.w.data(), req.payload.data(), sizeof r.w);
        return r;
    }
    // The record a get sends: zero but for the words given.
    template <std::size_t N>
    static Words<N> request(std::initializer_list<std::pair<std::size_t, std::uint32_t>> words) {
        Words<N> r;
        for (const auto& [offset, value] : words) r.at(offset) = value;
        return r;
    }
    // The lines a call printed, with debugging on; the test compares them outside the capture.
    static bool printedLine(const std::string& out, const std::string& text) {
        return out.find("] " + text) != std::string::npos;
    }
    // What a parameter of a table does with a failed get and with bad arguments. The get of line 2
    // fails: the value stays and getFail is printed (no failure line when it has none). A null
    // pointer prints arg's line (nothing when it has none); lines 0, 3 and -1 and a set are refused
    // with their lines, and none of these sends anything. read(nFlag, value, line) calls the
    // parameter; the test has made its get fail.
    template <class Read>
    void expectLineErrors(Read read, const char* arg, const char* getFail) {
        sim.clearRequests();
        unsigned value = 0x5555;
        auto p = printed([&] { return read(0u, &value, 2); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_EQ(value, 0x5555u);
        if (getFail != nullptr) {
            EXPECT_TRUE(printedLine(p.out, getFail)) << p.out;
        } else {
            EXPECT_EQ(p.out.find("failed"), std::string::npos) << p.out;
        }
        sim.clearRequests();
        p = printed([&] { return read(0u, nullptr, 2); });
        EXPECT_EQ(p.rc, -2);
        if (arg != nullptr) {
            EXPECT_TRUE(printedLine(p.out, std::string("param error, ") + arg + " is null\n")) << p.out;
        } else {
            EXPECT_EQ(p.out, "");
        }
        for (const int bad : {0, 3, -1}) {
            p = printed([&] { return read(0u, &value, bad); });
            EXPECT_EQ(p.rc, -2);
            EXPECT_TRUE(printedLine(p.out, "param error, nLocate[2]=" + std::to_string(bad) + "\n")) << p.out;
        }
        p = printed([&] { return read(1u, &value, 1); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, nFlag[1]\n")) << p.out;
        EXPECT_EQ(value, 0x5555u);
        expectNothingSent();
    }

    // nLocate with the line and the entry below it (session or interval).
    unsigned* at(unsigned line, unsigned entry) {
        loc_[2] = line;
        loc_[3] = entry;
        return loc_;
    }

private:
    unsigned loc_[4] = {1, 1, 1, 0};
};

template <std::size_t N>
bool operator==(const Words<N>& a, const Words<N>& b) {
    return a.w == b.w;
}
template <std::size_t N>
std::ostream& operator<<(std::ostream& os, const Words<N>& r) {
    for (std::size_t i = 0; i < N; ++i)
        if (r.w[i] != 0) os << "[" << 4 * i << "]=" << r.w[i] << " ";
    return os;
}

}  // namespace tr104test
