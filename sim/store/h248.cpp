// The H.248 media gateway of the simulated voice process: its two controllers,
// the controller in use and its link status, the gateway's identity, local
// port and authentication method, the SIP server status that the same status
// parameter reads under SIP, the termination naming rules with the names it
// derives from them, the heartbeat, the transaction timers (in milliseconds)
// and the registration cycle. The members of the gateway's records are served
// from the catalogue's rows (a set changes the members its change mask names,
// or the one member of a record without a mask; a get answers the stored
// record). Written here: registering, which makes the named controller
// (the primary when the request names none) the one in use, the SIP server
// status, the whole ephemeral rule, the names derived from it and the lines'
// identifiers.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tr104/commands/commands.hpp"
#include "tr104/params/h248/catalogue.hpp"
#include "tr104/params/h248/mgc_rows.hpp"
#include "tr104/params/h248/naming_rows.hpp"
#include "tr104/params/h248/records.hpp"
#include "tr104/params/h248/timer_rows.hpp"
#include "tr104sim/catalogue_serve.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

namespace cmd = tr104::cmd;
using tr104::AliveParamRecord;
using tr104::EphNameRecord;
using tr104::MgAuthRecord;
using tr104::MgcCfgRecord;
using tr104::MgIdRecord;
using tr104::MgLocalPortRecord;
using tr104::PhyNameRecord;
using tr104::RegMgRecord;
using tr104::TermIdRecord;
using tr104::TransTimeRecord;

// Link status codes this simulation uses (the library reports 0 as 1 and 2 as 0).
constexpr std::uint32_t kLinkUp = 0;
constexpr std::uint32_t kLinkDown = 2;

// The gateway's records, each at index 0 of its array (the catalogue server's record of the whole
// gateway), and what is kept beside them.
struct Gateway {
    MgcCfgRecord mgc[kServedLines + 1];
    MgIdRecord id[kServedLines + 1];
    MgLocalPortRecord localPort[kServedLines + 1];
    MgAuthRecord auth[kServedLines + 1];
    PhyNameRecord phy[kServedLines + 1];
    EphNameRecord eph[kServedLines + 1];
    AliveParamRecord alive[kServedLines + 1];
    TransTimeRecord trans[kServedLines + 1];
    RegMgRecord reg[kServedLines + 1];
    TermIdRecord ids;
    std::uint32_t sipServerStatus = kLinkUp;
};

using GatewayServer = CatalogueServer<MgcCfgRecord, MgIdRecord, MgLocalPortRecord, MgAuthRecord, PhyNameRecord,
                                      EphNameRecord, AliveParamRecord, TransTimeRecord, RegMgRecord>;

template <std::size_t N>
bool sameText(const char (&field)[N], const char (&other)[N]) {
    return strncmp(field, other, N) == 0;
}

// A name of a rule: the prefix and the number, filled with zeros to the number of digits where the
// rule says so, cut to the field.
template <std::size_t N>
void composeName(char (&field)[N], const char* prefix, std::uint32_t number, std::uint32_t digits, bool fill) {
    char name[64];
    const int width = fill ? static_cast<int>(digits > 10 ? 10 : digits) : 0;
    std::snprintf(name, sizeof name, "%.15s%0*u", prefix, width, static_cast<unsigned>(number));
    putText(field, name);
}

std::shared_ptr<Gateway> startState() {
    auto g = std::make_shared<Gateway>();
    MgcCfgRecord& mgc = g->mgc[0];
    putText(mgc.aPrimaryMgc, "mgc1.voip.example");
    putText(mgc.aSecondaryMgc, "mgc2.voip.example");
    mgc.usPrimaryPort = 2944;
    mgc.usSecondaryPort = 2944;
    mgc.nCurrMgcNum = 0;
    mgc.nMgcStatus = kLinkUp;
    putText(mgc.aCurrMgcAddr, "mgc1.voip.example");

    putText(g->id[0].aMid, "mg.voip.example");
    g->id[0].nRegMode = 0;
    g->localPort[0].usLocalPort = 2944;

    PhyNameRecord& phy = g->phy[0];
    putText(phy.aPrefix, "A");
    phy.nStart = 0;
    phy.nAddLen = 1;
    phy.nFillFlag = 0;
    EphNameRecord& eph = g->eph[0];
    putText(eph.aPrefix, "RTP/");
    eph.nStart = 0;
    eph.nEnd = 255;
    eph.nStep = 1;
    eph.nAddLen = 5;
    eph.ucFillFlag = 1;
    putText(g->ids.aTermId[0], "A0");
    putText(g->ids.aTermId[1], "A1");

    AliveParamRecord& alive = g->alive[0];
    alive.nMode = 1;
    alive.nCycle = 60;
    alive.nCount = 3;
    alive.ucFormat = 0;
    TransTimeRecord& trans = g->trans[0];
    trans.nRetranTimerInitial = 2000;
    trans.nRetransmissionCycle = 4000;
    trans.nRetransmissionTime = 30000;
    trans.nMaxRetranCount = 5;
    trans.nThreeHandShake = 1;
    g->reg[0].nRegisterCycle = 60;
    return g;
}

