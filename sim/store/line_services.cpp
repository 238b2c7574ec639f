// Line services of the simulated gateway: caller ID, call waiting and
// conference per line, the caller ID format, the hotline, the MCID service and
// the last registration and port-status errors (SIP), and the caller ID
// signalling of the gateway (H.248). The hotline delay lives in the shared SIP
// line records; everything else is this family's own.
#include <cstring>
#include <memory>

#include "tr104/params/line_services/records.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

using tr104::H248CallerIdRecord;
using tr104::SipLineErrorRecord;
using tr104::SipLineServiceRecord;
using tr104::SipMcidRecord;

// The line number of a request; 0 when it is not 1 or 2 (the request is then not answered).
std::uint32_t lineOf(std::uint32_t line) { return line == 1 || line == 2 ? line : 0; }

// Copies at most N - 1 characters over a zeroed field, so the text is ended by a zero even when it
// had to be cut.
template <std::size_t N>
void putText(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::strncpy(field, text, N - 1);
}

// The state that the handlers below share through a shared_ptr, which keeps it alive as long as
// one of them exists. Arrays are indexed by line number, 1 or 2, and lineOf() keeps requests away
// from element 0.
struct LineServices {
    SipLineServiceRecord service[3]{};
    char hotline[3][sizeof SipLineRecord::aTextValue]{};
    std::uint32_t callerIdFormat = 0;
    std::uint32_t mcid[3] = {0, 1, 1};
    SipLineErrorRecord registerError[3]{};
    SipLineErrorRecord portStatusError[3]{};
    std::uint32_t h248CallerIdSignalling = 0;  // FSK
};

// Fills in the starting values, also writing the hotline delay into the store's own line records.
std::shared_ptr<LineServices> startState(Store& store) {
    auto s = std::make_shared<LineServices>();
    for (std::uint32_t line = 1; line <= 2; ++line) {
        SipLineServiceRecord& r = s->service[line];
        r.nPort = line;
        r.ucCallerIdMode = 1;  // FSK
        r.ucCallWaiting = 1;
        r.ucConference = line == 1 ? 1 : 0;
        store.sipLine[line].nHotlineDelay = 5;
        s->registerError[line].nPort = s->portStatusError[line].nPort = line;
    }
    s->registerError[2].nErrorCode = 408;
    putText(s->registerError[2].aErrorPhrase, "Request Timeout");
    return s;
}

// A SIP line service set changes only the field of its command.
using ServiceField = std::uint8_t SipLineServiceRecord::*;

// Registers the get and set of one flag, chosen by the member pointer. The get answers the line's
// whole service record, so it also shows what the other flags' sets have changed.
void installServiceFlag(Store& store, const std::shared_ptr<LineServices>& s, std::uint32_t getCmd,
                        std::uint32_t setCmd, ServiceField field, bool lineZeroIsBoth) {
    store.on(getCmd, [s](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(req.record<SipLineServiceRecord>().nPort);
        if (line == 0) return false;
        reply.set(s->service[line]);
        return true;
    });
    store.on(setCmd, [s, field, lineZeroIsBoth](const Request& req, Reply&) {
        const SipLineServiceRecord r = req.record<SipLineServiceRecord>();
        if (r.nPort == 0 && lineZeroIsBoth) {
            s->service[1].*field = s->service[2].*field = r.*field;
            return true;
        }
        const std::uint32_t line = lineOf(r.nPort);
        if (line == 0) return false;
        s->service[line].*field = r.*field;
        return true;
    });
}

// The error records answer their code and phrase commands alike.
void installErrors(Store& store, const std::shared_ptr<LineServices>& s, std::uint32_t codeCmd, std::uint32_t phraseCmd,
                   SipLineErrorRecord (LineServices::*errors)[3]) {
    // Both commands answer the whole record, code and phrase together, so one handler body serves
    // the two.
    for (const std::uint32_t cmd : {codeCmd, phraseCmd}) {
        store.on(cmd, [s, errors](const Request& req, Reply& reply) {
            const std::uint32_t line = lineOf(req.record<SipLineErrorRecord>().nPort);
            if (line == 0) return false;
            reply.set(((*s).*errors)[line]);
            return true;
        });
    }
}

