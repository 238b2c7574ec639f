// Series of exchanges under one hold of the request lock: a read of a record
// and the write built from it go with no other client's request between them,
// so two clients changing different fields of one record keep both changes;
// the hold gives the lock back on every way out, and a lock that cannot be got
// is reported once, with the lines of a single exchange.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/sem.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <latch>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "support/capture.hpp"
#include "support/sim_fixture.hpp"
#include "tr104/params/h248/records.hpp"
#include "tr104/params/line_services/records.hpp"
#include "tr104/tr104_ext.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using tr104sim::Protocol;
using tr104sim::Rule;

constexpr unsigned kIpSlot = 0;
constexpr unsigned kGetPortStatusSip = 0x40D4;
constexpr unsigned kGetDeviceIp = 40;

int lockValue() { return semctl(gTr104RcvMsgQueueSemId, 0, GETVAL); }

class Series : public tr104test::SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        useStore(Protocol::Sip);
        sim.setRecording(false);
    }
};

// ----------------------------------------------------------- no lost update

using LineWordFn = int (*)(unsigned int, unsigned int*, unsigned int*) noexcept;
using WordFn = int (*)(unsigned int, unsigned int*) noexcept;

// Two threads make the first writes of two fields of line 1's DSP profile at once, on a port that has
// no profile yet: each reads the port status and creates, sets and binds the profile. Both values
// (neither of them the new profile's default) must be there afterwards, round after round.
TEST_F(Series, TwoThreadsWritingFieldsOfOneNewProfileKeepBoth) {
    openClient(1);
    struct Writer {
        LineWordFn fn;
        unsigned value;
    };
    const Writer writers[2] = {{Tr104LineEchoCancelFlag, 0}, {Tr104LineJitterBufferTarget, 77}};
    int lost = 0;
    for (int round = 0; round < 150; ++round) {
        ASSERT_TRUE(sim.settle(0ms));  // the last round's binds handled before its store goes
        useStore(Protocol::Sip);       // no profile bound to any port
        std::latch start(2);
        int rc[2] = {-9, -9};
        std::vector<std::thread> threads;
        for (int w = 0; w < 2; ++w)
            threads.emplace_back([&, w] {
                unsigned v = writers[w].value;
                unsigned locate[TR104_LOCATE_COUNT] = {1, 1, 1, 0};
                start.arrive_and_wait();
                // The second starts a little later, by a step more each round: its port status read
                // falls between different messages of the first writer's series.
                if (w == 1)
                    for (const auto until = Clock::now() + std::chrono::microseconds(round % 25 * 4);
                         Clock::now() < until;) {
                    }
                rc[w] = writers[w].fn(TR104_SET, &v, locate);
            });
        for (auto& t : threads) t.join();
        ASSERT_EQ(rc[0], 0);
        ASSERT_EQ(rc[1], 0);
        for (const Writer& w : writers) {
            unsigned back = 0;
            unsigned locate[TR104_LOCATE_COUNT] = {1, 1, 1, 0};
            ASSERT_EQ(w.fn(TR104_GET, &back, locate), 0);
            if (back != w.value) ++lost;
        }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(lockValue(), 1);
}

// A client process that sets one piece of the signalling address record alone, over and over, and has
// the slot send it at once: the slot completes the record from the voice process's current one. Each
// set is read back; the exit status is the number of wrong read-backs (at most 100), 101 when the
// client could not start or a call failed.
[[noreturn]] void pieceWriter(unsigned kind, WordFn set, unsigned base, std::atomic<int>* ready) {
    // Queues only: a process forked from a threaded one starts no threads (nor do the sanitizers and
    // the emulator allow it); the slot is sent by hand, not by its timer.
    if (tr104VoiceMsgQueuesInit(kind) != 0) _exit(101);
    ready->fetch_add(1);
    while (ready->load() < 2) sched_yield();
    int wrong = 0;
    for (unsigned i = 0; i < 300; ++i) {
        unsigned v = base + i;
        unsigned back = 0;
        if (set(TR104_SET, &v) != 0 || timerHandleFunc(kIpSlot) != 0 || set(TR104_GET, &back) != 0) _exit(101);
        if (back != v && wrong < 100) ++wrong;
    }
    _exit(wrong);
}

TEST_F(Series, TwoProcessesSettingPiecesOfOneRecordKeepBoth) {
    // Shared between the processes: both start their loops together.
    auto* ready = static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(ready, MAP_FAILED);
    new (ready) std::atomic<int>(0);
    struct Client {
        unsigned kind;
        WordFn set;
        unsigned base;
    };
    const Client clients[2] = {{2, Tr104IpAddrConfig, 0x0a000000u}, {3, Tr104NetMaskConfig, 0xffff0000u}};
    setProtocol(TR104_PROTOCOL_SIP);  // the clients' protocol
    std::vector<pid_t> pids;
    for (const Client& c : clients) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) pieceWriter(c.kind, c.set, c.base, ready);
        pids.push_back(pid);
    }
    for (std::size_t i = 0; i < pids.size(); ++i) {
        int status = 0;
        ASSERT_EQ(waitpid(pids[i], &status, 0), pids[i]);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "wrong read-backs of client " << i;
    }
    munmap(ready, sizeof(std::atomic<int>));
    // And the record holds the last value of each.
    openClient(1);
    unsigned addr = 0, mask = 0;
    ASSERT_EQ(Tr104IpAddrConfig(TR104_GET, &addr), 0);
    ASSERT_EQ(Tr104NetMaskConfig(TR104_GET, &mask), 0);
    EXPECT_EQ(addr, 0x0a000000u + 299);
    EXPECT_EQ(mask, 0xffff0000u + 299);
    EXPECT_EQ(lockValue(), 1);
}

