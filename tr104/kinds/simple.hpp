// The simplest kinds of parameter: a stub, a constant answer, and a read-only
// word asked by command. Every kind has a run() with the one signature the
// bindings call (see bind.hpp):
//   int run(const Row&, Caller, u32 nFlag, V* value, const u32* nLocate)
// nLocate is null for a parameter of the whole gateway.
#pragma once

#include "tr104/kinds/steps.hpp"

namespace tr104::param {

// A protocol variant that accepts every call without effect: 0, nothing read, written or sent.
struct Stub {};
inline constexpr Stub kStub{};

template <class V>
inline int run(const Stub&, Caller, u32, V*, const u32*) noexcept {
    return kOk;
}

// A constant answer (a capability of the gateway, or the H.248 answer of a common function).
// arg names the value pointer in the null-pointer line (none: no line).
struct Constant {
    const char* arg;
    u32 value;
    Format<u32, u32> entry{};  // after the pointer test, with nFlag and the caller's word
};

inline int answerConstant(const Constant& row, Caller fn, u32 nFlag, u32* value) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (row.entry) debug(fn, row.entry, nFlag, *value);
    if (nFlag != kGet) return badFlag(fn.fn, nFlag);
    *value = row.value;
    return kOk;
}

inline int run(const Constant& row, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    return answerConstant(row, fn, nFlag, value);
}

// A constant text (the empty text where the gateway has nothing to report).
struct ConstantText {
    const char* arg;
    const char* text;
};

inline int run(const ConstantText& row, Caller fn, u32 nFlag, char* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn.fn, nFlag);
    std::strcpy(value, row.text);
    return kOk;
}

// A read-only word asked by command: the caller's word, unchanged, is the 4-byte request record,
// and the first 4 bytes of the reply become the value.
struct WordGet {
    const char* arg;
    u32 cmd;
    const char* failText;     // e.g. "getRTCPFlag error \n"
    Format<u32> okFormat;     // e.g. "get RTCPFlag[%d]\n"
};

inline int getWord(const WordGet& row, Caller fn, u32 nFlag, u32* value) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn.fn, nFlag);
    if (fetch(fn.fn, *value, row.cmd, nullptr) != kOk) {
        say(fn, row.failText);
        return kFailed;
    }
    debug(fn, row.okFormat, *value);
    return kOk;
}

inline int run(const WordGet& row, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    return getWord(row, fn, nFlag, value);
}

}  // namespace tr104::param
