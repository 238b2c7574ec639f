// The H.248 media gateway of the simulated voice process: its two controllers,
// the controller in use and its link status, the gateway's identity, local
// port and authentication method, the SIP server status that the same status
// parameter reads under SIP, the termination naming rules with the names it
// derives from them, the heartbeat, the transaction timers (in milliseconds)
// and the registration cycle. A set changes the fields its change mask
// names (the whole record for a record without a mask); a get answers the
// stored record. Registering makes the named controller (the primary when the
// request names none) the one in use.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "tr104/commands/commands.hpp"
#include "tr104/params/h248/records.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

namespace cmd = tr104::cmd;
using tr104::MgAuthRecord;
using tr104::MgcCfgRecord;
using tr104::MgIdRecord;
using tr104::MgLocalPortRecord;
using tr104::AliveParamRecord;
using tr104::EphNameRecord;
using tr104::PhyNameRecord;
using tr104::RegMgRecord;
using tr104::SipRegisterRecord;
using tr104::TermIdRecord;
using tr104::TransTimeRecord;

// Link status codes this simulation uses (the library reports 0 as 1 and 2 as 0).
constexpr std::uint32_t kLinkUp = 0;
constexpr std::uint32_t kLinkDown = 2;

// A field of a record, and the mask bit that names it in a set (0: every set carries it).
struct Part {
    std::uint16_t bit;
    std::size_t offset;
    std::size_t size;
};
// A part that no bit names: only a set of the whole record (mask 0) carries it.
constexpr std::uint16_t kWholeOnly = 0x8000;
#define TR104SIM_PART(Rec, member, bit) \
    Part { bit, offsetof(Rec, member), sizeof(Rec::member) }

// Copies the parts a set names from the request into the stored record. A record without a mask
// names its parts with bit 0; a mask of 0 carries the whole record where wholeOnZero says so.
template <class Rec>
void merge(Rec& stored, const Rec& in, std::uint16_t mask, const std::vector<Part>& parts, bool wholeOnZero) {
    auto* to = reinterpret_cast<unsigned char*>(&stored);
    const auto* from = reinterpret_cast<const unsigned char*>(&in);
    for (const Part& p : parts)
        if (p.bit == 0 || (p.bit != kWholeOnly && (mask & p.bit) != 0) || (mask == 0 && wholeOnZero))
            std::memcpy(to + p.offset, from + p.offset, p.size);
}

// A stored record answered by its get and changed by its set.
template <class Rec>
void installRecord(Store& store, std::shared_ptr<Rec> state, std::uint32_t getCmd, std::uint32_t setCmd,
                   std::vector<Part> parts, bool wholeOnZero = false) {
    store.on(getCmd, [state](const Request&, Reply& reply) {
        reply.set(*state);
        return true;
    });
    store.on(setCmd, [state, parts, wholeOnZero](const Request& req, Reply&) {
        const Rec in = req.record<Rec>();
        std::uint16_t mask = 0;
        if constexpr (requires { in.usMask; }) mask = in.usMask;
        merge(*state, in, mask, parts, wholeOnZero);
        return true;
    });
}

template <std::size_t N>
void putText(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::size_t n = 0;
    while (n + 1 < N && text[n] != '\0') ++n;
    std::memcpy(field, text, n);
}

template <std::size_t N>
bool sameText(const char (&field)[N], const char (&other)[N]) {
    return strncmp(field, other, N) == 0;
}

// ------------------------------------------------------------ controllers

struct Controllers {
    MgcCfgRecord mgc;
    std::uint32_t sipServerStatus = kLinkUp;
};

void startControllers(MgcCfgRecord& r) {
    std::memset(&r, 0, sizeof r);
    putText(r.aPrimaryMgc, "mgc1.voip.example");
    putText(r.aSecondaryMgc, "mgc2.voip.example");
    r.usPrimaryPort = 2944;
    r.usSecondaryPort = 2944;
    r.nCurrMgcNum = 0;
    r.nMgcStatus = kLinkUp;
    putText(r.aCurrMgcAddr, "mgc1.voip.example");
}

