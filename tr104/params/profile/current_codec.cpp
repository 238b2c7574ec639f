// The codec that a line's DSP channel runs in its current call, as the SIP
// voice process reports it (one codec per line: the transmit and receive
// parameters read the same field), and the codec used as payload type. Under
// H.248 the parameters are accepted without effect.
#include <cstring>

#include "tr104/params/profile/codec.hpp"

namespace tr104::profile {
namespace {

using namespace tr104::param;

// One value of the current-codec reply.
template <class V>
struct Current {
    using Value = V;
    const char* arg;
    void (*read)(const SipDspProfile& reply, V* out);
    const char* entry;    // before the checks, with nFlag and the line (none: no line)
    const char* getFail;  // with the line
    const char* trace;    // with the line and the value
};

// The reply's codec name, read within its field, as TR-069 name (the empty text for one it does not know).
void readCodec(const SipDspProfile& r, char* out) noexcept {
    const FieldText name(r.aCodecStr);
    std::strcpy(out, ConvertCodecTypeInnerStr2Tr069Str(name.text));
}
void readBitRate(const SipDspProfile& r, u32* out) noexcept { *out = r.nBitRate; }
void readSilence(const SipDspProfile& r, u32* out) noexcept { *out = r.ucSilenceSuppression; }
void readPeriod(const SipDspProfile& r, u32* out) noexcept { *out = r.ucPakcetInterval; }

constexpr Current<char> kTransmitCodec{"pTransmitCodec", readCodec, nullptr, "get line[%d] curr transmit codec error\n",
                                       "get line[%d] curr transmit codec [%s]\n"};
constexpr Current<char> kReceiveCodec{"pReceiveCodec", readCodec, nullptr, "get line[%d] curr receive codec error\n",
                                      nullptr};
constexpr Current<u32> kTransmitBitRate{"pTransmitBitRate", readBitRate, "nFlag[%d], nLocate[2]=%d\n",
                                        "get line[%d] curr codec transmit bit rate error\n",
                                        "get line[%d] curr transmit codec [%d]\n"};
constexpr Current<u32> kReceiveBitRate{"pReceiveBitRate", readBitRate, nullptr,
                                       "get line[%d] curr codec receive bit rate error\n",
                                       "get line[%d] curr codec receive bit rate codec [%d]\n"};
constexpr Current<u32> kTransmitSilence{"pTransmitSilenceSuppression", readSilence, nullptr,
                                        "get line[%d] curr codec transmit silence suppression error\n",
                                        "get line[%d] curr codec transmit silence suppression [%d]\n"};
constexpr Current<u32> kReceiveSilence{"pReceiveSilenceSuppression", readSilence, nullptr,
                                       "get line[%d] curr codec receive silence suppression error\n",
                                       "get line[%d] curr codec receive silence suppression [%d]\n"};
constexpr Current<u32> kTransmitPeriod{"pTransmitPacketizationPeriod", readPeriod, nullptr,
                                       "get line[%d] curr codec transmit packetization period error\n",
                                       "get line[%d] curr codec transmit packetization period [%d]\n"};

inline const char* traced(const char* v) noexcept { return v; }
inline u32 traced(const u32* v) noexcept { return *v; }

template <class V>
int current(const Current<V>& row, const char* fn, u32 nFlag, V* value, const u32* nLocate) noexcept {
    if (row.entry != nullptr && nLocate != nullptr) sayf(fn, row.entry, nFlag, nLocate[kLineIndex]);
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (entryInvalid(fn, nLocate, kLineIndex, 1, kLineCount, kLineFormat)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    const u32 line = nLocate[kLineIndex];
    SipDspProfile reply = zeroed<SipDspProfile>();
    reply.nPort = static_cast<std::uint8_t>(line);
    if (fetch(fn, reply, kGetCurrentCodecSip, nullptr) != kOk) {
        sayf(fn, row.getFail, line);
        return kFailed;
    }
    row.read(reply, value);
    sayf(fn, row.trace, line, traced(value));
    return kOk;
}

// The current transmit codec (asked through Transmit) as payload type; 0 for no codec known.
template <auto Transmit>
int codecUsed(const char* fn, u32 nFlag, u32* pLineCodecUsed, u32* nLocate) noexcept {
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
}  // namespace tr104::profile

using namespace tr104::profile;
using namespace tr104::param;

#define TR104_CURRENT(name, row, V)                                                              \
    TR104_EXPORT int name##Sip(unsigned int nFlag, V* pValue, unsigned int* nLocate) noexcept {  \
        return current(row, #name "Sip", nFlag, pValue, nLocate);                                \
    }                                                                                            \
    TR104_LINE_STUB(name##H248, V)                                                               \
    TR104_LINE_BOTH(name, V)

TR104_CURRENT(Tr104LineCurrTransmitCodec, kTransmitCodec, char)
TR104_CURRENT(Tr104LineCurrReceiveCodec, kReceiveCodec, char)
TR104_CURRENT(Tr104LineCurrTransmitBitRate, kTransmitBitRate, unsigned int)
TR104_CURRENT(Tr104LineCurrReceiveBitRate, kReceiveBitRate, unsigned int)
TR104_CURRENT(Tr104LineCurrTransmitSilenceSuppression, kTransmitSilence, unsigned int)
TR104_CURRENT(Tr104LineCurrReceiveSilenceSuppression, kReceiveSilence, unsigned int)
TR104_CURRENT(Tr104LineCurrTransmitPacketizationPeriod, kTransmitPeriod, unsigned int)

// One function for every protocol: the common one asks through the common transmit codec, the SIP
// variant through the SIP one, the H.248 variant through the common one again.
TR104_EXPORT int Tr104LineCodecUsed(unsigned int nFlag, unsigned int* pLineCodecUsed, unsigned int* nLocate) noexcept {
    return codecUsed<Tr104LineCurrTransmitCodec>("Tr104LineCodecUsed", nFlag, pLineCodecUsed, nLocate);
}
TR104_EXPORT int Tr104LineCodecUsedSip(unsigned int nFlag, unsigned int* pLineCodecUsed, unsigned int* nLocate) noexcept {
    return codecUsed<Tr104LineCurrTransmitCodecSip>("Tr104LineCodecUsedSip", nFlag, pLineCodecUsed, nLocate);
}
TR104_EXPORT int Tr104LineCodecUsedH248(unsigned int nFlag, unsigned int* pLineCodecUsed,
                                        unsigned int* nLocate) noexcept {
    return codecUsed<Tr104LineCurrTransmitCodec>("Tr104LineCodecUsedH248", nFlag, pLineCodecUsed, nLocate);
}
