// The dial and tone timers of both stacks: what a set sends (its own timer and
// mask bit, scaled to ms where the timer is given in seconds), what a get picks
// from the whole record, the ranges at both ends, the SIP exceptions (the
// inter-digit record without a mask, the start digit and dial tone timers in
// one field, -1 accepted), the lines printed always, and the texts.
#include <cstdint>

#include "media_fixture.hpp"

namespace {

using namespace mediatest;
using TimerFn = int (*)(unsigned, unsigned*) noexcept;

// Under SIP one pair of commands carries the timers of the 32-byte record and a second pair the
// two inter-digit timers. H.248 reads its timers with one get, but writes them with two sets: the
// tone set takes dial, busy, hanging reminder and no answer, the digit set takes start, short and
// long digit.
constexpr unsigned kSipTimerSet = 0x404c, kSipTimerGet = 0x404d;
constexpr unsigned kSipDigitSet = 0x405b, kSipDigitGet = 0x405c;
constexpr unsigned kH248ToneSet = 0x303b, kH248DigitSet = 0x303c, kH248Get = 0x303d;
// No record offset can be negative, so -1 can mark the rows without a second timer; this is why
// otherOffset is signed.
constexpr std::int64_t kNoOther = -1;

// One row drives each parameterized test below, so a new timer needs a row here and no new test.
// The size holds for both the get and the set record, and offset counts bytes from the start of
// that record.
struct Timer {
    const char* fn;  // the implementation, which names itself in its lines
    TimerFn call;
    unsigned protocol;
    unsigned getCmd, setCmd;
    std::size_t size, offset;
    std::uint32_t mask;  // 0: the record has no mask
    // The factor between the caller's unit and the record's: with 1000 a set of 30 is sent as
    // 30000, with 1 the value goes out unchanged.
    std::uint32_t scale;
    // Both ends are accepted values. They are 64 bits wide so that a lower end of -1, and the
    // values one beyond each end, can be computed before they are cast to unsigned.
    std::int64_t lo, hi;
    std::int64_t otherOffset;  // the SIP inter-digit set writes -1 there
    // Texts: null pointer argument, refused value, failed get, trace of a get of 30 (none: no trace),
    // failed send.
    const char* arg;
    const char* badValue;  // %d: the refused value where the line shows it
    const char* getFail;
    const char* trace;
    const char* sendFail;
};

const char* const kSip600 = "invalid parameter should be 1-600.\n";
const char* const kSipDigits = "invalid parameter should be 0-65535.\n";
// The blank before the line end belongs to the expected text; the tests pass these strings on
// exactly as they stand.
const char* const kH248Range = "set param error \n";
// Which of the two send texts a row expects does not follow from its set command: the H.248 tone
// rows go out with the tone set and still expect the digit text.
const char* const kSigSend = "SET_SIG_TIMEOUT_ID msg snd failed.\n";
const char* const kDigSend = "SET_DIG_TIMEOUT msg snd failed.\n";

// For example, a set of 30 through the first row must send mask 0x1 at offset 0 and 30000 at
// offset 4. The SIP rows for start digit and dial tone have the same offset and mask, because they
// are one field. The two SIP inter-digit rows name each other's offset, 16 and 20, as the other
// timer. Call waiting reject has a SIP row and no H.248 row; its H.248 answer is tested
// separately.
const Timer kTimers[] = {
    {"Tr104StartDigitTimerSip", Tr104StartDigitTimer, kSip, kSipTimerGet, kSipTimerSet, 32, 4, 0x1, 1000, 1, 600,
     kNoOther, "pStartTime", kSip600, "get starttime error.\n", "get starttime [30].\n", kDigSend},
    {"Tr104DialToneTimerSip", Tr104DialToneTimer, kSip, kSipTimerGet, kSipTimerSet, 32, 4, 0x1, 1000, 1, 600,
     kNoOther, "pDialTime", "set param error, pDialTime[%d].\n", "get dialTime error.\n", "nFlag[0], *pDialTime[30]\n",
     kDigSend},
    {"Tr104ShortDigitTimerSip", Tr104ShortDigitTimer, kSip, kSipDigitGet, kSipDigitSet, 40, 16, 0, 1, -1, 65535, 20,
     "pShortTimer", kSipDigits, "get shortTimer error.\n", "get shortTimer [30].\n", kDigSend},
    {"Tr104LongDigitTimerSip", Tr104LongDigitTimer, kSip, kSipDigitGet, kSipDigitSet, 40, 20, 0, 1, -1, 65535, 16,
     "pLongTimer", kSipDigits, "get longTimer error.\n", "get longTimer [30].\n", kDigSend},
    {"Tr104BusyToneTimerSip", Tr104BusyToneTimer, kSip, kSipTimerGet, kSipTimerSet, 32, 16, 0x8, 1000, 1, 600,
     kNoOther, "pBusyTime", kSip600, "get busyTime error.\n", "get busyTime [30].\n", kSigSend},
    {"Tr104HangingReminderToneTimerSip", Tr104HangingReminderToneTimer, kSip, kSipTimerGet, kSipTimerSet, 32, 20, 0x10,
     1000, 1, 600, kNoOther, "pHangRemindTime", kSip600, "get rohTime error.\n", "get rohTime [30].\n", kSigSend},
    {"Tr104NoAnswerTimerSip", Tr104NoAnswerTimer, kSip, kSipTimerGet, kSipTimerSet, 32, 8, 0x2, 1000, 1, 600, kNoOther,
     "pNoAnswerTime", kSip600, "get No Answer Time  error.\n", "get No Answer Time [30].\n", kSigSend},
    {"Tr104CallWaitingRejectTimerSip", Tr104CallWaitingRejectTimer, kSip, kSipTimerGet, kSipTimerSet, 32, 24, 0x20,
     1000, 1, 600, kNoOther, "pRejectTime", kSip600, "get Reject Time  error.\n", "get Reject Time [30].\n", kSigSend},

    {"Tr104StartDigitTimerH248", Tr104StartDigitTimer, kH248, kH248Get, kH248DigitSet, 40, 28, 0x40, 1, 1, 254,
     kNoOther, "pStartTime", kH248Range, "get starttime error.\n", "get starttime [30].\n", kDigSend},
    {"Tr104DialToneTimerH248", Tr104DialToneTimer, kH248, kH248Get, kH248ToneSet, 40, 4, 0x1, 1000, 1, 254, kNoOther,
     "pDialTime", "set param error, pDialTime[%d].\n", "get dialTime error.\n", "nFlag[0], *pDialTime[30]\n", kDigSend},
    {"Tr104ShortDigitTimerH248", Tr104ShortDigitTimer, kH248, kH248Get, kH248DigitSet, 40, 32, 0x80, 1, 1, 65535,
     kNoOther, "pShortTime", kH248Range, "get shortTime error.\n", "get shortTime [30].\n", kDigSend},
    {"Tr104LongDigitTimerH248", Tr104LongDigitTimer, kH248, kH248Get, kH248DigitSet, 40, 36, 0x100, 1, 1, 65535,
     kNoOther, "pLongTime", kH248Range, "get longTime error.\n", "get longTime [30].\n", kDigSend},
    {"Tr104BusyToneTimerH248", Tr104BusyToneTimer, kH248, kH248Get, kH248ToneSet, 40, 20, 0x10, 1000, 1, 254, kNoOther,
     "pBusyTime", kH248Range, "get busyTime error.\n", "get busyTime [30].\n", kDigSend},
    {"Tr104HangingReminderToneTimerH248", Tr104HangingReminderToneTimer, kH248, kH248Get, kH248ToneSet, 40, 24, 0x20,
     1000, 1, 254, kNoOther, "pHangRemindTime", kH248Range, "get rohTime error.\n", "get rohTime [30].\n", kDigSend},
    {"Tr104NoAnswerTimerH248", Tr104NoAnswerTimer, kH248, kH248Get, kH248ToneSet, 40, 8, 0x2, 1000, 1, 254, kNoOther,
     "pNoAnswerTime", kH248Range, "get param error.\n", nullptr, kDigSend},
};

// Most of the refusal texts have no conversion in them; snprintf then ignores the extra argument,
// so one call serves both kinds. With the dial tone text and 601 the result ends in
// pDialTime[601].
std::string format(const char* f, long v) {
    char text[128];
    std::snprintf(text, sizeof text, f, static_cast<int>(v));
    return text;
}

// The record a set of v sends: its own timer (scaled) and mask bit, -1 in the other inter-digit timer.
Bytes sentFor(const Timer& t, std::int64_t v) {
    // Starting from zeros makes the comparison strict: a stray mask bit or a neighbouring timer
    // that was filled in shows up as a difference.
    Bytes b(t.size);
    if (t.mask != 0) b.at<std::uint32_t>(0, t.mask);
    // The product is taken in 64 bits and then cut to the word, so -1 with scale 1 becomes
    // 0xFFFFFFFF and 600 with scale 1000 becomes 600000.
    b.at<std::uint32_t>(t.offset, static_cast<std::uint32_t>(v * t.scale));
    if (t.otherOffset != kNoOther) b.at<std::int32_t>(static_cast<std::size_t>(t.otherOffset), -1);
    return b;
}

class Timers : public MediaTest, public ::testing::WithParamInterface<Timer> {};

// Flag 1 writes and flag 0 reads, in these functions and in the line functions of the voice tests.
TEST_P(Timers, SetSendsItsOwnTimerAndMaskBitOnly) {
    const Timer& t = GetParam();
    setProtocol(t.protocol);
    unsigned v = 30;
    ASSERT_EQ(t.call(1, &v), 0);
    const auto req = only(t.setCmd);
    EXPECT_TRUE(sameRecord(Bytes::of(req, t.size), sentFor(t, 30)));
    // The scaling must not show in the caller's variable: it still holds 30, not 30000.
    EXPECT_EQ(v, 30u);
}

TEST_P(Timers, GetReadsTheWholeRecordAndPicksItsTimer) {
    const Timer& t = GetParam();
    setProtocol(t.protocol);
    // Every other word holds something else; the picked one holds 30 s and a part of a second.
    Bytes reply(t.size);
    // Word number k, counted from 0, holds k + 1 in each of its bytes, such as 0x03030303 at
    // offset 8. A get that picks the wrong offset therefore returns a number that cannot pass for
    // 30.
    for (std::size_t at = 0; at + 4 <= t.size; at += 4)
        reply.at<std::uint32_t>(at, 0x01010101u * static_cast<std::uint32_t>(1 + at / 4));
    // With scale 1000 the word is 30999 and must read as 30, so the get has to cut the fraction
    // off; rounding would give 31. With scale 1 the added part is zero.
    reply.at<std::uint32_t>(t.offset, 30 * t.scale + (t.scale - 1));
    sim.setRule(t.getCmd, replyOf(reply));
    unsigned v = 0;
    ASSERT_EQ(t.call(0, &v), 0);
    EXPECT_EQ(v, 30u);
    // The request of a get is a zeroed record of full size, with no mask bit set to say which
    // timer is wanted.
    EXPECT_TRUE(sameRecord(Bytes::of(only(t.getCmd), t.size), Bytes(t.size)));
}

TEST_P(Timers, RangeEndsAreAcceptedAndOneBeyondIsRefusedUnsent) {
    const Timer& t = GetParam();
    setProtocol(t.protocol);
    for (std::int64_t v : {t.lo, t.hi}) {
        SCOPED_TRACE(v);
        // The helper that fetches the request expects exactly one, so the request of the previous
        // end has to be dropped first.
        sim.clearRequests();
        unsigned value = static_cast<unsigned>(v);
        ASSERT_EQ(t.call(1, &value), 0);
        EXPECT_TRUE(sameRecord(Bytes::of(only(t.setCmd), t.size), sentFor(t, v)));
    }
    // Drops the accepted set of the upper end, so that the final check counts what the refused
    // values sent.
    sim.clearRequests();
    // For a range of 1-600 these are 0 and 601; for the SIP inter-digit timers they are -2, passed
    // as 0xFFFFFFFE, and 65536.
    for (std::int64_t v : {t.lo - 1, t.hi + 1}) {
        SCOPED_TRACE(v);
        unsigned value = static_cast<unsigned>(v);
        EXPECT_EQ(t.call(1, &value), -2);
    }
    expectNothingSent();
}

// The order of the steps matters: the failing get rule is replaced by a good reply before the
// trace is checked, and the refused sends come last because they stay in force until the test
// ends.
TEST_P(Timers, TextsOfEachOutcome) {
    const Timer& t = GetParam();
    setProtocol(t.protocol);
    const unsigned bad = static_cast<unsigned>(t.hi + 1);
    auto p = printed([&] {
        unsigned v = bad;
        return t.call(1, &v);
    });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, t.fn, format(t.badValue, static_cast<long>(bad)))) << p.out;

    p = printed([&] { return t.call(0, nullptr); });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, t.fn, std::string("param error, ") + t.arg + " is null\n")) << p.out;

    // Flag 2 is neither get nor set and must be refused with its own text, although the pointer is
    // good.
    p = printed([&] {
        unsigned v = 0;
        return t.call(2, &v);
    });
    EXPECT_EQ(p.rc, -2);
    EXPECT_TRUE(says(p.out, t.fn, "param error, nFlag[2]\n")) << p.out;

    sim.setRule(t.getCmd, Rule::failureMarker());
    p = printed([&] {
        unsigned v = 7;
        const int rc = t.call(0, &v);
        // The check is folded into the result, since nothing may be asserted during the capture: a
        // changed value turns the code into 99, which the comparison with -1 then reports.
        return v == 7 ? rc : 99;  // a failed get leaves the value
    });
    EXPECT_EQ(p.rc, -1);
    EXPECT_TRUE(says(p.out, t.fn, t.getFail)) << p.out;

    if (t.trace != nullptr) {
        Bytes reply(t.size);
        reply.at<std::uint32_t>(t.offset, 30 * t.scale);
        sim.setRule(t.getCmd, replyOf(reply));
        p = printed([&] {
            unsigned v = 0;
            return t.call(0, &v);
        });
        EXPECT_EQ(p.rc, 0);
        EXPECT_TRUE(says(p.out, t.fn, t.trace)) << p.out;
    }

    RefusedSends refused(t.setCmd);
    p = printed([&] {
        unsigned v = 30;
        return t.call(1, &v);
    });
    EXPECT_EQ(p.rc, -1);
    // One refusal means that the set tried its send once and did not repeat it after the failure.
    EXPECT_EQ(refused.refused(), 1);
    EXPECT_TRUE(says(p.out, t.fn, t.sendFail)) << p.out;
}

