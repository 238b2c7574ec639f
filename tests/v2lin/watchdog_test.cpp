// The watchdog timers of the kernel-services layer: when handlers run, with
// what, on which thread, and what wdStart, wdCancel and the test hooks do to
// an arming.
//
// Handlers are plain functions of an int, so they report into one recorder
// that lives for the whole process. Every test disarms its watchdogs and
// waits for the timer thread to go idle before it ends, so nothing of one
// test runs into the next when several share a process.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "v2lin.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Generous: the timer thread looks at its queue every 50 ms at most, and the
// tests also run under sanitizers and emulators.
constexpr auto kLateBy = milliseconds(500);
constexpr auto kWaitFor = milliseconds(3000);

struct Event {
    int param;
    std::thread::id thread;
    Clock::time_point at;
};

class Recorder {
public:
    void add(int param) {
        std::lock_guard<std::mutex> g(mu_);
        events_.push_back({param, std::this_thread::get_id(), Clock::now()});
        cv_.notify_all();
    }
    void clear() {
        std::lock_guard<std::mutex> g(mu_);
        events_.clear();
    }
    std::vector<Event> events() {
        std::lock_guard<std::mutex> g(mu_);
        return events_;
    }
    // True once at least n events are in.
    bool waitFor(std::size_t n) {
        std::unique_lock<std::mutex> lk(mu_);
        return cv_.wait_for(lk, kWaitFor, [&] { return events_.size() >= n; });
    }

private:
    std::mutex mu_;
    std::condition_variable cv_;
    std::vector<Event> events_;
};

Recorder& rec() {
    static Recorder* const r = new Recorder;  // outlives any late handler
    return *r;
}

int record(int param) {
    rec().add(param);
    return 0;
}

int noop(int) { return 0; }

// Returns once every handler taken before the call has finished: the request
// is queued behind them on the one timer thread.
void waitTimerThreadIdle() {
    static WDOG_ID const barrier = wdCreate();
    ASSERT_NE(barrier, nullptr);
    ASSERT_EQ(wdStart(barrier, 60000, noop, 0), OK);
    ASSERT_EQ(v2linWdFireNow(barrier), OK);
}

class Watchdog : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(v2lin_init(), OK);
        rec().clear();
    }
    void TearDown() override {
        for (WDOG_ID wd : made_) {
            wdCancel(wd);
        }
        waitTimerThreadIdle();
    }
    WDOG_ID make() {
        WDOG_ID wd = wdCreate();
        EXPECT_NE(wd, nullptr);
        made_.push_back(wd);
        return wd;
    }

private:
    std::vector<WDOG_ID> made_;
};

TEST_F(Watchdog, FiresOnceWithItsArgumentNotBeforeItsDelay) {
    WDOG_ID wd = make();
    EXPECT_EQ(v2linWdIsArmed(wd), 0);

    const auto t0 = Clock::now();
    ASSERT_EQ(wdStart(wd, 120, record, 42), OK);
    EXPECT_EQ(v2linWdIsArmed(wd), 1);
    ASSERT_TRUE(rec().waitFor(1));

    std::this_thread::sleep_for(milliseconds(200));  // room for a second call
    const auto ev = rec().events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].param, 42);
    EXPECT_GE(ev[0].at - t0, milliseconds(120));
    EXPECT_LE(ev[0].at - t0, milliseconds(120) + kLateBy);
    EXPECT_NE(ev[0].thread, std::this_thread::get_id());
    EXPECT_EQ(v2linWdIsArmed(wd), 0);
}

TEST_F(Watchdog, DelayBelowOneCountsAsOne) {
    for (int delay : {1, 0, -1, -1000, INT_MIN}) {
        SCOPED_TRACE(delay);
        rec().clear();
        WDOG_ID wd = make();
        const auto t0 = Clock::now();
        ASSERT_EQ(wdStart(wd, delay, record, delay), OK);
        ASSERT_TRUE(rec().waitFor(1));
        const auto ev = rec().events();
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0].param, delay);
        EXPECT_GE(ev[0].at - t0, milliseconds(1));
        EXPECT_LE(ev[0].at - t0, milliseconds(1) + kLateBy);
    }
}

