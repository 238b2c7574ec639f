// The records of the voice WAN interface: addresses and DNS servers, the
// VLAN tags, the DHCP options and PPPoE account, and the NTP settings. Every
// integer travels in host byte order; IPv4 addresses are network-order words,
// copied as they are.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tr104 {

// ---------------------------------------------------------------- addresses

// The voice interface's addresses (get 40, set 41). A set names the interface it changes in
// ucInterface: 1 the signalling interface, 2 the media interface.
struct IpRecord {
    std::uint8_t ucInterface;
    std::uint8_t aPad[3];
    std::uint32_t ulSigIp;
    std::uint32_t ulSigMask;
    std::uint32_t ulSigGateway;
    std::uint32_t ulRtpIp;
    std::uint32_t ulRtpMask;
    std::uint32_t ulRtpGateway;
    std::uint8_t aRest[248];  // passed back as read
};
static_assert(sizeof(IpRecord) == 276);
static_assert(offsetof(IpRecord, ulSigIp) == 4);
static_assert(offsetof(IpRecord, ulSigMask) == 8);
static_assert(offsetof(IpRecord, ulSigGateway) == 12);
static_assert(offsetof(IpRecord, ulRtpIp) == 16);
static_assert(offsetof(IpRecord, ulRtpMask) == 20);
static_assert(offsetof(IpRecord, ulRtpGateway) == 24);
static_assert(offsetof(IpRecord, aRest) == 28);

inline constexpr std::uint8_t kSignallingInterface = 1;
inline constexpr std::uint8_t kMediaInterface = 2;
// The part of the IP record that the address slot collects: the selector and the three
// signalling fields.
inline constexpr std::size_t kIpSlotBytes = 16;

// The address the network manager pushes when the voice WAN interface gets one (command 41).
struct DirectIpRecord {
    std::uint32_t ulPort;
    std::uint32_t ulIp;
    std::uint32_t ulMask;
    std::uint32_t ulGateway;
    char aIfName[10];
    std::uint8_t aPad[2];
};
static_assert(sizeof(DirectIpRecord) == 28);
static_assert(offsetof(DirectIpRecord, ulIp) == 4);
static_assert(offsetof(DirectIpRecord, ulMask) == 8);
static_assert(offsetof(DirectIpRecord, ulGateway) == 12);
static_assert(offsetof(DirectIpRecord, aIfName) == 16);

// One DNS server (get 78, set 77), by its index: 0 the first, 1 the second.
struct DnsRecord {
    std::uint32_t ulPad;
    std::uint32_t ulDnsIp;
    std::uint8_t aPad[264];
    std::uint32_t ulIndex;
};
static_assert(sizeof(DnsRecord) == 276);
static_assert(offsetof(DnsRecord, ulDnsIp) == 4);
static_assert(offsetof(DnsRecord, ulIndex) == 272);

// Both DNS servers pushed by the network manager (command 77).
struct DirectDnsRecord {
    std::uint32_t ulPort;
    std::uint32_t ulDns1;
    std::uint32_t ulDns2;
};
static_assert(sizeof(DirectDnsRecord) == 12);

inline constexpr std::size_t kAcsUrlSize = 256;

// -------------------------------------------------------------------- VLANs

// The VLAN tags of signalling and media (get 44, set 43): an S-tag and a C-tag each, with its
// type id, priority and id. A set names its half in ucSelector: 1 signalling, 2 media.
struct VlanRecord {
    std::uint8_t ucSelector;
    std::uint8_t aPad[3];
    std::uint32_t ulSigSTypeId;
    std::uint8_t ucSigSPriority;  // sigScos
    std::uint8_t ucPad1;
    std::uint16_t usSigSVlanId;  // sigSvid
    std::uint32_t ulSigCTypeId;
    std::uint8_t ucSigCPriority;
    std::uint8_t ucPad2;
    std::uint16_t usSigCVlanId;
    std::uint32_t ulRtpSTypeId;
    std::uint8_t ucRtpSPriority;
    std::uint8_t ucPad3;
    std::uint16_t usRtpSVlanId;
    std::uint32_t ulRtpCTypeId;
    std::uint8_t ucRtpCPriority;
    std::uint8_t ucPad4;
    std::uint16_t usRtpCVlanId;
};
static_assert(sizeof(VlanRecord) == 36);
static_assert(offsetof(VlanRecord, ulSigSTypeId) == 4);
static_assert(offsetof(VlanRecord, ucSigSPriority) == 8);
static_assert(offsetof(VlanRecord, usSigSVlanId) == 10);
static_assert(offsetof(VlanRecord, ulSigCTypeId) == 12);
static_assert(offsetof(VlanRecord, ucSigCPriority) == 16);
static_assert(offsetof(VlanRecord, usSigCVlanId) == 18);
static_assert(offsetof(VlanRecord, ulRtpSTypeId) == 20);
static_assert(offsetof(VlanRecord, ucRtpSPriority) == 24);
static_assert(offsetof(VlanRecord, usRtpSVlanId) == 26);
static_assert(offsetof(VlanRecord, ulRtpCTypeId) == 28);
static_assert(offsetof(VlanRecord, ucRtpCPriority) == 32);
static_assert(offsetof(VlanRecord, usRtpCVlanId) == 34);

