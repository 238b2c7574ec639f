// The call and signalling counters, the session values of a call, and the RTP
// and session statistics: one line
// per parameter (see tr104/kinds/bind.hpp for the columns). This header names
// only public functions, so tr104ctl reads it too.
#pragma once

// clang-format off
#define TR104_CATALOGUE_STATS_COUNTERS(P) \
    P(Tr104LineIncomingCallsReceived,   LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.IncomingCallsReceived", 0) \
    P(Tr104LineIncomingCallsAnswered,   LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.IncomingCallsAnswered", 0) \
    P(Tr104LineIncomingCallsConnected,  LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.IncomingCallsConnected", 0) \
    P(Tr104LineIncomingCallsFailed,     LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.IncomingCallsFailed", 0) \
    P(Tr104LineOutgoingCallsAttempted,  LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.OutgoingCallsAttempted", 0) \
    P(Tr104LineOutgoingCallsAnswered,   LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.OutgoingCallsAnswered", 0) \
    P(Tr104LineOutgoingCallsConnected,  LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.OutgoingCallsConnected", 0) \
    P(Tr104LineOutgoingCallsFailed,     LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.OutgoingCallsFailed", 0) \
    P(Tr104LineTotalCallsDropped,       LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.CallsDropped", 0) \
    P(Tr104LineTotalCallsTime,          LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.TotalCallTime", 0) \
    P(Tr104LineTotalCallsSetupTimer,    LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Line.{i}.Stats.CallSetupTime", 0) \
    P(Tr104LineTotalCallTerminateFails, LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Line.{i}.Stats.CallTerminateFails", 0) \
    P(Tr104LineTotalPotsReleaseCounts,  LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Line.{i}.Stats.PotsReleaseCounts", 0) \
    P(Tr104LineTotalPotsOffHookTimer,   LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Line.{i}.Stats.PotsOffHookTime", 0) \
    P(Tr104LineTotalCallTimes,          LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Line.{i}.Stats.ConnectedCalls", 0) \
    P(Tr104LineNewTransactions,         LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Line.{i}.Stats.NewTransactions", kSipOnly) \
    P(Tr104LineRxInviteReqs,            LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.RxInviteReqs", 0) \
    P(Tr104LineRxInviteRetrans,         LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.RxInviteRetrans", 0) \
    P(Tr104LineRxNoninviteReqs,         LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.RxNoninviteReqs", 0) \
    P(Tr104LineRxNoninviteRetrans,      LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.RxNoninviteRetrans", 0) \
    P(Tr104LineRxResponse,              LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.RxResponse", 0) \
    P(Tr104LineRxResponseRetrans,       LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.RxResponseRetrans", 0) \
    P(Tr104LineTxInviteReqs,            LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.TxInviteReqs", 0) \
    P(Tr104LineTxInviteRetrans,         LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.TxInviteRetrans", 0) \
    P(Tr104LineTxNoninviteReqs,         LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.TxNoninviteReqs", 0) \
    P(Tr104LineTxNoninviteRetrans,      LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.TxNoninviteRetrans", 0) \
    P(Tr104LineTxResponse,              LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.TxResponse", 0) \
    P(Tr104LineTxResponseRetrans,       LINE,   WORD, 0,  R,  SIP_ONLY, SIP_H248, "X_Gateway.Line.{i}.Stats.TxResponseRetrans", 0) \
    P(Tr104RcvdReqs,                    DEVICE, WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Stats.RcvdRequests", 0) \
    P(Tr104SendReqs,                    DEVICE, WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Stats.SentRequests", 0) \
    P(Tr104RcvdResponses,               DEVICE, WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Stats.RcvdResponses", 0) \
    P(Tr104SendResponses,               DEVICE, WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Stats.SentResponses", 0) \
    P(Tr104NgnPacketRetrans,            DEVICE, WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Stats.PacketRetrans", 0) \
    P(Tr104NgnPacketLoss,               DEVICE, WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Stats.PacketLoss", 0) \
    P(Tr104NgnPacketError,              DEVICE, WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Stats.PacketError", 0) \
    P(Tr104NgnPacketUnKnown,            DEVICE, WORD, 0,  R,  BOTH,     SIP_H248, "X_Gateway.Stats.PacketUnknown", 0) \
    P(Tr104SessionLocalRtpPort,         LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Session.{j}.LocalUDPPort", kEntries(1)) \
    P(Tr104FarEndIPAddress,             LINE,   TEXT, 16, R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Session.{j}.FarEndIPAddress", kSipOnly | kEntries(1)) \
    P(Tr104FarEndUDPPort,               LINE,   WORD, 0,  R,  BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Session.{j}.FarEndUDPPort", kSipOnly | kEntries(1)) \
    P(Tr104LineResetStatisticsFlag,     LINE,   WORD, 0,  RW, BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.ResetStatistics", kRange(1, 1))

