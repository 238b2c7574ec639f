// Profile settings of the simulated gateway: the number of lines, the SIP
// digit map (put together from its chunks) with its enable and match mode, the
// H.248 match mode, the WAN name, the local RTP ports of both stacks and the
// SIP DSCP marks. The maximum sessions come from the line services' conference
// flags. The plain fields are answered from the catalogue's rows.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "tr104/params/profile_settings/catalogue.hpp"
#include "tr104/params/profile_settings/rows.hpp"
#include "tr104sim/catalogue_serve.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

namespace cmd = tr104::cmd;
using tr104::H248RtpPortRecord;
using tr104::SipDigitMapRecord;
using tr104::SipDscpRecord;
using tr104::SipWanNameRecord;
using tr104::SipWordRecord;

struct ProfileSettings {
    std::string digitMap = "[1-9]xxxxxxE|xx.F";  // as the voice process keeps it: E for *, F for #
    std::string pendingDigitMap;                 // chunks received since the last chunk 0
    bool chunksPending = false;                  // the enable that follows the chunks takes them
    std::uint32_t digitMapEnabled = 1;
    std::uint32_t minPort = 10000;  // H.248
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

void installDigitMap(Store& store, const std::shared_ptr<ProfileSettings>& s) {
    store.on(cmd::SET_DIGITMAP_ID, [s](const Request& req, Reply&) {
        const SipDigitMapRecord r = req.record<SipDigitMapRecord>();
        if (r.ucChunkIndex == 0) s->pendingDigitMap.clear();
        s->chunksPending = true;
        s->pendingDigitMap.append(r.aDigitMap, strnlen(r.aDigitMap, sizeof r.aDigitMap));
        return true;
    });
    store.on(cmd::ENABLE_DIGITMAP_ID, [s](const Request&, Reply&) {
        if (s->chunksPending) s->digitMap = s->pendingDigitMap;
        s->pendingDigitMap.clear();
        s->chunksPending = false;
        s->digitMapEnabled = 1;
        return true;
    });
    store.on(cmd::DISABLE_DIGITMAP_ID, [s](const Request&, Reply&) {
        s->digitMapEnabled = 0;
        return true;
    });
    store.on(cmd::GET_DIGITMAP_ID, [s](const Request&, Reply& reply) {
        const std::size_t n = std::min(s->digitMap.size(), reply.payload.size() - 1);
        std::fill(reply.payload.begin(), reply.payload.end(), 0);
        std::memcpy(reply.payload.data(), s->digitMap.data(), n);
        reply.send = true;
        return true;
    });
    store.on(cmd::GET_DIGITMAP_ENABLE_ID, [s](const Request&, Reply& reply) {
        reply.set(s->digitMapEnabled);
        return true;
    });
}

void installPorts(Store& store, const std::shared_ptr<ProfileSettings>& s) {
    // Under H.248 a set carries one port; the zero in the other leaves that one as it is.
    store.on(cmd::H248_GET_RTP_PORT_ID, [s](const Request&, Reply& reply) {
        reply.set(H248RtpPortRecord{s->minPort, s->maxPort, 0});
        return true;
    });
    store.on(cmd::H248_SET_RTP_PORT_ID, [s](const Request& req, Reply&) {
        const H248RtpPortRecord r = req.record<H248RtpPortRecord>();
        if (r.nMinLocalPort != 0) s->minPort = r.nMinLocalPort;
        if (r.nMaxLocalPort != 0) s->maxPort = r.nMaxLocalPort;
        return true;
    });
    // The DSCP record holds the signalling mark too, which another family's parameter sets.
    store.on(cmd::GET_DSCP_MARK_ID, [s](const Request&, Reply& reply) {
        reply.set(s->dscp);
        return true;
    });
    store.on(cmd::SET_DSCP_MARK_ID, [s](const Request& req, Reply&) {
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
    installWord(store, cmd::GET_NUMBER_OF_LINES_ID, 2);
    installWord(store, cmd::H248_GET_NUMBER_OF_LINES_ID, 2);
    // The match modes (Max), the WAN name and the SIP ports are plain fields of their records.
    CatalogueServer server(store);
    server.serve<TR104_CATALOGUE_PROFILE_SETTINGS(TR104SIM_ROW) void>();
    std::memcpy(server.records<SipWanNameRecord>(cmd::GET_WAN_NAME_ID)[0].aWanName, "wan1", 4);
    server.records<SipWordRecord>(cmd::GET_MIN_LOCAL_PORT_ID)[0].nValue = 10000;
    server.records<SipWordRecord>(cmd::GET_MAX_LOCAL_PORT_ID)[0].nValue = 20000;
    installDigitMap(store, state);
    installPorts(store, state);
}

}  // namespace tr104sim
