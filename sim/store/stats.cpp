// Statistics of the simulated gateway: the counter blocks of the lines (SIP) or
// of a line and the gateway (H.248), the reset of a line's counters, and the
// local RTP port and far end of a call session. A line whose call is up counts
// on: each read of its figures first moves them on by one step of the call.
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

std::shared_ptr<StatsState> installStats(Store& store) {
    auto s = std::make_shared<StatsState>();
    startCounters(*s);
    // H.248 keeps the local RTP port of each port in its port status block.
    for (std::uint32_t line = 1; line <= 2; ++line)
        store.h248Port[line].aRtpPort[line] = static_cast<std::uint16_t>(s->localRtpPort[line][0]);
    installCounters(store, s);
    installSessions(store, s);
    return s;
}

}  // namespace tr104sim