void installControllers(Store& store) {
    auto state = std::make_shared<Controllers>();
    startControllers(state->mgc);
    // A get answers about the controller it names, 0 or 1.
    store.on(cmd::GET_MGC_CFG_ID, [state](const Request& req, Reply& reply) {
        const std::uint32_t selector = req.record<MgcCfgRecord>().nSelector;
        if (selector > 1) return false;
        MgcCfgRecord r = state->mgc;
        r.nSelector = selector;
        reply.set(r);
        return true;
    });
    store.on(cmd::SET_MGC_CFG_ID, [state](const Request& req, Reply&) {
        const MgcCfgRecord in = req.record<MgcCfgRecord>();
        if (in.nSelector > 1) return false;
        const bool primary = in.nSelector == 0;
        MgcCfgRecord& r = state->mgc;
        if ((in.usMask & tr104::kMgcAddrBit) != 0)
            std::memcpy(primary ? r.aPrimaryMgc : r.aSecondaryMgc, primary ? in.aPrimaryMgc : in.aSecondaryMgc,
                        sizeof r.aPrimaryMgc);
        if ((in.usMask & tr104::kMgcPortBit) != 0)
            (primary ? r.usPrimaryPort : r.usSecondaryPort) = primary ? in.usPrimaryPort : in.usSecondaryPort;
        return true;
    });
    store.on(cmd::REG_MGC, [state](const Request& req, Reply&) {
        const MgcCfgRecord in = req.record<MgcCfgRecord>();
        MgcCfgRecord& r = state->mgc;
        const bool secondary = in.aPrimaryMgc[0] != '\0' && sameText(in.aPrimaryMgc, r.aSecondaryMgc);
        r.nCurrMgcNum = secondary ? 1 : 0;
        std::memset(r.aCurrMgcAddr, 0, sizeof r.aCurrMgcAddr);
        std::memcpy(r.aCurrMgcAddr, secondary ? r.aSecondaryMgc : r.aPrimaryMgc, sizeof r.aPrimaryMgc);
        r.nMgcStatus = kLinkUp;
        return true;
    });
    store.on(cmd::UNREG_MGC, [state](const Request&, Reply&) {
        state->mgc.nMgcStatus = kLinkDown;
        return true;
    });
    // Under SIP: the server status is the port state word of a line record.
    store.on(cmd::GET_SIP_SERVER_STATUS_ID, [state, &store](const Request&, Reply& reply) {
        SipLineRecord r = store.sipLine[1];
        r.nPort = 0;
        r.nPortState = state->sipServerStatus;
        reply.set(r);
        return true;
    });
    for (const bool up : {true, false}) {
        store.on(up ? cmd::SIP_REGISTER_ID : cmd::SIP_UNREGISTER_ID, [state, up](const Request&, Reply&) {
            state->sipServerStatus = up ? kLinkUp : kLinkDown;
            return true;
        });
    }
}

// ------------------------------------------------------------ identity

void installIdentity(Store& store) {
    auto id = std::make_shared<MgIdRecord>();
    std::memset(id.get(), 0, sizeof *id);
    putText(id->aMid, "mg.voip.example");
    id->nRegMode = 0;
    installRecord(store, id, cmd::GET_MID, cmd::SET_MID,
                  {TR104SIM_PART(MgIdRecord, aMid, tr104::kMidBit), TR104SIM_PART(MgIdRecord, nRegMode, tr104::kRegModeBit)});

    auto port = std::make_shared<MgLocalPortRecord>();
    std::memset(port.get(), 0, sizeof *port);
    port->usLocalPort = 2944;
    installRecord(store, port, cmd::GET_LOCAL_PORT, cmd::SET_LOCAL_PORT,
                  {TR104SIM_PART(MgLocalPortRecord, usLocalPort, 0)});

    auto auth = std::make_shared<MgAuthRecord>();
    std::memset(auth.get(), 0, sizeof *auth);
    installRecord(store, auth, cmd::GET_MD5_PARAM, cmd::SET_MD5_PARAM, {TR104SIM_PART(MgAuthRecord, nAuthMethod, 0)});
}

// ------------------------------------------------------------ termination naming

// A name of a rule: the prefix and the number, filled with zeros to the number of digits where the
// rule says so, cut to the field.
template <std::size_t N>
void composeName(char (&field)[N], const char* prefix, std::uint32_t number, std::uint32_t digits, bool fill) {
    char name[64];
    const int width = fill ? static_cast<int>(digits > 10 ? 10 : digits) : 0;
    std::snprintf(name, sizeof name, "%.15s%0*u", prefix, width, static_cast<unsigned>(number));
    putText(field, name);
}

