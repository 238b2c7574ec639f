// Heartbeat, transaction timers and registration: each member's mask bit,
// field and range, seconds carried in milliseconds and read back with integer
// division, the one-byte heartbeat format, the registration cycle without a
// mask, the values the library keeps per process, the heartbeat flag under
// every protocol, and the traces.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "h248/h248_fixture.hpp"
#include "tr104/params/h248/records.hpp"

namespace {

using tr104::AliveParamRecord;
using tr104::RegMgRecord;
using tr104::TransTimeRecord;
using tr104sim::Rule;
using tr104test::Call;
using tr104test::kH248;
using tr104test::kSip;
using tr104test::RefusedSend;
using tr104test::word;
using tr104test::zero;

class Timers : public tr104test::H248Fixture {};

// Turns a record into bytes so that one table can hold the messages of three different record
// types.
template <class Rec>
std::vector<std::uint8_t> bytesOf(const Rec& r) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(&r);
    return std::vector<std::uint8_t>(b, b + sizeof r);
}
// Builds the message of a set that fills one field. The field and the value must have exactly the
// same type, because F is deduced from both; this is why the rows write 2u or std::uint8_t{1}.
template <class Rec, class F>
std::vector<std::uint8_t> with(std::uint16_t mask, F Rec::*field, F value) {
    auto r = zero<Rec>();
    // The registration record has no usMask, so the test for the member leaves the assignment out
    // of the code for that type and the mask argument is ignored.
    if constexpr (requires { r.usMask; }) r.usMask = mask;
    r.*field = value;
    return bytesOf(r);
}

// Describes one library call for all the table-driven tests below. A new member of the three
// records needs only a row here and its expected value in the get test.
struct Member {
    const char* name;
    Call call;
    unsigned getCmd;
    unsigned setCmd;
    unsigned value;  // a good value to set
    // The start of the expected payload, as large as the record.
    std::vector<std::uint8_t> sent;
    // Values that must be refused; the message is built from them and arg.
    std::vector<unsigned> refused;
    const char* arg;
};


// Built once, on the first call. The timer rows set seconds and expect milliseconds, such as 20
// sent as 20000. For the format, 257 is listed because its low byte is 1: checked only after
// narrowing to the one-byte field, it would pass as a good value.
const std::vector<Member>& members() {
    static const std::vector<Member> rows = {
        {"heartbeat mode", word<Tr104HeartbeatMode>, 0x302a, 0x3029, 2, with(16, &AliveParamRecord::nMode, 2u), {3},
         "pHeartbeatMode"},
        {"heartbeat cycle", word<Tr104HeartbeatCycle>, 0x302a, 0x3029, 65535,
         with(1, &AliveParamRecord::nCycle, 65535u), {0, 65536}, "pHeartbeatCycle"},
        {"heartbeat count", word<Tr104HeartbeatCount>, 0x302a, 0x3029, 1, with(2, &AliveParamRecord::nCount, 1u),
         {0, 65536}, "pHeartbeatCount"},
        {"heartbeat format", word<Tr104HeartbeatFormat>, 0x302a, 0x3029, 1,
         with(8, &AliveParamRecord::ucFormat, std::uint8_t{1}), {2, 257}, "pHeartbeatFormat"},
        {"initial retransmission timer", word<Tr104RetranTimerInitial>, 0x3034, 0x3033, 20,
         with(1, &TransTimeRecord::nRetranTimerInitial, 20000u), {0, 21}, "pRetranTime"},
        {"retransmission cycle", word<Tr104RetransmissionCycle>, 0x3034, 0x3033, 1,
         with(2, &TransTimeRecord::nRetransmissionCycle, 1000u), {0, 21}, "pRetransmissionCycle"},
        {"retransmission time", word<Tr104RetransmissionTime>, 0x3034, 0x3033, 60,
         with(4, &TransTimeRecord::nRetransmissionTime, 60000u), {0, 61}, "pRetransmissionTime"},
        {"maximum retransmissions", word<Tr104MaxRetranCount>, 0x3034, 0x3033, 65535,
         with(8, &TransTimeRecord::nMaxRetranCount, 65535u), {0, 65536}, "pMaxRetranCount"},
        {"three-way handshake", word<Tr104ThreeHandShakeEnable>, 0x3034, 0x3033, 1,
         with(16, &TransTimeRecord::nThreeHandShake, 1u), {2}, "pHandShakeFlag"},
        {"registration cycle", word<Tr104MgRegisterCycle>, 0x301e, 0x301d, 300,
         with(0, &RegMgRecord::nRegisterCycle, 300u), {0, 301}, "pRegisterCycle"},
    };
    return rows;
}

