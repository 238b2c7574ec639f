// The dial and tone timers of the profile, for both lines: start digit, short
// and long inter-digit, dial tone, busy tone, hanging reminder, no answer and
// (SIP) call waiting reject. Each stack keeps them in one record; a set sends
// the record with its own timer and mask bit only, a get reads the whole record
// and picks its timer. Timers in ms are given to the caller in seconds.
//
// On SIP the start digit and dial tone timers are one field, and the short and
// long timers have a record of their own without a mask: a set writes its own
// timer and -1 into the other, and -1 is a value the caller may set.
//
// The rows are the library's (timers.cpp binds them) and the simulated voice
// process's, which serves the timer records from them.
#pragma once

#include <cstdio>

#include "tr104/commands/commands.hpp"
#include "tr104/kinds/bind.hpp"
#include "tr104/kinds/field.hpp"
#include "tr104/params/media/catalogue.hpp"
#include "tr104/params/media/records.hpp"

namespace tr104::media {

using namespace ::tr104::kinds;

// The dial tone timer's entry line is printed on a set only; after a good get the same line shows the
// value got (its row's trace). Otherwise the row runs as its kind does.
template <class Row>
struct EntryOnSet {
    using Value = typename Row::Value;
    Row row;
    Say<Value> entry;
};
template <class Row>
inline int run(const EntryOnSet<Row>& r, Caller fn, u32 nFlag, typename Row::Value* value,
               const u32* nLocate) noexcept {
    if (nFlag == kSet && value != nullptr) tell(fn, r.entry, nFlag, 0, value);
    return run(r.row, fn, nFlag, value, nLocate);
}

// Some H.248 sets print a line on standard output, whatever the debug switch, once their value is
// accepted and before it is sent.
template <class Row>
struct ConsoleOnSet {
    using Value = typename Row::Value;
    Row row;
    Format<u32> line;
};
template <class Row>
inline int run(const ConsoleOnSet<Row>& r, Caller fn, u32 nFlag, typename Row::Value* value,
               const u32* nLocate) noexcept {
    if (nFlag == kSet && value != nullptr) {
        typename Row::Member_t probe{};
        if (r.row.conv.template write<typename Row::Member_t>(value, probe)) std::printf(r.line.text, *value);
    }
    return run(r.row, fn, nFlag, value, nLocate);
}

}  // namespace tr104::media

