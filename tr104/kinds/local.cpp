// The generic get and set of a client-local word and text.
#include "tr104/kinds/local.hpp"

#include <cstring>
#include <mutex>

namespace tr104::kinds {
namespace {

// One lock for all local texts of the process: they are short and seldom written.
std::mutex gLocalTextLock;

// The longest local text, with its terminating zero.
constexpr std::size_t kLocalTextMax = 256;

bool chosen(const ClientText& row, const char* value) noexcept {
    if (row.choices[0] == nullptr) return true;
    for (const char* choice : row.choices)
        if (choice != nullptr && sameText(value, choice)) return true;
    return false;
}

}  // namespace

int run(const ClientWord& row, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    tell(fn, row.entry, nFlag, 0, shownValue(nFlag, value));
    if (nFlag == kGet) {
        *value = __atomic_load_n(row.word, __ATOMIC_RELAXED);
        tell(fn, row.trace, nFlag, 0, value);
        return kOk;
    }
    if (nFlag != kSet || row.readOnly) return badFlag(fn.fn, nFlag);
    if (row.traceSet) tell(fn, row.trace, nFlag, 0, value);
    if (*value < row.min || *value > row.max) {
        tell(fn, row.badValue, nFlag, 0, value);
        return kBadArgument;
    }
    __atomic_store_n(row.word, *value, __ATOMIC_RELAXED);
    return kOk;
}

int run(const ClientText& row, Caller fn, u32 nFlag, char* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    tell(fn, row.entry, nFlag, 0, shownValue(nFlag, value));
    if (nFlag == kGet) {
        {
            const std::lock_guard<std::mutex> hold(gLocalTextLock);
            const std::size_t n = boundedLength(row.text, row.capacity - 1);
            if (n == 0 && row.emptyLeavesCaller) return kOk;
            std::memmove(value, row.text, n);
            value[n] = '\0';
        }
        tell(fn, row.trace, nFlag, 0, value, row.capacity);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    if (row.traceSet) tell(fn, row.trace, nFlag, 0, value);
    const std::size_t n = boundedLength(value, row.capacity);
    if (!chosen(row, value) || n >= row.capacity || row.capacity > kLocalTextMax) {
        tell(fn, row.badValue, nFlag, 0, value);
        return kBadArgument;
    }
    // Copied first: the caller's text may be the global itself.
    char copy[kLocalTextMax];
    std::memcpy(copy, value, n);
    copy[n] = '\0';
    const std::lock_guard<std::mutex> hold(gLocalTextLock);
    storeText(row.text, row.capacity, copy);
    return kOk;
}

}  // namespace tr104::kinds
