// The records of the media settings the voice process keeps outside the DSP
// profiles: the dial and tone timers of both stacks, the fax mode records of
// both stacks, the SIP voice-band data record and the telephone-event record
// that both stacks share. Layouts are checked at compile time against the voice
// process's formats; every record is zero-filled before use.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tr104 {

// ------------------------------------------------------------------ timers

// The SIP signalling-timer record (32 bytes). The ms fields are given to the caller in seconds.
struct SipSigTimerRecord {
    std::uint32_t nMask;
    std::uint32_t nStartDigitTimer;  // ms; also the dial tone timer
    std::uint32_t nNoAnswerTimer;    // ms
    std::uint32_t nReserved1;
    std::uint32_t nBusyToneTimer;         // ms
    std::uint32_t nHangingReminderTimer;  // ms
    std::uint32_t nCallWaitingRejectTimer;  // ms
    std::uint32_t nReserved2;
};

static_assert(sizeof(SipSigTimerRecord) == 32);
static_assert(offsetof(SipSigTimerRecord, nMask) == 0);
static_assert(offsetof(SipSigTimerRecord, nStartDigitTimer) == 4);
static_assert(offsetof(SipSigTimerRecord, nNoAnswerTimer) == 8);
static_assert(offsetof(SipSigTimerRecord, nBusyToneTimer) == 16);
static_assert(offsetof(SipSigTimerRecord, nHangingReminderTimer) == 20);
static_assert(offsetof(SipSigTimerRecord, nCallWaitingRejectTimer) == 24);

inline constexpr std::uint32_t kSipTimerStartDigit = 0x1;
inline constexpr std::uint32_t kSipTimerNoAnswer = 0x2;
inline constexpr std::uint32_t kSipTimerBusyTone = 0x8;
inline constexpr std::uint32_t kSipTimerHangingReminder = 0x10;
inline constexpr std::uint32_t kSipTimerCallWaitingReject = 0x20;

// The SIP inter-digit record (40 bytes), without a mask: a set carries its own timer and -1 in the other.
struct SipInterDigitRecord {
    std::uint8_t aReserved1[16];
    std::int32_t nShortTimer;
    std::int32_t nLongTimer;
    std::uint8_t aReserved2[16];
};

static_assert(sizeof(SipInterDigitRecord) == 40);
static_assert(offsetof(SipInterDigitRecord, nShortTimer) == 16);
static_assert(offsetof(SipInterDigitRecord, nLongTimer) == 20);

// The H.248 timer record (40 bytes). The tone and no-answer fields are ms, given in seconds; the digit
// timers are carried unscaled.
struct H248TimerRecord {
    std::uint32_t nMask;
    std::uint32_t nDialToneTimer;  // ms
    std::uint32_t nNoAnswerTimer;  // ms
    std::uint8_t aReserved[8];
    std::uint32_t nBusyToneTimer;         // ms
    std::uint32_t nHangingReminderTimer;  // ms
    std::uint32_t nStartDigitTimer;
    std::uint32_t nShortDigitTimer;
    std::uint32_t nLongDigitTimer;
};

static_assert(sizeof(H248TimerRecord) == 40);
static_assert(offsetof(H248TimerRecord, nMask) == 0);
static_assert(offsetof(H248TimerRecord, nDialToneTimer) == 4);
static_assert(offsetof(H248TimerRecord, nNoAnswerTimer) == 8);
static_assert(offsetof(H248TimerRecord, nBusyToneTimer) == 20);
static_assert(offsetof(H248TimerRecord, nHangingReminderTimer) == 24);
static_assert(offsetof(H248TimerRecord, nStartDigitTimer) == 28);
static_assert(offsetof(H248TimerRecord, nShortDigitTimer) == 32);
static_assert(offsetof(H248TimerRecord, nLongDigitTimer) == 36);

inline constexpr std::uint32_t kH248TimerDialTone = 0x1;
inline constexpr std::uint32_t kH248TimerNoAnswer = 0x2;
inline constexpr std::uint32_t kH248TimerBusyTone = 0x10;
inline constexpr std::uint32_t kH248TimerHangingReminder = 0x20;
inline constexpr std::uint32_t kH248TimerStartDigit = 0x40;
inline constexpr std::uint32_t kH248TimerShortDigit = 0x80;
inline constexpr std::uint32_t kH248TimerLongDigit = 0x100;

