/* Call and signalling counters, and RTP and session statistics.
 *
 * The voice process counts, per line, the calls it handled and (SIP) the SIP
 * transactions it sent and received, or (H.248) the gateway's signalling
 * messages; it reports the local RTP port and the far end of a call session,
 * the RTP figures of a line's current or last call, its 15-minute interval
 * figures and the times of its call session. Every value is read afresh from
 * the voice process; sums wrap at 2^32.
 *
 * nLocate[2] is the line, 1 or 2; for the session values nLocate[3] is the
 * session index, for the interval figures the interval, 0 to 16. All of them
 * are read-only except the reset flag and the two session timer settings.
 * Part of tr104.h; include that header instead. */
#ifndef TR104_STATS_H
#define TR104_STATS_H

#include "tr104/export.h"

TR104_BEGIN_DECLS

/* ---- Call counters of a line: the line's counter block under either protocol. */

TR104_API int Tr104LineIncomingCallsReceived(unsigned int nFlag, unsigned int *pIncomingCallsReceived, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsReceivedSip(unsigned int nFlag, unsigned int *pIncomingCallsReceived, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsReceivedH248(unsigned int nFlag, unsigned int *pIncomingCallsReceived, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsAnswered(unsigned int nFlag, unsigned int *pIncomingCallsAnswered, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsAnsweredSip(unsigned int nFlag, unsigned int *pIncomingCallsAnswered, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsAnsweredH248(unsigned int nFlag, unsigned int *pIncomingCallsAnswered, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsConnected(unsigned int nFlag, unsigned int *pIncomingCallsConnected, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsConnectedSip(unsigned int nFlag, unsigned int *pIncomingCallsConnected, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsConnectedH248(unsigned int nFlag, unsigned int *pIncomingCallsConnected, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsFailed(unsigned int nFlag, unsigned int *pIncomingCallsFailed, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsFailedSip(unsigned int nFlag, unsigned int *pIncomingCallsFailed, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineIncomingCallsFailedH248(unsigned int nFlag, unsigned int *pIncomingCallsFailed, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsAttempted(unsigned int nFlag, unsigned int *pOutgoingCallsAttempted, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsAttemptedSip(unsigned int nFlag, unsigned int *pOutgoingCallsAttempted, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsAttemptedH248(unsigned int nFlag, unsigned int *pOutgoingCallsAttempted, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsAnswered(unsigned int nFlag, unsigned int *pOutgoingCallsAnswered, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsAnsweredSip(unsigned int nFlag, unsigned int *pOutgoingCallsAnswered, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsAnsweredH248(unsigned int nFlag, unsigned int *pOutgoingCallsAnswered, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsConnected(unsigned int nFlag, unsigned int *pOutgoingCallsConnected, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsConnectedSip(unsigned int nFlag, unsigned int *pOutgoingCallsConnected, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsConnectedH248(unsigned int nFlag, unsigned int *pOutgoingCallsConnected, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsFailed(unsigned int nFlag, unsigned int *pOutgoingCallsFailed, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsFailedSip(unsigned int nFlag, unsigned int *pOutgoingCallsFailed, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineOutgoingCallsFailedH248(unsigned int nFlag, unsigned int *pOutgoingCallsFailed, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallsDropped(unsigned int nFlag, unsigned int *pTotalCallsDropped, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallsDroppedSip(unsigned int nFlag, unsigned int *pTotalCallsDropped, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallsDroppedH248(unsigned int nFlag, unsigned int *pTotalCallsDropped, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallsTime(unsigned int nFlag, unsigned int *pTotalCallsTime, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallsTimeSip(unsigned int nFlag, unsigned int *pTotalCallsTime, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallsTimeH248(unsigned int nFlag, unsigned int *pTotalCallsTime, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallsSetupTimer(unsigned int nFlag, unsigned int *pCallsSetupTimer, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallsSetupTimerSip(unsigned int nFlag, unsigned int *pCallsSetupTimer, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallsSetupTimerH248(unsigned int nFlag, unsigned int *pCallsSetupTimer, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallTerminateFails(unsigned int nFlag, unsigned int *pCallTerminateFails, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallTerminateFailsSip(unsigned int nFlag, unsigned int *pCallTerminateFails, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallTerminateFailsH248(unsigned int nFlag, unsigned int *pCallTerminateFails, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalPotsReleaseCounts(unsigned int nFlag, unsigned int *pPotsReleaseCounts, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalPotsReleaseCountsSip(unsigned int nFlag, unsigned int *pPotsReleaseCounts, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalPotsReleaseCountsH248(unsigned int nFlag, unsigned int *pPotsReleaseCounts, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalPotsOffHookTimer(unsigned int nFlag, unsigned int *pPotsOffHookTimer, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalPotsOffHookTimerSip(unsigned int nFlag, unsigned int *pPotsOffHookTimer, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalPotsOffHookTimerH248(unsigned int nFlag, unsigned int *pPotsOffHookTimer, unsigned int *nLocate) TR104_NOEXCEPT;

/* Incoming plus outgoing connected calls of the line; -1 when either read fails. */
TR104_API int Tr104LineTotalCallTimes(unsigned int nFlag, unsigned int *pTotalCallTimes, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallTimesSip(unsigned int nFlag, unsigned int *pTotalCallTimes, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTotalCallTimesH248(unsigned int nFlag, unsigned int *pTotalCallTimes, unsigned int *nLocate) TR104_NOEXCEPT;

/* SIP requests and responses sent and received by the line, retransmissions left out.
 * H.248: the implementation accepts the call without effect. */
TR104_API int Tr104LineNewTransactions(unsigned int nFlag, unsigned int *pNewTransactions, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineNewTransactionsSip(unsigned int nFlag, unsigned int *pNewTransactions, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineNewTransactionsH248(unsigned int nFlag, unsigned int *pNewTransactions, unsigned int *nLocate) TR104_NOEXCEPT;

/* ---- SIP transaction counters of a line. SIP only: under H.248 the common
 * functions give -1, while their H.248 implementations accept the call without effect. */
TR104_API int Tr104LineRxInviteReqs(unsigned int nFlag, unsigned int *pRxInviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxInviteReqsSip(unsigned int nFlag, unsigned int *pRxInviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxInviteReqsH248(unsigned int nFlag, unsigned int *pRxInviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxInviteRetrans(unsigned int nFlag, unsigned int *pRxInviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxInviteRetransSip(unsigned int nFlag, unsigned int *pRxInviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxInviteRetransH248(unsigned int nFlag, unsigned int *pRxInviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxNoninviteReqs(unsigned int nFlag, unsigned int *pRxNoninviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxNoninviteReqsSip(unsigned int nFlag, unsigned int *pRxNoninviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxNoninviteReqsH248(unsigned int nFlag, unsigned int *pRxNoninviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxNoninviteRetrans(unsigned int nFlag, unsigned int *pRxNoninviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxNoninviteRetransSip(unsigned int nFlag, unsigned int *pRxNoninviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxNoninviteRetransH248(unsigned int nFlag, unsigned int *pRxNoninviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxResponse(unsigned int nFlag, unsigned int *pRxResponse, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxResponseSip(unsigned int nFlag, unsigned int *pRxResponse, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxResponseH248(unsigned int nFlag, unsigned int *pRxResponse, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxResponseRetrans(unsigned int nFlag, unsigned int *pRxResponseRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxResponseRetransSip(unsigned int nFlag, unsigned int *pRxResponseRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRxResponseRetransH248(unsigned int nFlag, unsigned int *pRxResponseRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxInviteReqs(unsigned int nFlag, unsigned int *pTxInviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxInviteReqsSip(unsigned int nFlag, unsigned int *pTxInviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxInviteReqsH248(unsigned int nFlag, unsigned int *pTxInviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxInviteRetrans(unsigned int nFlag, unsigned int *pTxInviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxInviteRetransSip(unsigned int nFlag, unsigned int *pTxInviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxInviteRetransH248(unsigned int nFlag, unsigned int *pTxInviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxNoninviteReqs(unsigned int nFlag, unsigned int *pTxNoninviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxNoninviteReqsSip(unsigned int nFlag, unsigned int *pTxNoninviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxNoninviteReqsH248(unsigned int nFlag, unsigned int *pTxNoninviteReqs, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxNoninviteRetrans(unsigned int nFlag, unsigned int *pTxNoninviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxNoninviteRetransSip(unsigned int nFlag, unsigned int *pTxNoninviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxNoninviteRetransH248(unsigned int nFlag, unsigned int *pTxNoninviteRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxResponse(unsigned int nFlag, unsigned int *pTxResponse, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxResponseSip(unsigned int nFlag, unsigned int *pTxResponse, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxResponseH248(unsigned int nFlag, unsigned int *pTxResponse, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxResponseRetrans(unsigned int nFlag, unsigned int *pTxResponseRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxResponseRetransSip(unsigned int nFlag, unsigned int *pTxResponseRetrans, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineTxResponseRetransH248(unsigned int nFlag, unsigned int *pTxResponseRetrans, unsigned int *nLocate) TR104_NOEXCEPT;

/* ---- Gateway-wide signalling counters. H.248: the gateway's own counters.
 * SIP: sums over both lines of their transaction counters; a line whose reads
 * fail is left out, and -1 when neither line could be read. The loss, error and
 * unknown-packet counters read 0 under SIP without asking the voice process. */
TR104_API int Tr104RcvdReqs(unsigned int nFlag, unsigned int *pRcvdReqs) TR104_NOEXCEPT;
TR104_API int Tr104RcvdReqsSip(unsigned int nFlag, unsigned int *pRcvdReqs) TR104_NOEXCEPT;
TR104_API int Tr104RcvdReqsH248(unsigned int nFlag, unsigned int *pRcvdReqs) TR104_NOEXCEPT;
TR104_API int Tr104SendReqs(unsigned int nFlag, unsigned int *pSendReqs) TR104_NOEXCEPT;
TR104_API int Tr104SendReqsSip(unsigned int nFlag, unsigned int *pSendReqs) TR104_NOEXCEPT;
TR104_API int Tr104SendReqsH248(unsigned int nFlag, unsigned int *pSendReqs) TR104_NOEXCEPT;
TR104_API int Tr104RcvdResponses(unsigned int nFlag, unsigned int *pRcvdResponses) TR104_NOEXCEPT;
TR104_API int Tr104RcvdResponsesSip(unsigned int nFlag, unsigned int *pRcvdResponses) TR104_NOEXCEPT;
TR104_API int Tr104RcvdResponsesH248(unsigned int nFlag, unsigned int *pRcvdResponses) TR104_NOEXCEPT;
TR104_API int Tr104SendResponses(unsigned int nFlag, unsigned int *pSendResponses) TR104_NOEXCEPT;
TR104_API int Tr104SendResponsesSip(unsigned int nFlag, unsigned int *pSendResponses) TR104_NOEXCEPT;
TR104_API int Tr104SendResponsesH248(unsigned int nFlag, unsigned int *pSendResponses) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketRetrans(unsigned int nFlag, unsigned int *pNgnPacketRetransNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketRetransSip(unsigned int nFlag, unsigned int *pNgnPacketRetransNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketRetransH248(unsigned int nFlag, unsigned int *pNgnPacketRetransNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketLoss(unsigned int nFlag, unsigned int *pNgnPacketLossNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketLossSip(unsigned int nFlag, unsigned int *pNgnPacketLossNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketLossH248(unsigned int nFlag, unsigned int *pNgnPacketLossNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketError(unsigned int nFlag, unsigned int *pNgnPacketErrorNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketErrorSip(unsigned int nFlag, unsigned int *pNgnPacketErrorNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketErrorH248(unsigned int nFlag, unsigned int *pNgnPacketErrorNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketUnKnown(unsigned int nFlag, unsigned int *pNgnPacketUnKnownNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketUnKnownSip(unsigned int nFlag, unsigned int *pNgnPacketUnKnownNum) TR104_NOEXCEPT;
TR104_API int Tr104NgnPacketUnKnownH248(unsigned int nFlag, unsigned int *pNgnPacketUnKnownNum) TR104_NOEXCEPT;

/* ---- Session values of a call: nLocate[3] is the session index, below 2.
 * The far-end address is dotted text (at least 16 bytes). H.248: the far end
 * is accepted without effect; the local RTP port is the port's from its status
 * block, whatever the session. */
TR104_API int Tr104SessionLocalRtpPort(unsigned int nFlag, unsigned int *pSessionLocalRtpPort, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104SessionLocalRtpPortSip(unsigned int nFlag, unsigned int *pSessionLocalRtpPort, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104SessionLocalRtpPortH248(unsigned int nFlag, unsigned int *pSessionLocalRtpPort, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FarEndUDPPort(unsigned int nFlag, unsigned int *pFarEndUDPPort, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FarEndUDPPortSip(unsigned int nFlag, unsigned int *pFarEndUDPPort, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FarEndUDPPortH248(unsigned int nFlag, unsigned int *pFarEndUDPPort, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FarEndIPAddress(unsigned int nFlag, char *pFarEndIPAddress, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FarEndIPAddressSip(unsigned int nFlag, char *pFarEndIPAddress, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104FarEndIPAddressH248(unsigned int nFlag, char *pFarEndIPAddress, unsigned int *nLocate) TR104_NOEXCEPT;

/* ---- Reset of the line's counters: a get reads 0; a set of 1 asks the voice
 * process to reset them; a set of any other value is refused (SIP: 0, H.248: -2)
 * and nothing is sent. */
TR104_API int Tr104LineResetStatisticsFlag(unsigned int nFlag, unsigned int *bLineResetStatisticsFlag, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineResetStatisticsFlagSip(unsigned int nFlag, unsigned int *bLineResetStatisticsFlag, unsigned int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineResetStatisticsFlagH248(unsigned int nFlag, unsigned int *bLineResetStatisticsFlag, unsigned int *nLocate) TR104_NOEXCEPT;

/* ---- RTP figures of a line's current or last call. These and the rest of the
 * file do not depend on the protocol, and take int nFlag and int *nLocate. */
TR104_API int Tr104LineSendRtpPackets(int nFlag, unsigned int *pSendRtpPacketsNum, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRcvdRtpPackets(int nFlag, unsigned int *pRcvdRtpPacketsNum, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineSendRtpBytes(int nFlag, unsigned int *pSendRtpBytesNum, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRcvdRtpBytes(int nFlag, unsigned int *pRcvdRtpBytesNum, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineLostRtpPackets(int nFlag, unsigned int *pLostRtpPackets, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineLostRtpPacketsPercent(int nFlag, unsigned int *pLostRtpPacketsPercent, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineLostFarEndPacketsPercent(int nFlag, unsigned int *pLostFarEndPacketsPercent, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineErrorRtpPackets(int nFlag, unsigned int *pErrorRtpPackets, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineNetworkAvgDelay(int nFlag, unsigned int *pNetworkAvgDelay, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRtpJitter(int nFlag, unsigned int *pRtpJitter, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRtpFarEndJitter(int nFlag, unsigned int *pRtpFarEndJitter, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineJitterBufferOverruns(int nFlag, unsigned int *pJitterBufferOverrunsNum, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineJitterBufferUnderruns(int nFlag, unsigned int *pJitterBufferUnderrunsNum, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineUpStreamSpeed(int nFlag, unsigned int *pUpStreamSpeed, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineDownStreamSpeed(int nFlag, unsigned int *pDownStreamSpeed, int *nLocate) TR104_NOEXCEPT;
/* Halves of the delay and jitter figures. */
TR104_API int Tr104LineAverageRoundTripDelay(int nFlag, unsigned int *pAverageRoundTripDelay, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineAverageReceiveInterarrivalJitter(int nFlag, unsigned int *pAverageReceiveInterarrivalJitter, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineAverageFarEndInterarrivalJitter(int nFlag, unsigned int *pAverageFarEndInterarrivalJitter, int *nLocate) TR104_NOEXCEPT;
/* Always 1000, without asking the voice process. */
TR104_API int Tr104LineMaxRtcpTime(int nFlag, unsigned int *pMaxRtcpTime, int *nLocate) TR104_NOEXCEPT;

/* ---- Interval figures: nLocate[3] is the interval, 0 to 16. The lost-packet
 * percentage is 100 x lost / received (0 when nothing was received). The end
 * time is that of interval 0, whatever nLocate[3] says. */
TR104_API int Tr104LineMaxRtcpTimeIntervalEnd(int nFlag, unsigned int *pMaxRtcpTime, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineLostRtpPacketsPercentIntervalEnd(int nFlag, unsigned int *pLostRtpPacketsPercent, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineErrorRtpPacketsIntervalEnd(int nFlag, unsigned int *pErrorRtpPackets, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineMaximumRtpJitterIntervalEnd(int nFlag, unsigned int *pMaxRtpJitter, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineJitterBufferOverrunsIntervalEnd(int nFlag, unsigned int *pJitterBufferOverrunsNum, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineJitterBufferUnderrunsIntervalEnd(int nFlag, unsigned int *pJitterBufferUnderrunsNum, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104LineRtpStatisticsIntervalEndTime(int nFlag, unsigned int *pIntervalEndTime, int *nLocate) TR104_NOEXCEPT;

/* ---- The line's call session: start and end time texts (a buffer of at least
 * 64 bytes, written terminated, at most 64 bytes of it) and duration. nLocate[3]
 * is the session index, named in the debug lines only. */
TR104_API int Tr104SessionStartTime(int nFlag, char *pSessionStartTime, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104SessionEndTime(int nFlag, char *pSessionEndTime, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104SessionDuration(int nFlag, unsigned int *pSessionDuration, int *nLocate) TR104_NOEXCEPT;

/* ---- Session timer settings of the gateway (get and set; nLocate is not read):
 * the flag takes any value, the expiry time is below 65536. */
TR104_API int Tr104LineSessionTimerFlag(int nFlag, unsigned int *pLineSessionTimerFlag, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104SipSessionTimerSessionExpires(int nFlag, unsigned int *pSessionExpires, int *nLocate) TR104_NOEXCEPT;

/* ---- Totals over both lines: sums, or means (the sum halved) for the
 * percentage, delay and jitter; -1 when either line cannot be read. */
TR104_API int Tr104SendRtpPackets(int nFlag, unsigned int *pSendRtpPacketsNum) TR104_NOEXCEPT;
TR104_API int Tr104RcvdRtpPackets(int nFlag, unsigned int *pRcvdRtpPacketsNum) TR104_NOEXCEPT;
TR104_API int Tr104SendRtpBytes(int nFlag, unsigned int *pSendRtpBytesNum) TR104_NOEXCEPT;
TR104_API int Tr104RcvdRtpBytes(int nFlag, unsigned int *pRcvdRtpBytesNum) TR104_NOEXCEPT;
TR104_API int Tr104LostRtpPacketsPercent(int nFlag, unsigned int *pLostRtpPacketsPercent) TR104_NOEXCEPT;
TR104_API int Tr104NetworkAvgDelay(int nFlag, unsigned int *pNetworkAvgDelay) TR104_NOEXCEPT;
TR104_API int Tr104RtpAvgJitter(int nFlag, unsigned int *pRtpAvgJitter) TR104_NOEXCEPT;
/* Always 0, without asking the voice process. */
TR104_API int Tr104VoiceBandwidth(int nFlag, unsigned int *pVoiceBandwidth) TR104_NOEXCEPT;
/* Kept for the web pages: return 0 and touch nothing. */
TR104_API int Tr104VoiceRecordItemNumForWEB(int nFlag, unsigned int *pItemNum, int *nLocate) TR104_NOEXCEPT;
TR104_API int Tr104VoiceRecordForWEB(int nFlag, unsigned int *pRecord, int *nLocate) TR104_NOEXCEPT;

TR104_END_DECLS

#endif
