// The SIP servers of the simulated gateway: primary and secondary proxy,
// registrar and outbound proxy, each answered by its nServerFlag. A proxy get
// with nServerFlag 0 answers the proxy in use, which here is always the
// primary. A set changes the host, the port and nUseIpOrHostname.
#include <cstring>
#include <memory>

#include "tr104/params/line_sip/server_records.hpp"
#include "tr104/commands/servers.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

using tr104::SipServerRecord;

// Index 1 the primary, 2 the secondary; 0 unused.
using ServerPair = SipServerRecord[3];

struct Servers {
    ServerPair proxy;
    ServerPair registrar;
    ServerPair outbound;
};

void putHost(SipServerRecord& r, const char* host) {
    std::memset(r.aHostAddr, 0, sizeof r.aHostAddr);
    std::strncpy(r.aHostAddr, host, tr104::kTextMax);
}

SipServerRecord server(std::uint32_t flag, const char* host, std::uint16_t port, std::uint32_t useIp) {
    SipServerRecord r;
    std::memset(&r, 0, sizeof r);
    r.nServerFlag = flag;
    r.nUseIpOrHostname = useIp;
    putHost(r, host);
    r.usPort = port;
    return r;
}

// The server a request names; nullptr for a flag other than 1 and 2.
SipServerRecord* named(ServerPair& pair, std::uint32_t flag) { return flag == 1 || flag == 2 ? &pair[flag] : nullptr; }

void installServer(Store& store, std::shared_ptr<Servers> state, ServerPair Servers::*pair, std::uint32_t getCmd,
                   std::uint32_t setCmd, bool answersInUse) {
    store.on(getCmd, [state, pair, answersInUse](const Request& req, Reply& reply) {
        const std::uint32_t flag = req.record<SipServerRecord>().nServerFlag;
        if (flag == 0 && answersInUse) {
            SipServerRecord inUse = ((*state).*pair)[1];
            inUse.nServerFlag = 0;
            std::memcpy(inUse.aActiveHostAddr, inUse.aHostAddr, sizeof inUse.aHostAddr);
            reply.set(inUse);
            return true;
        }
        const SipServerRecord* r = named((*state).*pair, flag);
        if (r == nullptr) return false;
        reply.set(*r);
        return true;
    });
    store.on(setCmd, [state, pair](const Request& req, Reply&) {
        const SipServerRecord in = req.record<SipServerRecord>();
        SipServerRecord* r = named((*state).*pair, in.nServerFlag);
        if (r == nullptr) return false;
        char host[sizeof in.aHostAddr + 1] = {};
        std::memcpy(host, in.aHostAddr, sizeof in.aHostAddr);
        putHost(*r, host);
        r->usPort = in.usPort;
        r->nUseIpOrHostname = in.nUseIpOrHostname;
        return true;
    });
}

}  // namespace

void installServers(Store& store) {
    auto state = std::make_shared<Servers>();
    state->proxy[1] = server(1, "10.0.0.10", 5060, 1);
    state->proxy[2] = server(2, "10.0.0.11", 5060, 1);
    state->registrar[1] = server(1, "10.0.0.10", 5060, 1);
    state->registrar[2] = server(2, "10.0.0.11", 5060, 1);
    state->outbound[1] = server(1, "outbound.voip.example", 5060, 0);
    state->outbound[2] = server(2, "", 0, 1);
    installServer(store, state, &Servers::proxy, tr104::cmd::GET_PROXY_CFG_ID, tr104::cmd::SET_PROXY_CFG_ID, true);
    installServer(store, state, &Servers::registrar, tr104::cmd::GET_REGISTRAR_CFG_ID,
                   tr104::cmd::SET_REGISTRAR_CFG_ID, false);
    installServer(store, state, &Servers::outbound, tr104::cmd::GET_OUT_BOUND_CFG_ID,
                   tr104::cmd::SET_OUT_BOUND_CFG_ID, false);
}

}  // namespace tr104sim
