// Debug lines of the library: printed through Tr104DebugPrint only while the
// voice process has debugging switched on. The function name is the exported
// function that was called, the line that of the statement that prints.
#pragma once

#include "tr104/tr104.h"

namespace tr104 {
// Whether debug lines are printed; the voice process switches it from the inbound thread.
inline bool debugOn() noexcept { return __atomic_load_n(&gTr104CfgDebug, __ATOMIC_RELAXED) != 0; }
}  // namespace tr104

#define TR104_DEBUG(fn, ...)                                   \
    do {                                                       \
        if (::tr104::debugOn()) Tr104DebugPrint((fn), __LINE__, __VA_ARGS__); \
    } while (0)

// A fixed text of a table row, printed as it stands.
#define TR104_DEBUG_TEXT(fn, text) TR104_DEBUG((fn), "%s", (text))
