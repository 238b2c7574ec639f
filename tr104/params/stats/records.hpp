// The records of the call, signalling, RTP and session statistics, as the
// voice process sends them: 32-bit words in the host's byte order unless a
// field says otherwise. Layouts are checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tr104 {

using std::uint32_t;

// ------------------------------------------------------- call counters

// The call counters of a line, the first 60 bytes of both counter blocks.
struct LineCallCounters {
    uint32_t nLine;  // request: the line; the H.248 gateway-wide counters ask with 1
    uint32_t nIncomingCallsReceived;
    uint32_t nIncomingCallsAnswered;
    uint32_t nIncomingCallsConnected;
    uint32_t nIncomingCallsFailed;
    uint32_t nOutgoingCallsAttempted;
    uint32_t nOutgoingCallsAnswered;
    uint32_t nOutgoingCallsConnected;
    uint32_t nOutgoingCallsFailed;
    uint32_t nTotalCallsDropped;
    uint32_t nTotalCallsTime;
    uint32_t nTotalCallsSetupTimer;
    uint32_t nTotalCallTerminateFails;
    uint32_t nTotalPotsReleaseCounts;
    uint32_t nTotalPotsOffHookTimer;
};

static_assert(sizeof(LineCallCounters) == 60);
static_assert(offsetof(LineCallCounters, nLine) == 0);
static_assert(offsetof(LineCallCounters, nIncomingCallsReceived) == 4);
static_assert(offsetof(LineCallCounters, nIncomingCallsAnswered) == 8);
static_assert(offsetof(LineCallCounters, nIncomingCallsConnected) == 12);
static_assert(offsetof(LineCallCounters, nIncomingCallsFailed) == 16);
static_assert(offsetof(LineCallCounters, nOutgoingCallsAttempted) == 20);
static_assert(offsetof(LineCallCounters, nOutgoingCallsAnswered) == 24);
static_assert(offsetof(LineCallCounters, nOutgoingCallsConnected) == 28);
static_assert(offsetof(LineCallCounters, nOutgoingCallsFailed) == 32);
static_assert(offsetof(LineCallCounters, nTotalCallsDropped) == 36);
static_assert(offsetof(LineCallCounters, nTotalCallsTime) == 40);
static_assert(offsetof(LineCallCounters, nTotalCallsSetupTimer) == 44);
static_assert(offsetof(LineCallCounters, nTotalCallTerminateFails) == 48);
static_assert(offsetof(LineCallCounters, nTotalPotsReleaseCounts) == 52);
static_assert(offsetof(LineCallCounters, nTotalPotsOffHookTimer) == 56);

// The SIP counter block of a line (108 bytes): get 0x40df.
struct SipLineStatsRecord {
    LineCallCounters calls;
    uint32_t nRxInviteReqs;
    uint32_t nRxInviteRetrans;
    uint32_t nRxNoninviteReqs;
    uint32_t nRxNoninviteRetrans;
    uint32_t nRxResponse;
    uint32_t nRxResponseRetrans;
    uint32_t nTxInviteReqs;
    uint32_t nTxInviteRetrans;
    uint32_t nTxNoninviteReqs;
    uint32_t nTxNoninviteRetrans;
    uint32_t nTxResponse;
    uint32_t nTxResponseRetrans;
};

static_assert(sizeof(SipLineStatsRecord) == 108);
static_assert(offsetof(SipLineStatsRecord, calls) == 0);
static_assert(offsetof(SipLineStatsRecord, nRxInviteReqs) == 60);
static_assert(offsetof(SipLineStatsRecord, nRxInviteRetrans) == 64);
static_assert(offsetof(SipLineStatsRecord, nRxNoninviteReqs) == 68);
static_assert(offsetof(SipLineStatsRecord, nRxNoninviteRetrans) == 72);
static_assert(offsetof(SipLineStatsRecord, nRxResponse) == 76);
static_assert(offsetof(SipLineStatsRecord, nRxResponseRetrans) == 80);
static_assert(offsetof(SipLineStatsRecord, nTxInviteReqs) == 84);
static_assert(offsetof(SipLineStatsRecord, nTxInviteRetrans) == 88);
static_assert(offsetof(SipLineStatsRecord, nTxNoninviteReqs) == 92);
static_assert(offsetof(SipLineStatsRecord, nTxNoninviteRetrans) == 96);
static_assert(offsetof(SipLineStatsRecord, nTxResponse) == 100);
static_assert(offsetof(SipLineStatsRecord, nTxResponseRetrans) == 104);