// ----------------------------------------------------- requests that go together

// The requests of one call that belong together, when another client waits for the lock as well: the
// test holds the lock while both clients line up for it, the first one first, and then gives it back.
// The lock goes to the waiting client whenever it is given back, so a call that gave it back between
// its requests would have the other client's request in between. The first client's requests must
// come together, before the second's, and the second's setting must be what remains.
TEST_F(Series, RequestsOfOneCallGoWithNoOtherClientsBetween) {
    using tr104sim::Request;
    constexpr unsigned kSetEphName = 0x3035;
    constexpr unsigned kSetConference = 0x40C1;
    constexpr unsigned kSetTelNum = 0x40C6, kGetTelNum = 0x40C7, kSetUri = 0x40D0;
    static unsigned line1[TR104_LOCATE_COUNT] = {1, 1, 1, 0};
    // The ephemeral rule by count of the first (0) or the second (1) client.
    struct EphRule {
        const char* prefix;
        unsigned length, start, number;
    };
    static constexpr EphRule kRules[2] = {{"A/", 2, 10, 5}, {"B/", 4, 200, 9}};
    struct Case {
        const char* name;
        Protocol store;
        unsigned protocol;
        std::function<void()> prepare;
        std::function<int()> call[2];
        std::vector<unsigned> watched;            // the commands whose requests are looked at
        std::function<int(const Request&)> owner;  // 0 or 1: whose request it is
        std::vector<int> order;                    // the owners of the requests, in order
        std::function<bool()> secondRemains;
    };
    const auto setRule = [](int who) {
        char prefix[TR104_TERM_PREFIX_SIZE];
        std::strcpy(prefix, kRules[who].prefix);
        unsigned length = kRules[who].length, start = kRules[who].start, number = kRules[who].number, fill = 0;
        return Tr104EphNameRule2(TR104_SET, prefix, &length, &start, &number, &fill, nullptr);
    };
    const auto setSessions = [](unsigned sessions) { return Tr104ProfileMaxSessions(TR104_SET, &sessions); };
    const Case cases[] = {
        {"ephemeral rule by count, its rule and its number of digits", Protocol::H248, TR104_PROTOCOL_H248, [] {},
         {[&] { return setRule(0); }, [&] { return setRule(1); }},
         {kSetEphName},
         [](const Request& r) {
             const auto rec = r.record<tr104::EphNameRecord>();
             if (rec.aPrefix[0] != '\0') return rec.aPrefix[0] == 'A' ? 0 : rec.aPrefix[0] == 'B' ? 1 : -1;
             return rec.nAddLen == kRules[0].length ? 0 : rec.nAddLen == kRules[1].length ? 1 : -1;
         },
         {0, 0, 1, 1},
         [] {
             char prefix[TR104_TERM_PREFIX_SIZE] = "";
             unsigned length = 0, start = 0, number = 0, fill = 9;
             return Tr104EphNameRule2(TR104_GET, prefix, &length, &start, &number, &fill, nullptr) == 0 &&
                    std::strcmp(prefix, kRules[1].prefix) == 0 && length == kRules[1].length &&
                    start == kRules[1].start && number == kRules[1].number && fill == 0;
         }},
        {"max sessions, the flags of the two lines", Protocol::Sip, TR104_PROTOCOL_SIP, [] {},
         {[&] { return setSessions(4); }, [&] { return setSessions(2); }},
         {kSetConference},
         [](const Request& r) { return r.record<tr104::SipLineServiceRecord>().ucConference == 1 ? 0 : 1; },
         {0, 0, 1, 1},
         [] {
             unsigned sessions = 0;
             return Tr104ProfileMaxSessions(TR104_GET, &sessions) == 0 && sessions == 2;
         }},
        // The user name goes to the credentials slot, after the hold; the number read and the URI set
        // are the call's requests. A number set in between would leave the line with its number and
        // the user name as its URI, which the call gives only a line without a number.
        {"combined user name set, the number read and the URI set", Protocol::Sip, TR104_PROTOCOL_SIP,
         [] {
             char empty[] = "";
             ASSERT_EQ(Tr104LineTelNum(TR104_SET, empty, line1), 0);
         },
         {[] {
              char name[] = "dave";
              return Tr104LineAuthUserNameAndURIForTr069(TR104_SET, name, line1);
          },
          [] {
              char number[] = "8001";
              return Tr104LineTelNum(TR104_SET, number, line1);
          }},
         {kGetTelNum, kSetUri, kSetTelNum},
         [](const Request& r) { return r.cmd == kSetTelNum ? 1 : 0; },
         {0, 0, 1},
         [] {
             char number[66] = "", uri[66] = "";  // the line record's texts
             return Tr104LineTelNum(TR104_GET, number, line1) == 0 && std::strcmp(number, "8001") == 0 &&
                    Tr104LineURI(TR104_GET, uri, line1) == 0 && std::strcmp(uri, "dave") == 0;
         }},
    };
    openClient(1);
    const auto waiting = [] { return semctl(gTr104RcvMsgQueueSemId, 0, GETNCNT); };
    const auto untilWaiting = [&](int n) {
        for (const auto until = Clock::now() + 2s; Clock::now() < until; std::this_thread::sleep_for(1ms))
            if (waiting() >= n) return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sim.settle(0ms));  // the last case's requests handled before its store goes
        useStore(c.store);
        sim.setRecording(true);
        setProtocol(c.protocol);
        c.prepare();
        ASSERT_TRUE(sim.settle(0ms));
        sim.clearRequests();

        sembuf take{0, -1, SEM_UNDO};
        ASSERT_EQ(semop(gTr104RcvMsgQueueSemId, &take, 1), 0);
        int rc[2] = {-9, -9};
        std::vector<std::thread> clients;
        for (int who = 0; who < 2; ++who) {
            clients.emplace_back([&, who] { rc[who] = c.call[who](); });
            EXPECT_TRUE(untilWaiting(who + 1)) << "client " << who << " does not wait for the lock";
        }
        sembuf give{0, 1, SEM_UNDO};
        ASSERT_EQ(semop(gTr104RcvMsgQueueSemId, &give, 1), 0);
        for (auto& t : clients) t.join();
        EXPECT_EQ(rc[0], 0);
        EXPECT_EQ(rc[1], 0);

        ASSERT_TRUE(sim.settle());
        std::vector<int> order;
        for (const Request& r : sim.requests())
            for (unsigned cmd : c.watched)
                if (r.cmd == cmd) order.push_back(c.owner(r));
        EXPECT_EQ(order, c.order);
        EXPECT_TRUE(c.secondRemains());
        EXPECT_EQ(lockValue(), 1);
    }
}

