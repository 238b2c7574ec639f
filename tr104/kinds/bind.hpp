// The bindings of exported parameter functions, expanded from a family's
// catalogue (tr104/params/<family>/catalogue.hpp). A catalogue line
//
//   P(name, SHAPE, VALUE, size, ACCESS, RULE, IMPLS, "TR-069 path", ctl traits)
//
// defines the common function `name` by its protocol RULE and the exported
// implementations IMPLS (nameSip, nameH248) from the rows of the struct
// ::tr104::rows::name:
//
//   sip, h248    the rows of the exported implementations (any kind with a run(), or kStub)
//   onH248       SIP_H248_ANSWERED: the row the common function answers with under H.248
//   common       ANY: the row that answers under every protocol
//   checks       ARGS_FIRST: the pointer and instance tests made before dispatch
//   onSip/onH248 ROUTED: the functions the common function calls (nullptr: -1)
//
// SHAPE is the C signature: DEVICE (nFlag, value), LINE (nFlag, value, nLocate), and DEVICE_INT /
// LINE_INT with int nFlag and nLocate. VALUE is the value's C type: WORD (unsigned int), BYTE
// (unsigned char), TEXT (char), FLOAT (float), WORDS (unsigned int, a list of size words).
// A member that fits no rule is MANUAL with IMPLS NONE and written by hand beside the rows, with a
// comment saying why; its catalogue line still gives its path and access.
//
// The definitions must agree with the declarations of the public header: a signature or value type
// that differs does not compile.
#pragma once

#include <type_traits>

#include "tr104/dispatch/dispatch.hpp"
#include "tr104/kinds/simple.hpp"

namespace tr104::param {

// Runs a row for an exported function whose value type is V: the row's kind must take V.
template <class V, class Row>
inline int runAs(const Row& row, Caller fn, u32 nFlag, V* value, const u32* nLocate) noexcept {
    if constexpr (requires { typename Row::Value; })
        static_assert(std::is_same_v<typename Row::Value, V>, "the row's value type is not the function's");
    return run(row, fn, nFlag, value, nLocate);
}

// The tests a common function makes before it dispatches (ARGS_FIRST): the value pointer, then the
// instance number.
struct ArgsFirst {
    const char* arg;
    int index;
    u32 lo;
    u32 hi;
};
inline bool argsRefused(const ArgsFirst& c, Caller fn, const void* value, const u32* nLocate) noexcept {
    if (valueMissing(fn.fn, value, c.arg)) return true;
    return instanceInvalid(fn.fn, nLocate, c.index, c.lo, c.hi);
}

template <class Fn>
using FnPtr = Fn*;

// ROUTED: dispatch to given functions; a protocol whose function is nullptr (of type nullptr_t) gives
// -1. Told apart by type, not by comparing a function's address, which is no constant expression in
// every build (instrumented builds among them).
template <auto Sip, auto H248, class... Args>
int dispatchRouted(Args... args) noexcept {
    switch (activeProtocol()) {
        case kProtocolSip:
            if constexpr (!std::is_null_pointer_v<decltype(Sip)>) return Sip(args...);
            else return kFailed;
        case kProtocolH248:
            if constexpr (!std::is_null_pointer_v<decltype(H248)>) return H248(args...);
            else return kFailed;
        default: return kFailed;
    }
}

}  // namespace tr104::param

namespace tr104::rows {}

// ------------------------------------------------------------------ shapes
#define TR104_PARAMS_DEVICE(V) unsigned int nFlag, V* pValue
#define TR104_PARAMS_LINE(V) unsigned int nFlag, V* pValue, unsigned int* nLocate
#define TR104_PARAMS_DEVICE_INT(V) int nFlag, V* pValue
#define TR104_PARAMS_LINE_INT(V) int nFlag, V* pValue, int* nLocate
#define TR104_ARGS_DEVICE nFlag, pValue
#define TR104_ARGS_LINE nFlag, pValue, nLocate
#define TR104_ARGS_DEVICE_INT nFlag, pValue
#define TR104_ARGS_LINE_INT nFlag, pValue, nLocate
// What a row's run() is given: nFlag as an unsigned word, nLocate as unsigned words (a signed
// comparison is the row's to make).
#define TR104_RUNARGS_DEVICE nFlag, pValue, nullptr
#define TR104_RUNARGS_LINE nFlag, pValue, nLocate
#define TR104_RUNARGS_DEVICE_INT static_cast<unsigned int>(nFlag), pValue, nullptr
#define TR104_RUNARGS_LINE_INT \
    static_cast<unsigned int>(nFlag), pValue, reinterpret_cast<const unsigned int*>(nLocate)

// ------------------------------------------------------------------ values
#define TR104_VALUE_WORD unsigned int
#define TR104_VALUE_WORDS unsigned int
#define TR104_VALUE_BYTE unsigned char
#define TR104_VALUE_TEXT char
#define TR104_VALUE_FLOAT float
#define TR104_VALUE_INT int