// The implementation names serve as test names; they carry the stack as a suffix, which keeps the
// two rows of one common function apart, as gtest requires unique names.
INSTANTIATE_TEST_SUITE_P(BothStacks, Timers, ::testing::ValuesIn(kTimers),
                         [](const auto& test) { return std::string(test.param.fn); });

// -------------------------------------------------------------- exceptions

class TimerExceptions : public MediaTest {};

TEST_F(TimerExceptions, SipStartDigitAndDialToneAreOneField) {
    useStore(tr104sim::Protocol::Sip);
    unsigned v = 20;
    ASSERT_EQ(Tr104DialToneTimer(1, &v), 0);
    // Waits up to two seconds for the set to arrive before the value is read back through the
    // other function.
    ASSERT_TRUE(sim.waitForRequests(1, 2s));
    unsigned start = 0;
    ASSERT_EQ(Tr104StartDigitTimer(0, &start), 0);
    EXPECT_EQ(start, 20u);
    v = 45;
    ASSERT_EQ(Tr104StartDigitTimer(1, &v), 0);
    unsigned dial = 0;
    ASSERT_EQ(Tr104DialToneTimer(0, &dial), 0);
    EXPECT_EQ(dial, 45u);
}

TEST_F(TimerExceptions, SipInterDigitTimersTakeMinusOneAndZero) {
    // The caller's variable is unsigned, so -1 is passed as the word with all bits set.
    unsigned v = 0xFFFFFFFFu;
    ASSERT_EQ(Tr104ShortDigitTimer(1, &v), 0);
    // One -1 is the value being set, the other is what the set writes into the timer it does not
    // own.
    const Bytes bothMinusOne = Bytes(40).at<std::int32_t>(16, -1).at<std::int32_t>(20, -1);
    EXPECT_TRUE(sameRecord(Bytes::of(only(kSipDigitSet), 40), bothMinusOne));
    sim.clearRequests();
    v = 0;
    EXPECT_EQ(Tr104LongDigitTimer(1, &v), 0);
    // The long digit timer at offset 20 is expected as 0 and so needs no entry; the -1 at offset
    // 16 is the short digit timer.
    EXPECT_TRUE(sameRecord(Bytes::of(only(kSipDigitSet), 40), Bytes(40).at<std::int32_t>(16, -1)));
    // A stored -1 reads back as -1.
    sim.setRule(kSipDigitGet, replyOf(Bytes(40).at<std::int32_t>(16, -1).at<std::int32_t>(20, 7)));
    ASSERT_EQ(Tr104ShortDigitTimer(0, &v), 0);
    EXPECT_EQ(v, 0xFFFFFFFFu);
    ASSERT_EQ(Tr104LongDigitTimer(0, &v), 0);
    EXPECT_EQ(v, 7u);
    // The same 0 is refused under H.248.
    setProtocol(kH248);
    sim.clearRequests();
    v = 0;
    // The lower end is 1 under H.248 and -1 under SIP, so the protocol in force decides whether 0
    // is valid.
    EXPECT_EQ(Tr104ShortDigitTimer(1, &v), -2);
    expectNothingSent();
}