// ------------------------------------------------------------ ways out

// A series that ends early, at a refused read, after a read and a set, or at its end: the lock is
// free for the next request, which needs no wait.
TEST_F(Series, LockIsFreeAfterEverySeries) {
    setenv("TR104_LOCK_WAIT_MS", "300", 1);  // a lock left taken would show as a failed exchange below
    openClient(1);
    const auto nextExchangeIsPrompt = [&] {
        unsigned addr = 0;
        const auto start = Clock::now();
        EXPECT_EQ(Tr104IpAddrConfig(TR104_GET, &addr), 0);
        EXPECT_LT(Clock::now() - start, 250ms);
        EXPECT_EQ(lockValue(), 1);
    };
    unsigned locate[TR104_LOCATE_COUNT] = {1, 1, 1, 0};
    unsigned on = 1;

    // The port status refused: the profile call ends at its first exchange.
    sim.setRule(kGetPortStatusSip, Rule::failureMarker());
    EXPECT_EQ(Tr104LineEchoCancelFlag(TR104_SET, &on, locate), -1);
    nextExchangeIsPrompt();
    sim.clearRule(kGetPortStatusSip);

    // The current address record refused: the slot's handler ends at its read.
    unsigned mask = 0xffffff00u;
    sim.setRule(kGetDeviceIp, Rule::failureMarker());
    EXPECT_EQ(Tr104NetMaskConfig(TR104_SET, &mask), 0);  // stored; sent by the slot
    timerHandleFunc(kIpSlot);
    sim.clearRule(kGetDeviceIp);
    nextExchangeIsPrompt();

    // Whole series: create, set and bind of a profile; a read and the set built from it; two sets that
    // call other setters, each an exchange of its own under the series' hold.
    EXPECT_EQ(Tr104LineEchoCancelFlag(TR104_SET, &on, locate), 0);
    nextExchangeIsPrompt();
    EXPECT_EQ(Tr104NetMaskConfig(TR104_SET, &mask), 0);
    EXPECT_EQ(timerHandleFunc(kIpSlot), 0);
    nextExchangeIsPrompt();
    unsigned mode = 2;
    EXPECT_EQ(Tr104IpMode(TR104_SET, &mode, nullptr), 0);
    nextExchangeIsPrompt();
    char value[] = "vendor";
    EXPECT_EQ(Tr104DHCPOption60Value(TR104_SET, value, nullptr), 0);
    nextExchangeIsPrompt();
    EXPECT_EQ(Tr104IpMode(TR104_GET, &mode, nullptr), 0);
    EXPECT_EQ(mode, 2u);
}