// The H.248 counter block (124 bytes): get 0x3069, the line's call counters followed by the
// gateway's signalling counters.
struct H248StatsRecord {
    LineCallCounters calls;
    uint32_t nRcvdReqs;
    uint32_t nSendReqs;
    uint32_t nRcvdResponses;
    uint32_t nSendResponses;
    std::uint8_t aReserved[32];
    uint32_t nNgnPacketLoss;
    uint32_t nNgnPacketRetrans;
    uint32_t nNgnPacketError;
    uint32_t nNgnPacketUnKnown;
};

static_assert(sizeof(H248StatsRecord) == 124);
static_assert(offsetof(H248StatsRecord, calls) == 0);
static_assert(offsetof(H248StatsRecord, nRcvdReqs) == 60);
static_assert(offsetof(H248StatsRecord, nSendReqs) == 64);
static_assert(offsetof(H248StatsRecord, nRcvdResponses) == 68);
static_assert(offsetof(H248StatsRecord, nSendResponses) == 72);
static_assert(offsetof(H248StatsRecord, nNgnPacketLoss) == 108);
static_assert(offsetof(H248StatsRecord, nNgnPacketRetrans) == 112);
static_assert(offsetof(H248StatsRecord, nNgnPacketError) == 116);
static_assert(offsetof(H248StatsRecord, nNgnPacketUnKnown) == 120);

// The reset of a line's counters (4 bytes): set 0x40de (SIP) or 0x3068 (H.248).
struct StatsResetRecord {
    uint32_t nLine;
};

static_assert(sizeof(StatsResetRecord) == 4);

// ------------------------------------------------------ session values

// The local RTP port of a call session (12 bytes): get 0x40dc.
struct SipSessionPortRecord {
    uint32_t nLine;
    uint32_t nSession;
    uint32_t nLocalRtpPort;  // reply
};

static_assert(sizeof(SipSessionPortRecord) == 12);
static_assert(offsetof(SipSessionPortRecord, nSession) == 4);
static_assert(offsetof(SipSessionPortRecord, nLocalRtpPort) == 8);

// The far end of a call session (16 bytes): get 0x40dd. The address is four octets in network
// order, the first octet first, on either byte order of the host.
struct SipFarEndRecord {
    uint32_t nLine;
    uint32_t nSession;
    uint32_t nFarEndUdpPort;             // reply
    std::uint8_t aFarEndIpAddress[4];    // reply
};

static_assert(sizeof(SipFarEndRecord) == 16);
static_assert(offsetof(SipFarEndRecord, nSession) == 4);
static_assert(offsetof(SipFarEndRecord, nFarEndUdpPort) == 8);
static_assert(offsetof(SipFarEndRecord, aFarEndIpAddress) == 12);

// ------------------------------------------------------ RTP statistics

// The RTP figures of a line's current or last call (156 bytes): get 0x54.
struct LineRtpStatsRecord {
    uint32_t nLine;
    std::uint8_t aReserved1[32];
    uint32_t nRtpPacketsSent;
    uint32_t nRtpBytesSent;
    uint32_t nRtpPacketsReceived;
    uint32_t nRtpBytesReceived;
    uint32_t nRtpPacketsLost;
    uint32_t nLostPacketsPercent;
    uint32_t nReserved2;
    uint32_t nFarEndLostPacketsPercent;
    uint32_t nReceiveJitter;
    uint32_t nFarEndJitter;
    uint32_t nJitterBufferOverruns;
    uint32_t nJitterBufferUnderruns;
    uint32_t nStreamSpeed;  // both directions
    uint32_t nReserved3;
    uint32_t nNetworkAvgDelay;
    uint32_t nRtpPacketsInError;
    std::uint8_t aReserved4[56];
};

