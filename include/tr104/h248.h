/* H.248 media gateway control: the two media gateway controllers (MGC), the
 * controller in use and its status, the gateway's local port, message
 * identifier (MID), registration mode, authentication method and device name,
 * the fixed protocol version and message format, the register command; the
 * naming rules and identifiers of the physical and ephemeral terminations;
 * the heartbeat, the transaction timers and the registration cycle.
 *
 * Every common function returns -1 unless H.248 is the active protocol, with
 * three exceptions: Tr104MgcRegister and Tr104MgcStatus also answer under SIP
 * (through their Sip implementations), Tr104CurrMgcAddr reports the active SIP
 * proxy server under SIP (Tr104ActiveSipProxyServer), and Tr104HeartbeatFlag
 * answers under every protocol. nFlag is 0 for a get and 1 for a set; results
 * 0, -1 (exchange failed, wrong protocol, bad reply) or -2 (bad argument,
 * nothing sent).
 *
 * Client-local values: the message encoding type ("ABNF"), the device name
 * (empty), the long timer (60), the pending timer (10) and the register flag
 * (0) live only in the memory of the calling process, start from the values
 * given and are lost when the process ends; nothing is sent for them.
 * Part of tr104.h; include that header instead. */
#ifndef TR104_H248_H
#define TR104_H248_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* The buffers a get writes into, with the terminating zero. A set takes one
 * byte less of text. */
#define TR104_MGC_ADDR_SIZE 69        /* a controller's address */
#define TR104_CURR_MGC_ADDR_SIZE 140  /* the address of the controller in use */
#define TR104_MID_SIZE 69
#define TR104_DEVICE_NAME_SIZE 69
#define TR104_ENCODING_TYPE_SIZE 8    /* "ABNF" or "ASN.1" */
#define TR104_TERM_PREFIX_SIZE 16     /* a naming rule's prefix */
#define TR104_TERM_ID_SIZE 33         /* a line's physical termination identifier */
#define TR104_EPH_NAME_SIZE 32        /* a line's ephemeral termination name */
#define TR104_EPH_FIRST_NAME_SIZE 35  /* the first ephemeral termination name */

/* The device name as Tr104DeviceName keeps it; change it through that
 * function, which keeps the text whole while other threads read or write it. */
TR104_API extern char gMgDeviceName[TR104_DEVICE_NAME_SIZE];

/* ---- MGC and MG identity ---- */

/* Get only: 1. */
TR104_API int Tr104ProtocolVersion(int nFlag, unsigned int *pVersion) TR104_NOEXCEPT;
TR104_API int Tr104ProtocolVersionH248(int nFlag, unsigned int *pVersion) TR104_NOEXCEPT;
/* Get only: 0. */
TR104_API int Tr104MessageFormat(int nFlag, unsigned int *pMessageFormat) TR104_NOEXCEPT;
TR104_API int Tr104MessageFormatH248(int nFlag, unsigned int *pMessageFormat) TR104_NOEXCEPT;
/* Client-local: "ABNF" or "ASN.1", compared with case. */
TR104_API int Tr104MessageEncodingType(int nFlag, char *pEncodingType) TR104_NOEXCEPT;
TR104_API int Tr104MessageEncodingTypeH248(int nFlag, char *pEncodingType) TR104_NOEXCEPT;

/* The controllers' addresses (at most 68 characters) and ports (below 65536). */
TR104_API int Tr104PrimaryMGC(int nFlag, char *pPrimaryMgc) TR104_NOEXCEPT;
TR104_API int Tr104PrimaryMGCH248(int nFlag, char *pPrimaryMgc) TR104_NOEXCEPT;
TR104_API int Tr104PrimaryMGCPort(int nFlag, unsigned int *pPort) TR104_NOEXCEPT;
TR104_API int Tr104PrimaryMGCPortH248(int nFlag, unsigned int *pPort) TR104_NOEXCEPT;
TR104_API int Tr104SecondaryMGC(int nFlag, char *pSecondaryMgc) TR104_NOEXCEPT;
TR104_API int Tr104SecondaryMGCH248(int nFlag, char *pSecondaryMgc) TR104_NOEXCEPT;
TR104_API int Tr104SecondaryMGCPort(int nFlag, unsigned int *pPort) TR104_NOEXCEPT;
TR104_API int Tr104SecondaryMGCPortH248(int nFlag, unsigned int *pPort) TR104_NOEXCEPT;

