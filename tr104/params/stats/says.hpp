// The debug lines of the statistics kinds. A kind prints a line with a fixed
// list of numbers (the line, then the session or the interval, then the value)
// and each row's format uses the first ones of them or none: "get rcvdINVITE
// failed.\n" and "get line[%d] total calls time failed.\n" are both lines of the
// counter kind. The format is checked where the row is written: integer
// conversions only, at most as many as the kind gives. The numbers a format
// does not use are passed and ignored, as printf does with surplus arguments.
#pragma once

#include <cstddef>

#include "tr104/kinds/steps.hpp"

namespace tr104::stats {

using namespace ::tr104::param;

template <std::size_t N>
struct Says {
    const char* text = nullptr;

    constexpr Says() = default;
    consteval Says(const char* f) : text(f) {  // NOLINT(google-explicit-constructor)
        if (f == nullptr) return;
        std::size_t used = 0;
        fmt::parse(f, [&used](fmt::Arg a) {
            if (a != fmt::Arg::Int) throw "a statistics line prints numbers only";
            ++used;
        });
        if (used > N) throw "the format prints more numbers than the kind gives";
    }
};

// Prints a row's line with the kind's numbers, when debugging is on and the row has a line.
template <std::size_t N, class... V>
inline void tell(Caller at, Says<N> says, V... values) noexcept {
    static_assert(sizeof...(V) == N, "a kind gives every number its lines may print");
    if (says.text != nullptr && tr104::debugOn())
        Tr104DebugPrint(at.fn, at.line, says.text, static_cast<unsigned>(values)...);
}

}  // namespace tr104::stats
