// Profile settings of the simulated gateway: the number of lines, the SIP
// digit map (put together from its chunks) with its enable and match mode, the
// H.248 match mode, the WAN name, the local RTP ports of both stacks and the
// SIP DSCP marks. The maximum sessions come from the line services' conference
// flags.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "tr104/params/profile_settings/records.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

using tr104::H248MatchModeRecord;
using tr104::H248RtpPortRecord;
using tr104::SipDigitMapRecord;
using tr104::SipDscpRecord;
using tr104::SipWanNameRecord;

struct ProfileSettings {
    std::string digitMap = "[1-9]xxxxxxE|xx.F";  // as the voice process keeps it: E for *, F for #
    std::string pendingDigitMap;                 // chunks received since the last chunk 0
    bool chunksPending = false;                  // the enable that follows the chunks takes them
    std::uint32_t digitMapEnabled = 1;
    std::uint8_t sipMatchMode = 0;    // Max
    std::uint32_t h248MatchMode = 0;  // Max
    std::uint32_t minPort = 10000;
    std::uint32_t maxPort = 20000;
    SipDscpRecord dscp{0, 46, 46};
};

// Answers a command with a constant word.
void installWord(Store& store, std::uint32_t cmd, std::uint32_t value) {
    store.on(cmd, [value](const Request&, Reply& reply) {
        reply.set(value);
        return true;
    });
}

// A word setting with its get and set commands.
void installWordSetting(Store& store, std::uint32_t getCmd, std::uint32_t setCmd, std::uint32_t* word) {
    store.on(getCmd, [word](const Request&, Reply& reply) {
        reply.set(*word);
        return true;
    });
    store.on(setCmd, [word](const Request& req, Reply&) {
        *word = req.record<std::uint32_t>();
        return true;
    });
}

void installDigitMap(Store& store, const std::shared_ptr<ProfileSettings>& s) {
    store.on(0x405d, [s](const Request& req, Reply&) {
        const SipDigitMapRecord r = req.record<SipDigitMapRecord>();
        if (r.ucChunkIndex == 0) s->pendingDigitMap.clear();
        s->chunksPending = true;
        s->pendingDigitMap.append(r.aDigitMap, strnlen(r.aDigitMap, sizeof r.aDigitMap));
        return true;
    });
    store.on(0x405f, [s](const Request&, Reply&) {
        if (s->chunksPending) s->digitMap = s->pendingDigitMap;
        s->pendingDigitMap.clear();
        s->chunksPending = false;
        s->digitMapEnabled = 1;
        return true;
    });
    store.on(0x4060, [s](const Request&, Reply&) {
        s->digitMapEnabled = 0;
        return true;
    });
    store.on(0x405e, [s](const Request&, Reply& reply) {
        const std::size_t n = std::min(s->digitMap.size(), reply.payload.size() - 1);
        std::fill(reply.payload.begin(), reply.payload.end(), 0);
        std::memcpy(reply.payload.data(), s->digitMap.data(), n);
        reply.send = true;
        return true;
    });
    store.on(0x4084, [s](const Request&, Reply& reply) {
        reply.set(s->digitMapEnabled);
        return true;
    });
    store.on(0x4062, [s](const Request&, Reply& reply) {
        SipDigitMapRecord r{};
        r.ucMatchMode = s->sipMatchMode;
        reply.set(r);
        return true;
    });
    store.on(0x4061, [s](const Request& req, Reply&) {
        s->sipMatchMode = req.record<SipDigitMapRecord>().ucMatchMode;
        return true;
    });
    store.on(0x3041, [s](const Request&, Reply& reply) {
        H248MatchModeRecord r{};
        r.nMatchMode = s->h248MatchMode;
        reply.set(r);
        return true;
    });
    store.on(0x3040, [s](const Request& req, Reply&) {
        const H248MatchModeRecord r = req.record<H248MatchModeRecord>();
        if (r.nSetMarker != 1) return false;
        s->h248MatchMode = r.nMatchMode;
        return true;
    });
}

void installPorts(Store& store, const std::shared_ptr<ProfileSettings>& s) {
    installWordSetting(store, 0x4080, 0x407f, &s->minPort);
    installWordSetting(store, 0x4082, 0x4081, &s->maxPort);
    store.on(0x303a, [s](const Request&, Reply& reply) {
        reply.set(H248RtpPortRecord{s->minPort, s->maxPort, 0});
        return true;
    });
    // A set carries one port; the zero in the other leaves that one as it is.
    store.on(0x3039, [s](const Request& req, Reply&) {
        const H248RtpPortRecord r = req.record<H248RtpPortRecord>();
        if (r.nMinLocalPort != 0) s->minPort = r.nMinLocalPort;
        if (r.nMaxLocalPort != 0) s->maxPort = r.nMaxLocalPort;
        return true;
    });
    store.on(0x4033, [s](const Request&, Reply& reply) {
        reply.set(s->dscp);
        return true;
    });
    store.on(0x4032, [s](const Request& req, Reply&) {
        const SipDscpRecord r = req.record<SipDscpRecord>();
        if (r.nSelector == tr104::kDscpSelectSignalling)
            s->dscp.nSignallingMark = r.nSignallingMark;
        else if (r.nSelector == tr104::kDscpSelectRtp)
            s->dscp.nRtpMark = r.nRtpMark;
        else
            return false;
        return true;
    });
}

}  // namespace

void installProfileSettings(Store& store) {
    const auto state = std::make_shared<ProfileSettings>();
    installWord(store, 0x4085, 2);
    installWord(store, 0x306f, 2);
    store.on(0x4086, [](const Request&, Reply& reply) {
        SipWanNameRecord r{};
        std::memcpy(r.aWanName, "wan1", 4);
        reply.set(r);
        return true;
    });
    installDigitMap(store, state);
    installPorts(store, state);
}

}  // namespace tr104sim
