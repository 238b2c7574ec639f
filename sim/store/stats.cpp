// Statistics of the simulated gateway: the counter blocks of the lines (SIP) or
// of a line and the gateway (H.248), the reset of a line's counters, and the
// local RTP port and far end of a call session, the RTP and interval figures,
// the call session and the session timer. A line whose call is up counts on:
// each read of its figures first moves them on by one step of the call.
#include "tr104sim/stats.hpp"

#include <cstring>

#include "tr104/commands/stats.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

using tr104::H248StatsRecord;
using tr104::SipFarEndRecord;
using tr104::SipLineStatsRecord;
using tr104::SipSessionPortRecord;
using tr104::StatsResetRecord;
namespace cmd = tr104::cmd;

std::uint32_t lineOf(std::uint32_t line) { return line == 1 || line == 2 ? line : 0; }
bool sessionKnown(std::uint32_t session) { return session < 2; }

using State = std::shared_ptr<StatsState>;

// The figures of a line when the simulation starts: a line that has carried a few calls.
void startCounters(StatsState& s) {
    for (std::uint32_t line = 1; line <= 2; ++line) {
        SipLineStatsRecord& r = s.line[line];
        r.calls.nLine = line;
        r.calls.nIncomingCallsReceived = 4 * line;
        r.calls.nIncomingCallsAnswered = 3 * line;
        r.calls.nIncomingCallsConnected = 3 * line;
        r.calls.nIncomingCallsFailed = line - 1;
        r.calls.nOutgoingCallsAttempted = 6 * line;
        r.calls.nOutgoingCallsAnswered = 5 * line;
        r.calls.nOutgoingCallsConnected = 5 * line;
        r.calls.nOutgoingCallsFailed = 1;
        r.calls.nTotalCallsDropped = 0;
        r.calls.nTotalCallsTime = 600 * line;
        r.calls.nTotalCallsSetupTimer = 20 * line;
        r.calls.nTotalCallTerminateFails = 0;
        r.calls.nTotalPotsReleaseCounts = 8 * line;
        r.calls.nTotalPotsOffHookTimer = 650 * line;
        r.nRxInviteReqs = 4 * line;
        r.nRxNoninviteReqs = 30 * line;
        r.nRxResponse = 40 * line;
        r.nTxInviteReqs = 6 * line;
        r.nTxNoninviteReqs = 40 * line;
        r.nTxResponse = 34 * line;
        r.nTxInviteRetrans = line - 1;
        r.nRxNoninviteRetrans = 1;
        for (std::uint32_t session = 0; session < 2; ++session) {
            s.localRtpPort[line][session] = 16384 + 4 * (line - 1) + 2 * session;
            s.farEndPort[line][session] = 20000 + 2 * session;
            const std::uint8_t address[4] = {192, 168, 30, static_cast<std::uint8_t>(10 * line + session)};
            std::memcpy(s.farEndAddress[line][session], address, sizeof address);
        }
    }
    s.gateway.nRcvdReqs = 120;
    s.gateway.nSendReqs = 140;
    s.gateway.nRcvdResponses = 138;
    s.gateway.nSendResponses = 119;
    s.gateway.nNgnPacketRetrans = 3;
}

// One step of a call that is up: a second of talk and its signalling (a session refresh every ten).
void step(StatsState& s, std::uint32_t line) {
    if (!s.callUp[line]) return;
    SipLineStatsRecord& r = s.line[line];
    r.calls.nTotalCallsTime += 1;
    r.calls.nTotalPotsOffHookTimer += 1;
    if (r.calls.nTotalCallsTime % 10 == 0) {
        r.nTxNoninviteReqs += 1;
        r.nRxResponse += 1;
        s.gateway.nSendReqs += 1;
        s.gateway.nRcvdResponses += 1;
    }
}

