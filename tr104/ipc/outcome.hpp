// What the calling thread's last exchange came to, for the query in
// tr104/tr104_ext.h. The exchange and the openers note it; nothing else reads it.
#pragma once

#include <cerrno>

#include "tr104/tr104_ext.h"

namespace tr104::ipc {

void noteOutcome(int outcome) noexcept;

// Whether errno of a failed IPC call says that the object refuses this process.
constexpr bool permissionDenied(int err) { return err == EACCES || err == EPERM; }

// A failed IPC call: not allowed when its errno says so, otherwise the outcome given.
inline void noteFailure(int err, int otherwise) noexcept {
    noteOutcome(permissionDenied(err) ? TR104_OUTCOME_NOT_ALLOWED : otherwise);
}

}  // namespace tr104::ipc
