// Protocol dispatch of the common parameter functions. A common function reads
// the active protocol once and hands its arguments unchanged to the chosen
// implementation; a protocol the parameter does not support gives -1 at once,
// with nothing written and nothing sent.
#pragma once

#include <cstdint>

#include "tr104/tr104.h"

namespace tr104::param {

inline constexpr int kOk = 0;
inline constexpr int kFailed = -1;
inline constexpr int kBadArgument = -2;

inline constexpr std::uint32_t kProtocolH248 = TR104_PROTOCOL_H248;
inline constexpr std::uint32_t kProtocolSip = TR104_PROTOCOL_SIP;

// Written by the inbound thread on a protocol notification; read once per call.
inline std::uint32_t activeProtocol() noexcept { return __atomic_load_n(&gTr104CurrProtocolType, __ATOMIC_RELAXED); }

// Both implementations.
template <auto Sip, auto H248, class... Args>
int dispatchBoth(Args... args) noexcept {
    switch (activeProtocol()) {
        case kProtocolSip: return Sip(args...);
        case kProtocolH248: return H248(args...);
        default: return kFailed;
    }
}

// SIP only: H.248 and no protocol give -1.
template <auto Sip, class... Args>
int dispatchSipOnly(Args... args) noexcept {
    return activeProtocol() == kProtocolSip ? Sip(args...) : kFailed;
}

// H.248 only: SIP and no protocol give -1.
template <auto H248, class... Args>
int dispatchH248Only(Args... args) noexcept {
    return activeProtocol() == kProtocolH248 ? H248(args...) : kFailed;
}

// SIP implementation; under H.248 the call is accepted without effect (0, nothing written).
template <auto Sip, class... Args>
int dispatchSipH248Accepted(Args... args) noexcept {
    switch (activeProtocol()) {
        case kProtocolSip: return Sip(args...);
        case kProtocolH248: return kOk;
        default: return kFailed;
    }
}

// H.248 implementation; under SIP the call is accepted without effect.
template <auto H248, class... Args>
int dispatchH248SipAccepted(Args... args) noexcept {
    switch (activeProtocol()) {
        case kProtocolH248: return H248(args...);
        case kProtocolSip: return kOk;
        default: return kFailed;
    }
}

// SIP implementation; under H.248 the common function answers by itself (Answer is called with the
// exported function's name and the arguments).
template <auto Sip, auto Answer, class... Args>
int dispatchSipH248Answered(const char* fn, Args... args) noexcept {
    switch (activeProtocol()) {
        case kProtocolSip: return Sip(args...);
        case kProtocolH248: return Answer(fn, args...);
        default: return kFailed;
    }
}

}  // namespace tr104::param

// Exported functions of the parameter families are defined with this.
#define TR104_EXPORT extern "C" TR104_API
