// The records of the profile setting commands: the SIP digit map record (one
// chunk of the map, or the match mode), the H.248 match-mode and RTP port
// records, the SIP DSCP record, and the one-word and WAN name records.
// Layouts are checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tr104 {

// The SIP digit map record (258 bytes): a chunk of the map (SET_DIGITMAP_ID 0x405d), or the match
// mode (SET_DigitMapMatchMode_ID 0x4061, get 0x4062).
struct SipDigitMapRecord {
    std::uint8_t ucMatchMode;   // 0 "Max", 1 "Min"; 0 in a chunk
    std::uint8_t ucChunkIndex;  // from 0; 0 otherwise
    char aDigitMap[256];        // up to kSipDigitMapChunk characters of the map, the rest zero
};

static_assert(sizeof(SipDigitMapRecord) == 258);
static_assert(offsetof(SipDigitMapRecord, ucMatchMode) == 0);
static_assert(offsetof(SipDigitMapRecord, ucChunkIndex) == 1);
static_assert(offsetof(SipDigitMapRecord, aDigitMap) == 2);

inline constexpr std::size_t kSipDigitMapChunk = 192;
static_assert(kSipDigitMapChunk < sizeof SipDigitMapRecord::aDigitMap);

// The H.248 match-mode record (28 bytes): set 0x3040, get 0x3041.
struct H248MatchModeRecord {
    std::uint32_t nSetMarker;  // 1 in a set, 0 in a get request
    std::uint32_t aReserved1[2];
    std::uint32_t nMatchMode;  // 1 "Min", 0 "Max"
    std::uint8_t aReserved2[12];
};

static_assert(sizeof(H248MatchModeRecord) == 28);
static_assert(offsetof(H248MatchModeRecord, nSetMarker) == 0);
static_assert(offsetof(H248MatchModeRecord, nMatchMode) == 12);

// The H.248 RTP port record (12 bytes): set 0x3039, get 0x303a. A set carries one of the two ports
// and zero in the other.
struct H248RtpPortRecord {
    std::uint32_t nMinLocalPort;
    std::uint32_t nMaxLocalPort;
    std::uint32_t nReserved;
};

static_assert(sizeof(H248RtpPortRecord) == 12);
static_assert(offsetof(H248RtpPortRecord, nMinLocalPort) == 0);
static_assert(offsetof(H248RtpPortRecord, nMaxLocalPort) == 4);

// The SIP DSCP record (12 bytes): set SET_DSCP_MARK_ID 0x4032, get 0x4033. A set changes the mark
// its selector names; a get returns both marks.
struct SipDscpRecord {
    std::uint32_t nSelector;  // kDscpSelectSignalling or kDscpSelectRtp
    std::uint32_t nSignallingMark;
    std::uint32_t nRtpMark;
};

static_assert(sizeof(SipDscpRecord) == 12);
static_assert(offsetof(SipDscpRecord, nSelector) == 0);
static_assert(offsetof(SipDscpRecord, nSignallingMark) == 4);
static_assert(offsetof(SipDscpRecord, nRtpMark) == 8);

inline constexpr std::uint32_t kDscpSelectSignalling = 1;
inline constexpr std::uint32_t kDscpSelectRtp = 2;

// One word: the SIP local RTP ports (0x407f to 0x4082) and the SIP digit map enable (get 0x4084).
struct SipWordRecord {
    std::uint32_t nValue;
};

static_assert(sizeof(SipWordRecord) == 4);

// The WAN interface name, get 0x4086.
struct SipWanNameRecord {
    char aWanName[10];
};

static_assert(sizeof(SipWanNameRecord) == 10);

}  // namespace tr104