// ------------------------------------------------------------ controllers

void installRegistration(Store& store, const std::shared_ptr<Gateway>& g) {
    store.on(cmd::REG_MGC, [g](const Request& req, Reply&) {
        const MgcCfgRecord in = req.record<MgcCfgRecord>();
        MgcCfgRecord& r = g->mgc[0];
        const bool secondary = in.aPrimaryMgc[0] != '\0' && sameText(in.aPrimaryMgc, r.aSecondaryMgc);
        r.nCurrMgcNum = secondary ? 1 : 0;
        std::memset(r.aCurrMgcAddr, 0, sizeof r.aCurrMgcAddr);
        std::memcpy(r.aCurrMgcAddr, secondary ? r.aSecondaryMgc : r.aPrimaryMgc, sizeof r.aPrimaryMgc);
        r.nMgcStatus = kLinkUp;
        return true;
    });
    store.on(cmd::UNREG_MGC, [g](const Request&, Reply&) {
        g->mgc[0].nMgcStatus = kLinkDown;
        return true;
    });
    // Under SIP: the server status is the port state word of a line record.
    store.on(cmd::GET_SIP_SERVER_STATUS_ID, [g, &store](const Request&, Reply& reply) {
        SipLineRecord r = store.sipLine[1];
        r.nPort = 0;
        r.nPortState = g->sipServerStatus;
        reply.set(r);
        return true;
    });
    for (const bool up : {true, false}) {
        store.on(up ? cmd::SIP_REGISTER_ID : cmd::SIP_UNREGISTER_ID, [g, up](const Request&, Reply&) {
            g->sipServerStatus = up ? kLinkUp : kLinkDown;
            return true;
        });
    }
}

// ------------------------------------------------------------ termination naming

// The whole ephemeral rule, and the names of the rule: a get names the line whose name it asks
// for (0: the first); line n's stream is the n-th name of the rule.
void installEphemeralNames(Store& store, GatewayServer& server, const std::shared_ptr<Gateway>& g) {
    // A set with mask 0 carries the whole rule, also the end and step that no single member sets.
    server.alsoOnSet(cmd::SET_EPH_NAME, [g](const Request& req) {
        const EphNameRecord in = req.record<EphNameRecord>();
        if (in.usMask != 0) return true;
        EphNameRecord& r = g->eph[0];
        std::memcpy(r.aPrefix, in.aPrefix, sizeof r.aPrefix);
        r.nAddLen = in.nAddLen;
        r.ucFillFlag = in.ucFillFlag;
        r.nStart = in.nStart;
        r.nEnd = in.nEnd;
        r.nStep = in.nStep;
        return true;
    });
    store.on(cmd::GET_EPH_NAME, [g](const Request& req, Reply& reply) {
        const std::uint32_t line = req.record<EphNameRecord>().usLine;
        if (line > 2) return false;
        EphNameRecord r = g->eph[0];
        char prefix[sizeof r.aPrefix + 1] = {};
        std::memcpy(prefix, r.aPrefix, sizeof r.aPrefix);
        const bool fill = r.ucFillFlag == 1;
        const std::uint32_t nth = line == 0 ? 0 : line - 1;
        composeName(r.aEphName, prefix, r.nStart + nth * r.nStep, r.nAddLen, fill);
        composeName(r.aFirstName, prefix, r.nStart, r.nAddLen, fill);
        r.usMask = 0;
        r.usLine = static_cast<std::uint16_t>(line);
        reply.set(r);
        return true;
    });
}

// The lines' identifiers: line n's in the n-th slot of the record.
void installLineIds(Store& store, const std::shared_ptr<Gateway>& g) {
    store.on(cmd::GET_SINGLE_USERNAME, [g](const Request& req, Reply& reply) {
        TermIdRecord r = g->ids;
        r.nLine = req.record<TermIdRecord>().nLine;
        reply.set(r);
        return true;
    });
    store.on(cmd::SET_SINGLE_USERNAME, [g](const Request& req, Reply&) {
        const TermIdRecord in = req.record<TermIdRecord>();
        if (in.nLine != 1 && in.nLine != 2) return false;
        std::memcpy(g->ids.aTermId[in.nLine - 1], in.aTermId[in.nLine - 1], sizeof g->ids.aTermId[0]);
        return true;
    });
}

}  // namespace

void installH248(Store& store) {
    const auto g = startState();
    GatewayServer server(store, g, &g->mgc, &g->id, &g->localPort, &g->auth, &g->phy, &g->eph, &g->alive, &g->trans,
                         &g->reg);
    server.serve<TR104_CATALOGUE_H248(TR104SIM_ROW) void>();
    installRegistration(store, g);
    installEphemeralNames(store, server, g);
    installLineIds(store, g);
}

}  // namespace tr104sim