void installCounters(Store& store, const State& s) {
    store.on(cmd::GET_LINE_STATS_ID, [s](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(req.record<SipLineStatsRecord>().calls.nLine);
        if (line == 0) return false;
        std::lock_guard lock(s->mutex);
        step(*s, line);
        reply.set(s->line[line]);
        return true;
    });
    store.on(cmd::GET_H248_STATS_ID, [s](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(req.record<H248StatsRecord>().calls.nLine);
        if (line == 0) return false;
        std::lock_guard lock(s->mutex);
        step(*s, line);
        H248StatsRecord r = s->gateway;
        r.calls = s->line[line].calls;
        reply.set(r);
        return true;
    });
    // A reset clears the line's counters; the gateway's H.248 counters stay.
    for (const std::uint32_t resetCmd : {cmd::RESET_LINE_STATS_ID, cmd::RESET_H248_STATS_ID}) {
        store.on(resetCmd, [s](const Request& req, Reply&) {
            const std::uint32_t line = lineOf(req.record<StatsResetRecord>().nLine);
            if (line == 0) return false;
            std::lock_guard lock(s->mutex);
            std::memset(&s->line[line], 0, sizeof s->line[line]);
            s->line[line].calls.nLine = line;
            ++s->resets[line];
            return true;
        });
    }
}

void installSessions(Store& store, const State& s) {
    store.on(cmd::GET_SESSION_RTP_PORT_ID, [s](const Request& req, Reply& reply) {
        SipSessionPortRecord r = req.record<SipSessionPortRecord>();
        const std::uint32_t line = lineOf(r.nLine);
        if (line == 0 || !sessionKnown(r.nSession)) return false;
        std::lock_guard lock(s->mutex);
        r.nLocalRtpPort = s->localRtpPort[line][r.nSession];
        reply.set(r);
        return true;
    });
    // The address goes out as its four octets, the first one first.
    store.on(cmd::GET_SESSION_FAR_END_ID, [s](const Request& req, Reply& reply) {
        SipFarEndRecord r = req.record<SipFarEndRecord>();
        const std::uint32_t line = lineOf(r.nLine);
        if (line == 0 || !sessionKnown(r.nSession)) return false;
        std::lock_guard lock(s->mutex);
        r.nFarEndUdpPort = s->farEndPort[line][r.nSession];
        std::memcpy(r.aFarEndIpAddress, s->farEndAddress[line][r.nSession], sizeof r.aFarEndIpAddress);
        reply.set(r);
        return true;
    });
}

}  // namespace

// ------------------------------------------------------ RTP and session figures

