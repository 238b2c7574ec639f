// The records of the SIP user agent's profile-wide settings and of the
// operator's extension settings: registration timing and local port, the SIP
// transaction timers, the keep-alive, the advance configuration, the fax
// configuration (which the fax control mode shares) and the PBX dialling of a
// line. Layouts are checked at compile time against the target's offsets.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tr104 {

// Registration timing and the local SIP port (116 bytes): sets 0x402a, 0x402c, 0x402e and 0x403b,
// gets 0x402b, 0x402d, 0x402f and 0x403c. A set carries its own field and zeros elsewhere.
struct SipRegistrationRecord {
    std::uint8_t aReserved1[68];
    std::uint32_t nRegistrationPeriod;
    std::uint32_t nReRegistrationHeader;
    std::uint32_t nRegisterRetryInterval;
    std::uint8_t aReserved2[2];
    std::uint16_t usUserAgentPort;
    std::uint8_t aReserved3[32];
};

static_assert(sizeof(SipRegistrationRecord) == 116);
static_assert(offsetof(SipRegistrationRecord, nRegistrationPeriod) == 68);
static_assert(offsetof(SipRegistrationRecord, nReRegistrationHeader) == 72);
static_assert(offsetof(SipRegistrationRecord, nRegisterRetryInterval) == 76);
static_assert(offsetof(SipRegistrationRecord, usUserAgentPort) == 82);

// The SIP transaction timers (40 bytes): get 0x4035 answers all three; sets 0x4036 (T1), 0x4037 (T2)
// and 0x4038 (T4) each carry their own timer.
struct SipTimerRecord {
    std::uint32_t nReserved;
    std::uint32_t nTimerT1;
    std::uint32_t nTimerT2;
    std::uint32_t nTimerT4;
    std::uint8_t aReserved[24];
};

static_assert(sizeof(SipTimerRecord) == 40);
static_assert(offsetof(SipTimerRecord, nTimerT1) == 4);
static_assert(offsetof(SipTimerRecord, nTimerT2) == 8);
static_assert(offsetof(SipTimerRecord, nTimerT4) == 12);

// The keep-alive of the SIP connection (12 bytes): get 0x4048; sets 0x4047 (interval) and 0x404b
// (times). The enable is switched by two commands without a record (0x4049 on, 0x404a off) and read
// as one signed byte: above 0 means enabled.
struct SipKeepAliveRecord {
    std::int8_t cKeepAliveEnable;
    std::uint8_t aReserved[3];
    std::uint32_t nKeepAliveInterval;
    std::uint32_t nKeepAliveTimes;
};

static_assert(sizeof(SipKeepAliveRecord) == 12);
static_assert(offsetof(SipKeepAliveRecord, cKeepAliveEnable) == 0);
static_assert(offsetof(SipKeepAliveRecord, nKeepAliveInterval) == 4);
static_assert(offsetof(SipKeepAliveRecord, nKeepAliveTimes) == 8);

// The advance configuration (40 bytes): set 0x406c, get 0x406d. A set names its field in the mask.
struct SipAdvanceConfigRecord {
    std::uint32_t nConfigMask;
    std::uint16_t usJingCharMode;
    std::uint8_t aReserved1[2];
    std::uint32_t nCidHeadField;      // a caller's byte, widened; read as its low-order byte
    std::uint8_t ucCodecPtPriority;
    std::uint8_t aReserved2[27];
};

static_assert(sizeof(SipAdvanceConfigRecord) == 40);
static_assert(offsetof(SipAdvanceConfigRecord, nConfigMask) == 0);
static_assert(offsetof(SipAdvanceConfigRecord, usJingCharMode) == 4);
static_assert(offsetof(SipAdvanceConfigRecord, nCidHeadField) == 8);
static_assert(offsetof(SipAdvanceConfigRecord, ucCodecPtPriority) == 12);

