// The records of the line service commands: the SIP line service record that
// caller ID, call waiting and three-way calling share, the MCID record, the
// error record of a line's last registration and port-status failure, and the
// H.248 caller ID record of the gateway. Layouts are checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tr104/kinds/steps.hpp"

namespace tr104 {

// The SIP line service record (76 bytes): get / set caller ID 0x40bb / 0x40ba,
// call waiting 0x40bd / 0x40bc, conference (three-way) 0x40c3 / 0x40c1.
struct SipLineServiceRecord {
    std::uint32_t nPort;          // line number (0 is also sent by the caller ID mode set)
    std::uint8_t ucCallerIdMode;  // 0 disabled, 1 and 2 FSK, 3 DTMF
    std::uint8_t ucCallWaiting;
    std::uint8_t aReserved1[67];
    std::uint8_t ucConference;  // nonzero: the port can hold a second session
    std::uint8_t aReserved2[2];
};

static_assert(sizeof(SipLineServiceRecord) == 76);
static_assert(offsetof(SipLineServiceRecord, nPort) == 0);
static_assert(offsetof(SipLineServiceRecord, ucCallerIdMode) == 4);
static_assert(offsetof(SipLineServiceRecord, ucCallWaiting) == 5);
static_assert(offsetof(SipLineServiceRecord, ucConference) == 73);

// The MCID service record (24 bytes), get 0x40ad. The line sits in the second word.
struct SipMcidRecord {
    std::uint32_t nReserved1;
    std::uint32_t nPort;
    std::uint32_t nMcidService;  // reply
    std::uint8_t aReserved2[12];
};

static_assert(sizeof(SipMcidRecord) == 24);
static_assert(offsetof(SipMcidRecord, nPort) == 4);
static_assert(offsetof(SipMcidRecord, nMcidService) == 8);

// The error record of a line (72 bytes): registration error code 0x40ae and
// phrase 0x40af, port-status error code 0x40b5 and phrase 0x40b6.
struct SipLineErrorRecord {
    std::uint32_t nPort;
    std::uint32_t nErrorCode;  // reply of the code commands
    char aErrorPhrase[64];     // reply of the phrase commands
};

static_assert(sizeof(SipLineErrorRecord) == 72);
static_assert(offsetof(SipLineErrorRecord, nErrorCode) == 4);
static_assert(offsetof(SipLineErrorRecord, aErrorPhrase) == 8);

// The H.248 caller ID record of the gateway (16 bytes): get 0x3047, set 0x3046 (SET_CALLID_PARAM).
struct H248CallerIdRecord {
    std::uint16_t usMask;  // kH248CallerIdSignallingMask: the signalling field is meant
    std::uint8_t aReserved1[6];
    std::uint32_t nCallerIdSignalling;  // 0 FSK, 8 DTMF
    std::uint8_t aReserved2[4];
};

static_assert(sizeof(H248CallerIdRecord) == 16);
static_assert(offsetof(H248CallerIdRecord, usMask) == 0);
static_assert(offsetof(H248CallerIdRecord, nCallerIdSignalling) == 8);

inline constexpr std::uint16_t kH248CallerIdSignallingMask = 2;

// The caller ID format, one word; the request carries no line.
struct CallerIdFormatRecord {
    std::uint32_t nFormat;
};
static_assert(sizeof(CallerIdFormatRecord) == 4);

}  // namespace tr104

namespace tr104::param {

// The MCID record carries the line in its second word.
template <>
struct RecordLine<SipMcidRecord> {
    static void put(SipMcidRecord& rec, std::uint32_t line) noexcept { rec.nPort = line; }
    static std::uint32_t get(const SipMcidRecord& rec) noexcept { return rec.nPort; }
};

}  // namespace tr104::param
