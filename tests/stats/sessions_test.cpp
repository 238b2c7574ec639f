// Session values and the reset of a line's counters: the far-end address
// from its four octets on either byte order, the session index compared as a
// signed number, the H.248 local RTP port from the port status block, and the
// reset flag's reads and refused sets under both stacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "stats/stats_fixture.hpp"
#include "support/capture.hpp"
#include "tr104/tr104.h"

namespace {

using tr104sim::Rule;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::Words;

// Checks the session getters and a line's reset flag by planting a reply for a command number,
// calling the client function and comparing the return code, the value, the printed text or the
// request that went out. In these checks 0 is success, -1 a get answered with the failure marker
// and -2 a refused argument. The recorded requests are cleared before steps that inspect them, so
// a count covers just the calls since then. The location passed in comes from one array in the
// fixture that at() overwrites, so it must be filled anew for a new line or session.
constexpr unsigned kGetRtpPort = 0x40dc;
// One reply serves two getters: the far-end port is taken from its word at offset 8 and the
// address from the octets at offset 12.
constexpr unsigned kGetFarEnd = 0x40dd;
constexpr unsigned kGetPortStatusH248 = 0x300b;

class Sessions : public tr104test::StatsFixture {};

// A far-end reply: the port at offset 8, and the address as the four octets at offset 12.
std::array<std::uint8_t, 16> farEndReply(std::uint32_t port, std::array<std::uint8_t, 4> octets) {
    std::array<std::uint8_t, 16> r{};
    std::memcpy(r.data() + 8, &port, sizeof port);
    // The octets are copied as bytes, not as a number, so their order in memory is the same on
    // either byte order; the port above is a host-order word.
    std::memcpy(r.data() + 12, octets.data(), octets.size());
    return r;
}

TEST_F(Sessions, FarEndAddressIsItsOctetsInOrderAndItsLineIsAlwaysPrinted) {
    struct Case {
        std::array<std::uint8_t, 4> octets;
        const char* text;
    };
    for (const Case c : {Case{{192, 0, 2, 33}, "192.0.2.33"}, Case{{10, 200, 3, 4}, "10.200.3.4"},
                         Case{{255, 255, 255, 255}, "255.255.255.255"}, Case{{0, 0, 0, 1}, "0.0.0.1"}}) {
        SCOPED_TRACE(c.text);
        sim.clearRequests();
        sim.setRule(kGetFarEnd, Rule::replyWith(farEndReply(5060, c.octets)));
        char text[32];
        // The buffer holds no terminator beforehand, so the string comparison passes only if the
        // call writes its own.
        std::memset(text, 'x', sizeof text);
        // Debugging is switched off here because the far-end address line must appear even then.
        gTr104CfgDebug = 0;
        tr104test::StdoutCapture cap;
        const int rc = Tr104FarEndIPAddress(0, text, at(2, 1));
        // The capture ends before the first check, so a failure report goes to the real output and
        // not into the captured text.
        const std::string out = cap.stop();
        EXPECT_EQ(rc, 0);
        EXPECT_STREQ(text, c.text);
        EXPECT_NE(out.find(std::string("] get port[2] session[1] far end ip address [") + c.text + "].\n"),
                  std::string::npos)
            << out;
        EXPECT_EQ(requestWords<4>(onlyRequest(kGetFarEnd)), request<4>({{0, 2}, {4, 1}}));
    }
}

TEST_F(Sessions, SipSessionWordsReadTheirWordWithLineAndSession) {
    struct Row {
        const char* name;
        int (*fn)(unsigned int, unsigned int*, unsigned int*);
        unsigned cmd;
        const char* trace;  // nullptr: none
    };
    const Row rows[] = {
        {"local RTP port", Tr104SessionLocalRtpPort, kGetRtpPort, "get port[1]session[0] local rtp port [16386].\n"},
        {"far-end UDP port", Tr104FarEndUDPPort, kGetFarEnd, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRequests();
        Words<4> reply;
        // The other words differ from the expected 16386, so a getter that reads offset 0, 4 or 12
        // gives 9 or 0x01020304 and fails.
        reply.at(0) = 9;
        reply.at(4) = 9;
        reply.at(8) = 16386;
        reply.at(12) = 0x01020304;
        sim.setRule(r.cmd, Rule::replyWith(reply.w));
        unsigned value = 0;
        const auto p = printed([&] { return r.fn(0, &value, at(1, 0)); });
        EXPECT_EQ(p.rc, 0);
        EXPECT_EQ(value, 16386u);
        if (r.trace != nullptr) {
            EXPECT_TRUE(printedLine(p.out, r.trace)) << p.out;
        }
        EXPECT_EQ(requestWords<4>(onlyRequest(r.cmd)), request<4>({{0, 1}, {4, 0}}));
    }
}

// The session index is compared as a signed number: below 2, negative numbers included.
TEST_F(Sessions, SessionIndexBelowTwoAsASignedNumber) {
    sim.setRule(kGetFarEnd, Rule::replyWith(farEndReply(1, {1, 2, 3, 4})));
    sim.setRule(kGetRtpPort, Rule::replyWith(Words<3>{}.w));
    // As signed numbers the last two are -1 and the lowest 32-bit value, both below 2; an unsigned
    // comparison would refuse them.
    for (const unsigned session : {0u, 1u, 0xFFFFFFFFu, 0x80000000u}) {
        SCOPED_TRACE(session);
        sim.clearRequests();
        char text[16];
        unsigned value;
        EXPECT_EQ(Tr104FarEndIPAddress(0, text, at(1, session)), 0);
        EXPECT_EQ(Tr104FarEndUDPPort(0, &value, at(1, session)), 0);
        EXPECT_EQ(Tr104SessionLocalRtpPort(0, &value, at(1, session)), 0);
        // The index travels unchanged, so 0xFFFFFFFF is expected as that same word at offset 4 in
        // the three requests.
        for (const auto& req : sent(3)) EXPECT_EQ(requestWords<3>(req).at(4), session);
    }
    sim.clearRequests();
    // 2 is the first refused index and 0x7FFFFFFF the largest signed one. Values and text must
    // stay as they were, and the check after the loop covers the requests of the three rounds
    // together.
    for (const unsigned session : {2u, 3u, 0x7FFFFFFFu}) {
        SCOPED_TRACE(session);
        char text[16] = "unchanged";
        unsigned value = 5;
        const auto p = printed([&] { return Tr104FarEndIPAddress(0, text, at(1, session)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, nLocate[3][" + std::to_string(session) + "]\n")) << p.out;
        EXPECT_EQ(Tr104FarEndUDPPort(0, &value, at(2, session)), -2);
        EXPECT_EQ(Tr104SessionLocalRtpPort(0, &value, at(2, session)), -2);
        EXPECT_STREQ(text, "unchanged");
        EXPECT_EQ(value, 5u);
    }
    expectNothingSent();
}

TEST_F(Sessions, SipSessionValuesRefuseAndFailWithTheirLines) {
    struct Row {
        const char* name;
        // The getters differ in the type of their value, so captureless lambdas cast a void
        // pointer and give the rows one signature. The flag comes last here but first in the
        // library's functions.
        int (*call)(void* value, unsigned* loc, unsigned nFlag);
        unsigned cmd;
        const char* arg;
        const char* getFail;
    };
    const Row rows[] = {
        {"far-end address",
         [](void* v, unsigned* loc, unsigned f) { return Tr104FarEndIPAddress(f, static_cast<char*>(v), loc); },
         kGetFarEnd, "pFarEndIPAddress", "get port[2] session[1] far end ip address failed.\n"},
        {"far-end port",
         [](void* v, unsigned* loc, unsigned f) { return Tr104FarEndUDPPort(f, static_cast<unsigned*>(v), loc); },
         kGetFarEnd, "pFarEndUDPPort", "get port[2] session[1] far end udp port failed.\n"},
        {"local RTP port",
         [](void* v, unsigned* loc, unsigned f) { return Tr104SessionLocalRtpPort(f, static_cast<unsigned*>(v), loc); },
         kGetRtpPort, "pSessionLocalRtpPort", "get port[2]session[1] local rtp port failed.\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.setRule(r.cmd, Rule::failureMarker());
        sim.clearRequests();
        // One buffer stands in for both the text and the number; comparing it as a string shows a
        // write to either.
        char value[16] = "unchanged";
        auto p = printed([&] { return r.call(value, at(2, 1), 0); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_STREQ(value, "unchanged");
        EXPECT_TRUE(printedLine(p.out, r.getFail)) << p.out;
        // The failed get did send a request, so the record is emptied before the refusals, which
        // must send nothing.
        sim.clearRequests();
        p = printed([&] { return r.call(nullptr, at(2, 1), 0); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, std::string("param error, ") + r.arg + " is null\n")) << p.out;
        p = printed([&] { return r.call(value, at(3, 1), 0); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, nLocate[2]=3\n")) << p.out;
        // Under SIP a set of these values is refused; under H.248 a set of the local RTP port
        // returns 0 instead.
        p = printed([&] { return r.call(value, at(1, 1), 1); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, nFlag[1]\n")) << p.out;
        expectNothingSent();
    }
}

// H.248 keeps the local RTP port per port (a 16-bit word at offset 248 + 2 x line of the port status
// block) and reports no far end.
TEST_F(Sessions, H248LocalRtpPortComesFromThePortStatusBlock) {
    setProtocol(kH248);
    std::array<std::uint8_t, 276> reply;
    // Bytes that are not a port read as 0x7777, or 30583, so a wrong offset cannot give an
    // expected value.
    std::memset(reply.data(), 0x77, reply.size());
    const std::uint16_t ports[3] = {1111, 16384, 16388};
    std::memcpy(reply.data() + 248, ports, sizeof ports);
    sim.setRule(kGetPortStatusH248, Rule::replyWith(reply));
    for (const unsigned line : {1u, 2u}) {
        SCOPED_TRACE(line);
        sim.clearRequests();
        unsigned value = 0;
        // Session 7 would be refused under SIP, so a result of 0 shows that the index is not
        // checked here.
        const auto p = printed([&] { return Tr104SessionLocalRtpPort(0, &value, at(line, 7)); });  // session not read
        EXPECT_EQ(p.rc, 0);
        EXPECT_EQ(value, ports[line]);
        EXPECT_TRUE(printedLine(p.out, "get *pSessionLocalRtpPort[" + std::to_string(ports[line]) + "]\n")) << p.out;
        const auto req = onlyRequest(kGetPortStatusH248);
        EXPECT_EQ(req.payload[0], line);  // the port number is the record's first byte
        // The rest of the 276-byte record must be zero, so the session does not leak into the
        // request.
        EXPECT_TRUE(std::all_of(req.payload.begin() + 1, req.payload.begin() + 276, [](auto b) { return b == 0; }));
    }
    sim.clearRequests();
    unsigned value = 5;
    EXPECT_EQ(Tr104SessionLocalRtpPort(1, &value, at(1, 0)), 0);  // a set is accepted without effect
    auto p = printed([&] { return Tr104SessionLocalRtpPort(2, &value, at(1, 0)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, nFlag[2]\n")) << p.out;
    p = printed([&] { return Tr104SessionLocalRtpPort(0, nullptr, at(1, 0)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, pSessionLocalRtpPort is null\n")) << p.out;
    EXPECT_EQ(Tr104SessionLocalRtpPort(0, &value, at(0, 0)), -2);
    char text[16] = "unchanged";
    // Under H.248 the far-end getters return 0 yet leave the output untouched. A caller cannot
    // tell from the return code that no value was written and should set one beforehand.
    EXPECT_EQ(Tr104FarEndIPAddress(0, text, at(1, 5)), 0);
    EXPECT_EQ(Tr104FarEndUDPPort(0, &value, at(1, 5)), 0);
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(value, 5u);
    // This covers the calls since the last clearing: the accepted set, the refusals and both
    // far-end gets end without a request.
    expectNothingSent();

    sim.setRule(kGetPortStatusH248, Rule::failureMarker());
    p = printed([&] { return Tr104SessionLocalRtpPort(0, &value, at(2, 0)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_EQ(value, 5u);
    // The double space and the space before the newline belong to the expected text, as the search
    // is exact.
    EXPECT_TRUE(printedLine(p.out, "get  pSessionLocalRtpPort error \n")) << p.out;
}

// ------------------------------------------------------------------------ reset

TEST_F(Sessions, ResetFlagReadsZeroAndSendsTheLineOnASetOfOne) {
    struct Stack {
        unsigned protocol;
        unsigned cmd;
        int refused;  // what a set of another value gives
    };
    // The stacks refuse a wrong value differently: both print the line and send nothing, but SIP
    // returns 0 where H.248 returns -2.
    for (const Stack s : {Stack{kSip, 0x40de, 0}, Stack{kH248, 0x3068, -2}}) {
        SCOPED_TRACE(s.protocol);
        setProtocol(s.protocol);
        sim.clearRequests();
        // Starting from 1 shows that the get writes the 0 itself; it does so without asking the
        // simulator.
        unsigned value = 1;
        EXPECT_EQ(Tr104LineResetStatisticsFlag(0, &value, line(2)), 0);
        EXPECT_EQ(value, 0u);
        expectNothingSent();

        value = 1;
        EXPECT_EQ(Tr104LineResetStatisticsFlag(1, &value, line(2)), 0);
        const auto req = onlyRequest(s.cmd);
        EXPECT_EQ(requestWords<2>(req), request<2>({{0, 2}}));

        // 0x101 has 1 as its low byte, so it would pass if only that byte were compared; the whole
        // word has to equal 1.
        for (const unsigned other : {0u, 2u, 0x101u}) {
            // In the first round this drops the request of the accepted set above, which would
            // otherwise fail the check that nothing was sent.
            sim.clearRequests();
            value = other;
            const auto p = printed([&] { return Tr104LineResetStatisticsFlag(1, &value, line(1)); });
            EXPECT_EQ(p.rc, s.refused);
            EXPECT_TRUE(printedLine(p.out, "param error, when write, *pLineResetStatisticsFlag must be TRUE.\n"))
                << p.out;
            expectNothingSent();
        }
        auto p = printed([&] { return Tr104LineResetStatisticsFlag(1, nullptr, line(1)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, bLineResetStatisticsFlag is null\n")) << p.out;
        p = printed([&] { return Tr104LineResetStatisticsFlag(0, &value, line(3)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, nLocate[2]=3\n")) << p.out;
        // The value is valid for a set, so the flag 2 is the sole reason for the refusal.
        value = 1;
        p = printed([&] { return Tr104LineResetStatisticsFlag(2, &value, line(1)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, nFlag[2]\n")) << p.out;
        expectNothingSent();
    }
}

}  // namespace
