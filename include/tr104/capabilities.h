/* Capabilities of the voice service: read-only; nFlag 0 reads, any other
 * nFlag gives -2. Every value is an unsigned word (booleans 0 or 1) except the
 * regions, a text. Part of tr104.h; include that header instead. */
#ifndef TR104_CAPABILITIES_H
#define TR104_CAPABILITIES_H

#include "tr104/export.h"

/* Answers what the voice service can do through flat C functions: the caller passes a read flag
   and storage for one result, and takes success or failure from the return value. Ten of the
   queries come in three forms with the same arguments, unsuffixed, SIP and H.248; the others have
   the unsuffixed form alone. No query takes an nLocate, so an answer is not selected by line. A
   client process calls Tr104VoiceCfgInit before these, since an answer can need an exchange with
   the voice process. */
TR104_BEGIN_DECLS

/* Common functions. */
TR104_API int Tr104MaxSessionsPerLine(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104MaxSessionsAllLines(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
/* A yes/no answer still goes through an unsigned int pointer, so pass a full word and not the
   address of a bool or char. */
TR104_API int Tr104RTCPFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104RTPRedundancyFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104VlanTagCoupledFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38Flag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104FaxPassThroughFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104ModemPassThroughFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104NumberingPlanFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104ProfileNumber(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104MaxCountPerProfile(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
/* The benchmark uses this as its parameter answered without an exchange, against
   Tr104MaxSessionsPerLine as the full round trip; sending a request here would make that
   comparison meaningless. */
TR104_API int Tr104MaxLineCount(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104SRTPFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104DSCPCoupledFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104PSTNSoftSwitchOverFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104ToneGenerationFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104RingGenerationFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
/* Unlike its neighbours from Tr104ProfileNumber on, this one has SIP and H.248 forms below, so a
   signature change touches three declarations. */
TR104_API int Tr104DigitMapFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104ButtonMapFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104VoicePortTestsFlag(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
/* The signature carries no buffer length, so the caller must provide room for the whole text and
   its terminator. */
TR104_API int Tr104CapabilityRegions(unsigned int nFlag, char *pRegions) TR104_NOEXCEPT;

/* SIP and H.248 implementations. */
TR104_API int Tr104MaxSessionsPerLineSip(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104MaxSessionsAllLinesSip(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104RTCPFlagSip(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104RTPRedundancyFlagSip(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104VlanTagCoupledFlagSip(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38FlagSip(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104FaxPassThroughFlagSip(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104ModemPassThroughFlagSip(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104NumberingPlanFlagSip(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104DigitMapFlagSip(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
/* C linkage rules out overloading, so the protocol is part of the name: Tr104FaxT38Flag pairs with
   Tr104FaxT38FlagSip and Tr104FaxT38FlagH248. */
TR104_API int Tr104MaxSessionsPerLineH248(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104MaxSessionsAllLinesH248(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104RTCPFlagH248(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104RTPRedundancyFlagH248(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104VlanTagCoupledFlagH248(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38FlagH248(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104FaxPassThroughFlagH248(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104ModemPassThroughFlagH248(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104NumberingPlanFlagH248(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;
TR104_API int Tr104DigitMapFlagH248(unsigned int nFlag, unsigned int *pValue) TR104_NOEXCEPT;

/* Closes the extern "C" block; both macros are empty in C, so an unbalanced pair shows up only in
   a C++ build. */
TR104_END_DECLS

#endif
