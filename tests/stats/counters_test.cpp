// Call and signalling counters: the word each counter reads from the line's
// counter block under SIP and under H.248, the SIP-only counters and their
// H.248 stubs, the sums (new transactions, connected calls, the SIP gateway
// totals) with their wrap at 2^32 and their failing lines, the H.248 gateway
// counters, and every argument error and failure line.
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
using LineFn = int (*)(unsigned int, unsigned int*, unsigned int*);
using DeviceFn = int (*)(unsigned int, unsigned int*);

// Used both as the key for the prepared reply and as the command expected on the request, so a
// counter that asks with the other stack's command fails its test.
constexpr unsigned kSipStats = 0x40df;
constexpr unsigned kH248Stats = 0x3069;
using SipBlock = Words<27>;   // 108 bytes
using H248Block = Words<31>;  // 124 bytes

// Tests that never call setProtocol, such as the SIP transaction and total ones, depend on the
// fixture starting under SIP. A test for H.248 has to switch first.
class Counters : public tr104test::StatsFixture {};

// ---------------------------------------------------------------- call counters

struct CallRow {
    // Goes into SCOPED_TRACE, so a failure inside the loops tells which row it belongs to.
    const char* name;
    // Entry point that picks the implementation by the active protocol. The other two function
    // members are called directly, and each must give the same result as this one while its stack
    // is active.
    LineFn common;
    LineFn sip;
    LineFn h248;
    // Byte offset into the reply block, a multiple of four. One offset serves both stacks here,
    // because the call counters sit at the same place in the SIP and the H.248 block.
    std::size_t offset;
    const char* arg;
    const char* getFail;  // with the line filled in; nullptr: none
};

const CallRow kCallRows[] = {
    {"IncomingCallsReceived", Tr104LineIncomingCallsReceived, Tr104LineIncomingCallsReceivedSip,
     Tr104LineIncomingCallsReceivedH248, 4, "pIncomingCallsReceived", "get line[2] total incoming calls received failed.\n"},
    {"IncomingCallsAnswered", Tr104LineIncomingCallsAnswered, Tr104LineIncomingCallsAnsweredSip,
     Tr104LineIncomingCallsAnsweredH248, 8, "pIncomingCallsAnswered", "get line[2] total incoming calls answered failed.\n"},
    {"IncomingCallsConnected", Tr104LineIncomingCallsConnected, Tr104LineIncomingCallsConnectedSip,
     Tr104LineIncomingCallsConnectedH248, 12, "pIncomingCallsConnected",
     "get line[2] total incoming calls connected failed.\n"},
    {"IncomingCallsFailed", Tr104LineIncomingCallsFailed, Tr104LineIncomingCallsFailedSip,
     Tr104LineIncomingCallsFailedH248, 16, "pIncomingCallsFailed",
     "get line[2] total incoming calls failed number failed.\n"},
    {"OutgoingCallsAttempted", Tr104LineOutgoingCallsAttempted, Tr104LineOutgoingCallsAttemptedSip,
     Tr104LineOutgoingCallsAttemptedH248, 20, "pOutgoingCallsAttempted",
     "get line[2] total outgoing calls attempted failed.\n"},
    {"OutgoingCallsAnswered", Tr104LineOutgoingCallsAnswered, Tr104LineOutgoingCallsAnsweredSip,
     Tr104LineOutgoingCallsAnsweredH248, 24, "pOutgoingCallsAnswered", "get line[2] total outgoing calls answered failed.\n"},
    {"OutgoingCallsConnected", Tr104LineOutgoingCallsConnected, Tr104LineOutgoingCallsConnectedSip,
     Tr104LineOutgoingCallsConnectedH248, 28, "pOutgoingCallsConnected",
     "get line[2] total outgoing calls connected failed.\n"},
    {"OutgoingCallsFailed", Tr104LineOutgoingCallsFailed, Tr104LineOutgoingCallsFailedSip,
     Tr104LineOutgoingCallsFailedH248, 32, "pOutgoingCallsFailed",
     "get line[2] total outgoing calls failed number failed.\n"},
    {"TotalCallsDropped", Tr104LineTotalCallsDropped, Tr104LineTotalCallsDroppedSip, Tr104LineTotalCallsDroppedH248, 36,
     "pTotalCallsDropped", "get line[2] total outgoing calls dropped failed.\n"},
    {"TotalCallsTime", Tr104LineTotalCallsTime, Tr104LineTotalCallsTimeSip, Tr104LineTotalCallsTimeH248, 40,
     "pTotalCallsTime", "get line[2] total calls time failed.\n"},
    {"TotalCallsSetupTimer", Tr104LineTotalCallsSetupTimer, Tr104LineTotalCallsSetupTimerSip,
     Tr104LineTotalCallsSetupTimerH248, 44, "pCallsSetupTimer", nullptr},
    {"TotalCallTerminateFails", Tr104LineTotalCallTerminateFails, Tr104LineTotalCallTerminateFailsSip,
     Tr104LineTotalCallTerminateFailsH248, 48, "pCallTerminateFails", "get line[2] total call terminate failed.\n"},
    {"TotalPotsReleaseCounts", Tr104LineTotalPotsReleaseCounts, Tr104LineTotalPotsReleaseCountsSip,
     Tr104LineTotalPotsReleaseCountsH248, 52, "pPotsReleaseCounts", "get line[2] total pots release counts fail.\n"},
    {"TotalPotsOffHookTimer", Tr104LineTotalPotsOffHookTimer, Tr104LineTotalPotsOffHookTimerSip,
     Tr104LineTotalPotsOffHookTimerH248, 56, "pPotsOffHookTimer", "get line[2] total pots off hook timer failed.\n"},
};