namespace tr104::media {

using namespace tr104::kinds;
using kinds::Field;
using kinds::Number;

using SipSig = SipSigTimerRecord;
using SipDigits = SipInterDigitRecord;
using H248 = H248TimerRecord;

template <auto Member>
using SecondsSip = Field<Member, Scaled<1000>, Preset<&SipSig::nMask>>;
template <auto Member>
using SecondsH248 = Field<Member, Scaled<1000>, Preset<&H248::nMask>>;
template <auto Member>
using CountH248 = Field<Member, Number, Preset<&H248::nMask>>;
// The SIP inter-digit set fills the other timer with -1 (the preset).
template <auto Member, auto Other>
using DigitsSip = Field<Member, Number, Preset<Other>>;

inline constexpr Commands kSipSig{cmd::GET_SIG_TIMEOUT_ID, cmd::SET_SIG_TIMEOUT_ID};
inline constexpr Commands kSipDigits{cmd::GET_INTER_DIGIT_TIMEOUT_ID, cmd::SET_INTER_DIGIT_TIMEOUT_ID};
inline constexpr Commands kH248Tones{cmd::GET_TIMEOUT, cmd::SET_TONE_TIMEOUT};
inline constexpr Commands kH248Digits{cmd::GET_TIMEOUT, cmd::SET_DIG_TIMEOUT};

inline constexpr Scaled<1000> kSip600{1, 600};
inline constexpr Scaled<1000> kH248Tone{1, 254};
inline constexpr u32 kOtherTimer = 0xFFFFFFFFu;  // -1 in the other, signed, inter-digit timer

inline constexpr const char* kSipRange = "invalid parameter should be 1-600.\n";
inline constexpr const char* kSipDigitRange = "invalid parameter should be 0-65535.\n";
inline constexpr const char* kH248Range = "set param error \n";
inline constexpr const char* kSigSendFail = "SET_SIG_TIMEOUT_ID msg snd failed.\n";
inline constexpr const char* kDigSendFail = "SET_DIG_TIMEOUT msg snd failed.\n";

using TimerTexts = FieldTexts<u32>;
inline constexpr TimerTexts kStartTexts{.entry = {"nFlag[%d], *pStartTime[%d]\n", With::FlagValue},
                                        .getFail = {"get starttime error.\n"},
                                        .badValue = {kSipRange},
                                        .sendFail = {kDigSendFail},
                                        .trace = {"get starttime [%d].\n", With::Value}};
inline constexpr Say<u32> kDialEntry{"nFlag[%d], *pDialTime[%d]\n", With::FlagValue};
inline constexpr TimerTexts kDialTexts{.getFail = {"get dialTime error.\n"},
                                       .badValue = {"set param error, pDialTime[%d].\n", With::Value},
                                       .sendFail = {kDigSendFail},
                                       .trace = kDialEntry};
inline constexpr TimerTexts kBusyTexts{.entry = {"nFlag[%d], *pBusyTime[%d]\n", With::FlagValue},
                                       .getFail = {"get busyTime error.\n"},
                                       .badValue = {kSipRange},
                                       .sendFail = {kSigSendFail},
                                       .trace = {"get busyTime [%d].\n", With::Value}};
inline constexpr TimerTexts kHangTexts{.entry = {"nFlag[%d], *pHangRemindTime[%d]\n", With::FlagValue},
                                       .getFail = {"get rohTime error.\n"},
                                       .badValue = {kSipRange},
                                       .sendFail = {kSigSendFail},
                                       .trace = {"get rohTime [%d].\n", With::Value}};
inline constexpr TimerTexts kNoAnswerTexts{.entry = {"nFlag[%d], *pNoAnswerTime[%d]\n", With::FlagValue},
                                           .getFail = {"get No Answer Time  error.\n"},
                                           .badValue = {kSipRange},
                                           .sendFail = {kSigSendFail},
                                           .trace = {"get No Answer Time [%d].\n", With::Value}};

// The H.248 texts: the SIP ones with the H.248 range line and send line.
constexpr TimerTexts onH248(TimerTexts t) {
    t.badValue = Say<u32>{kH248Range};
    t.sendFail = Say<u32>{kDigSendFail};
    return t;
}

}  // namespace tr104::media