static_assert(sizeof(LineRtpStatsRecord) == 156);
static_assert(offsetof(LineRtpStatsRecord, nLine) == 0);
static_assert(offsetof(LineRtpStatsRecord, nRtpPacketsSent) == 36);
static_assert(offsetof(LineRtpStatsRecord, nRtpBytesSent) == 40);
static_assert(offsetof(LineRtpStatsRecord, nRtpPacketsReceived) == 44);
static_assert(offsetof(LineRtpStatsRecord, nRtpBytesReceived) == 48);
static_assert(offsetof(LineRtpStatsRecord, nRtpPacketsLost) == 52);
static_assert(offsetof(LineRtpStatsRecord, nLostPacketsPercent) == 56);
static_assert(offsetof(LineRtpStatsRecord, nFarEndLostPacketsPercent) == 64);
static_assert(offsetof(LineRtpStatsRecord, nReceiveJitter) == 68);
static_assert(offsetof(LineRtpStatsRecord, nFarEndJitter) == 72);
static_assert(offsetof(LineRtpStatsRecord, nJitterBufferOverruns) == 76);
static_assert(offsetof(LineRtpStatsRecord, nJitterBufferUnderruns) == 80);
static_assert(offsetof(LineRtpStatsRecord, nStreamSpeed) == 84);
static_assert(offsetof(LineRtpStatsRecord, nNetworkAvgDelay) == 92);
static_assert(offsetof(LineRtpStatsRecord, nRtpPacketsInError) == 96);

// The 15-minute interval figures (216 bytes): get 0x55. The per-line figures are arrays indexed
// by the line number (element 0 unused).
struct IntervalStatsRecord {
    std::uint8_t aReserved1[8];
    uint32_t nLine;
    uint32_t nInterval;  // request: the interval, 0 to 16; reply: the interval's end time
    std::uint8_t aReserved2[44];
    uint32_t aPacketsLost[3];
    std::uint8_t aReserved3[24];
    uint32_t aPacketsReceived[3];
    uint32_t aMaxRtcpTime[3];
    std::uint8_t aReserved4[12];
    uint32_t aJitterBufferOverruns[3];
    uint32_t aJitterBufferUnderruns[3];
    uint32_t aMaxRtpJitter[3];
    std::uint8_t aReserved5[48];
};

static_assert(sizeof(IntervalStatsRecord) == 216);
static_assert(offsetof(IntervalStatsRecord, nLine) == 8);
static_assert(offsetof(IntervalStatsRecord, nInterval) == 12);
static_assert(offsetof(IntervalStatsRecord, aPacketsLost) == 60);
static_assert(offsetof(IntervalStatsRecord, aPacketsReceived) == 96);
static_assert(offsetof(IntervalStatsRecord, aMaxRtcpTime) == 108);
static_assert(offsetof(IntervalStatsRecord, aJitterBufferOverruns) == 132);
static_assert(offsetof(IntervalStatsRecord, aJitterBufferUnderruns) == 144);
static_assert(offsetof(IntervalStatsRecord, aMaxRtpJitter) == 156);

// The start time, end time and duration of a line's call session (140 bytes): gets 0x56, 0x57
// and 0x58, each answering its own field. The times are the voice process's texts.
struct SessionRecord {
    uint32_t nLine;
    std::uint8_t aReserved[4];
    char aStartTime[64];
    char aEndTime[64];
    uint32_t nDuration;
};

static_assert(sizeof(SessionRecord) == 140);
static_assert(offsetof(SessionRecord, aStartTime) == 8);
static_assert(offsetof(SessionRecord, aEndTime) == 72);
static_assert(offsetof(SessionRecord, nDuration) == 136);

// The session timer settings (24 bytes): get 0x40a7, set 0x40a6. The selector names the
// setting a request is about; a get answers both words.
struct SessionTimerRecord {
    uint32_t nSelector;  // 1 the flag, 2 the expiry time
    uint32_t nSessionTimerFlag;
    uint32_t nSessionExpires;  // below 65536
    std::uint8_t aReserved[12];
};

static_assert(sizeof(SessionTimerRecord) == 24);
static_assert(offsetof(SessionTimerRecord, nSessionTimerFlag) == 4);
static_assert(offsetof(SessionTimerRecord, nSessionExpires) == 8);

inline constexpr uint32_t kSessionTimerFlagSelector = 1;
inline constexpr uint32_t kSessionExpiresSelector = 2;

}  // namespace tr104
