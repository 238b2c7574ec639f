// What the media tests share: the profile test fixture (client opened as module
// name 1 under SIP, requests read back in order, debug lines looked up), raw
// records built from offsets for the tables of cases, what a call printed, and
// refused sends of one command.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "profile/profile_fixture.hpp"
#include "tr104/params/media/records.hpp"

namespace mediatest {

using namespace profiletest;
using tr104test::StdoutCapture;

// While one lives, every request of cmd that the library sends is refused (the send fails).
class RefusedSends {
public:
    explicit RefusedSends(std::uint32_t cmd);
    ~RefusedSends();
    RefusedSends(const RefusedSends&) = delete;
    RefusedSends& operator=(const RefusedSends&) = delete;
    int refused() const;
};

// A record of size bytes, zero but for the words put into it.
struct Bytes {
    std::vector<std::uint8_t> b;
    explicit Bytes(std::size_t size) : b(size, 0) {}
    template <class T>
    Bytes& at(std::size_t offset, T v) {
        std::memcpy(b.data() + offset, &v, sizeof v);
        return *this;
    }
    static Bytes of(const tr104sim::Request& r, std::size_t size) {
        Bytes x(size);
        std::memcpy(x.b.data(), r.payload.data(), size);
        return x;
    }
    bool operator==(const Bytes&) const = default;
};

inline ::testing::AssertionResult sameRecord(const Bytes& actual, const Bytes& expected) {
    if (actual.b.size() != expected.b.size()) return ::testing::AssertionFailure() << "sizes differ";
    for (std::size_t i = 0; i < actual.b.size(); ++i)
        if (actual.b[i] != expected.b[i])
            return ::testing::AssertionFailure() << "first difference at offset " << i << ": 0x" << std::hex
                                                 << unsigned(actual.b[i]) << ", expected 0x" << unsigned(expected.b[i]);
    return ::testing::AssertionSuccess();
}

inline Rule replyOf(const Bytes& rec) { return Rule::reply(rec.b.data(), rec.b.size()); }

// What a call returned and printed with debugging on (nothing is asserted while output is captured).
struct Printed {
    int rc;
    std::string out;
};
template <class Call>
Printed printed(Call&& call, bool debug = true) {
    gTr104CfgDebug = debug ? 1 : 0;
    StdoutCapture cap;
    const int rc = call();
    std::string out = cap.stop();
    gTr104CfgDebug = 0;
    return {rc, out};
}

class MediaTest : public ProfileTest {
protected:
    // The one request of a call, checked for its command.
    tr104sim::Request only(unsigned cmd) {
        const auto reqs = requests(1);
        if (reqs.empty()) return {};
        EXPECT_EQ(reqs[0].cmd, cmd);
        return reqs[0];
    }
};

}  // namespace mediatest