// ------------------------------------------------------------ DHCP and PPPoE

inline constexpr std::size_t kDhcpEnableReplySize = 1308;

// Option 60, the vendor class (get 32, set 31). A set names its fields in ulMask.
struct DhcpOption60Record {
    std::uint32_t ulMask;  // 0x1 enable, 0x2 value, 0x4 type, 0x8 value mode
    std::uint8_t ucEnable;
    std::uint8_t aPad[3];
    std::int32_t nType;
    std::int32_t nValueMode;  // the value may be set only while this is 0
    char aValue[132];
};
static_assert(sizeof(DhcpOption60Record) == 148);
static_assert(offsetof(DhcpOption60Record, ucEnable) == 4);
static_assert(offsetof(DhcpOption60Record, nType) == 8);
static_assert(offsetof(DhcpOption60Record, nValueMode) == 12);
static_assert(offsetof(DhcpOption60Record, aValue) == 16);

// Option 125, vendor-specific information (get 36, set 35).
struct DhcpOption125Record {
    std::uint32_t ulMask;  // 0x1 enable, 0x2 value
    std::uint8_t ucEnable;
    char aValue[131];
};
static_assert(sizeof(DhcpOption125Record) == 136);
static_assert(offsetof(DhcpOption125Record, ucEnable) == 4);
static_assert(offsetof(DhcpOption125Record, aValue) == 5);

// The PPPoE account (get 39, set 38).
struct PppoeRecord {
    std::uint32_t ulMask;  // 0x1 enable, 0x2 account, 0x4 password
    std::uint32_t ulEnable;
    char aAccount[64];
    char aPassword[64];
    std::uint8_t aPad[28];
};
static_assert(sizeof(PppoeRecord) == 164);
static_assert(offsetof(PppoeRecord, ulEnable) == 4);
static_assert(offsetof(PppoeRecord, aAccount) == 8);
static_assert(offsetof(PppoeRecord, aPassword) == 72);
static_assert(offsetof(PppoeRecord, aPad) == 136);

inline constexpr std::size_t kOption120Limit = 2048;

// ---------------------------------------------------------------------- NTP

// A word of its own: the time service's enable (get 62, set 63).
struct NtpWord {
    std::uint32_t ulValue;
};
static_assert(sizeof(NtpWord) == 4);

// The NTP settings (gets 64, 65, 67, 69; sets 66, 68, 70). Server 2 starts at an odd offset, so
// the record is a byte image: char arrays only around it.
struct NtpRecord {
    std::uint8_t aPad0[52];
    std::int32_t nTimeZoneOffset;  // seconds east of UTC
    std::uint8_t aPad1[8];
    char aStatus[32];
    char aServer1[255];
    char aServer2[269];
};
static_assert(sizeof(NtpRecord) == 620);
static_assert(offsetof(NtpRecord, nTimeZoneOffset) == 52);
static_assert(offsetof(NtpRecord, aStatus) == 64);
static_assert(offsetof(NtpRecord, aServer1) == 96);
static_assert(offsetof(NtpRecord, aServer2) == 351);

// The current local time: a text at the start of the reply (get 75).
struct LocalTimeRecord {
    char aLocalTime[256];
};
static_assert(sizeof(LocalTimeRecord) == 256);

// A server name holds at most this many characters.
inline constexpr std::size_t kNtpServerLimit = 254;
inline constexpr std::size_t kLocalTimeSize = 256;

}  // namespace tr104