// ---------------------------------------------------------------- fax, VBD

// The SIP fax mode record is the fax configuration record of the operator settings
// (SipFaxConfigRecord, tr104/params/sip_agent/records.hpp): the fax control mode is its word at
// offset 32, mask bit CONFIG_FLAG_FAX_CTRL_MODE.

// The SIP voice-band data record (20 bytes).
struct SipVbdRecord {
    std::uint32_t nMask;
    std::uint32_t nVbdEnable;
    std::uint32_t nVbdCodec;       // payload type
    std::uint32_t nVbdRxInterval;  // ms
    std::uint32_t nVbdTxInterval;  // ms
};

static_assert(sizeof(SipVbdRecord) == 20);
static_assert(offsetof(SipVbdRecord, nMask) == 0);
static_assert(offsetof(SipVbdRecord, nVbdEnable) == 4);
static_assert(offsetof(SipVbdRecord, nVbdCodec) == 8);
static_assert(offsetof(SipVbdRecord, nVbdRxInterval) == 12);
static_assert(offsetof(SipVbdRecord, nVbdTxInterval) == 16);

inline constexpr std::uint32_t kSipVbdEnable = 0x1;
inline constexpr std::uint32_t kSipVbdCodec = 0x2;
inline constexpr std::uint32_t kSipVbdRxInterval = 0x4;
inline constexpr std::uint32_t kSipVbdTxInterval = 0x8;

// The H.248 fax mode record (48 bytes), with the voice-band data items; its mask is a 16-bit word.
struct H248FaxModeRecord {
    std::uint16_t usMask;
    std::uint8_t aReserved1[10];
    std::uint32_t nDetectMode;  // the T.38 event detect mode minus 1 (0 to 2)
    std::uint32_t nVbdEnable;
    std::uint32_t nVbdRxInterval;  // ms
    std::uint32_t nVbdTxInterval;  // ms
    std::uint32_t nVbdCodec;       // payload type
    std::uint8_t aReserved2[12];
    std::uint32_t nFaxCtrlMode;  // 0 to 2
};

static_assert(sizeof(H248FaxModeRecord) == 48);
static_assert(offsetof(H248FaxModeRecord, usMask) == 0);
static_assert(offsetof(H248FaxModeRecord, nDetectMode) == 12);
static_assert(offsetof(H248FaxModeRecord, nVbdEnable) == 16);
static_assert(offsetof(H248FaxModeRecord, nVbdRxInterval) == 20);
static_assert(offsetof(H248FaxModeRecord, nVbdTxInterval) == 24);
static_assert(offsetof(H248FaxModeRecord, nVbdCodec) == 28);
static_assert(offsetof(H248FaxModeRecord, nFaxCtrlMode) == 44);

inline constexpr std::uint16_t kH248FaxDetectMode = 0x4;
inline constexpr std::uint16_t kH248FaxVbdEnable = 0x8;
inline constexpr std::uint16_t kH248FaxVbdTxInterval = 0x10;
inline constexpr std::uint16_t kH248FaxVbdRxInterval = 0x20;
inline constexpr std::uint16_t kH248FaxVbdCodec = 0x40;
inline constexpr std::uint16_t kH248FaxCtrlMode = 0x400;

// ---------------------------------------------------------- telephone events

// The telephone-event record (20 bytes), the same for both stacks; its mask is a 16-bit word.
struct TelEventRecord {
    std::uint16_t usMask;
    std::uint16_t usReserved1;
    std::uint32_t n2833PayloadType;
    std::uint32_t n2198PayloadType;
    std::uint32_t n2833NegoState;
    std::uint32_t nReserved2;
};

static_assert(sizeof(TelEventRecord) == 20);
static_assert(offsetof(TelEventRecord, usMask) == 0);
static_assert(offsetof(TelEventRecord, n2833PayloadType) == 4);
static_assert(offsetof(TelEventRecord, n2198PayloadType) == 8);
static_assert(offsetof(TelEventRecord, n2833NegoState) == 12);

inline constexpr std::uint16_t kTelEvent2833PayloadType = 0x1;
inline constexpr std::uint16_t kTelEvent2198PayloadType = 0x2;
inline constexpr std::uint16_t kTelEvent2833NegoState = 0x4;

}  // namespace tr104
