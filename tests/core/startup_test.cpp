// Start-up of a client process, the inbound thread and its notifications, the
// hand-over to the TR-069 agent and the load-time version registration.
#include <gtest/gtest.h>
#include <sys/ipc.h>
#include <sys/msg.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <thread>

#include "bsp_version.h"
#include "support/capture.hpp"
#include "support/sim_fixture.hpp"
#include "tr069_agent.h"

namespace {

using namespace std::chrono_literals;

// Linux lists one entry per thread in /proc/self/task, and names with a leading dot are skipped. A
// failed open gives -1, so the tests use the number only in comparison with an earlier count.
int threadCount() {
    int n = 0;
    DIR* d = opendir("/proc/self/task");
    if (d == nullptr) return -1;
    while (dirent* e = readdir(d))
        if (e->d_name[0] != '.') ++n;
    closedir(d);
    return n;
}

// Waits until cond holds, for at most a second.
template <class Cond>
bool eventually(Cond cond) {
    // 200 polls with 5 ms of sleep after each make up the second. The check after the loop catches
    // a condition that became true during the last sleep.
    for (int i = 0; i < 200; ++i) {
        if (cond()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return cond();
}

// The inbound thread writes these words; the test reads them as the library does.
unsigned debugSwitch() { return __atomic_load_n(&gTr104CfgDebug, __ATOMIC_RELAXED); }
unsigned protocolNow() { return __atomic_load_n(&gTr104CurrProtocolType, __ATOMIC_RELAXED); }

// These counters are atomic because the inbound thread runs the callbacks while the test thread
// polls the results.
std::atomic<int> gRefreshCalls{0};
std::atomic<unsigned*> gRefreshArg{nullptr};
std::atomic<int> gLoadCalls{0};
void onRefresh(unsigned* p) {
    // The argument is stored before the count goes up, so a test that has seen the new count also
    // sees the pointer that came with it.
    gRefreshArg = p;
    ++gRefreshCalls;
}
void onLoadPages() { ++gLoadCalls; }

// SetUp does not start the library, so a test can register callbacks first and choose its own
// kind. The result of the first start sticks for the process: tests that start with kinds 1, 2, 5
// and 8 cannot all hold in one process.
class Inbound : public tr104test::SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        gRefreshCalls = 0;
        gLoadCalls = 0;
        gRefreshArg = nullptr;
    }
    // Sends a record of two words to the module that gCurrentModule names at the time of the call,
    // so the library has to be started first. The default type 1 is the one that gets dispatched.
    // The result tells whether the message was sent, not whether it was handled.
    bool notify(std::uint32_t code, std::uint32_t w0, std::uint32_t w1 = 0, long cmdType = 1) {
        const std::uint32_t rec[2] = {w0, w1};
        return sim.sendInbound(gCurrentModule, cmdType, code, rec, sizeof rec);
    }
    // Waits until the inbound thread has taken every message off its queue.
    bool drained() {
        // An empty queue shows that the last message was taken, not that its handler has finished,
        // so callers still poll or sleep for the effect. The id is loaded atomically because the
        // inbound thread replaces it when its queue has been removed. A failed msgctl counts as
        // not drained.
        return eventually([] {
            msqid_ds ds{};
            return msgctl(__atomic_load_n(&gTr104RcvInMsgQueueId, __ATOMIC_RELAXED), IPC_STAT, &ds) == 0 && ds.msg_qnum == 0;
        });
    }
};

// The thread count before the start is the baseline: two more must appear. The count taken after
// that must survive two further calls, and the 50 ms give a thread started by mistake time to show
// up. Kind 1 makes the process module 7.
TEST_F(Inbound, StartPrintsAndStartsOneThreadOnce) {
    const int before = threadCount();
    tr104test::StdoutCapture cap;
    ASSERT_EQ(Tr104VoiceCfgInit(1), 0);
    EXPECT_EQ(cap.stop().rfind("\n========Tr104VoiceCfgInit(1)========\n", 0), 0u);
    EXPECT_TRUE(eventually([&] { return threadCount() >= before + 2; }));  // timer thread and inbound thread
    const int after = threadCount();
    EXPECT_EQ(Tr104VoiceCfgInit(1), 0);
    EXPECT_EQ(Tr104VoiceCfgInit(3), 0);  // the first call's result; nothing started again
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(threadCount(), after);
    EXPECT_EQ(gCurrentModule, 7u);
}

// Kind 8 cannot open its queue. The second call uses kind 1, which starts well in other tests, and
// still returns the failure of the first.
TEST_F(Inbound, FailedQueueOpeningFailsTheStart) {
    tr104test::StdoutCapture cap;
    EXPECT_EQ(Tr104VoiceCfgInit(8), -1);
    EXPECT_NE(cap.stop().find("Tr104VoiceCfgInit:msgget tr104 send msg queue failed\n"), std::string::npos);
    EXPECT_EQ(Tr104VoiceCfgInit(1), -1);  // once per process
}

TEST_F(Inbound, ModuleFiveHasAQueueButNoListener) {
    const int before = threadCount();
    ASSERT_EQ(Tr104VoiceCfgInit(5), 0);
    // Without IPC_CREAT, msgget only finds a queue that exists already, so success means that the
    // start made it.
    EXPECT_GE(msgget(167, 0), 0);
    ASSERT_TRUE(notify(12, 1));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(debugSwitch(), 0u);
    // With nobody listening, the message stays where it was put: one message in the queue, and the
    // debug switch still 0.
    msqid_ds ds{};
    ASSERT_EQ(msgctl(gTr104RcvInMsgQueueId, IPC_STAT, &ds), 0);
    EXPECT_EQ(ds.msg_qnum, 1u);
    EXPECT_EQ(threadCount(), before + 1);  // the timer thread only
}

TEST_F(Inbound, ProtocolNotificationWithAndWithoutRefresh) {
    ASSERT_EQ(RegisterRefreshVoiceCfgFunc(onRefresh), 0);
    ASSERT_EQ(RegisterLoadVoicePagesFunc(onLoadPages), 0);
    ASSERT_EQ(Tr104VoiceCfgInit(2), 0);
    // The first word of the record asks for a refresh and the second is the protocol. {0, 2}
    // stores 2 and calls only the page loader, while {1, 4} stores 4 and calls both callbacks.
    ASSERT_TRUE(notify(3, 0, 2));
    ASSERT_TRUE(drained());
    EXPECT_TRUE(eventually([] { return gLoadCalls == 1; }));
    EXPECT_EQ(protocolNow(), 2u);
    EXPECT_EQ(gRefreshCalls, 0);

    ASSERT_TRUE(notify(3, 1, 4));
    // The test waits for the page loader's count and then reads the protocol and the refresh count
    // without waiting. It therefore relies on the loader being called after both have been
    // updated.
    EXPECT_TRUE(eventually([] { return gLoadCalls == 2; }));
    EXPECT_EQ(protocolNow(), 4u);
    EXPECT_EQ(gRefreshCalls, 1);
    EXPECT_EQ(gRefreshArg.load(), &gTr104CurrProtocolType);

    ASSERT_TRUE(notify(3, 0, 7));  // neither protocol: none known
    EXPECT_TRUE(eventually([] { return gLoadCalls == 3; }));
    EXPECT_EQ(protocolNow(), 0u);
}

TEST_F(Inbound, DebugLevelAndIgnoredAndUnknownCodes) {
    ASSERT_EQ(Tr104VoiceCfgInit(1), 0);
    // Results are gathered in flags and asserted after the capture ends, so a failing check
    // neither prints into the captured text nor leaves the test half way. The final comparison is
    // exact: code 37 must stay silent, and code 38 and type 2 give one line each.
    tr104test::StdoutCapture cap;
    bool ok = notify(12, 1) && eventually([] { return debugSwitch() == 1; });
    ok = ok && notify(37, 0) && notify(38, 0);
    ok = ok && notify(12, 0, 0, 2);  // cmd_type 2: printed, not dispatched
    ok = ok && notify(12, 0, 0, 3);  // cmd_type 3: nothing to do
    // Both ignored messages carried code 12 with word 0, which would have switched debugging off
    // had they been dispatched.
    const bool stillOn = drained() && debugSwitch() == 1;
    ok = ok && notify(12, 2) && eventually([] { return debugSwitch() == 0; });  // any value but 1: off
    ok = ok && drained();
    std::this_thread::sleep_for(20ms);
    const std::string out = cap.stop();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(stillOn);
    EXPECT_EQ(out, "pVoiceModuleMsg->cmd=38 error.\nRecvInMsg.cmd_type=2 error.\n");
}

TEST_F(Inbound, ShortMessageCarriesNoBytesOfThePreviousOne) {
    ASSERT_EQ(Tr104VoiceCfgInit(1), 0);
    // A full record with 1 goes first, so a word left over from it would keep debugging on after
    // the short frame.
    ASSERT_TRUE(notify(12, 1));
    ASSERT_TRUE(eventually([] { return debugSwitch() == 1; }));
    // A frame that carries only its cmd: its record reads as zeros, so debugging goes off.
    struct {
        long type;
        std::uint32_t cmd;
    } shortFrame{1, 12};
    // The size given to msgsnd leaves out the leading type, so four bytes travel: the cmd and
    // nothing of a record.
    ASSERT_EQ(msgsnd(gTr104RcvInMsgQueueId, &shortFrame, sizeof shortFrame.cmd, 0), 0);
    EXPECT_TRUE(eventually([] { return debugSwitch() == 0; }));
}

TEST_F(Inbound, RemovedQueueIsReopened) {
    ASSERT_EQ(Tr104VoiceCfgInit(1), 0);
    const int old = __atomic_load_n(&gTr104RcvInMsgQueueId, __ATOMIC_RELAXED);
    tr104test::StdoutCapture cap;
    // Removing a queue makes a receive that waits on it fail. The inbound thread prints one line,
    // opens the queue again under key 37 and goes on, which the message sent to the fresh id
    // proves.
    ASSERT_EQ(msgctl(old, IPC_RMID, nullptr), 0);
    ASSERT_TRUE(eventually([&] { return msgget(37, 0) >= 0; }));
    const int fresh = msgget(37, 0);
    const std::uint32_t rec[2] = {1, 0};
    VoiceModuleMsg frame{};
    frame.cmd_type = 1;
    frame.cmd = 12;
    std::memcpy(frame.aReply, rec, sizeof rec);
    ASSERT_EQ(msgsnd(fresh, &frame, 4100, 0), 0);
    EXPECT_TRUE(eventually([] { return debugSwitch() == 1; }));
    const std::string out = cap.stop();
    EXPECT_EQ(tr104test::countOf(out, "receive in msg failure.\n"), 1) << out;  // no spinning
}

// Every code of the dispatch table reaches its handler; the ignored ones print nothing.
TEST_F(Inbound, DispatchTableReachesEveryHandler) {
    // The frames are handed to processVoiceModuleMsg on the test's own thread, so the agent's
    // count can be read straight after the call without polling.
    setProtocol(TR104_PROTOCOL_SIP);
    ASSERT_EQ(tr104VoiceMsgQueuesInit(5), 0);
    tr069StubReset();
    struct Case {
        unsigned code;
        std::uint32_t word0;  // the record's first word (port or debug switch)
        std::uint32_t serverFlag;
        bool reachesAgent;
    };
    const Case cases[] = {
        {42, 0, 0, false}, {45, 0, 0, false}, {46, 0, 0, false},
        {0x4007, 0, 1, true}, {0x400B, 0, 1, true}, {0x40CC, 1, 0, true}, {0x40CF, 1, 0, true},
    };
    // Running total over the rows: a row that reaches the agent must raise the stub's count by
    // exactly one, and the first three rows must leave it at 0.
    int calls = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        VoiceModuleMsg frame;
        std::memset(&frame, 0, sizeof frame);
        frame.cmd_type = 1;
        frame.cmd = c.code;
        std::memcpy(frame.aReply, &c.word0, sizeof c.word0);
        std::memcpy(frame.aReply + 44, &c.serverFlag, sizeof c.serverFlag);  // nServerFlag of a server record
        tr104test::StdoutCapture cap;
        processVoiceModuleMsg(&frame);
        const std::string out = cap.stop();
        EXPECT_EQ(out, "");
        if (c.reachesAgent) ++calls;
        EXPECT_EQ(tr069StubCallCount(), calls);
    }
}

