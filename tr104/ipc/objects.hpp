// This process's IPC objects as the exchange sees them: an id that no longer
// names an object (a voice process that restarts removes and recreates its
// queues, and may remove the lock) is replaced by the object now behind the
// same key, opened and checked as at start-up.
#pragma once

#include <cerrno>
#include <sys/types.h>

namespace tr104::ipc {

// Whether a failed call's errno says that the id names no object any more.
constexpr bool objectGone(int err) { return err == EIDRM || err == EINVAL; }

// Each takes the id that failed and returns the id to use instead, or -1. The
// process's global id is replaced atomically, once, whichever thread gets there
// first; a thread that comes second gets the id already in place. An id that
// was never this process's (-1, or an object the process has no key for) is
// not replaced.
int renewLock(int staleId) noexcept;
int renewRequestQueue(int staleId) noexcept;
int renewReplyQueue(int staleId) noexcept;

// Opens a queue by key (creating it) and checks it like the openers do; -1 when
// it cannot be opened or is not trusted.
int openTrustedQueue(key_t key) noexcept;

}  // namespace tr104::ipc
