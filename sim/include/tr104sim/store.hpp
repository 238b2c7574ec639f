// The in-memory configuration of the simulated voice process. Each command
// family installs its handlers (and keeps its own state) through install*()
// functions listed in store.cpp; the store answers every command that has one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>

#include "tr104/params/line_sip/records.hpp"
#include "tr104sim/stats.hpp"
#include "tr104sim/simulator.hpp"

namespace tr104sim {

enum class Protocol : std::uint32_t { H248 = 2, Sip = 4 };

// Writes a text into a record's fixed field: cut to fit, always terminated, the rest zero.
template <std::size_t N>
void putText(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, strnlen(text, N - 1));
}

class Store {
public:
    using Handler = std::function<bool(const Request&, Reply&)>;

    explicit Store(Protocol protocol);

    Protocol protocol() const { return protocol_; }
    // Registers the handler of a command; a later registration replaces it.
    void on(std::uint32_t cmd, Handler handler);
    // Answers a request; false for an unknown command.
    bool handle(const Request& request, Reply& reply);
    // A responder for Simulator::setResponder that forwards to this store.
    Responder responder();

    // State that several command families answer from: the SIP line records and the H.248 port
    // status record, indexed by line number (1 and 2; element 0 unused).
    SipLineRecord sipLine[3]{};
    tr104::H248PortStatusRecord h248Port[3]{};

private:
    Protocol protocol_;
    std::map<std::uint32_t, Handler> handlers_;
};

// Family installers; each keeps its own state inside its handlers.
void installProtocol(Store& store);
void installCapabilities(Store& store);
void installLineState(Store& store);
void installDspProfiles(Store& store);
void installCodecs(Store& store);
void installLineServices(Store& store);
void installProfileSettings(Store& store);
void installServers(Store& store);
void installCredentials(Store& store);
// The lines' passwords the simulated voice process starts with (line 1, line 2). Secrets like any
// other: nothing the library or tr104ctl prints may show them.
inline constexpr const char* kStartPasswords[2] = {"pass-8001", "pass-8002"};
void installPhysical(Store& store);
void installMedia(Store& store);
void installSipAgent(Store& store);
void installNetwork(Store& store);

// Everything the daemon and the round-trip tests use.
void installAll(Store& store);

}  // namespace tr104sim
