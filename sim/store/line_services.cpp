// Line services of the simulated gateway: caller ID, call waiting and
// conference per line, the caller ID format, the hotline, the MCID service and
// the last registration and port-status errors (SIP), and the caller ID
// signalling of the gateway (H.248). The plain fields are answered from the
// catalogue's rows; the hotline delay lives in the shared SIP line records,
// everything else is this family's own.
#include <cstring>
#include <memory>

#include "tr104/params/line_services/catalogue.hpp"
#include "tr104/params/line_services/rows.hpp"
#include "tr104sim/catalogue_serve.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

namespace cmd = tr104::cmd;
using tr104::CallerIdFormatRecord;
using tr104::H248CallerIdRecord;
using tr104::SipLineErrorRecord;
using tr104::SipLineServiceRecord;
using tr104::SipMcidRecord;

// The line number of a request; 0 when it is not 1 or 2 (the request is then not answered).
std::uint32_t lineOf(std::uint32_t line) { return line == 1 || line == 2 ? line : 0; }

template <std::size_t N>
void putText(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::strncpy(field, text, N - 1);
}

struct LineServices {
    SipLineServiceRecord service[3]{};
    CallerIdFormatRecord callerIdFormat[3]{};  // one for the gateway, at 0
    SipMcidRecord mcid[3]{};
    H248CallerIdRecord h248CallerId[3]{};      // one for the gateway, at 0; FSK
    char hotline[3][sizeof SipLineRecord::aTextValue]{};
    SipLineErrorRecord registerError[3]{};
    SipLineErrorRecord portStatusError[3]{};
};

std::shared_ptr<LineServices> startState(Store& store) {
    auto s = std::make_shared<LineServices>();
    for (std::uint32_t line = 1; line <= 2; ++line) {
        SipLineServiceRecord& r = s->service[line];
        r.nPort = line;
        r.ucCallerIdMode = 1;  // FSK
        r.ucCallWaiting = 1;
        r.ucConference = line == 1 ? 1 : 0;
        s->mcid[line].nPort = line;
        s->mcid[line].nMcidService = 1;
        store.sipLine[line].nHotlineDelay = 5;
        s->registerError[line].nPort = s->portStatusError[line].nPort = line;
    }
    s->registerError[2].nErrorCode = 408;
    putText(s->registerError[2].aErrorPhrase, "Request Timeout");
    return s;
}

// The register and port-status errors are two records of one type, each answering its code and phrase
// commands: the catalogue's server keeps one record per type, so these are answered here.
void installErrors(Store& store, const std::shared_ptr<LineServices>& s, std::uint32_t codeCmd, std::uint32_t phraseCmd,
                   SipLineErrorRecord (LineServices::*errors)[3]) {
    for (const std::uint32_t cmd : {codeCmd, phraseCmd}) {
        store.on(cmd, [s, errors](const Request& req, Reply& reply) {
            const std::uint32_t line = lineOf(req.record<SipLineErrorRecord>().nPort);
            if (line == 0) return false;
            reply.set(((*s).*errors)[line]);
            return true;
        });
    }
}

// The hotline number travels in the text field of the line record, which other commands use for
// their own texts: it is kept apart, and a get answers it in the line's record.
void installHotline(Store& store, const std::shared_ptr<LineServices>& s) {
    store.on(cmd::GET_HOTLINE_NUM_ID, [&store, s](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(req.record<SipLineRecord>().nPort);
        if (line == 0) return false;
        SipLineRecord r = store.sipLine[line];
        std::memcpy(r.aTextValue, s->hotline[line], sizeof r.aTextValue);
        reply.set(r);
        return true;
    });
    store.on(cmd::SET_HOTLINE_NUM_ID, [s](const Request& req, Reply&) {
        const SipLineRecord r = req.record<SipLineRecord>();
        const std::uint32_t line = lineOf(r.nPort);
        if (line == 0) return false;
        std::memcpy(s->hotline[line], r.aTextValue, sizeof r.aTextValue);
        s->hotline[line][sizeof r.aTextValue - 1] = '\0';
        return true;
    });
}

}  // namespace

void installLineServices(Store& store) {
    const auto s = startState(store);
    CatalogueServer<SipLineServiceRecord, CallerIdFormatRecord, SipMcidRecord, H248CallerIdRecord, SipLineRecord> server(
        store, s, &s->service, &s->callerIdFormat, &s->mcid, &s->h248CallerId, &store.sipLine);
    server.serve<TR104_CATALOGUE_LINE_SERVICES(TR104SIM_ROW) void>();
    installErrors(store, s, cmd::GET_REGISTER_ERROR_CODE_ID, cmd::GET_REGISTER_ERROR_PHRASE_ID, &LineServices::registerError);
    installErrors(store, s, cmd::GET_PORT_STATUS_ERROR_CODE_ID, cmd::GET_PORT_STATUS_ERROR_PHRASE_ID,
                  &LineServices::portStatusError);
    installHotline(store, s);
}

}  // namespace tr104sim
