// Change notifications: the record a notification carries, the changed values
// handed to the TR-069 agent as full paths and texts, and the forwarder of a
// notification that only one protocol has.
#pragma once

#include <cstdio>
#include <cstring>

#include "tr104/dispatch/dispatch.hpp"
#include "tr104/tr104.h"

namespace tr104::param {

// ---------------------------------------------------------- change reports

// The changed values of one notification, as full TR-069 paths and texts, built in fixed buffers.
template <int N>
class ChangeReport {
public:
    void add(const char* name, const char* value) noexcept {
        if (count_ == N) return;
        std::snprintf(names_[count_], sizeof names_[count_], "%s", name);
        std::snprintf(values_[count_], sizeof values_[count_], "%s", value);
        ++count_;
    }
    void send() noexcept {
        char* names[N];
        char* values[N];
        for (int i = 0; i < count_; ++i) {
            names[i] = names_[i];
            values[i] = values_[i];
        }
        Tr104NotifyChangeValuesToTr069(names, values, count_);
    }

private:
    char names_[N][200];
    char values_[N][256];
    int count_ = 0;
};

// The TR-069 path of the voice profile that the servers and lines belong to.
#define TR104_VOICE_PROFILE_PATH "InternetGatewayDevice.Services.VoiceService.1.VoiceProfile.1."

// A notification forwarder: the SIP implementation, or nothing under any other protocol.
template <auto Sip>
inline void forwardOnSip(VoiceModuleMsg* msg) noexcept {
    if (activeProtocol() == kProtocolSip) Sip(msg);
}

// The record of a notification: the first bytes of the frame's reply payload.
template <class Rec>
inline Rec notifiedRecord(const VoiceModuleMsg* msg) noexcept {
    static_assert(sizeof(Rec) <= TR104_PAYLOAD_SIZE);
    Rec rec;
    std::memcpy(&rec, msg->aReply, sizeof rec);
    return rec;
}

}  // namespace tr104::param