TEST_F(Watchdog, StartingAnArmedWatchdogRestartsItFromNow) {
    WDOG_ID wd = make();
    ASSERT_EQ(wdStart(wd, 300, record, 1), OK);
    std::this_thread::sleep_for(milliseconds(150));

    const auto t1 = Clock::now();
    ASSERT_EQ(wdStart(wd, 300, record, 2), OK);
    ASSERT_TRUE(rec().waitFor(1));
    std::this_thread::sleep_for(milliseconds(200));

    const auto ev = rec().events();
    ASSERT_EQ(ev.size(), 1u) << "the first arming must be replaced, not added to";
    EXPECT_EQ(ev[0].param, 2);
    EXPECT_GE(ev[0].at - t1, milliseconds(300));
    EXPECT_LE(ev[0].at - t1, milliseconds(300) + kLateBy);
}

TEST_F(Watchdog, RestartingToAnEarlierDeadlineWakesTheThread) {
    WDOG_ID wd = make();
    ASSERT_EQ(wdStart(wd, 60000, record, 1), OK);
    const auto t1 = Clock::now();
    ASSERT_EQ(wdStart(wd, 20, record, 2), OK);
    ASSERT_TRUE(rec().waitFor(1));
    const auto ev = rec().events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].param, 2);
    EXPECT_LE(ev[0].at - t1, milliseconds(20) + kLateBy);
}

TEST_F(Watchdog, CancelDisarmsAndTheWatchdogCanBeArmedAgain) {
    WDOG_ID never = make();
    EXPECT_EQ(wdCancel(never), OK) << "cancelling an unarmed watchdog is harmless";

    WDOG_ID wd = make();
    ASSERT_EQ(wdStart(wd, 50, record, 1), OK);
    ASSERT_EQ(wdCancel(wd), OK);
    EXPECT_EQ(v2linWdIsArmed(wd), 0);
    EXPECT_EQ(wdCancel(wd), OK);
    std::this_thread::sleep_for(milliseconds(250));
    EXPECT_TRUE(rec().events().empty());

    ASSERT_EQ(wdStart(wd, 10, record, 2), OK);
    ASSERT_TRUE(rec().waitFor(1));
    std::this_thread::sleep_for(milliseconds(100));
    const auto ev = rec().events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].param, 2);
}

// Cancels land at every point around expiry. Whatever was taken before the
// cancel finishes by the next idle point; nothing of a cancelled arming may
// run after that.
TEST_F(Watchdog, NoHandlerOfACancelledArmingStartsLater) {
    WDOG_ID wd = make();
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(wdStart(wd, 1, record, i), OK);
        const auto until = Clock::now() + std::chrono::microseconds(50 * (i % 40));
        while (Clock::now() < until) {
        }
        ASSERT_EQ(wdCancel(wd), OK);
        ASSERT_EQ(v2linWdIsArmed(wd), 0);
    }
    waitTimerThreadIdle();
    const auto settled = rec().events().size();
    EXPECT_LE(settled, 200u);
    std::this_thread::sleep_for(milliseconds(150));
    EXPECT_EQ(rec().events().size(), settled);
    const auto ev = rec().events();
    for (std::size_t k = 1; k < ev.size(); ++k) {
        EXPECT_LT(ev[k - 1].param, ev[k].param) << "an arming ran twice or out of order";
    }
}

TEST_F(Watchdog, InvalidWatchdogsAreRefusedWithoutBeingTouched) {
    // A watchdog the layer never made: its bytes look like anything, and a
    // low address would fault if it were read.
    alignas(std::max_align_t) unsigned char junk[256];
    std::fill(std::begin(junk), std::end(junk), static_cast<unsigned char>(0xA5));
    const WDOG_ID invalid[] = {
        nullptr,
        reinterpret_cast<WDOG_ID>(junk),
        reinterpret_cast<WDOG_ID>(static_cast<std::uintptr_t>(64)),
    };
    for (WDOG_ID wd : invalid) {
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(wd));
        EXPECT_EQ(wdStart(wd, 10, record, 0), ERROR);
        EXPECT_EQ(wdCancel(wd), ERROR);
        EXPECT_EQ(v2linWdFireNow(wd), ERROR);
        EXPECT_EQ(v2linWdIsArmed(wd), ERROR);
    }

    WDOG_ID wd = make();
    EXPECT_EQ(wdStart(wd, 10, nullptr, 0), ERROR) << "a null routine is refused";
    EXPECT_EQ(v2linWdIsArmed(wd), 0);
    EXPECT_EQ(v2linWdFireNow(wd), ERROR) << "not armed";
    std::this_thread::sleep_for(milliseconds(100));
    EXPECT_TRUE(rec().events().empty());
}

