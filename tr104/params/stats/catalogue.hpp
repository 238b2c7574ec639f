// The call and signalling counters and the session values of a call: one line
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
    P(Tr104LineResetStatisticsFlag,     LINE,   WORD, 0,  RW, BOTH,     SIP_H248, "VoiceProfile.1.Line.{i}.Stats.ResetStatistics", 0)

// Every statistics parameter, for tr104ctl.
#define TR104_CATALOGUE_STATS(P) TR104_CATALOGUE_STATS_COUNTERS(P)
// clang-format on