// Debug lines printed while the inbound thread switches the protocol and the debug switch.
TEST_F(Inbound, DebugLinesWhileNotificationsArrive) {
    // Even rounds send protocol 2 and debug off, odd rounds protocol 4 and debug on, so both words
    // keep changing while the printer reads them. The lines themselves are not compared. The queue
    // is drained before the printer is told to stop, so that printing overlaps the notifications.
    ASSERT_EQ(Tr104VoiceCfgInit(1), 0);
    std::atomic<bool> done{false};
    std::thread printer([&] {
        tr104test::StdoutCapture cap;
        while (!done) {
            unsigned value = 0;
            Tr104MaxLineCount(2, &value);  // a refused call prints one debug line when debugging is on
        }
        cap.stop();
    });
    for (int i = 0; i < 50; ++i) {
        notify(3, 0, i % 2 == 0 ? 2 : 4);
        notify(12, static_cast<std::uint32_t>(i % 2));
    }
    EXPECT_TRUE(drained());
    done = true;
    printer.join();
}

TEST(Callbacks, NullIsRefusedAndALaterOneReplaces) {
    EXPECT_EQ(RegisterRefreshVoiceCfgFunc(nullptr), -1);
    EXPECT_EQ(RegisterLoadVoicePagesFunc(nullptr), -1);
    EXPECT_EQ(RegisterLoadVoicePagesFunc(onLoadPages), 0);
    EXPECT_EQ(gLoadVoicePagesFunc, &onLoadPages);
    // Static, because a lambda that captures nothing is what converts to the plain function
    // pointer the registration takes.
    static int second = 0;
    EXPECT_EQ(RegisterLoadVoicePagesFunc([] { ++second; }), 0);
    // A zeroed frame asks for no refresh and names no known protocol, yet the page loader
    // registered last still runs, once and on this thread.
    VoiceModuleMsg frame{};
    EXPECT_EQ(Tr104SetProtocolType(&frame), 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Tr104SetProtocolType(nullptr), -1);
}

