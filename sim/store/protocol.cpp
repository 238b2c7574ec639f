// Protocol name, protocol switch and configuration save.
#include <algorithm>
#include <cstring>
#include <memory>

#include "tr104/commands/protocol.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

void installProtocol(Store& store) {
    // The name that command 2 answers: the store's protocol until SET_NGN_PROTOCOL names another
    // (kept as sent, within the field, like the voice process does).
    struct State {
        char name[16] = {};
    };
    auto state = std::make_shared<State>();
    std::strcpy(state->name, store.protocol() == Protocol::Sip ? "SIP" : "H.248");

    store.on(tr104::cmd::GET_VOICE_PROTOCOL_TYPE_ID, [state](const Request&, Reply& reply) {
        std::memcpy(reply.payload.data(), state->name, sizeof state->name);
        reply.send = true;
        return true;
    });
    // SET_NGN_PROTOCOL: the name's characters, without a terminator, in a zeroed payload. A name of
    // neither protocol is refused: the name stays, rather than leaving the gateway with none.
    store.on(tr104::cmd::SET_NGN_PROTOCOL, [state](const Request& req, Reply&) {
        char name[sizeof state->name] = {};
        std::memcpy(name, req.payload.data(), std::min(req.payload.size(), sizeof name - 1));
        const bool served = std::strcmp(name, "SIP") == 0 || std::strcmp(name, "H.248") == 0;
        if (served) std::memcpy(state->name, name, sizeof name);
        return true;
    });
    // Set commands need no answer.
    store.on(99, [](const Request&, Reply&) { return true; });
}

}  // namespace tr104sim
