/* The voice WAN interface: its addresses and DNS servers, the ACS URL, the
 * VLAN tags of signalling and media, DHCP and PPPoE, and the time service.
 * The same for SIP and H.248: no protocol is needed.
 *
 * IPv4 addresses are 32-bit words in network byte order (as inet_pton writes
 * them), passed unchanged between the caller and the voice process.
 * Part of tr104.h; include that header instead. */
#ifndef TR104_NETWORK_H
#define TR104_NETWORK_H

#include "tr104/export.h"
#include "tr104/ipc.h"

TR104_BEGIN_DECLS

/* ---- Addresses of the signalling interface ----
 * A get reads the voice process's record. A set is collected with the other
 * two for up to gTr104CfgParamTimeout ms and sent as one record; a piece that
 * is missing then is taken from the voice process's current record. */
TR104_API int Tr104IpAddrConfig(unsigned int nFlag, unsigned int *pIpAddr) TR104_NOEXCEPT;
TR104_API int Tr104NetMaskConfig(unsigned int nFlag, unsigned int *pNetMask) TR104_NOEXCEPT;
TR104_API int Tr104GatewayConfig(unsigned int nFlag, unsigned int *pGateway) TR104_NOEXCEPT;
/* All three at once; a set is sent at once, and pieces being collected are
 * sent before it (each record whole). */
TR104_API int Tr104IpParamConfig(unsigned int nFlag, unsigned int *pIpAddr, unsigned int *pNetMask,
                                 unsigned int *pGateway) TR104_NOEXCEPT;
/* The media interface's address, mask and gateway, sent at once. */
TR104_API int Tr104RtpIpParamConfig(unsigned int nFlag, unsigned int *pRtpIp, unsigned int *pRtpMask,
                                    unsigned int *pRtpGw) TR104_NOEXCEPT;
/* These two act on the signalling interface, as Tr104IpAddrConfig and
 * Tr104GatewayConfig do. */
TR104_API int Tr104RtpIpAddrConfig(unsigned int nFlag, unsigned int *pIpAddr) TR104_NOEXCEPT;
TR104_API int Tr104RtpGateWayConfig(unsigned int nFlag, unsigned int *pGateway) TR104_NOEXCEPT;
/* The handler of the address slot: sends what the slot collected, completed
 * from the current record when a piece is missing. 0 or -1. */
TR104_API int setIpConfig(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer) TR104_NOEXCEPT;

/* For the network manager: pushes an address straight onto the request queue
 * (no request lock, no waiting); nFlag 0 does nothing and returns 0. The
 * interface name is cut to 10 characters; nLocate may be null (port 0). */
TR104_API int Tr104VoiceIpAddr(unsigned int nFlag, unsigned int *pIpAddr, unsigned int *pNetmask,
                               unsigned int *pGateway, char *pIfName, unsigned int *nLocate) TR104_NOEXCEPT;
/* The platform calls this with a frame whose reply payload holds the voice
 * process's address record; the three values go to the TR-069 agent. */