/* Get only: the number and the address of the controller in use. Under SIP
 * Tr104CurrMgcAddr is Tr104ActiveSipProxyServer. */
TR104_API int Tr104CurrMgcNum(int nFlag, unsigned int *pCurrMgcNum) TR104_NOEXCEPT;
TR104_API int Tr104CurrMgcNumH248(int nFlag, unsigned int *pCurrMgcNum) TR104_NOEXCEPT;
TR104_API int Tr104CurrMgcAddr(int nFlag, char *pCurrMgcAddr) TR104_NOEXCEPT;
TR104_API int Tr104CurrMgcAddrH248(int nFlag, char *pCurrMgcAddr) TR104_NOEXCEPT;

/* Get only: the controller's (under SIP, the server's) link status, 0 to 3. */
TR104_API int Tr104MgcStatus(int nFlag, unsigned int *pMgcStatus) TR104_NOEXCEPT;
TR104_API int Tr104MgcStatusH248(int nFlag, unsigned int *pMgcStatus) TR104_NOEXCEPT;
TR104_API int Tr104MgcStatusSip(int nFlag, unsigned int *pMgcStatus) TR104_NOEXCEPT;

/* The gateway's local signalling port, below 65536. */
TR104_API int Tr104MgLocalPort(int nFlag, unsigned int *pLocalPort) TR104_NOEXCEPT;
TR104_API int Tr104MgLocalPortH248(int nFlag, unsigned int *pLocalPort) TR104_NOEXCEPT;
/* The MID, at most 68 characters. */
TR104_API int Tr104MgId(int nFlag, char *pMgId) TR104_NOEXCEPT;
TR104_API int Tr104MgIdH248(int nFlag, char *pMgId) TR104_NOEXCEPT;
/* Client-local: at most 68 characters; a longer text is refused. */
TR104_API int Tr104DeviceName(int nFlag, char *pDeviceName) TR104_NOEXCEPT;
TR104_API int Tr104DeviceNameH248(int nFlag, char *pDeviceName) TR104_NOEXCEPT;
/* The registration mode, 0 to 2. */
TR104_API int Tr104MgRegMode(int nFlag, unsigned int *pMgRegMode) TR104_NOEXCEPT;
TR104_API int Tr104MgRegModeH248(int nFlag, unsigned int *pMgRegMode) TR104_NOEXCEPT;
/* The authentication method, 0 or 1. */
TR104_API int Tr104AuthenticationMeth(int nFlag, unsigned int *pAuthMethId) TR104_NOEXCEPT;
TR104_API int Tr104AuthenticationMethH248(int nFlag, unsigned int *pAuthMethId) TR104_NOEXCEPT;

/* Set only (nFlag 1): *pRegister 1 registers with the controller (under SIP,
 * the server), 0 unregisters. pMgcAddr names the controller; an address of
 * 69 characters or more is left out and the request goes with none. */
TR104_API int Tr104MgcRegister(int nFlag, int *pRegister, const char *pMgcAddr) TR104_NOEXCEPT;
TR104_API int Tr104MgcRegisterH248(int nFlag, int *pRegister, const char *pMgcAddr) TR104_NOEXCEPT;
TR104_API int Tr104MgcRegisterSip(int nFlag, int *pRegister, const char *pMgcAddr) TR104_NOEXCEPT;

/* ---- Termination naming ---- */

/* The physical termination naming rule: prefix (at most 15 characters),
 * number of digits (1 to 5), start value (below 65536) and Uniform (0 or 1,
 * the inverse of the rule's fill flag). */
TR104_API int Tr104PhysicalTermIDPrefix(int nFlag, char *pPrefix) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalTermIDPrefixH248(int nFlag, char *pPrefix) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalTermIDAddLen(int nFlag, unsigned int *pAddLen) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalTermIDAddLenH248(int nFlag, unsigned int *pAddLen) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalTermIDStartVlaue(int nFlag, unsigned int *pStartValue) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalTermIDStartVlaueH248(int nFlag, unsigned int *pStartValue) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalTermIDUniform(int nFlag, unsigned int *pUniform) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalTermIDUniformH248(int nFlag, unsigned int *pUniform) TR104_NOEXCEPT;
/* The whole physical rule at once; a set takes number of digits and start
 * value unchecked. */
