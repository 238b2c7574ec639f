// The simulated voice process's change notifications: a changed registrar or
// proxy, a changed directory number and changed credentials, each sent as one
// frame to a client's inbound queue.
#pragma once

#include <cstdint>

#include "tr104/commands/credentials.hpp"
#include "tr104/commands/servers.hpp"
#include "tr104/params/line_sip/server_records.hpp"
#include "tr104sim/simulator.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

inline constexpr std::uint32_t kRegistrarChanged = tr104::cmd::REGISTRAR_CFG_CHANGED_ID;
inline constexpr std::uint32_t kProxyChanged = tr104::cmd::PROXY_CFG_CHANGED_ID;
inline constexpr std::uint32_t kDirectoryNumberChanged = tr104::cmd::TEL_NUM_CHANGED_ID;
inline constexpr std::uint32_t kCredentialsChanged = tr104::cmd::USER_AUTHOR_CHANGED_ID;

// Each sends its record to the inbound queue of a module number. A client's inbound queue holds a
// few frames only: a full queue is tried again for about a second. False when it could not be sent.
bool notifyRegistrarChanged(const Simulator& sim, std::uint32_t module, const tr104::SipServerRecord& registrar);
bool notifyProxyChanged(const Simulator& sim, std::uint32_t module, const tr104::SipServerRecord& proxy);
bool notifyDirectoryNumberChanged(const Simulator& sim, std::uint32_t module, const SipLineRecord& line);
bool notifyCredentialsChanged(const Simulator& sim, std::uint32_t module, const SipLineRecord& line);

// The records of all four: what a store holds for the primary registrar and proxy and for line 1.
struct Changes {
    tr104::SipServerRecord registrar;
    tr104::SipServerRecord proxy;
    SipLineRecord directoryNumber;
    SipLineRecord credentials;
};

// Reads them from the store as the library would ask; false when the store does not answer one.
// The caller keeps the store from answering requests meanwhile.
bool currentChanges(Store& store, Changes& changes);

// Sends all four, in the order of the struct; false when any could not be sent.
bool notifyAll(const Simulator& sim, std::uint32_t module, const Changes& changes);

}  // namespace tr104sim
