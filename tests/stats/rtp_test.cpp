// RTP and session statistics: the word each line figure reads (as read or
// halved), the interval figures with their interval bounds and the
// lost-packet percentage past the 32-bit product, the session times handed on
// terminated, the session timer settings, the totals and means over both lines
// with either line failing, and the constants. None depends on the protocol.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stats/stats_fixture.hpp"
#include "tr104/tr104.h"

namespace {

using tr104sim::Rule;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::Words;
using LineFn = int (*)(int, unsigned int*, int*);
using DeviceFn = int (*)(int, unsigned int*);

// Each constant is used twice in a test, first to set the simulator's rule and then to pick out
// the recorded request, so both sides must name the same command.
constexpr unsigned kGetLineRtp = 0x54;
constexpr unsigned kGetInterval = 0x55;
constexpr unsigned kGetStart = 0x56;
constexpr unsigned kGetEnd = 0x57;
constexpr unsigned kGetDuration = 0x58;
// Writing and reading the timer settings are separate commands, so the tests set a reply for the
// read and look for a write only under this one.
constexpr unsigned kSetTimer = 0x40a6;
constexpr unsigned kGetTimer = 0x40a7;
using RtpBlock = Words<39>;       // 156 bytes
using IntervalBlock = Words<54>;  // 216 bytes
using SessionBlock = Words<35>;   // 140 bytes

// The fixture adds only the location array to the shared one. The simulator, the protocol switch
// and the request checks are used from the base class.
class Rtp : public tr104test::StatsFixture {
protected:
    // Rewrites the one shared array and returns a pointer to it, so loc(2, 7) gives {1, 1, 2, 7}.
    // A pointer kept from an earlier call sees the new numbers; build the location inside the call
    // that uses it.
    int* loc(int line, int entry = 0) {
        loc_[2] = line;
        loc_[3] = entry;
        return loc_;
    }

private:
    // Not const because the functions under test take a plain int pointer. The first two elements
    // stay 1 throughout.
    int loc_[4] = {1, 1, 1, 0};
};

// --------------------------------------------------------------- line figures

struct LineRow {
    const char* name;
    LineFn fn;
    // Byte offset into the 156-byte reply, not a word index: offset 92 is word 23.
    std::size_t offset;
    // When set, the expected figure is the word shifted right by one, so an odd word loses its
    // last bit.
    bool half;
    const char* arg;      // nullptr: no null line
    const char* getFail;  // line 2 filled in; nullptr: no failure line
};

// Several rows share a word on purpose. Offsets 68, 72 and 92 are each read raw by one function
// and halved by another, while both speeds read offset 84 raw. The texts are compared with the
// printed output, so their doubled spaces must stay.
const LineRow kLineRows[] = {
    {"SendRtpPackets", Tr104LineSendRtpPackets, 36, false, "pSendRtpPacketsNum",
     "get line[2] total send rtp packets number failed.\n"},
    {"RcvdRtpPackets", Tr104LineRcvdRtpPackets, 44, false, "pRcvdRtpPacketsNum",
     "get line[2] total received rtp packets number  failed.\n"},
    {"SendRtpBytes", Tr104LineSendRtpBytes, 40, false, nullptr, nullptr},
    {"RcvdRtpBytes", Tr104LineRcvdRtpBytes, 48, false, "pRcvdRtpBytesNum", nullptr},
    {"LostRtpPackets", Tr104LineLostRtpPackets, 52, false, "pLostRtpPackets",
     "get line[2] total lost rtp packets number failed.\n"},
    {"LostRtpPacketsPercent", Tr104LineLostRtpPacketsPercent, 56, false, "pLostRtpPacketsPercent",
     "get line[2]  lost rtp packet Percent failed.\n"},
    {"LostFarEndPacketsPercent", Tr104LineLostFarEndPacketsPercent, 64, false, "pLostFarEndPacketsPercent",
     "get line[2]  lost far end packets percent failed.\n"},
    {"ErrorRtpPackets", Tr104LineErrorRtpPackets, 96, false, "pErrorRtpPackets", "get line[2] error rtp packets failed.\n"},
    {"NetworkAvgDelay", Tr104LineNetworkAvgDelay, 92, false, "pNetworkAvgDelay",
     "get line[2] network average delay failed.\n"},
    {"AverageRoundTripDelay", Tr104LineAverageRoundTripDelay, 92, true, nullptr, "get line[2] RoundTripDelay failed.\n"},
    {"RtpJitter", Tr104LineRtpJitter, 68, false, "pRtpJitter", "get line[2] rtp jitter failed.\n"},
    {"AverageReceiveInterarrivalJitter", Tr104LineAverageReceiveInterarrivalJitter, 68, true, nullptr,
     "get line[2] AverageReceiveInterarrivalJitter failed.\n"},
    {"AverageFarEndInterarrivalJitter", Tr104LineAverageFarEndInterarrivalJitter, 72, true, nullptr,
     "get line[2] AverageFarEndInterarrivalJitter failed.\n"},
    {"RtpFarEndJitter", Tr104LineRtpFarEndJitter, 72, false, "pRtpFarEndJitter",
     "get line[2] rtp far end jitter failed.\n"},
    {"JitterBufferOverruns", Tr104LineJitterBufferOverruns, 76, false, "pJitterBufferOverrunsNum", nullptr},
    {"JitterBufferUnderruns", Tr104LineJitterBufferUnderruns, 80, false, "pJitterBufferUnderrunsNum",
     "get line[2] total jitter buffer underruns number failed.\n"},
    {"UpStreamSpeed", Tr104LineUpStreamSpeed, 84, false, "pUpStreamSpeed", "get line[2] voip up stream speed failed.\n"},
    {"DownStreamSpeed", Tr104LineDownStreamSpeed, 84, false, "pDownStreamSpeed",
     "get line[2] voip down stream speed failed.\n"},
};

TEST_F(Rtp, LineFiguresReadTheirWordUnderEveryProtocol) {
    const auto reply = tr104test::distinctWords<39>(0x10000);
    // One rule serves all the loops below: clearing the recorded requests leaves the rule in
    // place.
    sim.setRule(kGetLineRtp, Rule::replyWith(reply.w));
    for (const unsigned protocol : {kSip, kH248, 0u}) {
        setProtocol(protocol);
        for (const LineRow& r : kLineRows) {
            SCOPED_TRACE(std::string(r.name) + " under " + std::to_string(protocol));
            // Without this the requests of earlier rows would still be recorded and the check for
            // a single request could not hold.
            sim.clearRequests();
            // A start value unlike the expected ones shows up a function that returns 0 without
            // writing its result.
            unsigned value = 0x5555;
            EXPECT_EQ(r.fn(0, &value, loc(2)), 0);
            EXPECT_EQ(value, r.half ? reply.at(r.offset) >> 1 : reply.at(r.offset));
            // The whole request is compared, so a stray value in another word fails too, not only
            // a wrong line number at offset 0.
            EXPECT_EQ(requestWords<39>(onlyRequest(kGetLineRtp)), request<39>({{0, 2}}));
        }
    }
}

// Uses literal results rather than a shift in the test: 31 gives 15, 9 gives 4 and 4 gives 2.
// Offset 92 is read both ways, as 15 for the round trip and as 31 for the network delay.
TEST_F(Rtp, DerivedFiguresHalveTheirWord) {
    // Words that are not set read as zero, and the printed text checked at the end of this test
    // relies on that for the packet count at offset 36.
    RtpBlock reply;
    reply.at(92) = 31;  // network average delay
    reply.at(72) = 9;   // far-end jitter
    reply.at(68) = 4;   // receive jitter
    sim.setRule(kGetLineRtp, Rule::replyWith(reply.w));
    struct Case {
        LineFn fn;
        unsigned expected;
    };
    for (const Case c : {Case{Tr104LineAverageRoundTripDelay, 15}, Case{Tr104LineAverageFarEndInterarrivalJitter, 4},
                         Case{Tr104LineAverageReceiveInterarrivalJitter, 2}, Case{Tr104LineNetworkAvgDelay, 31}}) {
        unsigned value = 0;
        EXPECT_EQ(c.fn(0, &value, loc(1)), 0);
        EXPECT_EQ(value, c.expected);
    }
    // A successful read prints its figure as well, with the line number and the value in brackets.
    const auto p = printed([&] {
        unsigned value = 0;
        return Tr104LineSendRtpPackets(0, &value, loc(1));
    });
    EXPECT_TRUE(printedLine(p.out, "get line[1] total send rtp packets number [0].\n")) << p.out;
}

TEST_F(Rtp, LineFiguresRefuseBadArgumentsAndPrintTheirFailures) {
    sim.setRule(kGetLineRtp, Rule::failureMarker());
    for (const LineRow& r : kLineRows) {
        SCOPED_TRACE(r.name);
        // The lambda adapts a table function to the shared checker: it takes the flag, the output
        // pointer and the line, and builds the location from the line. A null text in the row
        // tells the checker to leave out that check.
        expectLineErrors([&](unsigned f, unsigned* v, int l) { return r.fn(static_cast<int>(f), v, loc(l)); }, r.arg,
                         r.getFail);
    }
}

// ----------------------------------------------------------- interval figures

struct IntervalRow {
    const char* name;
    LineFn fn;
    std::size_t base;  // the line's word is at base + 4 x line; 0: the figure is not an array element
    const char* arg;
    const char* getFail;  // line 2 and interval 5 filled in
};

// The two rows with base 0 are left out of the array check, since one figure is computed from two
// words and the other is a fixed 0. They still take part in the bounds and failure checks.
const IntervalRow kIntervalRows[] = {
    {"MaxRtcpTime", Tr104LineMaxRtcpTimeIntervalEnd, 108, "pMaxRtcpTime", "get line[2]  max rtcp time failed.\n"},
    {"MaximumRtpJitter", Tr104LineMaximumRtpJitterIntervalEnd, 156, "pMaxRtpJitter",
     "get line[2] 5(15 min)  maximum rtp jitter failed.\n"},
    {"JitterBufferOverruns", Tr104LineJitterBufferOverrunsIntervalEnd, 132, nullptr,
     "get line[2]  buffer overrun interval failed.\n"},
    {"JitterBufferUnderruns", Tr104LineJitterBufferUnderrunsIntervalEnd, 144, nullptr,
     "get line[2]  buffer underrun num interval failed.\n"},
    {"LostRtpPacketsPercent", Tr104LineLostRtpPacketsPercentIntervalEnd, 0, "pLostRtpPacketsPercent",
     "get line[2]  lost rtp packet Percent failed.\n"},
    {"ErrorRtpPackets", Tr104LineErrorRtpPacketsIntervalEnd, 0, nullptr,
     "get line[2]  error rtp packets interval failed.\n"},
};

TEST_F(Rtp, IntervalFiguresReadTheLinesWordOfTheInterval) {
    auto reply = tr104test::distinctWords<54>();
    reply.at(12) = 1798851600;  // the interval's end time
    sim.setRule(kGetInterval, Rule::replyWith(reply.w));
    for (const IntervalRow& r : kIntervalRows) {
        // These rows have no single reply word to compare with. The lost percentage has a test of
        // its own, and the error packets are checked after the loop.
        if (r.base == 0) continue;
        for (const int line : {1, 2}) {
            SCOPED_TRACE(std::string(r.name) + " line " + std::to_string(line));
            sim.clearRequests();
            unsigned value = 0;
            EXPECT_EQ(r.fn(0, &value, loc(line, 7)), 0);
            EXPECT_EQ(value, reply.at(r.base + 4 * static_cast<std::size_t>(line)));
            // The request carries the line at offset 8 and the interval at offset 12. In the reply
            // that same offset 12 holds the end time.
            EXPECT_EQ(requestWords<54>(onlyRequest(kGetInterval)),
                      request<54>({{8, static_cast<unsigned>(line)}, {12, 7}}));
        }
    }
    // A good exchange gives 0 error packets, whatever the reply holds.
    unsigned value = 9;
    // The value starts at 9, so the 0 must have been written by the call and cannot be left over.
    EXPECT_EQ(Tr104LineErrorRtpPacketsIntervalEnd(0, &value, loc(1, 3)), 0);
    EXPECT_EQ(value, 0u);
}

// The interval number is compared unsigned: 16 is the last one, 17 and -1 are refused alike.
TEST_F(Rtp, IntervalBounds) {
    // An all-zero reply is enough, as only the return code and the request matter here. It also
    // means the lost percentage has to succeed with a received count of 0.
    sim.setRule(kGetInterval, Rule::replyWith(IntervalBlock{}.w));
    for (const IntervalRow& r : kIntervalRows) {
        SCOPED_TRACE(r.name);
        // Both ends of the accepted range must reach the request unchanged.
        for (const int interval : {0, 16}) {
            sim.clearRequests();
            unsigned value = 5;
            EXPECT_EQ(r.fn(0, &value, loc(1, interval)), 0);
            EXPECT_EQ(requestWords<54>(onlyRequest(kGetInterval)).at(12), static_cast<unsigned>(interval));
        }
        // Cleared once before the refused calls, so the check after the loop covers all three of
        // them.
        sim.clearRequests();
        for (const int interval : {17, -1, 1000}) {
            unsigned value = 5;
            const auto p = printed([&] { return r.fn(0, &value, loc(1, interval)); });
            EXPECT_EQ(p.rc, -2);
            // A refused call leaves the caller's value as it was.
            EXPECT_EQ(value, 5u);
            // The message shows the number as signed, so -1 is printed as -1 although the
            // comparison treats it as a very large value.
            EXPECT_TRUE(printedLine(p.out, "param error, nLocate[3]=" + std::to_string(interval) + "\n")) << p.out;
        }
        expectNothingSent();
    }
}

// The end time asks for interval 0 whatever nLocate[3] says.
TEST_F(Rtp, IntervalEndTimeAlwaysAsksForTheFirstInterval) {
    IntervalBlock reply;
    reply.at(12) = 1798851600;
    sim.setRule(kGetInterval, Rule::replyWith(reply.w));
    // The values 17 and -1, which the other interval figures refuse, are accepted here because the
    // element is not used.
    for (const int interval : {0, 5, 17, -1}) {
        SCOPED_TRACE(interval);
        sim.clearRequests();
        unsigned value = 0;
        EXPECT_EQ(Tr104LineRtpStatisticsIntervalEndTime(0, &value, loc(2, interval)), 0);
        EXPECT_EQ(value, 1798851600u);
        EXPECT_EQ(requestWords<54>(onlyRequest(kGetInterval)), request<54>({{8, 2}}));
    }
    // Replaces the rule for the same command. From here on a failed exchange must give -1 and
    // leave the value alone, while a null pointer gives -2.
    sim.setRule(kGetInterval, Rule::failureMarker());
    unsigned value = 7;
    auto p = printed([&] { return Tr104LineRtpStatisticsIntervalEndTime(0, &value, loc(2, 0)); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_EQ(value, 7u);
    EXPECT_TRUE(printedLine(p.out, "get line[2]  pIntervalEndTime failed.\n")) << p.out;
    p = printed([&] { return Tr104LineRtpStatisticsIntervalEndTime(0, nullptr, loc(2, 0)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, pIntervalEndTime is null\n")) << p.out;
}

TEST_F(Rtp, IntervalFiguresRefuseAndPrintTheirFailures) {
    sim.setRule(kGetInterval, Rule::failureMarker());
    for (const IntervalRow& r : kIntervalRows) {
        SCOPED_TRACE(r.name);
        // Interval 5 is passed on each call because the jitter row's failure text names it.
        expectLineErrors([&](unsigned f, unsigned* v, int l) { return r.fn(static_cast<int>(f), v, loc(l, 5)); }, r.arg,
                         r.getFail);
    }
}

// The figure is 100 x lost / received, cut to a whole number: 1 lost against 3 received gives 33.
// With nothing received the result is 0 and no division may take place.
TEST_F(Rtp, IntervalLostPercentage) {
    struct Case {
        const char* name;
        std::uint32_t lost;
        std::uint32_t received;
        unsigned expected;
    };
    // In the 50000000 row the product is 5000000000, which wraps to 705032704 in 32 bits and would
    // give 7 after the division. In the last row the 64-bit quotient is 429496729500; it is not
    // capped at 100, and its low 32 bits, 4294967196, are what the caller gets.
    const Case cases[] = {
        {"nothing received", 3, 0, 0},
        {"a third", 1, 3, 33},
        {"none lost", 0, 45000, 0},
        // 100 x lost does not fit 32 bits: the true percentage, not the wrapped product's quotient (7).
        {"past the 32-bit product", 50000000, 100000000, 50},
        {"all lost, both at the top", 0xFFFFFFFFu, 0xFFFFFFFFu, 100},
        {"more lost than received", 0xFFFFFFFFu, 1, static_cast<unsigned>(100ull * 0xFFFFFFFFu)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IntervalBlock reply;
        reply.at(60 + 8) = c.lost;  // line 2's words
        reply.at(96 + 8) = c.received;
        reply.at(60 + 4) = 1;  // line 1's words, which must not be read
        reply.at(96 + 4) = 1;
        sim.setRule(kGetInterval, Rule::replyWith(reply.w));
        unsigned value = 0x5555;
        EXPECT_EQ(Tr104LineLostRtpPacketsPercentIntervalEnd(0, &value, loc(2, 1)), 0);
        EXPECT_EQ(value, c.expected);
    }
}

// ---------------------------------------------------------------- call session

// A session reply: the start text at offset 8, the end text at 72, given as bytes.
std::array<std::uint8_t, 140> sessionReply(const std::string& start, const std::string& end, std::uint32_t duration) {
    // The zero fill terminates a text shorter than its field. A text of 64 characters leaves no
    // zero byte in the field, which is what the unterminated case needs.
    std::array<std::uint8_t, 140> r{};
    // The copy stops at 64 bytes so that a long start text cannot run into the end text. The
    // fields follow each other: start at 8 to 71, end at 72 to 135, duration at 136 to 139.
    std::memcpy(r.data() + 8, start.data(), std::min<std::size_t>(start.size(), 64));
    std::memcpy(r.data() + 72, end.data(), std::min<std::size_t>(end.size(), 64));
    // Copied in the host's byte order, which is how the duration is expected back as a plain
    // number.
    std::memcpy(r.data() + 136, &duration, sizeof duration);
    return r;
}

TEST_F(Rtp, SessionTimesAreHandedOnTerminatedWithinSixtyFourBytes) {
    const std::string full(64, 'T');  // fills the field: no zero byte
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // At most 63 characters and a zero byte are handed on. The 63-character text passes whole,
    // while the 64-character one loses its last character to the terminator.
    const Case cases[] = {
        {"a time", "2027-01-02 01:00:00", "2027-01-02 01:00:00"},
        {"empty", "", ""},
        {"63 characters", std::string(63, 'a'), std::string(63, 'a')},
        {"unterminated", full, std::string(63, 'T')},
    };
    // The start member decides which half of the reply gets the case's text; the other half gets a
    // decoy.
    struct Fn {
        const char* name;
        int (*fn)(int, char*, int*);
        unsigned cmd;
        bool start;
    };
    for (const Fn f : {Fn{"start", Tr104SessionStartTime, kGetStart, true}, Fn{"end", Tr104SessionEndTime, kGetEnd, false}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.name) + ": " + c.name);
            sim.clearRequests();
            // The other time holds a text of its own, which must not show through.
            sim.setRule(f.cmd, Rule::replyWith(f.start ? sessionReply(c.text, "other", 0) : sessionReply("other", c.text, 0)));
            // Larger than the 64-byte field and filled with a known character, so a write beyond
            // the field shows up. For a 63-character text, bytes 64 to 79 must still hold the
            // filler.
            char buffer[80];
            std::memset(buffer, 'x', sizeof buffer);
            EXPECT_EQ(f.fn(0, buffer, loc(2, 1)), 0);
            EXPECT_EQ(std::string(buffer), c.expected);
            // Nothing past the text's zero byte is written.
            for (std::size_t i = c.expected.size() + 1; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 'x') << i;
            // Only the line goes into the request; the session index 1 from the location does not
            // appear in it.
            EXPECT_EQ(requestWords<35>(onlyRequest(f.cmd)), request<35>({{0, 2}}));
        }
    }
}

TEST_F(Rtp, SessionDurationAndTheSessionFailures) {
    // The two texts are only fillers here; the figure comes from the last word of the reply, at
    // offset 136.
    sim.setRule(kGetDuration, Rule::replyWith(sessionReply("a", "b", 280)));
    unsigned value = 0;
    EXPECT_EQ(Tr104SessionDuration(0, &value, loc(1, 0)), 0);
    EXPECT_EQ(value, 280u);
    EXPECT_EQ(requestWords<35>(onlyRequest(kGetDuration)), request<35>({{0, 1}}));

    // The functions take different output types, so each row wraps its own in a lambda without
    // captures that casts the untyped pointer. That lets one loop run the same failure checks on
    // all three.
    struct Row {
        const char* name;
        int (*call)(void* value, int* loc, int nFlag);
        unsigned cmd;
        const char* arg;
        const char* getFail;
    };
    const Row rows[] = {
        {"start", [](void* v, int* l, int f) { return Tr104SessionStartTime(f, static_cast<char*>(v), l); }, kGetStart,
         "pSessionStartTime", "get port[2] session[9] start time failed.\n"},
        {"end", [](void* v, int* l, int f) { return Tr104SessionEndTime(f, static_cast<char*>(v), l); }, kGetEnd,
         "pSessionEndTime", "get port[2] session[9] end time failed.\n"},
        {"duration", [](void* v, int* l, int f) { return Tr104SessionDuration(f, static_cast<unsigned*>(v), l); },
         kGetDuration, "pSessionDuration", "get port[2] session[9] duration failed.\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.setRule(r.cmd, Rule::failureMarker());
        sim.clearRequests();
        // The known text shows whether a failed exchange writes anything into the caller's buffer.
        char buffer[80] = "unchanged";
        auto p = printed([&] { return r.call(buffer, loc(2, 9), 0); });  // the session index is only printed
        EXPECT_EQ(p.rc, -1);
        EXPECT_STREQ(buffer, "unchanged");
        EXPECT_TRUE(printedLine(p.out, r.getFail)) << p.out;
        // Drops the request of the failed exchange, so that the check at the end of the loop body
        // covers only the refused calls.
        sim.clearRequests();
        p = printed([&] { return r.call(nullptr, loc(2, 9), 0); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, std::string("param error, ") + r.arg + " is null\n")) << p.out;
        EXPECT_EQ(r.call(buffer, loc(0, 1), 0), -2);
        EXPECT_EQ(r.call(buffer, loc(1, 1), 1), -2);
        expectNothingSent();
    }
}

// -------------------------------------------------------------- session timer

TEST_F(Rtp, SessionTimerSettingsNameThemselvesBySelector) {
    Words<6> reply;
    // Unlike both selectors and both settings, so a function that returned the reply's first word
    // would be caught.
    reply.at(0) = 9;
    reply.at(4) = 1;     // the flag
    reply.at(8) = 1800;  // the expiry time
    sim.setRule(kGetTimer, Rule::replyWith(reply.w));
    struct Row {
        LineFn fn;
        unsigned selector;
        std::size_t offset;
    };
    // Selector 1 goes with the flag at offset 4 and selector 2 with the expiry time at offset 8.
    for (const Row r : {Row{Tr104LineSessionTimerFlag, 1, 4}, Row{Tr104SipSessionTimerSessionExpires, 2, 8}}) {
        SCOPED_TRACE(r.selector);
        sim.clearRequests();
        unsigned value = 0;
        EXPECT_EQ(r.fn(0, &value, nullptr), 0);  // nLocate is not read
        EXPECT_EQ(value, reply.at(r.offset));
        EXPECT_EQ(requestWords<6>(onlyRequest(kGetTimer)), request<6>({{0, r.selector}}));
    }
    struct Set {
        LineFn fn;
        unsigned value;
        Words<6> sent;
    };
    // A set puts the selector at offset 0 and the value at the offset where the read finds it,
    // leaving the other setting's word at zero. For flag 0 the request therefore holds nothing but
    // the selector.
    const Set sets[] = {
        {Tr104SipSessionTimerSessionExpires, 1800, request<6>({{0, 2}, {8, 1800}})},
        {Tr104SipSessionTimerSessionExpires, 65535, request<6>({{0, 2}, {8, 65535}})},
        {Tr104LineSessionTimerFlag, 7, request<6>({{0, 1}, {4, 7}})},  // the flag takes any value
        {Tr104LineSessionTimerFlag, 0, request<6>({{0, 1}})},
    };
    for (const Set& s : sets) {
        SCOPED_TRACE(s.value);
        sim.clearRequests();
        unsigned value = s.value;
        EXPECT_EQ(s.fn(1, &value, loc(3)), 0);
        EXPECT_EQ(requestWords<6>(onlyRequest(kSetTimer)), s.sent);
    }
    // Cleared here and not again before the final check, so that check covers the out-of-range
    // values, the bad flag and the null pointers together.
    sim.clearRequests();
    // The upper bound is 65535, accepted above, so 65536 is the first value refused. The message
    // prints the value as signed, which turns 0xFFFFFFFF into -1.
    for (const unsigned bad : {65536u, 0xFFFFFFFFu}) {
        unsigned value = bad;
        const auto p = printed([&] { return Tr104SipSessionTimerSessionExpires(1, &value, loc(1)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, pSessionExpires [" + std::to_string(static_cast<int>(bad)) +
                                           "] is error\n"))
            << p.out;
    }
    unsigned value = 1;
    // Flag 0 reads and flag 1 writes; another value is refused before the simulator is asked.
    auto p = printed([&] { return Tr104LineSessionTimerFlag(2, &value, loc(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, nFlag[2]\n")) << p.out;
    p = printed([&] { return Tr104LineSessionTimerFlag(0, nullptr, loc(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, pLineSessionTimerFlag is null\n")) << p.out;
    p = printed([&] { return Tr104SipSessionTimerSessionExpires(1, nullptr, loc(1)); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(printedLine(p.out, "param error, pSessionExpires is null\n")) << p.out;
    expectNothingSent();

    // A failed exchange gives -1 and keeps the caller's 4, unlike the refusals above, which give
    // -2.
    sim.setRule(kGetTimer, Rule::failureMarker());
    value = 4;
    EXPECT_EQ(Tr104LineSessionTimerFlag(0, &value, loc(1)), -1);
    EXPECT_EQ(value, 4u);
}

// ---------------------------------------------------------------------- totals

struct TotalRow {
    const char* name;
    DeviceFn fn;
    std::size_t offset;
    // Chooses the expected result: the plain sum of both lines for counts, or half of that sum for
    // the percentage, the delay and the jitter.
    bool mean;
    const char* arg;
    const char* fail;
};

// The offsets match those of the single-line figures, because each total is built from the same
// reply, asked for once per line.
const TotalRow kTotalRows[] = {
    {"SendRtpPackets", Tr104SendRtpPackets, 36, false, "pSendRtpPacketsNum", "get send rtp packets failed.\n"},
    {"RcvdRtpPackets", Tr104RcvdRtpPackets, 44, false, "pRcvdRtpPacketsNum", "get rcvd rtp packets failed.\n"},
    {"SendRtpBytes", Tr104SendRtpBytes, 40, false, "pSendRtpBytesNum", "get send rtp Bytes failed.\n"},
    {"RcvdRtpBytes", Tr104RcvdRtpBytes, 48, false, "pRcvdRtpBytesNum", "get rcvd rtp Bytes failed.\n"},
    {"LostRtpPacketsPercent", Tr104LostRtpPacketsPercent, 56, true, "pLostRtpPacketsPercent",
     "get  lost rtp packet percent failed.\n"},
    {"NetworkAvgDelay", Tr104NetworkAvgDelay, 92, true, "pNetworkAvgDelay", "get network average delay failed.\n"},
    {"RtpAvgJitter", Tr104RtpAvgJitter, 68, true, "pRtpAvgJitter", "get average jitter failed.\n"},
};

TEST_F(Rtp, TotalsAddBothLinesAndMeansHalveTheSum) {
    struct Values {
        const char* name;
        std::uint32_t line1;
        std::uint32_t line2;
        unsigned sum;   // 32-bit
        unsigned mean;  // the 32-bit sum shifted right by one
    };
    // 10 + 5 = 15 halves to 7, and 3 + 4 = 7 halves to 3. In the last row 0xFFFFFFFF + 3 wraps to
    // 2 before the shift, so the mean is 1; a 64-bit sum would have given 2147483649.
    const Values values[] = {
        {"10 and 5", 10, 5, 15, 7},
        {"3 and 4", 3, 4, 7, 3},
        {"across 2^32", 0xFFFFFFFFu, 3, 2, 1},
    };
    for (const TotalRow& r : kTotalRows) {
        for (const Values& v : values) {
            SCOPED_TRACE(std::string(r.name) + ": " + v.name);
            RtpBlock line1;
            RtpBlock line2;
            line1.at(r.offset) = v.line1;
            line2.at(r.offset) = v.line2;
            // The two lines get different replies, so asking for the same line twice gives a wrong
            // sum.
            answerPerLine<39>(kGetLineRtp, {{1, line1}, {2, line2}});
            sim.clearRequests();
            unsigned value = 0;
            EXPECT_EQ(r.fn(0, &value), 0);
            EXPECT_EQ(value, r.mean ? v.mean : v.sum);
            const auto reqs = sent(2);
            // Stops the test here if a request is absent, since the lines below index the list.
            ASSERT_EQ(reqs.size(), 2u);
            EXPECT_EQ(requestWords<39>(reqs[0]), request<39>({{0, 1}}));
            EXPECT_EQ(requestWords<39>(reqs[1]), request<39>({{0, 2}}));
        }
    }
}

TEST_F(Rtp, TotalsFailAsAWholeWhenEitherLineFails) {
    for (const TotalRow& r : kTotalRows) {
        SCOPED_TRACE(r.name);
        for (const unsigned good : {1u, 2u, 0u}) {  // 0: neither line answers
            SCOPED_TRACE(good);
            RtpBlock block;
            // A partial result would show as 8, or as 4 where the sum is halved, instead of the
            // untouched start value.
            block.at(r.offset) = 8;
            if (good == 0)
                answerPerLine<39>(kGetLineRtp, {});
            else
                answerPerLine<39>(kGetLineRtp, {{good, block}});
            unsigned value = 0x5555;
            const auto p = printed([&] { return r.fn(0, &value); });
            EXPECT_EQ(p.rc, -1);
            EXPECT_EQ(value, 0x5555u);
            // The failure is printed once per call, even when neither line answers.
            EXPECT_EQ(tr104test::countOf(p.out, "] " + std::string(r.fail)), 1) << p.out;
        }
        sim.clearRequests();
        unsigned value = 0;
        const auto p = printed([&] { return r.fn(0, nullptr); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, std::string("param error, ") + r.arg + " is null\n")) << p.out;
        // The pointer is valid here, so the refusal comes from the flag alone: totals cannot be
        // set.
        EXPECT_EQ(r.fn(1, &value), -2);
        expectNothingSent();
    }
}

// ------------------------------------------------------------------- constants

TEST_F(Rtp, ConstantsAskNothing) {
    for (const unsigned protocol : {kSip, kH248, 0u}) {
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        unsigned value = 0;
        EXPECT_EQ(Tr104LineMaxRtcpTime(0, &value, loc(2)), 0);
        EXPECT_EQ(value, 1000u);
        EXPECT_EQ(Tr104LineMaxRtcpTime(0, &value, loc(3)), -2);
        EXPECT_EQ(Tr104LineMaxRtcpTime(1, &value, loc(1)), -2);
        auto p = printed([&] { return Tr104LineMaxRtcpTime(0, nullptr, loc(1)); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, pMaxRtcpTime is null\n")) << p.out;

        // Set to something other than 0, so that the expected 0 has to come from the call.
        value = 9;
        EXPECT_EQ(Tr104VoiceBandwidth(0, &value), 0);
        EXPECT_EQ(value, 0u);
        p = printed([&] { return Tr104VoiceBandwidth(0, nullptr); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, "param error, pVoiceBandwidth is null\n")) << p.out;

        // The web pages' record hooks touch nothing, whatever they are given.
        value = 9;
        EXPECT_EQ(Tr104VoiceRecordItemNumForWEB(0, &value, loc(1)), 0);
        EXPECT_EQ(Tr104VoiceRecordForWEB(7, &value, nullptr), 0);
        EXPECT_EQ(Tr104VoiceRecordForWEB(0, nullptr, loc(9)), 0);
        EXPECT_EQ(value, 9u);
    }
    // The test never clears the requests, so this one check covers the calls made under all three
    // protocols.
    expectNothingSent();
}

}  // namespace
