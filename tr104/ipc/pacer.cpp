// Yields, then sleeps that grow with the time already waited (see pacer.hpp).
#include "tr104/ipc/pacer.hpp"

#include <algorithm>
#include <sched.h>
#include <sys/prctl.h>
#include <time.h>

namespace tr104::ipc {
namespace {

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

}  // namespace

PollPacer::PollPacer(long budgetMs) noexcept : start_(nowNs()), deadline_(start_ + budgetMs * 1'000'000LL) {}

PollPacer::~PollPacer() {
    if (savedSlack_ > 0) (void)prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(savedSlack_), 0, 0, 0);
}

bool PollPacer::pause() noexcept {
    const long long now = nowNs();
    if (now >= deadline_) return false;
    const long long waited = now - start_;
    if (waited < kYieldPhaseNs) {
        sched_yield();
        return true;
    }
    if (savedSlack_ < 0) {
        const int slack = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
        savedSlack_ = slack > 0 ? slack : 0;
        if (savedSlack_ > static_cast<long>(kSleepSlackNs)) (void)prctl(PR_SET_TIMERSLACK, kSleepSlackNs, 0, 0, 0);
        else savedSlack_ = 0;  // already narrow enough: nothing to put back
    }
    const long long step = std::min(std::clamp(waited / kBackoffDivisor, kMinSleepNs, kMaxSleepNs), deadline_ - now);
    timespec pause{};
    pause.tv_sec = static_cast<time_t>(step / 1'000'000'000LL);
    pause.tv_nsec = static_cast<long>(step % 1'000'000'000LL);
    // A signal only ends this pause early; the next one is measured from the clock again.
    (void)nanosleep(&pause, nullptr);
    return true;
}

}  // namespace tr104::ipc