TEST_F(Timers, SetsCarryTheirFieldAndMaskBit) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        sim.clearRequests();
        // The library takes a pointer to a value that may change, so each call gets its own copy
        // and the table stays as it is.
        unsigned v = m.value;
        const auto p = printed([&] { return m.call(1, &v); });
        ASSERT_EQ(p.rc, 0);
        EXPECT_EQ(p.out, "");  // a set of a record member prints nothing
        const auto req = onlyRequest(m.setCmd);
        EXPECT_TRUE(std::equal(m.sent.begin(), m.sent.end(), req.payload.begin()));
        // Nothing but zeros may follow the record in the payload.
        EXPECT_TRUE(std::all_of(req.payload.begin() + static_cast<long>(m.sent.size()), req.payload.end(),
                                [](std::uint8_t b) { return b == 0; }));
    }
}

// The values lie just outside each range, such as 0 and 21 for a timer of 1 to 20 seconds. The
// limit applies to the seconds given, and the message repeats them before any conversion.
TEST_F(Timers, SetsRefuseValuesOutOfRange) {
    for (const Member& m : members()) {
        for (unsigned bad : m.refused) {
            SCOPED_TRACE(std::string(m.name) + " " + std::to_string(bad));
            unsigned v = bad;
            const auto p = printed([&] { return m.call(1, &v); });
            EXPECT_EQ(p.rc, -2);
            EXPECT_TRUE(said(p.out, std::string("param error, ") + m.arg + "[" + std::to_string(bad) + "]\n")) << p.out;
        }
    }
    expectNothingSent();
}

TEST_F(Timers, GetsReadTheirFieldAndSecondsFromMilliseconds) {
    auto alive = zero<AliveParamRecord>();
    alive.nMode = 2;
    alive.nCycle = 30;
    alive.nCount = 4;
    alive.ucFormat = 1;
    // Puts ones into the reserved bytes, so a format read as a whole word instead of one byte
    // would not come out as 1.
    std::memset(alive.aReserved2, 0xFF, sizeof alive.aReserved2);
    auto trans = zero<TransTimeRecord>();
    // Division by 1000 drops the rest: 999 ms reads as 0 seconds, a value the set itself refuses,
    // and 2500 ms reads as 2.
    trans.nRetranTimerInitial = 999;    // less than a second
    trans.nRetransmissionCycle = 2500;  // two and a half seconds
    trans.nRetransmissionTime = 60000;
    trans.nMaxRetranCount = 7;
    trans.nThreeHandShake = 1;
    auto reg = zero<RegMgRecord>();
    reg.nRegisterCycle = 120;
    sim.setRule(0x302a, Rule::replyWith(alive));
    sim.setRule(0x3034, Rule::replyWith(trans));
    sim.setRule(0x301e, Rule::replyWith(reg));
    // Matched to the rows by position, so a row inserted into or moved within members() needs the
    // same change here.
    const unsigned expected[] = {2, 30, 4, 1, 0, 2, 60, 7, 1, 120};
    for (std::size_t i = 0; i < members().size(); ++i) {
        const Member& m = members()[i];
        SCOPED_TRACE(m.name);
        sim.clearRequests();
        // A value that no row expects, so a get that writes nothing is noticed.
        unsigned v = 12345;
        const auto p = printed([&] { return m.call(0, &v); });
        ASSERT_EQ(p.rc, 0);
        EXPECT_EQ(v, expected[i]);
        EXPECT_TRUE(said(p.out, std::string("nFlag[0], ") + m.arg + "[" + std::to_string(expected[i]) + "]\n"))
            << p.out;
        const auto req = onlyRequest(m.getCmd);
        EXPECT_TRUE(std::all_of(req.payload.begin(), req.payload.end(), [](std::uint8_t b) { return b == 0; }));
    }
}

TEST_F(Timers, FailuresSayWhat) {
    // One line for each set command, in the order heartbeat, transaction timers, registration; the
    // conditional below picks by the command.
    const char* sendLines[] = {"send msg SET_ALIVE_PARAM failed\n", "send msg SET_TRANS_TIME failed\n",
                               "send msg SET_REGMG_PARAM failed\n"};
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        {
            // Confined to this block so that sends work again before the get is tried. The count
            // of 1 shows that the library does not try a refused message again.
            RefusedSend failing(m.setCmd);
            unsigned v = m.value;
            const auto p = printed([&] { return m.call(1, &v); });
            EXPECT_EQ(p.rc, -1);
            const char* line = m.setCmd == 0x3029 ? sendLines[0] : m.setCmd == 0x3033 ? sendLines[1] : sendLines[2];
            EXPECT_TRUE(said(p.out, line)) << p.out;
            EXPECT_EQ(failing.refused(), 1);
        }
        sim.setRule(m.getCmd, Rule::failureMarker());
        unsigned v = 777;
        const auto p = printed([&] { return m.call(0, &v); });
        // Cleared before the checks, so the marker does not stay behind for the rows that share
        // this command.
        sim.clearRule(m.getCmd);
        EXPECT_EQ(p.rc, -1);
        EXPECT_TRUE(said(p.out, "get param failed\n")) << p.out;
        EXPECT_EQ(v, 777u);
    }
}

