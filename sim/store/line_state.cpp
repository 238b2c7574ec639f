// Line state and identity of the simulated gateway: line enable, register and
// unregister, display name and the port status blocks. SIP answers from the
// shared line records, H.248 from the shared port status records and its own
// enable state. The bound profile (index and name) is whatever the profile
// family left in the shared records.
#include <cstring>

#include "tr104/params/line_sip/catalogue.hpp"
#include "tr104/params/line_sip/line_state_rows.hpp"
#include "tr104sim/catalogue_serve.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

namespace cmd = tr104::cmd;
using tr104::H248LineEnableRecord;
using tr104::H248LineRegisterRecord;
using tr104::H248PortStatusRecord;

// The port state codes this simulation uses (the voice process has its own numbering): 1 while the
// line is registered, 0 while it is not.
constexpr std::uint32_t kStateRegistered = 1;
constexpr std::uint32_t kStateUnregistered = 0;

// The line number of a request; 0 when it is not 1 or 2 (the request is then not answered).
std::uint32_t lineOf(std::uint32_t line) { return line == 1 || line == 2 ? line : 0; }

void startSip(Store& store) {
    for (std::uint32_t line = 1; line <= 2; ++line) {
        SipLineRecord& r = store.sipLine[line];
        r.nPort = line;
        r.nLineEnable = 1;
        putText(r.aDisplayName, "");
        r.nPortState = line == 1 ? kStateRegistered : kStateUnregistered;
        putText(r.aRegStatus, line == 1 ? "reg-ok" : "N/A");
        putText(r.aHookStatus, "onhook");
        putText(r.aCallStatus, "Idle");
    }
}

void startH248(Store& store) {
    for (std::uint32_t line = 1; line <= 2; ++line) {
        H248PortStatusRecord& r = store.h248Port[line];
        r.cPort = static_cast<std::int8_t>(line);
        r.cSessionType = 0;
        putText(r.aLineStatus, line == 1 ? "IDLE" : "INACTIVE");
        r.aServiceState[line] = line == 1 ? 1 : 0;
        r.aPortStatus[line] = line == 1 ? 1 : 0;
        putText(r.aHookStatus, "onhook");
    }
}

void installSip(Store& store) {
    // The status block answers the line's whole record.
    store.on(cmd::GET_PORT_STATUS_ID, [&store](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(req.record<SipLineRecord>().nPort);
        if (line == 0) return false;
        reply.set(store.sipLine[line]);
        return true;
    });
    for (const bool doRegister : {true, false}) {
        store.on(doRegister ? cmd::REGISTER_LINE_ID : cmd::UNREGISTER_LINE_ID, [&store, doRegister](const Request& req, Reply&) {
            const std::uint32_t line = lineOf(req.record<SipLineRecord>().nPort);
            if (line == 0) return false;
            SipLineRecord& r = store.sipLine[line];
            r.nPortState = doRegister ? kStateRegistered : kStateUnregistered;
            putText(r.aRegStatus, doRegister ? "reg-ok" : "unreg-ok");
            return true;
        });
    }
}

void installH248(Store& store) {
    for (const bool doRegister : {true, false}) {
        store.on(doRegister ? cmd::H248_REGISTER_LINE_ID : cmd::H248_UNREGISTER_LINE_ID, [&store, doRegister](const Request& req, Reply&) {
            const H248LineRegisterRecord r = req.record<H248LineRegisterRecord>();
            const std::uint32_t line = lineOf(r.aLine[0]);
            if (line == 0 || r.aLine[1] != line) return false;
            putText(store.h248Port[line].aLineStatus, doRegister ? "IDLE" : "INACTIVE");
            return true;
        });
    }
    store.on(cmd::H248_GET_PORT_STATUS_ID, [&store](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(static_cast<std::uint32_t>(req.record<H248PortStatusRecord>().cPort));
        if (line == 0) return false;
        reply.set(store.h248Port[line]);
        return true;
    });
}

}  // namespace

void installLineState(Store& store) {
    startSip(store);
    startH248(store);
    // The enable and the display name: SIP in the shared line records, H.248 in the enable records
    // (whose gets also answer the echo canceller word).
    CatalogueServer server(store);
    server.keepIn(cmd::GET_LINE_ENABLE_ID, &store.sipLine);
    server.keepIn(cmd::GET_PORT_DISPLAY_NAME_ID, &store.sipLine);
    server.serve<TR104_CATALOGUE_LINE_STATE(TR104SIM_ROW) void>();
    auto& h248Enable = server.records<H248LineEnableRecord>(cmd::GET_LINE_ENABLE_H248);
    for (std::uint32_t line = 1; line <= 2; ++line) {
        h248Enable[line].nLine = line;
        h248Enable[line].nLineEnable = 1;
        h248Enable[line].nEchoCancelInUse = 1;
    }
    installSip(store);
    installH248(store);
}

}  // namespace tr104sim
