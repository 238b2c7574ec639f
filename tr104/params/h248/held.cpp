// The values the library keeps for the calling process: read and written
// here, never sent to the voice process. A text is copied under a lock of the
// process, so that no thread sees half of another thread's text.
#include <mutex>

#include "tr104/params/h248/kinds.hpp"

namespace tr104::h248 {
namespace {

std::mutex gHeldTextLock;

bool chosen(const HeldText& row, const char* value) noexcept {
    if (row.choices[0] == nullptr) return true;
    for (const char* choice : row.choices)
        if (choice != nullptr && sameText(value, choice)) return true;
    return false;
}

}  // namespace

int run(const HeldWord& row, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (nFlag == kGet) {
        *value = row.word->load(std::memory_order_relaxed);
        tell(fn, row.trace, nFlag, 0, value);
        return kOk;
    }
    if (nFlag != kSet || !row.writable) return badFlag(fn.fn, nFlag);
    tell(fn, row.trace, nFlag, 0, value);
    if (*value < row.min || *value > row.max) {
        tell(fn, row.badValue, nFlag, 0, value);
        return kBadArgument;
    }
    row.word->store(*value, std::memory_order_relaxed);
    return kOk;
}

int run(const HeldText& row, Caller fn, u32 nFlag, char* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (nFlag == kGet) {
        {
            const std::lock_guard<std::mutex> hold(gHeldTextLock);
            copyTextOut(value, row.size, row.text, row.size);
        }
        tell(fn, row.trace, nFlag, 0, value, row.size);
        return kOk;
    }
    if (nFlag != kSet) return badFlag(fn.fn, nFlag);
    tell(fn, row.trace, nFlag, 0, value);
    bool stored = false;
    if (chosen(row, value)) {
        const std::lock_guard<std::mutex> hold(gHeldTextLock);
        stored = storeText(row.text, row.size, value);
    }
    if (!stored) {
        tell(fn, row.badValue, nFlag, 0, value);
        return kBadArgument;
    }
    return kOk;
}

}  // namespace tr104::h248
