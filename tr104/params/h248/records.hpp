// The records of the H.248 media gateway's configuration commands: the MGC
// configuration, the gateway's identity, local port and authentication, the
// SIP register record that the register command uses under SIP, the naming
// rules and identifiers of the terminations, the heartbeat, the transaction
// timers and the registration cycle. Layouts are checked at compile time.
//
// Where a record serves several settings its change mask is a 16-bit word at
// offset 0 (the SIP records use a 32-bit word): a set names the one field it
// carries with its bit, and every other byte goes out as zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tr104/kinds/steps.hpp"

namespace tr104 {

// ------------------------------------------------------------ MGC and MG identity

// Bits of MgcCfgRecord::usMask: the address or the port of the selected controller.
inline constexpr std::uint16_t kMgcAddrBit = 1;
inline constexpr std::uint16_t kMgcPortBit = 2;
// The selector values of the two controllers: the address of controller n lies at 2 + 69 x n, its
// port at 270 + 2 x n.
inline constexpr std::uint32_t kPrimaryMgc = 0;
inline constexpr std::uint32_t kSecondaryMgc = 1;
inline constexpr std::size_t kMgcAddrSize = 69;
inline constexpr std::size_t kCurrMgcAddrSize = 140;

// The MGC configuration record (432 bytes): get, set, register and unregister.
struct MgcCfgRecord {
    std::uint16_t usMask;
    char aPrimaryMgc[kMgcAddrSize];    // host name or dotted address
    char aSecondaryMgc[kMgcAddrSize];
    std::uint8_t aReserved1[130];
    std::uint16_t usPrimaryPort;
    std::uint16_t usSecondaryPort;
    std::uint8_t aReserved2[6];
    std::uint32_t nSelector;         // kPrimaryMgc or kSecondaryMgc
    std::uint32_t nCurrMgcNum;       // reply only: the controller in use
    std::uint32_t nMgcStatus;        // reply only: the voice process's link status code
    char aCurrMgcAddr[kCurrMgcAddrSize];  // reply only: the address of the controller in use
};

static_assert(sizeof(MgcCfgRecord) == 432);
static_assert(offsetof(MgcCfgRecord, usMask) == 0);
static_assert(offsetof(MgcCfgRecord, aPrimaryMgc) == 2);
static_assert(offsetof(MgcCfgRecord, aSecondaryMgc) == 71);
static_assert(offsetof(MgcCfgRecord, aReserved1) == 140);
static_assert(offsetof(MgcCfgRecord, usPrimaryPort) == 270);
static_assert(offsetof(MgcCfgRecord, usSecondaryPort) == 272);
static_assert(offsetof(MgcCfgRecord, nSelector) == 280);
static_assert(offsetof(MgcCfgRecord, nCurrMgcNum) == 284);
static_assert(offsetof(MgcCfgRecord, nMgcStatus) == 288);
static_assert(offsetof(MgcCfgRecord, aCurrMgcAddr) == 292);

// Bits of MgIdRecord::usMask.
inline constexpr std::uint16_t kMidBit = 1;
inline constexpr std::uint16_t kRegModeBit = 2;
inline constexpr std::size_t kMidSize = 70;

// The MG identity record (80 bytes): the MID and the registration mode.
struct MgIdRecord {
    std::uint16_t usMask;
    std::uint8_t aReserved1[2];
    std::uint32_t nRegMode;  // 0 to 2
    std::uint8_t aReserved2[2];
    char aMid[kMidSize];     // at most 68 characters
};

static_assert(sizeof(MgIdRecord) == 80);
static_assert(offsetof(MgIdRecord, usMask) == 0);
static_assert(offsetof(MgIdRecord, nRegMode) == 4);
static_assert(offsetof(MgIdRecord, aMid) == 10);

// The MG local port record (16 bytes); no change mask.
struct MgLocalPortRecord {
    std::uint8_t aReserved1[4];
    std::uint16_t usLocalPort;
    std::uint8_t aReserved2[10];
};

static_assert(sizeof(MgLocalPortRecord) == 16);
static_assert(offsetof(MgLocalPortRecord, usLocalPort) == 4);

// The MG authentication record (588 bytes); only the method is used, no change mask.
struct MgAuthRecord {
    std::uint8_t aReserved1[4];
    std::uint32_t nAuthMethod;  // 0 or 1
    std::uint8_t aReserved2[580];
};

static_assert(sizeof(MgAuthRecord) == 588);
static_assert(offsetof(MgAuthRecord, nAuthMethod) == 4);

// The SIP register and unregister record (138 bytes).
inline constexpr std::size_t kRegisterAddrSize = 69;
struct SipRegisterRecord {
    char aAddr[kRegisterAddrSize];  // at most 68 characters
    std::uint8_t aReserved[69];
};

static_assert(sizeof(SipRegisterRecord) == 138);
static_assert(offsetof(SipRegisterRecord, aAddr) == 0);

// ------------------------------------------------------------ termination naming

inline constexpr std::size_t kPrefixSize = 16;

// Bits of PhyNameRecord::usMask.
inline constexpr std::uint16_t kPhyPrefixBit = 1;
inline constexpr std::uint16_t kPhyStartBit = 2;
inline constexpr std::uint16_t kPhyAddLenBit = 4;
inline constexpr std::uint16_t kPhyFillBit = 8;

// The physical termination naming rule (32 bytes).
struct PhyNameRecord {
    std::uint16_t usMask;
    char aPrefix[kPrefixSize];  // at most 15 characters
    std::uint8_t aReserved[2];
    std::uint32_t nStart;
    std::uint32_t nAddLen;      // number of digits added to the prefix
    std::uint32_t nFillFlag;    // 1: filled to the number of digits
};

static_assert(sizeof(PhyNameRecord) == 32);
static_assert(offsetof(PhyNameRecord, usMask) == 0);
static_assert(offsetof(PhyNameRecord, aPrefix) == 2);
static_assert(offsetof(PhyNameRecord, nStart) == 20);
static_assert(offsetof(PhyNameRecord, nAddLen) == 24);
static_assert(offsetof(PhyNameRecord, nFillFlag) == 28);

// Bits of EphNameRecord::usMask (in another order than the physical rule's).
inline constexpr std::uint16_t kEphPrefixBit = 1;
inline constexpr std::uint16_t kEphAddLenBit = 2;
inline constexpr std::uint16_t kEphFillBit = 4;
inline constexpr std::uint16_t kEphStartBit = 8;
inline constexpr std::size_t kEphNameSize = 32;
inline constexpr std::size_t kEphFirstNameSize = 35;

// The ephemeral termination naming rule (104 bytes). A mask of 0 in a set carries the whole rule.
struct EphNameRecord {
    std::uint16_t usMask;
    std::uint16_t usLine;          // the line whose name a get asks for
    char aPrefix[kPrefixSize];     // at most 15 characters
    std::uint32_t nStart;
    std::uint32_t nEnd;
    std::uint32_t nStep;
    std::uint32_t nAddLen;
    std::uint8_t ucFillFlag;       // 1: filled to the number of digits
    char aEphName[kEphNameSize];   // reply: the name of the line at usLine
    char aFirstName[kEphFirstNameSize];  // reply: the first ephemeral name
};

static_assert(sizeof(EphNameRecord) == 104);
static_assert(offsetof(EphNameRecord, usMask) == 0);
static_assert(offsetof(EphNameRecord, usLine) == 2);
static_assert(offsetof(EphNameRecord, aPrefix) == 4);
static_assert(offsetof(EphNameRecord, nStart) == 20);
static_assert(offsetof(EphNameRecord, nEnd) == 24);
static_assert(offsetof(EphNameRecord, nStep) == 28);
static_assert(offsetof(EphNameRecord, nAddLen) == 32);
static_assert(offsetof(EphNameRecord, ucFillFlag) == 36);
static_assert(offsetof(EphNameRecord, aEphName) == 37);
static_assert(offsetof(EphNameRecord, aFirstName) == 69);

}  // namespace tr104