// Crosses the 14 rows with both stacks and with two ways of calling. The reply words are all
// different, so a function reading a neighbouring word returns a wrong number instead of passing
// by chance.
TEST_F(Counters, CallCountersReadTheirWordOfEitherStacksBlock) {
    struct Stack {
        unsigned protocol;
        unsigned cmd;
    };
    // Protocol and command must change together: the rule is stored under the command, and a
    // request sent with the other one would not find it.
    for (const Stack stack : {Stack{kSip, kSipStats}, Stack{kH248, kH248Stats}}) {
        setProtocol(stack.protocol);
        const auto sipReply = tr104test::distinctWords<27>();
        // Built from another argument than the SIP block, to keep the two stacks' expected numbers
        // apart.
        const auto h248Reply = tr104test::distinctWords<31>(0x100000);
        // The two replies have different sizes, 27 and 31 words, and so different types. That is
        // why the branch selects a whole setRule call and not a common reply variable.
        if (stack.protocol == kSip)
            sim.setRule(stack.cmd, Rule::replyWith(sipReply.w));
        else
            sim.setRule(stack.cmd, Rule::replyWith(h248Reply.w));
        for (const CallRow& r : kCallRows) {
            SCOPED_TRACE(std::string(r.name) + (stack.protocol == kSip ? " SIP" : " H.248"));
            const std::uint32_t expected = stack.protocol == kSip ? sipReply.at(r.offset) : h248Reply.at(r.offset);
            // The common function and the implementation of the active stack alike.
            for (LineFn fn : {r.common, stack.protocol == kSip ? r.sip : r.h248}) {
                // Needed before each call, since onlyRequest below expects exactly one request and
                // would otherwise also see those of earlier rows.
                sim.clearRequests();
                // A filler that shows up in the comparison if a function returns 0 without writing
                // its result.
                unsigned value = 0x5555;
                EXPECT_EQ(fn(0, &value, line(2)), 0);
                EXPECT_EQ(value, expected);
                const auto req = onlyRequest(stack.cmd);
                // Word 0 of the request carries the line number, here 2. Requests are compared
                // over 31 words under both stacks, whereas the SIP transaction counters further
                // down are compared over 27.
                EXPECT_EQ(requestWords<31>(req), request<31>({{0, 2}}));
            }
        }
    }
}

