// The simulated voice process's request loop and its senders.
#include "tr104sim/simulator.hpp"

#include <cerrno>
#include <cstring>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include "tr104/ipc/objects.hpp"
#include "tr104/ipc/wire.hpp"

namespace tr104sim {

namespace wire = tr104::wire;

// Answers the requests that arrive as frames on one message queue, using a thread that start()
// launches and stop() wakes and joins. For each frame run() calls handle(), which records the
// request and picks the answer: the rule set for its command, else the responder, else none.
// Rules, responder, recorded requests and the table of queue ids are shared with callers under
// mutex_, which is released before a delay, a responder call or a send. sendInbound() lets callers
// send a frame of their own to a module.
Rule Rule::reply(const void* rec, std::size_t size) {
    Rule r;
    r.record.assign(static_cast<const std::uint8_t*>(rec), static_cast<const std::uint8_t*>(rec) + size);
    return r;
}

Rule Rule::silence() {
    Rule r;
    r.kind = Kind::Silence;
    return r;
}

Rule Rule::failureMarker() {
    Rule r;
    r.kind = Kind::FailureMarker;
    return r;
}

Simulator::Simulator() = default;

Simulator::~Simulator() { stop(); }

bool Simulator::openRequestQueue() {
    int id = msgget(wire::kRequestQueueKey, IPC_CREAT | IPC_EXCL | 0600);
    const bool created = id >= 0;
    if (!created) id = msgget(wire::kRequestQueueKey, IPC_CREAT | 0600);
    if (id < 0) return false;
    createdRequestQueue_ = created;
    requestQueue_ = id;
    return true;
}

bool Simulator::start() {
    if (running_) return true;
    if (!openRequestQueue()) return false;
    stop_ = false;
    finished_ = false;
    thread_ = std::thread([this] { run(); });
    running_ = true;
    return true;
}

namespace {
// The message types with which stop() wakes the reader and settle() marks the queue; no client
// uses them.
constexpr long kStopType = 0x7FFFFFFF;
constexpr long kSettleType = 0x7FFFFFFE;
}  // namespace

void Simulator::stop() {
    if (!running_) return;
    stop_ = true;
    VoiceModuleMsg wake;
    std::memset(&wake, 0, sizeof wake);
    wake.cmd_type = kStopType;
    // A reader blocked in msgrcv has an empty queue, so the wake-up fits; a full queue means the
    // reader is busy and sees stop_ when it comes round. The wake-up is sent again while the reader
    // runs on: it may have been reopening a removed queue when the first one went out.
    for (int round = 0; !finished_; ++round) {
        if (round % 50 == 0) (void)msgsnd(requestQueue_, &wake, wire::kFrameTextSize, IPC_NOWAIT);
        usleep(1000);
    }
    thread_.join();
    running_ = false;
}

// Replaces an earlier rule for the command together with what was left of its count.
void Simulator::setRule(std::uint32_t cmd, Rule rule) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_[cmd] = std::move(rule);
}

void Simulator::clearRule(std::uint32_t cmd) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.erase(cmd);
}

void Simulator::setResponder(Responder responder) {
    std::lock_guard<std::mutex> lock(mutex_);
    responder_ = std::move(responder);
}

void Simulator::setRecording(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    recording_ = on;
}

void Simulator::setReplyDelay(std::chrono::microseconds delay) { replyDelayUs_ = static_cast<long>(delay.count()); }

std::vector<Request> Simulator::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<Request> Simulator::requestsFor(std::uint32_t cmd) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Request> out;
    for (const auto& r : requests_)
        if (r.cmd == cmd) out.push_back(r);
    return out;
}

std::size_t Simulator::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

void Simulator::clearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

// Counts recorded requests, so those that arrive while recording is off do not help to reach n.
// The wait releases mutex_, which lets handle() add requests meanwhile; false means the timeout
// passed first.
bool Simulator::waitForRequests(std::size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, timeout, [&] { return requests_.size() >= n; });
}

// A marker frame sent behind whatever the queue holds: the reader takes the queue in order and
// handles each request before it takes the next, so once it has taken the marker every request
// sent before it has been handled. Whether the reader is still waking up for a request handed to it
// directly, or busy with one, makes no difference.
bool Simulator::settle(std::chrono::milliseconds atLeast) const {
    std::this_thread::sleep_for(atLeast);
    if (!running_) return true;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    VoiceModuleMsg marker;
    std::memset(&marker, 0, sizeof marker);
    marker.cmd_type = kSettleType;
    marker.cmd = ++settleSent_;
    // A full queue is waited on; a removed one is sent to again once the reader has opened it anew.
    while (msgsnd(requestQueue_, &marker, wire::kFrameTextSize, IPC_NOWAIT) != 0) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::unique_lock<std::mutex> lock(mutex_);
    // Markers are numbered in the order they were sent, and taken in that order.
    return cv_.wait_until(lock, end, [&] { return static_cast<std::int32_t>(settled_ - marker.cmd) >= 0; });
}

std::vector<int> Simulator::createdQueues() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return created_;
}

void Simulator::forgetQueue(key_t key, int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = queues_.find(key);
    if (it != queues_.end() && it->second == id) queues_.erase(it);
}

// Looks up the queue of a key, opening or creating it on first use. Only queues created here enter
// created_, and a failed msgget is not remembered, so the next call tries again.
int Simulator::queueFor(key_t key) const {
    // Called with mutex_ held.
    const auto it = queues_.find(key);
    if (it != queues_.end()) return it->second;
    int id = msgget(key, IPC_CREAT | IPC_EXCL | 0600);
    if (id >= 0) {
        created_.push_back(id);
    } else {
        id = msgget(key, IPC_CREAT | 0600);
    }
    if (id >= 0) queues_[key] = id;
    return id;
}