// --- where and how handlers run ----------------------------------------

std::atomic<int> g_active{0};
std::atomic<int> g_maxActive{0};

int exclusive(int param) {
    const int now = ++g_active;
    int seen = g_maxActive.load();
    while (now > seen && !g_maxActive.compare_exchange_weak(seen, now)) {
    }
    std::this_thread::sleep_for(milliseconds(2));
    --g_active;
    return record(param);
}

TEST_F(Watchdog, HandlersRunOneAtATimeOnOneThreadThatIsNotTheCaller) {
    g_active = 0;
    g_maxActive = 0;
    constexpr int kTimers = 16;
    std::vector<WDOG_ID> wds;
    for (int i = 0; i < kTimers; ++i) {
        wds.push_back(make());
        ASSERT_EQ(wdStart(wds.back(), 1 + i % 3, exclusive, i), OK);
    }
    // Two more fired from other threads while the expired ones are running.
    WDOG_ID a = make();
    WDOG_ID b = make();
    ASSERT_EQ(wdStart(a, 60000, exclusive, 100), OK);
    ASSERT_EQ(wdStart(b, 60000, exclusive, 101), OK);
    std::thread ta([a] { EXPECT_EQ(v2linWdFireNow(a), OK); });
    std::thread tb([b] { EXPECT_EQ(v2linWdFireNow(b), OK); });
    const std::thread::id firer = ta.get_id();
    ta.join();
    tb.join();

    ASSERT_TRUE(rec().waitFor(kTimers + 2));
    const auto ev = rec().events();
    ASSERT_EQ(ev.size(), static_cast<std::size_t>(kTimers + 2));
    EXPECT_EQ(g_maxActive.load(), 1);
    for (const Event& e : ev) {
        EXPECT_EQ(e.thread, ev[0].thread);
    }
    EXPECT_NE(ev[0].thread, std::this_thread::get_id());
    EXPECT_NE(ev[0].thread, firer);
}

int countThreads() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        ++n;
    }
    return n;
}

TEST_F(Watchdog, SecondInitKeepsTheOneTimerThread) {
    WDOG_ID wd = make();
    ASSERT_EQ(wdStart(wd, 1, record, 1), OK);
    ASSERT_TRUE(rec().waitFor(1));
    const int threads = countThreads();

    EXPECT_EQ(v2lin_init(), OK);
    EXPECT_EQ(v2lin_init(), OK);
    EXPECT_EQ(countThreads(), threads);
    ASSERT_EQ(wdStart(wd, 1, record, 2), OK);
    ASSERT_TRUE(rec().waitFor(2));
    const auto ev = rec().events();
    EXPECT_EQ(ev[1].thread, ev[0].thread);
}

// --- handlers calling back into the layer ------------------------------

WDOG_ID g_self;
WDOG_ID g_other;
WDOG_ID g_doomed;

// Counts down, arming itself again until it reaches zero.
int rearmSelf(int remaining) {
    record(remaining);
    if (remaining > 0) {
        EXPECT_EQ(wdStart(g_self, 1, rearmSelf, remaining - 1), OK);
        EXPECT_EQ(v2linWdIsArmed(g_self), 1);
    }
    return 0;
}

TEST_F(Watchdog, HandlerMayArmItselfAgain) {
    g_self = make();
    ASSERT_EQ(wdStart(g_self, 1, rearmSelf, 3), OK);
    ASSERT_TRUE(rec().waitFor(4));
    std::this_thread::sleep_for(milliseconds(100));
    const auto ev = rec().events();
    ASSERT_EQ(ev.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ev[static_cast<std::size_t>(i)].param, 3 - i);
    }
    EXPECT_EQ(v2linWdIsArmed(g_self), 0);
}

