/* Line services: caller ID, call waiting, three-way calling and the sessions
 * that follow from it, the hotline, the malicious-call identification service,
 * the dial tone and no-dialling settings, and the voice process's last
 * registration and port-status errors of a line.
 *
 * nLocate[2] is the line, 1 or 2 (caller ID mode, caller ID format and MCID
 * service accept 0 too). Most services exist only on SIP; a common function
 * whose protocol has no such service returns -1, or 0 where the H.248 stack
 * accepts it without effect. Part of tr104.h; include that header instead. */
#ifndef TR104_LINE_SERVICES_H
#define TR104_LINE_SERVICES_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* Caller ID on (1) or off (0). H.248: get answers 1, set is accepted without effect. */
TR104_API int Tr104LineCallerIdFlag(unsigned int nFlag, unsigned int *pLineCallerIdFlag, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCallerIdFlagSip(unsigned int nFlag, unsigned int *pLineCallerIdFlag, unsigned int *nLocate) TR104_NOEXCEPT;

/* "FSK" or "DTMF"; a get may also give "DISABLED" (SIP). H.248: one setting
 * for the whole gateway, nLocate is not read. */
TR104_API int Tr104CallerIdMode(unsigned int nFlag, char *pCallerIdMode, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104CallerIdModeSip(unsigned int nFlag, char *pCallerIdMode, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104CallerIdModeH248(unsigned int nFlag, char *pCallerIdMode) TR104_NOEXCEPT;

/* The voice process's caller ID format number, passed through; SIP only. */
TR104_API int Tr104SetCalleridFormat(unsigned int nFlag, unsigned int *pCallerIdFormat, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104CallerIdFormatSip(unsigned int nFlag, unsigned int *pCallerIdFormat, unsigned int *nLocate) TR104_NOEXCEPT;

/* Call waiting flag; a set carries the value's low-order byte. */
TR104_API int Tr104LineCallWaitingFlag(unsigned int nFlag, unsigned int *pLineCallWaitingFlag, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCallWaitingFlagSip(unsigned int nFlag, unsigned int *pLineCallWaitingFlag, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCallWaitingFlagH248(unsigned int nFlag, unsigned int *pLineCallWaitingFlag, unsigned int *nLocate) TR104_NOEXCEPT;

/* Three-way calling flag; a set carries the value's low-order byte. H.248: accepted without effect. */
TR104_API int Tr104LineCall3wayFlag(unsigned int nFlag, unsigned int *pLineCall3wayFlag, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineCall3wayFlagSip(unsigned int nFlag, unsigned int *pLineCall3wayFlag, unsigned int *nLocate) TR104_NOEXCEPT;

/* Sessions of the line, 1 or 2 (2 with three-way calling). */
TR104_API int Tr104LineMaxSessions(unsigned int nFlag, unsigned int *pLineMaxSessions, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineMaxSessionsSip(unsigned int nFlag, unsigned int *pLineMaxSessions, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineMaxSessionsH248(unsigned int nFlag, unsigned int *pLineMaxSessions, unsigned int *nLocate) TR104_NOEXCEPT;

/* Hotline number, at most 65 characters (the buffer holds 66 bytes); SIP only. */
TR104_API int Tr104LineHotlineNum(unsigned int nFlag, char *pLineHotlineNum, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineHotlineNumSip(unsigned int nFlag, char *pLineHotlineNum, unsigned int *nLocate) TR104_NOEXCEPT;

/* Hotline delay; SIP only. */
TR104_API int Tr104LineHotlineDelay(unsigned int nFlag, unsigned int *pLineHotlineDelay, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineHotlineDelaySip(unsigned int nFlag, unsigned int *pLineHotlineDelay, unsigned int *nLocate) TR104_NOEXCEPT;

/* Malicious-call identification service value, read only; SIP only. */
TR104_API int Tr104MCidService(unsigned int nFlag, unsigned int *pMCidService, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104MCidServiceSip(unsigned int nFlag, unsigned int *pMCidService, unsigned int *nLocate) TR104_NOEXCEPT;

/* Read only, 0 without any request; SIP only. */
TR104_API int Tr104DialTonePattern(unsigned int nFlag, unsigned int *pDialTonePattern) TR104_NOEXCEPT;
TR104_API int Tr104DialTonePatternSip(unsigned int nFlag, unsigned int *pDialTonePattern) TR104_NOEXCEPT;
TR104_API int Tr104NoDialingBehaviour(unsigned int nFlag, unsigned int *pNoDialingBehaviour) TR104_NOEXCEPT;
TR104_API int Tr104NoDialingBehaviourSip(unsigned int nFlag, unsigned int *pNoDialingBehaviour) TR104_NOEXCEPT;

/* The voice process's last registration and port-status error code and
 * phrase of a line, read only. A phrase buffer holds 64 bytes and receives at
 * most 63 characters, terminated. H.248: 0, nothing written. */
TR104_API int Tr104RegisterErrorCode(unsigned int nFlag, unsigned int *pRegistResult, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104RegisterErrorCodeSip(unsigned int nFlag, unsigned int *pRegistResult, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104RegisterErrorPharse(unsigned int nFlag, char *pRegFailReason, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104RegisterErrorPharseSip(unsigned int nFlag, char *pRegFailReason, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PortStatusErrorCode(unsigned int nFlag, unsigned int *pRegistResult, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PortStatusErrorCodeSip(unsigned int nFlag, unsigned int *pRegistResult, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PortStatusErrorPharse(unsigned int nFlag, char *pRegFailReason, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104PortStatusErrorPharseSip(unsigned int nFlag, char *pRegFailReason, unsigned int *nLocate) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
