// The values of the SIP user agent that only the calling client process keeps.
#include "tr104/params/sip_agent/kinds.hpp"

#include <cstring>

namespace tr104::sip_agent {

// A set takes only a text that matches one of the row's choices; any other leaves the stored text
// as it was.
int run(const LocalChoice& row, Caller fn, u32 nFlag, char* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (nFlag == kGet) {
        // The stack copy lets strcpy and the trace run after the lock is released, and keeps
        // strcpy's source apart from the caller's buffer.
        char copy[kShownTextLimit + 1];
        {
            const std::lock_guard<std::mutex> hold(*row.lock);
            const std::size_t n = boundedLength(row.text, row.capacity - 1);
            std::memcpy(copy, row.text, n);
            copy[n] = '\0';
        }
        std::strcpy(value, copy);
        debug(fn, row.trace, static_cast<const char*>(copy));
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    for (const char* choice : row.choices) {
        // A null entry is skipped and does not end the search.
        if (choice == nullptr || !sameText(value, choice)) continue;
        // The choice is stored, not the caller's text: the caller's buffer may be the stored text itself.
        const std::lock_guard<std::mutex> hold(*row.lock);
        storeText(row.text, row.capacity, choice);
        return kOk;
    }
    // The refused text is cut to kShownTextLimit characters for the trace, leaving room for the
    // terminator.
    char shown[kShownTextLimit + 1];
    const std::size_t n = boundedLength(value, kShownTextLimit);
    std::memcpy(shown, value, n);
    shown[n] = '\0';
    debug(fn, row.badValue, static_cast<const char*>(shown));
    return kBadArgument;
}

// Relaxed atomics replace the lock: a single word cannot be seen half-written, and no other data
// is ordered by it.
int run(const LocalSignedWord& row, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (nFlag == kGet) {
        *value = __atomic_load_n(row.word, __ATOMIC_RELAXED);
        debug(fn, row.trace, *value);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    // Taken as signed, 0xFFFFFFFF becomes -1 and is refused whatever the row's maximum.
    const auto v = static_cast<std::int32_t>(*value);
    if (v < 0 || v > row.max) {
        debug(fn, row.badValue, *value);
        return kBadArgument;
    }
    __atomic_store_n(row.word, *value, __ATOMIC_RELAXED);
    return kOk;
}

}  // namespace tr104::sip_agent
