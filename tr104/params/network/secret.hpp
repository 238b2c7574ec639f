// The PPPoE password: a text field of a masked record that no debug line
// shows (a fixed mask stands in its place, never the text or its length), and
// whose copies on this library's stack are cleared once sent or read.
#pragma once

#include <cstddef>
#include <cstring>

#include "tr104/kinds/field.hpp"

namespace tr104::network {

using namespace ::tr104::param;

inline constexpr const char* kSecretShown = "******";

template <class Rec, std::size_t N>
struct SecretText {
    const char* arg;
    char (Rec::*member)[N];
    std::uint32_t Rec::*mask;
    u32 maskBit;
    u32 getCmd;
    u32 setCmd;
    Format<u32, const char*> entry;  // nFlag and the mask
    const char* getFail;
    Format<const char*> trace;       // the mask
    const char* tooLong;
    const char* sendFail;
};

template <class Rec, std::size_t N>
inline int run(const SecretText<Rec, N>& row, Caller fn, u32 nFlag, char* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    debug(fn, row.entry, nFlag, kSecretShown);
    IoSemMsgPara ctx;
    tr104MsgInit(&ctx);
    Rec rec = zeroed<Rec>();
    int rc;
    if (nFlag == kGet) {
        rc = CfgPreHandleGetParam(&ctx, &rec, sizeof rec, row.getCmd) == 0 ? kOk : kFailed;
        if (rc == kOk) {
            (void)copyTextOut(value, N, rec.*row.member, N - 1);
            debug(fn, row.trace, kSecretShown);
        } else {
            say(fn, row.getFail);
        }
    } else if (nFlag == kSet) {
        if (!storeText(rec.*row.member, N, value)) {
            say(fn, row.tooLong);
            return kBadArgument;
        }
        rec.*row.mask = row.maskBit;
        ctx.cmd = row.setCmd;
        std::memcpy(ctx.aRequest, &rec, sizeof rec);
        rc = msgSndAndRcvSem(&ctx, 1) == -1 ? kFailed : kOk;
        if (rc != kOk) say(fn, row.sendFail);
    } else {
        return badFlag(fn.fn, nFlag);
    }
    // Cleared in a way the compiler may not leave out as a dead store.
    explicit_bzero(&rec, sizeof rec);
    explicit_bzero(&ctx, sizeof ctx);
    return rc;
}

}  // namespace tr104::network
