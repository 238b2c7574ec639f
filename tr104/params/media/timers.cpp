// The dial and tone timers of the profile, for both lines: start digit, short
// and long inter-digit, dial tone, busy tone, hanging reminder, no answer and
// (SIP) call waiting reject. Each stack keeps them in one record; a set sends
// the record with its own timer and mask bit only, a get reads the whole record
// and picks its timer. Timers in ms are given to the caller in seconds.
//
// On SIP the start digit and dial tone timers are one field, and the short and
// long timers have a record of their own without a mask: a set writes its own
// timer and -1 into the other, and -1 is a value the caller may set.
#include <cstdio>

#include "tr104/commands/media.hpp"
#include "tr104/dispatch/bindings.hpp"
#include "tr104/dispatch/param.hpp"
#include "tr104/params/media/records.hpp"

namespace tr104::param {
namespace {

using namespace tr104::cmd;

// The texts of a timer; any may be absent.
struct TimerTexts {
    const char* entry;     // nFlag and the value ("nFlag[%d], *pBusyTime[%d]\n")
    const char* badValue;  // the refused value (a %d shows it)
    const char* getFail;
    const char* trace;     // the value got
    const char* sendFail;
    const char* console;   // printed before a set is sent, whatever the debug switch (the value)
};

template <class Rec, class F>
struct Timer {
    using Record = Rec;
    using Value = F;
    const char* arg;  // the value pointer, for the null-pointer line
    u32 getCmd;
    u32 setCmd;
    F Rec::*field;
    u32 mask;          // 0: the record has no mask word
    u32 scale;         // 1000: the field is ms, the caller's value seconds
    u32 bias;          // the range is tested on value + bias (1: -1 is a value)
    u32 lo, hi;        // the range of value + bias
    F Rec::*other;     // none, or the timer a set fills with -1
    bool entryAsTrace; // the entry line is printed on a set, and after a good get as its trace
    TimerTexts texts;

