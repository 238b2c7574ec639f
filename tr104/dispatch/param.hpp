// Transitional: the steps and simple kinds moved to tr104/kinds/. Families not
// yet on the new shape include this; it goes when the last of them has moved.
#pragma once

#include "tr104/kinds/simple.hpp"
#include "tr104/kinds/steps.hpp"

namespace tr104::param {

// A debug line from a run-time format (unchecked); rows on the new shape use tr104::Format instead.
template <class... A>
inline void sayf(Caller at, const char* format, A... values) noexcept {
    if (format != nullptr && tr104::debugOn()) Tr104DebugPrint(at.fn, at.line, format, values...);
}

}  // namespace tr104::param