TEST(NotifyTr069, PassesNamesAndValuesWithSource28) {
    tr069StubReset();
    // An unusual result, so that the 5 in the trace can only have come from the agent's stub.
    tr069StubSetResult(5);
    char n0[] = "InternetGatewayDevice.Services.VoiceService.1.VoiceProfile.1.SIP.ProxyServer";
    char n1[] = "InternetGatewayDevice.Services.VoiceService.1.VoiceProfile.1.Line.1.SIP.AuthPassword";
    char v0[] = "10.0.0.1";
    char v1[] = "s3cret";
    char* names[] = {n0, n1};
    char* values[] = {v0, v1};
    gTr104CfgDebug = 1;
    tr104test::StdoutCapture cap;
    Tr104NotifyChangeValuesToTr069(names, values, 2);
    const std::string out = cap.stop();
    ASSERT_EQ(tr069StubCallCount(), 1);
    int source = 0, count = 0;
    ASSERT_EQ(tr069StubCall(0, &source, &count), 0);
    EXPECT_EQ(source, 28);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(tr069StubName(0, 1), n1);
    EXPECT_STREQ(tr069StubValue(0, 1), "s3cret");  // the agent gets the real value
    EXPECT_NE(out.find(std::string("] NameList[0]= [") + n0 + "],ValueList[0] =[10.0.0.1]\n"), std::string::npos);
    EXPECT_EQ(out.find("s3cret"), std::string::npos) << out;  // never printed
    EXPECT_NE(out.find("ValueList[1] =[********]"), std::string::npos);
    EXPECT_NE(out.find("]   notifyChangedValues_toTr069 return value = [5]\n"), std::string::npos);
}

