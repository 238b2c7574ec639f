// Protocol name, protocol switch and configuration save.
#include <cstring>

#include "tr104sim/store.hpp"

namespace tr104sim {

void installProtocol(Store& store) {
    store.on(2, [&store](const Request&, Reply& reply) {
        const char* name = store.protocol() == Protocol::Sip ? "SIP" : "H.248";
        std::memcpy(reply.payload.data(), name, std::strlen(name) + 1);
        reply.send = true;
        return true;
    });
    // Set commands need no answer.
    store.on(1, [](const Request&, Reply&) { return true; });
    store.on(99, [](const Request&, Reply&) { return true; });
}

}  // namespace tr104sim