TEST_F(Counters, CallCountersRefuseBadArgumentsAndPrintTheirFailures) {
    for (const unsigned protocol : {kSip, kH248}) {
        setProtocol(protocol);
        // The failure has to be set under the active stack's command, or the read would not meet
        // it and the failure text would not be printed.
        sim.setRule(protocol == kSip ? kSipStats : kH248Stats, Rule::failureMarker());
        for (const CallRow& r : kCallRows) {
            SCOPED_TRACE(std::string(r.name) + (protocol == kSip ? " SIP" : " H.248"));
            // The lambda adapts the helper's int line number to line(), and passes flag and result
            // pointer through unchanged so that the helper can spoil one argument at a time. A
            // null getFail, as for TotalCallsSetupTimer, means that no failure text is expected.
            expectLineErrors([&](unsigned f, unsigned* v, int l) { return r.common(f, v, line(static_cast<unsigned>(l))); },
                             r.arg, r.getFail);
        }
    }
}

// Takes one function from each family: call counter, SIP transaction counter, device total, packet
// loss and reset flag. With no stack to dispatch to, the result is -1, which differs from the -2
// given for bad arguments.
TEST_F(Counters, NoProtocolReadsNothing) {
    setProtocol(0);
    unsigned value = 7;
    EXPECT_EQ(Tr104LineIncomingCallsReceived(0, &value, line(1)), -1);
    EXPECT_EQ(Tr104LineRxInviteReqs(0, &value, line(1)), -1);
    EXPECT_EQ(Tr104RcvdReqs(0, &value), -1);
    EXPECT_EQ(Tr104NgnPacketLoss(0, &value), -1);
    EXPECT_EQ(Tr104LineResetStatisticsFlag(0, &value, line(1)), -1);
    // The five calls share one variable, so this single check at the end catches a write by any of
    // them.
    EXPECT_EQ(value, 7u);
    expectNothingSent();
}

// ------------------------------------------------------- SIP transaction counters

struct SipRow {
    const char* name;
    LineFn common;
    LineFn sip;
    LineFn h248;
    // Byte offset into the SIP block alone. The H.248 block holds other counters at some of these
    // offsets, as kGatewayRows shows for 60 to 72.
    std::size_t offset;
    const char* arg;  // nullptr: a null pointer is reported by the result alone
    // Unlike the call counter texts, these carry no line number.
    const char* getFail;
};

