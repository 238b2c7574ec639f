// Deferred records: what a slot handler sends once the pieces of a record
// were collected in its slot's buffer, completed from the voice process's
// current record when a piece is missing, and sent through the handler's
// context.
#pragma once

#include <cstring>

#include "tr104/core/slots.hpp"
#include "tr104/kinds/steps.hpp"

namespace tr104::param {

// -------------------------------------------------------- deferred records

// A slot handler's record: the pending image in the slot's buffer, and the pieces that came (of the
// bits `required`). When a piece is missing, ask() fills the get request of the current record and
// the voice process's current record is fetched first; overlay() then copies the pieces that came
// over it. Returns false (nothing printed) when the fetch failed. Called with the slot's lock held.
template <class Rec, class Ask, class Overlay>
inline bool completePending(const char* fn, unsigned slot, unsigned short required, const unsigned char* buffer,
                            u32 getCmd, Rec& rec, Ask ask, Overlay overlay) noexcept {
    Rec pending;
    std::memcpy(&pending, buffer, sizeof pending);
    const auto have = static_cast<unsigned short>(gTr104CfgParamInfo[slot].CfgFlag & required);
    rec = zeroed<Rec>();
    if (have != required) {
        ask(rec, pending);
        if (fetch(fn, rec, getCmd, nullptr) != kOk) return false;
    }
    overlay(rec, pending, have);
    return true;
}

// A handler's set: the record goes out through the handler's context without waiting for a reply.
template <class Rec>
inline int sendThrough(const char* fn, IoSemMsgPara* ctx, const Rec& rec, u32 cmd, const char* failText) noexcept {
    static_assert(sizeof(Rec) <= TR104_PAYLOAD_SIZE);
    ctx->cmd_type = gCurrentModule;
    ctx->cmd = cmd;
    std::memset(ctx->aRequest, 0, sizeof ctx->aRequest);
    std::memcpy(ctx->aRequest, &rec, sizeof rec);
    if (msgSndAndRcvSem(ctx, 1) == -1) {
        say(fn, failText);
        return kFailed;
    }
    return kOk;
}

}  // namespace tr104::param