// A count of zero, missing names and missing values are three separate reasons to return before
// the agent is called.
TEST(NotifyTr069, NothingForNoValues) {
    tr069StubReset();
    char n[] = "x";
    char* names[] = {n};
    Tr104NotifyChangeValuesToTr069(names, names, 0);
    Tr104NotifyChangeValuesToTr069(nullptr, names, 1);
    Tr104NotifyChangeValuesToTr069(names, nullptr, 1);
    EXPECT_EQ(tr069StubCallCount(), 0);
}

// The test itself calls nothing that registers: the two records must be there already. Date and
// time change with each build, so only their lengths are checked, those of the standard __DATE__
// and __TIME__ texts.
TEST(Version, RegisteredTwiceAtLoad) {
    ASSERT_EQ(bspStubCount(), 2);
    for (int i = 0; i < 2; ++i) {
        BspVersionRecord r{};
        ASSERT_EQ(bspStubRecord(i, &r), 0);
        EXPECT_STREQ(r.aName, "libtr104.so");
        EXPECT_STREQ(r.aVersion, "VP0400");
        EXPECT_EQ(std::strlen(r.aDate), 11u);  // "Apr 28 2020"
        EXPECT_EQ(std::strlen(r.aTime), 8u);   // "09:31:15"
        EXPECT_EQ(r.nArg1, 0);
        EXPECT_EQ(r.nArg2, 1);
    }
}

}  // namespace
