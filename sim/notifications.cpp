// Builds the change notifications and sends them through the simulator.
#include "tr104sim/notifications.hpp"

#include <cstring>

#include "tr104/ipc/wire.hpp"

namespace tr104sim {

namespace {

constexpr long kDispatch = 1;  // cmd_type of a notification the client dispatches

// Sends the record's raw bytes as the start of the frame's payload, so Rec must be a plain record.
template <class Rec>
bool notify(const Simulator& sim, std::uint32_t module, std::uint32_t code, const Rec& rec) {
    // A module number without an inbound key is refused here, before a frame is built.
    if (tr104::wire::inboundKeyOfModule(module) < 0) return false;
    return sim.sendInbound(module, kDispatch, code, &rec, sizeof rec);
}

// Asks the store as the library would, with a request record of type Rec; false when unanswered.
template <class Rec>
bool ask(Store& store, std::uint32_t cmd, const Rec& request, Rec& answer) {
    Request req;
    req.cmd = cmd;
    // Handlers copy a whole record out of the payload without checking its length, so it is given
    // its full size first.
    req.payload.assign(TR104_PAYLOAD_SIZE, 0);
    std::memcpy(req.payload.data(), &request, sizeof request);
    Reply reply;
    // A handler can return true without setting a reply; both are checked so that an unset,
    // all-zero payload never overwrites answer.
    if (!store.handle(req, reply) || !reply.send) return false;
    std::memcpy(&answer, reply.payload.data(), sizeof answer);
    return true;
}

}  // namespace

bool notifyRegistrarChanged(const Simulator& sim, std::uint32_t module, const tr104::SipServerRecord& registrar) {
    return notify(sim, module, kRegistrarChanged, registrar);
}

bool notifyProxyChanged(const Simulator& sim, std::uint32_t module, const tr104::SipServerRecord& proxy) {
    return notify(sim, module, kProxyChanged, proxy);
}

// Carries the same record type as the credentials notification; only the code tells the two frames
// apart.
bool notifyDirectoryNumberChanged(const Simulator& sim, std::uint32_t module, const SipLineRecord& line) {
    return notify(sim, module, kDirectoryNumberChanged, line);
}

bool notifyCredentialsChanged(const Simulator& sim, std::uint32_t module, const SipLineRecord& line) {
    return notify(sim, module, kCredentialsChanged, line);
}

// Stops at the first unanswered command, leaving earlier members of changes already overwritten,
// so use them only on true.
bool currentChanges(Store& store, Changes& changes) {
    tr104::SipServerRecord server;
    std::memset(&server, 0, sizeof server);
    server.nServerFlag = 1;
    SipLineRecord line;
    std::memset(&line, 0, sizeof line);
    line.nPort = 1;
    return ask(store, tr104::cmd::GET_REGISTRAR_CFG_ID, server, changes.registrar) &&
           ask(store, tr104::cmd::GET_PROXY_CFG_ID, server, changes.proxy) &&
           ask(store, tr104::cmd::GET_TEL_NUM_ID, line, changes.directoryNumber) &&
           ask(store, tr104::cmd::GET_USER_AUTHOR_ID, line, changes.credentials);
}

// Each send runs before the results are combined, so a failed proxy notification still lets the
// number and credentials go out. A queue that stays full holds each send for about two seconds,
// roughly eight in all.
bool notifyAll(const Simulator& sim, std::uint32_t module, const Changes& changes) {
    const bool registrar = notifyRegistrarChanged(sim, module, changes.registrar);
    const bool proxy = notifyProxyChanged(sim, module, changes.proxy);
    const bool number = notifyDirectoryNumberChanged(sim, module, changes.directoryNumber);
    const bool credentials = notifyCredentialsChanged(sim, module, changes.credentials);
    return registrar && proxy && number && credentials;
}

}  // namespace tr104sim
