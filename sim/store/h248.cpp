// The H.248 media gateway of the simulated voice process: its two controllers,
// the controller in use and its link status, the gateway's identity, local
// port and authentication method, and the SIP server status that the same
// status parameter reads under SIP. A set changes the fields its change mask
// names (the whole record for a record without a mask); a get answers the
// stored record. Registering makes the named controller (the primary when the
// request names none) the one in use.
#include <cstddef>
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
using tr104::SipRegisterRecord;

// Link status codes this simulation uses (the library reports 0 as 1 and 2 as 0).
constexpr std::uint32_t kLinkUp = 0;
constexpr std::uint32_t kLinkDown = 2;

// A field of a record, and the mask bit that names it in a set (0: every set carries it).
struct Part {
    std::uint16_t bit;
    std::size_t offset;
    std::size_t size;
};
#define TR104SIM_PART(Rec, member, bit) \
    Part { bit, offsetof(Rec, member), sizeof(Rec::member) }

// Copies the parts a set names from the request into the stored record. A record without a mask
// names its parts with bit 0; a mask of 0 carries the whole record where wholeOnZero says so.
template <class Rec>
void merge(Rec& stored, const Rec& in, std::uint16_t mask, const std::vector<Part>& parts, bool wholeOnZero) {
    auto* to = reinterpret_cast<unsigned char*>(&stored);
    const auto* from = reinterpret_cast<const unsigned char*>(&in);
    for (const Part& p : parts)
        if (p.bit == 0 || (mask & p.bit) != 0 || (mask == 0 && wholeOnZero))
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
    std::strncpy(field, text, N - 1);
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

}  // namespace

void installH248(Store& store) {
    installControllers(store);
    installIdentity(store);
}

}  // namespace tr104sim
