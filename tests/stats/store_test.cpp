// Round trips through the simulated gateway: counters and RTP figures that grow
// while a call is up and stand still on an idle line, a reset, totals across
// 2^32 with the counters set just below it, the far end and times of a session,
// interval figures, the session timer, and sets whose send fails.
#include <gtest/gtest.h>

#include <string>

#include "stats/stats_fixture.hpp"
#include "support/send_failure.hpp"
#include "tr104/tr104.h"

namespace {

using tr104test::kH248;
using tr104test::kSip;

class StatsStore : public tr104test::StatsFixture {
protected:
    void use(tr104sim::Protocol protocol) {
        // The order matters: installStats works on the store that useStore has set up, and stats
        // must refer to that store's state.
        useStore(protocol);
        stats = tr104sim::installStats(*store);
        setProtocol(static_cast<unsigned>(protocol));
    }
    unsigned read(int (*fn)(unsigned int, unsigned int*, unsigned int*), unsigned lineNumber) {
        unsigned value = 0;
        // A failed get is reported but does not stop the test; the caller then receives the
        // initial 0.
        EXPECT_EQ(fn(0, &value, line(lineNumber)), 0);
        return value;
    }
    std::shared_ptr<tr104sim::StatsState> stats;
};

TEST_F(StatsStore, CountersGrowWhileTheCallIsUpAndResetClearsThem) {
    for (const auto protocol : {tr104sim::Protocol::Sip, tr104sim::Protocol::H248}) {
        SCOPED_TRACE(static_cast<unsigned>(protocol));
        use(protocol);
        const unsigned talk1 = read(Tr104LineTotalCallsTime, 1);
        EXPECT_GT(read(Tr104LineTotalCallsTime, 1), talk1);
        const unsigned idle = read(Tr104LineTotalCallsTime, 2);
        EXPECT_EQ(read(Tr104LineTotalCallsTime, 2), idle);
        EXPECT_EQ(read(Tr104LineTotalCallTimes, 2),
                  read(Tr104LineIncomingCallsConnected, 2) + read(Tr104LineOutgoingCallsConnected, 2));

        unsigned one = 1;
        EXPECT_EQ(Tr104LineResetStatisticsFlag(1, &one, line(2)), 0);
        EXPECT_EQ(read(Tr104LineIncomingCallsReceived, 2), 0u);  // the set is sent before this get
        EXPECT_NE(read(Tr104LineIncomingCallsReceived, 1), 0u);
        std::lock_guard lock(stats->mutex);
        // One reset is expected in both protocol rounds, which relies on use() starting each round
        // with fresh counts.
        EXPECT_EQ(stats->resets[2], 1u);
    }
}

TEST_F(StatsStore, SipTotalsAcross32Bits) {
    use(tr104sim::Protocol::Sip);
    {
        std::lock_guard lock(stats->mutex);
        stats->callUp[1] = false;
        stats->line[1].nRxInviteReqs = 0xFFFFFFF0u;
        stats->line[1].nRxNoninviteReqs = 0x0Fu;
        stats->line[2].nRxInviteReqs = 5;
        stats->line[2].nRxNoninviteReqs = 0;
    }
    unsigned value = 0;
    EXPECT_EQ(Tr104RcvdReqs(0, &value), 0);
    EXPECT_EQ(value, 4u);
}

TEST_F(StatsStore, FarEndAndLocalPortOfASession) {
    use(tr104sim::Protocol::Sip);
    char address[16] = {};
    EXPECT_EQ(Tr104FarEndIPAddress(0, address, at(2, 1)), 0);
    EXPECT_STREQ(address, "192.168.30.21");
    unsigned value = 0;
    EXPECT_EQ(Tr104FarEndUDPPort(0, &value, at(2, 1)), 0);
    EXPECT_EQ(value, 20002u);
    EXPECT_EQ(Tr104SessionLocalRtpPort(0, &value, at(2, 1)), 0);
    EXPECT_EQ(value, 16390u);

    // Switching to H.248 installs the state again; the same line and session now give the port
    // kept for the line, 16388 instead of 16390.
    use(tr104sim::Protocol::H248);
    EXPECT_EQ(Tr104SessionLocalRtpPort(0, &value, at(2, 1)), 0);
    EXPECT_EQ(value, 16388u);
}

TEST_F(StatsStore, RtpFiguresGrowWhileTheCallIsUp) {
    use(tr104sim::Protocol::H248);
    int loc[4] = {1, 1, 1, 0};
    unsigned first = 0;
    unsigned next = 0;
    EXPECT_EQ(Tr104LineSendRtpPackets(0, &first, loc), 0);
    EXPECT_EQ(Tr104LineSendRtpPackets(0, &next, loc), 0);
    EXPECT_EQ(next, first + 50);
    loc[2] = 2;
    EXPECT_EQ(Tr104LineSendRtpPackets(0, &first, loc), 0);
    EXPECT_EQ(Tr104LineSendRtpPackets(0, &next, loc), 0);
    EXPECT_EQ(next, first);
    {
        std::lock_guard lock(stats->mutex);
        stats->callUp[1] = false;
        stats->rtp[1].nRtpPacketsSent = 0xFFFFFFFFu;
        stats->rtp[2].nRtpPacketsSent = 10;
    }
    unsigned total = 0;
    EXPECT_EQ(Tr104SendRtpPackets(0, &total), 0);
    // 0xFFFFFFFF + 10 is 0x100000009, which wraps to 9 in the 32-bit total.
    EXPECT_EQ(total, 9u);
}

TEST_F(StatsStore, SessionAndIntervalFiguresAndTheSessionTimer) {
    use(tr104sim::Protocol::Sip);
    int loc[4] = {1, 1, 2, 1};
    char text[64];
    EXPECT_EQ(Tr104SessionStartTime(0, text, loc), 0);
    EXPECT_STREQ(text, "2027-01-01 18:20:05");
    EXPECT_EQ(Tr104SessionEndTime(0, text, loc), 0);
    EXPECT_STREQ(text, "2027-01-01 18:24:45");
    unsigned value = 0;
    EXPECT_EQ(Tr104SessionDuration(0, &value, loc), 0);
    // From 18:20:05 to 18:24:45 is 4 minutes 40 seconds, or 280 seconds.
    EXPECT_EQ(value, 280u);

    unsigned end0 = 0;
    EXPECT_EQ(Tr104LineRtpStatisticsIntervalEndTime(0, &end0, loc), 0);
    loc[3] = 3;  // an interval in which nothing was received
    EXPECT_EQ(Tr104LineLostRtpPacketsPercentIntervalEnd(0, &value, loc), 0);
    // With no packets received the loss percentage must still be a defined 0, while the jitter of
    // the same interval keeps its own figure.
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(Tr104LineMaximumRtpJitterIntervalEnd(0, &value, loc), 0);
    EXPECT_EQ(value, 23u);

    unsigned expires = 900;
    EXPECT_EQ(Tr104SipSessionTimerSessionExpires(1, &expires, nullptr), 0);
    unsigned flag = 0;
    // Clearing the flag must not disturb the expiry set before it, which still reads 900 below.
    EXPECT_EQ(Tr104LineSessionTimerFlag(1, &flag, nullptr), 0);
    EXPECT_EQ(Tr104SipSessionTimerSessionExpires(0, &value, nullptr), 0);
    EXPECT_EQ(value, 900u);
    EXPECT_EQ(Tr104LineSessionTimerFlag(0, &value, nullptr), 0);
    EXPECT_EQ(value, 0u);
}

TEST_F(StatsStore, RefusedSendsAreReported) {
    use(tr104sim::Protocol::Sip);
    struct Stack {
        unsigned protocol;
        unsigned cmd;
    };
    for (const Stack s : {Stack{kSip, 0x40de}, Stack{kH248, 0x3068}}) {
        SCOPED_TRACE(s.protocol);
        setProtocol(s.protocol);
        // The failure lasts for one round of the loop, so the next protocol gets its own object
        // and its own count; a count of 1 means the send was not retried.
        tr104test::SendFailure failure(s.cmd);
        unsigned one = 1;
        const auto p = printed([&] { return Tr104LineResetStatisticsFlag(1, &one, line(2)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_EQ(failure.refused(), 1);
        EXPECT_TRUE(printedLine(p.out, "line[2] reset statistics flag msg snd failed.\n")) << p.out;
    }
    // The loop leaves H.248 selected, so this session timer set is made under that protocol.
    tr104test::SendFailure failure(0x40a6);
    unsigned expires = 1800;
    const auto p = printed([&] { return Tr104SipSessionTimerSessionExpires(1, &expires, nullptr); });
    EXPECT_EQ(p.rc, -1);
    EXPECT_EQ(failure.refused(), 1);
    EXPECT_TRUE(printedLine(p.out, "SET_SESSION_TIMER_PARAM_ID msg snd failed.\n")) << p.out;
}

}  // namespace