TEST_F(Timers, NullValuesBadFlagsAndOtherProtocols) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        // The loop at the end of each round leaves another protocol set, under which the null
        // check would give -1 instead of -2.
        setProtocol(kH248);
        const auto p = printed([&] { return m.call(0, nullptr); });
        EXPECT_EQ(p.rc, -2);
        EXPECT_TRUE(said(p.out, std::string("param error, ") + m.arg + " is null\n")) << p.out;
        unsigned v = m.value;
        EXPECT_EQ(m.call(2, &v), -2);
        // Both a get and a set must fail under SIP and under a protocol of 0, and the get must
        // leave the value alone.
        for (unsigned protocol : {kSip, 0u}) {
            setProtocol(protocol);
            EXPECT_EQ(m.call(0, &v), -1);
            EXPECT_EQ(m.call(1, &v), -1);
            EXPECT_EQ(v, m.value);
        }
    }
    expectNothingSent();
}

// ------------------------------------------------------------ the library's values

TEST_F(Timers, LibraryValuesStartAsBuiltAndTraceGetsAndSets) {
    // The flag starts at 9 because 0 is the expected answer.
    unsigned longTimer = 0, pending = 0, flag = 9;
    ASSERT_EQ(Tr104LongTimer(0, &longTimer), 0);
    ASSERT_EQ(Tr104PendingTimer(0, &pending), 0);
    ASSERT_EQ(Tr104MgRegister(0, &flag), 0);
    EXPECT_EQ(longTimer, 60u);
    EXPECT_EQ(pending, 10u);
    EXPECT_EQ(flag, 0u);

    unsigned any = 0xFFFFFFFF, zeroValue = 0, one = 1, two = 2;
    // The | operator runs all three calls, where || would stop early, and the result is 0 only if
    // each returned 0. The order of the calls is not fixed, so each trace is looked for by itself.
    const auto p = printed([&] {
        return Tr104LongTimer(1, &any) | Tr104PendingTimer(1, &zeroValue) | Tr104MgRegister(1, &one);
    });
    ASSERT_EQ(p.rc, 0);
    // The long timer takes any 32-bit value, but the trace prints it as signed, so 0xFFFFFFFF
    // appears as -1.
    EXPECT_TRUE(said(p.out, "nFlag[1], pLongTime[-1]\n")) << p.out;
    EXPECT_TRUE(said(p.out, "nFlag[1], pPendingTime[0]\n")) << p.out;
    EXPECT_TRUE(said(p.out, "nFlag[1], pRegisterFlag[1]\n")) << p.out;
    // Of the three values only the register flag has a range, 0 or 1.
    const auto refused = printed([&] { return Tr104MgRegister(1, &two); });
    EXPECT_EQ(refused.rc, -2);
    EXPECT_TRUE(said(refused.out, "param error, pRegisterFlag[2]\n")) << refused.out;
    const auto got = printed([&] { return Tr104LongTimer(0, &longTimer) | Tr104MgRegister(0, &flag); });
    EXPECT_EQ(longTimer, 0xFFFFFFFFu);
    EXPECT_EQ(flag, 1u);
    EXPECT_TRUE(said(got.out, "nFlag[0], pRegisterFlag[1]\n")) << got.out;
    expectNothingSent();

    // These calls share one signature and go through a plain table, as they have no command or
    // record to describe.
    const struct {
        int (*fn)(int, unsigned*) noexcept;
        const char* arg;
    } held[] = {{Tr104LongTimer, "pLongTime"}, {Tr104PendingTimer, "pPendingTime"}, {Tr104MgRegister, "pRegisterFlag"}};
    for (const auto& h : held) {
        const auto null = printed([&] { return h.fn(0, nullptr); });
        EXPECT_EQ(null.rc, -2);
        EXPECT_TRUE(said(null.out, std::string("param error, ") + h.arg + " is null\n")) << null.out;
        unsigned v = 0;
        EXPECT_EQ(h.fn(2, &v), -2);
        setProtocol(kSip);
        EXPECT_EQ(h.fn(0, &v), -1);
        // The next entry's null check needs H.248 again.
        setProtocol(kH248);
    }
    // Back to the starting values for the next test of this process.
    unsigned sixty = 60, ten = 10, none = 0;
    Tr104LongTimer(1, &sixty);
    Tr104PendingTimer(1, &ten);
    Tr104MgRegister(1, &none);
}

