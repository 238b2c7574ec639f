// The texts that identify the simulated gateway's SIP lines: the directory
// number and the line URI (kept here, since both travel in the same field of
// the line record) and the credentials, kept in the shared line records.
#include <cstring>
#include <memory>

#include "tr104/commands/credentials.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

constexpr std::size_t kTextSize = sizeof SipLineRecord::aTextValue;

struct LineTexts {
    char number[3][kTextSize] = {"", "8001", "8002"};
    char uri[3][kTextSize] = {"", "sip:8001@10.0.0.10", "sip:8002@10.0.0.10"};
};

// A text of a request, read within its field, into a field of the same size.
void putText(char (&field)[kTextSize], const char (&text)[kTextSize]) {
    const void* end = std::memchr(text, 0, kTextSize);
    const std::size_t n = end == nullptr ? kTextSize - 1 : static_cast<std::size_t>(static_cast<const char*>(end) - text);
    std::memset(field, 0, kTextSize);
    std::memcpy(field, text, n);
}

// The line number of a request; 0 when it is not 1 or 2 (the request is then not answered).
std::uint32_t lineOf(const Request& req) {
    const std::uint32_t line = req.record<SipLineRecord>().nPort;
    return line == 1 || line == 2 ? line : 0;
}

// A text kept here per line, carried at offset 8 of the line record.
void installLineText(Store& store, std::shared_ptr<LineTexts> state, char (LineTexts::*texts)[3][kTextSize],
                     std::uint32_t getCmd, std::uint32_t setCmd) {
    store.on(getCmd, [&store, state, texts](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(req);
        if (line == 0) return false;
        SipLineRecord r = store.sipLine[line];
        r.nPort = line;
        putText(r.aTextValue, ((*state).*texts)[line]);
        reply.set(r);
        return true;
    });
    store.on(setCmd, [state, texts](const Request& req, Reply&) {
        const std::uint32_t line = lineOf(req);
        if (line == 0) return false;
        putText(((*state).*texts)[line], req.record<SipLineRecord>().aTextValue);
        return true;
    });
}

}  // namespace

void installCredentials(Store& store) {
    auto state = std::make_shared<LineTexts>();
    for (std::uint32_t line = 1; line <= 2; ++line) {
        SipLineRecord& r = store.sipLine[line];
        r.nPort = line;
        std::memset(r.aAuthUserName, 0, sizeof r.aAuthUserName);
        std::memset(r.aAuthPassword, 0, sizeof r.aAuthPassword);
        std::strcpy(r.aAuthUserName, line == 1 ? "8001" : "8002");
        std::strcpy(r.aAuthPassword, kStartPasswords[line - 1]);
    }
    installLineText(store, state, &LineTexts::number, tr104::cmd::GET_TEL_NUM_ID, tr104::cmd::SET_TEL_NUM_ID);
    installLineText(store, state, &LineTexts::uri, tr104::cmd::GET_LINE_URI_ID, tr104::cmd::SET_LINE_URI_ID);
    store.on(tr104::cmd::GET_USER_AUTHOR_ID, [&store](const Request& req, Reply& reply) {
        const std::uint32_t line = lineOf(req);
        if (line == 0) return false;
        reply.set(store.sipLine[line]);
        return true;
    });
    store.on(tr104::cmd::SET_USER_AUTHOR_ID, [&store](const Request& req, Reply&) {
        const std::uint32_t line = lineOf(req);
        if (line == 0) return false;
        const SipLineRecord in = req.record<SipLineRecord>();
        putText(store.sipLine[line].aAuthUserName, in.aAuthUserName);
        putText(store.sipLine[line].aAuthPassword, in.aAuthPassword);
        return true;
    });
}

}  // namespace tr104sim
