// The voice WAN interface's parameters: one line per parameter (see
// tr104/kinds/bind.hpp for the columns). The same for every protocol. This
// header names only public functions, so tr104ctl reads it too.
#pragma once

// clang-format off
#define TR104_CATALOGUE_NETWORK_ADDRESS(P) \
    P(Tr104IpAddrConfig,  DEVICE, WORD, 0,   RW, ANY,    NONE, "X_Gateway.IpParams.ExternalIPAddress", kIpv4Address) \
    P(Tr104NetMaskConfig, DEVICE, WORD, 0,   RW, ANY,    NONE, "X_Gateway.IpParams.SubnetMask", kIpv4Address) \
    P(Tr104GatewayConfig, DEVICE, WORD, 0,   RW, ANY,    NONE, "X_Gateway.IpParams.DefaultGateway", kIpv4Address) \
    P(Tr104DnsIpConfig1,  DEVICE, WORD, 0,   RW, ANY,    NONE, "X_Gateway.IpParams.DNSServer1", kIpv4Address) \
    P(Tr104DnsIpConfig2,  DEVICE, WORD, 0,   RW, ANY,    NONE, "X_Gateway.IpParams.DNSServer2", kIpv4Address) \
    P(Tr104AcsUrlConfig,  DEVICE, TEXT, 256, R,  MANUAL, NONE, "X_Gateway.IpParams.ACSURL", 0)

#define TR104_CATALOGUE_NETWORK_VLAN(P) \
    P(Tr104SipVlanId,        DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.SIP.VLANIDMark", 0) \
    P(Tr104SipVlanPriority,  DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.SIP.EthernetPriorityMark", 0) \
    P(Tr104SipVlanTypeId,    DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.SIP.X_Gateway.VLANTypeId", 0) \
    P(Tr104SipSVlanId,       DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.SIP.X_Gateway.SVLANIDMark", 0) \
    P(Tr104SipSVlanPriority, DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.SIP.X_Gateway.SVLANPriorityMark", 0) \
    P(Tr104SipSVlanTypeId,   DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.SIP.X_Gateway.SVLANTypeId", 0) \
    P(Tr104RtpVlanId,        DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.RTP.VLANIDMark", 0) \
    P(Tr104RtpVlanPriority,  DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.RTP.EthernetPriorityMark", kRange(0, 7)) \
    P(Tr104RtpVlanTypeId,    DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.RTP.X_Gateway.VLANTypeId", 0) \
    P(Tr104RtpSVlanId,       DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.RTP.X_Gateway.SVLANIDMark", 0) \
    P(Tr104RtpSVlanPriority, DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.RTP.X_Gateway.SVLANPriorityMark", kRange(0, 7)) \
    P(Tr104RtpSVlanTypeId,   DEVICE, WORD, 0, RW, ANY, NONE, "VoiceProfile.1.RTP.X_Gateway.SVLANTypeId", 0)

// The DHCP options and the PPPoE account are fields of records the voice process keeps (rows in
// dhcp_rows.hpp, served by the simulated voice process from its records).
#define TR104_CATALOGUE_NETWORK_DHCP_SERVED(P) \
    P(Tr104DHCPOption60Enable,    DEVICE, WORD, 0,   RW, ANY, NONE, "X_Gateway.IpParams.DHCPOption60Enable", 0) \
    P(Tr104DHCPOption60Type,      DEVICE, WORD, 0,   RW, ANY, NONE, "X_Gateway.IpParams.DHCPOption60Type", kRange(0, 2147483647)) \
    P(Tr104DHCPOption60ValueMode, LINE,   WORD, 0,   RW, ANY, NONE, "X_Gateway.IpParams.DHCPOption60ValueMode", kRange(0, 2147483647)) \
    P(Tr104DHCPOption60Value,     LINE,   TEXT, 132, RW, ANY, NONE, "X_Gateway.IpParams.DHCPOption60Value", 0) \
    P(Tr104DHCPOption125Enable,   DEVICE, WORD, 0,   RW, ANY, NONE, "X_Gateway.IpParams.DHCPOption125Enable", 0) \
    P(Tr104DHCPOption125Value,    DEVICE, TEXT, 131, RW, ANY, NONE, "X_Gateway.IpParams.DHCPOption125Value", 0) \
    P(Tr104PPPoEEnable,           LINE,   WORD, 0,   RW, ANY, NONE, "X_Gateway.IpParams.PPPoEEnable", kBoolean) \
    P(Tr104PPPoEAccount,          DEVICE, TEXT, 64,  RW, ANY, NONE, "X_Gateway.IpParams.PPPoEAccount", 0) \
    P(Tr104PPPoEPassword,         DEVICE, TEXT, 64,  RW, ANY, NONE, "X_Gateway.IpParams.PPPoEPassword", ::tr104ctl::kSecret)

#define TR104_CATALOGUE_NETWORK_DHCP(P) \
    P(Tr104DhcpEnable,            LINE,   WORD, 0,   RW, ANY, NONE, "X_Gateway.IpParams.DHCPEnable", 0) \
    TR104_CATALOGUE_NETWORK_DHCP_SERVED(P) \
    P(Tr104IpMode,                LINE,   WORD, 0,   RW, MANUAL, NONE, "X_Gateway.IpParams.AddressingMode", 0)

// The _SERVED lines are one field of a record the voice process keeps (rows in time_rows.hpp, served
// by the simulated voice process from its records); the others are of kinds of their own.
#define TR104_CATALOGUE_NETWORK_TIME_SERVED(P) \
    P(Tr104TimeEnable,            DEVICE, WORD, 0,   RW, ANY, NONE, "X_Gateway.Time.Enable", 0) \
    P(Tr104TimeStatus,            DEVICE, TEXT, 32,  R,  ANY, NONE, "X_Gateway.Time.Status", 0) \
    P(Tr104TimeNtpServer1,        DEVICE, TEXT, 255, RW, ANY, NONE, "X_Gateway.Time.NTPServer1", 0) \
    P(Tr104TimeNtpServer2,        DEVICE, TEXT, 255, RW, ANY, NONE, "X_Gateway.Time.NTPServer2", 0)

#define TR104_CATALOGUE_NETWORK_TIME(P) \
    TR104_CATALOGUE_NETWORK_TIME_SERVED(P) \
    P(Tr104TimeCurrentLocalTime,  DEVICE, TEXT, 256, R,  ANY, NONE, "X_Gateway.Time.CurrentLocalTime", 0) \
    P(Tr104TimeLocalTimeZone,     DEVICE, TEXT, 7,   RW, ANY, NONE, "X_Gateway.Time.LocalTimeZone", 0) \
    P(Tr104TimeLocalTimeZoneName, DEVICE, TEXT, 64,  RW, ANY, NONE, "X_Gateway.Time.LocalTimeZoneName", ::tr104ctl::kLocal)
// clang-format on

#define TR104_CATALOGUE_NETWORK(P)                                                                  \
    TR104_CATALOGUE_NETWORK_ADDRESS(P) TR104_CATALOGUE_NETWORK_VLAN(P) TR104_CATALOGUE_NETWORK_DHCP(P) \
    TR104_CATALOGUE_NETWORK_TIME(P)