// The lock held by another process all along: the first exchange of the series waits and says so, as
// a single exchange does; the exchanges after it fail at once and say nothing more about the lock; and
// the series gives back nothing that it did not take.
TEST_F(Series, LockHeldElsewhereIsReportedOnceForTheSeries) {
    setenv("TR104_LOCK_WAIT_MS", "300", 1);
    openClient(1);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        sembuf take{0, -1, SEM_UNDO};
        if (semop(gTr104RcvMsgQueueSemId, &take, 1) != 0) _exit(1);
        (void)!write(fds[1], "x", 1);
        pause();
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(fds[0], &c, 1), 1);

    // Two sets in one series, the second made although the first failed.
    unsigned mode = 1;
    tr104test::StdoutCapture cap;
    const auto start = Clock::now();
    EXPECT_EQ(Tr104IpMode(TR104_SET, &mode, nullptr), -1);
    const auto took = Clock::now() - start;
    const std::string out = cap.stop();
    EXPECT_EQ(out.rfind("\r\n semtimedop wait for 0s.\r\n perror:\n: ", 0), 0u) << out;
    EXPECT_EQ(tr104test::countOf(out, "semtimedop wait"), 1) << out;
    EXPECT_EQ(tr104test::countOf(out, "\n msgSndAndRcvSem - decrSem fail\n"), 1) << out;
    EXPECT_GE(took, 290ms);
    EXPECT_LT(took, 550ms);
    EXPECT_EQ(Tr104LastExchangeOutcome(), TR104_OUTCOME_NOT_SENT);
    EXPECT_EQ(lockValue(), 0);  // still the holder's
    EXPECT_EQ(sim.requestCount(), 0u);

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(fds[0]);
    close(fds[1]);
    EXPECT_EQ(lockValue(), 1);
    EXPECT_EQ(Tr104IpMode(TR104_SET, &mode, nullptr), 0);
    EXPECT_EQ(lockValue(), 1);
}

}  // namespace
