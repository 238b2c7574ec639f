// The per-thread outcome of the last exchange, and the library's version.
#include "tr104/ipc/outcome.hpp"

#include "tr104/export.h"

#ifndef TR104_VERSION
#error "TR104_VERSION is set by the build"
#endif

namespace {
thread_local int tLastOutcome = TR104_OUTCOME_NONE;
}  // namespace

namespace tr104::ipc {
void noteOutcome(int outcome) noexcept { tLastOutcome = outcome; }
}  // namespace tr104::ipc

extern "C" TR104_API int Tr104LastExchangeOutcome(void) noexcept { return tLastOutcome; }
extern "C" TR104_API void Tr104ClearLastExchangeOutcome(void) noexcept { tLastOutcome = TR104_OUTCOME_NONE; }
extern "C" TR104_API const char* Tr104LibraryVersion(void) noexcept { return TR104_VERSION; }