// Continues where kCallRows ends, from 60 to 104, the last word of the 108-byte block. First
// transmissions and retransmissions alternate: 60 is a count, 64 its retransmissions, 68 the next
// count. The sum of new transactions further down relies on this pattern.
const SipRow kSipRows[] = {
    {"RxInviteReqs", Tr104LineRxInviteReqs, Tr104LineRxInviteReqsSip, Tr104LineRxInviteReqsH248, 60, "pRxInviteReqs",
     "get rcvdINVITE failed.\n"},
    {"RxInviteRetrans", Tr104LineRxInviteRetrans, Tr104LineRxInviteRetransSip, Tr104LineRxInviteRetransH248, 64,
     "pRxInviteRetrans", "get rcvdINVITERetrans failed.\n"},
    {"RxNoninviteReqs", Tr104LineRxNoninviteReqs, Tr104LineRxNoninviteReqsSip, Tr104LineRxNoninviteReqsH248, 68,
     "pRxNoninviteReqs", "get pRxNoninviteReqs failed.\n"},
    {"RxNoninviteRetrans", Tr104LineRxNoninviteRetrans, Tr104LineRxNoninviteRetransSip,
     Tr104LineRxNoninviteRetransH248, 72, "pRxNoninviteRetrans", "get RxNoninviteRetransfailed.\n"},
    {"RxResponse", Tr104LineRxResponse, Tr104LineRxResponseSip, Tr104LineRxResponseH248, 76, "pRxResponse",
     "get rcvdResponse failed.\n"},
    {"RxResponseRetrans", Tr104LineRxResponseRetrans, Tr104LineRxResponseRetransSip, Tr104LineRxResponseRetransH248,
     80, nullptr, "get rcvdResponseRetrans failed.\n"},
    {"TxInviteReqs", Tr104LineTxInviteReqs, Tr104LineTxInviteReqsSip, Tr104LineTxInviteReqsH248, 84, "pTxInviteReqs",
     "get sentINVITE failed.\n"},
    {"TxInviteRetrans", Tr104LineTxInviteRetrans, Tr104LineTxInviteRetransSip, Tr104LineTxInviteRetransH248, 88,
     "pTxInviteRetrans", "get sentINVITERetrans failed.\n"},
    {"TxNoninviteReqs", Tr104LineTxNoninviteReqs, Tr104LineTxNoninviteReqsSip, Tr104LineTxNoninviteReqsH248, 92,
     "pTxNoninviteReqs", "get sentNonInviteReq failed.\n"},
    {"TxNoninviteRetrans", Tr104LineTxNoninviteRetrans, Tr104LineTxNoninviteRetransSip,
     Tr104LineTxNoninviteRetransH248, 96, "pTxNoninviteRetrans", "get sentNonInviteReqRetrans failed.\n"},
    {"TxResponse", Tr104LineTxResponse, Tr104LineTxResponseSip, Tr104LineTxResponseH248, 100, "pTxResponse",
     "get sentResponse failed.\n"},
    {"TxResponseRetrans", Tr104LineTxResponseRetrans, Tr104LineTxResponseRetransSip, Tr104LineTxResponseRetransH248,
     104, "pTxResponseRetrans", "get sentResponseRetrans failed.\n"},
};

TEST_F(Counters, SipTransactionCountersReadTheirWord) {
    const auto reply = tr104test::distinctWords<27>();
    sim.setRule(kSipStats, Rule::replyWith(reply.w));
    for (const SipRow& r : kSipRows) {
        SCOPED_TRACE(r.name);
        for (LineFn fn : {r.common, r.sip}) {
            sim.clearRequests();
            unsigned value = 0x5555;
            EXPECT_EQ(fn(0, &value, line(1)), 0);
            EXPECT_EQ(value, reply.at(r.offset));
            EXPECT_EQ(requestWords<27>(onlyRequest(kSipStats)), request<27>({{0, 1}}));
        }
    }
    // The one counter with a trace.
    unsigned value = 0;
    // The trace prints the counter in decimal, hence to_string on the word at offset 60. The rule
    // set at the top is still in force, so the call succeeds again.
    const auto p = printed([&] { return Tr104LineRxInviteReqs(0, &value, line(1)); });
    EXPECT_TRUE(printedLine(p.out, "get rcvdINVITE[" + std::to_string(reply.at(60)) + "]\n")) << p.out;
}

// For RxResponseRetrans the argument name is null: the helper then expects the error result for a
// null pointer but no text.
TEST_F(Counters, SipTransactionCountersFailAndRefuseWithTheirLines) {
    sim.setRule(kSipStats, Rule::failureMarker());
    for (const SipRow& r : kSipRows) {
        SCOPED_TRACE(r.name);
        expectLineErrors([&](unsigned f, unsigned* v, int l) { return r.common(f, v, line(static_cast<unsigned>(l))); },
                         r.arg, r.getFail);
    }
}

// Under H.248 the common functions have nothing to call, while the H.248 implementations are stubs.
TEST_F(Counters, SipTransactionCountersUnderH248) {
    setProtocol(kH248);
    for (const SipRow& r : kSipRows) {
        SCOPED_TRACE(r.name);
        unsigned value = 0x5555;
        // The common function answers -1 here, while the stub called directly answers 0. A caller
        // going through the common function can therefore tell that the counter does not exist
        // under H.248.
        EXPECT_EQ(r.common(0, &value, line(1)), -1);
        EXPECT_EQ(r.h248(0, &value, line(1)), 0);
        EXPECT_EQ(r.h248(0, nullptr, line(9)), 0);
        EXPECT_EQ(value, 0x5555u);
    }
    unsigned value = 0x5555;
    // The exception to the -1 above: the common function for new transactions returns 0 under
    // H.248 and leaves the result untouched. A caller who ignores this reads whatever the variable
    // held before.
    EXPECT_EQ(Tr104LineNewTransactions(0, &value, line(1)), 0);
    EXPECT_EQ(Tr104LineNewTransactionsH248(0, &value, line(1)), 0);
    EXPECT_EQ(value, 0x5555u);
    expectNothingSent();
}

