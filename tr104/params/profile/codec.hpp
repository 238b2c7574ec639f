// The codec vocabulary of the library (TR-069 names, payload types, the voice
// process's names, bit rates), the per-process codec caches behind their lock,
// and the small steps that the codec parameters share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "tr104/util/format.hpp"
#include "tr104/kinds/steps.hpp"
#include "tr104/params/profile/records.hpp"

namespace tr104::profile {

using param::u32;

// The five codecs of the gateway, in the order of the capability table and of a line's codec list.
struct Codec {
    const char* tr069;
    int payloadType;
    const char* inner;            // in the DSP profiles and the current-codec reply
    const char* capabilityInner;  // in the capability packetization request and the H.248 priority table
    const char* h248Priority;     // what the H.248 priority setting writes into the profile
    u32 bitRate;                  // bit/s
};

inline constexpr std::size_t kCodecCount = 5;
inline constexpr Codec kCodecs[kCodecCount] = {
    {"G.711ALaw", 8, "pcma", "pcma", "pcma", 64000},
    {"G.711MuLaw", 0, "pcmu", "pcmu", "pcmu", 64000},
    {"G.723.1", 4, "g7231", "g723low", "g723l", 5300},
    {"G.729", 18, "g729", "g729", "g729", 8000},
    {"G.722", 9, "g722", "g722", "g722", 64000},
};
inline constexpr int kNoCodec = -1;

// The codec of a table entry, 1 to 5.
inline const Codec& codecAt(u32 entry) noexcept { return kCodecs[entry - 1]; }
// The codec of a payload type; none for a number outside the table.
const Codec* codecByPayload(int payloadType) noexcept;
// The codec of an inner name read from a field of size bytes (compared with case); none for another name.
const Codec* codecByInner(const char* name, std::size_t size) noexcept;
// The TR-069 name of a payload type; the empty text for a number outside the table. Says nothing
// (unlike ConvertCodecTypeInt2Str), for the messages that show a refused number.
inline const char* tr069NameOf(int payloadType) noexcept {
    const Codec* c = codecByPayload(payloadType);
    return c != nullptr ? c->tr069 : "";
}

// ---------------------------------------------------------------- caches

inline constexpr u32 kEntries = 5;  // codec list entries per line

// The lock of gCodecListUnit and gH248CodecPriorityList.
std::mutex& codecCacheMutex() noexcept;
// The cache slot of (line, entry); the caller holds the lock.
inline std::size_t cacheIndex(u32 line, u32 entry) noexcept { return kEntries * (line - 1) + (entry - 1); }
// A copy of the cached entry of (line, entry), taken under the lock.
CodecListUnit cachedUnit(u32 line, u32 entry) noexcept;

// ------------------------------------------------------------------ steps

// nLocate[index] must lie in [lo, hi]; otherwise format is said with the number. A null nLocate is
// refused as well.
bool entryInvalid(const char* fn, const u32* nLocate, int index, u32 lo, u32 hi, Format<u32> format) noexcept;
inline constexpr Format<u32> kLineFormat{"param error, nLocate[2]=%d\n"};
inline constexpr Format<u32> kListEntryFormat{"param error, nLocate[3]=%d\n"};
inline constexpr int kEntryIndex = 3;

// A caller's decimal text read as a number: leading blanks, an optional sign and the digits up to the
// first other character (none: 0); a number too large for an int is held at the int's limits.
int readDecimal(const char* text) noexcept;
// A number written as decimal text into the caller's buffer.
void writeDecimal(char* out, int value) noexcept;

// A caller's value as an entry or trace line shows it: a text only on a set (before a get the
// buffer holds nothing to show), a number as it is.
inline const char* shown(u32 nFlag, const char* v) noexcept { return nFlag == param::kSet ? v : ""; }
inline u32 shown(u32, const u32* v) noexcept { return *v; }
// The type a line shows a caller's value of type V as: what shown() gives for it.
template <class V>
using ShownAs = decltype(shown(param::kSet, static_cast<const V*>(nullptr)));

// A text of the voice process, read within its field of N bytes and held terminated.
template <std::size_t N>
struct FieldText {
    char text[N + 1];
    explicit FieldText(const char (&field)[N]) noexcept {
        const std::size_t n = param::boundedLength(field, N);
        std::memcpy(text, field, n);
        text[n] = '\0';
    }
};

// The packetization periods that a codec list and a profile accept, in ms.
inline constexpr int kMinPacketInterval = 10;
inline constexpr int kMaxPacketInterval = 60;

}  // namespace tr104::profile