namespace tr104::rows {

using namespace tr104::media;

struct Tr104StartDigitTimer {
    // The same field as the dial tone timer.
    static constexpr SecondsSip<&SipSig::nStartDigitTimer> sip{
        "pStartTime", kNoLine, kSipSig, kSip600, kStartTexts, {kSipTimerStartDigit}};
    static constexpr CountH248<&H248::nStartDigitTimer> h248{
        "pStartTime", kNoLine, kH248Digits, kinds::Number{1, 254}, onH248(kStartTexts), {kH248TimerStartDigit}};
};

struct Tr104DialToneTimer {
    static constexpr EntryOnSet<SecondsSip<&SipSig::nStartDigitTimer>> sip{
        {"pDialTime", kNoLine, kSipSig, kSip600, kDialTexts, {kSipTimerStartDigit}}, kDialEntry};
    static constexpr EntryOnSet<SecondsH248<&H248::nDialToneTimer>> h248{
        {"pDialTime", kNoLine, kH248Tones, kH248Tone, kDialTexts, {kH248TimerDialTone}}, kDialEntry};
};

struct Tr104ShortDigitTimer {
    static constexpr DigitsSip<&SipDigits::nShortTimer, &SipDigits::nLongTimer> sip{
        "pShortTimer",
        kNoLine,
        kSipDigits,
        kinds::Number{-1, 65535},
        {.entry = {"nFlag[%d], *pShortTimer[%d]\n", With::FlagValue},
         .getFail = {"get shortTimer error.\n"},
         .badValue = {kSipDigitRange},
         .sendFail = {kDigSendFail},
         .trace = {"get shortTimer [%d].\n", With::Value}},
        {kOtherTimer}};
    static constexpr ConsoleOnSet<CountH248<&H248::nShortDigitTimer>> h248{
        {"pShortTime",
         kNoLine,
         kH248Digits,
         kinds::Number{1, 65535},
         {.entry = {"nFlag[%d], *pShortTime[%d]\n", With::FlagValue},
          .getFail = {"get shortTime error.\n"},
          .badValue = {kH248Range},
          .sendFail = {kDigSendFail},
          .trace = {"get shortTime [%d].\n", With::Value}},
         {kH248TimerShortDigit}},
        "set shortime=%d\r\n"};
};

struct Tr104LongDigitTimer {
    static constexpr DigitsSip<&SipDigits::nLongTimer, &SipDigits::nShortTimer> sip{
        "pLongTimer",
        kNoLine,
        kSipDigits,
        kinds::Number{-1, 65535},
        {.entry = {"nFlag[%d], *pLongTimer[%d]\n", With::FlagValue},
         .getFail = {"get longTimer error.\n"},
         .badValue = {kSipDigitRange},
         .sendFail = {kDigSendFail},
         .trace = {"get longTimer [%d].\n", With::Value}},
        {kOtherTimer}};
    static constexpr ConsoleOnSet<CountH248<&H248::nLongDigitTimer>> h248{
        {"pLongTime",
         kNoLine,
         kH248Digits,
         kinds::Number{1, 65535},
         {.entry = {"nFlag[%d], *pLongTime[%d]\n", With::FlagValue},
          .getFail = {"get longTime error.\n"},
          .badValue = {kH248Range},
          .sendFail = {kDigSendFail},
          .trace = {"get longTime [%d].\n", With::Value}},
         {kH248TimerLongDigit}},
        "set longime=%d\r\n"};
};

struct Tr104BusyToneTimer {
    static constexpr SecondsSip<&SipSig::nBusyToneTimer> sip{
        "pBusyTime", kNoLine, kSipSig, kSip600, kBusyTexts, {kSipTimerBusyTone}};
    static constexpr ConsoleOnSet<SecondsH248<&H248::nBusyToneTimer>> h248{
        {"pBusyTime", kNoLine, kH248Tones, kH248Tone, onH248(kBusyTexts), {kH248TimerBusyTone}}, "set bttime=%d\r\n"};
};

struct Tr104HangingReminderToneTimer {
    static constexpr SecondsSip<&SipSig::nHangingReminderTimer> sip{
        "pHangRemindTime", kNoLine, kSipSig, kSip600, kHangTexts, {kSipTimerHangingReminder}};
    static constexpr ConsoleOnSet<SecondsH248<&H248::nHangingReminderTimer>> h248{
        {"pHangRemindTime", kNoLine, kH248Tones, kH248Tone, onH248(kHangTexts), {kH248TimerHangingReminder}},
        "set rohime=%d\r\n"};
};

struct Tr104NoAnswerTimer {
    static constexpr SecondsSip<&SipSig::nNoAnswerTimer> sip{
        "pNoAnswerTime", kNoLine, kSipSig, kSip600, kNoAnswerTexts, {kSipTimerNoAnswer}};
    static constexpr SecondsH248<&H248::nNoAnswerTimer> h248{"pNoAnswerTime",
                                                             kNoLine,
                                                             kH248Tones,
                                                             kH248Tone,
                                                             {.entry = kNoAnswerTexts.entry,
                                                              .getFail = {"get param error.\n"},
                                                              .badValue = {kH248Range},
                                                              .sendFail = {kDigSendFail}},
                                                             {kH248TimerNoAnswer}};
};

struct Tr104CallWaitingRejectTimer {
    static constexpr SecondsSip<&SipSig::nCallWaitingRejectTimer> sip{
        "pRejectTime",
        kNoLine,
        kSipSig,
        kSip600,
        {.entry = {"nFlag[%d], *pRejectTime[%d]\n", With::FlagValue},
         .getFail = {"get Reject Time  error.\n"},
         .badValue = {kSipRange},
         .sendFail = {kSigSendFail},
         .trace = {"get Reject Time [%d].\n", With::Value}},
        {kSipTimerCallWaitingReject}};
};

}  // namespace tr104::rows