namespace {

using tr104::IntervalStatsRecord;
using tr104::LineRtpStatsRecord;
using tr104::SessionRecord;
using tr104::SessionTimerRecord;

// RTP of a G.711 call at 20 ms: 50 packets of 172 bytes a second each way.
constexpr std::uint32_t kPacketsPerStep = 50;
constexpr std::uint32_t kBytesPerPacket = 172;
// The end of the last full interval, on the voice process's clock (seconds).
constexpr std::uint32_t kLastIntervalEnd = 1798851600;
constexpr std::uint32_t kIntervalSeconds = 900;

void startRtp(StatsState& s) {
    for (std::uint32_t line = 1; line <= 2; ++line) {
        LineRtpStatsRecord& r = s.rtp[line];
        r.nLine = line;
        r.nRtpPacketsSent = 30000 * line;
        r.nRtpBytesSent = r.nRtpPacketsSent * kBytesPerPacket;
        r.nRtpPacketsReceived = 30000 * line - 50;
        r.nRtpBytesReceived = r.nRtpPacketsReceived * kBytesPerPacket;
        r.nRtpPacketsLost = 12 * line;
        r.nLostPacketsPercent = 0;
        r.nFarEndLostPacketsPercent = line - 1;
        r.nReceiveJitter = 4;
        r.nFarEndJitter = 9;
        r.nJitterBufferOverruns = 0;
        r.nJitterBufferUnderruns = line;
        r.nStreamSpeed = 64;
        r.nNetworkAvgDelay = 31;
        r.nRtpPacketsInError = line - 1;
    }
    for (std::uint32_t k = 0; k < 17; ++k) {
        IntervalStatsRecord& r = s.interval[k];
        r.nInterval = kLastIntervalEnd - kIntervalSeconds * k;
        for (std::uint32_t line = 1; line <= 2; ++line) {
            r.aPacketsReceived[line] = k % 4 == 3 ? 0 : 45000 - 1000 * k;
            r.aPacketsLost[line] = r.aPacketsReceived[line] == 0 ? 0 : k * line;
            r.aMaxRtcpTime[line] = 5000 + 10 * k;
            r.aJitterBufferOverruns[line] = k % 5 == 0 ? 1 : 0;
            r.aJitterBufferUnderruns[line] = k % 3 == 0 ? line : 0;
            r.aMaxRtpJitter[line] = 20 + k;
        }
    }
    s.session[1].nLine = 1;
    putText(s.session[1].aStartTime, "2027-01-02 01:00:00");
    s.session[1].nDuration = 1200;
    s.session[2].nLine = 2;
    putText(s.session[2].aStartTime, "2027-01-01 18:20:05");
    putText(s.session[2].aEndTime, "2027-01-01 18:24:45");
    s.session[2].nDuration = 280;
}

// The RTP side of one step of a call that is up: a second of packets both ways, one lost in 25 steps.
void stepRtp(StatsState& s, std::uint32_t line) {
    if (!s.callUp[line]) return;
    LineRtpStatsRecord& r = s.rtp[line];
    r.nRtpPacketsSent += kPacketsPerStep;
    r.nRtpBytesSent += kPacketsPerStep * kBytesPerPacket;
    r.nRtpPacketsReceived += kPacketsPerStep;
    r.nRtpBytesReceived += kPacketsPerStep * kBytesPerPacket;
    s.interval[0].aPacketsReceived[line] += kPacketsPerStep;
    s.session[line].nDuration += 1;
    if (++s.rtpSteps[line] % 25 == 0) {
        r.nRtpPacketsLost += 1;
        s.interval[0].aPacketsLost[line] += 1;
    }
}

void installRtp(Store& store, const State& s) {
    store.on(cmd::GET_LINE_RTP_STATS_ID, [s](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(req.record<LineRtpStatsRecord>().nLine);
        if (line == 0) return false;
        std::lock_guard lock(s->mutex);
        stepRtp(*s, line);
        reply.set(s->rtp[line]);
        return true;
    });
    store.on(cmd::GET_INTERVAL_STATS_ID, [s](const Request& req, Reply& reply) {
        const IntervalStatsRecord r = req.record<IntervalStatsRecord>();
        const std::uint32_t line = lineOf(r.nLine);
        if (line == 0 || r.nInterval >= 17) return false;
        std::lock_guard lock(s->mutex);
        stepRtp(*s, line);
        IntervalStatsRecord answer = s->interval[r.nInterval];
        answer.nLine = line;
        reply.set(answer);
        return true;
    });
    // The three session commands answer the same record; each reads its own field of it.
    for (const std::uint32_t sessionCmd :
         {cmd::GET_SESSION_START_TIME_ID, cmd::GET_SESSION_END_TIME_ID, cmd::GET_SESSION_DURATION_ID}) {
        store.on(sessionCmd, [s](const Request& req, Reply& reply) {
            const std::uint32_t line = lineOf(req.record<SessionRecord>().nLine);
            if (line == 0) return false;
            std::lock_guard lock(s->mutex);
            reply.set(s->session[line]);
            return true;
        });
    }
    store.on(cmd::GET_SESSION_TIMER_PARAM_ID, [s](const Request& req, Reply& reply) {
        SessionTimerRecord r = req.record<SessionTimerRecord>();
        std::lock_guard lock(s->mutex);
        r.nSessionTimerFlag = s->sessionTimerFlag;
        r.nSessionExpires = s->sessionExpires;
        reply.set(r);
        return true;
    });
    store.on(cmd::SET_SESSION_TIMER_PARAM_ID, [s](const Request& req, Reply&) {
        const SessionTimerRecord r = req.record<SessionTimerRecord>();
        std::lock_guard lock(s->mutex);
        switch (r.nSelector) {
            case tr104::kSessionTimerFlagSelector: s->sessionTimerFlag = r.nSessionTimerFlag; return true;
            case tr104::kSessionExpiresSelector: s->sessionExpires = r.nSessionExpires; return true;
            default: return false;
        }
    });
}

}  // namespace

std::shared_ptr<StatsState> installStats(Store& store) {
    auto s = std::make_shared<StatsState>();
    startCounters(*s);
    // H.248 keeps the local RTP port of each port in its port status block.
    for (std::uint32_t line = 1; line <= 2; ++line)
        store.h248Port[line].aRtpPort[line] = static_cast<std::uint16_t>(s->localRtpPort[line][0]);
    startRtp(*s);
    installCounters(store, s);
    installSessions(store, s);
    installRtp(store, s);
    return s;
}

}  // namespace tr104sim