TR104_API int Tr104PhyNameRule(int nFlag, char *pPrefix, unsigned int *pLength, unsigned int *pStart,
                               unsigned int *pFillFlag) TR104_NOEXCEPT;
TR104_API int Tr104PhyNameRuleH248(int nFlag, char *pPrefix, unsigned int *pLength, unsigned int *pStart,
                                   unsigned int *pFillFlag) TR104_NOEXCEPT;
/* The termination identifier: the physical rule's prefix. */
TR104_API int Tr104TermId(int nFlag, char *pTermId) TR104_NOEXCEPT;
TR104_API int Tr104TermIdH248(int nFlag, char *pTermId) TR104_NOEXCEPT;
/* The physical termination identifier of line nLocate[2] (1 or 2), at most 32
 * characters. */
TR104_API int Tr104PhysicalTermId(int nFlag, char *pTermId, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PhysicalTermIdH248(int nFlag, char *pTermId, int *nLocate) TR104_NOEXCEPT;

/* The ephemeral termination naming rule, fields as the physical rule's. */
TR104_API int Tr104EphemeralTermIDPrefix(int nFlag, char *pPrefix) TR104_NOEXCEPT;
TR104_API int Tr104EphemeralTermIDPrefixH248(int nFlag, char *pPrefix) TR104_NOEXCEPT;
TR104_API int Tr104EphemeralTermIDAddLen(int nFlag, unsigned int *pAddLen) TR104_NOEXCEPT;
TR104_API int Tr104EphemeralTermIDAddLenH248(int nFlag, unsigned int *pAddLen) TR104_NOEXCEPT;
TR104_API int Tr104EphemeralTermIDStartVlaue(int nFlag, unsigned int *pStartValue) TR104_NOEXCEPT;
TR104_API int Tr104EphemeralTermIDStartVlaueH248(int nFlag, unsigned int *pStartValue) TR104_NOEXCEPT;
TR104_API int Tr104EphemeralTermIDUniform(int nFlag, unsigned int *pUniform) TR104_NOEXCEPT;
TR104_API int Tr104EphemeralTermIDUniformH248(int nFlag, unsigned int *pUniform) TR104_NOEXCEPT;
/* The whole ephemeral rule: prefix, start, end, step and FillOrNot (the
 * inverse of the fill flag); a set takes start, end and step unchecked. */
TR104_API int Tr104EphNameRule(int nFlag, char *pFirstPart, unsigned int *pStart, unsigned int *pEnd,
                               unsigned int *pStep, unsigned int *pFillOrNot) TR104_NOEXCEPT;
TR104_API int Tr104EphNameRuleH248(int nFlag, char *pFirstPart, unsigned int *pStart, unsigned int *pEnd,
                                   unsigned int *pStep, unsigned int *pFillOrNot) TR104_NOEXCEPT;
/* The ephemeral rule by count: prefix, number of digits, start, number of
 * names (at least 1 on a set) with step 1, and FillFlag (inverse). A set sends
 * the rule, then the number of digits. nLocate is not read. */
TR104_API int Tr104EphNameRule2(int nFlag, char *pPrefix, unsigned int *pLength, unsigned int *pStart,
                                unsigned int *pNumber, unsigned int *pFillFlag, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104EphNameRule2H248(int nFlag, char *pPrefix, unsigned int *pLength, unsigned int *pStart,
                                    unsigned int *pNumber, unsigned int *pFillFlag, int *nLocate) TR104_NOEXCEPT;
/* Get only: the number of ephemeral names. nLocate is not read. */
TR104_API int Tr104EphemeralTermIDNumber(int nFlag, unsigned int *pNumber, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104EphemeralTermIDNumberH248(int nFlag, unsigned int *pNumber, int *nLocate) TR104_NOEXCEPT;
/* Get only: the ephemeral termination name of line nLocate[2] (0 to 2). */
TR104_API int Tr104EphemeralTermIDName(int nFlag, char *pEphName, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104EphemeralTermIDNameH248(int nFlag, char *pEphName, int *nLocate) TR104_NOEXCEPT;
/* Get only: the first ephemeral termination name. */
TR104_API int Tr104EphemeralTermIDFirstName(int nFlag, char *pEphName) TR104_NOEXCEPT;
TR104_API int Tr104EphemeralTermIDFirstNameH248(int nFlag, char *pEphName) TR104_NOEXCEPT;

/* ---- Heartbeat, transaction timers and registration ---- */

/* Heartbeat mode 0 to 2, cycle and count 1 to 65535, format 0 or 1. */
TR104_API int Tr104HeartbeatMode(int nFlag, unsigned int *pHeartbeatMode) TR104_NOEXCEPT;
TR104_API int Tr104HeartbeatModeH248(int nFlag, unsigned int *pHeartbeatMode) TR104_NOEXCEPT;
TR104_API int Tr104HeartbeatCycle(int nFlag, unsigned int *pHeartbeatCycle) TR104_NOEXCEPT;
TR104_API int Tr104HeartbeatCycleH248(int nFlag, unsigned int *pHeartbeatCycle) TR104_NOEXCEPT;
TR104_API int Tr104HeartbeatCount(int nFlag, unsigned int *pHeartbeatCount) TR104_NOEXCEPT;
TR104_API int Tr104HeartbeatCountH248(int nFlag, unsigned int *pHeartbeatCount) TR104_NOEXCEPT;
TR104_API int Tr104HeartbeatFormat(int nFlag, unsigned int *pHeartbeatFormat) TR104_NOEXCEPT;
TR104_API int Tr104HeartbeatFormatH248(int nFlag, unsigned int *pHeartbeatFormat) TR104_NOEXCEPT;
/* Get only, under every protocol: 1. */
TR104_API int Tr104HeartbeatFlag(int nFlag, unsigned int *pHeartbeatFlag) TR104_NOEXCEPT;

/* The transaction timers in whole seconds (carried in milliseconds): initial
 * retransmission timer and retransmission cycle 1 to 20, retransmission time
 * 1 to 60; the maximum retransmission count 1 to 65535; the three-way
 * handshake 0 or 1. */
TR104_API int Tr104RetranTimerInitial(int nFlag, unsigned int *pRetranTime) TR104_NOEXCEPT;
TR104_API int Tr104RetranTimerInitialH248(int nFlag, unsigned int *pRetranTime) TR104_NOEXCEPT;
TR104_API int Tr104RetransmissionCycle(int nFlag, unsigned int *pRetransmissionCycle) TR104_NOEXCEPT;
TR104_API int Tr104RetransmissionCycleH248(int nFlag, unsigned int *pRetransmissionCycle) TR104_NOEXCEPT;
TR104_API int Tr104RetransmissionTime(int nFlag, unsigned int *pRetransmissionTime) TR104_NOEXCEPT;
TR104_API int Tr104RetransmissionTimeH248(int nFlag, unsigned int *pRetransmissionTime) TR104_NOEXCEPT;
TR104_API int Tr104MaxRetranCount(int nFlag, unsigned int *pMaxRetranCount) TR104_NOEXCEPT;
TR104_API int Tr104MaxRetranCountH248(int nFlag, unsigned int *pMaxRetranCount) TR104_NOEXCEPT;
TR104_API int Tr104ThreeHandShakeEnable(int nFlag, unsigned int *pHandShakeFlag) TR104_NOEXCEPT;
TR104_API int Tr104ThreeHandShakeEnableH248(int nFlag, unsigned int *pHandShakeFlag) TR104_NOEXCEPT;

/* The gateway's registration cycle, 1 to 300. */
TR104_API int Tr104MgRegisterCycle(int nFlag, unsigned int *pRegisterCycle) TR104_NOEXCEPT;
TR104_API int Tr104MgRegisterCycleH248(int nFlag, unsigned int *pRegisterCycle) TR104_NOEXCEPT;

/* Client-local: the long timer (60) and the pending timer (10), any value;
 * the register flag (0), 0 or 1; it does not register the gateway (that is
 * Tr104MgcRegister). */
TR104_API int Tr104LongTimer(int nFlag, unsigned int *pLongTime) TR104_NOEXCEPT;
TR104_API int Tr104LongTimerH248(int nFlag, unsigned int *pLongTime) TR104_NOEXCEPT;
TR104_API int Tr104PendingTimer(int nFlag, unsigned int *pPendingTime) TR104_NOEXCEPT;
TR104_API int Tr104PendingTimerH248(int nFlag, unsigned int *pPendingTime) TR104_NOEXCEPT;
TR104_API int Tr104MgRegister(int nFlag, unsigned int *pRegisterFlag) TR104_NOEXCEPT;
TR104_API int Tr104MgRegisterH248(int nFlag, unsigned int *pRegisterFlag) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