TEST_F(TimerExceptions, H248SetsPrintTheirConsoleLineWithDebuggingOff) {
    setProtocol(kH248);
    struct Case {
        TimerFn call;
        const char* line;
    };
    // 254 is the upper end of the tone timers and lies inside the digit ranges, so one value suits
    // each function here.
    const Case cases[] = {
        {Tr104BusyToneTimer, "set bttime=254\r\n"},
        {Tr104HangingReminderToneTimer, "set rohime=254\r\n"},
        {Tr104ShortDigitTimer, "set shortime=254\r\n"},
        {Tr104LongDigitTimer, "set longime=254\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto p = printed(
            [&] {
                unsigned v = 254;
                return c.call(1, &v);
            },
            false);
        EXPECT_EQ(p.rc, 0);
        // The whole output is compared, not searched, so any additional line printed with
        // debugging off fails the test.
        EXPECT_EQ(p.out, c.line);
    }
    // The other H.248 sets print nothing with debugging off; a refused value prints nothing either.
    for (TimerFn fn : {Tr104DialToneTimer, Tr104NoAnswerTimer, Tr104StartDigitTimer}) {
        const auto p = printed(
            [&] {
                unsigned v = 254;
                return fn(1, &v);
            },
            false);
        EXPECT_EQ(p.rc, 0);
        EXPECT_EQ(p.out, "");
    }
    const auto p = printed(
        [&] {
            unsigned v = 0;
            return Tr104BusyToneTimer(1, &v);
        },
        false);
    EXPECT_EQ(p.rc, -2);
    EXPECT_EQ(p.out, "");
}

