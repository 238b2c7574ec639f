// The codec vocabulary with its exported conversions, the per-process codec
// caches, and the fixed codec tables: the capability codecs and the fixed
// values of a line's codec list entries.
#include "tr104/params/profile/codec.hpp"

#include "tr104/params/profile/rows.hpp"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

using tr104::profile::kCodecs;

// The values are given by position, so they depend on the member order of CodecListUnit. Being
// constexpr, the function lets the cache below be filled at constant initialization, before any
// code runs.
constexpr CodecListUnit startingUnit(unsigned line) { return {line, 0, tr104::profile::kNoCodec, 0, 0, 0, 1, 0}; }
// entry counts from 0 but the stored priority from 1: entry 2 gives "g723low" with priority 3. The
// name is copied by hand because strcpy cannot run in a constant expression, and p{} has already
// zeroed the array, which supplies the terminator.
constexpr H248CodecPriority startingPriority(std::size_t entry) {
    H248CodecPriority p{};
    for (std::size_t i = 0; kCodecs[entry].capabilityInner[i] != '\0'; ++i) p.aCodecName[i] = kCodecs[entry].capabilityInner[i];
    p.nPriority = static_cast<unsigned>(entry + 1);
    return p;
}

}  // namespace

extern "C" {

// Starts with the values that CodecListUnitConfigInit gives, so that a client that never runs the
// start-up sees the same cache.
TR104_API CodecListUnit gCodecListUnit[10] = {
    startingUnit(1), startingUnit(1), startingUnit(1), startingUnit(1), startingUnit(1),
    startingUnit(2), startingUnit(2), startingUnit(2), startingUnit(2), startingUnit(2),
};

// Two runs of five in the order of kCodecs, the priorities starting again at 1 in the second run.
TR104_API H248CodecPriority gH248CodecPriorityList[10] = {
    startingPriority(0), startingPriority(1), startingPriority(2), startingPriority(3), startingPriority(4),
    startingPriority(0), startingPriority(1), startingPriority(2), startingPriority(3), startingPriority(4),
};

}  // extern "C"

