// The store's dispatch, and the list of command families it answers.
#include "tr104sim/store.hpp"

namespace tr104sim {

Store::Store(Protocol protocol) : protocol_(protocol) {}

// The map holds one handler per command, so registering a command again replaces the earlier
// handler and the later install wins.
void Store::on(std::uint32_t cmd, Handler handler) { handlers_[cmd] = std::move(handler); }

bool Store::handle(const Request& request, Reply& reply) {
    const auto it = handlers_.find(request.cmd);
    // An unregistered command gives the same false as a handler that refuses its request.
    if (it == handlers_.end()) return false;
    return it->second(request, reply);
}

// The responder keeps a bare pointer to this store, so the store must outlive it.
Responder Store::responder() {
    return [this](const Request& request, Reply& reply) { return handle(request, reply); };
}

// Declared here only: other families' files have helpers of this name of their own.
void installH248(Store& store);

void installAll(Store& store) {
    installProtocol(store);
    installCapabilities(store);
    installLineState(store);
    installDspProfiles(store);
    installCodecs(store);
    installLineServices(store);
    installProfileSettings(store);
    installServers(store);
    installCredentials(store);
    installPhysical(store);
    installMedia(store);
    installSipAgent(store);
    installStats(store);
    installH248(store);
    installNetwork(store);
}

}  // namespace tr104sim
