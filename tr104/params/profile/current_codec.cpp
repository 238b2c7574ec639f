// The codec that a line's DSP channel runs in its current call, as the SIP
// voice process reports it (one codec per line: the transmit and receive
// parameters read the same field), and the codec used as payload type. Under
// H.248 the parameters are accepted without effect.
#include <cstring>

#include "tr104/params/profile/codec.hpp"
#include "tr104/params/profile/rows.hpp"

namespace tr104::profile {
namespace {

using namespace tr104::param;

// One value of the current-codec reply.
template <class V>
struct Current {
    using Value = V;
    const char* arg;
    void (*read)(const SipDspProfile& reply, V* out);
    Format<u32, u32> entry;         // before the checks, with nFlag and the line (none: no line)
    Format<u32> getFail;            // with the line
    Format<u32, ShownAs<V>> trace;  // with the line and the value
};

// The reply's codec name, read within its field, as TR-069 name (the empty text for one it does not know).
void readCodec(const SipDspProfile& r, char* out) noexcept {
    const FieldText name(r.aCodecStr);
    std::strcpy(out, ConvertCodecTypeInnerStr2Tr069Str(name.text));
}
void readBitRate(const SipDspProfile& r, u32* out) noexcept { *out = r.nBitRate; }
void readSilence(const SipDspProfile& r, u32* out) noexcept { *out = r.ucSilenceSuppression; }
void readPeriod(const SipDspProfile& r, u32* out) noexcept { *out = r.ucPakcetInterval; }

constexpr Current<char> kTransmitCodec{"pTransmitCodec", readCodec, {}, "get line[%d] curr transmit codec error\n",
                                       "get line[%d] curr transmit codec [%s]\n"};
constexpr Current<char> kReceiveCodec{"pReceiveCodec", readCodec, {}, "get line[%d] curr receive codec error\n", {}};
constexpr Current<u32> kTransmitBitRate{"pTransmitBitRate", readBitRate, "nFlag[%d], nLocate[2]=%d\n",
                                        "get line[%d] curr codec transmit bit rate error\n",
                                        "get line[%d] curr transmit codec [%d]\n"};
constexpr Current<u32> kReceiveBitRate{"pReceiveBitRate", readBitRate, {},
                                       "get line[%d] curr codec receive bit rate error\n",
                                       "get line[%d] curr codec receive bit rate codec [%d]\n"};
constexpr Current<u32> kTransmitSilence{"pTransmitSilenceSuppression", readSilence, {},
                                        "get line[%d] curr codec transmit silence suppression error\n",
                                        "get line[%d] curr codec transmit silence suppression [%d]\n"};
constexpr Current<u32> kReceiveSilence{"pReceiveSilenceSuppression", readSilence, {},
                                       "get line[%d] curr codec receive silence suppression error\n",
                                       "get line[%d] curr codec receive silence suppression [%d]\n"};
constexpr Current<u32> kTransmitPeriod{"pTransmitPacketizationPeriod", readPeriod, {},
                                       "get line[%d] curr codec transmit packetization period error\n",
                                       "get line[%d] curr codec transmit packetization period [%d]\n"};

template <class V>
int current(const Current<V>& row, const char* fn, u32 nFlag, V* value, const u32* nLocate) noexcept {
    if (row.entry && nLocate != nullptr) TR104_DEBUG(fn, row.entry, nFlag, nLocate[kLineIndex]);
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (entryInvalid(fn, nLocate, kLineIndex, 1, kLineCount, kLineFormat)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    const u32 line = nLocate[kLineIndex];
    SipDspProfile reply = zeroed<SipDspProfile>();
    reply.nPort = static_cast<std::uint8_t>(line);
    if (fetch(fn, reply, kGetCurrentCodecSip, nullptr) != kOk) {
        TR104_DEBUG(fn, row.getFail, line);
        return kFailed;
    }
    row.read(reply, value);
    TR104_DEBUG(fn, row.trace, line, shown(kSet, value));
    return kOk;
}

// The current transmit codec (asked through Transmit) as payload type; 0 for no codec known.
template <auto Transmit>
int codecUsedThrough(const char* fn, u32 nFlag, u32* pLineCodecUsed, const u32* location) noexcept {
    // The transmit codec functions take a writable nLocate; they only read it.
    u32* nLocate = const_cast<u32*>(location);
    if (valueMissing(fn, pLineCodecUsed, "pLineCodecUsed")) return kBadArgument;
    if (entryInvalid(fn, nLocate, kLineIndex, 1, kLineCount, kLineFormat)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    char codec[16] = {};
    if (Transmit(kGet, codec, nLocate) != kOk) {
        TR104_DEBUG(fn, "get line[%d] curr transmit codec error\n", nLocate[kLineIndex]);
        return kFailed;
    }
    u32 payloadType = 0;
    for (const Codec& c : kCodecs)
        if (std::strcmp(codec, c.tr069) == 0) payloadType = static_cast<u32>(c.payloadType);
    *pLineCodecUsed = payloadType;
    TR104_DEBUG(fn, "get Line Codec Used [%d]\n", payloadType);
    return kOk;
}

}  // namespace

int currentTransmitCodec(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    return current(kTransmitCodec, fn.fn, nFlag, value, nLocate);
}
int currentReceiveCodec(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    return current(kReceiveCodec, fn.fn, nFlag, value, nLocate);
}
int currentTransmitBitRate(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return current(kTransmitBitRate, fn.fn, nFlag, value, nLocate);
}
int currentReceiveBitRate(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return current(kReceiveBitRate, fn.fn, nFlag, value, nLocate);
}
int currentTransmitSilence(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return current(kTransmitSilence, fn.fn, nFlag, value, nLocate);
}
int currentReceiveSilence(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return current(kReceiveSilence, fn.fn, nFlag, value, nLocate);
}
int currentTransmitPeriod(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return current(kTransmitPeriod, fn.fn, nFlag, value, nLocate);
}
int codecUsed(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return codecUsedThrough<Tr104LineCurrTransmitCodec>(fn.fn, nFlag, value, nLocate);
}
int codecUsedSip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return codecUsedThrough<Tr104LineCurrTransmitCodecSip>(fn.fn, nFlag, value, nLocate);
}

}  // namespace tr104::profile
