// Line services of the simulated gateway: caller ID, call waiting and
// conference per line, the caller ID format, the hotline, the MCID service and
// the last registration and port-status errors (SIP), and the caller ID
// signalling of the gateway (H.248), all answered from the catalogue's rows.
// The hotline delay lives in the shared SIP line records; the hotline number is
// kept apart from them (their text field carries other commands' texts).
#include <cstring>

#include "tr104/params/line_services/catalogue.hpp"
#include "tr104/params/line_services/rows.hpp"
#include "tr104sim/catalogue_serve.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

namespace cmd = tr104::cmd;
using tr104::SipLineErrorRecord;
using tr104::SipLineServiceRecord;
using tr104::SipMcidRecord;

// The starting values: caller ID on as FSK and call waiting on both lines, three-way calling on
// line 1, the MCID service on, and a timed-out registration on line 2.
void startValues(Store& store, CatalogueServer<>& server) {
    auto& callerId = server.records<SipLineServiceRecord>(cmd::GET_CALLER_ID_ID);
    auto& callWaiting = server.records<SipLineServiceRecord>(cmd::GET_CALL_WAITING_ID);
    auto& conference = server.records<SipLineServiceRecord>(cmd::GET_CONFERENCE_FLAG_ID);
    auto& mcid = server.records<SipMcidRecord>(cmd::GET_MCID_SERVICE_ID);
    for (std::uint32_t line = 1; line <= 2; ++line) {
        callerId[line].nPort = callWaiting[line].nPort = conference[line].nPort = line;
        callerId[line].ucCallerIdMode = 1;  // FSK
        callWaiting[line].ucCallWaiting = 1;
        conference[line].ucConference = line == 1 ? 1 : 0;
        mcid[line].nPort = line;
        mcid[line].nMcidService = 1;
        store.sipLine[line].nHotlineDelay = 5;
    }
    server.records<SipLineErrorRecord>(cmd::GET_REGISTER_ERROR_CODE_ID)[2].nErrorCode = 408;
    putText(server.records<SipLineErrorRecord>(cmd::GET_REGISTER_ERROR_PHRASE_ID)[2].aErrorPhrase, "Request Timeout");
}

}  // namespace

void installLineServices(Store& store) {
    CatalogueServer server(store);
    server.keepIn(cmd::GET_HOTLINE_DELAY_ID, &store.sipLine);
    server.serve<TR104_CATALOGUE_LINE_SERVICES(TR104SIM_ROW) void>();
    startValues(store, server);
}

}  // namespace tr104sim