// ------------------------------------------------------------------------ sums

TEST_F(Counters, NewTransactionsAddsRequestsAndResponsesWithoutRetransmissions) {
    struct Case {
        const char* name;
        std::uint32_t base;  // word at offset 60 + 4 k holds base + k + 1
        unsigned expected;
    };
    // 1 + 3 + 5 + 7 + 9 + 11; and six words just below 2^32, whose sum wraps.
    for (const Case c : {Case{"small", 0, 36}, Case{"wrapping", 0xFFFFFFF0u, 36u + 6u * 0xFFFFFFF0u}}) {
        SCOPED_TRACE(c.name);
        sim.clearRequests();
        SipBlock reply;
        // Fills the 12 words from 60 to 104. Even k are requests and responses, odd k
        // retransmissions. With base 0 the even ones hold 1, 3, 5, 7, 9 and 11, which add up to
        // 36; counting the retransmissions too would give 78. With base 0xFFFFFFF0 the words stay
        // below 2^32 and only their sum wraps, to 0xFFFFFFC4.
        for (std::size_t k = 0; k < 12; ++k) reply.at(60 + 4 * k) = c.base + static_cast<std::uint32_t>(k) + 1;
        sim.setRule(kSipStats, Rule::replyWith(reply.w));
        unsigned value = 0;
        EXPECT_EQ(Tr104LineNewTransactions(0, &value, line(1)), 0);
        EXPECT_EQ(value, c.expected);
        // The six words come out of one reply, so a single request is expected. TotalCallTimes
        // below makes two.
        onlyRequest(kSipStats);
    }
    sim.setRule(kSipStats, Rule::failureMarker());
    unsigned value = 9;
    const auto p = printed([&] { return Tr104LineNewTransactions(0, &value, line(1)); });
    EXPECT_EQ(p.rc, -1);
    // A failed read leaves the caller's earlier value in place.
    EXPECT_EQ(value, 9u);
    EXPECT_TRUE(printedLine(p.out, "get NewTransactions failed.\n")) << p.out;
}

