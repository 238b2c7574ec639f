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

/* ---- Operator extension settings: 0 or 1 unless said ---- */
TR104_API int Tr104JINGCharMode(unsigned int nFlag, unsigned int *pJINGCharMode) TR104_NOEXCEPT;
TR104_API int Tr104JINGCharModeSip(unsigned int nFlag, unsigned int *pJINGCharMode) TR104_NOEXCEPT;
TR104_API int Tr104CIDHeadField(unsigned int nFlag, unsigned char *pCIDHeadField) TR104_NOEXCEPT;
TR104_API int Tr104CIDHeadFieldSip(unsigned int nFlag, unsigned char *pCIDHeadField) TR104_NOEXCEPT;
TR104_API int Tr104CodecAndPtPriority(unsigned int nFlag, unsigned char *pCodecAndPtPriority) TR104_NOEXCEPT;
TR104_API int Tr104CodecAndPtPrioritySip(unsigned int nFlag, unsigned char *pCodecAndPtPriority) TR104_NOEXCEPT;
/* Any byte. */
TR104_API int Tr104PromptToneOfNoReg(unsigned int nFlag, unsigned char *pPromptToneOfNoReg) TR104_NOEXCEPT;
TR104_API int Tr104PromptToneOfNoRegSip(unsigned int nFlag, unsigned char *pPromptToneOfNoReg) TR104_NOEXCEPT;

/* Feature codes of at most 19 characters, in 20-byte buffers. */
TR104_API int Tr104AttentedTransferCode(unsigned int nFlag, char *pAttentedTransferCode) TR104_NOEXCEPT;
TR104_API int Tr104AttentedTransferCodeSip(unsigned int nFlag, char *pAttentedTransferCode) TR104_NOEXCEPT;
TR104_API int Tr104UnattentedTransferCode(unsigned int nFlag, char *pUnattentedTransferCode) TR104_NOEXCEPT;
TR104_API int Tr104UnattentedTransferCodeSip(unsigned int nFlag, char *pUnattentedTransferCode) TR104_NOEXCEPT;

/* Fax handling. */
TR104_API int Tr104FaxProcessMode(unsigned int nFlag, unsigned char *pFaxProcessMode) TR104_NOEXCEPT;
TR104_API int Tr104FaxProcessModeSip(unsigned int nFlag, unsigned char *pFaxProcessMode) TR104_NOEXCEPT;
TR104_API int Tr104T38SDPType(unsigned int nFlag, unsigned char *pT38SDPType) TR104_NOEXCEPT;
TR104_API int Tr104T38SDPTypeSip(unsigned int nFlag, unsigned char *pT38SDPType) TR104_NOEXCEPT;
TR104_API int Tr104FaxModemAttrFlag(unsigned int nFlag, unsigned int *pFaxModemAttrFlag) TR104_NOEXCEPT;
TR104_API int Tr104FaxModemAttrFlagSip(unsigned int nFlag, unsigned int *pFaxModemAttrFlag) TR104_NOEXCEPT;
TR104_API int Tr104EchoCancelAttrFlag(unsigned int nFlag, unsigned int *pEchoCancelAttrFlag) TR104_NOEXCEPT;
TR104_API int Tr104EchoCancelAttrFlagSip(unsigned int nFlag, unsigned int *pEchoCancelAttrFlag) TR104_NOEXCEPT;
TR104_API int Tr104SilenceSuppAttrFlag(unsigned int nFlag, unsigned int *pSilenceSuppAttrFlag) TR104_NOEXCEPT;
TR104_API int Tr104SilenceSuppAttrFlagSip(unsigned int nFlag, unsigned int *pSilenceSuppAttrFlag) TR104_NOEXCEPT;

/* PBX dialling of a line: the flag, and a prefix number of at most 8
 * characters in a 9-byte buffer. */
TR104_API int Tr104PbxDailingFlag(unsigned int nFlag, unsigned int *pPbxDailingFlag, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PbxDailingFlagSip(unsigned int nFlag, unsigned int *pPbxDailingFlag, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PbxDailingNum(unsigned int nFlag, char *pPbxDailingNum, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PbxDailingNumSip(unsigned int nFlag, char *pPbxDailingNum, unsigned int *nLocate) TR104_NOEXCEPT;

/* Words carried unchanged. */
TR104_API int Tr104CallWaitingOnlyFlash(unsigned int nFlag, unsigned int *pCallWaitingOnlyFlashFlag) TR104_NOEXCEPT;
TR104_API int Tr104CallWaitingOnlyFlashSip(unsigned int nFlag, unsigned int *pCallWaitingOnlyFlashFlag) TR104_NOEXCEPT;
TR104_API int Tr104CallConferenceOnlyFlash(unsigned int nFlag, unsigned int *pCallConferenceOnlyFlashFlag) TR104_NOEXCEPT;
TR104_API int Tr104CallConferenceOnlyFlashSip(unsigned int nFlag, unsigned int *pCallConferenceOnlyFlashFlag) TR104_NOEXCEPT;
TR104_API int Tr104MaxWaitDelay(unsigned int nFlag, unsigned int *pMaxWaitDelay) TR104_NOEXCEPT;
TR104_API int Tr104MaxWaitDelaySip(unsigned int nFlag, unsigned int *pMaxWaitDelay) TR104_NOEXCEPT;
TR104_API int Tr104VoiceSeverType(unsigned int nFlag, unsigned int *pVoiceSeverType) TR104_NOEXCEPT;
TR104_API int Tr104VoiceSeverTypeSip(unsigned int nFlag, unsigned int *pVoiceSeverType) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