namespace tr104::param {

// The per-line name query carries its line in the 16-bit word at offset 2.
template <>
struct RecordLine<EphNameRecord> {
    static void put(EphNameRecord& rec, std::uint32_t line) noexcept { rec.usLine = static_cast<std::uint16_t>(line); }
    static std::uint32_t get(const EphNameRecord& rec) noexcept { return rec.usLine; }
};

}  // namespace tr104::param

namespace tr104 {

// The physical termination identifiers of the two lines (128 bytes); the identifier of line n
// lies at 4 + 33 x (n - 1).
inline constexpr std::size_t kTermIdSize = 33;
struct TermIdRecord {
    std::uint32_t nLine;
    char aTermId[2][kTermIdSize];  // at most 32 characters each
    std::uint8_t aReserved[58];
};

static_assert(sizeof(TermIdRecord) == 128);
static_assert(offsetof(TermIdRecord, nLine) == 0);
static_assert(offsetof(TermIdRecord, aTermId) == 4);
static_assert(offsetof(TermIdRecord, aTermId) + kTermIdSize == 37);
static_assert(offsetof(TermIdRecord, aReserved) == 70);

// ------------------------------------------------------------ heartbeat, timers, registration

// Bits of AliveParamRecord::usMask.
inline constexpr std::uint16_t kAliveCycleBit = 1;
inline constexpr std::uint16_t kAliveCountBit = 2;
inline constexpr std::uint16_t kAliveFormatBit = 8;
inline constexpr std::uint16_t kAliveModeBit = 16;

// The heartbeat parameters (124 bytes).
struct AliveParamRecord {
    std::uint16_t usMask;
    std::uint8_t aReserved1[2];
    std::uint32_t nMode;    // 0 to 2
    std::uint32_t nCycle;   // 1 to 65535
    std::uint32_t nCount;   // 1 to 65535
    std::uint8_t aReserved2[4];
    std::uint8_t ucFormat;  // 0 or 1
    std::uint8_t aReserved3[103];
};

static_assert(sizeof(AliveParamRecord) == 124);
static_assert(offsetof(AliveParamRecord, usMask) == 0);
static_assert(offsetof(AliveParamRecord, nMode) == 4);
static_assert(offsetof(AliveParamRecord, nCycle) == 8);
static_assert(offsetof(AliveParamRecord, nCount) == 12);
static_assert(offsetof(AliveParamRecord, ucFormat) == 20);

// Bits of TransTimeRecord::usMask.
inline constexpr std::uint16_t kTransInitialBit = 1;
inline constexpr std::uint16_t kTransCycleBit = 2;
inline constexpr std::uint16_t kTransTimeBit = 4;
inline constexpr std::uint16_t kTransMaxCountBit = 8;
inline constexpr std::uint16_t kTransHandShakeBit = 16;

// The transaction timers (28 bytes); the times in milliseconds.
struct TransTimeRecord {
    std::uint16_t usMask;
    std::uint8_t aReserved1[2];
    std::uint32_t nRetranTimerInitial;
    std::uint8_t aReserved2[4];
    std::uint32_t nRetransmissionCycle;
    std::uint32_t nRetransmissionTime;
    std::uint32_t nMaxRetranCount;  // 1 to 65535
    std::uint32_t nThreeHandShake;  // 0 or 1
};

static_assert(sizeof(TransTimeRecord) == 28);
static_assert(offsetof(TransTimeRecord, usMask) == 0);
static_assert(offsetof(TransTimeRecord, nRetranTimerInitial) == 4);
static_assert(offsetof(TransTimeRecord, nRetransmissionCycle) == 12);
static_assert(offsetof(TransTimeRecord, nRetransmissionTime) == 16);
static_assert(offsetof(TransTimeRecord, nMaxRetranCount) == 20);
static_assert(offsetof(TransTimeRecord, nThreeHandShake) == 24);

// The registration parameters (32 bytes); no change mask.
struct RegMgRecord {
    std::uint8_t aReserved1[8];
    std::uint32_t nRegisterCycle;  // 1 to 300
    std::uint8_t aReserved2[20];
};

static_assert(sizeof(RegMgRecord) == 32);
static_assert(offsetof(RegMgRecord, nRegisterCycle) == 8);

}  // namespace tr104