    consteval Timer(const char* a, u32 get, u32 set, F Rec::*f, u32 m, u32 s, u32 b, u32 l, u32 h, F Rec::*o,
                    bool asTrace, TimerTexts t)
        : arg(a), getCmd(get), setCmd(set), field(f), mask(m), scale(s), bias(b), lo(l), hi(h), other(o),
          entryAsTrace(asTrace), texts(t) {
        if (l > h) throw "minimum above maximum";
        if (s == 0) throw "a scale of 0";
        if ((m == 0) == requires(Rec r) { r.nMask; }) throw "a record with a mask word needs a mask bit";
        if (static_cast<unsigned long long>(h - b) * s > 0xFFFFFFFFull) throw "the largest value does not fit";
    }
};

template <class Row>
int timer(const Row& row, const char* fn, u32 nFlag, u32* value) noexcept {
    using Rec = typename Row::Record;
    const TimerTexts& t = row.texts;
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (!row.entryAsTrace || nFlag == kSet) sayf(fn, t.entry, nFlag, nFlag == kSet ? *value : 0u);
    Rec rec = zeroed<Rec>();
    if (nFlag == kGet) {
        if (fetch(fn, rec, row.getCmd, t.getFail) != kOk) return kFailed;
        *value = static_cast<u32>(rec.*row.field) / row.scale;
        if (row.entryAsTrace)
            sayf(fn, t.entry, nFlag, *value);
        else
            sayf(fn, t.trace, *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    const u32 biased = *value + row.bias;
    if (biased < row.lo || biased > row.hi) {
        sayf(fn, t.badValue, *value);
        return kBadArgument;
    }
    if constexpr (requires { rec.nMask; }) rec.nMask = row.mask;
    rec.*row.field = static_cast<typename Row::Value>(*value * row.scale);
    if (row.other != nullptr) rec.*row.other = -1;
    if (t.console != nullptr) std::printf(t.console, *value);
    return send(fn, rec, row.setCmd, t.sendFail);
}

// ------------------------------------------------------------------- SIP

using SipSig = SipSigTimerRecord;
using SipDigits = SipInterDigitRecord;
constexpr u32 kSecond = 1000;
constexpr u32 kUnscaled = 1;

constexpr const char* kSip600 = "invalid parameter should be 1-600.\n";
constexpr const char* kSipDigitRange = "invalid parameter should be 0-65535.\n";
constexpr const char* kSigSendFail = "SET_SIG_TIMEOUT_ID msg snd failed.\n";
constexpr const char* kDigSendFail = "SET_DIG_TIMEOUT msg snd failed.\n";
constexpr const char* kH248Range = "set param error \n";

constexpr TimerTexts kStartTexts{"nFlag[%d], *pStartTime[%d]\n", kSip600, "get starttime error.\n",
                                 "get starttime [%d].\n", kDigSendFail, nullptr};
constexpr TimerTexts kDialTexts{"nFlag[%d], *pDialTime[%d]\n", "set param error, pDialTime[%d].\n",
                                "get dialTime error.\n", nullptr, kDigSendFail, nullptr};
constexpr TimerTexts kBusyTexts{"nFlag[%d], *pBusyTime[%d]\n", kSip600, "get busyTime error.\n",
                                "get busyTime [%d].\n", kSigSendFail, nullptr};
constexpr TimerTexts kHangTexts{"nFlag[%d], *pHangRemindTime[%d]\n", kSip600, "get rohTime error.\n",
                                "get rohTime [%d].\n", kSigSendFail, nullptr};

// The start digit and dial tone timers are the same field of the SIP record.
constexpr Timer<SipSig, u32> kStartDigitSip{"pStartTime", GET_SIG_TIMEOUT_ID, SET_SIG_TIMEOUT_ID,
    &SipSig::nStartDigitTimer, kSipTimerStartDigit, kSecond, 0, 1, 600, nullptr, false, kStartTexts};
constexpr Timer<SipSig, u32> kDialToneSip{"pDialTime", GET_SIG_TIMEOUT_ID, SET_SIG_TIMEOUT_ID,
    &SipSig::nStartDigitTimer, kSipTimerStartDigit, kSecond, 0, 1, 600, nullptr, true, kDialTexts};
constexpr Timer<SipSig, u32> kBusyToneSip{"pBusyTime", GET_SIG_TIMEOUT_ID, SET_SIG_TIMEOUT_ID,
    &SipSig::nBusyToneTimer, kSipTimerBusyTone, kSecond, 0, 1, 600, nullptr, false, kBusyTexts};
constexpr Timer<SipSig, u32> kHangingReminderSip{"pHangRemindTime", GET_SIG_TIMEOUT_ID, SET_SIG_TIMEOUT_ID,
    &SipSig::nHangingReminderTimer, kSipTimerHangingReminder, kSecond, 0, 1, 600, nullptr, false, kHangTexts};
constexpr Timer<SipSig, u32> kNoAnswerSip{"pNoAnswerTime", GET_SIG_TIMEOUT_ID, SET_SIG_TIMEOUT_ID,
    &SipSig::nNoAnswerTimer, kSipTimerNoAnswer, kSecond, 0, 1, 600, nullptr, false,
    {"nFlag[%d], *pNoAnswerTime[%d]\n", kSip600, "get No Answer Time  error.\n", "get No Answer Time [%d].\n",
     kSigSendFail, nullptr}};
constexpr Timer<SipSig, u32> kCallWaitingRejectSip{"pRejectTime", GET_SIG_TIMEOUT_ID, SET_SIG_TIMEOUT_ID,
    &SipSig::nCallWaitingRejectTimer, kSipTimerCallWaitingReject, kSecond, 0, 1, 600, nullptr, false,
    {"nFlag[%d], *pRejectTime[%d]\n", kSip600, "get Reject Time  error.\n", "get Reject Time [%d].\n", kSigSendFail,
     nullptr}};
// -1 to 65535: the range is tested on the value plus one.
constexpr Timer<SipDigits, std::int32_t> kShortDigitSip{"pShortTimer", GET_INTER_DIGIT_TIMEOUT_ID,
    SET_INTER_DIGIT_TIMEOUT_ID, &SipDigits::nShortTimer, 0, kUnscaled, 1, 0, 65536, &SipDigits::nLongTimer, false,
    {"nFlag[%d], *pShortTimer[%d]\n", kSipDigitRange, "get shortTimer error.\n", "get shortTimer [%d].\n",
     kDigSendFail, nullptr}};
constexpr Timer<SipDigits, std::int32_t> kLongDigitSip{"pLongTimer", GET_INTER_DIGIT_TIMEOUT_ID,
    SET_INTER_DIGIT_TIMEOUT_ID, &SipDigits::nLongTimer, 0, kUnscaled, 1, 0, 65536, &SipDigits::nShortTimer, false,
    {"nFlag[%d], *pLongTimer[%d]\n", kSipDigitRange, "get longTimer error.\n", "get longTimer [%d].\n",
     kDigSendFail, nullptr}};

// ----------------------------------------------------------------- H.248

using H248 = H248TimerRecord;

constexpr Timer<H248, u32> kStartDigitH248{"pStartTime", GET_TIMEOUT, SET_DIG_TIMEOUT, &H248::nStartDigitTimer,
    kH248TimerStartDigit, kUnscaled, 0, 1, 254, nullptr, false,
    {kStartTexts.entry, kH248Range, kStartTexts.getFail, kStartTexts.trace, kDigSendFail, nullptr}};
constexpr Timer<H248, u32> kDialToneH248{"pDialTime", GET_TIMEOUT, SET_TONE_TIMEOUT, &H248::nDialToneTimer,
    kH248TimerDialTone, kSecond, 0, 1, 254, nullptr, true, kDialTexts};
constexpr Timer<H248, u32> kShortDigitH248{"pShortTime", GET_TIMEOUT, SET_DIG_TIMEOUT, &H248::nShortDigitTimer,
    kH248TimerShortDigit, kUnscaled, 0, 1, 65535, nullptr, false,
    {"nFlag[%d], *pShortTime[%d]\n", kH248Range, "get shortTime error.\n", "get shortTime [%d].\n", kDigSendFail,
     "set shortime=%d\r\n"}};
constexpr Timer<H248, u32> kLongDigitH248{"pLongTime", GET_TIMEOUT, SET_DIG_TIMEOUT, &H248::nLongDigitTimer,
    kH248TimerLongDigit, kUnscaled, 0, 1, 65535, nullptr, false,
    {"nFlag[%d], *pLongTime[%d]\n", kH248Range, "get longTime error.\n", "get longTime [%d].\n", kDigSendFail,
     "set longime=%d\r\n"}};
constexpr Timer<H248, u32> kBusyToneH248{"pBusyTime", GET_TIMEOUT, SET_TONE_TIMEOUT, &H248::nBusyToneTimer,
    kH248TimerBusyTone, kSecond, 0, 1, 254, nullptr, false,
    {kBusyTexts.entry, kH248Range, kBusyTexts.getFail, kBusyTexts.trace, kDigSendFail, "set bttime=%d\r\n"}};
constexpr Timer<H248, u32> kHangingReminderH248{"pHangRemindTime", GET_TIMEOUT, SET_TONE_TIMEOUT,
    &H248::nHangingReminderTimer, kH248TimerHangingReminder, kSecond, 0, 1, 254, nullptr, false,
    {kHangTexts.entry, kH248Range, kHangTexts.getFail, kHangTexts.trace, kDigSendFail, "set rohime=%d\r\n"}};
constexpr Timer<H248, u32> kNoAnswerH248{"pNoAnswerTime", GET_TIMEOUT, SET_TONE_TIMEOUT, &H248::nNoAnswerTimer,
    kH248TimerNoAnswer, kSecond, 0, 1, 254, nullptr, false,
    {"nFlag[%d], *pNoAnswerTime[%d]\n", kH248Range, "get param error.\n", nullptr, kDigSendFail, nullptr}};

}  // namespace
}  // namespace tr104::param

#define TR104_TIMER(name, row) \
    TR104_EXPORT int name(unsigned int nFlag, unsigned int* pValue) noexcept { \
        return ::tr104::param::timer(row, #name, nFlag, pValue);             \
    }

using namespace tr104::param;

TR104_TIMER(Tr104StartDigitTimerSip, kStartDigitSip)
TR104_TIMER(Tr104StartDigitTimerH248, kStartDigitH248)
TR104_DEVICE_BOTH(Tr104StartDigitTimer, unsigned int)
TR104_TIMER(Tr104DialToneTimerSip, kDialToneSip)
TR104_TIMER(Tr104DialToneTimerH248, kDialToneH248)
TR104_DEVICE_BOTH(Tr104DialToneTimer, unsigned int)
TR104_TIMER(Tr104ShortDigitTimerSip, kShortDigitSip)
TR104_TIMER(Tr104ShortDigitTimerH248, kShortDigitH248)
TR104_DEVICE_BOTH(Tr104ShortDigitTimer, unsigned int)
TR104_TIMER(Tr104LongDigitTimerSip, kLongDigitSip)
TR104_TIMER(Tr104LongDigitTimerH248, kLongDigitH248)
TR104_DEVICE_BOTH(Tr104LongDigitTimer, unsigned int)
TR104_TIMER(Tr104BusyToneTimerSip, kBusyToneSip)
TR104_TIMER(Tr104BusyToneTimerH248, kBusyToneH248)
TR104_DEVICE_BOTH(Tr104BusyToneTimer, unsigned int)
TR104_TIMER(Tr104HangingReminderToneTimerSip, kHangingReminderSip)
TR104_TIMER(Tr104HangingReminderToneTimerH248, kHangingReminderH248)
TR104_DEVICE_BOTH(Tr104HangingReminderToneTimer, unsigned int)
TR104_TIMER(Tr104NoAnswerTimerSip, kNoAnswerSip)
TR104_TIMER(Tr104NoAnswerTimerH248, kNoAnswerH248)
TR104_DEVICE_BOTH(Tr104NoAnswerTimer, unsigned int)
TR104_TIMER(Tr104CallWaitingRejectTimerSip, kCallWaitingRejectSip)
TR104_DEVICE_COMMON(Tr104CallWaitingRejectTimer, unsigned int, dispatchSipH248Accepted<Tr104CallWaitingRejectTimerSip>)
