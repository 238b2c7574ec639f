// The kinds of parameter that only the SIP user agent's settings use: a value
// that is its own request record (the caller's word or byte goes out and the
// reply comes back into it), a signed byte that means "on" above 0, a switch
// turned on and off by two commands, and a line tested before the value
// pointer. The values that only this client process keeps are the shared
// client-local kinds (tr104/kinds/local.hpp).
#pragma once

#include <cstdint>

#include "tr104/kinds/field.hpp"
#include "tr104/kinds/steps.hpp"

namespace tr104::sip_agent {

using namespace ::tr104::kinds;

// ------------------------------------------------------ the caller's value

// The caller's value (a word or a byte) is the whole request record: a get sends it and receives
// the reply into it, a set sends it unchanged. No check on the value.
template <class V>
struct Exchanged {
    using Value = V;
    const char* arg;
    Commands cmd;  // set 0: read-only
    Format<> getFail{};
    Format<> sendFail{};
    Format<u32> badFlag{"param error, nFlag[%d]\n"};  // none: a refused nFlag prints nothing
};

template <class V>
inline int run(const Exchanged<V>& row, Caller fn, u32 nFlag, V* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (nFlag == kGet && row.cmd.get != 0) {
        if (fetch(fn.fn, *value, row.cmd.get, nullptr) != kOk) {
            debug(fn, row.getFail);
            return kFailed;
        }
        return kOk;
    }
    if (nFlag == kSet && row.cmd.set != 0) {
        if (send(fn.fn, *value, row.cmd.set, nullptr) != kOk) {
            debug(fn, row.sendFail);
            return kFailed;
        }
        return kOk;
    }
    debug(fn, row.badFlag, nFlag);
    return kBadArgument;
}

// ------------------------------------------------------------ conversions


// A signed byte that means "on" when above 0: a get gives 1 or 0. It is switched by commands of its
// own, never written through the record.
struct Positive {
    using Value = u32;
    template <class F>
    consteval void fits() const {
        if (!IntegerField<F> || !std::is_signed_v<F>) throw "a positive test needs a signed member";
    }
    template <class F>
    bool read(const F& f, u32* out) const noexcept {
        *out = f > 0 ? 1u : 0u;
        return true;
    }
    template <class F>
    bool write(const u32*, F&) const noexcept {
        return false;
    }
};

// A switch read as one field of a record but turned on and off by two commands without a record:
// a set of 0 sends the off command, 1 and 2 the on command; any other value is refused.
template <class GetRow>
struct Switched {
    using Value = u32;
    GetRow get;
    u32 onCmd;
    u32 offCmd;
    Format<> badValue{};
    Format<> sendFail{};
};

template <class GetRow>
inline int run(const Switched<GetRow>& row, Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    if (nFlag != kSet || value == nullptr) return run(row.get, fn, nFlag, value, nLocate);
    if (*value > 2) {
        debug(fn, row.badValue);
        return kBadArgument;
    }
    if (sendBytes(fn.fn, nullptr, 0, *value == 0 ? row.offCmd : row.onCmd, nullptr) != kOk) {
        debug(fn, row.sendFail);
        return kFailed;
    }
    return kOk;
}

// ----------------------------------------------------------------- lines

// A row whose line number is tested before its value pointer.
template <class Row>
struct LineFirst {
    using Value = typename Row::Value;
    Row row;
};

template <class Row>
inline int run(const LineFirst<Row>& first, Caller fn, u32 nFlag, typename Row::Value* value,
               const u32* nLocate) noexcept {
    if (lineInvalid(fn.fn, nLocate)) return kBadArgument;
    return run(first.row, fn, nFlag, value, nLocate);
}

}  // namespace tr104::sip_agent
