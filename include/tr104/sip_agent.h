/* The SIP user agent: its domain and local port, the read-only descriptions
 * of its SIP capabilities, the transport protocol, the registration timing,
 * codec priority in SDP answers, the DSCP mark of SIP signalling, the
 * transaction timers T1, T2 and T4 and the keep-alive of the SIP connection;
 * and the operator's extension settings of the user agent (caller ID, codec
 * priority, prompt tone, transfer codes, fax handling, PBX dialling, flash-only
 * features, maximum wait delay and the voice server type).
 *
 * SIP only: with any other protocol every common function returns -1, except
 * Tr104MaxWaitDelay, which returns 0 and does nothing under H.248. Only the
 * PBX functions take nLocate (nLocate[2] the line, 1 or 2); the others belong
 * to the voice profile. The texts of Tr104SipRoleString, Tr104SipExtensions
 * and Tr104SipURISchemes need 256-byte buffers, the domain 66 bytes, the
 * transport protocol 32, the transfer codes 20 and the PBX number 9.
 * The transport protocol and the session update timer are kept by each client
 * process only ("UDP" and 30 at start).
 * Part of tr104.h; include that header instead. */
#ifndef TR104_SIP_AGENT_H
#define TR104_SIP_AGENT_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

#define TR104_SIP_TRANSPORT_PROTOCOLS_SIZE 32

/* The transport protocol of this client process: "UDP", "TCP", "TLS" or
 * "SCTP". The library reads and writes it under a lock of its own; use
 * Tr104SipTransportProtocols rather than the text itself. */
TR104_API extern char gSipTransportProtocols[TR104_SIP_TRANSPORT_PROTOCOLS_SIZE];

/* ---- User agent ---- */
/* At most 65 characters. */
TR104_API int Tr104SipUserAgentDomain(unsigned int nFlag, char *pUserAgentDomain) TR104_NOEXCEPT;
TR104_API int Tr104SipUserAgentDomainSip(unsigned int nFlag, char *pUserAgentDomain) TR104_NOEXCEPT;
/* A set sends the low 16 bits of the value. */
TR104_API int Tr104SipUserAgentPort(unsigned int nFlag, unsigned int *pUserAgentPort) TR104_NOEXCEPT;
TR104_API int Tr104SipUserAgentPortSip(unsigned int nFlag, unsigned int *pUserAgentPort) TR104_NOEXCEPT;

/* Read only. */
TR104_API int Tr104SipRoleString(unsigned int nFlag, char *pRoleString) TR104_NOEXCEPT;
TR104_API int Tr104SipRoleStringSip(unsigned int nFlag, char *pRoleString) TR104_NOEXCEPT;
TR104_API int Tr104SipExtensions(unsigned int nFlag, char *pExtensions) TR104_NOEXCEPT;
TR104_API int Tr104SipExtensionsSip(unsigned int nFlag, char *pExtensions) TR104_NOEXCEPT;
TR104_API int Tr104SipURISchemes(unsigned int nFlag, char *pURISchemes) TR104_NOEXCEPT;
TR104_API int Tr104SipURISchemesSip(unsigned int nFlag, char *pURISchemes) TR104_NOEXCEPT;
TR104_API int Tr104SipEventSubscription(unsigned int nFlag, unsigned int *pEventSubscription) TR104_NOEXCEPT;
TR104_API int Tr104SipEventSubscriptionSip(unsigned int nFlag, unsigned int *pEventSubscription) TR104_NOEXCEPT;
/* Always 0. */
TR104_API int Tr104SipResponseMap(unsigned int nFlag, unsigned int *pResponseMap) TR104_NOEXCEPT;
TR104_API int Tr104SipResponseMapSip(unsigned int nFlag, unsigned int *pResponseMap) TR104_NOEXCEPT;

TR104_API int Tr104SipTransportProtocols(unsigned int nFlag, char *pSipTransportProtocols) TR104_NOEXCEPT;
TR104_API int Tr104SipTransportProtocolsSip(unsigned int nFlag, char *pSipTransportProtocols) TR104_NOEXCEPT;

