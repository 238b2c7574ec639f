// The pace of a bounded wait made of non-blocking polls: the reply wait and
// the wait for room in a full request queue.
//
// A System V queue cannot be waited on with a time limit, and a blocking call
// could only be cut short by a signal or by another thread, neither of which a
// library may impose on its callers. So the wait polls, and the pauses between
// polls decide both how late an answer is seen and how much CPU the wait costs:
//
// - For the first kYieldPhaseNs the pause is a yield. Most answers come within
//   a few tens of microseconds; polling through that time sees them at once,
//   and on a single processor the yield is what lets the voice process run.
// - After that the pause is a sleep of a fixed fraction of the time already
//   waited (at least kMinSleepNs, at most kMaxSleepNs, never past the end).
//   An answer is then seen at most that fraction late, and a wait that runs
//   out its second wakes up only a few hundred times.
// - While it sleeps, the calling thread's timer slack is narrowed to
//   kSleepSlackNs and put back before the wait returns: the default slack
//   (50 us) would otherwise be added to every short sleep.
#pragma once

namespace tr104::ipc {

class PollPacer {
public:
    static constexpr long long kYieldPhaseNs = 100'000;
    static constexpr long long kBackoffDivisor = 16;
    static constexpr long long kMinSleepNs = 5'000;
    static constexpr long long kMaxSleepNs = 10'000'000;
    static constexpr unsigned long kSleepSlackNs = 1'000;

    // Starts the wait now; it lasts budgetMs.
    explicit PollPacer(long budgetMs) noexcept;
    ~PollPacer();
    PollPacer(const PollPacer&) = delete;
    PollPacer& operator=(const PollPacer&) = delete;

    // Pauses before the next poll. Returns false, without pausing, once the
    // time is up: the poll made last was the last one.
    bool pause() noexcept;

private:
    long long start_;
    long long deadline_;
    long savedSlack_ = -1;  // the thread's own timer slack while a narrower one is set
};

}  // namespace tr104::ipc