// Despite its name, the function under test adds two call counts, incoming and outgoing connected.
// It reads them one after the other, so there are two places to fail, each with its own text.
TEST_F(Counters, TotalCallTimesAddsConnectedCallsAndFailsWithEitherRead) {
    for (const unsigned protocol : {kSip, kH248}) {
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        const unsigned cmd = protocol == kSip ? kSipStats : kH248Stats;
        // The larger block serves both stacks, because offsets 12 and 28 mean the same in either
        // and the SIP block is the shorter one.
        H248Block reply;
        reply.at(12) = 0xFFFFFFFFu;  // incoming connected
        reply.at(28) = 2;            // outgoing connected: the sum wraps to 1
        answerPerLine<31>(cmd, {{2, reply}});
        sim.clearRequests();
        unsigned value = 0;
        EXPECT_EQ(Tr104LineTotalCallTimes(0, &value, line(2)), 0);
        EXPECT_EQ(value, 1u);
        // One exchange for the incoming count and one for the outgoing, even though a single reply
        // holds both words.
        EXPECT_EQ(sent(2).size(), 2u);

        // Line 1 has no record: the first read fails, and nothing more is asked.
        sim.clearRequests();
        value = 5;
        auto p = printed([&] { return Tr104LineTotalCallTimes(0, &value, line(1)); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_EQ(value, 5u);
        EXPECT_TRUE(printedLine(p.out, "\n get total incoming calls connected failed.\n")) << p.out;
        // Exactly one request shows that the outgoing count is not read after the incoming one has
        // failed.
        EXPECT_EQ(sim.requestCount(), 1u);

        // The second read fails.
        sim.clearRequests();
        Rule once = Rule::replyWith(reply.w);
        // The single-use reply serves the incoming read. Once it is spent, the empty per-line
        // table set below leaves the outgoing read without a record, and that read fails.
        once.times = 1;
        sim.setRule(cmd, once);
        answerPerLine<31>(cmd, {});
        p = printed([&] { return Tr104LineTotalCallTimes(0, &value, line(2)); });
        EXPECT_EQ(p.rc, -1);
        // The value is still 5 from the first failure case. The incoming count had been read
        // successfully by then, so this shows that no partial sum is written.
        EXPECT_EQ(value, 5u);
        EXPECT_TRUE(printedLine(p.out, "\n get total outgoing calls connected failed.\n")) << p.out;
        EXPECT_EQ(Tr104LineTotalCallTimes(0, nullptr, line(2)), -2);
        EXPECT_EQ(Tr104LineTotalCallTimes(0, &value, line(0)), -2);
    }
}

struct TotalRow {
    const char* name;
    DeviceFn fn;
    // Unfilled entries become 0 through aggregate initialization and so end the list. A counter at
    // offset 0 could not be expressed in this table.
    std::size_t offsets[4];  // of each line's block, 0 for none
    const char* arg;
    // Expected once for a failing line, however many of its counters were tried.
    const char* lineFail;
};

// Requests add INVITE and non-INVITE, responses have a single counter, and retransmissions take
// four from both directions. These sums hold under SIP; kGatewayRows tests some of the same
// functions under H.248, where each reads one word.
const TotalRow kTotalRows[] = {
    {"RcvdReqs", Tr104RcvdReqs, {60, 68}, "pRcvdReqs", "get rcvd Reqs failed.\n"},
    {"SendReqs", Tr104SendReqs, {84, 92}, "pSendReqs", "get send Reqs failed.\n"},
    {"RcvdResponses", Tr104RcvdResponses, {76}, "pRcvdResponses", "get rcvd response failed.\n"},
    {"SendResponses", Tr104SendResponses, {100}, "pSendResponses", "get send responses failed.\n"},
    {"NgnPacketRetrans", Tr104NgnPacketRetrans, {88, 96, 64, 72}, "pNgnPacketRetransNum",
     "get ngn packet retransfer num failed.\n"},
};

// Counts the offsets before the first 0. The bound is tested before the element is read, which
// matters for NgnPacketRetrans: its four entries are all used and no 0 follows them.
std::size_t partsOf(const TotalRow& r) {
    std::size_t n = 0;
    while (n < 4 && r.offsets[n] != 0) ++n;
    return n;
}

TEST_F(Counters, SipTotalsAddTheirCountersOfBothLinesOnceEach) {
    const auto line1 = tr104test::distinctWords<27>();
    auto line2 = tr104test::distinctWords<27>(0x10000000);
    for (const TotalRow& r : kTotalRows) {
        SCOPED_TRACE(r.name);
        answerPerLine<27>(kSipStats, {{1, line1}, {2, line2}});
        sim.clearRequests();
        std::uint32_t expected = 0;
        // Added in 32 bits like the result, so a sum beyond 2^32 would wrap here too.
        for (std::size_t i = 0; i < partsOf(r); ++i) expected += line1.at(r.offsets[i]) + line2.at(r.offsets[i]);
        unsigned value = 0;
        EXPECT_EQ(r.fn(0, &value), 0);
        EXPECT_EQ(value, expected);
        // One exchange per line and counter, line 1 first.
        const auto reqs = sent(2 * partsOf(r));
        // An assertion that ends the test, because the loop below indexes by this size. RcvdReqs
        // needs 4 requests, NgnPacketRetrans 8.
        ASSERT_EQ(reqs.size(), 2 * partsOf(r));
        for (std::size_t i = 0; i < reqs.size(); ++i) {
            EXPECT_EQ(reqs[i].cmd, kSipStats);
            EXPECT_EQ(requestWords<27>(reqs[i]), request<27>({{0, i < partsOf(r) ? 1u : 2u}}));
        }
    }
}

TEST_F(Counters, SipTotalsWrapAt32Bits) {
    SipBlock line1;
    SipBlock line2;
    line1.at(60) = 0xFFFFFFFEu;
    line1.at(68) = 1;
    line2.at(60) = 3;
    line2.at(68) = 0;
    answerPerLine<27>(kSipStats, {{1, line1}, {2, line2}});
    unsigned value = 0;
    EXPECT_EQ(Tr104RcvdReqs(0, &value), 0);
    EXPECT_EQ(value, 2u);
}

// A total tolerates one failing line: it returns 0 with the other line's sum and reports the gap
// by a printed line alone. It fails with -1 when both lines fail.
TEST_F(Counters, SipTotalsLeaveOutAFailingLineAndFailWithoutAny) {
    const auto good = tr104test::distinctWords<27>();
    for (const TotalRow& r : kTotalRows) {
        SCOPED_TRACE(r.name);
        for (const unsigned failing : {1u, 2u}) {
            SCOPED_TRACE(failing);
            // Turns 1 into 2 and 2 into 1.
            const unsigned other = 3 - failing;
            answerPerLine<27>(kSipStats, {{other, good}});
            sim.clearRequests();
            std::uint32_t expected = 0;
            for (std::size_t i = 0; i < partsOf(r); ++i) expected += good.at(r.offsets[i]);
            unsigned value = 0;
            const auto p = printed([&] { return r.fn(0, &value); });
            EXPECT_EQ(p.rc, 0);
            EXPECT_EQ(value, expected);
            // The leading bracket and space tie the match to the end of the print prefix. The
            // count of 1 holds for NgnPacketRetrans as well, where four reads fail on the same
            // line.
            EXPECT_EQ(tr104test::countOf(p.out, "] " + std::string(r.lineFail)), 1) << p.out;
            EXPECT_EQ(sim.requestCount(), 2 * partsOf(r));  // the failing line's reads are all made
        }
        // Neither line answers: there is no total, and nothing is written.
        answerPerLine<27>(kSipStats, {});
        unsigned value = 0x5555;
        const auto p = printed([&] { return r.fn(0, &value); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_EQ(value, 0x5555u);
        // One text for each of the two lines, with no further text expected for the missing total.
        EXPECT_EQ(tr104test::countOf(p.out, "] " + std::string(r.lineFail)), 2) << p.out;

        // Drops the requests of the failed totals, so that the check at the end of the row covers
        // the argument errors alone.
        sim.clearRequests();
        const auto q = printed([&] { return r.fn(0, nullptr); });
        EXPECT_EQ(q.rc, -2);
        EXPECT_TRUE(printedLine(q.out, std::string("param error, ") + r.arg + " is null\n")) << q.out;
        EXPECT_EQ(r.fn(1, &value), -2);
        expectNothingSent();
    }
}

// ------------------------------------------------------------- gateway counters

struct GatewayRow {
    const char* name;
    DeviceFn fn;
    // The H.248 implementation, called directly. It must agree with fn while H.248 is active.
    DeviceFn h248;
    std::size_t offset;
    const char* arg;
    const char* getFail;
    // Set for the three counters that SIP does not have. There the function succeeds with 0 and
    // sends no request.
    bool zeroUnderSip;
};

// Offsets 60 to 72 are also used in the SIP block, but for other counters: 68 is received
// responses here and received non-INVITE requests in kSipRows. Offsets 108 to 120 lie past the end
// of the 108-byte SIP block, so these reads need the 124-byte one.
const GatewayRow kGatewayRows[] = {
    {"RcvdReqs", Tr104RcvdReqs, Tr104RcvdReqsH248, 60, "pRcvdReqs", "get ngn recv req failed.\n", false},
    {"SendReqs", Tr104SendReqs, Tr104SendReqsH248, 64, "pSendReqs", "get ngn send req failed.\n", false},
    {"RcvdResponses", Tr104RcvdResponses, Tr104RcvdResponsesH248, 68, "pRcvdResponses", "get ngn recv reply failed.\n",
     false},
    {"SendResponses", Tr104SendResponses, Tr104SendResponsesH248, 72, "pSendResponses", "get ngn send reply failed.\n",
     false},
    {"NgnPacketLoss", Tr104NgnPacketLoss, Tr104NgnPacketLossH248, 108, "pNgnPacketLossNum", "get ngn loss failed.\n",
     true},
    {"NgnPacketRetrans", Tr104NgnPacketRetrans, Tr104NgnPacketRetransH248, 112, "pNgnPacketRetransNum",
     "get ngn retrans failed.\n", false},
    {"NgnPacketError", Tr104NgnPacketError, Tr104NgnPacketErrorH248, 116, "pNgnPacketErrorNum",
     "get ngn error failed.\n", true},
    {"NgnPacketUnKnown", Tr104NgnPacketUnKnown, Tr104NgnPacketUnKnownH248, 120, "pNgnPacketUnKnownNum",
     "get ngn unknown failed.\n", true},
};

TEST_F(Counters, H248GatewayCountersAskWithLineOne) {
    setProtocol(kH248);
    const auto reply = tr104test::distinctWords<31>();
    for (const GatewayRow& r : kGatewayRows) {
        SCOPED_TRACE(r.name);
        // Set again for each row, because the failure rule further down replaces it under the same
        // command.
        sim.setRule(kH248Stats, Rule::replyWith(reply.w));
        for (DeviceFn fn : {r.fn, r.h248}) {
            sim.clearRequests();
            unsigned value = 0;
            EXPECT_EQ(fn(0, &value), 0);
            EXPECT_EQ(value, reply.at(r.offset));
            EXPECT_EQ(requestWords<31>(onlyRequest(kH248Stats)), request<31>({{0, 1}}));
        }
        sim.setRule(kH248Stats, Rule::failureMarker());
        sim.clearRequests();
        unsigned value = 0x5555;
        auto p = printed([&] { return r.fn(0, &value); });
        EXPECT_EQ(p.rc, -1);
        EXPECT_EQ(value, 0x5555u);
        EXPECT_TRUE(printedLine(p.out, r.getFail)) << p.out;
        // Clears the failed read's request, so that expectNothingSent at the end of the row shows
        // that both argument errors are caught before anything goes out.
        sim.clearRequests();
        p = printed([&] { return r.fn(0, nullptr); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, std::string("param error, ") + r.arg + " is null\n")) << p.out;
        p = printed([&] { return r.fn(1, &value); });
        EXPECT_EQ(p.rc, -2);
        // The text includes the refused flag value, here 1.
        EXPECT_TRUE(printedLine(p.out, "param error, nFlag[1]\n")) << p.out;
        expectNothingSent();
    }
}

TEST_F(Counters, SipHasNoLossErrorOrUnknownCounters) {
    for (const GatewayRow& r : kGatewayRows) {
        if (!r.zeroUnderSip) continue;
        SCOPED_TRACE(r.name);
        unsigned value = 0x5555;
        EXPECT_EQ(r.fn(0, &value), 0);
        // A real 0 is written over the filler. The H.248 stubs of the SIP counters differ: they
        // also return 0 but leave the variable alone.
        EXPECT_EQ(value, 0u);
        const auto p = printed([&] { return r.fn(0, nullptr); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(printedLine(p.out, std::string("param error, ") + r.arg + " is null\n")) << p.out;
        EXPECT_EQ(r.fn(1, &value), -2);
    }
    // Covers the whole test, the successful calls included: no reply rule is set here, so the
    // zeros do not come from a read.
    expectNothingSent();
}

}  // namespace
