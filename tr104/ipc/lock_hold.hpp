// One hold of the request lock for a series of exchanges of the calling
// thread: a read of a record and the write built from it, or the messages of
// one change, with no other client's request between them.
//
// The hold takes nothing itself. The first exchange of the series takes the
// lock as any exchange does (the same wait, the same failure lines, the same
// outcome) and keeps it; the exchanges after it find it held and neither take
// nor release it; the outermost hold releases it when its scope ends, on
// every way out. Holds nest: an inner one (a setter that calls another
// setter) joins the series of the outer one.
//
// When the first exchange cannot get the lock, the series has failed: that
// exchange prints today's lines, and every later exchange of the series fails
// at once, without waiting again and without printing them a second time.
//
// The lock is the System V semaphore taken with SEM_UNDO, so a holder that is
// killed still gives it back. A thread in a hold must not wait for another
// thread's exchange: that thread would wait for the lock.
//
// Everything here is inline, for the families' inline procedures; the series
// is the library's own (hidden, like all of it). A program that instantiates
// such a procedure itself (a test) gets a series of its own that the
// library's exchanges never see: its holds hold nothing.
#pragma once

#include <sys/sem.h>

namespace tr104::ipc {

// The calling thread's series, for the exchange.
struct HeldSeries {
    int depth = 0;          // holds open
    bool taken = false;     // the first exchange took the lock
    bool failed = false;    // the first exchange could not take it
    int failedErrno = 0;    // why not
    int semId = -1;         // the lock it took
};

inline HeldSeries& heldSeries() noexcept {
    static thread_local HeldSeries series;
    return series;
}

class LockHold {
public:
    LockHold() noexcept { ++heldSeries().depth; }
    ~LockHold() {
        HeldSeries& series = heldSeries();
        if (--series.depth > 0) return;
        if (series.taken) {
            sembuf op{0, 1, SEM_UNDO};
            (void)semop(series.semId, &op, 1);
        }
        series = HeldSeries{};
    }
    LockHold(const LockHold&) = delete;
    LockHold& operator=(const LockHold&) = delete;
};

}  // namespace tr104::ipc
