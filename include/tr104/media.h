/* Media settings of the voice profile and its lines: the dial and tone
 * timers, voice processing (gains, echo cancellation, comfort noise, jitter
 * buffer, announcement type), fax, voice-band data (VBD) and T.38, and the
 * RFC 2833 / RFC 2198 telephone events.
 *
 * The timers apply to both lines and take no nLocate; the tone and no-answer
 * timers are given in seconds. Gains, echo cancellation, comfort noise, the
 * jitter buffer target and the SIP T.38 details live in the line's DSP
 * profile: the first set on a line without a profile creates one named
 * "port<n>" and binds it to the line. nLocate[2] is the line, 1 or 2 (the
 * T.38 enable takes 0 for both lines). Part of tr104.h; include that header
 * instead. */
#ifndef TR104_MEDIA_H
#define TR104_MEDIA_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* ------------------------------------------------------ dial and tone timers */

/* SIP 1 to 600 s (the same field as the dial tone timer); H.248 1 to 254, unscaled. */
TR104_API int Tr104StartDigitTimer(unsigned int nFlag, unsigned int *pStartTime) TR104_NOEXCEPT;
TR104_API int Tr104StartDigitTimerSip(unsigned int nFlag, unsigned int *pStartTime) TR104_NOEXCEPT;
TR104_API int Tr104StartDigitTimerH248(unsigned int nFlag, unsigned int *pStartTime) TR104_NOEXCEPT;
/* SIP 1 to 600 s (the same field as the start digit timer); H.248 1 to 254 s. */
TR104_API int Tr104DialToneTimer(unsigned int nFlag, unsigned int *pDialTime) TR104_NOEXCEPT;
TR104_API int Tr104DialToneTimerSip(unsigned int nFlag, unsigned int *pDialTime) TR104_NOEXCEPT;
TR104_API int Tr104DialToneTimerH248(unsigned int nFlag, unsigned int *pDialTime) TR104_NOEXCEPT;
/* SIP -1 to 65535; H.248 1 to 65535. Unscaled. */
TR104_API int Tr104ShortDigitTimer(unsigned int nFlag, unsigned int *pShortTimer) TR104_NOEXCEPT;
TR104_API int Tr104ShortDigitTimerSip(unsigned int nFlag, unsigned int *pShortTimer) TR104_NOEXCEPT;
TR104_API int Tr104ShortDigitTimerH248(unsigned int nFlag, unsigned int *pShortTimer) TR104_NOEXCEPT;
/* SIP -1 to 65535; H.248 1 to 65535. Unscaled. */
TR104_API int Tr104LongDigitTimer(unsigned int nFlag, unsigned int *pLongTimer) TR104_NOEXCEPT;
TR104_API int Tr104LongDigitTimerSip(unsigned int nFlag, unsigned int *pLongTimer) TR104_NOEXCEPT;
TR104_API int Tr104LongDigitTimerH248(unsigned int nFlag, unsigned int *pLongTimer) TR104_NOEXCEPT;
/* SIP 1 to 600 s; H.248 1 to 254 s. */
TR104_API int Tr104BusyToneTimer(unsigned int nFlag, unsigned int *pBusyTime) TR104_NOEXCEPT;
TR104_API int Tr104BusyToneTimerSip(unsigned int nFlag, unsigned int *pBusyTime) TR104_NOEXCEPT;
TR104_API int Tr104BusyToneTimerH248(unsigned int nFlag, unsigned int *pBusyTime) TR104_NOEXCEPT;
/* SIP 1 to 600 s; H.248 1 to 254 s. */
TR104_API int Tr104HangingReminderToneTimer(unsigned int nFlag, unsigned int *pHangRemindTime) TR104_NOEXCEPT;
TR104_API int Tr104HangingReminderToneTimerSip(unsigned int nFlag, unsigned int *pHangRemindTime) TR104_NOEXCEPT;
TR104_API int Tr104HangingReminderToneTimerH248(unsigned int nFlag, unsigned int *pHangRemindTime) TR104_NOEXCEPT;
/* SIP 1 to 600 s; H.248 1 to 254 s. */
TR104_API int Tr104NoAnswerTimer(unsigned int nFlag, unsigned int *pNoAnswerTime) TR104_NOEXCEPT;
TR104_API int Tr104NoAnswerTimerSip(unsigned int nFlag, unsigned int *pNoAnswerTime) TR104_NOEXCEPT;
TR104_API int Tr104NoAnswerTimerH248(unsigned int nFlag, unsigned int *pNoAnswerTime) TR104_NOEXCEPT;
/* SIP 1 to 600 s. H.248: accepted without effect. */
TR104_API int Tr104CallWaitingRejectTimer(unsigned int nFlag, unsigned int *pRejectTime) TR104_NOEXCEPT;
TR104_API int Tr104CallWaitingRejectTimerSip(unsigned int nFlag, unsigned int *pRejectTime) TR104_NOEXCEPT;