/* ---- Registration ---- */
/* Below 65536. */
TR104_API int Tr104SipRegistrationPeriod(unsigned int nFlag, unsigned int *pRegistrationPeriod) TR104_NOEXCEPT;
TR104_API int Tr104SipRegistrationPeriodSip(unsigned int nFlag, unsigned int *pRegistrationPeriod) TR104_NOEXCEPT;
/* 0 or more, as a signed number. */
TR104_API int Tr104SipReRegistrationHeader(unsigned int nFlag, unsigned int *pReRegistrationHeader) TR104_NOEXCEPT;
TR104_API int Tr104SipReRegistrationHeaderSip(unsigned int nFlag, unsigned int *pReRegistrationHeader) TR104_NOEXCEPT;
/* Above 0, as a signed number. */
TR104_API int Tr104SipRegisterRetryInterval(unsigned int nFlag, unsigned int *pRegisterRetryInterval) TR104_NOEXCEPT;
TR104_API int Tr104SipRegisterRetryIntervalSip(unsigned int nFlag, unsigned int *pRegisterRetryInterval) TR104_NOEXCEPT;
/* Kept by this client process; 0 or more, as a signed number. */
TR104_API int Tr104SipSessionUpdateTimer(unsigned int nFlag, unsigned int *pSessionUpdateTimer) TR104_NOEXCEPT;
TR104_API int Tr104SipSessionUpdateTimerSip(unsigned int nFlag, unsigned int *pSessionUpdateTimer) TR104_NOEXCEPT;

TR104_API int Tr104SipUseCodecPriorityInSDPResponse(unsigned int nFlag, unsigned int *pUseCodecPriorityInSDP) TR104_NOEXCEPT;
TR104_API int Tr104SipUseCodecPriorityInSDPResponseSip(unsigned int nFlag, unsigned int *pUseCodecPriorityInSDP) TR104_NOEXCEPT;
/* The DSCP mark of SIP signalling, below 64. */
TR104_API int Tr104SipDSCPMark(unsigned int nFlag, unsigned int *pDSCPMark) TR104_NOEXCEPT;
TR104_API int Tr104SipDSCPMarkSip(unsigned int nFlag, unsigned int *pDSCPMark) TR104_NOEXCEPT;

/* ---- Transaction timers: not 0 ---- */
TR104_API int Tr104SipTimerT1(unsigned int nFlag, unsigned int *pProxyTimerT1) TR104_NOEXCEPT;
TR104_API int Tr104SipTimerT1Sip(unsigned int nFlag, unsigned int *pProxyTimerT1) TR104_NOEXCEPT;
TR104_API int Tr104SipTimerT2(unsigned int nFlag, unsigned int *pProxyTimerT2) TR104_NOEXCEPT;
TR104_API int Tr104SipTimerT2Sip(unsigned int nFlag, unsigned int *pProxyTimerT2) TR104_NOEXCEPT;
TR104_API int Tr104SipTimerT4(unsigned int nFlag, unsigned int *pProxyTimerT4) TR104_NOEXCEPT;
TR104_API int Tr104SipTimerT4Sip(unsigned int nFlag, unsigned int *pProxyTimerT4) TR104_NOEXCEPT;

/* ---- Keep-alive ---- */
/* Get 0 or 1; set 0 (off), 1 or 2 (on). */
TR104_API int Tr104KeepAliveEnable(unsigned int nFlag, unsigned int *pKeepAliveEnable) TR104_NOEXCEPT;
TR104_API int Tr104KeepAliveEnableSip(unsigned int nFlag, unsigned int *pKeepAliveEnable) TR104_NOEXCEPT;
/* 1 to 65535. */
TR104_API int Tr104KeepAliveInterval(unsigned int nFlag, unsigned int *pAliveInterval) TR104_NOEXCEPT;
TR104_API int Tr104KeepAliveIntervalSip(unsigned int nFlag, unsigned int *pAliveInterval) TR104_NOEXCEPT;
TR104_API int Tr104KeepAliveTimes(unsigned int nFlag, unsigned int *pAliveTimes) TR104_NOEXCEPT;
TR104_API int Tr104KeepAliveTimesSip(unsigned int nFlag, unsigned int *pAliveTimes) TR104_NOEXCEPT;
/* Neither argument is touched: 0 under SIP, -1 otherwise. */
TR104_API int Tr104KeepAliveMode(unsigned int nFlag, void *p) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
