// The codecs of the simulated gateway: each SIP line's five codec list
// entries, the line's payload list (kept in the shared line record, where the
// port status reports it), and the packetization periods each codec offers.
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "tr104/params/profile/records.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace {

constexpr std::uint32_t kEntries = 5;
constexpr std::uint32_t kNoPayload = 0xFFFFFFFFu;

// Entry e of a line's list starts with the e-th codec of the gateway.
struct StartingEntry {
    int payloadType;
    unsigned char packetInterval;
};
constexpr StartingEntry kStart[kEntries] = {{8, 20}, {0, 20}, {4, 30}, {18, 20}, {9, 20}};

// The periods, in ms, that a codec offers, by its name in the capability request.
struct Periods {
    const char* codec;
    const char* periods;
};
constexpr Periods kPeriods[] = {
    {"pcma", "10,20,30,40,50,60"}, {"pcmu", "10,20,30,40,50,60"}, {"g723low", "30,60"},
    {"g729", "10,20,30,40,50,60"}, {"g722", "10,20,30,40"},
};

struct CodecLists {
    // [line][entry], element 0 of each unused.
    std::array<std::array<CodecListUnit, kEntries + 1>, 3> unit{};
    CodecLists() {
        for (std::uint32_t line = 1; line <= 2; ++line)
            for (std::uint32_t e = 1; e <= kEntries; ++e) {
                CodecListUnit& u = unit[line][e];
                u.nPort = line;
                u.nCodec = kStart[e - 1].payloadType;
                u.nPriority = e;
                u.ucPacketInterval = kStart[e - 1].packetInterval;
                u.ucEnable = 1;
            }
    }
    // The entry a request names: its line, and its entry number in the priority word; none when either
    // is out of range.
    CodecListUnit* of(const CodecListUnit& req) {
        if (req.nPort < 1 || req.nPort > 2 || req.nPriority < 1 || req.nPriority > kEntries) return nullptr;
        return &unit[req.nPort][req.nPriority];
    }
};

void startPayloadLists(Store& store) {
    for (std::uint32_t line = 1; line <= 2; ++line) {
        auto& list = store.sipLine[line].aCodecPayload;
        for (std::uint32_t i = 0; i < std::size(list); ++i) list[i] = i < kEntries ? static_cast<std::uint32_t>(kStart[i].payloadType) : kNoPayload;
    }
}

}  // namespace

void installCodecs(Store& store) {
    startPayloadLists(store);
    auto lists = std::make_shared<CodecLists>();
    store.on(tr104::kGetCodecListUnit, [lists](const Request& req, Reply& reply) {
        const CodecListUnit* u = lists->of(req.record<CodecListUnit>());
        if (u == nullptr) return false;
        reply.set(*u);
        return true;
    });
    // A set carries the whole entry; the priority word names the entry and is kept as its priority.
    store.on(tr104::kSetCodecListUnit, [lists](const Request& req, Reply&) {
        const CodecListUnit r = req.record<CodecListUnit>();
        CodecListUnit* u = lists->of(r);
        if (u == nullptr) return false;
        u->nCodec = r.nCodec;
        u->ucPacketInterval = r.ucPacketInterval;
        u->ucSilenceSuppression = r.ucSilenceSuppression;
        u->ucEnable = r.ucEnable;
        return true;
    });
    store.on(tr104::kSetPayloadList, [&store](const Request& req, Reply&) {
        const SipLineRecord r = req.record<SipLineRecord>();
        if (r.nPort != 1 && r.nPort != 2) return false;
        std::memcpy(store.sipLine[r.nPort].aCodecPayload, r.aCodecPayload, sizeof r.aCodecPayload);
        return true;
    });
    store.on(tr104::kGetCodecPacketization, [](const Request& req, Reply& reply) {
        char text[tr104::kCodecPacketizationSize] = {};
        std::memcpy(text, req.payload.data(), sizeof text - 1);
        for (const Periods& p : kPeriods)
            if (std::string(text) == p.codec) {
                std::memset(text, 0, sizeof text);
                std::strcpy(text, p.periods);
                reply.set(text);
                return true;
            }
        return false;
    });
}

}  // namespace tr104sim
