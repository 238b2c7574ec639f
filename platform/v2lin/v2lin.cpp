// The kernel-services layer: one-shot millisecond watchdogs on POSIX threads.
//
// All state sits behind one mutex. Armed watchdogs are kept in a queue
// ordered by deadline (ties by arming order). One timer thread, started on
// the first v2lin_init or wdStart, takes the earliest expired arming off the
// queue under the mutex, drops the mutex, calls the handler, and takes the
// mutex again. So handlers run one after another on that thread and may call
// back into the layer freely.
//
// Watchdogs are never freed (the layer has no delete), and every one is in a
// registry, so an id is checked by looking it up; an unknown pointer is never
// dereferenced.
//
// The state is allocated once and deliberately never destroyed: the timer
// thread is detached and may still be waiting on the mutex while the process
// runs its static destructors.
#include "v2lin.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// The thread never sleeps longer than this, whatever the queue says.
constexpr auto kMaxSleep = std::chrono::milliseconds(50);

// Position of an arming in the queue: deadline, then arming order.
using QueueKey = std::pair<Clock::time_point, std::uint64_t>;

}  // namespace

struct v2lin_wdog {
    bool armed = false;
    QueueKey key{};
    FUNCPTR routine = nullptr;
    int param = 0;
};

namespace {

// A handler that v2linWdFireNow hands to the timer thread. It lives on the
// caller's stack; the caller waits under the mutex until done is set.
struct FireRequest {
    FUNCPTR routine;
    int param;
    bool done = false;
};

struct Layer {
    std::mutex mu;
    std::condition_variable wake;      // timer thread: queue or requests changed
    std::condition_variable fired;     // v2linWdFireNow callers: a request is done
    bool threadStarted = false;
    bool rootAdopted = false;
    std::thread::id rootTask;
    std::uint64_t nextSeq = 0;
    std::unordered_set<const v2lin_wdog*> registry;
    std::map<QueueKey, v2lin_wdog*> queue;
    std::deque<FireRequest*> requests;
};

Layer& layer() {
    static Layer* const instance = new Layer;  // never destroyed, see above
    return *instance;
}

thread_local bool onTimerThread = false;

bool known(const Layer& l, const v2lin_wdog* wd) {
    return wd != nullptr && l.registry.count(wd) != 0;
}

void disarm(Layer& l, v2lin_wdog* wd) {
    if (wd->armed) {
        l.queue.erase(wd->key);
        wd->armed = false;
    }
}

// Calls a handler with the mutex released. Its return value means nothing here.
void runUnlocked(std::unique_lock<std::mutex>& lk, FUNCPTR routine, int param) {
    lk.unlock();
    (void)routine(param);
    lk.lock();
}

void timerThread(Layer& l) {
    onTimerThread = true;
    std::unique_lock<std::mutex> lk(l.mu);
    for (;;) {
        if (!l.requests.empty()) {
            FireRequest* req = l.requests.front();
            l.requests.pop_front();
            runUnlocked(lk, req->routine, req->param);
            req->done = true;
            l.fired.notify_all();
            continue;
        }
        const auto now = Clock::now();
        auto wakeAt = now + kMaxSleep;
        if (!l.queue.empty()) {
            auto first = l.queue.begin();
            if (first->first.first <= now) {
                // Claiming the arming here, under the mutex, is what a later
                // wdCancel can no longer undo.
                v2lin_wdog* wd = first->second;
                l.queue.erase(first);
                wd->armed = false;
                runUnlocked(lk, wd->routine, wd->param);
                continue;
            }
            if (first->first.first < wakeAt) {
                wakeAt = first->first.first;
            }
        }
        l.wake.wait_until(lk, wakeAt);
    }
}

// Starts the timer thread once. Called with the mutex held; the new thread
// blocks on the mutex until the caller lets go of it.
bool ensureTimerThread(Layer& l) {
    if (l.threadStarted) {
        return true;
    }
    try {
        std::thread(timerThread, std::ref(l)).detach();
    } catch (...) {
        return false;
    }
    l.threadStarted = true;
    return true;
}

}  // namespace

extern "C" {

int v2lin_init(void) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.mu);
    if (!l.rootAdopted) {
        l.rootTask = std::this_thread::get_id();
        l.rootAdopted = true;
    }
    return ensureTimerThread(l) ? OK : ERROR;
}

WDOG_ID wdCreate(void) {
    Layer& l = layer();
    try {
        auto wd = std::make_unique<v2lin_wdog>();
        std::lock_guard<std::mutex> g(l.mu);
        l.registry.insert(wd.get());
        return wd.release();
    } catch (...) {
        return nullptr;
    }
}

int wdStart(WDOG_ID wdId, int nDelayMs, FUNCPTR pRoutine, int nParameter) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.mu);
    if (!known(l, wdId) || pRoutine == nullptr) {
        return ERROR;
    }
    if (!ensureTimerThread(l)) {
        return ERROR;
    }
    const int delay = nDelayMs < 1 ? 1 : nDelayMs;
    const QueueKey key{Clock::now() + std::chrono::milliseconds(delay), l.nextSeq++};
    try {
        l.queue.emplace(key, wdId);
    } catch (...) {
        return ERROR;  // the old arming, if any, stays as it was
    }
    if (wdId->armed) {
        l.queue.erase(wdId->key);
    }
    wdId->armed = true;
    wdId->key = key;
    wdId->routine = pRoutine;
    wdId->param = nParameter;
    if (l.queue.begin()->second == wdId) {
        l.wake.notify_one();  // the thread may be sleeping towards a later deadline
    }
    return OK;
}

int wdCancel(WDOG_ID wdId) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.mu);
    if (!known(l, wdId)) {
        return ERROR;
    }
    disarm(l, wdId);
    return OK;
}

int v2linWdFireNow(WDOG_ID wdId) {
    Layer& l = layer();
    std::unique_lock<std::mutex> lk(l.mu);
    if (!known(l, wdId) || !wdId->armed) {
        return ERROR;
    }
    if (onTimerThread) {
        // Called from a handler: the thread is ours already, run it in place.
        disarm(l, wdId);
        runUnlocked(lk, wdId->routine, wdId->param);
        return OK;
    }
    FireRequest req{wdId->routine, wdId->param};
    try {
        l.requests.push_back(&req);
    } catch (...) {
        return ERROR;  // still armed, nothing changed
    }
    disarm(l, wdId);
    l.wake.notify_one();
    l.fired.wait(lk, [&req] { return req.done; });
    return OK;
}

int v2linWdIsArmed(WDOG_ID wdId) {
    Layer& l = layer();
    std::lock_guard<std::mutex> g(l.mu);
    if (!known(l, wdId)) {
        return ERROR;
    }
    return wdId->armed ? 1 : 0;
}

}  // extern "C"
