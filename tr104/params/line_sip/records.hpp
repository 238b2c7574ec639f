// The per-port status records that the voice process returns and that several
// parameter families read: the SIP line record (public, see tr104/line.h) and
// the H.248 port status record, with the H.248 line enable and register
// records. Layouts are checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tr104/commands/line_sip.hpp"
#include "tr104/kinds/steps.hpp"
#include "tr104/tr104.h"

namespace tr104 {

static_assert(sizeof(SipLineRecord) == 452);
static_assert(offsetof(SipLineRecord, nLineEnable) == 4);
static_assert(offsetof(SipLineRecord, aTextValue) == 8);
static_assert(offsetof(SipLineRecord, aDisplayName) == 74);
static_assert(offsetof(SipLineRecord, nPortState) == 140);
static_assert(offsetof(SipLineRecord, aRegStatus) == 144);
static_assert(offsetof(SipLineRecord, aHookStatus) == 164);
static_assert(offsetof(SipLineRecord, aCallStatus) == 184);
static_assert(offsetof(SipLineRecord, aAuthUserName) == 224);
static_assert(offsetof(SipLineRecord, aAuthPassword) == 290);
static_assert(offsetof(SipLineRecord, nProfileIndex) == 356);
static_assert(offsetof(SipLineRecord, aProfileName) == 360);
static_assert(offsetof(SipLineRecord, cPolarityReversal) == 384);
static_assert(offsetof(SipLineRecord, cT38Enable) == 392);
static_assert(offsetof(SipLineRecord, cDialMode) == 393);
static_assert(offsetof(SipLineRecord, nDialToneDrawTime) == 396);
static_assert(offsetof(SipLineRecord, nHotlineDelay) == 404);
static_assert(offsetof(SipLineRecord, aCodecPayload) == 408);
static_assert(offsetof(SipLineRecord, nMinJitterBuffer) == 432);
static_assert(offsetof(SipLineRecord, nMaxJitterBuffer) == 436);
static_assert(offsetof(SipLineRecord, aJitterBufferMode) == 440);

// The H.248 port status record (276 bytes), fetched with 0x300b. The per-port
// arrays are indexed by the line number (elements 1 and 2).
struct H248PortStatusRecord {
    std::int8_t cPort;  // line number, set by the requester
    std::int8_t cSessionType;
    std::uint8_t aReserved1[31];
    char aLineStatus[105];  // ends before offset 138
    std::int8_t cDialMode;
    std::uint8_t aReserved2[1];
    std::uint32_t nProfileIndex;
    char aProfileName[40];
    std::uint32_t aServiceState[3];
    std::uint8_t aPortStatus[3];
    std::uint8_t aReserved3[49];
    std::uint16_t aRtpPort[3];
    char aHookStatus[22];
};

static_assert(sizeof(H248PortStatusRecord) == 276);
static_assert(offsetof(H248PortStatusRecord, cSessionType) == 1);
static_assert(offsetof(H248PortStatusRecord, aLineStatus) == 33);
static_assert(offsetof(H248PortStatusRecord, cDialMode) == 138);
static_assert(offsetof(H248PortStatusRecord, nProfileIndex) == 140);
static_assert(offsetof(H248PortStatusRecord, aProfileName) == 144);
static_assert(offsetof(H248PortStatusRecord, aServiceState) == 184);
static_assert(offsetof(H248PortStatusRecord, aPortStatus) == 196);
static_assert(offsetof(H248PortStatusRecord, aRtpPort) == 248);
static_assert(offsetof(H248PortStatusRecord, aHookStatus) == 254);

// The H.248 line enable record (128 bytes): get 0x3066, set 0x3067. The voice
// process fills the echo canceller word in its reply to the get.
struct H248LineEnableRecord {
    std::uint32_t nLine;
    std::uint8_t aReserved[116];
    std::uint32_t nLineEnable;       // 1 enabled, 0 disabled
    std::uint32_t nEchoCancelInUse;  // reply only
};

static_assert(sizeof(H248LineEnableRecord) == 128);
static_assert(offsetof(H248LineEnableRecord, nLine) == 0);
static_assert(offsetof(H248LineEnableRecord, nLineEnable) == 120);
static_assert(offsetof(H248LineEnableRecord, nEchoCancelInUse) == 124);

// The H.248 register / unregister record (36 bytes): both words carry the line number.
struct H248LineRegisterRecord {
    std::uint8_t aReserved1[16];
    std::uint32_t aLine[2];
    std::uint8_t aReserved2[12];
};

static_assert(sizeof(H248LineRegisterRecord) == 36);
static_assert(offsetof(H248LineRegisterRecord, aLine) == 16);
static_assert(offsetof(H248LineRegisterRecord, aLine) + sizeof(std::uint32_t) == 20);

// The status block gets, which several families send.
inline constexpr std::uint32_t kGetPortStatusSip = cmd::GET_PORT_STATUS_ID;
inline constexpr std::uint32_t kGetPortStatusH248 = cmd::H248_GET_PORT_STATUS_ID;

}  // namespace tr104

namespace tr104::param {

// The H.248 port number is a byte at offset 0, written with its own width.
template <>
struct RecordLine<H248PortStatusRecord> {
    static void put(H248PortStatusRecord& rec, std::uint32_t line) noexcept { rec.cPort = static_cast<std::int8_t>(line); }
    static std::uint32_t get(const H248PortStatusRecord& rec) noexcept { return static_cast<std::uint8_t>(rec.cPort); }
};

// The H.248 register record carries the line number twice.
template <>
struct RecordLine<H248LineRegisterRecord> {
    static void put(H248LineRegisterRecord& rec, std::uint32_t line) noexcept { rec.aLine[0] = rec.aLine[1] = line; }
    static std::uint32_t get(const H248LineRegisterRecord& rec) noexcept { return rec.aLine[0]; }
};

}  // namespace tr104::param
