// The SIP server record, and the steps that the server and credential
// families share: texts kept within their fields, a deferred record completed
// from the voice process's current one, a handler's send through its context,
// and the change report handed to the TR-069 agent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "tr104/core/slots.hpp"
#include "tr104/dispatch/param.hpp"
#include "tr104/dispatch/record_field.hpp"
#include "tr104/params/line_sip/records.hpp"
#include "tr104/tr104.h"

namespace tr104 {

// The SIP server record (276 bytes): a proxy, registrar or outbound proxy, chosen by nServerFlag.
// In a get only nServerFlag is set; the voice process answers the whole record of that server.
struct SipServerRecord {
    std::uint8_t aReserved[40];
    std::uint32_t nUseIpOrHostname;  // 1: aHostAddr is a dotted IPv4 address or empty; 0: a host name
    std::uint32_t nServerFlag;       // 1 primary, 2 secondary; 0 in a get: the server in use
    char aHostAddr[70];              // at most 65 characters
    std::uint16_t usPort;
    char aActiveHostAddr[156];  // host of the proxy in use (reply to a proxy get with nServerFlag 0)
};

static_assert(sizeof(SipServerRecord) == 276);
static_assert(offsetof(SipServerRecord, nUseIpOrHostname) == 40);
static_assert(offsetof(SipServerRecord, nServerFlag) == 44);
static_assert(offsetof(SipServerRecord, aHostAddr) == 48);
static_assert(offsetof(SipServerRecord, usPort) == 118);
static_assert(offsetof(SipServerRecord, aActiveHostAddr) == 120);

// The credential commands carry the SIP line record; these are the fields they use.
static_assert(offsetof(SipLineRecord, nPort) == 0);
static_assert(offsetof(SipLineRecord, aTextValue) == 8 && sizeof(SipLineRecord::aTextValue) == 66);
static_assert(offsetof(SipLineRecord, aAuthUserName) == 224 && sizeof(SipLineRecord::aAuthUserName) == 66);
static_assert(offsetof(SipLineRecord, aAuthPassword) == 290 && sizeof(SipLineRecord::aAuthPassword) == 66);

// Both records are kept as images in a slot's buffer.
static_assert(sizeof(SipServerRecord) <= TR104_CFG_PARAM_BUFFER_SIZE);
static_assert(sizeof(SipLineRecord) <= TR104_CFG_PARAM_BUFFER_SIZE);

// Hosts, directory numbers, URIs and credentials: at most 65 characters, whatever their field.
inline constexpr std::size_t kTextMax = 65;

}  // namespace tr104

namespace tr104::param {

// ------------------------------------------------------------------ texts

// Whether a caller's text has more than max characters (read no further than max + 1).
inline bool textTooLong(const char* text, std::size_t max) noexcept { return boundedLength(text, max + 1) > max; }

// Puts at most max characters of a text into a field of capacity bytes; the whole field is cleared
// first, so no tail of an earlier text survives.
inline void putText(char* field, std::size_t capacity, const char* text, std::size_t max) noexcept {
    std::memset(field, 0, capacity);
    const std::size_t limit = max < capacity ? max : capacity - 1;
    std::memcpy(field, text, boundedLength(text, limit));
}
template <std::size_t N>
inline void putText(char (&field)[N], const char* text) noexcept {
    putText(field, N, text, kTextMax);
}

// Hands on at most max characters of a field of capacity bytes (and never the field's last byte),
// terminated; the field is read within its bounds.
inline void takeText(char* out, const char* field, std::size_t capacity, std::size_t max) noexcept {
    const std::size_t n = boundedLength(field, capacity - 1 < max ? capacity - 1 : max);
    std::memcpy(out, field, n);
    out[n] = '\0';
}
template <std::size_t N>
inline void takeText(char* out, const char (&field)[N]) noexcept {
    takeText(out, field, N, kTextMax);
}

// A text of a record, terminated, for a debug line or a report.
struct TextOf {
    char text[kTextMax + 1];
    template <std::size_t N>
    explicit TextOf(const char (&field)[N]) noexcept {
        takeText(text, field);
    }
};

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