namespace tr104::profile {

static_assert(sizeof gCodecListUnit / sizeof gCodecListUnit[0] == 2 * kEntries);
static_assert(sizeof gH248CodecPriorityList / sizeof gH248CodecPriorityList[0] == 2 * kEntries);

// A function-local static is constructed on first use, thread-safely, so the lock also works when
// called during another file's static initialization. It is not recursive: a caller that holds it
// must not call cachedUnit.
std::mutex& codecCacheMutex() noexcept {
    static std::mutex m;
    return m;
}

// Returning a copy lets the caller go on to slow work, such as a message to the voice process,
// without holding the lock. line and entry are not checked here and both count from 1; a line of 0
// would wrap to a huge index.
CodecListUnit cachedUnit(u32 line, u32 entry) noexcept {
    const std::lock_guard lock(codecCacheMutex());
    return gCodecListUnit[cacheIndex(line, entry)];
}

// Absence is told by a null pointer because payload type 0 is a real codec, G.711MuLaw. kNoCodec
// matches no row and so gives null too.
const Codec* codecByPayload(int payloadType) noexcept {
    for (const Codec& c : kCodecs)
        if (c.payloadType == payloadType) return &c;
    return nullptr;
}

const Codec* codecByInner(const char* name, std::size_t size) noexcept {
    // The field may be filled to its last byte without a terminator, so its length is bounded
    // first. Comparing lengths before bytes keeps "g72" from matching "g722".
    const std::size_t n = param::boundedLength(name, size);
    for (const Codec& c : kCodecs)
        if (std::strlen(c.inner) == n && std::memcmp(c.inner, name, n) == 0) return &c;
    return nullptr;
}

bool entryInvalid(const char* fn, const u32* nLocate, int index, u32 lo, u32 hi, Format<u32> format) noexcept {
    if (nLocate == nullptr) {
        TR104_DEBUG(fn, "param error, nLocate is null\n");
        return true;
    }
    const u32 v = nLocate[index];
    if (v >= lo && v <= hi) return false;
    TR104_DEBUG(fn, format, v);
    return true;
}

int readDecimal(const char* text) noexcept {
    while (*text == ' ') ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long v = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        v = v * 10 + (*text - '0');
        if (v > INT_MAX) {
            // One past INT_MAX is the magnitude of INT_MIN, so one cap serves both signs:
            // "-99999999999" stops here at 2147483648 and is negated to INT_MIN, while the same
            // digits without a sign are lowered to INT_MAX below. Leaving the loop also keeps v
            // from overflowing on long texts.
            v = static_cast<long long>(INT_MAX) + 1;
            break;
        }
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    return static_cast<int>(v);
}

// The longest result, "-2147483648", takes 12 bytes with its terminator. out is written without a
// size check, so the caller must provide room for its value range.
void writeDecimal(char* out, int value) noexcept {
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%d", value);
    std::memcpy(out, text, static_cast<std::size_t>(n) + 1);
}

// ------------------------------------------------------ fixed codec tables

namespace {

using namespace tr104::param;

// The TR-069 name of a table entry, whatever a line's list holds there.
struct EntryName {
    int index;                  // nLocate index of the entry
    Format<u32> range;          // said for an entry outside 1 to 5
    Format<const char*> trace;
};
constexpr EntryName kCapabilityName{1, "param error, nLocate[1][%d]\n", "get Line Codec Type = %s\n"};
// The line in nLocate[2] is not looked at, since the name depends on the entry alone.
constexpr EntryName kListName{kEntryIndex, "param error, nLocate[3][%d]\n", "get codec list type [%s]\n"};

int entryName(const EntryName& row, const char* fn, u32 nFlag, char* pCodecType, const u32* nLocate) noexcept {
    if (valueMissing(fn, pCodecType, "pCodecType")) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    if (entryInvalid(fn, nLocate, row.index, 1, kEntries, row.range)) return kBadArgument;
    std::strcpy(pCodecType, codecAt(nLocate[row.index]).tr069);
    TR104_DEBUG(fn, row.trace, static_cast<const char*>(pCodecType));
    return kOk;
}

// The bit rate of a table entry: of the capability table, or of a line's list (which checks the line).
struct EntryBitRate {
    bool perLine;
    int index;
    Format<u32> range;
};
constexpr EntryBitRate kCapabilityBitRate{false, 1, "param error, nLocate[1]=%d\n"};
constexpr EntryBitRate kListBitRate{true, kEntryIndex, kListEntryFormat};

// Here the indexes are checked before the flag, the reverse of entryName, so a set with a bad
// entry returns kBadArgument. For entry 3 the payload type is 4 and the answer 5300.
int entryBitRate(const EntryBitRate& row, const char* fn, u32 nFlag, u32* pLineBitRate, const u32* nLocate) noexcept {
    if (valueMissing(fn, pLineBitRate, "pLineBitRate")) return kBadArgument;
    if (row.perLine && entryInvalid(fn, nLocate, kLineIndex, 1, kLineCount, kLineFormat)) return kBadArgument;
    if (entryInvalid(fn, nLocate, row.index, 1, kEntries, row.range)) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    const int payloadType = codecAt(nLocate[row.index]).payloadType;
    *pLineBitRate = static_cast<u32>(tr104GetBitRateByCodecEnum(payloadType));
    if (row.perLine)
        TR104_DEBUG(fn, "get port[%d] payload type[%d] Line Bit Rate[%d] ok \n", nLocate[kLineIndex], payloadType,
                    *pLineBitRate);
    else
        TR104_DEBUG(fn, "get payload type[%d] Line Bit Rate[%d] ok \n", payloadType, *pLineBitRate);
    return kOk;
}

// The voice process's list of packetization periods for a capability codec: the request carries the
// codec's name in a 256-byte text, and the answer text comes back in the same place. The caller's
// buffer is written only by a good answer, terminated within its 256 bytes.
int codecPacketizationPeriod(const char* fn, u32 nFlag, char* pPacketizationPeriod, const u32* nLocate) noexcept {
    if (valueMissing(fn, pPacketizationPeriod, "pPacketizationPeriod")) return kBadArgument;
    if (entryInvalid(fn, nLocate, 1, 1, kEntries, "param error, nLocate[1][%d]\n")) return kBadArgument;
    // The request is built in a local buffer, zeroed so that the bytes after the codec name are
    // defined, and a failed fetch leaves the caller's text as it was.
    char text[kCodecPacketizationSize] = {};
    std::strcpy(text, codecAt(nLocate[1]).capabilityInner);
    if (nFlag != kGet) return badFlag(fn, nFlag);
    if (fetch(fn, text, kGetCodecPacketization, "get codec packetization period error\n") != kOk) return kFailed;
    // The reply may fill the whole buffer, so the last byte is forced to zero before the text is
    // printed or handed on.
    text[sizeof text - 1] = '\0';
    // The full buffer is copied whatever the length of the text, so the caller must own all
    // kCodecPacketizationSize bytes.
    std::memcpy(pPacketizationPeriod, text, sizeof text);
    TR104_DEBUG(fn, "get Codec Packetization Period = %s\n", text);
    return kOk;
}

}  // namespace
}  // namespace tr104::profile