int startOtherCancelDoomed(int param) {
    record(param);
    EXPECT_EQ(wdStart(g_other, 10, record, param + 1), OK);
    EXPECT_EQ(wdCancel(g_doomed), OK);
    return 0;
}

TEST_F(Watchdog, HandlerMayStartAndCancelOtherWatchdogs) {
    g_self = make();
    g_other = make();
    g_doomed = make();
    ASSERT_EQ(wdStart(g_doomed, 250, record, 99), OK);
    ASSERT_EQ(wdStart(g_self, 1, startOtherCancelDoomed, 10), OK);
    ASSERT_TRUE(rec().waitFor(2));
    std::this_thread::sleep_for(milliseconds(400));  // past the doomed deadline
    const auto ev = rec().events();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].param, 10);
    EXPECT_EQ(ev[1].param, 11);
    EXPECT_EQ(v2linWdIsArmed(g_doomed), 0);
}

// --- the fire-now hook --------------------------------------------------

std::atomic<bool> g_slowDone{false};

int slow(int param) {
    std::this_thread::sleep_for(milliseconds(50));
    record(param);
    g_slowDone = true;
    return 0;
}

TEST_F(Watchdog, FireNowRunsTheHandlerOnTheTimerThreadAndWaitsForIt) {
    g_slowDone = false;
    WDOG_ID wd = make();
    ASSERT_EQ(wdStart(wd, 60000, slow, 7), OK);
    ASSERT_EQ(v2linWdFireNow(wd), OK);
    EXPECT_TRUE(g_slowDone.load()) << "returned before the handler finished";
    EXPECT_EQ(v2linWdIsArmed(wd), 0);
    EXPECT_EQ(v2linWdFireNow(wd), ERROR) << "fired once, no longer armed";

    const auto ev = rec().events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].param, 7);
    EXPECT_NE(ev[0].thread, std::this_thread::get_id());

    // The same thread the expiring watchdogs use.
    ASSERT_EQ(wdStart(wd, 1, record, 8), OK);
    ASSERT_TRUE(rec().waitFor(2));
    EXPECT_EQ(rec().events()[1].thread, ev[0].thread);
}

int fireOtherFromHandler(int param) {
    record(param);
    EXPECT_EQ(v2linWdFireNow(g_other), OK);  // runs in place, before returning
    record(param + 1);
    EXPECT_EQ(v2linWdFireNow(g_self), ERROR) << "its own arming was taken to run";
    return 0;
}

TEST_F(Watchdog, FireNowFromAHandlerRunsInPlace) {
    g_self = make();
    g_other = make();
    ASSERT_EQ(wdStart(g_other, 60000, record, 50), OK);
    ASSERT_EQ(wdStart(g_self, 1, fireOtherFromHandler, 10), OK);
    ASSERT_TRUE(rec().waitFor(3));
    const auto ev = rec().events();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].param, 10);
    EXPECT_EQ(ev[1].param, 50);
    EXPECT_EQ(ev[2].param, 11);
    EXPECT_EQ(ev[1].thread, ev[0].thread);
    EXPECT_EQ(v2linWdIsArmed(g_other), 0);
}

// Without v2lin_init. Alone in its process (as ctest runs it) this is the
// first use of the layer; the first wdStart starts the timer thread.
TEST(WatchdogBeforeInit, StartBeforeInitStillFires) {
    rec().clear();
    WDOG_ID wd = wdCreate();
    ASSERT_NE(wd, nullptr);
    const auto t0 = Clock::now();
    ASSERT_EQ(wdStart(wd, 30, record, 5), OK);
    ASSERT_TRUE(rec().waitFor(1));
    const auto ev = rec().events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].param, 5);
    EXPECT_GE(ev[0].at - t0, milliseconds(30));
    EXPECT_LE(ev[0].at - t0, milliseconds(30) + kLateBy);
    EXPECT_EQ(v2lin_init(), OK);
}

}  // namespace