inline constexpr std::uint32_t CONFIG_FLAG_ADVANCE_CONFIG_JING_CHANGE = 1;
inline constexpr std::uint32_t CONFIG_FLAG_ADVANCE_CONFIG_CID_FETCHED = 2;
inline constexpr std::uint32_t CONFIG_FLAG_ADVANCE_CONFIG_CODEC_PT_PRIORITY = 4;

// The fax configuration (36 bytes): set 0x403f, get 0x4040. A set names its field in the mask; the
// fax control mode of the fax parameters lives in the same record (the media family's
// SipFaxModeRecord is this record seen through its mask and fax control mode only).
struct SipFaxConfigRecord {
    std::uint32_t nMask;
    std::uint8_t aReserved1[4];
    std::uint32_t nT38SdpType;      // a caller's byte, widened; read as its low-order byte
    std::uint32_t nFaxProcessMode;  // a caller's byte, widened; read as its low-order byte
    std::uint32_t nFaxModemSwitch;
    std::uint32_t nEchoCancelSwitch;
    std::uint32_t nSilenceSuppSwitch;
    std::uint8_t aReserved2[4];
    std::uint32_t nFaxCtrlMode;  // 0 "Force", 1 "Disable", 2 "Auto"
};

static_assert(sizeof(SipFaxConfigRecord) == 36);
static_assert(offsetof(SipFaxConfigRecord, nMask) == 0);
static_assert(offsetof(SipFaxConfigRecord, nT38SdpType) == 8);
static_assert(offsetof(SipFaxConfigRecord, nFaxProcessMode) == 12);
static_assert(offsetof(SipFaxConfigRecord, nFaxModemSwitch) == 16);
static_assert(offsetof(SipFaxConfigRecord, nEchoCancelSwitch) == 20);
static_assert(offsetof(SipFaxConfigRecord, nSilenceSuppSwitch) == 24);
static_assert(offsetof(SipFaxConfigRecord, nFaxCtrlMode) == 32);

inline constexpr std::uint32_t CONFIG_FLAG_FAX_PROCESS_MODE = 1;
inline constexpr std::uint32_t CONFIG_FLAG_FAX_T38_SDP_TYPE = 2;
inline constexpr std::uint32_t CONFIG_FLAG_FAX_FAX_MODEM_SWITCH = 8;
inline constexpr std::uint32_t CONFIG_FLAG_FAX_ECHO_CANCEL_SWITCH = 16;
inline constexpr std::uint32_t CONFIG_FLAG_FAX_SILENCE_SUPP_SWITCH = 32;
inline constexpr std::uint32_t CONFIG_FLAG_FAX_CTRL_MODE = 128;

// The PBX dialling of a line (24 bytes): set 0x4063, get 0x4064. Every request carries the line.
struct SipPbxRecord {
    std::uint32_t nConfigMask;
    std::uint32_t nLine;
    std::uint32_t nPbxDailingFlag;
    char aPbxDailingNum[9];  // at most 8 digits and the terminator
    std::uint8_t aReserved[3];
};

static_assert(sizeof(SipPbxRecord) == 24);
static_assert(offsetof(SipPbxRecord, nConfigMask) == 0);
static_assert(offsetof(SipPbxRecord, nLine) == 4);
static_assert(offsetof(SipPbxRecord, nPbxDailingFlag) == 8);
static_assert(offsetof(SipPbxRecord, aPbxDailingNum) == 12);
static_assert(offsetof(SipPbxRecord, aReserved) == 21);

inline constexpr std::uint32_t CONFIG_FLAG_PBX_FLAG = 1;
inline constexpr std::uint32_t CONFIG_FLAG_PBX_NUM = 2;

// A text of the user agent (role, extensions, URI schemes; gets 0x407a, 0x407b and 0x407d): up to
// 256 bytes with the terminator, the request empty.
struct SipAgentTextRecord {
    char aText[256];
};

static_assert(sizeof(SipAgentTextRecord) == 256);

// A transfer feature code (sets 0x409a and 0x409c, gets 0x409b and 0x409d): 20 bytes of text.
struct SipTransferCodeRecord {
    char aCode[20];
};

static_assert(sizeof(SipTransferCodeRecord) == 20);

}  // namespace tr104