TR104_API void Tr104IpParamsChangeNotify(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;

/* ---- DNS ---- */
TR104_API int Tr104DnsIpConfig1(unsigned int nFlag, unsigned int *pDnsIp) TR104_NOEXCEPT;
TR104_API int Tr104DnsIpConfig2(unsigned int nFlag, unsigned int *pDnsIp) TR104_NOEXCEPT;
/* For the network manager, as Tr104VoiceIpAddr. */
TR104_API int Tr104DnsIpAddr(unsigned int nFlag, unsigned int *pDnsIp1, unsigned int *pDnsIp2,
                             unsigned int *nLocate) TR104_NOEXCEPT;

/* ---- ACS URL: read-only, a buffer of 256 bytes; a set returns 0 and sends
 * nothing. ---- */
TR104_API int Tr104AcsUrlConfig(unsigned int nFlag, char *pAcsUrl) TR104_NOEXCEPT;

/* ---- VLAN tags of signalling (Sip) and media (Rtp) ----
 * Each value is one of six pieces of its half of the VLAN record, collected
 * for up to gTr104CfgParamTimeout ms and sent as one record (completed from
 * the voice process's current record when pieces are missing). An id outside
 * 1 to 4096, or 4095, and a type id outside 1 to 65535 are sent as 0; a
 * signalling priority outside 1 to 7 is sent as 0; a media priority outside
 * 0 to 7 is refused with -2, and the pieces already collected stay. */
TR104_API int Tr104SipVlanId(unsigned int nFlag, unsigned int *pSipVlanId) TR104_NOEXCEPT;
TR104_API int Tr104SipVlanPriority(unsigned int nFlag, unsigned int *pSipVlanPriority) TR104_NOEXCEPT;
TR104_API int Tr104SipVlanTypeId(unsigned int nFlag, unsigned int *pSipVlanTypeId) TR104_NOEXCEPT;
TR104_API int Tr104SipSVlanId(unsigned int nFlag, unsigned int *pSipSVlanId) TR104_NOEXCEPT;
TR104_API int Tr104SipSVlanPriority(unsigned int nFlag, unsigned int *pSipSVlanPriority) TR104_NOEXCEPT;
TR104_API int Tr104SipSVlanTypeId(unsigned int nFlag, unsigned int *pSipSVlanTypeId) TR104_NOEXCEPT;
TR104_API int Tr104RtpVlanId(unsigned int nFlag, unsigned int *pRtpVlanId) TR104_NOEXCEPT;
TR104_API int Tr104RtpVlanPriority(unsigned int nFlag, unsigned int *pRtpVlanPriority) TR104_NOEXCEPT;
TR104_API int Tr104RtpVlanTypeId(unsigned int nFlag, unsigned int *pRtpVlanTypeId) TR104_NOEXCEPT;
TR104_API int Tr104RtpSVlanId(unsigned int nFlag, unsigned int *pRtpSVlanId) TR104_NOEXCEPT;
TR104_API int Tr104RtpSVlanPriority(unsigned int nFlag, unsigned int *pRtpSVlanPriority) TR104_NOEXCEPT;
TR104_API int Tr104RtpSVlanTypeId(unsigned int nFlag, unsigned int *pRtpSVlanTypeId) TR104_NOEXCEPT;
/* The handlers of the two VLAN slots. 0 or -1. */
TR104_API int setSipVlanParam(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer) TR104_NOEXCEPT;
TR104_API int setRtpVlanParam(IoSemMsgPara *pIoSemMsgPara, unsigned char *pParamBuffer) TR104_NOEXCEPT;
/* The platform calls these with a frame whose reply payload holds the VLAN
 * record: the C-tag id and priority go to the TR-069 agent. */
TR104_API void Tr104SipVlanParamsChangeNotify(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;
TR104_API void Tr104RtpVlanParamsChangeNotify(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;

/* ---- DHCP and PPPoE ---- */
/* A set of 1 enables DHCP, any other value disables it. nLocate is not read. */
TR104_API int Tr104DhcpEnable(unsigned int nFlag, unsigned int *pDhcpEnableFlag, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104DHCPOption60Enable(unsigned int nFlag, unsigned int *pOptionEnable) TR104_NOEXCEPT;
/* The type and the value mode are signed numbers of 0 or more, passed in an
 * unsigned word; a negative one is refused with -2. */
TR104_API int Tr104DHCPOption60Type(unsigned int nFlag, unsigned int *pOptionType) TR104_NOEXCEPT;
TR104_API int Tr104DHCPOption60ValueMode(unsigned int nFlag, unsigned int *pOptionValueMode,
                                         unsigned int *nLocate) TR104_NOEXCEPT;
/* A buffer of at least 132 bytes; at most 130 characters. A set is refused
 * (-2) unless the value mode is 0. nLocate is not read. */
TR104_API int Tr104DHCPOption60Value(unsigned int nFlag, char *pOptionValue, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104DHCPOption125Enable(unsigned int nFlag, unsigned int *pOptionEnable) TR104_NOEXCEPT;
/* A buffer of at least 131 bytes; at most 130 characters. */
TR104_API int Tr104DHCPOption125Value(unsigned int nFlag, char *pOptionValue) TR104_NOEXCEPT;
/* For the network side: the option 120 text learned from DHCP (at most 2048
 * characters), pushed straight onto the request queue; nFlag 0 does nothing. */
TR104_API int Tr104DhcpOption120(unsigned int nFlag, char *pOption120) TR104_NOEXCEPT;
/* 0 or 1; nLocate is not read. */
TR104_API int Tr104PPPoEEnable(unsigned int nFlag, unsigned int *pPPPoEEnableFlag, unsigned int *nLocate) TR104_NOEXCEPT;
/* Buffers of at least 64 bytes; at most 63 characters. The password is never
 * printed. */
TR104_API int Tr104PPPoEAccount(unsigned int nFlag, char *pPPPoEAccount) TR104_NOEXCEPT;
TR104_API int Tr104PPPoEPassword(unsigned int nFlag, char *pPPPoEPassword) TR104_NOEXCEPT;
/* Accepted without effect: 0, nothing written. */
TR104_API int Tr104PPPoEMode(unsigned int nFlag, unsigned int *pMode) TR104_NOEXCEPT;
/* 0 static, 1 DHCP, 2 PPPoE, from and to the DHCP and PPPoE flags. The word
 * must hold 0, 1 or 2 on entry, for a get too (else -2); -1 when a flag
 * cannot be read or set. */
TR104_API int Tr104IpMode(unsigned int nFlag, unsigned int *pIpMode, unsigned int *nLocate) TR104_NOEXCEPT;
/* The platform calls this with a frame whose reply payload starts with the
 * addressing type (0 static, 1 DHCP); it goes to the TR-069 agent. */
TR104_API void Tr104DHCPParamChangeNotify(VoiceModuleMsg *pVoiceModuleMsg) TR104_NOEXCEPT;

/* ---- Time and NTP ---- */
TR104_API int Tr104TimeEnable(unsigned int nFlag, unsigned int *pTimeEnable) TR104_NOEXCEPT;
/* Read-only; a buffer of at least 32 bytes. */
TR104_API int Tr104TimeStatus(unsigned int nFlag, char *pTimeStatus) TR104_NOEXCEPT;
/* Buffers of at least 255 bytes; a name has at most 254 characters (a longer
 * one is refused with -2). */
TR104_API int Tr104TimeNtpServer1(unsigned int nFlag, char *pNtpServer1) TR104_NOEXCEPT;
TR104_API int Tr104TimeNtpServer2(unsigned int nFlag, char *pNtpServer2) TR104_NOEXCEPT;
/* Read-only; a buffer of 256 bytes. */
TR104_API int Tr104TimeCurrentLocalTime(unsigned int nFlag, char *pCurrentLocalTime) TR104_NOEXCEPT;
/* "+hh:mm" or "-hh:mm", a buffer of at least 7 bytes. A set takes what
 * checkTimeZoneValid accepts; a get of an offset beyond 14 hours gives -1. */
TR104_API int Tr104TimeLocalTimeZone(unsigned int nFlag, char *pLocalTimeZone) TR104_NOEXCEPT;
/* Kept by the calling process only (gLocalTimeZoneName, at most 63
 * characters; a longer name is cut); a buffer of at least 64 bytes. */
TR104_API int Tr104TimeLocalTimeZoneName(unsigned int nFlag, char *pLocalTimeZoneName) TR104_NOEXCEPT;
TR104_API extern char gLocalTimeZoneName[64];
/* 1 for "+hh:mm" or "-hh:mm" from -12:00 to +12:00, else 0. */
TR104_API int checkTimeZoneValid(const char *pTimeZone) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