namespace {

// A queue holds only a few frames: a full one is retried for up to two seconds, so that a slow
// reader is waited for but a reader that never comes does not hang the simulator.
constexpr int kSendAttempts = 2000;

// Sends one frame; 0 or the errno of the failed send.
int sendFrame(int queue, long cmdType, std::uint32_t cmd, const std::uint8_t* reply, std::size_t size,
              std::size_t textSize) {
    VoiceModuleMsg frame;
    std::memset(&frame, 0, sizeof frame);
    frame.cmd_type = cmdType;
    frame.cmd = cmd;
    if (size > sizeof frame.aReply) size = sizeof frame.aReply;
    if (size != 0) std::memcpy(frame.aReply, reply, size);
    if (textSize > wire::kFrameTextSize) textSize = wire::kFrameTextSize;
    for (int attempt = 0; attempt < kSendAttempts; ++attempt) {
        if (msgsnd(queue, &frame, textSize, IPC_NOWAIT) == 0) return 0;
        if (errno != EAGAIN && errno != EINTR) return errno;
        usleep(1000);
    }
    return EAGAIN;
}

// Sleeps until the moment, to within a few microseconds.
void sleepUntil(std::chrono::steady_clock::time_point at) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
    timespec t{};
    t.tv_sec = static_cast<time_t>(ns / 1'000'000'000LL);
    t.tv_nsec = static_cast<long>(ns % 1'000'000'000LL);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

}  // namespace

// A queue that was removed is opened again by its key, once per frame.
bool Simulator::sendTo(key_t key, long cmdType, std::uint32_t cmd, const void* record, std::size_t size,
                       std::size_t textSize) const {
    if (key < 0) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int q;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            q = queueFor(key);
        }
        if (q < 0) return false;
        const int err = sendFrame(q, cmdType, cmd, static_cast<const std::uint8_t*>(record), size, textSize);
        if (err == 0) return true;
        if (!tr104::ipc::objectGone(err)) return false;
        forgetQueue(key, q);
    }
    return false;
}

bool Simulator::sendInbound(std::uint32_t moduleNumber, long cmdType, std::uint32_t code, const void* record,
                            std::size_t size) const {
    return sendTo(wire::inboundKeyOfModule(moduleNumber), cmdType, code, record, size, wire::kFrameTextSize);
}

bool Simulator::sendReply(std::uint32_t moduleNumber, long cmdType, std::uint32_t cmd, const void* record,
                          std::size_t size, std::size_t textSize) const {
    return sendTo(wire::replyKeyOfModule(moduleNumber), cmdType, cmd, record, size, textSize);
}

void Simulator::run() {
    // Reply delays are kept to the microsecond, not to the default timer slack of 50.
    (void)prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    VoiceModuleMsg frame;
    while (!stop_) {
        std::memset(&frame, 0, sizeof frame);
        const ssize_t n = msgrcv(requestQueue_, &frame, wire::kFrameTextSize, 0, MSG_NOERROR);
        if (n < 0) {
            const int err = errno;
            // A removed request queue: a client that sends again reopens it by its key, and so do we.
            if (tr104::ipc::objectGone(err) && openRequestQueue()) continue;
            if (err != EINTR) usleep(1000);
            continue;
        }
        if (frame.cmd_type == kStopType) continue;
        if (frame.cmd_type == kSettleType) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                settled_ = frame.cmd;
            }
            cv_.notify_all();
            continue;
        }
        handle(frame);
    }
    finished_ = true;
}

void Simulator::handle(const VoiceModuleMsg& frame) {
    Request req;
    req.module = static_cast<std::uint32_t>(frame.cmd_type);
    req.cmd = frame.cmd;
    req.payload.assign(frame.aRequest, frame.aRequest + sizeof frame.aRequest);
    req.at = std::chrono::steady_clock::now();

    std::optional<Rule> rule;
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (recording_) requests_.push_back(req);
        auto it = rules_.find(req.cmd);
        if (it != rules_.end()) {
            rule = it->second;
            if (it->second.times > 0 && --it->second.times == 0) rules_.erase(it);
        }
        responder = responder_;
    }
    cv_.notify_all();

    Reply reply;
    long cmdType = wire::kReplyType;
    std::uint32_t cmd = req.cmd;
    std::size_t textSize = wire::kFrameTextSize;
    if (const long us = replyDelayUs_; us > 0) sleepUntil(req.at + std::chrono::microseconds(us));
    if (rule) {
        if (rule->delay.count() > 0) std::this_thread::sleep_for(rule->delay);
        switch (rule->kind) {
            case Rule::Kind::Silence:
                return;
            case Rule::Kind::FailureMarker:
                std::memset(reply.payload.data(), 0xFF, wire::kFailureMarkerLength);
                reply.payload[wire::kFailureMarkerLength] = 0;
                break;
            case Rule::Kind::Reply:
                std::memcpy(reply.payload.data(), rule->record.data(),
                            std::min(rule->record.size(), reply.payload.size()));
                break;
        }
        reply.send = true;
        if (rule->cmdType) cmdType = *rule->cmdType;
        if (rule->cmd) cmd = *rule->cmd;
        textSize = rule->textSize;
    } else if (responder) {
        if (!responder(req, reply) || !reply.send) return;
    } else {
        return;
    }
    sendReply(req.module, cmdType, cmd, reply.payload.data(), reply.payload.size(), textSize);
}

}  // namespace tr104sim