// ------------------------------------------------------------------ implementations
#define TR104_IMPL(SHAPE, V, fname, row)                                                                  \
    extern "C" TR104_API int fname(TR104_PARAMS_##SHAPE(V)) noexcept {                                    \
        return ::tr104::param::runAs<V>((row), ::tr104::Caller(#fname), TR104_RUNARGS_##SHAPE);           \
    }
#define TR104_IMPLS_SIP_H248(SHAPE, V, name, R) \
    TR104_IMPL(SHAPE, V, name##Sip, R::sip)     \
    TR104_IMPL(SHAPE, V, name##H248, R::h248)
#define TR104_IMPLS_SIP(SHAPE, V, name, R) TR104_IMPL(SHAPE, V, name##Sip, R::sip)
#define TR104_IMPLS_H248(SHAPE, V, name, R) TR104_IMPL(SHAPE, V, name##H248, R::h248)
#define TR104_IMPLS_NONE(SHAPE, V, name, R)

// ------------------------------------------------------------------ common functions
#define TR104_COMMON_DEFINE(SHAPE, V, name, ...)                                 \
    extern "C" TR104_API int name(TR104_PARAMS_##SHAPE(V)) noexcept { __VA_ARGS__ }
#define TR104_COMMON_BOTH(SHAPE, V, name, R) \
    TR104_COMMON_DEFINE(SHAPE, V, name, return ::tr104::param::dispatchBoth<name##Sip, name##H248>(TR104_ARGS_##SHAPE);)
#define TR104_COMMON_SIP_ONLY(SHAPE, V, name, R) \
    TR104_COMMON_DEFINE(SHAPE, V, name, return ::tr104::param::dispatchSipOnly<name##Sip>(TR104_ARGS_##SHAPE);)
#define TR104_COMMON_H248_ONLY(SHAPE, V, name, R) \
    TR104_COMMON_DEFINE(SHAPE, V, name, return ::tr104::param::dispatchH248Only<name##H248>(TR104_ARGS_##SHAPE);)
#define TR104_COMMON_SIP_H248_ACCEPTED(SHAPE, V, name, R) \
    TR104_COMMON_DEFINE(SHAPE, V, name,                   \
                        return ::tr104::param::dispatchSipH248Accepted<name##Sip>(TR104_ARGS_##SHAPE);)
#define TR104_COMMON_H248_SIP_ACCEPTED(SHAPE, V, name, R) \
    TR104_COMMON_DEFINE(SHAPE, V, name,                   \
                        return ::tr104::param::dispatchH248SipAccepted<name##H248>(TR104_ARGS_##SHAPE);)
#define TR104_COMMON_SIP_H248_ANSWERED(SHAPE, V, name, R)                                                  \
    TR104_COMMON_DEFINE(SHAPE, V, name, switch (::tr104::param::activeProtocol()) {                       \
        case ::tr104::param::kProtocolSip: return name##Sip(TR104_ARGS_##SHAPE);                          \
        case ::tr104::param::kProtocolH248:                                                               \
            return ::tr104::param::runAs<V>(R::onH248, ::tr104::Caller(#name), TR104_RUNARGS_##SHAPE);    \
        default: return ::tr104::param::kFailed;                                                          \
    })
#define TR104_COMMON_ARGS_FIRST(SHAPE, V, name, R)                                                         \
    TR104_COMMON_DEFINE(SHAPE, V, name,                                                                   \
        if (::tr104::param::argsRefused(R::checks, ::tr104::Caller(#name), pValue,                        \
                                        reinterpret_cast<const unsigned int*>(nLocate)))                  \
            return ::tr104::param::kBadArgument;                                                          \
        return ::tr104::param::dispatchSipOnly<name##Sip>(TR104_ARGS_##SHAPE);)
#define TR104_COMMON_ROUTED(SHAPE, V, name, R) \
    TR104_COMMON_DEFINE(SHAPE, V, name, return ::tr104::param::dispatchRouted<R::onSip, R::onH248>(TR104_ARGS_##SHAPE);)
#define TR104_COMMON_ANY(SHAPE, V, name, R) \
    TR104_COMMON_DEFINE(SHAPE, V, name,     \
                        return ::tr104::param::runAs<V>(R::common, ::tr104::Caller(#name), TR104_RUNARGS_##SHAPE);)
#define TR104_COMMON_MANUAL(SHAPE, V, name, R)

// ------------------------------------------------------------------ the catalogue line
// The exported implementations first, so that the common function finds them declared.
#define TR104_BIND(name, SHAPE, VALUE, size, ACCESS, RULE, IMPLS, path, ctl)          \
    TR104_IMPLS_##IMPLS(SHAPE, TR104_VALUE_##VALUE, name, ::tr104::rows::name)        \
    TR104_COMMON_##RULE(SHAPE, TR104_VALUE_##VALUE, name, ::tr104::rows::name)
