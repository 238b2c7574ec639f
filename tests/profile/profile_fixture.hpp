// What the codec and DSP profile tests share: a client opened as module name 1
// (module number 7) with the codec caches and the debug switch as the process
// started, port status replies with or without a bound profile, the requests of
// a call read back in order, and debug lines looked up by function and text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/capture.hpp"
#include "support/records.hpp"
#include "support/sim_fixture.hpp"
#include "tr104/kinds/steps.hpp"
#include "tr104/params/profile/records.hpp"

namespace profiletest {

using namespace std::chrono_literals;
using tr104::H248DspProfile;
using tr104::H248PortStatusRecord;
using tr104::H248ProfileBind;
using tr104::SipDspProfile;
using tr104sim::Request;
using tr104sim::Rule;

using tr104test::kH248;
using tr104test::kSip;
using tr104test::put;
using tr104test::sameBytes;
using tr104test::textOf;
constexpr unsigned kModule = 7;  // module number of module name 1

constexpr unsigned kPortStatusSip = 0x40d4;
constexpr unsigned kGetProfileSip = 0x4018;
constexpr unsigned kCreateSip = 0x4015;
constexpr unsigned kSetSip = 0x4017;
constexpr unsigned kBindSip = 0x4019;
constexpr unsigned kCreateSetBindSip = 0x401a;
constexpr unsigned kPortStatusH248 = 0x300b;
constexpr unsigned kGetProfileH248 = 0x3062;
constexpr unsigned kCreateH248 = 0x305f;
constexpr unsigned kSetH248 = 0x3061;
constexpr unsigned kBindH248 = 0x3063;

using tr104::param::zeroed;

// ------------------------------------------------- per-process state

template <class T, std::size_t N>
std::array<T, N> copyOf(const T (&from)[N]) {
    std::array<T, N> to;
    std::memcpy(to.data(), from, sizeof from);
    return to;
}

// The codec caches as this process started with them, copied before the first test runs.
inline const std::array<CodecListUnit, 10> kStartingCodecList = copyOf(gCodecListUnit);
inline const std::array<H248CodecPriority, 10> kStartingPriorities = copyOf(gH248CodecPriorityList);

// Puts back what a test before this one in the same process may have changed: both codec caches
// and the debug switch.
inline void resetCodecState() {
    std::memcpy(gCodecListUnit, kStartingCodecList.data(), sizeof gCodecListUnit);
    std::memcpy(gH248CodecPriorityList, kStartingPriorities.data(), sizeof gH248CodecPriorityList);
    gTr104CfgDebug = 0;
}

// For the tests without the simulated voice process.
class CodecState : public ::testing::Test {
protected:
    void SetUp() override { resetCodecState(); }
};

// ------------------------------------------------------- debug lines

// Whether out holds a debug line of function fn (any source line) whose text is text.
inline bool says(const std::string& out, const std::string& fn, const std::string& text) {
    const std::string head = "][" + fn + ",";
    for (std::size_t at = out.find(head); at != std::string::npos; at = out.find(head, at + 1)) {
        std::size_t p = at + head.size();
        while (p < out.size() && std::isdigit(static_cast<unsigned char>(out[p])) != 0) ++p;
        if (out.compare(p, text.size() + 2, "] " + text) == 0) return true;
    }
    return false;
}
// The number of debug lines in out.
inline int debugLines(const std::string& out) { return tr104test::countOf(out, "\n[m:"); }

// ------------------------------------------------------------ records

// Port status with a bound profile (index nonzero) or without one (index 0, no name).
inline SipLineRecord sipStatus(unsigned line, unsigned index = 0, const std::string& name = "") {
    auto r = zeroed<SipLineRecord>();
    r.nPort = line;
    r.nProfileIndex = index;
    put(r.aProfileName, name);
    return r;
}
inline H248PortStatusRecord h248Status(unsigned line, unsigned index = 0, const std::string& name = "") {
    auto r = zeroed<H248PortStatusRecord>();
    r.cPort = static_cast<std::int8_t>(line);
    r.nProfileIndex = index;
    put(r.aProfileName, name);
    return r;
}

// The SIP profile record a write of one field sends: the name, the mask bit and the value, all else zero.
inline SipDspProfile sipProfile(const std::string& name, std::uint32_t mask = 0) {
    auto p = zeroed<SipDspProfile>();
    put(p.aProfileName, name);
    p.nFieldMask = mask;
    return p;
}
inline H248DspProfile h248Profile(const std::string& name, std::uint16_t mask = 0) {
    auto p = zeroed<H248DspProfile>();
    put(p.aProfileName, name);
    p.usFieldMask = mask;
    return p;
}

class ProfileTest : public tr104test::SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        resetCodecState();
        openClient(1, kSip);
    }
    unsigned* at(unsigned line, unsigned entry = 1) {
        loc_[2] = line;
        loc_[3] = entry;
        return loc_;
    }
    // The requests of a call, once n of them have come; each must carry the client's module number
    // (a waiting get of the same call must not leave the reply's cmd_type in later ones).
    std::vector<Request> requests(std::size_t n) {
        EXPECT_TRUE(sim.waitForRequests(n, 2s)) << "only " << sim.requestCount() << " of " << n;
        EXPECT_TRUE(sim.settle());  // nothing more follows
        const auto reqs = sim.requests();
        EXPECT_EQ(reqs.size(), n);
        for (const Request& r : reqs) EXPECT_EQ(r.module, kModule) << "cmd 0x" << std::hex << r.cmd;
        return reqs;
    }
    static std::vector<unsigned> commands(const std::vector<Request>& reqs) {
        std::vector<unsigned> cmds;
        for (const Request& r : reqs) cmds.push_back(r.cmd);
        return cmds;
    }
    void expectNothingSent() {
        EXPECT_TRUE(sim.settle());
        EXPECT_EQ(sim.requestCount(), 0u);
    }

    unsigned loc_[4] = {1, 1, 1, 1};
};

// The client reopened as kind 6, which has no reply queue: every exchange fails before anything is
// sent. The queue ids of the client opened before are put back afterwards, for the tests that
// follow in the same process.
class WithoutReplyQueue : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        savedOut_ = gTr104RcvOutMsgQueueId;
        savedIn_ = gTr104RcvInMsgQueueId;
        gTr104RcvOutMsgQueueId = -1;
        gTr104RcvInMsgQueueId = -1;
        openClient(6, kSip);
    }
    void TearDown() override {
        gTr104RcvOutMsgQueueId = savedOut_;
        gTr104RcvInMsgQueueId = savedIn_;
        ProfileTest::TearDown();
    }

private:
    int savedOut_ = -1;
    int savedIn_ = -1;
};

}  // namespace profiletest