TEST_F(TimerExceptions, DispatchOfTheCommonFunctions) {
    setProtocol(kH248);
    unsigned v = 30;
    // Under H.248 this timer is accepted without effect: set and get return 0, the variable keeps
    // its 30 and nothing is sent.
    EXPECT_EQ(Tr104CallWaitingRejectTimer(1, &v), 0);
    EXPECT_EQ(Tr104CallWaitingRejectTimer(0, &v), 0);
    EXPECT_EQ(v, 30u);
    // Protocol 0 selects neither stack. The common functions then return -1 for set and get alike,
    // and leave the value alone.
    setProtocol(0);
    for (TimerFn fn : {Tr104StartDigitTimer, Tr104DialToneTimer, Tr104ShortDigitTimer, Tr104LongDigitTimer,
                       Tr104BusyToneTimer, Tr104HangingReminderToneTimer, Tr104NoAnswerTimer,
                       Tr104CallWaitingRejectTimer}) {
        EXPECT_EQ(fn(1, &v), -1);
        EXPECT_EQ(fn(0, &v), -1);
    }
    EXPECT_EQ(v, 30u);
    expectNothingSent();
}

TEST_F(TimerExceptions, StoreAnswersEveryTimerOfBothStacks) {
    for (auto protocol : {tr104sim::Protocol::Sip, tr104sim::Protocol::H248}) {
        useStore(protocol);
        // The enumerator doubles as the protocol number, here and in the comparison with the rows,
        // so its values have to stay equal to kSip and kH248.
        setProtocol(static_cast<unsigned>(protocol));
        for (const Timer& t : kTimers) {
            if (t.protocol != static_cast<unsigned>(protocol)) continue;
            SCOPED_TRACE(t.fn);
            // 9 lies in the range of each row. Set and get follow each other directly, so the two
            // SIP timers that share a field do not disturb each other.
            unsigned v = 9;
            ASSERT_EQ(t.call(1, &v), 0);
            unsigned back = 0;
            ASSERT_EQ(t.call(0, &back), 0);
            EXPECT_EQ(back, 9u);
        }
    }
}

}  // namespace