/* --------------------------------------------------------- voice processing */

/* SIP -32 to 32 (outside: -1); H.248 -23 to 7 (outside: -1). */
TR104_API int Tr104LineTransmitGain(unsigned int nFlag, int *pLineTransmitGain, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTransmitGainSip(unsigned int nFlag, int *pLineTransmitGain, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTransmitGainH248(unsigned int nFlag, int *pLineTransmitGain, unsigned int *nLocate) TR104_NOEXCEPT;
/* SIP -31 to 31 (outside: -2); H.248 -31 to 31 (outside: -1). */
TR104_API int Tr104LineReceiveGain(unsigned int nFlag, int *pLineReceiveGain, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineReceiveGainSip(unsigned int nFlag, int *pLineReceiveGain, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineReceiveGainH248(unsigned int nFlag, int *pLineReceiveGain, unsigned int *nLocate) TR104_NOEXCEPT;
/* SIP: a set stores the low-order byte of the value; H.248 the whole word. */
TR104_API int Tr104LineEchoCancelFlag(unsigned int nFlag, unsigned int *pLineEchoCancel, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineEchoCancelFlagSip(unsigned int nFlag, unsigned int *pLineEchoCancel, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineEchoCancelFlagH248(unsigned int nFlag, unsigned int *pLineEchoCancel, unsigned int *nLocate) TR104_NOEXCEPT;
/* Read only; H.248 only. */
TR104_API int Tr104LineEchoCancelInUse(unsigned int nFlag, unsigned int *pLineEchoCancel, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineEchoCancelInUseH248(unsigned int nFlag, unsigned int *pLineEchoCancel, unsigned int *nLocate) TR104_NOEXCEPT;
/* Read only, any protocol: answers 7 without asking the voice process. */
TR104_API int Tr104LineEchoCancelTail(unsigned int nFlag, unsigned int *pLineEchoCancelTail, unsigned int *nLocate) TR104_NOEXCEPT;
/* SIP: a set stores the low-order byte of the value; H.248 the whole word. */
TR104_API int Tr104LineComfortNoiseFlag(unsigned int nFlag, unsigned int *pLineComfortNoise, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineComfortNoiseFlagSip(unsigned int nFlag, unsigned int *pLineComfortNoise, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineComfortNoiseFlagH248(unsigned int nFlag, unsigned int *pLineComfortNoise, unsigned int *nLocate) TR104_NOEXCEPT;
/* A set stores the low-order byte of the value; H.248 reads it back with its sign. */
TR104_API int Tr104LineJitterBufferTarget(unsigned int nFlag, unsigned int *pLineJitterBufferTarget, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineJitterBufferTargetSip(unsigned int nFlag, unsigned int *pLineJitterBufferTarget, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineJitterBufferTargetH248(unsigned int nFlag, unsigned int *pLineJitterBufferTarget, unsigned int *nLocate) TR104_NOEXCEPT;
/* At most 9 characters are sent; the buffer holds 10 bytes. H.248: accepted without effect. */
TR104_API int Tr104LineJitterBufferMode(unsigned int nFlag, char *pLineJitMode, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineJitterBufferModeSip(unsigned int nFlag, char *pLineJitMode, unsigned int *nLocate) TR104_NOEXCEPT;
/* H.248: accepted without effect. */
TR104_API int Tr104LineMaxJitterBufferValue(unsigned int nFlag, unsigned int *pLineMaxJitValue, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineMaxJitterBufferValueSip(unsigned int nFlag, unsigned int *pLineMaxJitValue, unsigned int *nLocate) TR104_NOEXCEPT;
/* H.248: accepted without effect. */
TR104_API int Tr104LineMinJitterBufferValue(unsigned int nFlag, unsigned int *pLineMinJitValue, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineMinJitterBufferValueSip(unsigned int nFlag, unsigned int *pLineMinJitValue, unsigned int *nLocate) TR104_NOEXCEPT;
/* Client-local, one word per protocol for all lines (SIP 4, H.248 255 until a set); nothing is sent. */
TR104_API int Tr104LineAnnounceType(unsigned int nFlag, unsigned int *pLineAnnounceType) TR104_NOEXCEPT;
TR104_API int Tr104LineAnnounceTypeSip(unsigned int nFlag, unsigned int *pLineAnnounceType) TR104_NOEXCEPT;
TR104_API int Tr104LineAnnounceTypeH248(unsigned int nFlag, unsigned int *pLineAnnounceType) TR104_NOEXCEPT;
/* Either gain of a SIP line in one message: direction nonzero is the receive
 * gain, zero the transmit gain; -32 to 32 (outside: -1). A line without a
 * profile gets one CREATE_SET_BIND_PROFILE_ID. */
TR104_API int Tr104LineGainSip(unsigned int nFlag, unsigned int direction, int *pLineGain, unsigned int *nLocate) TR104_NOEXCEPT;


/* ------------------------------------------------ fax, VBD and T.38 */

/* 0 to 2. */
TR104_API int Tr104FaxCtrlMode(unsigned int nFlag, unsigned char *pFaxCtrlMode) TR104_NOEXCEPT;
TR104_API int Tr104FaxCtrlModeSip(unsigned int nFlag, unsigned char *pFaxCtrlMode) TR104_NOEXCEPT;
TR104_API int Tr104FaxCtrlModeH248(unsigned int nFlag, unsigned char *pFaxCtrlMode) TR104_NOEXCEPT;
/* "Force", "Disable" or "Auto" (the fax control mode 0, 1, 2). H.248: accepted without effect. */
TR104_API int Tr104ProfileFaxPassThrough(unsigned int nFlag, char *pFaxPassThrough) TR104_NOEXCEPT;
TR104_API int Tr104ProfileFaxPassThroughSip(unsigned int nFlag, char *pFaxPassThrough) TR104_NOEXCEPT;
/* 0 or 1. */
TR104_API int Tr104VbdEnable(unsigned int nFlag, unsigned int *pVbdEnable) TR104_NOEXCEPT;
TR104_API int Tr104VbdEnableSip(unsigned int nFlag, unsigned int *pVbdEnable) TR104_NOEXCEPT;
TR104_API int Tr104VbdEnableH248(unsigned int nFlag, unsigned int *pVbdEnable) TR104_NOEXCEPT;
/* 10 to 60 ms. */
TR104_API int Tr104VbdTxInterval(unsigned int nFlag, unsigned char *pVbdTxInterval) TR104_NOEXCEPT;
TR104_API int Tr104VbdTxIntervalSip(unsigned int nFlag, unsigned char *pVbdTxInterval) TR104_NOEXCEPT;
TR104_API int Tr104VbdTxIntervalH248(unsigned int nFlag, unsigned char *pVbdTxInterval) TR104_NOEXCEPT;
/* 10 to 60 ms. */
TR104_API int Tr104VbdRxInterval(unsigned int nFlag, unsigned char *pVbdRxInterval) TR104_NOEXCEPT;
TR104_API int Tr104VbdRxIntervalSip(unsigned int nFlag, unsigned char *pVbdRxInterval) TR104_NOEXCEPT;
TR104_API int Tr104VbdRxIntervalH248(unsigned int nFlag, unsigned char *pVbdRxInterval) TR104_NOEXCEPT;
/* Payload type 0, 4, 8, 18 or 255. */
TR104_API int Tr104VbdCodec(unsigned int nFlag, unsigned char *pVbdCodec) TR104_NOEXCEPT;
TR104_API int Tr104VbdCodecSip(unsigned int nFlag, unsigned char *pVbdCodec) TR104_NOEXCEPT;
TR104_API int Tr104VbdCodecH248(unsigned int nFlag, unsigned char *pVbdCodec) TR104_NOEXCEPT;
/* Any nonzero value enables. nLocate[2] 0 sets both lines (a get of line 0 reads line 1 on SIP). */
TR104_API int Tr104FaxT38Enable(unsigned int nFlag, unsigned int *pFaxT38Enable, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38EnableSip(unsigned int nFlag, unsigned int *pFaxT38Enable, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38EnableH248(unsigned int nFlag, unsigned int *pFaxT38Enable, unsigned int *nLocate) TR104_NOEXCEPT;
/* 1 to 3 (H.248). SIP: accepted without effect. */
TR104_API int Tr104FaxT38EventDetectMode(unsigned int nFlag, unsigned char *pDetectMode) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38EventDetectModeSip(unsigned int nFlag, unsigned char *pDetectMode) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38EventDetectModeH248(unsigned int nFlag, unsigned char *pDetectMode) TR104_NOEXCEPT;
/* SIP 2400, 4800, 7200, 9600, 12000 or 14400 (other values: -1). H.248: accepted without effect. */
TR104_API int Tr104FaxT38BitRate(unsigned int nFlag, unsigned int *pT38BitRate, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38BitRateSip(unsigned int nFlag, unsigned int *pT38BitRate, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38BitRateH248(unsigned int nFlag, unsigned int *pT38BitRate, unsigned int *nLocate) TR104_NOEXCEPT;
/* SIP 0 to 3. H.248: accepted without effect. */
TR104_API int Tr104FaxT38HighSpeedRedundancy(unsigned int nFlag, unsigned int *pHighSpeedRedundancy, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38HighSpeedRedundancySip(unsigned int nFlag, unsigned int *pHighSpeedRedundancy, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38HighSpeedRedundancyH248(unsigned int nFlag, unsigned int *pHighSpeedRedundancy, unsigned int *nLocate) TR104_NOEXCEPT;
/* SIP 0 to 7. H.248: accepted without effect. */
TR104_API int Tr104FaxT38LowSpeedRedundancy(unsigned int nFlag, unsigned int *pLowSpeedRedundancy, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38LowSpeedRedundancySip(unsigned int nFlag, unsigned int *pLowSpeedRedundancy, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38LowSpeedRedundancyH248(unsigned int nFlag, unsigned int *pLowSpeedRedundancy, unsigned int *nLocate) TR104_NOEXCEPT;
/* SIP "Local" or "Network"; the buffer holds 8 bytes. H.248: accepted without effect. */
TR104_API int Tr104FaxT38TCFMethod(unsigned int nFlag, char *pTCFMethod, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38TCFMethodSip(unsigned int nFlag, char *pTCFMethod, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38TCFMethodH248(unsigned int nFlag, char *pTCFMethod, unsigned int *nLocate) TR104_NOEXCEPT;
/* SIP 0 or 1. H.248: accepted without effect. */
TR104_API int Tr104FaxT38PortAdd2(unsigned int nFlag, unsigned int *pPortAdd2, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38PortAdd2Sip(unsigned int nFlag, unsigned int *pPortAdd2, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FaxT38PortAdd2H248(unsigned int nFlag, unsigned int *pPortAdd2, unsigned int *nLocate) TR104_NOEXCEPT;

/* ------------------------------------------- telephone events, any protocol */

/* 0 or 1. */
TR104_API int Tr104TelEvent2833NegoState(unsigned int nFlag, unsigned int *pNegoState) TR104_NOEXCEPT;
/* 0 to 128. */
TR104_API int Tr104TelEvent2833PayloadType(unsigned int nFlag, unsigned int *p2833PayloadType) TR104_NOEXCEPT;
/* 0 to 128. */
TR104_API int Tr104TelEvent2198PayloadType(unsigned int nFlag, unsigned int *p2198PayloadType) TR104_NOEXCEPT;


TR104_END_DECLS

#endif