void installSip(Store& store, const std::shared_ptr<LineServices>& s) {
    installServiceFlag(store, s, 0x40bb, 0x40ba, &SipLineServiceRecord::ucCallerIdMode, true);
    installServiceFlag(store, s, 0x40bd, 0x40bc, &SipLineServiceRecord::ucCallWaiting, false);
    installServiceFlag(store, s, 0x40c3, 0x40c1, &SipLineServiceRecord::ucConference, false);

    store.on(0x40a3, [s](const Request&, Reply& reply) {
        reply.set(s->callerIdFormat);
        return true;
    });
    // One value for the whole gateway, so the request is read as a bare word without a line
    // number.
    store.on(0x40a2, [s](const Request& req, Reply&) {
        s->callerIdFormat = req.record<std::uint32_t>();
        return true;
    });

    store.on(0x40ad, [s](const Request& req, Reply& reply) {
        SipMcidRecord r = req.record<SipMcidRecord>();
        const std::uint32_t line = r.nPort == 0 ? 1 : lineOf(r.nPort);
        if (line == 0) return false;
        r.nMcidService = s->mcid[line];
        reply.set(r);
        return true;
    });

    installErrors(store, s, 0x40ae, 0x40af, &LineServices::registerError);
    installErrors(store, s, 0x40b5, 0x40b6, &LineServices::portStatusError);

    // The hotline number travels in the text field of the line record, the delay in its own field.
    store.on(0x40c9, [&store, s](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(req.record<SipLineRecord>().nPort);
        if (line == 0) return false;
        // Works on a copy, so the hotline number goes into the reply and the text field of the
        // shared record stays as it was.
        SipLineRecord r = store.sipLine[line];
        std::memcpy(r.aTextValue, s->hotline[line], sizeof r.aTextValue);
        reply.set(r);
        return true;
    });
    store.on(0x40c8, [s](const Request& req, Reply&) {
        const SipLineRecord r = req.record<SipLineRecord>();
        const std::uint32_t line = lineOf(r.nPort);
        if (line == 0) return false;
        std::memcpy(s->hotline[line], r.aTextValue, sizeof r.aTextValue);
        // Ends the text even when the request filled the whole field, at the cost of its last
        // character.
        s->hotline[line][sizeof r.aTextValue - 1] = '\0';
        return true;
    });
    // Answers the shared record as it stands; its text field is not filled with the hotline number
    // here.
    store.on(0x40cb, [&store](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(req.record<SipLineRecord>().nPort);
        if (line == 0) return false;
        reply.set(store.sipLine[line]);
        return true;
    });
    store.on(0x40ca, [&store](const Request& req, Reply&) {
        const SipLineRecord r = req.record<SipLineRecord>();
        const std::uint32_t line = lineOf(r.nPort);
        if (line == 0) return false;
        // Only the delay is taken over, because other command families keep their own fields in
        // this same record.
        store.sipLine[line].nHotlineDelay = r.nHotlineDelay;
        return true;
    });
}

void installH248(Store& store, const std::shared_ptr<LineServices>& s) {
    store.on(0x3047, [s](const Request&, Reply& reply) {
        H248CallerIdRecord r{};
        r.nCallerIdSignalling = s->h248CallerIdSignalling;
        reply.set(r);
        return true;
    });
    store.on(0x3046, [s](const Request& req, Reply&) {
        const H248CallerIdRecord r = req.record<H248CallerIdRecord>();
        // A set without the mask bit is still answered, but leaves the signalling unchanged.
        if ((r.usMask & tr104::kH248CallerIdSignallingMask) != 0) s->h248CallerIdSignalling = r.nCallerIdSignalling;
        return true;
    });
}

}  // namespace

// Both stacks get the same state object. Several handlers also hold a reference to the store, so
// it must stay in place for as long as they can be called.
void installLineServices(Store& store) {
    const auto state = startState(store);
    installSip(store, state);
    installH248(store, state);
}

}  // namespace tr104sim
