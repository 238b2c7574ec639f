// The shared one-line bindings of exported parameter functions. V is the
// caller's value type; the line forms take nLocate, the device forms do not.
// A family binds its implementations to rows with its kind's own binding and
// its common functions and stubs with these.
#pragma once

#include "tr104/dispatch/dispatch.hpp"

// A protocol variant that accepts every call without effect: 0, nothing written, nothing sent.
#define TR104_LINE_STUB(name, V) \
    TR104_EXPORT int name(unsigned int, V*, unsigned int*) noexcept { return ::tr104::param::kOk; }
#define TR104_DEVICE_STUB(name, V) \
    TR104_EXPORT int name(unsigned int, V*) noexcept { return ::tr104::param::kOk; }

// A common function: the dispatch variant (the trailing arguments) is called with the arguments unchanged.
#define TR104_LINE_COMMON(name, V, ...)                                                    \
    TR104_EXPORT int name(unsigned int nFlag, V* pValue, unsigned int* nLocate) noexcept { \
        return __VA_ARGS__(nFlag, pValue, nLocate);                                        \
    }
#define TR104_DEVICE_COMMON(name, V, ...)                                \
    TR104_EXPORT int name(unsigned int nFlag, V* pValue) noexcept {      \
        return __VA_ARGS__(nFlag, pValue);                               \
    }

// The common dispatch variants by the implementations' names (nameSip, nameH248).
#define TR104_LINE_BOTH(name, V) TR104_LINE_COMMON(name, V, ::tr104::param::dispatchBoth<name##Sip, name##H248>)
#define TR104_DEVICE_BOTH(name, V) TR104_DEVICE_COMMON(name, V, ::tr104::param::dispatchBoth<name##Sip, name##H248>)
#define TR104_LINE_SIP_ONLY(name, V) TR104_LINE_COMMON(name, V, ::tr104::param::dispatchSipOnly<name##Sip>)
#define TR104_DEVICE_SIP_ONLY(name, V) TR104_DEVICE_COMMON(name, V, ::tr104::param::dispatchSipOnly<name##Sip>)
