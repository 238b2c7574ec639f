// The answer of a common function under a protocol whose stack has no such
// setting: a get answers a constant, a set is accepted without effect, any
// other nFlag is refused. The value pointer is tested first; nLocate is not read.
#pragma once

#include "tr104/kinds/steps.hpp"

namespace tr104::kinds {

using namespace ::tr104::param;

struct AnsweredSetting {
    using Value = u32;
    const char* arg;  // the value argument's name for the null-pointer line
    u32 value;
};

inline int run(const AnsweredSetting& row, Caller fn, u32 nFlag, u32* value, const u32*) noexcept {
    if (valueMissing(fn.fn, value, row.arg)) return kBadArgument;
    if (nFlag == kGet) {
        *value = row.value;
        return kOk;
    }
    if (nFlag == kSet) return kOk;
    return badFlag(fn.fn, nFlag);
}

}  // namespace tr104::kinds