// The RTP and session statistics, and the session timer settings.
#define TR104_CATALOGUE_STATS_RTP(P) \
    P(Tr104LineSendRtpPackets,                   LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.PacketsSent", 0) \
    P(Tr104LineRcvdRtpPackets,                   LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.PacketsReceived", 0) \
    P(Tr104LineSendRtpBytes,                     LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.BytesSent", 0) \
    P(Tr104LineRcvdRtpBytes,                     LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.BytesReceived", 0) \
    P(Tr104LineLostRtpPackets,                   LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.PacketsLost", 0) \
    P(Tr104LineLostRtpPacketsPercent,            LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.ReceivePacketLossRate", 0) \
    P(Tr104LineLostFarEndPacketsPercent,         LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.FarEndPacketLossRate", 0) \
    P(Tr104LineErrorRtpPackets,                  LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.ErrorPackets", 0) \
    P(Tr104LineNetworkAvgDelay,                  LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.NetworkAverageDelay", 0) \
    P(Tr104LineAverageRoundTripDelay,            LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.AverageRoundTripDelay", 0) \
    P(Tr104LineRtpJitter,                        LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.ReceiveInterarrivalJitter", 0) \
    P(Tr104LineAverageReceiveInterarrivalJitter, LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.AverageReceiveInterarrivalJitter", 0) \
    P(Tr104LineAverageFarEndInterarrivalJitter,  LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.AverageFarEndInterarrivalJitter", 0) \
    P(Tr104LineRtpFarEndJitter,                  LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.FarEndInterarrivalJitter", 0) \
    P(Tr104LineJitterBufferOverruns,             LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.Overruns", 0) \
    P(Tr104LineJitterBufferUnderruns,            LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Stats.Underruns", 0) \
    P(Tr104LineUpStreamSpeed,                    LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.UpStreamSpeed", 0) \
    P(Tr104LineDownStreamSpeed,                  LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.DownStreamSpeed", 0) \
    P(Tr104LineMaxRtcpTime,                      LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.MaxRtcpTime", 0) \
    P(Tr104LineMaxRtcpTimeIntervalEnd,           LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.Interval.{j}.MaxRtcpTime", kEntries(16)) \
    P(Tr104LineLostRtpPacketsPercentIntervalEnd, LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.Interval.{j}.LostPacketsPercent", kEntries(16)) \
    P(Tr104LineErrorRtpPacketsIntervalEnd,       LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.Interval.{j}.ErrorPackets", kEntries(16)) \
    P(Tr104LineMaximumRtpJitterIntervalEnd,      LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.Interval.{j}.MaxJitter", kEntries(16)) \
    P(Tr104LineJitterBufferOverrunsIntervalEnd,  LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.Interval.{j}.Overruns", kEntries(16)) \
    P(Tr104LineJitterBufferUnderrunsIntervalEnd, LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.Interval.{j}.Underruns", kEntries(16)) \
    P(Tr104LineRtpStatisticsIntervalEndTime,     LINE_INT,   WORD, 0,  R,  ANY, NONE, "X_Gateway.Line.{i}.Stats.IntervalEndTime", 0) \
    P(Tr104SessionStartTime,                     LINE_INT,   TEXT, 64, R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Session.{j}.SessionStartTime", kEntries(1)) \
    P(Tr104SessionEndTime,                       LINE_INT,   TEXT, 64, R,  ANY, NONE, "X_Gateway.Line.{i}.Session.{j}.SessionEndTime", kEntries(1)) \
    P(Tr104SessionDuration,                      LINE_INT,   WORD, 0,  R,  ANY, NONE, "VoiceProfile.1.Line.{i}.Session.{j}.SessionDuration", kEntries(1)) \
    P(Tr104LineSessionTimerFlag,                 LINE_INT,   WORD, 0,  RW, ANY, NONE, "X_Gateway.SessionTimer.Enable", 0) \
    P(Tr104SipSessionTimerSessionExpires,        LINE_INT,   WORD, 0,  RW, ANY, NONE, "X_Gateway.SessionTimer.SessionExpires", kRange(0, 65535)) \
    P(Tr104SendRtpPackets,                       DEVICE_INT, WORD, 0,  R,  ANY, NONE, "X_Gateway.Stats.PacketsSent", 0) \
    P(Tr104RcvdRtpPackets,                       DEVICE_INT, WORD, 0,  R,  ANY, NONE, "X_Gateway.Stats.PacketsReceived", 0) \
    P(Tr104SendRtpBytes,                         DEVICE_INT, WORD, 0,  R,  ANY, NONE, "X_Gateway.Stats.BytesSent", 0) \
    P(Tr104RcvdRtpBytes,                         DEVICE_INT, WORD, 0,  R,  ANY, NONE, "X_Gateway.Stats.BytesReceived", 0) \
    P(Tr104LostRtpPacketsPercent,                DEVICE_INT, WORD, 0,  R,  ANY, NONE, "X_Gateway.Stats.LostPacketsPercent", 0) \
    P(Tr104NetworkAvgDelay,                      DEVICE_INT, WORD, 0,  R,  ANY, NONE, "X_Gateway.Stats.NetworkAverageDelay", 0) \
    P(Tr104RtpAvgJitter,                         DEVICE_INT, WORD, 0,  R,  ANY, NONE, "X_Gateway.Stats.AverageJitter", 0) \
    P(Tr104VoiceBandwidth,                       DEVICE_INT, WORD, 0,  R,  ANY, NONE, "X_Gateway.Stats.VoiceBandwidth", 0)

// Every statistics parameter, for tr104ctl.
#define TR104_CATALOGUE_STATS(P) TR104_CATALOGUE_STATS_COUNTERS(P) TR104_CATALOGUE_STATS_RTP(P)
// clang-format on