// The first function tells whether the three values are still the starting ones, and the second
// changes all of them. The values belong to a process, so one process's sets must not reach
// another.
TEST_F(Timers, LibraryValuesAreNotSeenByAnotherProcess) {
    EXPECT_TRUE(unchangedInAnotherProcess(
        [] {
            unsigned l = 0, p = 0, f = 9;
            return Tr104LongTimer(0, &l) == 0 && Tr104PendingTimer(0, &p) == 0 && Tr104MgRegister(0, &f) == 0 &&
                   l == 60 && p == 10 && f == 0;
        },
        [] {
            unsigned l = 5, p = 6, f = 1;
            return Tr104LongTimer(1, &l) == 0 && Tr104PendingTimer(1, &p) == 0 && Tr104MgRegister(1, &f) == 0;
        }));
    // Puts the starting values back, because the test above expects 60, 10 and 0 whenever it runs
    // in this process.
    unsigned sixty = 60, ten = 10, none = 0;
    Tr104LongTimer(1, &sixty);
    Tr104PendingTimer(1, &ten);
    Tr104MgRegister(1, &none);
}

// The flag reads 1 whatever the protocol and cannot be set, so even nFlag 1 with a good pointer is
// refused. No message is needed for the answer.
TEST_F(Timers, HeartbeatFlagAnswersUnderEveryProtocol) {
    for (unsigned protocol : {kH248, kSip, 0u}) {
        SCOPED_TRACE(protocol);
        setProtocol(protocol);
        unsigned flag = 0;
        ASSERT_EQ(Tr104HeartbeatFlag(0, &flag), 0);
        EXPECT_EQ(flag, 1u);
        const auto set = printed([&] { return Tr104HeartbeatFlag(1, &flag); });
        EXPECT_EQ(set.rc, -2);
        EXPECT_TRUE(said(set.out, "param error, nFlag[1]\n")) << set.out;
        const auto null = printed([] { return Tr104HeartbeatFlag(0, nullptr); });
        EXPECT_EQ(null.rc, -2);
        EXPECT_TRUE(said(null.out, "param error, pHeartbeatFlag is null\n")) << null.out;
    }
    // For contrast, the heartbeat mode fails under SIP and leaves its value unchanged.
    setProtocol(kSip);
    unsigned mode = 9;
    EXPECT_EQ(Tr104HeartbeatMode(0, &mode), -1);
    EXPECT_EQ(mode, 9u);
    expectNothingSent();
}

TEST_F(Timers, RoundTripThroughTheStore) {
    useStore(tr104sim::Protocol::H248);
    // The cycle is sent as 3000 ms with mask 2, so the other timers of the same record must keep
    // the simulated gateway's starting values, which read as 30 and 2 seconds.
    unsigned cycle = 3, count = 0;
    ASSERT_EQ(Tr104RetransmissionCycle(1, &cycle), 0);
    unsigned readCycle = 0, readTime = 0, readInitial = 0;
    ASSERT_EQ(Tr104RetransmissionCycle(0, &readCycle), 0);
    ASSERT_EQ(Tr104RetransmissionTime(0, &readTime), 0);
    ASSERT_EQ(Tr104RetranTimerInitial(0, &readInitial), 0);
    EXPECT_EQ(readCycle, 3u);
    EXPECT_EQ(readTime, 30u);  // untouched by the cycle's set
    EXPECT_EQ(readInitial, 2u);
    unsigned heartbeat = 120, format = 1;
    // Two sets in a row on one record: the format's message carries a cycle of 0, and only its
    // mask keeps the 120 from being overwritten. The count, never set here, still reads its
    // starting 3.
    ASSERT_EQ(Tr104HeartbeatCycle(1, &heartbeat), 0);
    ASSERT_EQ(Tr104HeartbeatFormat(1, &format), 0);
    unsigned readHeartbeat = 0, readFormat = 0;
    ASSERT_EQ(Tr104HeartbeatCycle(0, &readHeartbeat), 0);
    ASSERT_EQ(Tr104HeartbeatFormat(0, &readFormat), 0);
    ASSERT_EQ(Tr104HeartbeatCount(0, &count), 0);
    EXPECT_EQ(readHeartbeat, 120u);
    EXPECT_EQ(readFormat, 1u);
    EXPECT_EQ(count, 3u);
    // The largest cycle accepted. This set has no mask and needs none, as the cycle is the one
    // value the library sends in that record.
    unsigned reg = 300, readReg = 0;
    ASSERT_EQ(Tr104MgRegisterCycle(1, &reg), 0);
    ASSERT_EQ(Tr104MgRegisterCycle(0, &readReg), 0);
    EXPECT_EQ(readReg, 300u);
}

}  // namespace