using namespace tr104::profile;
using namespace tr104::param;

// ---------------------------------------------------------------- exported
// The codec conversions and the cache reset are helpers, not parameters: no catalogue rule binds them.

TR104_EXPORT void CodecListUnitConfigInit(void) noexcept {
    // The lock is held over the whole reset, so a reader under the same lock cannot find some
    // entries reset and others not. Values set earlier are dropped; gH248CodecPriorityList is left
    // alone.
    const std::lock_guard lock(codecCacheMutex());
    for (u32 line = 1; line <= 2; ++line)
        for (u32 entry = 1; entry <= kEntries; ++entry) gCodecListUnit[cacheIndex(line, entry)] = startingUnit(line);
}

// Names match without regard to case, so "g.729" gives 18. An empty name is not an error: it
// yields kNoCodec with no debug line.
TR104_EXPORT int ConvertCodecTypeStr2Int(const char* pCodecType) noexcept {
    if (pCodecType != nullptr) {
        if (pCodecType[0] == '\0') return kNoCodec;
        for (const Codec& c : kCodecs)
            if (stricmp(pCodecType, c.tr069) == 0) return c.payloadType;
    }
    TR104_DEBUG("ConvertCodecTypeStr2Int", "param error, *pCodecType=%s.\n", pCodecType != nullptr ? pCodecType : "");
    return kBadArgument;
}

// The result is never null and points to constant text, so callers can copy it directly and must
// not free it. kNoCodec is answered first, because an entry without a codec is an ordinary state
// that deserves no error line.
TR104_EXPORT const char* ConvertCodecTypeInt2Str(int nCodecType) noexcept {
    if (nCodecType == kNoCodec) return "";
    if (const Codec* c = codecByPayload(nCodecType)) return c->tr069;
    TR104_DEBUG("ConvertCodecTypeInt2Str", "param error, nCodecType=%d.\n", nCodecType);
    return "";
}

// Only the inner column is searched, with case: "g7231" gives "G.723.1", but the capability name
// "g723low" is refused.
TR104_EXPORT const char* ConvertCodecTypeInnerStr2Tr069Str(const char* InnerCodecStr) noexcept {
    static constexpr const char* fn = "ConvertCodecTypeInnerStr2Tr069Str";
    if (InnerCodecStr == nullptr) {
        TR104_DEBUG(fn, "param error, InnerCodecStr is NULL.\n");
        return "";
    }
    for (const Codec& c : kCodecs)
        if (std::strcmp(InnerCodecStr, c.inner) == 0) return c.tr069;
    TR104_DEBUG(fn, "param error, InnerCodecStr=%s.\n", InnerCodecStr);
    return "";
}

// Any other number, kNoCodec included, gets 64000. The rates repeat the bitRate column of kCodecs,
// so a changed or added codec must be entered in both places.
TR104_EXPORT int tr104GetBitRateByCodecEnum(int nCodecType) noexcept {
    if (nCodecType == 4) return 5300;
    if (nCodecType == 18) return 8000;
    return 64000;
}

namespace tr104::profile {

int capabilityCodecName(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    return entryName(kCapabilityName, fn.fn, nFlag, value, nLocate);
}
int listCodecName(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    return entryName(kListName, fn.fn, nFlag, value, nLocate);
}
int capabilityBitRate(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return entryBitRate(kCapabilityBitRate, fn.fn, nFlag, value, nLocate);
}
int listBitRate(Caller fn, u32 nFlag, u32* value, const u32* nLocate) noexcept {
    return entryBitRate(kListBitRate, fn.fn, nFlag, value, nLocate);
}
int capabilityPacketizationPeriod(Caller fn, u32 nFlag, char* value, const u32* nLocate) noexcept {
    return codecPacketizationPeriod(fn.fn, nFlag, value, nLocate);
}

// Every codec of the gateway offers silence suppression.
int capabilitySilenceSuppression(Caller at, u32 nFlag, u32* pSilenceSuppression, const u32*) noexcept {
    const char* fn = at.fn;
    if (valueMissing(fn, pSilenceSuppression, "pSilenceSuppression")) return kBadArgument;
    if (nFlag != kGet) return badFlag(fn, nFlag);
    *pSilenceSuppression = 1;
    TR104_DEBUG(fn, "get Codec Silence Suppression [%d]\n", *pSilenceSuppression);
    return kOk;
}

}  // namespace tr104::profile