void installNaming(Store& store) {
    auto phy = std::make_shared<PhyNameRecord>();
    std::memset(phy.get(), 0, sizeof *phy);
    putText(phy->aPrefix, "A");
    phy->nStart = 0;
    phy->nAddLen = 1;
    phy->nFillFlag = 0;
    installRecord(store, phy, cmd::GET_PHY_NAME, cmd::SET_PHY_NAME,
                  {TR104SIM_PART(PhyNameRecord, aPrefix, tr104::kPhyPrefixBit),
                   TR104SIM_PART(PhyNameRecord, nStart, tr104::kPhyStartBit),
                   TR104SIM_PART(PhyNameRecord, nAddLen, tr104::kPhyAddLenBit),
                   TR104SIM_PART(PhyNameRecord, nFillFlag, tr104::kPhyFillBit)});

    // The ephemeral rule: a set with mask 0 carries the whole rule. A get names the line whose name
    // it asks for (0: the first); line n's stream is the n-th name of the rule.
    auto eph = std::make_shared<EphNameRecord>();
    std::memset(eph.get(), 0, sizeof *eph);
    putText(eph->aPrefix, "RTP/");
    eph->nStart = 0;
    eph->nEnd = 255;
    eph->nStep = 1;
    eph->nAddLen = 5;
    eph->ucFillFlag = 1;
    installRecord(store, eph, cmd::GET_EPH_NAME, cmd::SET_EPH_NAME,
                  {TR104SIM_PART(EphNameRecord, aPrefix, tr104::kEphPrefixBit),
                   TR104SIM_PART(EphNameRecord, nAddLen, tr104::kEphAddLenBit),
                   TR104SIM_PART(EphNameRecord, ucFillFlag, tr104::kEphFillBit),
                   TR104SIM_PART(EphNameRecord, nStart, tr104::kEphStartBit),
                   TR104SIM_PART(EphNameRecord, nEnd, kWholeOnly), TR104SIM_PART(EphNameRecord, nStep, kWholeOnly)},
                  true);
    store.on(cmd::GET_EPH_NAME, [eph](const Request& req, Reply& reply) {
        const std::uint32_t line = req.record<EphNameRecord>().usLine;
        if (line > 2) return false;
        EphNameRecord r = *eph;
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

    auto ids = std::make_shared<TermIdRecord>();
    std::memset(ids.get(), 0, sizeof *ids);
    putText(ids->aTermId[0], "A0");
    putText(ids->aTermId[1], "A1");
    store.on(cmd::GET_SINGLE_USERNAME, [ids](const Request& req, Reply& reply) {
        TermIdRecord r = *ids;
        r.nLine = req.record<TermIdRecord>().nLine;
        reply.set(r);
        return true;
    });
    store.on(cmd::SET_SINGLE_USERNAME, [ids](const Request& req, Reply&) {
        const TermIdRecord in = req.record<TermIdRecord>();
        if (in.nLine != 1 && in.nLine != 2) return false;
        std::memcpy(ids->aTermId[in.nLine - 1], in.aTermId[in.nLine - 1], sizeof ids->aTermId[0]);
        return true;
    });
}

// ------------------------------------------------------------ heartbeat and timers

void installTimers(Store& store) {
    auto alive = std::make_shared<AliveParamRecord>();
    std::memset(alive.get(), 0, sizeof *alive);
    alive->nMode = 1;
    alive->nCycle = 60;
    alive->nCount = 3;
    alive->ucFormat = 0;
    installRecord(store, alive, cmd::GET_ALIVE_PARAM, cmd::SET_ALIVE_PARAM,
                  {TR104SIM_PART(AliveParamRecord, nCycle, tr104::kAliveCycleBit),
                   TR104SIM_PART(AliveParamRecord, nCount, tr104::kAliveCountBit),
                   TR104SIM_PART(AliveParamRecord, ucFormat, tr104::kAliveFormatBit),
                   TR104SIM_PART(AliveParamRecord, nMode, tr104::kAliveModeBit)});

    auto trans = std::make_shared<TransTimeRecord>();
    std::memset(trans.get(), 0, sizeof *trans);
    trans->nRetranTimerInitial = 2000;
    trans->nRetransmissionCycle = 4000;
    trans->nRetransmissionTime = 30000;
    trans->nMaxRetranCount = 5;
    trans->nThreeHandShake = 1;
    installRecord(store, trans, cmd::GET_TRANS_TIME, cmd::SET_TRANS_TIME,
                  {TR104SIM_PART(TransTimeRecord, nRetranTimerInitial, tr104::kTransInitialBit),
                   TR104SIM_PART(TransTimeRecord, nRetransmissionCycle, tr104::kTransCycleBit),
                   TR104SIM_PART(TransTimeRecord, nRetransmissionTime, tr104::kTransTimeBit),
                   TR104SIM_PART(TransTimeRecord, nMaxRetranCount, tr104::kTransMaxCountBit),
                   TR104SIM_PART(TransTimeRecord, nThreeHandShake, tr104::kTransHandShakeBit)});

    auto reg = std::make_shared<RegMgRecord>();
    std::memset(reg.get(), 0, sizeof *reg);
    reg->nRegisterCycle = 60;
    installRecord(store, reg, cmd::GET_REGMG_PARAM, cmd::SET_REGMG_PARAM,
                  {TR104SIM_PART(RegMgRecord, nRegisterCycle, 0)});
}

}  // namespace

void installH248(Store& store) {
    installControllers(store);
    installIdentity(store);
    installNaming(store);
    installTimers(store);
}

}  // namespace tr104sim
