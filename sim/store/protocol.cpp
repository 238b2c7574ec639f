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
    // SET_NGN_PROTOCOL: the name's characters, without a terminator, in a zeroed payload.
    store.on(tr104::cmd::SET_NGN_PROTOCOL, [state](const Request& req, Reply&) {
        const std::size_t n = std::min(req.payload.size(), sizeof state->name - 1);
        std::memset(state->name, 0, sizeof state->name);
        std::memcpy(state->name, req.payload.data(), n);
        return true;
    });
    // Set commands need no answer.
    store.on(99, [](const Request&, Reply&) { return true; });
}

}  // namespace tr104sim
