// The simulated voice process. It reads the request queue, records every
// request, and answers by the rule that a test set for the command, or else
// from its store. It also sends inbound notifications to a client's queue.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tr104/tr104.h"

namespace tr104sim {

struct Request {
    std::uint32_t module;  // cmd_type of the request: the sender's module number
    std::uint32_t cmd;
    std::vector<std::uint8_t> payload;  // the 2048-byte request payload
    std::chrono::steady_clock::time_point at;

    // The request record read as a T from the start of the payload.
    template <class T>
    T record() const {
        T t{};
        static_assert(sizeof(T) <= TR104_PAYLOAD_SIZE);
        std::memcpy(&t, payload.data(), sizeof t);
        return t;
    }
};

// What to answer to a command.
struct Rule {
    enum class Kind { Reply, Silence, FailureMarker };
    Kind kind = Kind::Reply;
    std::vector<std::uint8_t> record;    // reply record at the start of the reply payload
    std::optional<long> cmdType;         // default 1
    std::optional<std::uint32_t> cmd;    // default: the request's cmd
    std::chrono::milliseconds delay{0};  // wait before answering
    int times = -1;                      // how many requests the rule serves; -1 for all
    // Bytes of message text after the message type; fewer than the full frame's make a reply
    // that breaks the contract (it ends early).
    std::size_t textSize = TR104_FRAME_TEXT_SIZE;

    static Rule reply(const void* rec, std::size_t size);
    template <class T>
    static Rule replyWith(const T& rec) {
        return reply(&rec, sizeof rec);
    }
    static Rule silence();
    static Rule failureMarker();
};

// A reply being built by the store: the reply payload and whether to send it.
struct Reply {
    std::vector<std::uint8_t> payload = std::vector<std::uint8_t>(TR104_PAYLOAD_SIZE, 0);
    bool send = false;

    template <class T>
    void set(const T& rec) {
        std::memcpy(payload.data(), &rec, sizeof rec);
        send = true;
    }
};

// Answers requests that no rule covers; returns false for a command it does not know.
using Responder = std::function<bool(const Request&, Reply&)>;

class Simulator {
public:
    Simulator();
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Opens (creating if needed) the request queue and starts the reader thread.
    bool start();
    void stop();

    void setRule(std::uint32_t cmd, Rule rule);
    void clearRule(std::uint32_t cmd);
    void setResponder(Responder responder);
    // Whether requests are kept for requests() (on by default; a long-running daemon turns it off).
    void setRecording(bool on);
    // A fixed pause between taking a request and sending its reply (none by default), measured from
    // the request's arrival; it adds to a rule's own delay.
    void setReplyDelay(std::chrono::microseconds delay);

    std::vector<Request> requests() const;
    std::vector<Request> requestsFor(std::uint32_t cmd) const;
    std::size_t requestCount() const;
    void clearRequests();
    // Waits until at least n requests have been recorded.
    bool waitForRequests(std::size_t n, std::chrono::milliseconds timeout) const;
    // Waits at least `atLeast`, then until every request sent so far has been taken from the queue
    // and handled (a set that waits for no answer is recorded some time after its call returned).
    // False when that does not happen within five seconds.
    bool settle(std::chrono::milliseconds atLeast = std::chrono::milliseconds(20)) const;

    // Sends a frame to the inbound queue of a module number (cmd_type 1 dispatches, 3 is ignored);
    // a full queue is retried for up to two seconds.
    bool sendInbound(std::uint32_t moduleNumber, long cmdType, std::uint32_t code, const void* record,
                     std::size_t size) const;

    // Puts a frame directly on the reply queue of a module number (a stale or stray reply); textSize
    // bytes of message text after the type.
    bool sendReply(std::uint32_t moduleNumber, long cmdType, std::uint32_t cmd, const void* record,
                   std::size_t size, std::size_t textSize = TR104_FRAME_TEXT_SIZE) const;

    // Ids of objects this simulator created (for a daemon that removes only its own). A queue that is
    // removed while the simulator runs is opened again (created, if nobody else has done so), and
    // these follow.
    bool createdRequestQueue() const { return createdRequestQueue_; }
    int requestQueueId() const { return requestQueue_; }
    std::vector<int> createdQueues() const;

private:
    void run();
    void handle(const VoiceModuleMsg& frame);
    bool openRequestQueue();
    int queueFor(key_t key) const;
    void forgetQueue(key_t key, int id) const;
    bool sendTo(key_t key, long cmdType, std::uint32_t cmd, const void* record, std::size_t size,
                std::size_t textSize) const;

    std::atomic<int> requestQueue_{-1};
    std::atomic<bool> createdRequestQueue_{false};
    std::thread thread_;
    bool running_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    mutable std::atomic<std::uint32_t> settleSent_{0};  // the last settle marker sent
    std::uint32_t settled_ = 0;                         // the last settle marker taken (under mutex_)
    std::atomic<long> replyDelayUs_{0};  // a word the 32-bit target can load without a library call

    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    std::map<std::uint32_t, Rule> rules_;
    Responder responder_;
    std::vector<Request> requests_;
    bool recording_ = true;
    mutable std::map<key_t, int> queues_;
    mutable std::vector<int> created_;
};

}  // namespace tr104sim
