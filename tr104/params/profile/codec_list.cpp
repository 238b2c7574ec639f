// A SIP line's codec list: five entries per line, each with codec, priority,
// packetization period and enable. Items set through this process are cached
// in gCodecListUnit and answered from there; the others are asked of the voice
// process. The first entry's codec and packetization period also go into the
// line's DSP profile. Also the line's payload list.
//
// Departure, the kept priority. The plain rule is that a codec or packetization
// set stores the entry number as the entry's priority word, in the cached entry
// as in the SET_PORT_CODEC_LIST_UNIT_ID message. Here the message always carries
// the entry number there, but the cache keeps a priority that this process has
// set (set-mask bit 0x2): a later get answers the priority that was set, not the
// entry number that a codec or packetization set would have put over it. While
// no priority has been set here, the cache takes the entry number as the rule
// says. Either way the voice process sees the entry number in that word.
#include <cstring>

#include "tr104/params/profile/codec.hpp"
#include "tr104/params/profile/dsp_profile.hpp"
#include "tr104/params/profile/rows.hpp"

namespace tr104::profile {
namespace {

using namespace tr104::param;

// ------------------------------------------- cached entry into the profile

// A cached item of (line, entry) copied into the line's SIP DSP profile, create first.
struct CachedToProfile {
    const char* fn;  // the exported function that does it alone, named by its debug lines
    ProfileWrite<SipProfileStack> write;
    int (*place)(const char* fn, const CodecListUnit& unit, SipDspProfile& p);
};

int placeCodec(const char* fn, const CodecListUnit& u, SipDspProfile& p) noexcept {
    const Codec* c = codecByPayload(u.nCodec);
    if (c == nullptr) {
        TR104_DEBUG(fn, "param error, nType=%d\n", u.nCodec);
        return kBadArgument;
    }
    storeText(p.aCodecStr, sizeof p.aCodecStr, c->inner);
    return kOk;
}
int placePacketInterval(const char*, const CodecListUnit& u, SipDspProfile& p) noexcept {
    p.ucPakcetInterval = u.ucPacketInterval;
    return kOk;
}

void traceCachedWrite(const char* fn, ProfileStep step, u32 port, const SipDspProfile& p) noexcept {
    const FieldText name(p.aProfileName);
    if (step == ProfileStep::Created) {
        TR104_DEBUG(fn, "CREATE_PROFILE_ID nPort[%d],aProfileName=%s.\n", port, name.text);
    } else if (step == ProfileStep::Set) {
        const FieldText codec(p.aCodecStr);
        TR104_DEBUG(fn, "SET_PROFILE_CMD_ID nPort[%d],aProfileName=%s, aCodecStr=%s, ucPakcetInterval=%d.\n", port,
                    name.text, codec.text, p.ucPakcetInterval);
    } else {
        TR104_DEBUG(fn, "BIND_PROFILE_ID nPort[%d],aProfileName=%s.\n", port, name.text);
    }
}

constexpr CachedToProfile kCodecToProfile{
    "setPortProfileCodecSip", {kSipMaskCodec, Order::CreateFirst, false, traceCachedWrite}, placeCodec};
constexpr CachedToProfile kPacketIntervalToProfile{
    "setPortProfilePISip", {kSipMaskPacketInterval, Order::CreateFirst, false, traceCachedWrite}, placePacketInterval};

// The line's profile written from unit, an entry of line as the caller took it from the cache: a set
// of the codec list passes the copy it stored, so that a set of the same entry on another thread
// after it cannot put that thread's value into this call's profile message.
int unitToProfile(const CachedToProfile& row, u32 line, const CodecListUnit& unit) noexcept {
    const char* fn = row.fn;
    ProfileCall call;
    SipLineRecord status;
    if (portStatus<SipProfileStack>(call, fn, line, status) != kOk) return kFailed;
    const FieldText name(status.aProfileName);
    TR104_DEBUG(fn, "GET_PORT_STATUS_ID nPort[%d],nProfileIndex=%d,aProfileName=%s.\n", status.nPort,
                status.nProfileIndex, name.text);
    return writeDspProfile<SipProfileStack>(call, fn, line, status, row.write,
                                            [&](SipDspProfile& p, bool) { return row.place(fn, unit, p); });
}

// The exported form: (line, entry) checked, and the entry as the cache holds it now.
int cachedToProfile(const CachedToProfile& row, u32 line, u32 entry) noexcept {
    if (line < 1 || line > kLineCount) {
        TR104_DEBUG(row.fn, "param error, nLocate[2]=%d\n", line);
        return kBadArgument;
    }
    if (entry < 1 || entry > kEntries) {
        TR104_DEBUG(row.fn, "param error, nLocate[3]=%d\n", entry);
        return kBadArgument;
    }
    return unitToProfile(row, line, cachedUnit(line, entry));
}

// --------------------------------------------------------- cached items

// Where a get of an item that this process has not set finds its value.
enum class Source { CacheOrAsk, CacheOnly };

// One item of a codec list entry. get writes the caller's value from an entry (asked: the entry is
// the voice process's reply); put checks the caller's value and stores it in the entry, answering 0
// or the result that refuses it (having said why).
template <class V>
struct ListItem {
    const char* arg;
    u32 bit;
    Source source;
    bool sends;                            // a set sends the entry with SET_PORT_CODEC_LIST_UNIT_ID
    const CachedToProfile* toProfile;      // after a set of entry 1 (none: nothing)
    void (*get)(const CodecListUnit& unit, bool asked, V* out);
    int (*put)(const char* fn, const V* in, CodecListUnit& unit);
    Format<u32, ShownAs<V>, u32, u32> entry;  // the entry line: nFlag, the value, the line and the entry
    Format<u32, u32, ShownAs<V>> trace;       // after a good get: the line, the entry and the value
};

void getCodec(const CodecListUnit& u, bool, char* out) noexcept { std::strcpy(out, ConvertCodecTypeInt2Str(u.nCodec)); }
int putCodec(const char* fn, const char* in, CodecListUnit& u) noexcept {
    const int codec = ConvertCodecTypeStr2Int(in);
    if (codec == kBadArgument) {
        TR104_DEBUG(fn, "ConvertCodecTypeStr2Int error, nCodecType=%d.\n", codec);
        return kBadArgument;
    }
    u.nCodec = codec;
    return kOk;
}

void getEnable(const CodecListUnit& u, bool, u32* out) noexcept { *out = u.ucEnable != 0 ? 1 : 0; }
int putEnable(const char* fn, const u32* in, CodecListUnit& u) noexcept {
    if (*in > 1) {
        TR104_DEBUG(fn, "param pLineCodecListEnable error, *pLineCodecListEnable=%d.\n", *in);
        return kBadArgument;
    }
    u.ucEnable = static_cast<unsigned char>(*in);
    return kOk;
}

// The voice process's priority counts only for an entry that holds a codec.
void getPriority(const CodecListUnit& u, bool asked, u32* out) noexcept {
    *out = asked && u.nCodec < 0 ? 0 : u.nPriority;
}
int putPriority(const char* fn, const u32* in, CodecListUnit& u) noexcept {
    if (*in > kEntries) {
        TR104_DEBUG(fn, "param pCodecPriority error, nCodecPriority=%d.\n", *in);
        return kBadArgument;
    }
    u.nPriority = *in;
    return kOk;
}

void getPacketInterval(const CodecListUnit& u, bool, char* out) noexcept { writeDecimal(out, u.ucPacketInterval); }
int putPacketInterval(const char* fn, const char* in, CodecListUnit& u) noexcept {
    const int v = readDecimal(in);
    if (v < kMinPacketInterval || v > kMaxPacketInterval) {
        TR104_DEBUG(fn, "pkg_interval(%d) out of range <%d-%d>ms.\n", v, kMinPacketInterval, kMaxPacketInterval);
        return kFailed;
    }
    u.ucPacketInterval = static_cast<unsigned char>(v);
    return kOk;
}

constexpr ListItem<char> kCodecItem{
    "pCodecType", kUnitCodec, Source::CacheOrAsk, true, &kCodecToProfile, getCodec, putCodec,
    "nFlag[%d], *pCodecType=%s,nLocate[2]=[%d],nLocate[3]=[%d].\n", "get line [%d] index [%d] CodecType [%s].\n"};
constexpr ListItem<u32> kEnableItem{
    "pLineCodecListEnable", kUnitEnable, Source::CacheOnly, false, nullptr, getEnable, putEnable,
    "nFlag[%d], *pLineCodecListEnable=%d,nLocate[2]=[%d],nLocate[3]=[%d].\n",
    "get line [%d] index [%d] CodecListEnable [%d].\n"};
constexpr ListItem<u32> kPriorityItem{
    "pCodecPriority", kUnitPriority, Source::CacheOrAsk, false, nullptr, getPriority, putPriority,
    "nFlag[%d], *pCodecPriority=%d,nLocate[2]=[%d],nLocate[3]=[%d].\n", "get line [%d] index [%d] CodecPriority [%d].\n"};
constexpr ListItem<char> kPacketIntervalItem{
    "pLinePacketizationPeriod", kUnitPacketInterval, Source::CacheOrAsk, true, &kPacketIntervalToProfile,
    getPacketInterval, putPacketInterval, "nFlag[%d], *pLinePacketizationPeriod[%s],nLocate[2]=[%d],nLocate[3]=[%d]\n",
    "get line [%d] index [%d] LinePacketizationPeriod [%s].\n"};

template <class V>
int listItem(const ListItem<V>& row, const char* fn, u32 nFlag, V* value, const u32* nLocate) noexcept {
    if (valueMissing(fn, value, row.arg)) return kBadArgument;
    if (entryInvalid(fn, nLocate, kLineIndex, 1, kLineCount, kLineFormat)) return kBadArgument;
    if (entryInvalid(fn, nLocate, kEntryIndex, 1, kEntries, kListEntryFormat)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    const u32 entry = nLocate[kEntryIndex];
    TR104_DEBUG(fn, row.entry, nFlag, shown(nFlag, value), line, entry);
    if (nFlag == kGet) {
        CodecListUnit unit = cachedUnit(line, entry);
        const bool asked = (unit.nSetMask & row.bit) == 0 && row.source == Source::CacheOrAsk;
        if (asked) {
            unit = zeroed<CodecListUnit>();
            unit.nPort = line;
            unit.nPriority = entry;
            if (fetch(fn, unit, kGetCodecListUnit, "GET_PORT_CODEC_LIST_UNIT_ID error.\n") != kOk) return kFailed;
        }
        row.get(unit, asked, value);
        TR104_DEBUG(fn, row.trace, line, entry, shown(kSet, value));
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn, nFlag);
    CodecListUnit message;
    CodecListUnit stored;
    {
        const std::lock_guard lock(codecCacheMutex());
        CodecListUnit& unit = gCodecListUnit[cacheIndex(line, entry)];
        CodecListUnit changed = unit;
        if (const int rc = row.put(fn, value, changed); rc != kOk) return rc;
        changed.nSetMask |= row.bit;
        changed.nPort = line;
        message = changed;
        // The message names its entry in the priority word; the cache keeps a priority set here (the
        // kept-priority departure, see the head of this file).
        message.nPriority = entry;
        if (row.sends && (changed.nSetMask & kUnitPriority) == 0) changed.nPriority = entry;
        unit = changed;
        stored = changed;
    }
    if (row.sends && send(fn, message, kSetCodecListUnit, "SET_PORT_CODEC_LIST_UNIT_ID msg snd failed.\n") != kOk)
        return kFailed;
    // The profile gets the entry as this call stored it, not the cache as it is by then.
    if (entry == 1 && row.toProfile != nullptr) return unitToProfile(*row.toProfile, line, stored);
    return kOk;
}

// ----------------------------------------------------------- payload list

constexpr std::size_t kPayloadPlaces = sizeof(SipLineRecord::aCodecPayload) / sizeof(SipLineRecord::aCodecPayload[0]);
constexpr u32 kNoPayload = 0xFFFFFFFFu;

// The six payload types in their order, each once; the places left over hold no payload.
int payloadList(const char* fn, u32 nFlag, const u32* pLineCodecList, const u32* nLocate) noexcept {
    if (valueMissing(fn, pLineCodecList, "pLineCodecList")) return kBadArgument;
    if (entryInvalid(fn, nLocate, kLineIndex, 1, kLineCount, kLineFormat)) return kBadArgument;
    const u32 line = nLocate[kLineIndex];
    TR104_DEBUG(fn, "nFlag[%d], *pLineCodecList[%d, %d, %d, %d],nLocate[2]=[%d]\n", nFlag, pLineCodecList[0],
                pLineCodecList[1], pLineCodecList[2], pLineCodecList[3], line);
    if (nFlag == kGet) return kOk;
    if (nFlag != kSet) return badFlag(fn, nFlag);
    SipLineRecord rec = zeroed<SipLineRecord>();
    rec.nPort = line;
    std::size_t used = 0;
    for (std::size_t i = 0; i < kPayloadPlaces; ++i) {
        const u32 v = pLineCodecList[i];
        bool known = v == kNoPayload;
        for (std::size_t j = 0; j < used && !known; ++j) known = rec.aCodecPayload[j] == v;
        if (!known) rec.aCodecPayload[used++] = v;
    }
    if (used == 0) {
        TR104_DEBUG(fn, "param error, no code\r\n");
        return kBadArgument;
    }
    for (std::size_t i = used; i < kPayloadPlaces; ++i) rec.aCodecPayload[i] = kNoPayload;
    if (send(fn, rec, kSetPayloadList, nullptr) != kOk) {
        TR104_DEBUG(fn, "set line[%d] payLoad list msg snd failed.\n", line);
        return kFailed;
    }
    return kOk;
}

}  // namespace

int listCodecTypeSip(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    return listItem(kCodecItem, fn.fn, nFlag, value, nLocate);
}
int listEnableSip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return listItem(kEnableItem, fn.fn, nFlag, value, nLocate);
}
int listPrioritySip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return listItem(kPriorityItem, fn.fn, nFlag, value, nLocate);
}
int listPacketIntervalSip(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    return listItem(kPacketIntervalItem, fn.fn, nFlag, value, nLocate);
}
int payloadListSip(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return payloadList(fn.fn, nFlag, value, nLocate);
}

}  // namespace tr104::profile

using namespace tr104::profile;

// Helpers, not parameters (a line and an entry, no nFlag): no catalogue rule binds them.
// Their names are in the rows: a codec list set of entry 1 prints its profile lines under them too.
extern "C" TR104_API int setPortProfileCodecSip(unsigned int unLine, unsigned int unIndex) noexcept {
    return cachedToProfile(kCodecToProfile, unLine, unIndex);
}
extern "C" TR104_API int setPortProfilePISip(unsigned int unLine, unsigned int unIndex) noexcept {
    return cachedToProfile(kPacketIntervalToProfile, unLine, unIndex);
}

